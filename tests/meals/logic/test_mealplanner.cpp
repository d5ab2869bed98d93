// The meal planner's rows and figures: planning a library food on days,
// the planned-meal lines, the grid's Amount column and totals, the goals,
// the calendar marks of a food, and the indexes that older files get.

#include "base/databases.h"
#include "base/globals.h"
#include "base/procedures.h"
#include "dataharness.h"
#include "meals/mealplanner.h"
#include "nutrition/nutritiondata.h"

namespace {

// Row count handed to meals::mealAmounts, which must return exactly this many values; index 36 is
// therefore the grid's last row, the one whose sum the test checks stays at two foods' worth.
constexpr int PlannerGridRows = 37;

// Fixture with two athletes: every planned row belongs to user unless a test plans for other,
// which checks that lookups keep to one athlete's rows.
class MealPlannerTest : public DataTest {
protected:
    // The base fixture is set up before any athlete is added. The ids are kept as text because
    // they are compared with r.text("User_ID") and passed to the planner as text.
    void SetUp() override {
        DataTest::SetUp();
        user = QString::number(addAthlete("Ann"));
        other = QString::number(addAthlete("Bob"));
    }
    // A library food: calories, protein, fat, carbohydrate, fiber (none: Null).
    nutrition::FoodRow food(const QString& name, double calories, double protein, double fat, double carbs,
                            std::optional<double> fiber) {
        // Every library food gets the same amount, measure, points and Chloride (2 cup, 9, 1.5),
        // so the tests can expect "2 cup", points 9 and Chloride 1.5. A missing fiber binds an
        // empty QVariant, which the later "Fiber IS NULL" count shows is stored as NULL.
        MainDb.exec("INSERT INTO foods (Group_ID, Name, amount, Measure, points, calories, protein, Fat, Carbs, Fiber, "
                    "Chloride) VALUES (7, ?, 2, 'cup', 9, ?, ?, ?, ?, ?, 1.5)",
                    {name, calories, protein, fat, carbs, fiber ? QVariant(*fiber) : QVariant()});
        // Reloads the row just inserted through the library loader, so the FoodRow carries the
        // real foodId and the values as that loader reads them. The dereference relies on the
        // insert having succeeded.
        return *nutrition::loadLibraryFood(MainDb, MainDb.lastInsertId());
    }
    // Counts daily_nutrition rows in UserDb. The WHERE fragment is pasted into the SQL as given,
    // and only p is bound.
    int rows(const QString& where, const db::Params& p = {}) {
        return UserDb.scalar("SELECT COUNT(*) FROM daily_nutrition WHERE " + where, p).toInt();
    }
    // User ids of the two athletes created in SetUp, as text.
    QString user, other;
};

}  // namespace

TEST_F(MealPlannerTest, PlanningReplacesTheSameFoodOfThatMealAndDayAndCopiesEveryValue) {
    const nutrition::FoodRow oats = food("Oats", 307, 10.5, 5.25, 54, 8);
    // Plans the same library food for meal 1 on two days, giving one row per day.
    nutrition::planLibraryFood(UserDb, user, {"2026-03-10", "2026-03-11"}, 1, oats);
    // The athlete halves the amount of one day, then plans the food there again.
    UserDb.exec("UPDATE daily_nutrition SET amount = 1, calories = 153.5 WHERE \"Date\" = '2026-03-10'");
    // Planning the same food for the same day and meal again must replace the edited row, not add
    // a second one, and must restore the library's values (amount 2, calories 307).
    nutrition::planLibraryFood(UserDb, user, {"2026-03-10"}, 1, oats);
    nutrition::planLibraryFood(UserDb, user, {"2026-03-10"}, 2, oats);  // another meal keeps its own row

    // Exactly one row for meal 1 proves the earlier row was replaced. Meal 2 keeps its own row.
    EXPECT_EQ(rows("\"Date\" = '2026-03-10' AND Meal_ID = 1"), 1);
    EXPECT_EQ(rows("\"Date\" = '2026-03-10' AND Meal_ID = 2"), 1);
    // The other planned day is untouched by the re-planning.
    EXPECT_EQ(rows("\"Date\" = '2026-03-11'"), 1);
    const db::Rows planned = UserDb.select("SELECT * FROM daily_nutrition WHERE \"Date\" = '2026-03-10' AND Meal_ID = 1");
    // first() relies on the single row counted above.
    const db::Row r = planned.first();
    EXPECT_EQ(r.text("User_ID"), user);
    // Planned library foods carry an empty Type text.
    EXPECT_EQ(r.text("Type"), "");
    EXPECT_EQ(r.integer("Food_ID"), oats.foodId);
    EXPECT_EQ(r.text("Name"), "Oats");
    EXPECT_EQ(r.number("amount"), 2);  // the library's amount is back
    EXPECT_EQ(r.number("points"), 9);
    EXPECT_EQ(r.number("calories"), 307);
    // Chloride is copied from the library's 1.5, which shows that columns beyond the main
    // nutrients are copied too.
    EXPECT_EQ(r.number("Chloride"), 1.5);
    EXPECT_TRUE(r.isNull("Sodium"));  // an empty value is copied empty
}

