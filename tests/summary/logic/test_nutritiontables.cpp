// The summary's food tables: the Nutrition and Nutrients grids' texts from
// the logged foods under the meal filter, and the column choices of the
// nutrients and of the Set Fields dialog.

#include "dataharness.h"
#include "summary/fieldchoices.h"
#include "summary/logic/summarylog.h"
#include "summary/nutritiontables.h"

using summary::Cells;
using summary::FieldChoice;

namespace {

// Two consecutive days; the ranges below run from D1 over several days, so some days have no food.
const QDate D1(2026, 3, 2);
const QDate D2(2026, 3, 3);

class NutritionTablesTest : public DataTest {
protected:
    void SetUp() override {
        DataTest::SetUp();
        // Ann is the athlete under test; Bob's rows are there to prove they never appear in Ann's
        // tables.
        log = std::make_unique<SummaryLog>(UserDb, addAthlete("Ann"));
        other = std::make_unique<SummaryLog>(UserDb, addAthlete("Bob"));
    }
    // buildModel makes the per-day model; readFoodRows then adds the food rows the nutrition
    // tables are made from, so both calls are needed before a table.
    summary::Model build(const QDate& from, const QDate& to, const summary::Filters& f = {}) {
        summary::Model m = summary::buildModel(UserDb, log->user, {from, to}, f);
        summary::readFoodRows(UserDb, m);
        return m;
    }
    std::unique_ptr<SummaryLog> log, other;
};

// Only the meal name is set, so every other filter stays at its default.
summary::Filters meal(const QString& name) {
    summary::Filters f;
    f.meal = name;
    return f;
}

// Marks each listed nutrient number as shown, named as summary::nutrientField gives it.
std::vector<FieldChoice> nutrients(std::initializer_list<int> numbers) {
    std::vector<FieldChoice> shown;
    for (int k : numbers) shown.push_back({k, QString::fromLatin1(summary::nutrientField(k).name), true});
    return shown;
}

}  // namespace

TEST_F(NutritionTablesTest, FoodsOfTheRangeUnderTheirTotals) {
    const qint64 supper = log->slot("Supper", 3);
    // Totals over Oats, Rice and the Null row: calories 150 + 2150 + 0 = 2300, protein 5.25 + 4 +
    // 1 = 10.25 shown as 10.3, fat 2.5 + 0.4 = 2.9, carbs 72, points 4.
    log->foodRow(D1, log->mealId, "Oats", 1.5, "cup", {150, 5.25, 2.5, 27, 3}, 101);
    log->foodRow(D1, supper, "Rice", 2, "", {2150, 4, 0.4, 45, 1}, 102);
    // Meal_ID LibraryMealID marks a saved meal's row, which is left out of every table and total.
    log->foodRow(D1, LibraryMealID, "Saved lunch", 1, "meal", {900, 1, 1, 1, 1});  // a saved meal: nowhere
    // Null name, amount, calories and food id show as an empty name, "0 slice", "0." and "0".
    log->foodRow(D2, log->mealId, QVariant(), QVariant(), "slice", {QVariant(), 1}, QVariant());  // Nulls count 0
    other->foodRow(D1, other->mealId, "Bob's", 1, "cup", {500, 1, 1, 1, 1});
    // D1 to D1 + 3 is four days, the divisor of the per-day averages.
    const summary::Model m = build(D1, D1.addDays(3));  // four days

    const summary::NutritionTable t = summary::nutritionTable(m);
    ASSERT_EQ(t.rows.size(), 3u);
    EXPECT_EQ(t.rows[0], Cells({"3/2/2026", "Oats", "1.5 cup", "150.", "5.3", "2.5", "27.", "3.", "101"}));
    // An empty measure leaves only the amount, so "2." with no unit.
    EXPECT_EQ(t.rows[1], Cells({"3/2/2026", "Rice", "2.", "2,150.", "4.", "0.4", "45.", "1.", "102"}));
    EXPECT_EQ(t.rows[2], Cells({"3/3/2026", "", "0 slice", "0.", "1.", "0.", "0.", "0.", "0"}));
    EXPECT_EQ(t.totals[0], Cells({"2,300.", "10.3", "2.9", "72.", "4."}));
    // 2300 / 4 = 575 and 10.25 / 4 = 2.5625, shown 2.6.
    EXPECT_EQ(t.totals[1], Cells({"575.", "2.6", "0.7", "18.", "1."}));  // by the four days
    // 2300 / 3 = 766.67 shown 766.7, and 2.9 / 3 = 0.97 shown "1.".
    EXPECT_EQ(t.totals[2], Cells({"766.7", "3.4", "1.", "24.", "1.3"}));  // by the three foods
    EXPECT_EQ(t.calories, 2300.0);

    // The meal filter by the slot's name, letter case aside.
    summary::Model lunch = build(D1, D1.addDays(3), meal("LUNCH"));
    const summary::NutritionTable l = summary::nutritionTable(lunch);
    ASSERT_EQ(l.rows.size(), 2u);
    EXPECT_EQ(l.rows[1][2], "0 slice");
    EXPECT_EQ(l.totals[0][0], "150.");
    // 150 over the four days is 37.5: the day count ignores the filter.
    EXPECT_EQ(l.totals[1][0], "37.5");  // still by every day of the range
    EXPECT_EQ(l.calories, 150.0);
}

