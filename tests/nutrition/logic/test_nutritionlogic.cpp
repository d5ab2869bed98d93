// The nutrition log's calculations and its data module, without windows.

#include "base/globals.h"
#include "dataharness.h"
#include "nutrition/nutritioncalc.h"
#include "nutrition/nutritiondata.h"

#include <cmath>
#include <limits>

using namespace nutrition;

namespace {

// Builds a logged-food row with a fixed id (7), name (Oats) and amount (0.5 cup), so the line
// tests can compare whole strings. Only the nutrient values and the points come from the caller.
FoodRow food(std::vector<std::optional<double>> nutrients, std::optional<double> points = std::nullopt) {
    FoodRow f;
    f.foodId = 7;
    f.name = "Oats";
    f.amount = 0.5;
    f.measure = "cup";
    f.points = points;
    f.nutrients = std::move(nutrients);
    return f;
}

}  // namespace

// Each case gives grams of protein, fat and carbohydrate. The expected pie is each macro's share
// of their energy, at 4 kcal/g for protein and carbohydrate and 9 for fat, in the order carbs,
// fat, protein. For example, 20/10/30 g gives 80 + 90 + 120 = 290 kcal: carbs 120/290 = 41.4 → 41,
// fat 31.0 → 31, protein 27.6 → 28.
TEST(NutritionCalc, PieValuesSplitTheMacroEnergy) {
    struct Case {
        double protein, fat, carbs;
        std::array<double, 3> pie;  // carbs, fat, protein
    } cases[] = {
        {1, 1, 1, {24, 53, 24}},  // each rounded on its own: the sum is 101
        {10, 0, 10, {50, 0, 50}},
        {20, 10, 30, {41, 31, 28}},
        {0, 5, 0, {0, 100, 0}},
        {0, 0, 0, {0, 0, 0}},  // no energy: no split
    };
    for (const Case& c : cases) {
        // Two routes must agree for every case: pieValues over macroSplit, and actualPieValues
        // straight from the grams. On failure the grams are printed.
        EXPECT_EQ(pieValues(macroSplit(c.protein, c.fat, c.carbs)), c.pie) << c.protein << " " << c.fat << " " << c.carbs;
        EXPECT_EQ(actualPieValues(c.protein, c.fat, c.carbs), c.pie);
    }
    // With no energy there is no split at all, only an empty optional; the last case shows that
    // pieValues turns this into three zeros.
    EXPECT_FALSE(macroSplit(0, 0, 0).has_value());
    // A half goes to the even neighbour: 12.5 % of the energy from protein.
    const std::optional<MacroPercent> split = macroSplit(1, 0, 7);
    // 1 g protein and 7 g carbs give 4 of 32 kcal, exactly 12.5 %. The protein slice (index 2)
    // must then round down to 12, not up to 13.
    ASSERT_TRUE(split);
    EXPECT_DOUBLE_EQ(split->protein, 12.5);
    EXPECT_EQ(pieValues(split)[2], 12);
}

// The percent is capped at 100 and rounded: 1 of 2000 is 0.05 % → 0. The colour is Green up to the
// target, Yellow above it at 2001 to 2200 kcal (110 %), and Red at 2220 kcal (111 %). Nothing
// eaten, a zero target or negative calories leave the colour Unchanged with 0 %.
TEST(NutritionCalc, CalorieMeterAgainstTheTarget) {
    struct Case {
        double calories, target;
        int percent;
        MeterColour colour;
    } cases[] = {
        {1500, 2000, 75, MeterColour::Green},   {2000, 2000, 100, MeterColour::Green},
        {2001, 2000, 100, MeterColour::Yellow}, {2180, 2000, 100, MeterColour::Yellow},
        {2200, 2000, 100, MeterColour::Yellow}, {2220, 2000, 100, MeterColour::Red},
        {700, 1400, 50, MeterColour::Green},    {1, 2000, 0, MeterColour::Green},
        {0, 2000, 0, MeterColour::Unchanged},   {1500, 0, 0, MeterColour::Unchanged},
        {-5, 2000, 0, MeterColour::Unchanged},
    };
    for (const Case& c : cases) {
        const Meter m = calorieMeter(c.calories, c.target);
        EXPECT_EQ(m.percent, c.percent) << c.calories << " of " << c.target;
        EXPECT_EQ(m.colour, c.colour) << c.calories << " of " << c.target;
    }
}

