// Saved meals in both databases: the meal record, its item rows, and the
// item lines that carry them through the meal library.

#include "base/globals.h"
#include "base/procedures.h"
#include "dataharness.h"
#include "meals/meallibrary.h"
#include "nutrition/nutritiondata.h"

#include <QLocale>

namespace {

// Tests the meals library against two databases. A meal's record is a row in MainDb's foods table,
// and its items are daily_nutrition rows in UserDb with Meal_ID 9999 and the record's key, as
// text, in Type. Fixture helpers add library foods, build MealSave values, and count or read those
// rows; totals() builds a GridRows-long vector whose first entries are given. The tests run from
// creating records, through adding, rewriting, removing and deleting items, to saving a logged
// meal. They check rounding, tab-separated item lines, the undoing of every change when an item
// write fails, and locale-aware number reading.
constexpr int GridRows = 37;

class MealLibraryTest : public DataTest {
protected:
    // A library food of made-up values: calories, protein, fat, carbohydrate, then fiber.
    qint64 addFood(const QString& name, double calories, double protein, double fat, double carbs, double fiber = 0,
                   QVariant points = 1.5) {
        // Each food goes into Group_ID 7, not the group createMealRecord uses, which is why
        // loadMealRecord refuses it. Every food is given an amount of 1 cup.
        MainDb.exec("INSERT INTO foods (Group_ID, Name, amount, Measure, points, calories, protein, Fat, Carbs, Fiber) "
                    "VALUES (7, ?, 1, 'cup', ?, ?, ?, ?, ?, ?)",
                    {name, points, calories, protein, fat, carbs, fiber});
        return MainDb.lastInsertId();
    }
    // The result of loadLibraryFood is dereferenced directly, and callers pass only ids they have
    // just inserted.
    nutrition::FoodRow food(qint64 id) { return *nutrition::loadLibraryFood(MainDb, id); }

    // The meal name is fixed; the key, user and day vary per call, and the items default to none.
    meals::MealSave save(qint64 key, const QList<meals::ItemLine>& items = {}, const QString& user = "1",
                         const QString& day = "2026-03-10") {
        return {key, "Oatmeal breakfast", user, day, items};
    }
    // Counts the item rows of one meal: rows with Meal_ID 9999 whose Type holds the key as text.
    int itemRows(qint64 key) {
        return UserDb.scalar("SELECT COUNT(*) FROM daily_nutrition WHERE Meal_ID = 9999 AND \"Type\" = ?",
                             {QString::number(key)})
            .toInt();
    }
    db::Rows record(qint64 key) { return MainDb.select("SELECT * FROM foods WHERE Food_ID = ?", {key}); }
    // One value of the meal record.
    QVariant recorded(qint64 key, const QString& column) {
        // A column name cannot be a bound parameter, so it is spliced in, quoted; the key is still
        // bound.
        return MainDb.scalar(QStringLiteral("SELECT \"%1\" FROM foods WHERE Food_ID = ?").arg(column), {key});
    }
};

// Fills the first slots in order and leaves the rest 0. For example, totals({300}) gives 300
// followed by 36 zeros. Callers pass at most GridRows values.
std::vector<double> totals(std::initializer_list<double> first) {
    std::vector<double> t(GridRows, 0.0);
    std::size_t i = 0;
    for (double v : first) t[i++] = v;
    return t;
}

}  // namespace

