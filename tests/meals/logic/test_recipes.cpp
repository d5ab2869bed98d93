// Recipes without windows: the totals and the food row, the recipe rows
// (names unique among recipes, saving and deleting by recipe_id), the food
// browser's queries, and the starter recipes the library ships.

#include "base/globals.h"
#include "dataharness.h"
#include "meals/recipes.h"

#include <cmath>

using namespace meals;

namespace {

// Group ids the tests file recipes under. 41 is also written as a literal in the namesake insert
// below.
constexpr qint64 Breakfasts = 40;
constexpr qint64 MainDishes = 41;
constexpr qint64 TestGroup = 9;  // the 'Foods' group "Ingredients"

class Recipes : public DataTest {
protected:
    // A food whose value columns are `first` at calories and 0 elsewhere, unless given.
    qint64 addFood(const QString& name, double amount, const QString& measure, double calories, double protein = 0,
                   double points = 0, qint64 group = TestGroup) {
        // Fat, carbohydrate and fiber are fixed at 1, 2 and 0.5. That is why the saved Porridge of
        // two servings expects Fiber 1.
        MainDb.exec("INSERT INTO foods (Group_ID, Name, amount, Measure, points, calories, protein, Fat, Carbs, Fiber) "
                    "VALUES (?, ?, ?, ?, ?, ?, ?, 1, 2, 0.5)",
                    {group, name, amount, measure, points, calories, protein});
        // Returns the new Food_ID, which ingredients refer to.
        return MainDb.lastInsertId();
    }
    // A recipe's food row is found by its category group and name.
    db::Rows foodRow(qint64 group, const QString& name) {
        return MainDb.select("SELECT * FROM foods WHERE Group_ID = ? AND Name = ?", {group, name});
    }
    qint64 count(const QString& sql, const db::Params& p = {}) { return MainDb.scalar(sql, p).toLongLong(); }
};

// Takes column numbers of the foods table, turns them into array positions through valueIndex, and
// leaves every other value at 0.
FoodValues valuesWith(std::initializer_list<std::pair<int, double>> columns) {
    FoodValues v{};
    for (const auto& [column, value] : columns) v[valueIndex(column)] = value;
    return v;
}

}  // namespace

TEST(RecipeTotals, EachIngredientsShareIsScaledAndRounded) {
    struct Case {
        const char* what;
        IngredientShareInput in;
        std::optional<double> calories;  // the share of the calories column
    } cases[] = {
        // 2 of a unit three times the food's measure, the food given for 1: six times its values.
        {"scaled", {2, 3, 1, 1, valuesWith({{6, 100.5}})}, 603},
        {"per measure", {2, 236.5882365, 0.5, 236.5882365, valuesWith({{6, 153}})}, 612},
        {"to 2 places", {1, 1, 3, 1, valuesWith({{6, 1}})}, 0.33},
        {"half to even", {1, 1, 8, 1, valuesWith({{6, 1}})}, 0.12},  // 0.125
        {"no quantity", {0, 1, 1, 1, valuesWith({{6, 50}})}, 0},
        {"food amount 0", {1, 1, 0, 1, valuesWith({{6, 50}})}, std::nullopt},
        {"food measure factor 0", {1, 1, 2, 0, valuesWith({{6, 50}})}, std::nullopt},
        {"infinite scale", {1e308, 1e308, 1e-300, 1, valuesWith({{6, 50}})}, std::nullopt},
    };
    for (const Case& c : cases) {
        const std::optional<FoodValues> share = ingredientShare(c.in);
        ASSERT_EQ(share.has_value(), c.calories.has_value()) << c.what;
        if (share) {
            EXPECT_DOUBLE_EQ((*share)[valueIndex(6)], *c.calories) << c.what;
        }
    }
    // Every value column is scaled, points (position 5) and the last one (42) too.
    const auto all = ingredientShare({2, 1, 1, 1, valuesWith({{5, 1.5}, {9, 4}, {42, 0.25}})});
    ASSERT_TRUE(all);
    EXPECT_DOUBLE_EQ((*all)[valueIndex(5)], 3);
    EXPECT_DOUBLE_EQ((*all)[valueIndex(9)], 8);
    EXPECT_DOUBLE_EQ((*all)[valueIndex(42)], 0.5);
}

TEST(RecipeTotals, AmountTextsSplitAtTheFirstBlank) {
    struct Case {
        const char* text;
        const char* quantity;
        const char* measure;
    } cases[] = {{"2 cup", "2", "cup"}, {"1.5 fl oz", "1.5", "fl oz"}, {"3", "3", ""}, {" 2  tbsp ", "2", "tbsp"},
                 {"", "", ""},          {"1/2 cup", "1/2", "cup"}};
    // The text is trimmed, then split at the first blank. The rest is trimmed too, but blanks
    // inside it stay, as in "fl oz".
    for (const Case& c : cases) {
        const AmountText a = splitAmountText(c.text);
        EXPECT_EQ(a.quantity, c.quantity) << c.text;
        EXPECT_EQ(a.measure, c.measure) << c.text;
    }
}