// meterTarget rounds the BMR to a whole number, ties to even: 1400.5 → 1400 and 1401.5 → 1402. An
// absent BMR gives a target of 0, and the meter treats a zero target as Unchanged.
TEST(NutritionCalc, TheMeterMeasuresAgainstTheLatestBmr) {
    struct Case {
        std::optional<double> bmr;
        double target;
    } cases[] = {
        {1400.5, 1400},     // to the even whole
        {1401.5, 1402},
        {1568.4, 1568},
        {std::nullopt, 0},  // no weigh-in, or one without a BMR: an empty meter
    };
    for (const Case& c : cases) EXPECT_EQ(meterTarget(c.bmr), c.target) << c.target;
    // The target from 1400.5 is 1400, so 700 kcal fills exactly half the meter.
    EXPECT_EQ(calorieMeter(700, meterTarget(1400.5)).percent, 50);
    EXPECT_EQ(calorieMeter(700, meterTarget(std::nullopt)).colour, MeterColour::Unchanged);
}

// rdaPercent is amount over RDA as a whole percent: 45/60 → 75 and 1/3 → 33.3 → 33. 1/40 is
// exactly 2.5 and goes to the even 2. A zero RDA or a zero or negative amount gives no value.
TEST(NutritionCalc, RdaPercentAndRunningAmounts) {
    EXPECT_EQ(rdaPercent(45, 60), 75);
    EXPECT_EQ(rdaPercent(25, 50), 50);
    EXPECT_EQ(rdaPercent(1, 3), 33);
    EXPECT_EQ(rdaPercent(1, 40), 2);  // 2.5 goes to 2
    EXPECT_FALSE(rdaPercent(1, 0));
    EXPECT_FALSE(rdaPercent(0, 50));
    EXPECT_FALSE(rdaPercent(-1, 50));

    // addToAmount rounds to two places after each addition: 0.333 → 0.33, then 0.66, then 0.99,
    // never the 0.999 a plain sum would hold. Likewise 12.3 + 1.234 = 13.534 → 13.53.
    double total = 0;
    for (int i = 0; i < 3; ++i) total = addToAmount(total, 0.333);
    EXPECT_DOUBLE_EQ(total, 0.99);  // rounded at each addition, not 1
    EXPECT_DOUBLE_EQ(addToAmount(12.3, 1.234), 13.53);
}

// Targets are calories, then the protein, fat and carb shares in percent. Grams are calories ×
// share / 100 over the energy per gram: 2000 × 20 % = 400 / 4 = 100 g protein, 600 / 9 = 66.67 g
// fat, 1000 / 4 = 250 g carbs. The calories come back as text.
TEST(NutritionCalc, GoalsFromTheAthletesTargets) {
    GoalOverride g = goalsFromTargets({2000, 20, 30, 50});
    EXPECT_EQ(g.calories, "2000");
    ASSERT_TRUE(g.grams);
    EXPECT_EQ(*g.grams, (std::array<double, 3>{100, 66.67, 250}));

    // A target of 0 calories still gives the calorie text "0" but no grams. Absent calories give
    // neither.
    g = goalsFromTargets({0, 20, 30, 50});  // the nutrient goals stay
    EXPECT_EQ(g.calories, "0");
    EXPECT_FALSE(g.grams);

    g = goalsFromTargets({std::nullopt, 20, 30, 50});
    EXPECT_FALSE(g.calories);
    EXPECT_FALSE(g.grams);

    // With 1800 kcal and no protein share, the protein goal is 0 g while the other grams are still
    // derived.
    g = goalsFromTargets({1800, std::nullopt, 30, 50});  // a Null share counts 0
    EXPECT_EQ((*g.grams)[0], 0);
}

