// The foods library's queries (search, categories, saving, copying and moving
// foods), the meal clipboard's paste and the graphs' daily sums, without windows.

#include "base/globals.h"
#include "dataharness.h"
#include "nutrition/foodlibrary.h"
#include "nutrition/nutritioncalc.h"
#include "nutrition/nutritiondata.h"

using namespace nutrition;

// The first case shows the returned order: 51, 23 and 26 percent of the 78 macro calories, rounded
// to whole numbers. In the negative case the two shares of 65 add to more than 100, so the
// negative part still shrinks the total that the others are divided by.
TEST(FoodEditorCalc, PieSharesRdaAndKilojoules) {
    EXPECT_EQ(foodPieValues(100, 5, 2, 10), (std::array<double, 3>{51, 23, 26}));  // 78 macro calories
    EXPECT_EQ(foodPieValues(0, 5, 2, 10), (std::array<double, 3>{0, 0, 0}));      // no calories: empty
    EXPECT_EQ(foodPieValues(100, 0, 0, 0), (std::array<double, 3>{0, 0, 0}));
    // A negative macronutrient keeps share 0; the others share what is left.
    EXPECT_EQ(foodPieValues(100, 10, -2, 10), (std::array<double, 3>{65, 0, 65}));

    EXPECT_EQ(rdaShare(25, 50), 50);
    // Shares are rounded to two decimals: 1 of 3 gives 33.333…, stored as 33.33.
    EXPECT_EQ(rdaShare(1, 3), 33.33);
    // An amount of 0 or an allowance of 0 yields no share at all; for amountFromRdaShare, a zero
    // allowance or zero share yields no amount.
    EXPECT_FALSE(rdaShare(0, 50));
    EXPECT_FALSE(rdaShare(25, 0));
    EXPECT_EQ(amountFromRdaShare(10, 50), 5);
    EXPECT_FALSE(amountFromRdaShare(10, 0));
    EXPECT_FALSE(amountFromRdaShare(0, 50));
    // 1000 / 4.184 = 239.006…, which rounds to 239.01; 418.4 kJ gives exactly 100.
    EXPECT_EQ(kilojoulesToCalories(418.4), 100);
    EXPECT_EQ(kilojoulesToCalories(1000), 239.01);
}

// Text shorter than three characters after trimming yields no terms: "ab" is refused but "a b"
// passes. The first word is split off at the first blank, and everything after it stays together
// as one phrase.
TEST(FoodSearch, TheWordsOfASearch) {
    struct Case {
        const char* typed;
        bool terms;
        const char* first;
        const char* rest;
    } cases[] = {
        {"ab", false, "", ""},
        {"  ab  ", false, "", ""},
        {"oat", true, "oat", ""},
        {" oat ", true, "oat", ""},
        {"chicken breast", true, "chicken", "breast"},
        {"breast chicken roasted", true, "breast", "chicken roasted"},  // the rest is one phrase
        {"a b", true, "a", "b"},
    };
    for (const Case& c : cases) {
        const std::optional<SearchTerms> t = searchTerms(c.typed);
        // ASSERT ends the whole test on the first mismatch in whether terms exist, before the
        // dereferences below can touch an empty optional.
        ASSERT_EQ(t.has_value(), c.terms) << c.typed;
        if (!t) continue;
        EXPECT_EQ(t->first, c.first) << c.typed;
        EXPECT_EQ(t->rest, c.rest) << c.typed;
    }
}