TEST_F(MealLibraryTest, ANewRecordIsFoundByTheKeyOfItsInsertAndListedByName) {
    const qint64 zed = meals::createMealRecord(MainDb, "Zed's lunch");
    // The quotes in the names check that the name is bound rather than spliced into SQL.
    const qint64 ann = meals::createMealRecord(MainDb, "Ann's \"big\" breakfast");
    const db::Rows rows = record(zed);
    const db::Row r = rows.first();
    EXPECT_EQ(r.text("Name"), "Zed's lunch");
    EXPECT_EQ(r.integer("Group_ID"), 65);
    EXPECT_EQ(r.number("amount"), 1);
    EXPECT_EQ(r.text("Measure"), "meal(s)");
    EXPECT_TRUE(r.isNull("calories"));  // empty until totals are stored

    // Meals are listed by name, so Ann's record comes first even though it was created second.
    const QList<meals::SavedMeal> listed = meals::loadSavedMeals(MainDb);
    ASSERT_EQ(listed.size(), 2);
    EXPECT_EQ(listed[0].key, ann);
    EXPECT_EQ(listed[1].key, zed);
    EXPECT_EQ(listed[1].name, "Zed's lunch");
    // A food of another category is no saved meal, whatever its key.
    EXPECT_FALSE(meals::loadMealRecord(MainDb, addFood("Plain oats", 300, 10, 5, 54)));
}

TEST_F(MealLibraryTest, ItemLinesCarryEveryFieldFollowedByATab) {
    // The values have a third decimal to show rounding, for example 5.285 becomes 5.28. Chloride
    // is the last field, number 41.
    const qint64 id = addFood("Oats", 307.456, 10.671, 5.285, 54.825, 8.1);
    MainDb.exec("UPDATE foods SET Sodium = NULL, Chloride = 2.125 WHERE Food_ID = ?", {id});
    const nutrition::FoodRow oats = food(id);

    const QString added = meals::addedItemLine(oats);
    EXPECT_TRUE(added.endsWith('\t'));
    // There are 41 tabs for 41 fields, because every field, the last one included, is followed by
    // a tab.
    EXPECT_EQ(added.count('\t'), 41);
    EXPECT_EQ(GetTabField(added, 1), QString::number(id));
    EXPECT_EQ(GetTabField(added, 2), "Oats");
    EXPECT_EQ(GetTabField(added, 3), "1 cup");
    // calories, protein, fat, carbohydrate and points rounded to 2 places ...
    EXPECT_EQ(GetTabField(added, 4), "307.46");
    EXPECT_EQ(GetTabField(added, 5), "10.67");
    EXPECT_EQ(GetTabField(added, 6), "5.28");  // a half to the even digit
    EXPECT_EQ(GetTabField(added, 7), "54.82");
    EXPECT_EQ(GetTabField(added, 8), "1.5");
    // ... the other nutrients as stored; a Null is an empty field.
    EXPECT_EQ(GetTabField(added, 9), "8.1");
    EXPECT_EQ(GetTabField(added, 10), "");
    EXPECT_EQ(GetTabField(added, 41), "2.125");

    // itemLine keeps the stored values unrounded, unlike addedItemLine.
    const QString stored = meals::itemLine(oats);
    EXPECT_EQ(GetTabField(stored, 4), "307.456");
    EXPECT_EQ(stored.count('\t'), 41);
}

TEST_F(MealLibraryTest, AddStoresTheFoodsOwnValuesAndTheRoundedTotals) {
    const qint64 key = meals::createMealRecord(MainDb, "Oatmeal breakfast");
    const nutrition::FoodRow oats = food(addFood("Oats", 307.456, 10.671, 5.285, 54.825, 8.1));
    // Each total gets the food's value rounded to 2 places. For example, 100.004 plus 307.46 gives
    // 407.46, and 2 plus 10.67 gives 12.67. Slot 4 gets the fiber, 8.1, added to 0.
    const std::vector<double> sum = meals::addToTotals(totals({100.004, 2}), oats);
    EXPECT_DOUBLE_EQ(sum[0], 407.46);
    EXPECT_DOUBLE_EQ(sum[1], 12.67);
    EXPECT_DOUBLE_EQ(sum[4], 8.1);

    // Writes the unrounded item row to UserDb and the given totals to the record, and returns
    // whether the record was found.
    ASSERT_TRUE(meals::addMealItem(MainDb, UserDb, save(key), oats, sum));
    EXPECT_EQ(recorded(key, "calories").toDouble(), 407.46);
    EXPECT_EQ(recorded(key, "points").toDouble(), 0);  // never the foods' points
    const db::Rows items = UserDb.select("SELECT * FROM daily_nutrition WHERE Meal_ID = 9999");
    ASSERT_EQ(items.size(), 1);
    const db::Row item = items.first();
    EXPECT_EQ(item.text("User_ID"), "1");
    EXPECT_EQ(item.text("Date"), "2026-03-10");
    EXPECT_EQ(item.text("Type"), QString::number(key));
    EXPECT_EQ(item.integer("Food_ID"), oats.foodId);
    EXPECT_EQ(item.number("calories"), 307.456);  // unrounded
    EXPECT_EQ(item.number("points"), 1.5);
    EXPECT_EQ(item.number("Fiber"), 8.1);

    // Without its record the item still goes in, and no total is stored anywhere.
    MainDb.exec("DELETE FROM foods WHERE Food_ID = ?", {key});
    // With the record gone, addMealItem returns false yet still writes the item, which is why two
    // rows exist afterwards.
    EXPECT_FALSE(meals::addMealItem(MainDb, UserDb, save(key), oats, sum));
    EXPECT_EQ(itemRows(key), 2);
}