// loggedFoodLine is id, name, "amount measure", calories, protein, fat, carbs and points, joined
// by TABs. An unknown carb value prints 0 there. With the second argument set, values go to two
// places, so 4.125 shows as 4.12.
TEST(NutritionCalc, ListLinesCarryTheRowBetweenWindows) {
    std::vector<std::optional<double>> values(37);
    values[0] = 110.5;
    values[1] = 4.125;
    values[2] = 1;
    values[3] = std::nullopt;  // unknown carbohydrate
    values[4] = 2.75;          // fiber, daily_nutrition position 13
    values[36] = 3;            // chloride, the last position
    const FoodRow f = food(values, 2);
    EXPECT_EQ(loggedFoodLine(f), "7\tOats\t0.5 cup\t110.5\t4.125\t1\t0\t2");
    EXPECT_EQ(loggedFoodLine(f, true), "7\tOats\t0.5 cup\t110.5\t4.12\t1\t0\t2");

    // changedFoodLine prints an unknown value as an empty field and adds nutrients 4 to 36 after
    // the first eight fields. fields[8] is fiber (nutrients[4]) and fields[40] is chloride
    // (nutrients[36]).
    const QString changed = changedFoodLine(f);
    const QStringList fields = changed.split('\t');
    // The 8 leading fields and 33 nutrient fields, plus the empty piece after the trailing TAB.
    ASSERT_EQ(fields.size(), 8 + 33 + 1);  // every value followed by a TAB
    EXPECT_EQ(fields.mid(0, 8), QStringList({"7", "Oats", "0.5 cup", "110.5", "4.125", "1", "", "2"}));
    EXPECT_EQ(fields[8], "2.75");
    EXPECT_EQ(fields[9], "");
    EXPECT_EQ(fields[40], "3");
    EXPECT_TRUE(changed.endsWith('\t'));

    // splitAmountField takes a leading number as the amount and the rest as the measure, for
    // example "12 fl oz" → 12 and "fl oz". Text with no leading number, including one that starts
    // with a space, is all measure, trimmed. A bare number is all amount.
    struct Split {
        QString field, amount, measure;
    } splits[] = {{"1.5 cup", "1.5", "cup"}, {"12 fl oz", "12", "fl oz"}, {"cup", "", "cup"}, {" 2 each", "", "2 each"},
                    // A Null amount before a measure of two words, read back trimmed by GetTabField.
                    {"fl oz", "", "fl oz"}, {"4.125", "4.125", ""}};
    for (const Split& s : splits) {
        const AmountAndMeasure a = splitAmountField(s.field);
        EXPECT_EQ(a.amount, s.amount) << s.field.toStdString();
        EXPECT_EQ(a.measure, s.measure) << s.field.toStdString();
    }
    // storedName drops TAB, CR and LF without putting spaces in their place, so "cream\r\nof"
    // becomes "creamof".
    EXPECT_EQ(storedName("Soup,\tcream\r\nof tomato"), "Soup,creamof tomato");
    // Both ISO dates and month/day/year text parse to the same day. Anything else gives an invalid
    // QDate.
    EXPECT_EQ(parseDateText("2026-03-05"), QDate(2026, 3, 5));
    EXPECT_EQ(parseDateText("3/5/2026"), QDate(2026, 3, 5));
    EXPECT_FALSE(parseDateText("soon").isValid());
}