namespace {

// Every test here starts with one athlete, Ann, whose id is kept as text in userId for the
// user-database queries.
class FoodLibrary : public DataTest {
protected:
    void SetUp() override {
        DataTest::SetUp();
        userId = QString::number(addAthlete("Ann"));
    }
    qint64 foodIdOf(const QString& name) {
        return MainDb.scalar("SELECT Food_ID FROM foods WHERE Name = ?", {name}).toLongLong();
    }
    // Adds a one-cup food with 3 protein in the given group and returns its Food_ID.
    qint64 addRawFood(qint64 group, const QString& name, double calories = 100) {
        MainDb.exec("INSERT INTO foods (Group_ID, Name, amount, Measure, calories, protein) VALUES (?, ?, 1, 'cup', ?, 3)",
                    {group, name, calories});
        return MainDb.lastInsertId();
    }
    // Dereferences searchTerms without a check, so every caller must type at least three
    // characters once trimmed.
    QStringList found(const QString& typed, std::optional<qint64> group = std::nullopt) {
        QStringList names;
        for (const FoundFood& f : searchFoods(MainDb, *searchTerms(typed), group)) names << f.name;
        return names;
    }
    // Each logged row has protein 2, fat 1 and carbs 1, so a day's protein sum is twice its row
    // count. The type defaults to empty.
    qint64 logRow(const QString& date, qint64 mealId, qint64 foodId, const QString& name, double calories,
                  const QString& type = {}) {
        UserDb.exec("INSERT INTO daily_nutrition (User_ID, \"Date\", Meal_ID, \"Type\", Food_ID, Name, amount, "
                    "Measure, calories, protein, Fat, Carbs) VALUES (?, ?, ?, ?, ?, ?, 1, 'cup', ?, 2, 1, 1)",
                    {userId, date, mealId, type, foodId, name, calories});
        return UserDb.lastInsertId();
    }
    QString userId;
};

}  // namespace

// The expected lists come from the stock foods already in the main database and are given in name
// order.
TEST_F(FoodLibrary, SearchFindsBothWordsInAnyOrderAndNeverSavedMeals) {
    addRawFood(SavedMealsGroup, "Chicken breast dinner");
    const QStringList both = found("chicken breast");
    EXPECT_EQ(both, found("breast chicken"));
    EXPECT_EQ(both, QStringList({"Chicken breast tenders, breaded, cooked", "Chicken breast, meat and skin, roasted",
                                 "Chicken breast, meat only, roasted", "Rotisserie chicken breast, meat only"}));
    // The rest after the first blank is one phrase.
    EXPECT_EQ(found("roasted chicken breast"), QStringList({"Chicken breast, meat and skin, roasted",
                                                            "Chicken breast, meat only, roasted"}));
    // One category only: the meat group; the soups hold chicken too.
    EXPECT_EQ(found("chicken", 15), QStringList({"Chicken broth, ready-to-serve", "Chicken gravy, ready-to-serve",
                                                 "Chicken noodle soup, canned, prepared"}));
    // A saved meal is found only in its own category.
    EXPECT_EQ(found("breast dinner"), QStringList());
    EXPECT_EQ(found("breast dinner", SavedMealsGroup), QStringList({"Chicken breast dinner"}));

    // A found food's line is tab-separated: name, amount with measure, then category. Passing true
    // adds one more field at the end.
    const FoundFood milk = searchFoods(MainDb, *searchTerms("milk 2%")).first();
    EXPECT_EQ(foundFoodLine(milk, false), "Milk, 2% fat\t1 cup\tDairy and Eggs");
    EXPECT_EQ(foundFoodLine(milk, true), "Milk, 2% fat\t1 cup\tDairy and Eggs\t4");
}

// Percent signs, underscores and backslashes typed by the user match only themselves, never as
// LIKE wildcards. "%%%" matches no name, and "t_b" finds "Nut_bar" but not "Nutxbar".
TEST_F(FoodLibrary, TypedWildcardsMatchThemselves) {
    addRawFood(12, "Nut_bar");
    addRawFood(12, "Nutxbar");
    addRawFood(12, "Back\\slash snack");
    addRawFood(12, "O'Brien potatoes");
    EXPECT_EQ(found("2% fat"), QStringList({"Milk, 2% fat"}));
    EXPECT_EQ(found("t_b"), QStringList({"Nut_bar"}));
    EXPECT_EQ(found("%%%"), QStringList());
    EXPECT_EQ(found("k\\s"), QStringList({"Back\\slash snack"}));
    // Both the apostrophe and the letter case are handled: lower-case "o'brien" still finds the
    // capitalised name.
    EXPECT_EQ(found("o'brien"), QStringList({"O'Brien potatoes"}));
}

