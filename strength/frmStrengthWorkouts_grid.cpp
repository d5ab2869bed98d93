// The workout library's set grid: layout, adding exercises and sets, removing
// and moving rows, the grid's own events and the information button.

#include "strength/frmStrengthWorkouts.h"

#include "base/failure.h"
#include "base/globals.h"
#include "platform/grid/grid.h"
#include "platform/lists/combobox.h"
#include "platform/lists/listbox.h"
#include "platform/messages/messages.h"
#include "platform/text/numtext.h"
#include "strength/catalogue.h"
#include "strength/frmStrengthInfo.h"
#include "strength/strengthcalc.h"
#include "strength/workouts.h"

#include <QPushButton>

namespace {
constexpr int Columns = 8;
using strength::MaxReps;
using strength::MaxWeight;

// Adds one to the Set text's number and writes it with up to 15 significant digits, so "2" becomes
// "3" and the set numbers of ordinary counts never show an exponent.
QString nextSet(const QString& set) { return QString::number(txt::val(set) + 1, 'g', 15); }
}  // namespace

void frmStrengthWorkouts::FormatGrid() {
    SS1->setMaxCols(Columns);
    SS1->setMaxRows(0);
    // Weight and Intensity are a little wider than the classic 1050 and 800, so
    // their headings are not cut.
    const double widths[Columns + 1] = {0, 0, 2400, 400, 500, 1260, 900, 1500, 2000};
    // The widths array has Columns + 1 entries because grid column 0, the row header column, is
    // set as well; it and the muscle group column get a width of 0.
    for (int c = 0; c <= Columns; ++c) SS1->setColWidth(c, widths[c]);
    SS1->setRowHeight(grid::HeaderRow, 300);
    const QString headers[Columns] = {QStringLiteral("muscle Grp"), QStringLiteral("Exercise"),
                                      QStringLiteral("Set"),        QStringLiteral("Reps"),
                                      QStringLiteral("Weight (") + WeightUnit + u')',
                                      QStringLiteral("Intensity"),  QStringLiteral("Goal"),
                                      QStringLiteral("Notes")};
    // Headings sit in columns 1 to 8, so heading c is read from index c - 1; the weight heading
    // takes WeightUnit as it stands when this runs.
    for (int c = 1; c <= Columns; ++c) SS1->setText(c, grid::HeaderRow, headers[c - 1]);
}

// Reps (column 4) become whole numbers from 0 to MaxReps and weight (column 5) a number with 2
// decimals from 0 to MaxWeight; every added, copied or shown row goes through here.
void frmStrengthWorkouts::formatRow(int r) {
    SS1->setIntegerCell(4, r, 0, MaxReps);
    SS1->setFloatCell(5, r, 2, 0, MaxWeight);
}

void frmStrengthWorkouts::FormatData() {
    // With no rows the blocks from row 1 to row 0 would be empty, so nothing is formatted.
    if (SS1->maxRows() < 1) return;
    const int last = SS1->maxRows();
    SS1->setCellType(grid::Block(1, 1, 2, last), grid::CellType::Static);
    SS1->setLocked(grid::Block(4, 1, 7, last), false);
    SS1->setProtect(false);
    SS1->setHAlign(grid::Block(6, 1, 6, last), grid::Align::Right);
    // Exercise names and intensities in words show whole.
    SS1->fitColWidth(2);
    SS1->fitColWidth(6);
}

// Replaces the whole grid with the given rows, with redraw off while cells are filled; the column
// order matches gridRows(), so a showRows/gridRows round trip gives equal rows.
void frmStrengthWorkouts::showRows(const std::vector<strength::SetRow>& rows) {
    SS1->setRedraw(false);
    SS1->setMaxRows(static_cast<int>(rows.size()));
    for (int r = 1; r <= SS1->maxRows(); ++r) {
        const strength::SetRow& t = rows[r - 1];
        const QString cells[Columns] = {t.muscleGroup, t.exercise, t.set, t.reps, t.weight, t.intensity, t.goal, t.notes};
        formatRow(r);
        for (int c = 1; c <= Columns; ++c) SS1->setText(c, r, cells[c - 1]);
    }
    FormatData();
    SS1->setRedraw(true);
}

// Reads each data row into a SetRow in field order, column 1 to 8; an empty grid gives an empty
// vector.
std::vector<strength::SetRow> frmStrengthWorkouts::gridRows() const {
    std::vector<strength::SetRow> rows;
    for (int r = 1; r <= SS1->maxRows(); ++r)
        rows.push_back({SS1->text(1, r), SS1->text(2, r), SS1->text(3, r), SS1->text(4, r), SS1->text(5, r),
                        SS1->text(6, r), SS1->text(7, r), SS1->text(8, r)});
    return rows;
}

void frmStrengthWorkouts::CheckMoveButtons() {
    const grid::Block s = SS1->selection();
    // Up needs the selection's top row to be at least 2 and Down needs its bottom row to lie above
    // the last row: with 5 rows and rows 2 to 5 selected, Up is on and Down off.
    cmdUp->setEnabled(s.row >= 2);
    cmdDown->setEnabled(s.row2 >= 1 && s.row2 < SS1->maxRows());
}

