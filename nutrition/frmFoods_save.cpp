// The food editor's nutrient grid, the edits that mark the food as changed,
// the kJ converter and Save.

#include "nutrition/frmFoods.h"

#include "base/failure.h"
#include "base/globals.h"
#include "base/procedures.h"
#include "nutrition/foodlibrary.h"
#include "nutrition/nutritioncalc.h"
#include "nutrition/nutritiondata.h"
#include "platform/edits/numberedit.h"
#include "platform/grid/grid.h"
#include "platform/lists/combobox.h"
#include "platform/lists/listbox.h"
#include "platform/messages/messages.h"
#include "platform/text/numtext.h"

#include <QLineEdit>
#include <QLocale>
#include <QPushButton>

namespace {
// The grid uses columns 1 to 4; the hidden column 0 holds each row's RDA text.
constexpr int GridColumns = 4;
constexpr int AmountColumn = 2;
constexpr int PercentColumn = 3;

// An absent value gives an empty cell.
QString numberOrEmpty(const std::optional<double>& v) { return v ? txt::numberText(*v) : QString(); }
}  // namespace

// Redraw stays off until every row is set.
void frmFoods::FormatGrid() {
    SS1->setRedraw(false);
    SS1->setMaxCols(GridColumns);
    SS1->setRowHeight(grid::HeaderRow, 300);
    // Zero width hides column 0.
    SS1->setColWidth(0, 0);
    const char* headers[GridColumns] = {"Nutrient", "Amount", "Percent of RDA", "RDA"};
    const double widths[GridColumns] = {2500, 1000, 1650, 1150};
    for (int c = 1; c <= GridColumns; ++c) {
        SS1->setText(c, grid::HeaderRow, QString::fromLatin1(headers[c - 1]));
        SS1->setColWidth(c, widths[c - 1]);
    }
    // The calories have a field of their own: the grid starts at the second nutrient.
    const QList<nutrition::Nutrient> nutrients = nutrition::loadNutrients(MainDb);
    // Example: 20 nutrients give 19 rows, with rda_ sized 20 and index 0 unused; no nutrients give
    // 0 rows.
    const int rows = std::max<int>(0, int(nutrients.size()) - 1);
    SS1->setMaxRows(rows);
    rda_.assign(std::size_t(rows + 1), 0.0);
    const QColor light = palette().color(QPalette::Midlight);
    for (int r = 1; r <= rows; ++r) {
        // Grid row r shows nutrient r, so entry 0 (the calories, which have their own field) is
        // skipped.
        const nutrition::Nutrient& n = nutrients[r];
        const double rda = n.rda.value_or(0);
        rda_[std::size_t(r)] = rda;
        SS1->setText(0, r, numberOrEmpty(n.rda));
        SS1->setText(1, r, n.name + QStringLiteral(" (") + n.measure + u')');
        // The name column and the RDA column are static and shaded; only the amount and percent
        // columns are numeric entry cells.
        SS1->setCellType(1, r, grid::CellType::Static);
        SS1->setBackColor(1, r, light);
        SS1->setNumberCell(AmountColumn, r);
        SS1->setNumberCell(PercentColumn, r);
        SS1->setHAlign(AmountColumn, r, grid::Align::Right);
        SS1->setHAlign(PercentColumn, r, grid::Align::Right);
        SS1->setCellType(4, r, grid::CellType::Static);
        SS1->setBackColor(4, r, light);
        // The RDA column stays empty for a nutrient without a positive RDA.
        if (rda > 0) SS1->setText(4, r, txt::numberText(rda) + u' ' + n.measure);
    }
    SS1->setRedraw(true);
}

// Parses with the current locale first and falls back to txt::val for text the locale rejects.
double frmFoods::cellNumber(int col, int row) const {
    const QString text = SS1->text(col, row).trimmed();
    bool ok = false;
    const double v = QLocale().toDouble(text, &ok);
    return ok ? v : txt::val(text);
}

// A row outside rda_ counts as having no RDA.
double frmFoods::rdaOf(int row) const { return row >= 0 && row < int(rda_.size()) ? rda_[std::size_t(row)] : 0.0; }

// Each percent cell is empty when rdaShare gives no value.
void frmFoods::updatePercentColumn() {
    for (int r = 1; r <= SS1->maxRows(); ++r)
        SS1->setText(PercentColumn, r, numberOrEmpty(nutrition::rdaShare(cellNumber(AmountColumn, r), rdaOf(r))));
}