TEST_F(MealLibraryTest, SaveRewritesTheItemsOfEveryAthleteFromTheLines) {
    const qint64 key = meals::createMealRecord(MainDb, "Oatmeal breakfast");
    const nutrition::FoodRow oats = food(addFood("Oats", 300, 10, 5, 54));
    meals::addMealItem(MainDb, UserDb, save(key, {}, "1", "2026-01-01"), oats, totals({300}));
    meals::addMealItem(MainDb, UserDb, save(key, {}, "2", "2026-01-02"), oats, totals({600}));

    // A full line; a line whose amount field has no blank; a short line with an empty calories field.
    const QString full = meals::itemLine(oats);
    const QList<meals::ItemLine> lines{
        {oats.foodId, full},
        {77, "77\tTea\t250ml\t2\t0\t0\t0.5\t1\t"},
        {78, "78\tHoney\t1 tbsp\t\t0.1\t"},
    };
    // saveMeal deletes the meal's item rows for every user and writes one row per line under this
    // user and day. So the two earlier rows, by users 1 and 2, are replaced by three rows by user
    // 3.
    ASSERT_TRUE(meals::saveMeal(MainDb, UserDb, save(key, lines, "3", "2026-03-10"), totals({362.5, 10.1})));

    const db::Rows items = UserDb.select("SELECT * FROM daily_nutrition WHERE Meal_ID = 9999 ORDER BY rowid");
    ASSERT_EQ(items.size(), 3);
    for (const db::Row r : items) {
        EXPECT_EQ(r.text("User_ID"), "3");
        EXPECT_EQ(r.text("Date"), "2026-03-10");
    }
    EXPECT_EQ(items[0].number("calories"), 300);
    EXPECT_EQ(items[0].number("amount"), 1);
    EXPECT_EQ(items[0].text("Measure"), "cup");
    EXPECT_TRUE(items[1].isNull("amount"));
    EXPECT_TRUE(items[1].isNull("Measure"));
    EXPECT_EQ(items[1].number("Carbs"), 0.5);
    EXPECT_EQ(items[1].number("points"), 1);
    EXPECT_EQ(items[1].number("Fiber"), 0);  // fields beyond the line count 0
    // An empty field stays NULL, while a field past the end of a short line is stored as 0.
    EXPECT_TRUE(items[2].isNull("calories"));
    EXPECT_EQ(items[2].number("protein"), 0.1);
    EXPECT_EQ(items[2].number("Chloride"), 0);
    EXPECT_EQ(items[2].text("Measure"), "tbsp");

    EXPECT_EQ(recorded(key, "Name").toString(), "Oatmeal breakfast");
    EXPECT_EQ(recorded(key, "calories").toDouble(), 362.5);
    EXPECT_EQ(recorded(key, "protein").toDouble(), 10.1);
    EXPECT_EQ(recorded(key, "points").toDouble(), 0);

    // A meal deleted meanwhile is not brought back: nothing is written.
    MainDb.exec("DELETE FROM foods WHERE Food_ID = ?", {key});
    // With the record gone, saveMeal returns false and the three earlier rows stay untouched.
    EXPECT_FALSE(meals::saveMeal(MainDb, UserDb, save(key, {lines[0]}), totals({1})));
    EXPECT_EQ(itemRows(key), 3);
}