// quantityChange(newAmount, newFactor, oldAmount, oldFactor) gives the ratio (new × factor) / (old
// × factor), and scaleValue multiplies by it and rounds to two places. 2×1 over 1×1 = 2, so 110 →
// 220 and 0.125 → 0.25. An unknown value stays unknown.
TEST(NutritionCalc, AmountChangesScaleEveryValue) {
    const auto same = quantityChange(2, 1, 1, 1);
    ASSERT_TRUE(same);
    EXPECT_EQ(scaleValue(110.0, *same), 220);
    EXPECT_EQ(scaleValue(0.125, *same), 0.25);
    EXPECT_FALSE(scaleValue(std::nullopt, *same));  // unknown stays unknown

    // 1×3 over 2×1 = 1.5, so 100 → 150. A ratio of 0.5 turns 0.125 into 0.0625, which rounds to
    // 0.06.
    const auto bigger = quantityChange(1, 3, 2, 1);  // 2 of factor 1 to 1 of factor 3
    ASSERT_TRUE(bigger);
    EXPECT_EQ(scaleValue(100.0, *bigger), 150);
    EXPECT_EQ(scaleValue(0.125, *quantityChange(1, 1, 2, 1)), 0.06);  // 0.0625: half to even

    const double inf = std::numeric_limits<double>::infinity();
    const double nan = std::numeric_limits<double>::quiet_NaN();
    // Each set of inputs must give no ratio: a zero old or new amount, a negative amount or
    // factor, a zero factor, infinity, NaN, and 1e300 × 1e300, which overflows to infinity. Last,
    // a ratio of 1e10 applied to 1e308 would overflow, so scaleValue leaves that value unchanged.
    for (auto [newAmount, newFactor, oldAmount, oldFactor] :
         {std::array<double, 4>{1, 1, 0, 1}, {0, 1, 1, 1}, {-1, 1, 1, 1}, {1, 0, 1, 1}, {1, 1, 1, -2},
          {inf, 1, 1, 1}, {1, 1, nan, 1}, {1e300, 1e300, 1, 1}})
        EXPECT_FALSE(quantityChange(newAmount, newFactor, oldAmount, oldFactor))
            << newAmount << " " << newFactor << " " << oldAmount << " " << oldFactor;
    // A value that would overflow keeps its number.
    EXPECT_EQ(scaleValue(1e308, *quantityChange(1e10, 1, 1, 1)), 1e308);
}

// ---- the data module on real database files

class NutritionData : public DataTest {
protected:
    // Every test here works for one athlete, whose id is kept as text for the queries.
    void SetUp() override {
        DataTest::SetUp();
        userId = QString::number(addAthlete("Ann"));
    }
    // Inserts a logged row of 1 cup with 1 g each of protein, fat and carbohydrate and returns its
    // rowid. `type` is stored in the Type column, which the saved-meal tests fill with the meal's
    // key.
    qint64 logRow(const QString& date, qint64 mealId, qint64 foodId, const QString& name, double calories,
                  const QString& type = {}) {
        UserDb.exec("INSERT INTO daily_nutrition (User_ID, \"Date\", Meal_ID, \"Type\", Food_ID, Name, amount, "
                    "Measure, calories, protein, Fat, Carbs) VALUES (?, ?, ?, ?, ?, ?, 1, 'cup', ?, 1, 1, 1)",
                    {userId, date, mealId, type, foodId, name, calories});
        return UserDb.lastInsertId();
    }
    qint64 foodIdOf(const QString& name) { return MainDb.scalar("SELECT Food_ID FROM foods WHERE Name = ?", {name}).toLongLong(); }
    QString userId;
};