TEST_F(FoodLibrary, CategoriesByTypeAddedOnceAndDeletedWithTheirFoods) {
    EXPECT_EQ(categoryTypes(MainDb), QStringList({"Foods", "Menus", "Recipes", "Meals"}));
    const QList<FoodGroup> foods = loadCategories(MainDb, "Foods");
    EXPECT_EQ(foods.first().group, " My Favorites");  // table order
    EXPECT_EQ(foods.last().group, "Soups and Sauces");
    // Category id 1 comes first among Foods; a type with no categories returns nothing.
    EXPECT_EQ(firstCategory(MainDb, "Foods"), 1);
    EXPECT_FALSE(firstCategory(MainDb, "Drinks"));
    QStringList targets;
    for (const FoodGroup& g : moveTargets(MainDb)) targets << g.group;
    // The leading blank in " My Favorites" makes it sort first in this case-insensitive order. The
    // test expects some groups, such as Desserts and Saved Meals, to be left out of the move
    // targets.
    EXPECT_EQ(targets.first(), " My Favorites");
    EXPECT_TRUE(targets.contains("Fast Food"));
    EXPECT_FALSE(targets.contains("Desserts"));
    EXPECT_FALSE(targets.contains("Saved Meals"));
    EXPECT_TRUE(std::is_sorted(targets.begin(), targets.end(),
                               [](const QString& a, const QString& b) { return a.compare(b, Qt::CaseInsensitive) < 0; }));

    // Duplicates are checked within one type, with case ignored: "fruits" clashes with the Foods
    // type's Fruits, while Fruits under Menus is new.
    EXPECT_EQ(addCategory(MainDb, "fruits", "Foods"), CategoryAdd::Exists);
    EXPECT_EQ(addCategory(MainDb, "Fruits", "Menus"), CategoryAdd::Added);
    EXPECT_EQ(addCategory(MainDb, "Grandma's", "Foods"), CategoryAdd::Added);
    EXPECT_EQ(addCategory(MainDb, "Grandma's", "Foods"), CategoryAdd::Exists);
    // The newly added Menus category is the last one that loadCategories returns for that type.
    const qint64 menuFruits = loadCategories(MainDb, "Menus").last().groupId;
    const qint64 apple = addRawFood(menuFruits, "Apple pie slice");

    // The same name under another type is another category: deleting it
    // leaves the foods' category and its foods alone.
    const int fruitFoods = loadFoodList(MainDb, 7).size();
    // Deleting a category also deletes its foods, as the missing apple pie shows.
    EXPECT_EQ(deleteCategory(MainDb, menuFruits), CategoryDelete::Ok);
    EXPECT_EQ(loadFoodList(MainDb, 7).size(), fruitFoods);
    EXPECT_FALSE(loadFoodById(MainDb, apple));
    EXPECT_EQ(MainDb.scalar("SELECT count(*) FROM food_groups WHERE \"Group\" = 'Fruits'").toInt(), 1);

    // The Saved Meals category is refused both by the check alone and by the delete itself.
    EXPECT_EQ(checkCategoryDelete(MainDb, SavedMealsGroup), CategoryDelete::SavedMeals);
    EXPECT_EQ(deleteCategory(MainDb, SavedMealsGroup), CategoryDelete::SavedMeals);
    MainDb.exec("INSERT INTO recipe_titles (Recipe_name, Category) VALUES ('Pancakes', 40)");
    // A category that still holds a recipe is refused. Category 41 can only be deleted once its
    // own recipes are gone.
    EXPECT_EQ(deleteCategory(MainDb, 40), CategoryDelete::HoldsRecipes);
    MainDb.exec("DELETE FROM recipe_titles WHERE Category = 41");  // the starter recipes of the category
    EXPECT_EQ(deleteCategory(MainDb, 41), CategoryDelete::Ok);
    // Categories 40 and 65 still stand afterwards, so only 41 was removed.
    EXPECT_EQ(MainDb.scalar("SELECT count(*) FROM food_groups WHERE Group_ID IN (40, 65)").toInt(), 2);
}

