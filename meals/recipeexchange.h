#pragma once
// Recipes from the web exchange: a recipe page (meals/recipepage.h) that
// another athlete shared comes back as page source. The reader turns its data
// records and its title into a plain recipe and checks it whole before
// anything is stored; a page it refuses comes back with the record at fault
// and the reason. Storing adds the recipe under a new name only, its
// ingredients matched to the foods of the library by name; foods the library
// lacks are left out and named to the athlete before anything is stored.

#include "base/readresult.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

namespace db {
class Database;
}

namespace meals {

constexpr qsizetype MaxRecipePageSize = 1024 * 1024;  // bytes, or characters of a decoded page
constexpr int MaxRecipePageIngredients = 200;
constexpr double MaxRecipeYield = 10000;

struct PageIngredient {
    QString food;
    QString quantity;  // a number in the program's form, or empty
    QString unit;
    QString preparation;
};

struct PageRecipe {
    QString name;          // the page's title, 1 to 50 characters
    QString category;
    double yield = 1;      // a yield of 0 reads 1
    QString source;        // at most 50 characters
    QString instructions;  // lines joined with CR LF, at most 1500 characters
    std::vector<PageIngredient> ingredients;
};

// A refusal names the record at fault ("RecipeList", "title", "yield", ...):
// TooLarge for a page over MaxRecipePageSize, NotThisKind without a recipe
// list, TooMany above MaxRecipePageIngredients, Bad for a record that breaks
// the format or its limits.
using RecipePageRead = reader::Read<PageRecipe>;
RecipePageRead parseRecipePage(const QString& source);
// The page as bytes (UTF-8); refused above MaxRecipePageSize before decoding.
RecipePageRead parseRecipePage(const QByteArray& bytes);

// What storing a page's recipe would do.
struct RecipeImportPlan {
    bool nameTaken = false;
    qint64 categoryId = 0;  // 0: the library has no recipe category
    QString categoryName;   // the page's category, or the first recipe category when the library lacks it
    struct Match {
        qint64 foodId = 0;
        QString foodName;  // as the library names it
        std::size_t ingredient = 0;  // index in the page recipe's ingredients
    };
    std::vector<Match> matched;  // one per food: a food the page names twice is taken once
    QStringList missingFoods;    // page foods the library lacks, each once
};
RecipeImportPlan planRecipeImport(const db::Database& library, const PageRecipe& recipe);

// Why a recipe cannot be stored, or nothing when it can.
std::optional<QString> recipeImportRefusal(const PageRecipe& recipe, const RecipeImportPlan& plan);
// The Yes/No question put to the athlete before anything is stored: the
// recipe, where it comes from, its category and the foods left out.
QString recipeImportQuestion(const QString& address, const PageRecipe& recipe, const RecipeImportPlan& plan);

// Stores the recipe, its matched ingredients and its food row in one
// transaction; returns the new recipe_id. Throws std::runtime_error when
// recipeImportRefusal() names a reason (nothing stored).
qint64 storeRecipeImport(db::Database& library, const PageRecipe& recipe);

}  // namespace meals