TEST_F(Recipes, TotalsOfMixedMeasuresSkipWhatCannotBeScaled) {
    // Oats: 150 calories and 5 protein per half cup, so "1 cup" is two servings: 300 calories and
    // 10 protein.
    const qint64 oats = addFood("Test oats", 0.5, "cup", 150, 5);
    // Milk: 4 fl oz is half a cup, giving 60 calories, 4 protein and 1 of its 2 points.
    const qint64 milk = addFood("Test milk", 1, "cup", 120, 8, 2);
    const qint64 honey = addFood("Test honey", 1, "tbsp", 64);
    // A food amount of 0 cannot be scaled, so this food must be named in skipped.
    const qint64 broken = addFood("Test broken", 0, "cup", 90);
    const qint64 gone = addFood("Test gone", 1, "cup", 500);
    // Deleted from the library, so its entry adds nothing and is not named either.
    MainDb.exec("DELETE FROM foods WHERE Food_ID = ?", {gone});
    const RecipeTotals t = recipeTotals(
        MainDb, {{oats, "1 cup", "Test oats"},        // 2 servings of the food: 300
                 {milk, "4 fl oz", "Test milk"},      // half a cup: 60
                 {honey, "1 tsp", "Test honey"},      // a third of a tbsp: 21.33
                 {honey, "2", "Test honey"},          // no measure: in the food's own, 128
                 {broken, "1 cup", "Test broken"},    // cannot be scaled: named
                 {gone, "1 cup", "Test gone"}});      // no longer in the library: nothing
    EXPECT_DOUBLE_EQ(t.totals[valueIndex(6)], 300 + 60 + 21.33 + 128);
    EXPECT_DOUBLE_EQ(t.totals[valueIndex(7)], 10 + 4);
    EXPECT_DOUBLE_EQ(t.totals[valueIndex(5)], 1);
    EXPECT_EQ(t.skipped, QStringList{"Test broken"});
    // No value may be infinite or NaN, even though one entry could not be scaled.
    for (double v : t.totals) EXPECT_TRUE(std::isfinite(v));

    // Three ingredients that each add a third of a calorie store 0.99, not 1.
    const qint64 third = addFood("Test third", 3, "g", 1);
    const qint64 third2 = addFood("Test third 2", 3, "g", 1);
    const qint64 third3 = addFood("Test third 3", 3, "g", 1);
    const RecipeTotals thirds = recipeTotals(MainDb, {{third, "1 g", "a"}, {third2, "1 g", "b"}, {third3, "1 g", "c"}});
    // Each third is rounded to 0.33 before it is added, so three of them make 0.99.
    EXPECT_DOUBLE_EQ(thirds.totals[valueIndex(6)], 0.99);
}

TEST_F(Recipes, NamesAreUniqueAmongRecipesWhateverCategoryOrCase) {
    const std::optional<qint64> id = addRecipe(MainDb, "Mom's Chili", MainDishes);
    ASSERT_TRUE(id);
    // Case and surrounding blanks are ignored, and so is the category: the add under Breakfasts is
    // still refused.
    for (const char* taken : {"Mom's Chili", "MOM'S CHILI", "  mom's chili "}) {
        EXPECT_TRUE(recipeNameTaken(MainDb, taken)) << taken;
        EXPECT_FALSE(addRecipe(MainDb, taken, Breakfasts)) << taken;
    }
    EXPECT_FALSE(recipeNameTaken(MainDb, "Mom's Chili 2"));
    // Nothing about the first recipe changed.
    const std::optional<RecipeTitle> title = loadRecipeTitle(MainDb, *id);
    ASSERT_TRUE(title);
    EXPECT_EQ(title->category, MainDishes);
    // A new recipe starts with yield 1 and an empty source.
    EXPECT_EQ(title->yield, 1);
    EXPECT_EQ(title->source, "");
    // SQLite's LIKE ignores ASCII case, so the count covers every spelling tried above.
    EXPECT_EQ(count("SELECT count(*) FROM recipe_titles WHERE Recipe_name LIKE 'mom%'"), 1);
}

