#pragma once
// Recipes of the shared library: a named list of foods with amounts, filed
// under a recipe category (a food group of type 'Recipes'), with a yield, a
// source and instructions. Every recipe is also a food of its category: the
// row of `foods` with the recipe's name, "serving(s)" as its measure, the
// yield as its amount and the totals of the whole recipe as its values.
//
// Tables: recipe_titles (one row per recipe, keyed by recipe_id),
// Recipe_Ingredients (one row per food of a recipe, found by recipe_id and
// Food_ID), the recipe's row of foods (found by Group_ID and Name) and HTML
// (one row per written recipe page). Recipes are addressed by recipe_id;
// names are unique among recipes whatever the category or letter case.
//
// The recipe book's lists carry the recipe between the windows as text:
//   ingredient line  amount + " " + measure, TAB, food name, TAB, preparation
//                    (item data: the food's Food_ID)
//   food line        name, TAB, amount + " " + measure (item data: Food_ID)

#include "nutrition/nutritiondata.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <array>
#include <optional>
#include <vector>

namespace db {
class Database;
}

namespace meals {

// ---- limits of the stored texts
constexpr int MaxRecipeNameLength = 50;
constexpr int MaxSourceLength = 50;
constexpr int MaxInstructionsLength = 1500;
constexpr int MaxPreparationLength = 50;

// ---- totals

// The value columns of a food row: foods positions 5 (points), 6 (calories),
// 7 (protein), 8 (fat), 9 (carbohydrate) and the other nutrients to 42.
constexpr int FirstValueColumn = 5;
constexpr int FoodsColumnCount = 43;
constexpr int ValueCount = FoodsColumnCount - FirstValueColumn;
using FoodValues = std::array<double, ValueCount>;
// Index in FoodValues of a foods position.
constexpr int valueIndex(int foodsColumn) { return foodsColumn - FirstValueColumn; }

// One ingredient as the totals read it: the quantity and the conversion
// factor of its measure, and its food row (amount, the factor of the food's
// own measure, the values given for that amount).
struct IngredientShareInput {
    double quantity = 0;
    double unitFactor = 1;
    double foodAmount = 0;
    double foodFactor = 1;
    FoodValues values{};
};
// What the ingredient adds to each total: quantity x unitFactor x value /
// (foodAmount x foodFactor), each rounded to 2 places (a half to the even
// digit). None when the food's amount or factor is 0 (or the scale is not a
// finite number): such an ingredient cannot be scaled.
std::optional<FoodValues> ingredientShare(const IngredientShareInput& in);

// An ingredient of the recipe book's list: the food and its amount text.
struct IngredientEntry {
    qint64 foodId = 0;
    QString amountText;  // "2 cup"; the quantity alone (in the food's own measure) when the measure is empty
    QString foodName;    // as the line shows it, for naming a skipped ingredient
};

// The quantity and the measure of an amount text, split at its first blank;
// without a blank the whole text is the quantity and the measure is empty.
struct AmountText {
    QString quantity;
    QString measure;
};
AmountText splitAmountText(const QString& text);

struct RecipeTotals {
    FoodValues totals{};     // the whole recipe
    QStringList skipped;     // ingredients that could not be scaled (food amount or factor 0), by name
};
// The totals of a recipe's ingredients, in list order; an ingredient whose
// food no longer exists adds nothing. A measure's factor is its `units`
// Conversion, 1 when the unit is not listed or has none.
RecipeTotals recipeTotals(const db::Database& library, const std::vector<IngredientEntry>& ingredients);

// Writes the recipe's food row (found by group and name, added when missing):
// amount = yield, measure "serving(s)", every value column its total.
void writeRecipeFoodRow(db::Database& library, qint64 groupId, const QString& name, double yield,
                        const FoodValues& totals);

// ---- recipes

struct RecipeEntry {
    qint64 recipeId = 0;
    QString name;
};
// The recipes of a category by name.
QList<RecipeEntry> recipesOfCategory(const db::Database& library, qint64 groupId);

struct RecipeTitle {
    qint64 recipeId = 0;
    QString name;
    qint64 category = 0;
    double yield = 0;  // an empty value reads 0
    QString source;
    QString instructions;  // lines separated by CR LF
};
std::optional<RecipeTitle> loadRecipeTitle(const db::Database& library, qint64 recipeId);
// A stored instructions text as the window shows it: every "~" starts a new line.
QString instructionsForDisplay(const QString& stored);

struct Ingredient {
    qint64 foodId = 0;
    QString foodName;
    QString amount;
    QString measure;
    QString preparation;
};
// The ingredients of a recipe in the order they were added.
std::vector<Ingredient> loadIngredients(const db::Database& library, qint64 recipeId);
QString ingredientLine(const Ingredient& ingredient);
QString ingredientLine(const QString& amount, const QString& measure, const QString& foodName,
                       const QString& preparation);

// The points, calories, protein, fat and carbohydrate of a recipe's food row
// as stored; none when the row is missing.
struct StoredTotals {
    double points = 0;
    double calories = 0;
    double protein = 0;
    double fat = 0;
    double carbs = 0;
};
std::optional<StoredTotals> loadRecipeFoodTotals(const db::Database& library, qint64 groupId, const QString& name);

// Whether a recipe of that name exists in any category, compared without
// regard to letter case or outer blanks.
bool recipeNameTaken(const db::Database& library, const QString& name);

// A new recipe: a title row with yield 1 and no source or instructions.
// Returns its recipe_id, or none (nothing written) when the name is taken.
std::optional<qint64> addRecipe(db::Database& library, const QString& name, qint64 category);

// Saves the title fields of a recipe and rewrites its food row from its
// ingredients, in one transaction. A yield of 0 is stored as 1 (the returned
// title holds what was stored). A title row that has gone is added again
// under its recipe_id.
struct SavedRecipe {
    RecipeTitle title;
    RecipeTotals totals;
};
SavedRecipe saveRecipe(db::Database& library, RecipeTitle title, const std::vector<IngredientEntry>& ingredients);

// Rewrites only the recipe's food row from its ingredients (after a change of
// an ingredient); the yield as `saveRecipe` takes it.
RecipeTotals updateRecipeFoodRow(db::Database& library, const RecipeTitle& title,
                                 const std::vector<IngredientEntry>& ingredients);

// Deletes a recipe, its ingredients and its food row in one transaction.
// Other recipes, also of the same name, stay.
void deleteRecipe(db::Database& library, qint64 recipeId, qint64 groupId, const QString& name);

// ---- ingredients

// Adds a food to a recipe. False (nothing written) when the food no longer exists.
bool addIngredient(db::Database& library, qint64 recipeId, const QString& recipeName, const Ingredient& ingredient);
// Stores a new amount, measure and preparation. False when the row is gone.
bool updateIngredient(db::Database& library, qint64 recipeId, const Ingredient& ingredient);
void removeIngredient(db::Database& library, qint64 recipeId, qint64 foodId);

// The units that may stand for a measure: every unit of the same type, in
// table order; none when the measure is not a unit or has no type.
QStringList measuresLike(const db::Database& library, const QString& measure);

// ---- the food browser

// A food list line: name, TAB, amount + " " + measure (the foods library's own form).
using FoodLine = nutrition::FoodListEntry;
// Foods whose names contain the text (as typed, the database's comparison),
// saved meals left out, by name. None searched below 3 characters (trimmed).
QList<FoodLine> searchFoodsByName(const db::Database& library, const QString& text);
// The foods of a category by name.
QList<FoodLine> foodsOfCategory(const db::Database& library, qint64 groupId);

// ---- pages

// Records a written recipe page in HTML (one row per file name).
void recordRecipePage(db::Database& library, const QString& fileName);

}  // namespace meals
