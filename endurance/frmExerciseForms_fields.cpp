// The field template of a library item: the grid SS1 and its buttons.

#include "endurance/frmExerciseForms.h"

#include "base/controls.h"
#include "base/globals.h"
#include "base/procedures.h"
#include "base/theme.h"
#include "endurance/exerciselibrary.h"
#include "endurance/frmSelections.h"
#include "endurance/selectionlists.h"
#include "platform/grid/grid.h"
#include "platform/messages/messages.h"
#include "platform/text/numtext.h"

#include <QPushButton>

void frmExerciseForms::buildFieldControls(QWidget* panel) {
    SS1 = ui::make<grid::Grid>(panel, QStringLiteral("SS1"), ui::Twips{150, 2610, 6990, 4620});
    cmdAdd = ui::button(panel, QStringLiteral("cmdAdd"), QStringLiteral("&Add "), ui::Twips{7290, 2610, 990, 420});
    cmdDeleteField =
        ui::button(panel, QStringLiteral("cmdDeleteField"), QStringLiteral("De&lete"), ui::Twips{7290, 3120, 990, 420});
    // Arrows as text, so that a disabled button looks disabled.
    cmdUp = ui::button(panel, QStringLiteral("cmdUp"), QStringLiteral("\u25B2"), ui::Twips{7290, 3750, 990, 420});
    cmdUp->setToolTip(QStringLiteral("Move Exercise Up"));
    cmdDown = ui::button(panel, QStringLiteral("cmdDown"), QStringLiteral("\u25BC"), ui::Twips{7290, 4260, 990, 420});
    cmdDown->setToolTip(QStringLiteral("Move Exercise Down"));

    connect(cmdAdd, &QPushButton::clicked, this, &frmExerciseForms::cmdAdd_Click);
    connect(cmdDeleteField, &QPushButton::clicked, this, &frmExerciseForms::cmdDeleteField_Click);
    connect(cmdUp, &QPushButton::clicked, this, &frmExerciseForms::cmdUp_Click);
    connect(cmdDown, &QPushButton::clicked, this, &frmExerciseForms::cmdDown_Click);
    connect(SS1, &grid::Grid::click, this, &frmExerciseForms::SS1_Click);
    connect(SS1, &grid::Grid::dblClick, this, &frmExerciseForms::SS1_DblClick);
    connect(SS1, &grid::Grid::editMode, this, &frmExerciseForms::SS1_EditMode);
    connect(SS1, &grid::Grid::change, this, &frmExerciseForms::SS1_Change);
    connect(SS1, &grid::Grid::keyDown, this, &frmExerciseForms::SS1_KeyDown);
    connect(SS1, &grid::Grid::keyPress, this, &frmExerciseForms::SS1_KeyPress);
}

void frmExerciseForms::FormatGrid() {
    // Column 0 is the row-number column beside the three data columns, so four headings and four
    // widths are set.
    SS1->setMaxCols(3);
    SS1->setMaxRows(0);
    const char* headings[] = {"Row", "Name", "Field Information", "Unit of Measure"};
    const int widths[] = {500, 2500, 2000, 1500};
    for (int c = 0; c <= 3; ++c) {
        SS1->setText(c, grid::HeaderRow, QString::fromLatin1(headings[c]));
        SS1->setColWidth(c, widths[c]);
    }
    SS1->setRowHeight(grid::HeaderRow, 300);
    // The heading row takes the theme's form colour, resolved through oleColor.
    SS1->setHeaderBackColor(oleColor(FormBackColor));
}

namespace {
// A value cell shows a number or a text by what it holds.
void setKindByText(grid::Grid* g, int col, int row) {
    // A numeric text makes a number cell and anything else a text cell: "30" gives a number cell,
    // "km" a text cell.
    if (txt::isNumeric(g->text(col, row)))
        g->setNumberCell(col, row);
    else
        g->setTextCell(col, row);
}
}  // namespace

void frmExerciseForms::loadSheet(const QString& name, const QString& category) {
    const std::vector<endurance::TemplateField> fields = endurance::loadFieldTemplate(MainDb, name, category);
    // With no template rows the grid is left as the caller cleared it.
    if (fields.empty()) return;
    SS1->setMaxRows(int(fields.size()));
    for (int r = 1; r <= int(fields.size()); ++r) {
        const endurance::TemplateField& f = fields[size_t(r - 1)];
        SS1->setText(1, r, f.name);
        SS1->setText(2, r, f.value);
        if (!f.value.startsWith(QLatin1Char('='))) setKindByText(SS1, 2, r);
        // loadunits reads the field name already written to column 1 and may turn the value cell
        // into a selection list.
        loadunits(r);
        // Empty units leave column 3 as it is.
        if (!f.units.isEmpty()) {
            SS1->setText(3, r, f.units);
            setKindByText(SS1, 3, r);
        }
    }
}

void frmExerciseForms::loadunits(int row) {
    // A field name with selection items gets a list cell in the value column; otherwise the value
    // cell is typed by its content.
    const QStringList items = endurance::selectionItems(MainDb, SS1->text(1, row));
    if (!items.isEmpty())
        SS1->setListCell(2, row, endurance::selectionCellItems(items), true);
    else
        setKindByText(SS1, 2, row);
}

