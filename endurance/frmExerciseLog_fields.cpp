// The custom field sheet (the "Fields" tab): filled from the workout's stored
// fields or from the exercise's template; its cells follow what is typed.

#include "base/globals.h"
#include "base/failure.h"
#include "base/theme.h"
#include "endurance/frmExerciseLog.h"
#include "endurance/librarydata.h"
#include "endurance/selectionlists.h"
#include "endurance/workoutdata.h"
#include "platform/grid/grid.h"
#include "platform/text/numtext.h"

#include <QLabel>
#include <QSpinBox>

using grid::CellType;

namespace {

// The back colour of computed fields: the system's button face.
QColor formulaBack() { return oleColor(qint64(0x8000000F)); }

// Formulas may be stored with or without a leading '='; the sheet takes them bare, so "=B1*2" and
// "B1*2" both become "B1*2".
QString withoutEquals(const QString& formula) { return formula.startsWith(u'=') ? formula.mid(1) : formula; }

// Integer and Float cells count as numbers too, so a letter typed into either also turns it into a
// text cell.
bool isNumberKind(CellType type) {
    return type == CellType::Number || type == CellType::Integer || type == CellType::Float;
}

// Only two kinds are made: Number gives a number cell, and any other kind gives a text cell. The
// test is for the exact kind, so an Integer cell asked to become Number is still rebuilt as a
// number cell.
void makeKind(grid::Grid* g, int col, int row, CellType kind) {
    if (g->cellType(col, row) == kind) return;
    if (kind == CellType::Number)
        g->setNumberCell(col, row);
    else
        g->setTextCell(col, row);
}

}  // namespace

// Fields stored for this user, day and entry come first; a workout with none gets the exercise's
// template instead.
void frmExerciseLog::LoadForm() {
    const std::vector<endurance::FieldRow> rows =
        endurance::loadWorkoutFields(UserDb, {CurrentUserID, day_, EntryName, EntryKey});
    if (rows.empty()) {
        LoadTemplate();
        return;
    }
    // rows is captured by value, so the lambda holds its own copy of the fields.
    onPage(FieldsPage, [this, rows] { showFields(rows); });
}

void frmExerciseLog::showFields(const std::vector<endurance::FieldRow>& rows) {
    const int n = int(rows.size());
    setCount(txtRows, n);
    // Shrinking to zero first drops every cell setting of the earlier rows before the new count is
    // given.
    SS2->setMaxRows(0);
    SS2->setMaxRows(n);
    for (int i = 1; i <= n; ++i) {
        const endurance::FieldRow& f = rows[i - 1];
        // Column 0 holds the 1-based row number, column 1 the name, column 2 the value and column
        // 3 the units.
        SS2->setText(0, i, QString::number(i));
        if (!f.fieldName.isEmpty()) SS2->setText(1, i, f.fieldName);
        if (!f.formula.isEmpty()) {
            SS2->setNumberCell(2, i);
            SS2->setFormula(2, i, withoutEquals(f.formula));
            SS2->setBackColor(2, i, formulaBack());
        } else if (!endurance::selectionItems(MainDb, f.fieldName).isEmpty()) {
            loadunits(i, f.fieldName);
            SS2->setText(2, i, f.value);
            SS2->setText(3, i, f.units);
        } else {
            // A plain value picks its cell kind from its text: "12.5" gives a number cell and
            // "easy" gives a text cell.
            makeKind(SS2, 2, i, txt::isNumeric(f.value) ? CellType::Number : CellType::Text);
            SS2->setText(2, i, f.value);
        }
        // Empty units leave column 3 as the fresh row made it.
        if (!f.units.isEmpty()) {
            makeKind(SS2, 3, i, txt::isNumeric(f.units) ? CellType::Number : CellType::Text);
            SS2->setText(3, i, f.units);
        }
    }
}

void frmExerciseLog::LoadTemplate() {
    onPage(FieldsPage, [this, exercise = lblExercise->text()] { loadTemplateOf(exercise); });
}