TEST_F(MealLibraryTest, RemovingFoodsStoresTheTotalsOfWhatIsLeft) {
    const qint64 key = meals::createMealRecord(MainDb, "Oatmeal breakfast");
    const nutrition::FoodRow oats = food(addFood("Oats", 300.25, 10, 5, 54));
    const nutrition::FoodRow milk = food(addFood("Milk", 122.5, 8, 4.8, 12));
    meals::addMealItem(MainDb, UserDb, save(key), oats, totals({300.25}));
    meals::addMealItem(MainDb, UserDb, save(key), milk, totals({422.75}));

    // Only the kept line is rewritten, and the totals are summed from the remaining rows and
    // stored on the record. With milk alone that gives 122.5 calories and 12 carbohydrate in slot
    // 3.
    std::vector<double> left =
        meals::saveRemainingItems(MainDb, UserDb, save(key, {{milk.foodId, meals::itemLine(milk)}}), GridRows);
    EXPECT_DOUBLE_EQ(left[0], 122.5);
    EXPECT_DOUBLE_EQ(left[3], 12);
    EXPECT_EQ(recorded(key, "calories").toDouble(), 122.5);
    EXPECT_EQ(itemRows(key), 1);

    // With no lines left, every row is removed and every total is 0.
    left = meals::saveRemainingItems(MainDb, UserDb, save(key), GridRows);
    EXPECT_EQ(left, std::vector<double>(GridRows, 0.0));
    EXPECT_EQ(itemRows(key), 0);
    EXPECT_EQ(recorded(key, "calories").toDouble(), 0);

    // Totals of a meal without items, and of rows past the table's columns, are 0.
    EXPECT_EQ(meals::itemTotals(UserDb, key, 60), std::vector<double>(60, 0.0));
}

TEST_F(MealLibraryTest, DeleteRemovesTheMealOfEveryAthleteButNoLoggedFood) {
    const qint64 key = meals::createMealRecord(MainDb, "Pat's \"special\"");
    const qint64 other = meals::createMealRecord(MainDb, "Other");
    const nutrition::FoodRow oats = food(addFood("Oats", 300, 10, 5, 54));
    meals::addMealItem(MainDb, UserDb, save(key, {}, "1"), oats, totals({300}));
    meals::addMealItem(MainDb, UserDb, save(key, {}, "2"), oats, totals({600}));
    meals::addMealItem(MainDb, UserDb, save(other), oats, totals({300}));
    // The same food logged on a day from the meal, and a logged row whose Type happens to be the key.
    nutrition::logSavedMeal(UserDb, "1", "2026-03-11", 3, key);
    UserDb.exec("UPDATE daily_nutrition SET \"Type\" = ? WHERE Meal_ID = 3", {QString::number(key)});

    // Removes the record by key and only that meal's Meal_ID 9999 rows; the other meal keeps its
    // item.
    meals::deleteMeal(MainDb, UserDb, key, "Pat's \"special\"");
    EXPECT_TRUE(record(key).empty());
    EXPECT_FALSE(record(other).empty());
    EXPECT_EQ(itemRows(key), 0);
    EXPECT_EQ(itemRows(other), 1);
    EXPECT_EQ(UserDb.scalar("SELECT COUNT(*) FROM daily_nutrition WHERE Meal_ID = 3").toInt(), 2);
}

