// The day side of the nutrition log: the selected tab's foods, the totals and
// the calorie meter, the logged-food list, changing and removing foods, and
// the date steps.

#include "nutrition/frmNutrition.h"

#include "base/failure.h"
#include "base/globals.h"
#include "base/procedures.h"
#include "nutrition/frmChangeAmt.h"
#include "nutrition/nutrientgrid.h"
#include "nutrition/nutritiondata.h"
#include "nutrition/nutritionwindows.h"
#include "platform/buttons/floodbar.h"
#include "platform/chart/chart.h"
#include "platform/edits/dateedit.h"
#include "platform/grid/grid.h"
#include "platform/lists/listbox.h"
#include "platform/messages/messages.h"
#include "platform/tabs/tabstrip.h"
#include "platform/text/numtext.h"

#include <QAction>
#include <QMenu>
#include <QPushButton>
#include <QStringList>

namespace {
// The first eight fields of a line handed back by the amount change: the
// columns the logged-food list shows.
QString listFields(const QString& line) { return line.split(u'\t').mid(0, 8).join(u'\t'); }
}  // namespace

void frmNutrition::LoadTodayFoods() {
    const int rows = SS1->maxRows();
    // Slot 0 is unused so the vector can be indexed by grid row directly: a grid of 20 rows gives
    // 21 slots, and rows 1 to 20 are summed.
    std::vector<double> amounts(std::size_t(rows + 1), 0.0);
    const std::vector<nutrition::FoodRow> foods =
        nutrition::loadMealFoods(UserDb, CurrentUserID, GetLocalDate(), selectedMealId());
    // Repaints of the list stay off while each food's line is appended, and come back on at the
    // end; the list is not cleared here, so lines are appended to whatever it already holds.
    List2->setUpdatesEnabled(false);
    for (const nutrition::FoodRow& f : foods) {
        List2->addItem(nutrition::loggedFoodLine(f), f.foodId);
        // A Null value counts 0; the stored row keeps its Null.
        for (int r = 1; r <= rows; ++r)
            amounts[std::size_t(r)] = nutrition::addToAmount(amounts[std::size_t(r)], f.nutrient(r));
    }
    List2->setUpdatesEnabled(true);
    // The Amount cells are written once per row after all foods are summed, unlike addToAmounts,
    // which reads and rewrites every cell for each food.
    for (int r = 1; r <= rows; ++r) setAmountCell(r, amounts[std::size_t(r)]);
    TotalNutrients();
    // Save Meal is offered only when at least one food is listed and the save-meal window is
    // available.
    cmdSaveMeal->setEnabled(List2->listCount() > 0 && bool(nutrition::nutritionWindows().saveMeal));
}

// Adds one food's values to the Amount cells already shown, reading each back through gridAmount;
// pasting and Add use it so the whole tab need not be reloaded.
void frmNutrition::addToAmounts(const nutrition::FoodRow& row) {
    for (int r = 1; r <= SS1->maxRows(); ++r) setAmountCell(r, nutrition::addToAmount(gridAmount(r), row.nutrient(r)));
}

void frmNutrition::TotalNutrients() {
    // The pie is reset to zeros first, then set from sums read from the store for the tab's meal,
    // not from the grid's cells.
    nutrition::setMacroPie(Chart2, {0, 0, 0});
    const nutrition::MacroSums sums = nutrition::sumMealFoods(UserDb, CurrentUserID, GetLocalDate(), selectedMealId());
    nutrition::setMacroPie(Chart2, nutrition::actualPieValues(sums.protein, sums.fat, sums.carbs));

    const double target = nutrition::meterTarget(nutrition::latestBmr(UserDb, CurrentUserID));
    // The meter is emptied before the new reading, so when the colour comes back Unchanged the
    // meter stays at 0 percent with its old colour.
    calmeter->setFloodPercent(0);
    const nutrition::Meter meter = nutrition::calorieMeter(sums.calories, target);
    if (meter.colour != nutrition::MeterColour::Unchanged) {
        calmeter->setFloodColor(meter.colour == nutrition::MeterColour::Green    ? QColor(0, 255, 0)
                                : meter.colour == nutrition::MeterColour::Yellow ? QColor(255, 255, 0)
                                                                                 : QColor(255, 0, 0));
        calmeter->setFloodPercent(meter.percent);
    }

    // Rows still blank get 0 so that every row has a number for the RDA column below.
    for (int r = 1; r <= SS1->maxRows(); ++r)
        if (SS1->text(2, r).isEmpty()) setAmountCell(r, 0.0);
    updateRdaColumn();
}

void frmNutrition::updateRdaColumn() {
    for (int r = 1; r <= SS1->maxRows(); ++r) {
        // Rows past the end of rda_ are given 0; when rdaPercent gives no value the RDA cell is
        // left blank.
        const double rda = r < int(rda_.size()) ? rda_[std::size_t(r)] : 0.0;
        const std::optional<qint64> pct = nutrition::rdaPercent(gridAmount(r), rda);
        SS1->setText(4, r, pct ? QString::number(*pct) : QString());
    }
}

// ---- the logged-food list