// The library ships 262 foods outside the recipe groups. Group 11 lists 17 + 16 foods, and the
// Foods group list starts with " My Favorites", leading space included.
TEST_F(NutritionData, TheLibraryShipsTheStarterFoods) {
    // The starter foods, besides the food rows of the starter recipes.
    EXPECT_EQ(MainDb.scalar("SELECT count(*) FROM foods WHERE Group_ID NOT IN "
                            "(SELECT Group_ID FROM food_groups WHERE \"Type\" = 'Recipes')").toInt(),
              262);
    // Meats and poultry share one group; cereals and soups got groups of their own.
    EXPECT_EQ(loadFoodList(MainDb, 11).size(), 17 + 16);
    QStringList groups;
    for (const FoodGroup& g : loadFoodGroups(MainDb, "Foods")) groups << g.group;
    EXPECT_TRUE(groups.contains("Breakfast Cereals"));
    EXPECT_TRUE(groups.contains("Soups and Sauces"));
    EXPECT_EQ(groups.first(), " My Favorites");
    EXPECT_FALSE(loadFoodList(MainDb, 30).isEmpty());  // fast food under the menus

    // A library food carries 37 nutrient slots. Points and caffeine (index 11) are empty for the
    // egg white, and so is chloride (index 36).
    const std::optional<FoodRow> egg = loadLibraryFood(MainDb, foodIdOf("Egg white, raw"));
    ASSERT_TRUE(egg);
    EXPECT_EQ(egg->measure, "large");
    EXPECT_DOUBLE_EQ(egg->calories(), 17.16);
    EXPECT_DOUBLE_EQ(egg->protein(), 3.6);
    EXPECT_EQ(egg->nutrients.size(), 37u);
    EXPECT_FALSE(egg->points);
    EXPECT_FALSE(egg->nutrients[11]);  // caffeine unknown
    EXPECT_FALSE(egg->nutrients[36]);  // chloride not in the table

    // The serving words are units the amount change offers.
    EXPECT_EQ(unitKind(MainDb, "LARGE"), "each");
    // unitKind matches the word without regard to case ("LARGE" → each) and gives an empty string
    // for an unknown word. unitsOfKind lists the units of one kind in a fixed order.
    EXPECT_EQ(unitsOfKind(MainDb, "each"),
              QStringList({"each", "piece", "slice", "medium", "large", "small", "stick", "pat", "packet", "container"}));
    EXPECT_EQ(unitKind(MainDb, "handful"), "");
    const QList<FoodListEntry> list = loadFoodList(MainDb, 4);
    EXPECT_TRUE(list.first().line.contains('\t'));
}

// The food browsers' pie of a library food: its split, or none for a food
// without protein, fat or carbohydrate and for a food no longer there.
TEST_F(NutritionData, ALibraryFoodsPieIsItsSplitOrNone) {
    // libraryFoodPie must equal the pie computed from the same row's grams. Zero protein and carbs
    // with a NULL fat give no pie, and so does an id with no food.
    const qint64 egg = foodIdOf("Egg white, raw");
    const std::optional<FoodRow> row = loadLibraryFood(MainDb, egg);
    ASSERT_TRUE(row);
    EXPECT_EQ(libraryFoodPie(MainDb, egg), pieValues(macroSplit(row->protein(), row->fat(), row->carbs())));
    MainDb.exec("UPDATE foods SET protein = 0, Fat = NULL, Carbs = 0 WHERE Food_ID = ?", {egg});
    EXPECT_FALSE(libraryFoodPie(MainDb, egg));
    EXPECT_FALSE(libraryFoodPie(MainDb, 999999));
}