TEST_F(Recipes, SaveWritesTheTitleAndTheFoodRowByRecipeId) {
    const qint64 oats = addFood("Test oats", 0.5, "cup", 150.25, 5);
    const qint64 id = *addRecipe(MainDb, "Porridge", Breakfasts);
    // The amount and preparation are stored trimmed, as the line below shows.
    ASSERT_TRUE(addIngredient(MainDb, id, "Porridge", {oats, "Test oats", " 1 ", "cup", " with water "}));
    const std::vector<Ingredient> stored = loadIngredients(MainDb, id);
    ASSERT_EQ(stored.size(), 1u);
    EXPECT_EQ(ingredientLine(stored[0]), "1 cup\tTest oats\twith water");

    const SavedRecipe saved = saveRecipe(
        MainDb, {id, "Porridge", Breakfasts, 0, "  Grandma  ", "  Boil.\r\nStir.  "}, {{oats, "1 cup", "Test oats"}});
    EXPECT_EQ(saved.title.yield, 1);  // a yield of 0 makes 1
    const std::optional<RecipeTitle> title = loadRecipeTitle(MainDb, id);
    EXPECT_EQ(title->yield, 1);
    EXPECT_EQ(title->source, "Grandma");
    EXPECT_EQ(title->instructions, "Boil.\r\nStir.");
    const db::Rows row = foodRow(Breakfasts, "Porridge");
    ASSERT_EQ(row.size(), 1);
    EXPECT_EQ(row.first().number("amount"), 1);
    EXPECT_EQ(row.first().text("Measure"), "serving(s)");
    // 2 × 150.25 is stored unrounded.
    EXPECT_DOUBLE_EQ(row.first().number("calories"), 300.5);  // unrounded, the window shows 300
    EXPECT_DOUBLE_EQ(row.first().number("protein"), 10);
    // Two servings of the fixed 0.5 fiber.
    EXPECT_DOUBLE_EQ(row.first().number("Fiber"), 1);

    // Saving again rewrites the one row; a title row that went is added again under its id.
    MainDb.exec("DELETE FROM recipe_titles WHERE recipe_id = ?", {id});
    // Saving with no ingredients and yield 4 rewrites the same food row and writes a new title row
    // under the old id.
    saveRecipe(MainDb, {id, "Porridge", Breakfasts, 4, "", ""}, {});
    EXPECT_EQ(loadRecipeTitle(MainDb, id)->yield, 4);
    const db::Rows empty = foodRow(Breakfasts, "Porridge");
    ASSERT_EQ(empty.size(), 1);
    EXPECT_EQ(empty.first().number("amount"), 4);
    // With no ingredients every value column is 0, not NULL, as the Chloride check confirms.
    for (int c = FirstValueColumn; c < FoodsColumnCount; ++c) EXPECT_EQ(empty.first().number(c), 0) << c;
    EXPECT_FALSE(empty.first().isNull("Chloride"));
}

TEST_F(Recipes, DeleteRemovesOneRecipeAndLeavesItsNamesakes) {
    const qint64 oats = addFood("Test oats", 1, "cup", 100);
    const qint64 first = *addRecipe(MainDb, "Mom's Bake", Breakfasts);
    // A namesake in another category, as older libraries may hold.
    MainDb.exec("INSERT INTO recipe_titles (Recipe_name, Category, yield) VALUES ('Mom''s Bake', 41, 2)");
    const qint64 second = MainDb.lastInsertId();
    // Each namesake gets its own ingredient and its own food row in its own category.
    for (qint64 id : {first, second}) {
        const qint64 group = id == first ? Breakfasts : MainDishes;
        addIngredient(MainDb, id, "Mom's Bake", {oats, "Test oats", "1", "cup", ""});
        saveRecipe(MainDb, {id, "Mom's Bake", group, 2, "", ""}, {{oats, "1 cup", "Test oats"}});
    }
    MainDb.exec("INSERT INTO HTML (FileName, Data) VALUES ('Mom''s Bake.htm', '')");

    // Deleting by id, group and name must leave the namesake's title, ingredients and food row in
    // place.
    deleteRecipe(MainDb, first, Breakfasts, "Mom's Bake");
    EXPECT_FALSE(loadRecipeTitle(MainDb, first));
    EXPECT_TRUE(loadRecipeTitle(MainDb, second));
    EXPECT_EQ(loadIngredients(MainDb, first).size(), 0u);
    EXPECT_EQ(loadIngredients(MainDb, second).size(), 1u);
    EXPECT_EQ(foodRow(Breakfasts, "Mom's Bake").size(), 0);
    EXPECT_EQ(foodRow(MainDishes, "Mom's Bake").size(), 1);
    // The stored page in the HTML table is not removed with the recipe.
    EXPECT_EQ(count("SELECT count(*) FROM HTML"), 1);  // the page and its row stay
}