void frmExerciseForms::CheckMoveButtons() {
    const int rows = SS1->maxRows();
    // Up needs a selection starting below row 1, and Down needs one ending above the last row.
    // With rows 1 to 4 and row 4 selected, only Up is enabled.
    cmdUp->setEnabled(rows > 0 && SS1->selTop() >= 2);
    cmdDown->setEnabled(rows > 0 && SS1->selBottom() < rows);
}

void frmExerciseForms::cmdAdd_Click() {
    // The limit is checked before the dialog opens, so a full template never shows it.
    if (SS1->maxRows() >= endurance::MaxTemplateFields) {
        msg::info(QStringLiteral("Maximum of 50 rows per template."));
        return;
    }
    // DialogResult is shared with frmSelections. It is preset here, and the add goes on only when
    // it is not empty once the modal dialog returns.
    DialogResult = QStringLiteral("ok");
    msg::execModal(frmSelections::instance());
    if (DialogResult.isEmpty()) return;
    const int row = SS1->maxRows() + 1;
    SS1->setMaxRows(row);
    // Field 1 of the result, taken by GetTabField, becomes the field name in column 1.
    SS1->setText(1, row, GetTabField(DialogResult, 1));
    loadunits(row);
    SS1->setActiveCell(1, row);
    SS1->setSelection(grid::Block(1, row));
    // Adding a row counts as an unsaved change.
    cmdSave->setEnabled(true);
}

void frmExerciseForms::cmdDeleteField_Click() {
    const int row = SS1->activeRow();
    // A row out of range, such as no active row, deletes nothing.
    if (row >= 1 && row <= SS1->maxRows()) SS1->deleteRows(row);
    // After a delete the button stays on only while rows remain and one of them is current.
    cmdDeleteField->setEnabled(SS1->maxRows() > 0 && SS1->activeRow() >= 1);
    CheckMoveButtons();
}

namespace {
// The moved row stays current and selected, so the next click moves it again.
void followRow(grid::Grid* g, int row) {
    g->setActiveCell(1, row);
    g->setSelection(grid::Block(1, row));
}
}  // namespace

void frmExerciseForms::cmdUp_Click() {
    // Up moves the top row of the selection by swapping it with the row above: a selection top of
    // 3 swaps rows 3 and 2.
    const int row = SS1->selTop();
    if (row <= 1) {
        msg::info(QStringLiteral("Can't move selected exercise(s) up."));
        return;
    }
    SS1->swapRows(row, row - 1);
    followRow(SS1, row - 1);
    CheckMoveButtons();
}

void frmExerciseForms::cmdDown_Click() {
    // Down moves the active row rather than the bottom of the selection; on the last row it
    // reports instead of moving.
    const int row = SS1->activeRow();
    if (row >= SS1->maxRows()) {
        msg::info(QStringLiteral("Can't move selected exercise(s) down."));
        SS1->update();
        return;
    }
    if (row < 1) return;  // no row to move
    SS1->swapRows(row, row + 1);
    followRow(SS1, row + 1);
    CheckMoveButtons();
}

void frmExerciseForms::SS1_Click(int, int) {
    SS1->update();
    // Each click re-enables the field and move buttons according to the newly current row.
    cmdDeleteField->setEnabled(SS1->activeRow() >= 1);
    CheckMoveButtons();
}

void frmExerciseForms::SS1_DblClick(int col, int row) {
    // The header row, the row-number column and list cells are left alone.
    if (row < 1 || col < 1 || SS1->cellType(col, row) == grid::CellType::List) return;
    const QString text = SS1->text(col, row);
    // A non-formula text whose txt::val is not 0 becomes a number cell. Otherwise a non-numeric,
    // formula-free cell that is not already text becomes text.
    if (!text.startsWith(QLatin1Char('=')) && txt::val(text) != 0) {
        SS1->setNumberCell(col, row);
    } else if (!txt::isNumeric(text) && !SS1->hasFormula(col, row) &&
               SS1->cellType(col, row) != grid::CellType::Text) {
        SS1->setTextCell(col, row);
    }
}

void frmExerciseForms::SS1_EditMode(int col, int row, int mode, bool changeMade) {
    // The handler acts only for mode 0 with a change made, on a data cell that is not a list.
    if (mode != 0 || !changeMade || row < 1 || col < 1) return;
    if (SS1->cellType(col, row) == grid::CellType::List) return;
    // A value whose txt::val is not 0 becomes a number cell, and anything else becomes text, so
    // "0" is set as text.
    if (txt::val(SS1->text(col, row)) != 0)
        SS1->setNumberCell(col, row);
    else
        SS1->setTextCell(col, row);
}

// Any edit in the grid enables Save, even while the name is blank.
void frmExerciseForms::SS1_Change(int, int) { cmdSave->setEnabled(true); }

void frmExerciseForms::SS1_KeyDown(int&, Qt::KeyboardModifiers) { cmdSave->setEnabled(true); }

void frmExerciseForms::SS1_KeyPress(int& keyAscii) {
    const int col = SS1->activeCol();
    const int row = SS1->activeRow();
    if (col < 1 || row < 1) return;
    // Words can be typed into a number cell; a selection field keeps its list
    // and takes a typed text of its own.
    const grid::CellType type = SS1->cellType(col, row);
    // Key codes above 64, from "A" upward, turn a number cell or another non-text, non-list cell
    // into text before the key lands.
    if (keyAscii > 64 && type != grid::CellType::Text && type != grid::CellType::List) SS1->setTextCell(col, row);
}
