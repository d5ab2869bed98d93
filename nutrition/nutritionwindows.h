#pragma once
// Windows and actions of other parts of the program that the nutrition log
// reaches from its buttons: the nutrition graphs, the nutrition print dialog,
// the meal library in its save mode, the food search of the picker and the
// meal clipboard of the logged-food list's pop-up menu. Each part sets its
// opener when it exists; until then the opener is empty and the log's button
// for it stays disabled (the pop-up menu does not open).
//
// The openers run while frmNutrition is open and read what they need from it:
// its date box (cboDate, GetLocalDate), the selected meal tab (Tab1: caption
// and tag, the Meal_ID), the search box and the picker's lists.

#include <QString>
#include <functional>

namespace nutrition {

struct NutritionWindows {
    std::function<void()> graphs;    // "&Graph": frmGraphs, starting from the log's day
    std::function<void()> print;     // "&Print": frmPrint, both dates the log's day
    std::function<void()> saveMeal;  // save the shown meal: frmMealLibrary with ModalCall True
    std::function<void()> search;    // "&Search": the picker's food search
    // The logged-food list's pop-up menu: copy, paste and delete the meal.
    std::function<void()> copyMeal;
    std::function<void()> pasteMeal;
    std::function<void()> deleteMeal;
    std::function<bool()> mealCopied;  // whether a copied meal waits to be pasted
};

NutritionWindows& nutritionWindows();

// Dialogs of the nutrition windows that other windows show, modally, with the
// hand-over values their own headers describe: the name prompt frmMealSave
// (NameDialogMode in; the name, or "" when cancelled, in PassedText) and
// "Change Amount" frmChangeAmt (PassedText, PassedFoodID, PassedMealID and
// PassedDate in; the changed line in PassedText).
void ShowNamePrompt();
void ShowChangeAmount();
// The foods library, starting a new food of that name when it is not empty.
void showFoodsLibrary(const QString& newFoodName);

}  // namespace nutrition