TEST_F(NutritionTablesTest, AverageOfOneDayAndOfNoFood) {
    // 100.25 + 100 = 200.25 calories in a one-day range, so the day average and the total use the
    // same value but round differently.
    log->foodRow(D1, log->mealId, "A", 1, "cup", {100.25, 0, 0, 0, 0});
    log->foodRow(D1, log->mealId, "B", 1, "cup", {100, 0, 0, 0, 0});
    const summary::NutritionTable t = summary::nutritionTable(build(D1, D1));
    EXPECT_EQ(t.totals[0][0], "200.3");  // the pattern takes a half up
    EXPECT_EQ(t.totals[1][0], "200.2");  // the average is rounded first, a half to the even digit
    EXPECT_EQ(t.totals[2][0], "100.1");  // 100.125

    // Seven days without food: no rows, totals shown as "0." while both averages show a bare "0".
    const summary::NutritionTable none = summary::nutritionTable(build(D2, D2.addDays(6)));
    EXPECT_TRUE(none.rows.empty());
    EXPECT_EQ(none.totals[0], Cells({"0.", "0.", "0.", "0.", "0."}));
    EXPECT_EQ(none.totals[1], Cells({"0", "0", "0", "0", "0"}));
    EXPECT_EQ(none.totals[2], Cells({"0", "0", "0", "0", "0"}));
}

TEST_F(NutritionTablesTest, MealSlotsSharingANameAndNamesWithQuotes) {
    // Two slots may share a name, and a name may hold a quote.
    const qint64 quoted = log->slot("Mom's", 2);
    const qint64 twin = log->slot("Mom's", 3);
    log->slot("Dinner", 4);
    log->foodRow(D1, quoted, "Soup", 1, "bowl", {200});
    log->foodRow(D1, twin, "Bread", 1, "slice", {80});
    log->foodRow(D1, log->mealId, "Apple", 1, "", {50});
    // The filter matches both Mom's slots regardless of letter case, so Soup and Bread are listed.
    EXPECT_EQ(summary::nutritionTable(build(D1, D1, meal("mom's"))).rows.size(), 2u);
    // A slot without food gives an empty table.
    EXPECT_TRUE(summary::nutritionTable(build(D1, D1, meal("Dinner"))).rows.empty());
    // Without ordering by position the names come sorted by name; with it they follow Position
    // (Lunch 1, Mom's 2 and 3, Dinner 4); duplicates are kept in both.
    EXPECT_EQ(summary::mealNames(UserDb, log->user, false), QStringList({"Dinner", "Lunch", "Mom's", "Mom's"}));
    EXPECT_EQ(summary::mealNames(UserDb, log->user, true), QStringList({"Lunch", "Mom's", "Mom's", "Dinner"}));
}

