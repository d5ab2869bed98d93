// The operations on the selected meal: loading it, New, Add, Amount, removing
// a food, Save, Delete, and storing the nutrition log's meal.

#include "meals/frmMealLibrary.h"

#include "base/failure.h"
#include "base/globals.h"
#include "base/procedures.h"
#include "nutrition/nutrientgrid.h"
#include "nutrition/nutritiondata.h"
#include "nutrition/nutritionwindows.h"
#include "planner/planner.h"
#include "platform/grid/grid.h"
#include "platform/lists/combobox.h"
#include "platform/lists/listbox.h"
#include "platform/messages/messages.h"

#include <QPushButton>

namespace {
// NameDialogMode of the name prompt for a meal (any word but the other kinds').
const QString MealPrompt = QStringLiteral("meal");
}  // namespace

std::optional<qint64> frmMealLibrary::selectedKey() const {
    // An index of -1 means no meal is selected.
    const int i = cboMeals->listIndex();
    if (i < 0) return std::nullopt;
    return cboMeals->itemData(i);
}

// Trims and cuts to meals::NameLength, so "  Lunch  " becomes "Lunch".
QString frmMealLibrary::mealName() const { return cboMeals->text().trimmed().left(meals::NameLength); }

QList<meals::ItemLine> frmMealLibrary::itemLines() const {
    QList<meals::ItemLine> items;
    // Each line's item data (the food id) paired with its text, in list order.
    for (int i = 0; i < List2->listCount(); ++i) items.append({List2->itemData(i), List2->list(i)});
    return items;
}

meals::MealSave frmMealLibrary::mealSave() const {
    // Key 0 stands for no selected meal; the user and calendar date come from the globals.
    return {selectedKey().value_or(0), mealName(), CurrentUserID, GetCalendarDate(), itemLines()};
}

// Empties the meal's lines, columns 2 and 4 of the grid and its pie, and disables the four meal
// buttons; the meal combo and its selection are left alone.
void frmMealLibrary::clearmeals() {
    List2->clear();
    for (int r = 1; r <= SS1->maxRows(); ++r) {
        SS1->setText(2, r, QString());
        SS1->setText(4, r, QString());
    }
    nutrition::setMacroPie(Chart2, {0, 0, 0});
    for (QPushButton* b : {cmdClear, cmdChange, cmdSave, cmdDelete}) b->setEnabled(false);
}

// ---- loading

void frmMealLibrary::cboMeals_Click() {
    try {
        loadMeal();
    } catch (const std::exception& e) {
        ShowFailure(e);
    }
}

void frmMealLibrary::loadMeal() {
    const std::optional<qint64> key = selectedKey();
    if (!key) return;
    // The totals are cleared before reading, so a meal with no record shows an empty grid.
    for (int r = 1; r <= SS1->maxRows(); ++r) {
        SS1->setText(2, r, QString());
        SS1->setText(4, r, QString());
    }
    cmdSave->setEnabled(false);
    cmdDelete->setEnabled(false);
    const std::optional<nutrition::FoodRow> record = meals::loadMealRecord(MainDb, *key);
    // No record leaves the grid empty and Save and Delete disabled.
    if (!record) return;
    showTotals(record->nutrients);
    List2->clear();
    for (const nutrition::FoodRow& item : meals::loadMealItems(UserDb, *key))
        List2->addItem(meals::itemLine(item), item.foodId);
    // Delete is enabled only once the meal is loaded; Amount and removing a food wait for a line
    // to be clicked.
    cmdDelete->setEnabled(true);
    cmdChange->setEnabled(false);
    cmdClear->setEnabled(false);
    TotalNutrients();
}

void frmMealLibrary::LoadMealTotal() {
    const std::optional<qint64> key = selectedKey();
    if (!key) return;
    // Shows the totals stored on the meal's record; with no record the grid stays as it is.
    if (const std::optional<nutrition::FoodRow> record = meals::loadMealRecord(MainDb, *key))
        showTotals(record->nutrients);
}

void frmMealLibrary::LoadNewTotals() {
    const std::optional<qint64> key = selectedKey();
    if (!key) return;
    // Totals are recomputed from the meal's items, one per grid row, then shown and written back
    // to the meal's record.
    const std::vector<double> totals = meals::itemTotals(UserDb, *key, SS1->maxRows());
    showTotals({totals.begin(), totals.end()});
    meals::storeMealTotals(MainDb, *key, totals);
}

// ---- a new meal

void frmMealLibrary::CreateMealRecord() {
    // The name comes from PassedText, as left by the name prompt; the new entry is added and
    // selected.
    const qint64 key = meals::createMealRecord(MainDb, PassedText);
    cboMeals->setListIndex(cboMeals->addItem(PassedText, key));
}

// Asks for a new meal's name (left in PassedText); false when none was given.
static bool askMealName() {
    // The mode must be set before the prompt opens so it asks for a meal's name.
    NameDialogMode = MealPrompt;
    nutrition::ShowNamePrompt();
    return !PassedText.isEmpty();
}

