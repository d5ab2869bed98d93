// The meal clipboard of the logged-food list's pop-up menu: copy the selected
// meal, paste a copied meal into the selected meal of the day shown (on any
// day, into any slot), and delete the selected meal's foods.

#include "nutrition/frmNutrition.h"

#include "base/failure.h"
#include "base/globals.h"
#include "nutrition/nutritiondata.h"
#include "platform/edits/dateedit.h"
#include "platform/lists/listbox.h"
#include "platform/text/numtext.h"

#include <QAction>

void frmNutrition::mnuCopy_Click() {
    copiedMeal.reset();
    const std::optional<qint64> mealId = selectedMealId();
    // An empty meal leaves the clipboard empty.
    if (List2->listCount() < 1 || !mealId) return;
    copiedMeal = CopiedMeal{cboDate->value(), *mealId};
    mnuPaste->setEnabled(true);
}

void frmNutrition::mnuPaste_Click() {
    const std::optional<qint64> mealId = selectedMealId();
    if (!copiedMeal || !mealId) return;
    try {
        // The copied meal is read as it is now, and appended to what this meal holds.
        const std::vector<nutrition::FoodRow> pasted = nutrition::pasteMealFoods(
            UserDb, CurrentUserID, txt::isoDate(copiedMeal->day), copiedMeal->mealId, GetLocalDate(), *mealId);
        for (const nutrition::FoodRow& f : pasted) {
            List2->addItem(nutrition::loggedFoodLine(f), f.foodId);
            addToAmounts(f);
        }
        TotalNutrients();
    } catch (const std::exception& e) {
        ShowFailure(e);
    }
}

void frmNutrition::mnuDelete_Click() {
    const std::optional<qint64> mealId = selectedMealId();
    if (!mealId) return;
    try {
        nutrition::deleteMealFoods(UserDb, CurrentUserID, GetLocalDate(), *mealId);
    } catch (const std::exception& e) {
        ShowFailure(e);
        return;
    }
    tabReload();
}