TEST_F(MealPlannerTest, PlannedLinesShowValuesAsStoredAndPointsFromCaloriesFatAndFiber) {
    struct Case {
        double calories, fat;
        std::optional<double> fiber;
        QString points;
    } cases[] = {
        {100, 6, 0, "2"},      // 2 + 0.5 = 2.5: a half to the even neighbour
        {100, 6, 5, "2"},      // 2 + 0.5 - 1 = 1.5
        {25, 3, 0, "1"},       // 0.5 + 0.25 = 0.75
        {100, 6, std::nullopt, ""},  // no fiber: no points
    };
    // The expected points fit calories/50 + fat/12 − fiber/5, rounded to a whole number with
    // halves going to the even one. For example, 25 calories and 3 fat give 0.5 + 0.25 = 0.75,
    // which becomes 1.
    for (const Case& c : cases) {
        const nutrition::FoodRow f = food("Stew", c.calories, 10.25, c.fat, 20, c.fiber);
        const QString line = meals::plannedFoodLine(f);
        // Seven tabs make eight fields. GetTabField counts from 1: field 1 is the food id and
        // field 8 is the points.
        EXPECT_EQ(line.count('\t'), 7);
        EXPECT_EQ(GetTabField(line, 1), QString::number(f.foodId));
        EXPECT_EQ(GetTabField(line, 2), "Stew");
        // Amount and measure share one field, joined by a blank.
        EXPECT_EQ(GetTabField(line, 3), "2 cup");
        // The figure is the stored number as QString::number prints it, so 100 shows as "100" with
        // no decimals.
        EXPECT_EQ(GetTabField(line, 4), QString::number(c.calories));
        EXPECT_EQ(GetTabField(line, 5), "10.25");
        EXPECT_EQ(GetTabField(line, 8), c.points) << c.calories;
    }
    nutrition::FoodRow empty = food("Broth", 0, 0, 0, 0, 0);
    // Index 1 of nutrients is cleared to make protein Null, and a Null value must show as an empty
    // field, not as 0.
    empty.nutrients[1].reset();  // protein Null
    EXPECT_EQ(GetTabField(meals::plannedFoodLine(empty), 5), "");
}