TEST_F(NutritionTablesTest, NutrientCellsAndFootersAddWhatTheCellsShow) {
    // Fiber (1), Sodium (2), Pantothenic acid (30), Chloride (33).
    for (int i = 0; i < 3; ++i)
        log->foodRow(D1, log->mealId, "Tea", 1, "cup", {}, 7, {{1, 0.04}, {2, 1000.44}, {30, QVariant()}, {33, 0.25}});
    log->foodRow(D2, log->mealId, "Toast", 1, "slice", {}, 7, {{1, 2}, {33, 0.35}});
    // D1 to D1 + 9 is ten days for Average/Day.
    const summary::Model m = build(D1, D1.addDays(9));
    const summary::NutrientsTable t = summary::nutrientsTable(m, nutrients({1, 2, 30, 33}));
    ASSERT_EQ(t.rows.size(), 4u);
    EXPECT_EQ(t.rows[0], Cells({"2026-03-02", "Tea", "0.", "1,000.4", "0", "0.3"}));
    // Toast's Chloride 0.35 shows as "0.4", so the Chloride total is 0.3 × 3 + 0.4 = 1.3.
    EXPECT_EQ(t.rows[3], Cells({"2026-03-03", "Toast", "2.", "0", "0", "0.4"}));
    // Three shown 0s add 0, not 0.1; each 1,000.4 counts as shown, not as stored.
    EXPECT_EQ(t.totals[0], Cells({"Total", "2.", "3,001.2", "0.", "1.3"}));
    // 3001.2 / 10 = 300.12 shows as 300.1 and 1.3 / 10 as 0.1.
    EXPECT_EQ(t.totals[1], Cells({"Average/Day", "0.2", "300.1", "0.", "0.1"}));  // ten days
    // Over four foods: 2 / 4 = 0.5, 3001.2 / 4 = 750.3, 1.3 / 4 = 0.325 shown as 0.3.
    EXPECT_EQ(t.totals[2], Cells({"Average/Item", "0.5", "750.3", "0.", "0.3"}));  // four foods

    // A day without food still gives the three labelled footer rows with zeros.
    const summary::NutrientsTable none = summary::nutrientsTable(build(D1.addDays(20), D1.addDays(20)), nutrients({1}));
    EXPECT_TRUE(none.rows.empty());
    EXPECT_EQ(none.totals[0], Cells({"Total", "0."}));
    EXPECT_EQ(none.totals[2], Cells({"Average/Item", "0."}));
    // Every nutrient hidden: the labels alone.
    EXPECT_EQ(summary::nutrientsTable(m, {}).totals[1], Cells({"Average/Day"}));
    // With no nutrient shown, each row keeps only its date and name.
    EXPECT_EQ(summary::nutrientsTable(m, {}).rows[0], Cells({"2026-03-02", "Tea"}));
}

TEST_F(NutritionTablesTest, TheNutrientTableIsMadeOnceAndKeepsTheAthletesChoices) {
    // The first call fills Nutrient_Display with numbers 1 to 33, all shown (-1).
    summary::prepareNutrientColumns(UserDb);
    const db::Rows rows = UserDb.select("SELECT fNumber, name, fieldName, display FROM Nutrient_Display ORDER BY rowid");
    ASSERT_EQ(rows.size(), 33);
    const QStringList columns = UserDb.columnNames("daily_nutrition");
    for (int k = 1; k <= 33; ++k) {
        const db::Row r = rows[k - 1];
        EXPECT_EQ(r.integer(0), k);
        EXPECT_EQ(r.integer(3), -1);
        // Each row names the food column at position k + 12.
        EXPECT_EQ(r.text(2), columns[k + 12]);
        EXPECT_EQ(r.text(2), summary::nutrientField(k).fieldName);
    }
    // rows[6] and rows[8] are nutrient numbers 7 and 9.
    EXPECT_EQ(rows[6].text(1), "Sugars");
    EXPECT_EQ(rows[8].text(1), "Fat-Sat");
    EXPECT_TRUE(summary::isWideNutrient(30));
    EXPECT_FALSE(summary::isWideNutrient(29));

    // Hiding two nutrients and preparing again must neither add rows nor reset the flags: 33 rows,
    // 31 shown.
    UserDb.exec("UPDATE Nutrient_Display SET display = 0 WHERE fNumber IN (2, 3)");
    summary::prepareNutrientColumns(UserDb);
    EXPECT_EQ(UserDb.scalar("SELECT count(*) FROM Nutrient_Display").toInt(), 33);
    EXPECT_EQ(summary::shownNutrients(UserDb).size(), 31u);

    // A short table stays short; unknown numbers and a number listed twice are ignored.
    UserDb.exec("DELETE FROM Nutrient_Display WHERE fNumber > 5");
    summary::prepareNutrientColumns(UserDb);
    // Rows numbered 34, 0 or NULL are ignored, and a second row for 1 does not replace Fiber's
    // name or flag.
    UserDb.exec("INSERT INTO Nutrient_Display VALUES (34, 'Gold', 'Gold', -1), (0, 'x', 'x', -1), "
                "(NULL, 'y', 'y', -1), (1, 'Fiber again', 'Fiber', -1)");
    EXPECT_EQ(summary::nutrientChoices(UserDb),
              std::vector<FieldChoice>({{1, "Fiber", true}, {2, "Sodium", false}, {3, "Potassium", false},
                                        {4, "Calcium", true}, {5, "Iron", true}}));
}