TEST_F(FoodLibrary, SavingAFoodWritesEveryColumnByPosition) {
    struct Refusal {
        FoodEdit food;
        const char* message;
    } refusals[] = {
        {{" \t ", 1, "cup"}, "Please enter a name."},
        {{"Kale chips", 0, "cup"}, "Please enter an amount."},
        {{"Kale chips", -1, ""}, "Please enter an amount."},
        {{"Kale chips", 1, ""}, "Please select a measure."},
    };
    // Amount is checked before measure: a food with an amount of -1 and no measure is refused for
    // its amount.
    for (const Refusal& r : refusals) EXPECT_EQ(checkFood(r.food), QString(r.message)) << r.message;

    // The 40-character measure and the blanks inside the name test how fields are cut and cleaned
    // when saved.
    FoodEdit kale{"  Kale\tchips\r\n ", 2, QString(40, u'x'), 3, 150, {}};
    kale.nutrients.assign(36, std::nullopt);
    kale.nutrients[0] = 4.5;   // protein
    kale.nutrients[35] = 12;   // chloride, the last column
    EXPECT_FALSE(checkFood(kale));
    const std::optional<qint64> id = addFood(MainDb, 13, kale);
    ASSERT_TRUE(id);
    const db::Rows rows = MainDb.select("SELECT * FROM foods WHERE Food_ID = ?", {*id});
    const db::Row r = rows.first();
    EXPECT_EQ(r.integer(1), 13);
    // Every blank, tab and line break is removed, not just the outer ones, so the name becomes
    // "Kalechips".
    EXPECT_EQ(r.text(2), "Kalechips");
    EXPECT_EQ(r.number(3), 2);
    // The measure is cut to 30 characters.
    EXPECT_EQ(r.text(4), QString(30, u'x'));
    EXPECT_EQ(r.number(5), 3);
    EXPECT_EQ(r.number(6), 150);
    EXPECT_EQ(r.number(7), 4.5);
    EXPECT_FALSE(r.isNull(8));  // an empty cell is stored as 0
    EXPECT_EQ(r.number(8), 0);
    // The 36 nutrients fill columns 7 to 42 in order, so nutrient 35 lands in column 42.
    EXPECT_EQ(r.number(42), 12);

    // A new food's name may not be taken anywhere (case ignored); an existing
    // food may take another's name.
    kale.name = "KALECHIPS";
    // Adding a food with a name already taken is refused, with case ignored and whatever category
    // is chosen.
    EXPECT_FALSE(addFood(MainDb, 7, kale));
    kale.name = "Egg white, raw";
    EXPECT_FALSE(addFood(MainDb, 13, kale));
    EXPECT_TRUE(updateFood(MainDb, *id, 7, kale));
    EXPECT_EQ(loadFoodById(MainDb, *id)->groupId, 7);
    EXPECT_EQ(MainDb.scalar("SELECT count(*) FROM foods WHERE Name = 'Egg white, raw'").toInt(), 2);
    // Updating an id that does not exist reports failure instead of doing nothing silently.
    EXPECT_FALSE(updateFood(MainDb, 999999, 7, kale));
}