TEST_F(Recipes, IngredientsAreWrittenOnlyForFoodsThatExist) {
    const qint64 id = *addRecipe(MainDb, "Salad", MainDishes);
    const qint64 kale = addFood("Test kale", 1, "cup", 33);
    // A food id with no library row is refused, and nothing is written.
    EXPECT_FALSE(addIngredient(MainDb, id, "Salad", {kale + 1000, "Nothing", "1", "cup", ""}));
    EXPECT_TRUE(addIngredient(MainDb, id, "Salad", {kale, "Test kale", "2", "cup", "torn"}));
    EXPECT_TRUE(updateIngredient(MainDb, id, {kale, "Test kale", "3", "ml", "Chef's cut"}));
    EXPECT_EQ(ingredientLine(loadIngredients(MainDb, id)[0]), "3 ml\tTest kale\tChef's cut");
    // An update for a recipe that lacks the ingredient reports failure.
    EXPECT_FALSE(updateIngredient(MainDb, id + 1, {kale, "Test kale", "3", "ml", ""}));
    removeIngredient(MainDb, id, kale);
    EXPECT_EQ(loadIngredients(MainDb, id).size(), 0u);
}

TEST_F(Recipes, TheFoodBrowserAndTheMeasures) {
    addFood("Test 50% dark", 1, "oz", 150);
    // Without the percent sign, a search for "50%" would find this food too, if % were taken as a
    // LIKE wildcard.
    addFood("Test 50 dark", 1, "oz", 150);
    addFood("Chef's sauce", 1, "tbsp", 20);
    // Filed under group 65 with "dark" in its name, so that the name search can be seen to leave
    // it out while foodsOfCategory finds it.
    addFood("Test dark meal", 1, "serving", 600, 0, 0, 65);
    QStringList found;
    for (const FoodLine& f : searchFoodsByName(MainDb, "50%")) found << f.line;
    // Each line is the name, a tab, then the amount and measure.
    EXPECT_EQ(found, QStringList{"Test 50% dark\t1 oz"});  // "%" is the text itself
    EXPECT_EQ(searchFoodsByName(MainDb, "f's").size(), 1);  // an apostrophe
    EXPECT_TRUE(searchFoodsByName(MainDb, " da ").isEmpty());  // shorter than 3 once trimmed
    for (const FoodLine& f : searchFoodsByName(MainDb, "dark")) EXPECT_FALSE(f.line.contains("meal"));
    EXPECT_EQ(foodsOfCategory(MainDb, 65).size(), 1);

    // Matching ignores case: "CUP" finds the group of measures that holds cup, returned in this
    // order.
    EXPECT_EQ(measuresLike(MainDb, "CUP"),
              QStringList({"ml", "tsp", "tbsp", "fl oz", "cup", "pint", "quart", "gallon", "l"}));
    EXPECT_TRUE(measuresLike(MainDb, "handful").isEmpty());
    // An unknown measure, and an empty one, give no list.
    EXPECT_TRUE(measuresLike(MainDb, "").isEmpty());
}

TEST_F(Recipes, TheStarterRecipesHoldTheirOwnTotals) {
    const db::Rows titles = MainDb.select(
        "SELECT t.recipe_id, t.Recipe_name, t.Category, t.yield, g.\"Type\" FROM recipe_titles t "
        "LEFT JOIN food_groups g ON g.Group_ID = t.Category ORDER BY t.recipe_id");
    // The library ships exactly six recipes.
    ASSERT_EQ(titles.size(), 6);
    QStringList categories;
    for (const db::Row t : titles) {
        const QString name = t.text(1);
        // Each recipe must be filed under a group of Type "Recipes".
        EXPECT_EQ(t.text(4), "Recipes") << name.toStdString();
        categories << QString::number(t.integer(2));
        std::vector<IngredientEntry> entries;
        for (const Ingredient& i : loadIngredients(MainDb, t.integer(0))) {
            EXPECT_GT(i.foodId, 0) << name.toStdString();
            entries.push_back({i.foodId, i.amount + u' ' + i.measure, i.foodName});
        }
        // Every starter recipe has at least four ingredients, each a real library food, and the
        // totals skip none of them.
        EXPECT_GE(entries.size(), 4u) << name.toStdString();
        const RecipeTotals now = recipeTotals(MainDb, entries);
        EXPECT_TRUE(now.skipped.isEmpty());
        const db::Rows row = foodRow(t.integer(2), name);
        ASSERT_EQ(row.size(), 1) << name.toStdString();
        EXPECT_EQ(row.first().number("amount"), t.number(3));
        EXPECT_EQ(row.first().text("Measure"), "serving(s)");
        // Every value column of the shipped food row must equal the totals computed now. The
        // amount must equal the yield, in servings.
        for (int c = FirstValueColumn; c < FoodsColumnCount; ++c)
            EXPECT_EQ(row.first().number(c), now.totals[valueIndex(c)]) << name.toStdString() << " column " << c;
        EXPECT_GT(row.first().number("calories"), 200) << name.toStdString();
    }
    // Every shipped recipe category holds one at least.
    categories.removeDuplicates();
    // The six recipes spread over four distinct categories.
    EXPECT_EQ(categories.size(), 4);
}
