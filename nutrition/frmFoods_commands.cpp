// The food editor's commands beside Save: searching the whole library,
// starting a new food, copying or moving a food to another category, and
// deleting a food.

#include "nutrition/frmFoods.h"

#include "base/failure.h"
#include "base/globals.h"
#include "nutrition/foodlibrary.h"
#include "nutrition/frmMoveFood.h"
#include "nutrition/nutrientgrid.h"
#include "platform/chart/chart.h"
#include "platform/edits/numberedit.h"
#include "platform/grid/grid.h"
#include "platform/lists/combobox.h"
#include "platform/lists/listbox.h"
#include "platform/messages/messages.h"

#include <QLineEdit>
#include <QPushButton>

// Example: "egg" enables Search, "eg" does not.
void frmFoods::txtSearch_Change() { cmdSearch->setEnabled(txtSearch->text().size() >= 3); }

void frmFoods::cmdSearch_Click() {
    // From here on the list is in its search view, found or not.
    cboGroups->setListIndex(-1);
    // When searchTerms gives nothing, the list keeps its current lines.
    const std::optional<nutrition::SearchTerms> terms = nutrition::searchTerms(txtSearch->text());
    if (!terms) return;
    QList<nutrition::FoundFood> found;
    try {
        msg::BusyCursor busy;
        found = nutrition::searchFoods(MainDb, *terms);
    } catch (const std::exception& e) {
        ShowFailure(e);
        return;
    }
    if (found.isEmpty()) {
        msg::info(QStringLiteral("Food not found."));
        return;
    }
    lstFoods->clear();
    lstFoods->setUpdatesEnabled(false);
    // Each found food goes in with foundFoodLine(f, true) as its line and its food id as item
    // data.
    for (const nutrition::FoundFood& f : found) lstFoods->addItem(nutrition::foundFoodLine(f, true), f.foodId);
    lstFoods->fitColumns(0);
    lstFoods->setUpdatesEnabled(true);
}

// Clears every field, the grid's amount and percent columns, the pie and loadedGroup_, so a later
// save in the search view falls back to the list line's group field. Save, Delete and Move are
// disabled after the fields change, because those changes fire the handlers that could enable
// Save.
void frmFoods::cmdNew_Click() {
    txtFood->setText(QString());
    txtAmount->setValue(0);
    cboMeasure->setListIndex(-1);
    lstFoods->setListIndex(-1);
    txtData[0]->setValue(0);
    txtData[1]->setValue(0);
    for (int r = 1; r <= SS1->maxRows(); ++r) {
        SS1->setText(2, r, QString());
        SS1->setText(3, r, QString());
    }
    nutrition::setMacroPie(Chart, {0, 0, 0});
    loadedGroup_.reset();
    try {
        FillUnits(QString());
    } catch (const std::exception& e) {
        ShowFailure(e);
    }
    cmdSave->setEnabled(false);
    cmdDelete->setEnabled(false);
    cmdMove->setEnabled(false);
    txtFood->setFocus();
}

void frmFoods::cmdCopy_Click() { copyOrMove(true); }

void frmFoods::cmdMove_Click() { copyOrMove(false); }

// Passes the request through the globals CopyMode and MoveFoodName to frmMoveFood. If the dialog
// sets MoveFoodName to "complete", the current category is reloaded. CopyMode is cleared again
// only after a copy.
void frmFoods::copyOrMove(bool copy) {
    // Only a food as it is stored.
    if (lstFoods->listIndex() < 0 || cmdSave->isEnabled()) {
        msg::info(copy ? QStringLiteral("Please save this food before copying it.")
                       : QStringLiteral("Please save this food before moving it."));
        return;
    }
    if (txtFood->text().isEmpty()) return;
    CopyMode = copy;
    MoveFoodName = txtFood->text();
    frmMoveFood::showModal();
    if (copy) CopyMode = false;
    if (MoveFoodName == QLatin1String("complete")) cboGroups_Click();
}

// After deleting, the editor is cleared and the list emptied, then the category is reloaded. In
// the search view cboGroups_Click returns at once, so the list stays empty.
void frmFoods::cmdDelete_Click() {
    const int picked = lstFoods->listIndex();
    if (picked < 0) return;
    if (!msg::askYesNo(QStringLiteral("Delete this food?"))) return;
    try {
        nutrition::deleteFood(MainDb, lstFoods->itemData(picked));
    } catch (const std::exception& e) {
        ShowFailure(e);
        return;
    }
    cmdNew_Click();
    lstFoods->clear();
    cboGroups_Click();
}