TEST_F(NutritionTablesTest, SetFieldsListsAndSavesByFieldNumberInOneTransaction) {
    // Both display tables must exist before fieldLists reads them.
    summary::prepareDisplayColumns(UserDb);
    summary::prepareNutrientColumns(UserDb);
    summary::FieldLists lists = summary::fieldLists(UserDb);
    auto names = [](const std::vector<FieldChoice>& l) {
        QStringList n;
        for (const FieldChoice& c : l) n << QString::number(c.fNumber) + " " + c.name;
        return n;
    };
    // Summary fields are grouped by number: wellness 1 to 3, nutrition 4 to 7, exercise 8 to 10
    // and workout 12 to 15; 11 is in no group.
    EXPECT_EQ(names(lists.wellness), QStringList({"1 Feel Well", "2 Hours Sleep", "3 Accomp Goals"}));
    EXPECT_EQ(names(lists.nutrition), QStringList({"4 BMR", "5 Calories Eaten", "6 Difference", "7 Water"}));
    EXPECT_EQ(names(lists.exercise), QStringList({"8 Duration", "9 Calories Burned", "10 Intensity"}));
    EXPECT_EQ(names(lists.workout),
              QStringList({"12 Duration", "13 Calories Burned", "14 Intensity", "15 Accomp Goals"}));
    EXPECT_EQ(lists.nutrients.size(), 33u);

    lists.nutrition[1].shown = false;  // Calories Eaten
    // Index 29 of the 33 nutrients is number 30.
    lists.nutrients[29].shown = false;  // Pantothenic acid
    std::vector<FieldChoice> columns = lists.wellness;
    columns.insert(columns.end(), lists.nutrition.begin(), lists.nutrition.end());
    // Passed as shown, yet its display flag reads 0 afterwards.
    columns.push_back({11, "Accomp Goals", true});  // never written here
    // Passed as hidden, yet the date's flag stays -1.
    columns.push_back({0, "Date", false});          // the date stays
    columns.push_back({40, "Nothing", false});      // no such row: none is added
    summary::saveFieldChoices(UserDb, columns, lists.nutrients);
    EXPECT_EQ(UserDb.scalar("SELECT display FROM Summary_Display WHERE fNumber = 5").toInt(), 0);
    EXPECT_EQ(UserDb.scalar("SELECT display FROM Summary_Display WHERE fNumber = 11").toInt(), 0);
    EXPECT_EQ(UserDb.scalar("SELECT display FROM Summary_Display WHERE fNumber = 0").toInt(), -1);
    // Summary_Display still holds 16 rows, so number 40 added none.
    EXPECT_EQ(UserDb.scalar("SELECT count(*) FROM Summary_Display").toInt(), 16);
    EXPECT_EQ(UserDb.scalar("SELECT display FROM Nutrient_Display WHERE fNumber = 30").toInt(), 0);
    // One of the 33 nutrients hidden leaves 32 shown.
    EXPECT_EQ(summary::shownNutrients(UserDb).size(), 32u);

    // A failing write keeps every flag as it was.
    UserDb.exec("ALTER TABLE Nutrient_Display RENAME TO Gone");
    // columns[4] is number 5, Calories Eaten; its earlier 0 must survive, so the Summary_Display
    // write is rolled back with the failed nutrient write.
    columns[4].shown = true;
    EXPECT_THROW(summary::saveFieldChoices(UserDb, columns, lists.nutrients), db::Error);
    EXPECT_EQ(UserDb.scalar("SELECT display FROM Summary_Display WHERE fNumber = 5").toInt(), 0);
}