// Three meal slots, all with Show 0 and given out of position order, one name padded with spaces.
TEST_F(NutritionData, MealTabsAndTheAthletesValues) {
    const qint64 id = userId.toLongLong();
    for (auto [meal, show, position] : {std::tuple{" Lunch ", 0, 2}, {"Breakfast", 0, 1}, {"Supper", 0, 3}})
        UserDb.exec("INSERT INTO setup_meals (User_ID, meal, Show, \"Position\") VALUES (?, ?, ?, ?)",
                    {id, meal, show, position});
    // Every slot hidden: all of them, by position, trimmed.
    QStringList names;
    // With no slot shown, every slot comes back, ordered by Position and trimmed. Once a slot has
    // Show = -1, only the shown slots come back.
    for (const MealSlot& s : loadMealTabs(UserDb, userId)) names << s.meal;
    EXPECT_EQ(names, QStringList({"Breakfast", "Lunch", "Supper"}));
    UserDb.exec("UPDATE setup_meals SET Show = -1 WHERE meal = 'Supper'");
    ASSERT_EQ(loadMealTabs(UserDb, userId).size(), 1);
    EXPECT_EQ(loadMealTabs(UserDb, userId).first().meal, "Supper");

    // latestBmr uses only the weigh-in with the latest Date. The 2026-02-01 row has a NULL BMR, so
    // the result is empty even though older rows hold 1500 and 1700.
    EXPECT_FALSE(latestBmr(UserDb, userId));
    UserDb.exec("INSERT INTO WeighIn (User_ID, \"Date\", BMR) VALUES (?, '2026-01-05', 1500), (?, '2026-02-01', NULL), "
                "(?, '2025-12-01', 1700)",
                {userId, userId, userId});
    EXPECT_FALSE(latestBmr(UserDb, userId));  // the latest weigh-in has none
    UserDb.exec("INSERT INTO WeighIn (User_ID, \"Date\", BMR) VALUES (?, '2026-03-01', 1650.4)", {userId});
    EXPECT_EQ(latestBmr(UserDb, userId), 1650.4);

    // With no goals row the result is empty. With a row it has 38 slots, protein at 2 and fiber at
    // 5, and columns left NULL are empty.
    EXPECT_TRUE(loadNutrientGoals(UserDb, userId).empty());
    UserDb.exec("INSERT INTO Nutrient_Goals (User_ID, protein, Fiber) VALUES (?, 120, 38)", {userId});
    const std::vector<std::optional<double>> goals = loadNutrientGoals(UserDb, userId);
    ASSERT_EQ(goals.size(), 38u);
    EXPECT_EQ(goals[2], 120);
    EXPECT_EQ(goals[5], 38);
    EXPECT_FALSE(goals[3]);
}

// Four kinds of rows: two meals on the 10th, a saved-meal row (Meal_ID 9999, key "55"), another
// day, and a row with every value NULL.
TEST_F(NutritionData, ADaysFoodsLeaveSavedMealsOutAndReadingWritesNothing) {
    logRow("2026-03-10", 1, 100, "Toast", 80);
    logRow("2026-03-10", 2, 101, "Soup", 150);
    logRow("2026-03-10", 9999, 102, "Saved toast", 500, "55");
    logRow("2026-03-11", 1, 100, "Toast", 80);
    UserDb.exec("INSERT INTO daily_nutrition (User_ID, \"Date\", Meal_ID, \"Type\", Food_ID, Name) "
                "VALUES (?, '2026-03-10', 1, '', 103, 'Water')",
                {userId});

    // With no meal given, the whole day comes back in rowid order, without the saved-meal row or
    // the other day's row. Meal 1 alone holds Toast and Water.
    const std::vector<FoodRow> day = loadMealFoods(UserDb, userId, "2026-03-10", std::nullopt);
    ASSERT_EQ(day.size(), 3u);
    EXPECT_EQ(day[0].name, "Toast");
    EXPECT_EQ(day[1].name, "Soup");  // stored order, not by meal
    EXPECT_EQ(day[2].name, "Water");
    EXPECT_EQ(loadMealFoods(UserDb, userId, "2026-03-10", 1).size(), 2u);
    // The sums skip NULLs: 80 + 150 = 230 kcal, and 1 + 1 = 2 g protein from Toast and Soup.
    const MacroSums sums = sumMealFoods(UserDb, userId, "2026-03-10", std::nullopt);
    EXPECT_EQ(sums.calories, 230);
    EXPECT_EQ(sums.protein, 2);
    // The empty row stays empty: reading a meal never writes.
    EXPECT_EQ(UserDb.scalar("SELECT count(*) FROM daily_nutrition WHERE Name = 'Water' AND calories IS NULL").toInt(), 1);
    // loadLoggedFood looks a food up within the day and meal given. Food 101 is in meal 2, so
    // asking in meal 1 finds nothing.
    EXPECT_EQ(loadLoggedFood(UserDb, userId, "2026-03-10", std::nullopt, 101)->name, "Soup");
    EXPECT_FALSE(loadLoggedFood(UserDb, userId, "2026-03-10", 1, 101));
}