TEST_F(MealPlannerTest, EveryGridRowIsReckonedAfreshAndNullsCountZeroWithoutBeingWritten) {
    nutrition::FoodRow a = food("Oats", 307.456, 10, 5, 54, 8);
    nutrition::FoodRow b = food("Milk", 0.004, 8, 4.8, 11.7, std::nullopt);
    nutrition::planLibraryFood(UserDb, user, {"2026-03-10"}, 1, a);
    nutrition::planLibraryFood(UserDb, user, {"2026-03-10"}, 1, b);
    // Changes Chloride only in the planned Oats row. The grid's last row must then read 2.25 from
    // that row plus Milk's copied 1.5, which shows the grid uses the planned rows, not the
    // library.
    UserDb.exec("UPDATE daily_nutrition SET Chloride = 2.25 WHERE Name = 'Oats'");

    const std::vector<nutrition::FoodRow> meal = nutrition::loadMealFoods(UserDb, user, "2026-03-10", 1);
    std::vector<double> amounts;
    // Calling mealAmounts three times must give the same figures each time, so nothing may build
    // up from one call to the next.
    for (int load = 0; load < 3; ++load) amounts = meals::mealAmounts(meal, PlannerGridRows);  // loaded again and again
    ASSERT_EQ(amounts.size(), std::size_t(PlannerGridRows));
    // Each addition is rounded to two places: 307.456 becomes 307.46, and adding 0.004 rounds back
    // to 307.46.
    EXPECT_DOUBLE_EQ(amounts[0], 307.46);  // rounded at each addition: 307.46 + 0.004 -> 307.46
    // Fat: 5 + 4.8.
    EXPECT_DOUBLE_EQ(amounts[2], 9.8);
    EXPECT_DOUBLE_EQ(amounts[4], 8);          // fiber: Milk's Null counts 0
    EXPECT_DOUBLE_EQ(amounts[36], 2.25 + 1.5);  // the last rows do not grow
    // Reading a Null as 0 must not write the 0 back. Milk's Fiber stays NULL, and both rows keep a
    // NULL Sodium.
    EXPECT_EQ(rows("Fiber IS NULL"), 1);      // and nothing was written
    EXPECT_EQ(rows("Sodium IS NULL"), 2);

    // Totals are taken from the planned lines' text, so they follow the same rounding as the grid.
    const meals::PlannedTotals t =
        meals::plannedTotals({meals::plannedFoodLine(meal[0]), meals::plannedFoodLine(meal[1])});
    EXPECT_DOUBLE_EQ(t.calories, 307.46);
    EXPECT_DOUBLE_EQ(t.fat, 9.8);
    EXPECT_DOUBLE_EQ(t.points, 5);  // Oats 6.149 + 0.417 - 1.6 -> 5; Milk has none
    // No lines give zero totals.
    EXPECT_DOUBLE_EQ(meals::plannedTotals({}).calories, 0);
}

TEST_F(MealPlannerTest, GoalsFollowTheCalorieTargetZeroIncluded) {
    struct Case {
        std::optional<double> target;
        std::optional<QString> calories;
        std::optional<std::array<double, 3>> grams;
    } cases[] = {
        {2000, "2000", std::array<double, 3>{100, 66.67, 250}},  // 20 % protein, 30 % fat, 50 % carbohydrate
        {0, "0", std::array<double, 3>{0, 0, 0}},
        {std::nullopt, std::nullopt, std::nullopt},
    };
    for (const Case& c : cases) {
        // The goals are built from the calorie target and the 20/30/50 percentages. The expected
        // grams fit 4 kcal per gram for protein and carbohydrate and 9 for fat, rounded to two
        // places: 2000 × 0.30 / 9 = 66.67.
        const nutrition::GoalOverride g = meals::plannerGoals({c.target, 20, 30, 50});
        EXPECT_EQ(g.calories, c.calories);
        // Checked before the loop dereferences the grams, so a missing value fails here instead of
        // crashing.
        ASSERT_EQ(g.grams.has_value(), c.grams.has_value());
        if (g.grams) {
            for (int i = 0; i < 3; ++i) EXPECT_DOUBLE_EQ((*g.grams)[i], (*c.grams)[i]);
        }
    }
}

