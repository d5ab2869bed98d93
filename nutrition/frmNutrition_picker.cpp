// The food picker of the nutrition log: the type ribbons, the groups, the
// library's foods, Add, and deleting a saved meal from the library.

#include "nutrition/frmNutrition.h"

#include "base/failure.h"
#include "base/globals.h"
#include "base/procedures.h"
#include "nutrition/nutrientgrid.h"
#include "nutrition/nutritiondata.h"
#include "nutrition/nutritionwindows.h"
#include "platform/buttons/togglegroup.h"
#include "platform/chart/chart.h"
#include "platform/lists/combobox.h"
#include "platform/lists/listbox.h"
#include "platform/messages/messages.h"
#include "platform/tabs/tabstrip.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

namespace {
// The index of the Meals ribbon among ribbons_; per the ribbon labels, 0 is Foods, 2 Recipes and 3
// Menus.
constexpr int MealsRibbon = 1;
}

void frmNutrition::SSRibbon1_Click(int index, bool value) {
    // The pie is set to holes on every call, but the rest runs only on the call with value false,
    // and the type is taken from pressedIndex rather than from index.
    nutrition::setMacroPie(Chart, {chart::Hole, chart::Hole, chart::Hole});
    if (value) return;
    Combo1->clear();
    switch (ribbons_->pressedIndex()) {
    case 0:
        cmdDelMeal->hide();
        lblFoods->setText(QStringLiteral("Foods"));
        // Only Foods gets this first entry, with data 0, ahead of the groups that AddFoodGroups
        // adds.
        Combo1->addItem(QStringLiteral("Search All Groups"), 0);
        break;
    case MealsRibbon:
        // Delete Meal is shown but stays disabled until ShowFoodPie enables it for a picked meal.
        cmdDelMeal->setEnabled(false);
        cmdDelMeal->show();
        lblFoods->setText(QStringLiteral("Meals"));
        break;
    case 2:
        cmdDelMeal->hide();
        lblFoods->setText(QStringLiteral("Recipes"));
        break;
    case 3:
        cmdDelMeal->hide();
        lblFoods->setText(QStringLiteral("Menus"));
        break;
    default:
        break;
    }
    list1->clear();
    // The groups are chosen by the label text set above, so these four strings must match what
    // AddFoodGroups expects.
    nutrition::AddFoodGroups(Combo1, lblFoods->text());
}

void frmNutrition::Combo1_Click() { nutrition::FoodGroupChosen(Combo1, list1, cmdAdd); }

void frmNutrition::cmdAdd_Click() {
    const int picked = list1->listIndex();
    if (picked < 0) return;
    const std::optional<qint64> mealId = selectedMealId();
    if (!mealId) {
        msg::info(QStringLiteral("Please select a meal to add the food to."));
        return;
    }
    // Duplicates are found by name, comparing field 1 of the picker line with field 2 of each
    // logged line in upper case: "Apple" and "APPLE" count as the same food.
    const QString name = GetTabField(list1->list(picked), 1).toUpper();
    for (int i = 0; i < List2->listCount(); ++i) {
        if (GetTabField(List2->list(i), 2).toUpper() == name) {
            msg::info(QStringLiteral("You can't add duplicate foods to the same meal.  Try increasing the food amount."));
            return;
        }
    }
    const qint64 foodId = list1->itemData(picked);
    try {
        // A saved meal logs all of its foods at once, each appended with no amount asked.
        if (ribbons_->value(MealsRibbon)) {
            const std::vector<nutrition::FoodRow> foods =
                nutrition::logSavedMeal(UserDb, CurrentUserID, GetLocalDate(), *mealId, foodId);
            for (const nutrition::FoodRow& f : foods) {
                List2->addItem(nutrition::loggedFoodLine(f, true), f.foodId);
                addToAmounts(f);
            }
        } else if (const std::optional<nutrition::FoodRow> food = nutrition::loadLibraryFood(MainDb, foodId)) {
            // The stored row, not the library row, supplies the line and the amounts.
            const nutrition::FoodRow stored =
                nutrition::logLibraryFood(UserDb, CurrentUserID, GetLocalDate(), *mealId, *food);
            const int line = List2->addItem(nutrition::loggedFoodLine(stored, true), stored.foodId);
            addToAmounts(stored);
            // The new line is selected so that cmdChange_Click acts on it.
            List2->setListIndex(line);
            cmdSaveMeal->setEnabled(List2->listCount() > 0 && bool(nutrition::nutritionWindows().saveMeal));
            // The amount is asked for at once.
            cmdChange_Click();
            List2_Click();
        }
    } catch (const std::exception& e) {
        ShowFailure(e);
        return;
    }
    // Add stays disabled after a success until ShowFoodPie re-enables it on the next pick; a
    // failure returns first and leaves it enabled.
    cmdAdd->setEnabled(false);
    try {
        TotalNutrients();
    } catch (const std::exception& e) {
        ShowFailure(e);
    }
}

void frmNutrition::cmdDelMeal_Click() {
    const int i = list1->listIndex();
    if (i < 0) return;
    if (!msg::askYesNo(QStringLiteral("Delete this meal from foods library?"))) return;
    try {
        // The saved meal is deleted by its id and its name (field 1 of the picker line); the line
        // leaves the list only after this succeeds.
        nutrition::deleteSavedMeal(MainDb, UserDb, list1->itemData(i), GetTabField(list1->list(i), 1));
    } catch (const std::exception& e) {
        ShowFailure(e);
        return;
    }
    list1->removeItem(i);
    cmdDelMeal->setEnabled(false);
}

void frmNutrition::cmdSearch_Click() {
    if (const auto& search = nutrition::nutritionWindows().search) search();
}

void frmNutrition::txtSearch_Change() {
    // Search is enabled from three characters on, and only when the search window is available:
    // "egg" enables it, "eg" does not.
    cmdSearch->setEnabled(txtSearch->text().size() > 2 && bool(nutrition::nutritionWindows().search));
}

void frmNutrition::list1_Click() { ShowFoodPie(); }

void frmNutrition::list1_DblClick() { cmdAdd_Click(); }

void frmNutrition::list1_MouseDown() {
    // Timer1, the tip timer of the food pie, runs while the mouse is held down on the list and is
    // stopped on release.
    if (!Timer1->isActive()) Timer1->start();
}

void frmNutrition::list1_MouseUp() { Timer1->stop(); }