TEST_F(NutritionData, TheDaysMealIsReadThroughTheIndex) {
    // The last column of SQLite's EXPLAIN QUERY PLAN rows holds the plan text. The day's meal
    // query must search the composite index on User_ID, Date and Meal_ID, not scan the table.
    const db::Rows plan = UserDb.select("EXPLAIN QUERY PLAN SELECT *, rowid FROM daily_nutrition WHERE User_ID = ? AND "
                                        "\"Date\" = ? AND Meal_ID = ? ORDER BY rowid",
                                        {userId, "2026-03-10", 1});
    QString text;
    for (const db::Row r : plan) text += r.text(r.columnCount() - 1) + '\n';
    EXPECT_TRUE(text.contains("idx_daily_nutrition_User_Date_Meal (User_ID=? AND Date=? AND Meal_ID=?)"))
        << text.toStdString();
}

// logLibraryFood first removes rows of the same day and meal whose name matches without regard to
// case, then inserts the food under storedName of its name.
TEST_F(NutritionData, LoggingAFoodReplacesTheSameNameAndCopiesEveryValue) {
    std::optional<FoodRow> oats = loadLibraryFood(MainDb, foodIdOf("Oats, rolled, dry"));
    ASSERT_TRUE(oats);
    // Food id 999 and 1 kcal mark these rows as stored earlier, not copied from the library.
    logRow("2026-03-10", 1, 999, "OATS, ROLLED, DRY", 1);  // the same name, stored before
    logRow("2026-03-10", 2, 999, "Oats, rolled, dry", 1);  // another meal keeps its row
    oats->name = "Oats, rolled,\tdry\n";
    // The TAB and newline are dropped, so the name stored is "Oats, rolled,dry". That differs from
    // the earlier row, so both stay for now.
    const FoodRow stored = logLibraryFood(UserDb, userId, "2026-03-10", 1, *oats);
    EXPECT_EQ(stored.name, "Oats, rolled,dry");
    oats->name = "Oats, rolled, dry";
    // Logging the clean name replaces the upper-case row of meal 1 but not the TAB-less one,
    // leaving two rows.
    logLibraryFood(UserDb, userId, "2026-03-10", 1, *oats);

    const db::Rows rows = UserDb.select("SELECT * FROM daily_nutrition WHERE Meal_ID = 1 ORDER BY rowid");
    ASSERT_EQ(rows.size(), 2);  // the TAB-less name and the real one; the upper-case row went
    const db::Row r = rows[1];
    EXPECT_EQ(r.text(0), userId);
    EXPECT_EQ(r.text(1), "2026-03-10");
    EXPECT_EQ(r.text(3), "");
    EXPECT_EQ(r.integer(4), oats->foodId);
    const db::Rows library = MainDb.select("SELECT * FROM foods WHERE Food_ID = ?", {oats->foodId});
    // Columns 5 to 45 of the logged row must equal columns 2 to 42 of the library row, so every
    // value is copied in order with an offset of 3.
    for (int i = 5; i < 46; ++i)
        EXPECT_EQ(r.value(i), library.first().value(i - 3)) << "position " << i;
    EXPECT_EQ(UserDb.scalar("SELECT count(*) FROM daily_nutrition WHERE Meal_ID = 2").toInt(), 1);
}

