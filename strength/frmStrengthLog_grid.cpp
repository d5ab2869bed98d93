// The exercise picker and the set grid: adding exercises, inserting and
// removing sets, moving rows, and the buttons that follow the grid.

#include "strength/frmStrengthLog.h"

#include "base/failure.h"
#include "base/globals.h"
#include "platform/grid/grid.h"
#include "platform/lists/listbox.h"
#include "platform/messages/messages.h"
#include "strength/catalogue.h"
#include "strength/strengthcalc.h"

#include <QPushButton>

namespace {
QStringList exerciseColumn(const grid::Grid* g) {
    QStringList names;
    for (int r = 1; r <= g->maxRows(); ++r) names << g->text(frmStrengthLog::ColExercise, r);
    return names;
}
}  // namespace

// Reads all eight columns of every row as text, with no check on the figures, into SetRow values
// in the column order of the Column enum.
std::vector<strength::SetRow> frmStrengthLog::gridRows() const {
    std::vector<strength::SetRow> rows;
    for (int r = 1; r <= SS1->maxRows(); ++r)
        rows.push_back({SS1->text(ColGroup, r), SS1->text(ColExercise, r), SS1->text(ColSet, r),
                        SS1->text(ColReps, r), SS1->text(ColWeight, r), SS1->text(ColIntensity, r),
                        SS1->text(ColGoal, r), SS1->text(ColNotes, r)});
    return rows;
}

// Only enables Save; unlike the add and remove paths it leaves ChangesPending as it is.
void frmStrengthLog::SetEdited() { cmdSave->setEnabled(true); }

// ---- the picker

void frmStrengthLog::optExercise_Click(int index) {
    // A nonzero index lists stretches instead of exercises, and the column title follows the same
    // choice.
    list1->setColumnTitles({index != 0 ? QStringLiteral("Stretches") : QStringLiteral("Exercises")});
    list1->clear();
    try {
        for (const QString& name : strength::pickerExercises(MainDb, index != 0)) list1->addItem(name);
    } catch (const std::exception& e) {
        // While a spare reads ahead, the failure goes up to the caller instead of into a message
        // box.
        if (readingAhead_) throw;
        ShowFailure(e);
    }
    // With an empty list no item gets selected, so list1_Click is called directly to keep cmdAdd
    // disabled.
    if (list1->listCount() > 0)
        list1->setListIndex(0);
    else
        list1_Click();
}

void frmStrengthLog::list1_Click() { cmdAdd->setEnabled(list1->listIndex() >= 0); }

void frmStrengthLog::list1_DblClick() { cmdAdd_Click(); }

void frmStrengthLog::cmdAdd_Click() {
    if (list1->listIndex() < 0) return;
    const QString name = list1->text();
    const QStringList exercises = exerciseColumn(SS1);
    // An exercise already in the grid gets one more set right after its block, with the block's
    // group and intensity and the set text that follows the last set's. If rows 3 to 5 hold its
    // sets, the new row is 6, numbered after row 5's set. A new exercise is appended as set "1",
    // with its muscle group from the catalogue.
    const int first = strength::firstRowOf(exercises, name);
    int row;
    if (first > 0) {
        const int last = strength::blockEnd(exercises, first);
        row = last + 1;
        SS1->insertRows(row, 1);
        SS1->setText(ColGroup, row, SS1->text(ColGroup, last));
        SS1->setText(ColSet, row, strength::nextSetText(SS1->text(ColSet, last)));
        SS1->setText(ColIntensity, row, SS1->text(ColIntensity, last));
    } else {
        QString group;
        try {
            group = strength::catalogueMuscleGroup(MainDb, name);
        } catch (const std::exception& e) {
            // A failed catalogue lookup adds nothing, so the grid stays as it was.
            ShowFailure(e);
            return;
        }
        row = SS1->maxRows() + 1;
        SS1->setMaxRows(row);
        SS1->setText(ColGroup, row, group);
        SS1->setText(ColSet, row, QStringLiteral("1"));
    }
    SS1->setText(ColExercise, row, name);
    // Reps become an integer cell from 0 to MaxReps. Weight becomes a two-decimal cell from 0 to
    // MaxWeight.
    SS1->setIntegerCell(ColReps, row, 0, strength::MaxReps);
    SS1->setFloatCell(ColWeight, row, 2, 0, strength::MaxWeight);
    ChangesPending = true;
    FormatData();
}

// ---- sets