TEST_F(MealPlannerTest, OnlyTheSelectedDaysOfTheShownYearArePlanned) {
    // Keeps only valid dates of the shown year, once each, sorted and as ISO text. 2024-12-31
    // comes before the repeated leap day in the input but after it in the result, and 2025 and the
    // invalid QDate are dropped.
    const QStringList days = meals::daysToPlan(
        {QDate(2024, 2, 29), QDate(2025, 1, 3), QDate(2024, 12, 31), QDate(2024, 2, 29), QDate()}, 2024);
    EXPECT_EQ(days, (QStringList{"2024-02-29", "2024-12-31"}));
    EXPECT_TRUE(meals::daysToPlan({QDate(2025, 1, 3)}, 2024).isEmpty());
}

TEST_F(MealPlannerTest, AFoodIsMarkedOnEveryDayItWasPlannedOrLoggedButNotInSavedMeals) {
    const nutrition::FoodRow oats = food("Oats", 307, 10, 5, 54, 8);
    const nutrition::FoodRow milk = food("Milk", 122, 8, 4.8, 11.7, 0);
    // Planning December 2025 after March 2026 checks that the result is sorted, not kept in
    // planning order.
    nutrition::planLibraryFood(UserDb, user, {"2026-03-10", "2025-12-31"}, 1, oats);
    nutrition::planLibraryFood(UserDb, user, {"2026-03-10"}, 2, oats);   // the same day twice: marked once
    nutrition::planLibraryFood(UserDb, user, {"2026-04-01"}, 1, milk);
    nutrition::planLibraryFood(UserDb, other, {"2026-05-05"}, 1, oats);  // another athlete's
    nutrition::planLibraryFood(UserDb, user, {"2026-06-06"}, 9999, oats);  // stored in a saved meal
    // Only user's rows for oats count: Milk's day, the other athlete's day and the 9999 meal are
    // left out.
    EXPECT_EQ(meals::foodDays(UserDb, user, oats.foodId), (QList<QDate>{QDate(2025, 12, 31), QDate(2026, 3, 10)}));
    // A food never planned gives an empty list.
    EXPECT_TRUE(meals::foodDays(UserDb, user, 424242).isEmpty());
}

TEST_F(MealPlannerTest, OlderFilesGetTheIndexesOfTheDaysMealsAndOfAFoodsDays) {
    // Dropping both indexes makes the file look like one made before they existed.
    UserDb.exec("DROP INDEX idx_daily_nutrition_User_Food");
    UserDb.exec("DROP INDEX idx_daily_nutrition_User_Date_Meal");
    OpenDatabases();  // what the next start does
    // Each query is paired with the index SQLite should choose for it: a lookup by user and food,
    // one by user, day and meal, and a grouped scan over a date range.
    const struct {
        const char* sql;
        db::Params params;
        const char* index;
    } queries[] = {
        {"SELECT \"Date\" FROM daily_nutrition WHERE User_ID = ? AND Food_ID = ? AND Meal_ID <> 9999",
         {user, 5}, "idx_daily_nutrition_User_Food"},
        {"SELECT *, rowid FROM daily_nutrition WHERE User_ID = ? AND \"Date\" = ? AND Meal_ID = ? ORDER BY rowid",
         {user, "2026-03-10", 1}, "idx_daily_nutrition_User_Date_Meal"},
        {"SELECT Name, Measure, SUM(amount), MIN(rowid) FROM daily_nutrition WHERE User_ID = ? AND \"Date\" BETWEEN ? AND ? "
         "AND Meal_ID <> 9999 GROUP BY Name, Measure",
         {user, "2026-03-01", "2026-03-31"}, "idx_daily_nutrition_User_Date_Meal"},
    };
    for (const auto& q : queries) {
        QString plan;
        // The last column of SQLite's EXPLAIN QUERY PLAN rows holds the detail text, which names
        // any index used.
        for (const db::Row r : UserDb.select(QStringLiteral("EXPLAIN QUERY PLAN ") + q.sql, q.params))
            plan += r.text(r.columnCount() - 1) + '\n';
        // Fails with the query and its plan if the planner did not use the expected index, for
        // example because OpenDatabases did not create it again.
        EXPECT_TRUE(plan.contains(q.index)) << q.sql << "\n" << plan.toStdString();
    }
}