// Saved-meal rows have an empty date, Meal_ID 9999 and the meal's key in Type. Keys 500 and 501
// stand for two meals.
TEST_F(NutritionData, SavedMealsAreLoggedAndDeletedByTheirKey) {
    // Two saved meals of one name: only the chosen one's foods are logged.
    logRow("", 9999, 10, "Egg", 70, "500");
    logRow("", 9999, 11, "Toast", 80, "500");
    logRow("", 9999, 12, "Jam", 50, "501");
    // Only key 500's two rows are copied into meal 3 on the date, with an empty Type, and returned
    // in stored order.
    const std::vector<FoodRow> added = logSavedMeal(UserDb, userId, "2026-03-10", 3, 500);
    ASSERT_EQ(added.size(), 2u);
    EXPECT_EQ(added[0].name, "Egg");
    EXPECT_EQ(UserDb.scalar("SELECT count(*) FROM daily_nutrition WHERE Meal_ID = 3 AND \"Type\" = '' AND "
                            "\"Date\" = '2026-03-10'")
                  .toInt(),
              2);

    // Two library foods named Brunch, with ids 500 and 501, and two recipe ingredients named
    // Brunch, under recipe ids 0 and 4.
    MainDb.exec("INSERT INTO foods (Food_ID, Group_ID, Name) VALUES (500, 65, 'Brunch'), (501, 65, 'Brunch')");
    MainDb.exec("INSERT INTO Recipe_Ingredients (recipe_id, Name) VALUES (0, 'Brunch'), (4, 'Brunch')");
    // Deleting by key 500 removes food 500, the ingredient under recipe 0 and the saved rows of
    // key 500. Food 501, recipe 4's ingredient, the Jam row and the two rows already logged in
    // meal 3 stay.
    deleteSavedMeal(MainDb, UserDb, 500, "Brunch");
    EXPECT_EQ(MainDb.scalar("SELECT group_concat(Food_ID) FROM foods WHERE Group_ID = 65").toString(), "501");
    EXPECT_EQ(MainDb.scalar("SELECT count(*) FROM Recipe_Ingredients WHERE Name = 'Brunch'").toInt(), 1);
    EXPECT_EQ(UserDb.scalar("SELECT count(*) FROM daily_nutrition WHERE Meal_ID = 9999").toInt(), 1);
    EXPECT_EQ(UserDb.scalar("SELECT count(*) FROM daily_nutrition WHERE Meal_ID = 3").toInt(), 2);  // eaten stays
}

// Two identical Milk rows; the first gets points 3, fiber 0.125 and a NULL sodium.
TEST_F(NutritionData, AnAmountChangeScalesTheFirstRowOnly) {
    const qint64 first = logRow("2026-03-10", 1, 100, "Milk", 110);
    logRow("2026-03-10", 1, 100, "Milk", 110);
    UserDb.exec("UPDATE daily_nutrition SET points = 3, Fiber = 0.125, Sodium = NULL WHERE rowid = ?", {first});
    AmountTarget target{userId, 100, 1, "2026-03-10", std::nullopt};
    // findAmountRow returns the first stored row of the food in that day and meal.
    const std::optional<FoodRow> row = findAmountRow(UserDb, target);
    ASSERT_TRUE(row);
    EXPECT_EQ(row->rowId, first);
    // A ratio of 2 scales points and every value, and the new amount and measure are stored: 110 →
    // 220 kcal, 1 → 2 g for each macro, 3 → 6 points, fiber 0.125 → 0.25. The NULL sodium stays
    // NULL, and the second Milk row keeps 110.
    const FoodRow saved = saveAmountChange(UserDb, *row, 2, "fl oz", *quantityChange(2, 1, 1, 1));
    EXPECT_EQ(changedFoodLine(saved).section('\t', 0, 8), "100\tMilk\t2 fl oz\t220\t2\t2\t2\t6\t0.25");

    const db::Rows rows = UserDb.select("SELECT amount, Measure, points, calories, protein, Fiber, Sodium FROM "
                                        "daily_nutrition ORDER BY rowid");
    EXPECT_EQ(rows[0].number(0), 2);
    EXPECT_EQ(rows[0].text(1), "fl oz");
    EXPECT_EQ(rows[0].number(2), 6);
    EXPECT_EQ(rows[0].number(3), 220);
    EXPECT_EQ(rows[0].number(5), 0.25);
    EXPECT_TRUE(rows[0].isNull(6));
    EXPECT_EQ(rows[1].number(3), 110);  // the second row of the food stays

    // A saved meal's food is found by the meal's key, whatever the day and whoever stored it.
    logRow("", 9999, 100, "Milk", 110, "77");
    target.savedMeal = QString("77");
    EXPECT_EQ(findAmountRow(UserDb, target)->measure, "cup");
    target.userId = "another athlete";
    EXPECT_EQ(findAmountRow(UserDb, target)->measure, "cup");
    target.savedMeal = QString("78");
    EXPECT_FALSE(findAmountRow(UserDb, target));
}