// Without a list choice, or with the grid disabled, nothing happens. An exercise already in the
// grid gets one more set after the run of rows that starts at its first appearance; a new exercise
// gets a row at the end with its major muscle group, set 1 and 10 reps.
void frmStrengthWorkouts::cmdAdd_Click() {
    if (list1->listIndex() < 0 || !SS1->isEnabled()) return;
    const QString name = list1->text();
    int first = 0;
    // Example: Squat on rows 3 and 4 with sets "1" and "2": first is 3, last becomes 4, row 4 is
    // copied into a new row 5 whose set is "3". A second, separate Squat run further down is never
    // extended here.
    for (int r = 1; r <= SS1->maxRows() && first == 0; ++r)
        if (SS1->text(2, r) == name) first = r;
    if (first > 0) {
        int last = first;
        while (last < SS1->maxRows() && SS1->text(2, last + 1) == name) ++last;
        SS1->insertRows(last + 1);
        SS1->copyRow(last, last + 1);
        formatRow(last + 1);
        SS1->setText(3, last + 1, nextSet(SS1->text(3, last)));
    } else {
        QString group;
        try {
            // A failed catalogue read is reported before any row is added, so the grid stays as it
            // was.
            group = strength::majorMuscleGroup(MainDb, name);
        } catch (const db::Error& e) {
            ShowFailure(QStringLiteral("The workout library could not be read or written: "), e,
                        QStringLiteral("Message"), Failure::Refusal);
            return;
        }
        const int r = SS1->maxRows() + 1;
        SS1->setMaxRows(r);
        formatRow(r);
        SS1->setText(1, r, group);
        SS1->setText(2, r, name);
        SS1->setText(3, r, QStringLiteral("1"));
        SS1->setText(4, r, QStringLiteral("10"));
        // Making the new row active lets Add Set and Remove Set act on it at once.
        SS1->setActiveCell(2, r);
    }
    FormatData();
    cmdSave->setEnabled(true);
}

// The run is searched from the active row downward only, so the new set goes after the last
// consecutive row with the active row's exercise; a blank exercise name adds nothing.
void frmStrengthWorkouts::cmdAddSet_Click() {
    const int active = SS1->activeRow();
    if (active < 1) return;
    const QString name = SS1->text(2, active);
    if (name.trimmed().isEmpty()) return;
    int last = active;
    while (last < SS1->maxRows() && SS1->text(2, last + 1) == name) ++last;
    SS1->insertRows(last + 1);
    SS1->copyRow(last, last + 1);
    formatRow(last + 1);
    SS1->setText(3, last + 1, nextSet(SS1->text(3, last)));
    SS1->setActiveCell(2, last + 1);
    FormatData();
    cmdSave->setEnabled(true);
}

void frmStrengthWorkouts::cmdRemoveSet_Click() {
    const int active = SS1->activeRow();
    if (active < 1 || active > SS1->maxRows()) return;
    // Only the active row is removed, whatever else is selected.
    SS1->deleteRows(active);
    ChangesPending = true;
    const bool rowsLeft = SS1->maxRows() > 0;
    // These two buttons can only be turned off here, when no row is left; they keep their state
    // otherwise.
    cmdAddSet->setEnabled(rowsLeft && cmdAddSet->isEnabled());
    cmdRemoveSet->setEnabled(rowsLeft && cmdRemoveSet->isEnabled());
    cmdUp->setEnabled(rowsLeft);
    cmdDown->setEnabled(rowsLeft);
    cmdSave->setEnabled(true);
}

// Moves the selected rows up by one and keeps the same rows selected: rows 3 to 4 become rows 2 to
// 3. A selection starting at row 1 is refused, and redraw is turned back on in both paths.
void frmStrengthWorkouts::cmdUp_Click() {
    const grid::Block s = SS1->selection();
    const int top = s.row, bottom = s.row2;
    SS1->setRedraw(false);
    if (top <= 1) {
        msg::info(QStringLiteral("Can't move selected exercise(s) up."));
        SS1->setRedraw(true);
        return;
    }
    SS1->moveRows(top, bottom, top - 1);
    FormatData();
    SS1->selectRows(top - 1, bottom - 1);
    SS1->setRedraw(true);
    CheckMoveButtons();
    cmdSave->setEnabled(true);
}

void frmStrengthWorkouts::cmdDown_Click() {
    const grid::Block s = SS1->selection();
    const int top = s.row, bottom = s.row2;
    SS1->setRedraw(false);
    // A selection that already reaches the last row cannot move down, so it is refused with a
    // message.
    if (bottom >= SS1->maxRows()) {
        msg::info(QStringLiteral("Can't move selected exercise(s) down."));
        SS1->setRedraw(true);
        return;
    }
    SS1->moveRows(top, bottom, top + 1);
    FormatData();
    SS1->setRedraw(true);
    SS1->selectRows(top + 1, bottom + 1);
    CheckMoveButtons();
    cmdSave->setEnabled(true);
}

void frmStrengthWorkouts::SS1_Click(int col, int row) {
    // A click on a data row enables Add Set and Remove Set; a click on the header row disables
    // them. Save is enabled on any click.
    const bool dataRow = row >= 1;
    cmdAddSet->setEnabled(dataRow);
    cmdRemoveSet->setEnabled(dataRow);
    cmdSave->setEnabled(true);
    CheckMoveButtons();
}

void frmStrengthWorkouts::SS1_EditMode(int, int, int mode, bool changeMade) {
    // Save is enabled only when the grid reports mode 0 together with a change made.
    if (mode == 0 && changeMade) cmdSave->setEnabled(true);
}

void frmStrengthWorkouts::SS1_KeyPress(int& keyAscii) {
    // The keys act as Add Set and Remove Set.
    if (keyAscii == '+')
        cmdAddSet_Click();
    else if (keyAscii == '-')
        cmdRemoveSet_Click();
}

void frmStrengthWorkouts::cmdPhoto_Click() {
    const int active = SS1->activeRow();
    // Without a valid active row no information is shown.
    if (active < 1 || active > SS1->maxRows()) return;
    ShowStrengthInfo(SS1->text(2, active));
}