void frmMealLibrary::cmdNew_Click() {
    // Deselecting and clearing come first, so a cancelled prompt leaves no meal selected.
    cboMeals->setListIndex(-1);
    clearmeals();
    if (!askMealName()) return;
    try {
        CreateMealRecord();
    } catch (const std::exception& e) {
        ShowFailure(e);
    }
}

void frmMealLibrary::StoreLogMeal(const meals::LoggedMeal& logMeal) {
    if (!askMealName()) return;
    try {
        const qint64 key = meals::saveLoggedMeal(MainDb, UserDb, PassedText, CurrentUserID, logMeal,
                                                 GetCalendarDate(), SS1->maxRows());
        cboMeals->setListIndex(cboMeals->addItem(PassedText, key));
    } catch (const std::exception& e) {
        ShowFailure(e);
    }
    // Cleared after a save attempt, whether it succeeded or failed.
    ModalCall = false;
}

// ---- the meal's foods

void frmMealLibrary::cmdAdd_Click() {
    const std::optional<qint64> key = selectedKey();
    const int picked = list1->listIndex();
    if (!key || picked < 0) return;
    // Duplicates are found by name: field 1 of the browser line against field 2 of each meal line,
    // whose first field is the Food_ID.
    const QString name = GetTabField(list1->list(picked), 1);
    for (int i = 0; i < List2->listCount(); ++i) {
        if (GetTabField(List2->list(i), 2) == name) {
            msg::info(QStringLiteral("You can't add duplicate foods to the same meal.  Try increasing the food amount."));
            return;
        }
    }
    try {
        // A food deleted from the library meanwhile has nothing to add.
        const std::optional<nutrition::FoodRow> food = nutrition::loadLibraryFood(MainDb, list1->itemData(picked));
        if (!food) return;
        // The new totals are the grid's current column 2 plus the food, written to the store
        // before anything on screen changes, so a failure leaves the display as it was.
        const std::vector<double> totals = meals::addToTotals(gridTotals(), *food);
        meals::addMealItem(MainDb, UserDb, mealSave(), *food, totals);
        showTotals({totals.begin(), totals.end()});
        const int line = List2->addItem(meals::addedItemLine(*food), food->foodId);
        ChangesPending = false;
        cmdAdd->setEnabled(false);
        TotalNutrients();
        // Shows the totals as stored on the meal's record after the write.
        LoadMealTotal();
        List2->setListIndex(line);
    } catch (const std::exception& e) {
        ShowFailure(e);
    }
}

void frmMealLibrary::cmdChange_Click() {
    const std::optional<qint64> key = selectedKey();
    const int i = List2->listIndex();
    if (!key || i < 0) return;
    // The line, food id, meal id and date "0" go through the globals to the change-amount window;
    // an empty PassedText afterwards leaves the line untouched.
    PassedText = List2->list(i);
    PassedFoodID = QString::number(List2->itemData(i));
    PassedMealID = QString::number(*key);
    PassedDate = QStringLiteral("0");
    nutrition::ShowChangeAmount();
    if (!PassedText.isEmpty()) List2->setList(i, PassedText);
    try {
        // loadMeal disables Save, so Save is enabled only after it.
        loadMeal();
        cmdSave->setEnabled(true);
        LoadNewTotals();
        TotalNutrients();
    } catch (const std::exception& e) {
        ShowFailure(e);
    }
}

void frmMealLibrary::cmdClear_Click() {
    const int i = List2->listIndex();
    if (!selectedKey() || i < 0) return;
    // The line goes first, so saveRemainingItems writes the meal without it.
    List2->removeItem(i);
    try {
        std::vector<double> totals;
        {
            msg::BusyCursor busy;
            totals = meals::saveRemainingItems(MainDb, UserDb, mealSave(), SS1->maxRows());
        }
        cmdClear->setEnabled(false);
        cmdChange->setEnabled(false);
        // Save stays available only while the meal still has lines.
        cmdSave->setEnabled(List2->listCount() > 0);
        showTotals({totals.begin(), totals.end()});
        TotalNutrients();
    } catch (const std::exception& e) {
        ShowFailure(e);
    }
}

// ---- the whole meal

void frmMealLibrary::cmdSave_Click() {
    if (!selectedKey()) return;
    msg::BusyCursor busy;
    PassedText = mealName();
    try {
        // When saveMeal returns false, Save stays enabled.
        if (!meals::saveMeal(MainDb, UserDb, mealSave(), gridTotals())) return;
    } catch (const std::exception& e) {
        ShowFailure(e);
        return;
    }
    cmdSave->setEnabled(false);
}

void frmMealLibrary::cmdDelete_Click() {
    const std::optional<qint64> key = selectedKey();
    if (!key) return;
    if (msg::msgBox(QStringLiteral("Delete this meal?"), msg::YesNo | msg::Question, QStringLiteral("Message")) !=
        msg::Yes)
        return;
    PassedText = mealName();
    try {
        meals::deleteMeal(MainDb, UserDb, *key, PassedText);
    } catch (const std::exception& e) {
        ShowFailure(e);
        return;
    }
    // The meal leaves the combo only after the store deletion succeeded; then nothing is selected
    // and the meal's side is cleared.
    cboMeals->removeItem(cboMeals->listIndex());
    cboMeals->setListIndex(-1);
    clearmeals();
}