void frmNutrition::List2_Click() {
    const int i = List2->listIndex();
    if (i < 0) return;
    const qint64 foodId = GetTabField(List2->list(i), 1).toLongLong();
    // The food pie is zeroed before the enabled check, so a click on a disabled list still clears
    // it.
    nutrition::setMacroPie(Chart, {0, 0, 0});
    if (!List2->isEnabled()) return;
    cmdChange->setEnabled(true);
    cmdClear->setEnabled(true);
    try {
        const std::optional<nutrition::FoodRow> row =
            nutrition::loadLoggedFood(UserDb, CurrentUserID, GetLocalDate(), selectedMealId(), foodId);
        if (row) {
            // The food's own values; an unknown one shows an empty cell.
            for (int r = 1; r <= SS1->maxRows(); ++r)
                setAmountCell(r, r <= int(row->nutrients.size()) ? row->nutrients[std::size_t(r - 1)] : std::nullopt);
            const auto split = nutrition::macroSplit(row->protein(), row->fat(), row->carbs());
            nutrition::setMacroPie(Chart, nutrition::pieValues(split));
        }
    } catch (const std::exception& e) {
        // After a failure the RDA column is still recomputed from whatever the Amount cells hold.
        ShowFailure(e);
    }
    updateRdaColumn();
    // On Daily Totals the edit buttons enabled above are turned off again, so foods there can be
    // viewed but not changed.
    if (dailyTotalsSelected()) {
        cmdSaveMeal->setEnabled(false);
        cmdClear->setEnabled(false);
        cmdChange->setEnabled(false);
    }
}

void frmNutrition::List2_DblClick() {
    // Change is enabled only by a List2_Click that reached past its checks, so a double-click on a
    // disabled list or on Daily Totals does nothing.
    if (cmdChange->isEnabled()) cmdChange_Click();
}

void frmNutrition::List2_MouseDown(Qt::MouseButton button, const QPoint& pos) {
    if (dailyTotalsSelected()) return;
    const nutrition::NutritionWindows& w = nutrition::nutritionWindows();
    const bool listed = List2->listCount() > 0;
    mnuCopy->setEnabled(listed && bool(w.copyMeal));
    mnuDelete->setEnabled(listed && bool(w.deleteMeal));
    // Every mouse press refreshes the three items, whichever button; Paste also needs mealCopied
    // to report true.
    mnuPaste->setEnabled(bool(w.pasteMeal) && w.mealCopied && w.mealCopied());
    // Without the meal clipboard there is nothing to offer.
    if (button != Qt::RightButton || !(w.copyMeal || w.pasteMeal || w.deleteMeal)) return;
    // The press position is in viewport coordinates and is mapped to the screen for the menu.
    const QPoint at = List2->viewport()->mapToGlobal(pos);
    if (popupRunner)
        popupRunner(mnupopup, at);
    else
        mnupopup->exec(at);
}

// ---- buttons above the tabs

void frmNutrition::cmdDateminus_Click() { cboDate->setValue(cboDate->value().addDays(-1)); }

// QDate::addDays crosses month and year ends, so Dec 31 steps to Jan 1.
void frmNutrition::cmdDatePlus_Click() { cboDate->setValue(cboDate->value().addDays(1)); }

void frmNutrition::cmdChange_Click() {
    const int i = List2->listIndex();
    if (i < 0) return;
    PassedText = List2->list(i);
    // The change window is handed the line, its food id (field 1), the tab's meal tag and the date
    // through these globals, and hands the changed line back in PassedText.
    PassedFoodID = GetTabField(PassedText, 1);
    PassedMealID = Tab1->tabTag(Tab1->selectedTab()).trimmed();
    PassedDate = txt::shortDate(cboDate->value());
    frmChangeAmt::showModal();
    // The line is rewritten only when PassedText comes back non-empty and i still indexes a line,
    // keeping only its first eight fields.
    if (!PassedText.isEmpty() && i < List2->listCount()) List2->setList(i, listFields(PassedText));
    // Re-selecting the line shows the food's changed values in the grid and pie.
    List2_Click();
    try {
        TotalNutrients();
    } catch (const std::exception& e) {
        ShowFailure(e);
    }
}

void frmNutrition::cmdClear_Click() {
    const std::optional<qint64> mealId = selectedMealId();
    if (!mealId) return;
    try {
        const int i = List2->listIndex();
        // With a line selected only that food is deleted; with none selected the whole meal is
        // deleted after a Yes. A No or a failure returns before tabReload, leaving the list as it
        // was.
        if (i >= 0) {
            nutrition::deleteLoggedFood(UserDb, CurrentUserID, GetLocalDate(), *mealId,
                                        GetTabField(List2->list(i), 1).toLongLong());
        } else {
            if (!msg::askYesNo(QStringLiteral("Delete all foods in this meal?"))) return;
            nutrition::deleteMealFoods(UserDb, CurrentUserID, GetLocalDate(), *mealId);
        }
    } catch (const std::exception& e) {
        ShowFailure(e);
        return;
    }
    tabReload();
}

void frmNutrition::cmdGraph_Click() {
    if (const auto& open = nutrition::nutritionWindows().graphs) {
        // The busy object lives only for the call to open().
        msg::BusyCursor busy;
        open();
    }
}

void frmNutrition::cmdPrint_Click() {
    const auto& open = nutrition::nutritionWindows().print;
    if (!open) return;
    // ModalCall is true only while the print window's open() runs.
    ModalCall = true;
    open();
    ModalCall = false;
}

void frmNutrition::cmdSaveMeal_Click() {
    const auto& open = nutrition::nutritionWindows().saveMeal;
    if (!open) return;
    ModalCall = true;
    open();
    ModalCall = false;
}
