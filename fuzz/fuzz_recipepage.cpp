// Feeds arbitrary bytes to the recipe page reader: it must refuse or accept
// every input without crashing; what it accepts holds its limits, and the
// page the recipe book would write from it reads back as the same recipe.

#include "meals/recipeexchange.h"
#include "meals/recipepage.h"
#include "meals/recipes.h"
#include "strength/datatags.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QByteArray bytes = QByteArray::fromRawData(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const meals::RecipePageRead r = meals::parseRecipePage(bytes);
    if (!r.ok()) {
        if (r.result.field.isEmpty() || r.result.reason.isEmpty()) std::abort();
        return 0;
    }
    const meals::PageRecipe& recipe = r.value;
    if (recipe.name.isEmpty() || recipe.name.size() > meals::MaxRecipeNameLength) std::abort();
    if (recipe.ingredients.size() > size_t(meals::MaxRecipePageIngredients)) std::abort();
    if (!std::isfinite(recipe.yield) || recipe.yield <= 0 || recipe.yield > meals::MaxRecipeYield) std::abort();
    if (recipe.source.size() > meals::MaxSourceLength || recipe.instructions.size() > meals::MaxInstructionsLength)
        std::abort();
    for (const meals::PageIngredient& i : recipe.ingredients)
        if (i.food.isEmpty() || i.food.contains(u'\t') || i.preparation.size() > meals::MaxPreparationLength) std::abort();

    // Written again as the recipe book writes it, the page reads back with the same name and foods.
    meals::RecipePageInput page;
    page.name = recipe.name;
    page.category = recipe.category;
    page.source = recipe.source;
    page.yield = recipe.yield;
    page.instructions = recipe.instructions;
    for (const meals::PageIngredient& i : recipe.ingredients)
        page.ingredientLines << meals::ingredientLine(i.quantity, i.unit, i.food, i.preparation);
    const meals::RecipePageRead again = meals::parseRecipePage(meals::recipePageLines(page).join(QStringLiteral("\r\n")));
    if (!again.ok() || again.value.name != recipe.name || again.value.ingredients.size() != recipe.ingredients.size())
        std::abort();
    // A food read back has the page's broken-up markers whole ("-- >" is "-->"),
    // whether the writer broke them up or the text held them so.
    for (size_t k = 0; k < recipe.ingredients.size(); ++k)
        if (again.value.ingredients[k].food != strength::untagField(recipe.ingredients[k].food)) std::abort();
    return 0;
}