void frmExerciseLog::loadTemplateOf(const QString& exercise) {
    const std::vector<endurance::TemplateRow> fields = endurance::exerciseTemplate(MainDb, exercise);
    if (fields.empty()) return;
    const int n = int(fields.size());
    setCount(txtRows, n);
    // A fresh sheet: nothing of earlier rows (formulas, locks, lists) stays behind.
    SS2->setMaxRows(0);
    SS2->setMaxRows(n);
    for (int i = 1; i <= n; ++i) {
        const endurance::TemplateRow& f = fields[i - 1];
        SS2->setText(0, i, QString::number(i));
        if (!f.fieldName.isEmpty()) SS2->setText(1, i, f.fieldName);
        if (!f.formula.isEmpty()) {
            SS2->setNumberCell(2, i);
            // The cell is unlocked while its formula and colour are written, then locked again, so
            // the computed value is not edited by hand.
            SS2->setLocked(2, i, false);
            SS2->setFormula(2, i, withoutEquals(f.formula));
            SS2->setBackColor(2, i, formulaBack());
            SS2->setLocked(2, i, true);
        } else {
            loadunits(i, f.fieldName);
            SS2->setText(2, i, f.value);
            // A list cell made by loadunits keeps its kind. Otherwise a value that reads as 0
            // gives a text cell, so "0" and "" both become text while "5" becomes a number.
            if (SS2->cellType(2, i) != CellType::List)
                makeKind(SS2, 2, i, txt::val(f.value) == 0 ? CellType::Text : CellType::Number);
        }
        SS2->setText(3, i, f.units);
        // Units are always written here, even when empty, and get a number cell only when they
        // read as a non-zero number.
        makeKind(SS2, 3, i, txt::val(f.units) != 0 ? CellType::Number : CellType::Text);
    }
}

void frmExerciseLog::loadunits(int row, const QString& fieldName) {
    const QStringList items = endurance::selectionItems(MainDb, fieldName);
    // With no items the cell is left as it was.
    if (items.isEmpty()) return;
    // An empty first item, then the field's choices.
    SS2->setListCell(2, row, endurance::selectionCellItems(items), true);
}

void frmExerciseLog::SS2_KeyDown(int& key, Qt::KeyboardModifiers) {
    // F2 only switches the sheet into edit mode; the key itself is passed on unchanged.
    if (key == Qt::Key_F2) SS2->setEditMode(true);
}

void frmExerciseLog::SS2_KeyPress(int& keyAscii) {
    const int col = SS2->activeCol();
    const int row = SS2->activeRow();
    // Row 0 and column 0 hold the headings and row numbers, which take no typing handling here.
    if (col < 1 || row < 1) return;
    if (SS2->hasFormula(col, row)) {
        keyAscii = 0;  // a computed field is not typed into
        return;
    }
    // A letter turns a number cell into a text cell; digits, signs and the point do not.
    if (keyAscii >= 65 && isNumberKind(SS2->cellType(col, row))) SS2->setTextCell(col, row);
}

void frmExerciseLog::SS2_DblClick(int col, int row) {
    if (col < 1 || row < 1) return;
    const CellType kind = SS2->cellType(col, row);
    // Formula cells and drop-down cells keep their kind.
    if (SS2->hasFormula(col, row) || kind == CellType::List) return;
    const QString text = SS2->text(col, row);
    const double v = txt::val(text);
    // A non-zero number, or text starting with '=', makes a number cell; other non-numeric text
    // makes a text cell. A numeric zero such as "0" leaves the kind as it is.
    if (v != 0 || text.startsWith(u'='))
        makeKind(SS2, col, row, CellType::Number);
    else if (!txt::isNumeric(text))
        makeKind(SS2, col, row, CellType::Text);
}

void frmExerciseLog::txtRows_Change() {
    const int n = txtRows->value();
    // Only the new last row is numbered, which covers each single arrow step of the count box.
    if (SS2->maxRows() == n) return;
    SS2->setMaxRows(n);
    if (n > 0) SS2->setText(0, n, QString::number(n));
}

void frmExerciseLog::SSCommand2_Click() {
    const int row = SS2->activeRow();
    // Nothing happens when the sheet is empty or no data row is active.
    if (SS2->maxRows() == 0 || row < 1) return;
    SS2->deleteRows(row);
    // A deletion moves every later row up, so all row numbers are rewritten and the count box is
    // set to match the sheet.
    for (int r = 1; r <= SS2->maxRows(); ++r) SS2->setText(0, r, QString::number(r));
    setCount(txtRows, SS2->maxRows());
}

void frmExerciseLog::SSCommand1_Click() {
    // Resetting reloads the exercise's template. A template with no rows leaves the sheet as it
    // is, and a failure while loading is shown rather than passed on.
    try {
        LoadTemplate();
    } catch (const std::exception& e) {
        ShowFailure(e);
    }
}