// Acts only on mode 0 with a change made on a data row. An amount edit first puts "0" in the
// percent cell, then the share when rdaShare gives one. A percent edit rewrites the amount only
// when amountFromRdaShare gives one and otherwise leaves it as it is. The edited cell is made
// active again afterwards.
void frmFoods::SS1_EditMode(int col, int row, int mode, bool changeMade) {
    if (mode != 0 || !changeMade || row < 1) return;
    enableSaveOnEdit();
    if (col == AmountColumn) {
        SS1->setText(PercentColumn, row, QStringLiteral("0"));
        if (const std::optional<double> share = nutrition::rdaShare(cellNumber(AmountColumn, row), rdaOf(row)))
            SS1->setText(PercentColumn, row, txt::numberText(*share));
    } else if (col == PercentColumn) {
        if (const std::optional<double> amount = nutrition::amountFromRdaShare(cellNumber(PercentColumn, row), rdaOf(row)))
            SS1->setText(AmountColumn, row, txt::numberText(*amount));
    }
    SS1->setActiveCell(col, row);
}

// A food without a name is never marked as changed.
void frmFoods::enableSaveOnEdit() {
    if (!txtFood->text().isEmpty()) cmdSave->setEnabled(true);
}

void frmFoods::txtAmount_Change() { enableSaveOnEdit(); }

void frmFoods::txtData_Change(int) { enableSaveOnEdit(); }

// Clearing the name disables Save; any non-empty name enables it.
void frmFoods::txtFood_Change() {
    cmdSave->setEnabled(false);
    enableSaveOnEdit();
}

// Converts the value in place, so the energy field must hold kilojoules before the click.
void frmFoods::cmdCalcKJ_Click() { txtData[1]->setValue(nutrition::kilojoulesToCalories(txtData[1]->value())); }

// The category comes from the shown category, or in the search view from the loaded food, or else
// from the list line's fifth tab field. Validation by checkFood comes before the group check. A
// failed add means the name already exists. A failed update means the food is gone, so the editor
// is cleared. After saving, the category is reloaded, the same index is reselected while it is
// still in range, and Save is disabled last.
void frmFoods::cmdSave_Click() {
    const int picked = lstFoods->listIndex();
    const bool foodSelected = picked >= 0;
    if (!foodSelected && searchView()) {
        msg::info(QStringLiteral("Please Select a Food Group before Saving."));
        return;
    }
    // The category: the one shown, or in the search view the chosen food's own.
    qint64 group = 0;
    if (!searchView())
        group = cboGroups->itemData(cboGroups->listIndex());
    else if (loadedGroup_)
        group = *loadedGroup_;
    else
        group = GetTabField(lstFoods->list(picked), 4).toLongLong();

    nutrition::FoodEdit edit;
    edit.name = txtFood->text();
    edit.amount = txtAmount->value();
    edit.measure = cboMeasure->listIndex() >= 0 ? cboMeasure->text() : QString();
    edit.points = txtData[0]->value();
    edit.calories = txtData[1]->value();
    for (int r = 1; r <= SS1->maxRows(); ++r)
        edit.nutrients.push_back(SS1->text(AmountColumn, r).trimmed().isEmpty()
                                     ? std::nullopt
                                     : std::optional<double>(cellNumber(AmountColumn, r)));
    // checkFood returns a message to show when the edit is refused.
    if (const std::optional<QString> refusal = nutrition::checkFood(edit)) {
        msg::info(*refusal);
        return;
    }
    if (group <= 0) {
        msg::info(QStringLiteral("Please Select a Food Group before Saving."));
        return;
    }
    try {
        msg::BusyCursor busy;
        if (!foodSelected) {
            if (!nutrition::addFood(MainDb, group, edit)) {
                msg::info(QStringLiteral("This food exists in the database.  Please choose another name."));
                return;
            }
        } else if (!nutrition::updateFood(MainDb, lstFoods->itemData(picked), group, edit)) {
            msg::info(QStringLiteral("This food is no longer in the foods library."));
            cmdNew_Click();
            return;
        }
    } catch (const std::exception& e) {
        ShowFailure(e);
        return;
    }
    msg::info(QStringLiteral("Food saved."));
    cboGroups_Click();
    if (foodSelected && picked < lstFoods->listCount()) lstFoods->setListIndex(picked);
    cmdSave->setEnabled(false);
}