// A second food named Apple sits in another category, to show that each call acts on one Food_ID
// and never on the name.
TEST_F(FoodLibrary, CopyMoveAndDeleteWorkOnTheFoodsOwnRow) {
    const qint64 apple = addRawFood(7, "Apple", 95);
    MainDb.exec("UPDATE foods SET Fiber = 4.4, Vit_C = NULL, points = 1 WHERE Food_ID = ?", {apple});
    const qint64 twin = addRawFood(12, "Apple", 300);  // another food of the same name

    const std::optional<qint64> copy = copyFood(MainDb, apple, 1);
    ASSERT_TRUE(copy);
    const db::Rows both = MainDb.select("SELECT * FROM foods WHERE Food_ID IN (?, ?) ORDER BY Food_ID", {apple, *copy});
    // The copy's name gets "2" appended and it moves to the target category. Every column from 3
    // on, including NULLs, matches the source.
    EXPECT_EQ(both[1].text(2), "Apple2");
    EXPECT_EQ(both[1].integer(1), 1);
    for (int c = 3; c < both.columnCount(); ++c) EXPECT_EQ(both[1].value(c), both[0].value(c)) << c;
    EXPECT_EQ(loadFoodById(MainDb, apple)->groupId, 7);
    // Copying a copy appends again, so "Apple2" becomes "Apple22".
    EXPECT_EQ(loadFoodById(MainDb, *copyFood(MainDb, *copy, 1))->row.name, "Apple22");
    EXPECT_FALSE(copyFood(MainDb, 999999, 1));

    EXPECT_TRUE(moveFood(MainDb, twin, 30));
    EXPECT_EQ(loadFoodById(MainDb, twin)->groupId, 30);
    EXPECT_EQ(loadFoodById(MainDb, apple)->groupId, 7);
    EXPECT_TRUE(deleteFood(MainDb, twin));
    // A second delete of the same id reports that nothing was deleted.
    EXPECT_FALSE(deleteFood(MainDb, twin));
    EXPECT_TRUE(loadFoodById(MainDb, apple));
}

TEST_F(FoodLibrary, SavedMealNamesAreTakenOnlyInTheirCategory) {
    addRawFood(SavedMealsGroup, "Sunday's brunch");
    // The match ignores case and must cover the whole name, and only foods in the saved-meals
    // category count.
    EXPECT_TRUE(savedMealExists(MainDb, "sunday's BRUNCH"));
    EXPECT_FALSE(savedMealExists(MainDb, "Sunday"));
    EXPECT_FALSE(savedMealExists(MainDb, "Apple pie"));  // a food, not a saved meal
}

TEST_F(FoodLibrary, PastingAMealAppendsItsRowsAsTheyAreNow) {
    const qint64 breakfast = 11, lunch = 12;
    // The oats row gets fiber 4, a NULL sodium and 2 points, to check that pasted rows keep those
    // values exactly, NULL included.
    const qint64 oats = logRow("2026-03-03", breakfast, 5, "Oats", 150);
    UserDb.exec("UPDATE daily_nutrition SET Fiber = 4, Sodium = NULL, points = 2 WHERE rowid = ?", {oats});
    logRow("2026-03-03", breakfast, 6, "Tea", 2);
    logRow("2026-03-03", lunch, 7, "Soup", 200);
    logRow("2026-03-05", lunch, 8, "Bread", 80);

    // The return value lists only the newly appended rows, in the source's order.
    const std::vector<FoodRow> pasted = pasteMealFoods(UserDb, userId, "2026-03-03", breakfast, "2026-03-05", lunch);
    ASSERT_EQ(pasted.size(), 2u);
    EXPECT_EQ(pasted[0].name, "Oats");
    EXPECT_EQ(pasted[1].name, "Tea");
    const db::Rows lunchRows = UserDb.select(
        "SELECT Name, \"Type\", Fiber, Sodium, points FROM daily_nutrition WHERE \"Date\" = '2026-03-05' "
        "AND Meal_ID = ? ORDER BY rowid",
        {lunch});
    ASSERT_EQ(lunchRows.size(), 3);
    EXPECT_EQ(lunchRows[1].text(0), "Oats");
    EXPECT_EQ(lunchRows[1].text(1), "");
    EXPECT_EQ(lunchRows[1].number(2), 4);
    EXPECT_TRUE(lunchRows[1].isNull(3));
    EXPECT_EQ(lunchRows[1].number(4), 2);
    EXPECT_EQ(loadMealFoods(UserDb, userId, "2026-03-03", breakfast).size(), 2u);  // the copied day keeps its rows

    // Onto itself: every food twice.
    pasteMealFoods(UserDb, userId, "2026-03-05", lunch, "2026-03-05", lunch);
    EXPECT_EQ(loadMealFoods(UserDb, userId, "2026-03-05", lunch).size(), 6u);
    // A meal that holds nothing any more adds nothing.
    deleteMealFoods(UserDb, userId, "2026-03-03", breakfast);
    // An empty source meal returns no rows and adds none.
    EXPECT_TRUE(pasteMealFoods(UserDb, userId, "2026-03-03", breakfast, "2026-03-05", lunch).empty());
    EXPECT_EQ(loadMealFoods(UserDb, userId, "2026-03-05", lunch).size(), 6u);
}