void frmStrengthLog::cmdAddSet_Click() {
    const int active = SS1->activeRow();
    // A set needs an active data row that holds an exercise name. Rows with a blank name are
    // ignored.
    if (active < 1) return;
    const QString name = SS1->text(ColExercise, active);
    if (name.trimmed().isEmpty()) return;
    const int last = strength::blockEnd(exerciseColumn(SS1), active);
    const QString lastSet = SS1->text(ColSet, last);
    // The last set of the block decides the limit, so the check uses the block's end and not the
    // active row.
    if (strength::setLimitReached(lastSet)) {
        msg::info(QStringLiteral("You can add a maximum of 30 sets to an exercise."));
        return;
    }
    const int row = last + 1;
    SS1->insertRows(row, 1);
    // Copying the last row first carries its reps, weight, goal and notes into the new set. Only
    // the set text is then replaced.
    SS1->copyRow(last, row);
    SS1->setText(ColSet, row, strength::nextSetText(lastSet));
    SS1->setActiveCell(ColSet, row);
    CheckMoveButtons();
    FormatData();
    cmdSave->setEnabled(true);
    SS1->setFocus();
}

void frmStrengthLog::cmdRemoveSet_Click() {
    const int active = SS1->activeRow();
    if (active < 1) return;
    SS1->deleteRows(active, 1);
    // The row above takes the cursor; after the first row, the new first row.
    const int next = active > 1 ? active - 1 : 1;
    // Removing the only row leaves no rows, so no cell is made active.
    if (next <= SS1->maxRows()) SS1->setActiveCell(ColSet, next);
    ChangesPending = true;
    CheckMoveButtons();
    cmdSave->setEnabled(true);
    SS1->setFocus();
}

// ---- moving rows

void frmStrengthLog::cmdUp_Click() {
    const grid::Block sel = SS1->selection();
    const int a = sel.row;
    const int b = sel.row2;
    // A selection that starts at row 1 has no row above it to swap with.
    if (a <= 1) {
        msg::info(QStringLiteral("Can't move selected exercise(s) up."));
        return;
    }
    SS1->setRedraw(false);
    // The rows a to b move up as one block, and the row that was above them ends up below.
    // Selecting the moved rows lets a repeated press move the same block again.
    SS1->moveRows(a, b, a - 1);
    SS1->setActiveCell(ColSet, a - 1);
    SS1->selectRows(a - 1, b - 1);
    SS1->setRedraw(true);
    CheckMoveButtons();
    cmdSave->setEnabled(true);
}

void frmStrengthLog::cmdDown_Click() {
    const grid::Block sel = SS1->selection();
    const int a = sel.row;
    const int b = sel.row2;
    // A selection row below 1 means nothing is selected. A block that ends on the last row cannot
    // move down.
    if (a < 1 || b >= SS1->maxRows()) {
        msg::info(QStringLiteral("Can't move selected exercise(s) down."));
        return;
    }
    SS1->setRedraw(false);
    SS1->moveRows(a, b, a + 1);
    SS1->setActiveCell(ColSet, a + 1);
    SS1->setRedraw(true);
    CheckMoveButtons();
    cmdSave->setEnabled(true);
    SS1->setFocus();
}

void frmStrengthLog::CheckMoveButtons() {
    const int rows = SS1->maxRows();
    if (rows < 1) {
        cmdUp->setEnabled(false);
        cmdDown->setEnabled(false);
        return;
    }
    const int active = SS1->activeRow();
    // The buttons follow the active row, not the selection that the move handlers use.
    cmdUp->setEnabled(active != 1);
    cmdDown->setEnabled(active != rows);
}

// ---- grid events

void frmStrengthLog::SS1_Click(int col, int row) {
    // Rows below 1 are not data rows, so the set buttons are disabled for them.
    const bool dataRow = row >= 1;
    cmdAddSet->setEnabled(dataRow);
    cmdRemoveSet->setEnabled(dataRow);
    CheckMoveButtons();
}

void frmStrengthLog::SS1_KeyPress(int& keyAscii) {
    // Typed into an open cell ("8-10" as a goal, "+5 kg" in the notes) they are the athlete's text.
    if (SS1->isEditing()) return;
    // Outside an open cell, '+' and '-' act as add-set and remove-set. Setting keyAscii to 0 keeps
    // the grid from taking the key too.
    if (keyAscii == '+') {
        cmdAddSet_Click();
        keyAscii = 0;
    }
    if (keyAscii == '-') {
        cmdRemoveSet_Click();
        keyAscii = 0;
    }
}
