#pragma once
// Every query of the shared foods library's editors: searching foods by the
// words of their names, the categories (food_groups) of each library type,
// saving, copying, moving and deleting a food, and the name test of a new
// saved meal. Categories and foods are always addressed by Group_ID and
// Food_ID: two categories or two foods may share a name.
//
// Search text is bound as a LIKE pattern with %, _ and the escape character
// escaped, so what the user typed matches itself.

#include "nutrition/nutritioncalc.h"
#include "nutrition/nutritiondata.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

namespace db {
class Database;
}

namespace nutrition {

constexpr qint64 SavedMealsGroup = 65;  // the category of the saved meals

// ---- search

// The words of a search: a text holding a blank is split at its first blank
// into the first word and the rest, which is one phrase (blanks included);
// a name matches when it contains both, in any order. None when the trimmed
// text is shorter than 3 characters.
struct SearchTerms {
    QString first;
    QString rest;  // empty: one word only
};
std::optional<SearchTerms> searchTerms(const QString& typed);

struct FoundFood {
    qint64 foodId = 0;
    qint64 groupId = 0;
    QString name;
    std::optional<double> amount;
    QString measure;
    QString group;  // the category's name
};
// The foods whose names hold the terms, by name: of one category, or (none)
// of every category but the saved meals.
QList<FoundFood> searchFoods(const db::Database& library, const SearchTerms& terms,
                             std::optional<qint64> groupId = std::nullopt);

// "amount measure" as the food lists show it.
QString amountText(const std::optional<double>& amount, const QString& measure);
// A search result as a list line: name, TAB, amount and measure, TAB, the
// category's name, and with `withGroupId` TAB and the category's Group_ID.
QString foundFoodLine(const FoundFood& food, bool withGroupId);

// ---- categories

// The library types present in food_groups, in the order they first appear.
QStringList categoryTypes(const db::Database& library);
// The categories of one type in table order.
QList<FoodGroup> loadCategories(const db::Database& library, const QString& type);
// The categories a food may be copied or moved into ('Foods' and 'Menus'), by name.
QList<FoodGroup> moveTargets(const db::Database& library);
// The first category of a type in table order; none without one.
std::optional<qint64> firstCategory(const db::Database& library, const QString& type);

enum class CategoryAdd { Added, Exists };
// Adds a category unless one of that name (compared as the database compares
// text) exists under the same type.
CategoryAdd addCategory(db::Database& library, const QString& name, const QString& type);

// Ok, or why a category may not be deleted: the saved meals' category, and a
// recipe category that still holds recipes, stay.
enum class CategoryDelete { Ok, SavedMeals, HoldsRecipes };
CategoryDelete checkCategoryDelete(const db::Database& library, qint64 groupId);
// Deletes a category and its foods in one transaction, unless refused (above).
CategoryDelete deleteCategory(db::Database& library, qint64 groupId);

// ---- measures

// Every unit a food may be measured in (all but distances), kinds in
// descending order, table order within a kind.
QStringList foodMeasures(const db::Database& library);

// ---- one food

struct LibraryFood {
    FoodRow row;
    qint64 groupId = 0;
};
std::optional<LibraryFood> loadFoodById(const db::Database& library, qint64 foodId);

// What the food editor holds. nutrients[i] is nutrient list row i + 2 (the
// calories are `calories`); an empty cell is none and is stored as 0.
struct FoodEdit {
    QString name;
    double amount = 0;
    QString measure;  // empty: none chosen
    double points = 0;
    double calories = 0;
    std::vector<std::optional<double>> nutrients{};
};

constexpr int MeasureLength = 30;  // the stored measure is cut to this

// The name as it is stored: trimmed, without TAB, CR or LF.
QString foodName(const QString& typed);

// The refusal of a food before it is saved, in the order the editor tests;
// none when it may be saved.
std::optional<QString> checkFood(const FoodEdit& food);

// Adds a food to a category; none (and nothing added) when a food of that
// name exists anywhere in the library. Returns the new Food_ID.
std::optional<qint64> addFood(db::Database& library, qint64 groupId, const FoodEdit& food);
// Rewrites a food; false when it no longer exists.
bool updateFood(db::Database& library, qint64 foodId, qint64 groupId, const FoodEdit& food);

// Copies a food into a category under its name followed by "2"; returns the
// copy's Food_ID, none when the food no longer exists.
std::optional<qint64> copyFood(db::Database& library, qint64 foodId, qint64 groupId);
// Moves a food into a category; false when it no longer exists.
bool moveFood(db::Database& library, qint64 foodId, qint64 groupId);
bool deleteFood(db::Database& library, qint64 foodId);

// ---- saved meals

// Whether a saved meal (a food of the saved meals' category) has this name.
bool savedMealExists(const db::Database& library, const QString& name);

}  // namespace nutrition