TEST_F(MealLibraryTest, TheLogsMealBecomesASavedMealInOneStep) {
    const nutrition::FoodRow oats = food(addFood("  Oats  ", 300.333, 10, 5, 54));
    const nutrition::FoodRow milk = food(addFood("Milk", 122.556, 8, 4.8, 12));
    nutrition::logLibraryFood(UserDb, "1", "2026-03-09", 4, oats);
    nutrition::logLibraryFood(UserDb, "1", "2026-03-09", 4, milk);
    nutrition::logLibraryFood(UserDb, "1", "2026-03-09", 5, milk);  // another meal
    nutrition::logLibraryFood(UserDb, "2", "2026-03-09", 4, milk);  // another athlete

    // Copies user 1's rows for that day and meal 4 into a new record, with the items dated on the
    // later day. The rows of meal 5 and of user 2 are left out.
    const qint64 key = meals::saveLoggedMeal(MainDb, UserDb, "Breakfast", "1", {"2026-03-09", 4}, "2026-03-20", GridRows);
    const std::vector<nutrition::FoodRow> items = meals::loadMealItems(UserDb, key);
    ASSERT_EQ(items.size(), 2u);
    EXPECT_EQ(items[0].name, "Oats");  // trimmed
    EXPECT_EQ(items[1].foodId, milk.foodId);
    EXPECT_EQ(UserDb.scalar("SELECT COUNT(*) FROM daily_nutrition WHERE \"Date\" = '2026-03-20'").toInt(), 2);
    // Totals add up as the grid does: rounded to 2 places at each food.
    EXPECT_EQ(recorded(key, "calories").toDouble(), 422.89);
    EXPECT_EQ(recorded(key, "points").toDouble(), 0);

    // A meal with nothing logged still gets a record, with zero totals.
    const qint64 empty = meals::saveLoggedMeal(MainDb, UserDb, "Nothing", "1", {"2026-03-09", 6}, "2026-03-20", GridRows);
    EXPECT_EQ(itemRows(empty), 0);
    EXPECT_EQ(recorded(empty, "calories").toDouble(), 0);
}

TEST_F(MealLibraryTest, AFailedItemWriteLeavesNoMealRecordBehind) {
    nutrition::logLibraryFood(UserDb, "1", "2026-03-09", 4, food(addFood("Oats", 300, 10, 5, 54)));
    // The trigger makes every insert into daily_nutrition throw db::Error. The record created in
    // the same call is rolled back with it, so no saved meal remains.
    UserDb.exec("CREATE TRIGGER refuse BEFORE INSERT ON daily_nutrition BEGIN SELECT RAISE(ABORT, 'disk full'); END");
    EXPECT_THROW(meals::saveLoggedMeal(MainDb, UserDb, "Breakfast", "1", {"2026-03-09", 4}, "2026-03-20", GridRows),
                 db::Error);
    EXPECT_TRUE(meals::loadSavedMeals(MainDb).isEmpty());

    const qint64 key = meals::createMealRecord(MainDb, "Kept");
    // Here the record already exists; saveMeal's update of its totals is undone together with the
    // failed item insert.
    EXPECT_THROW(meals::saveMeal(MainDb, UserDb, save(key, {{5, "5\tTea\t1 cup\t2\t"}}), totals({99})), db::Error);
    EXPECT_TRUE(recorded(key, "calories").isNull());  // the record's change went back too
}

TEST_F(MealLibraryTest, NumbersAreReadAsTheyAreShown) {
    const struct {
        const char* text;
        double value;
    } cases[] = {{"12.5", 12.5}, {"", 0}, {"abc", 0}, {"3 cups", 3}, {"-2", -2}, {"1,234.5", 1234.5}};
    // numberIn reads the number at the start of the text and ignores the rest. It gives 0 when
    // there is no number, and it accepts group separators.
    for (const auto& c : cases) EXPECT_EQ(meals::numberIn(c.text), c.value) << c.text;
    // The default locale decides the decimal separator, so it is set back afterwards for the tests
    // that follow.
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    EXPECT_EQ(meals::numberIn("12,5"), 12.5);
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
}