TEST_F(FoodLibrary, GraphSumsOneRowPerLoggedDay) {
    const QStringList columns = graphColumns(UserDb);
    // The expected graph columns begin with points and calories and end with Biotin, 34 in all.
    ASSERT_EQ(columns.size(), 34);
    EXPECT_EQ(columns.first(), "points");
    EXPECT_EQ(columns[1], "calories");
    EXPECT_EQ(columns.last(), "Biotin");

    EXPECT_FALSE(hasLoggedFoods(UserDb, userId));
    logRow("2026-03-01", 11, 5, "Oats", 150);
    logRow("2026-03-01", 12, 6, "Soup", 200);
    // Rows written with meal 9999 and type "77" are left out of the sums. That is why 2026-03-02
    // gets no day and 2026-03-04 sums 100, not 1000.
    logRow("2026-03-02", 9999, 7, "Saved", 900, "77");  // a saved meal's row: no day of its own
    logRow("2026-03-04", 11, 5, "Oats", 100);
    logRow("2026-03-04", 9999, 7, "Saved", 900, "77");
    logRow("2026-03-09", 11, 5, "Oats", 50);
    UserDb.exec("UPDATE daily_nutrition SET Fiber = NULL");
    EXPECT_TRUE(hasLoggedFoods(UserDb, userId));

    // The range includes both ends: 2026-03-04 is counted and 2026-03-09 is not. Days with no
    // counted rows are left out.
    const std::vector<DaySums> days = dailyColumnSums(UserDb, userId, "2026-03-01", "2026-03-04", {"calories", "protein"});
    ASSERT_EQ(days.size(), 2u);
    EXPECT_EQ(days[0].date, "2026-03-01");
    // Oats 150 + Soup 200 = 350 calories, and two rows of protein 2 give 4.
    EXPECT_EQ(days[0].sums, (std::vector<double>{350, 4}));
    EXPECT_EQ(days[1].date, "2026-03-04");
    EXPECT_EQ(days[1].sums, (std::vector<double>{100, 2}));
    EXPECT_EQ(dailyColumnSums(UserDb, userId, "2026-03-01", "2026-03-31", {"Fiber"})[0].sums[0], 0);  // Null counts 0
    EXPECT_TRUE(dailyColumnSums(UserDb, userId, "2026-03-09", "2026-03-01", {"calories"}).empty());  // start after end
    EXPECT_TRUE(dailyColumnSums(UserDb, "999", "2026-03-01", "2026-03-31", {"calories"}).empty());
    // Only graph columns are accepted. Any other name throws instead of being placed into the
    // query.
    EXPECT_THROW(dailyColumnSums(UserDb, userId, "2026-03-01", "2026-03-31", {"Name"}), std::invalid_argument);
    EXPECT_THROW(dailyColumnSums(UserDb, userId, "2026-03-01", "2026-03-31", {"calories) FROM foods; --"}),
                 std::invalid_argument);
}
