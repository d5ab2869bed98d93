// Interval plans (the "Intervals" tab) and lap times, and the first layout of
// the window's three grids.

#include "base/globals.h"
#include "base/failure.h"
#include "endurance/frmExerciseLog.h"
#include "endurance/librarydata.h"
#include "platform/grid/grid.h"
#include "platform/lists/combobox.h"
#include "platform/messages/messages.h"

#include <QApplication>
#include <QLineEdit>
#include <QPalette>
#include <QPushButton>
#include <QSpinBox>

namespace {

// Columns 1 to 5 hold set, description, instruction, recovery and intensity; column 0 is hidden.
constexpr int IntervalColumns = 5;

// The chosen template: the list entry shown, as long as the typed name is still its name.
int chosenPlan(const lists::ComboBox* combo) {
    // If the entry "Hills" is chosen and "Hills 2" is then typed, the texts differ and -1 is
    // returned, so deleting is refused and saving treats the name as new.
    const int i = combo->listIndex();
    return i >= 0 && combo->list(i) == combo->currentText() ? i : -1;
}

// A column at least as wide as designed, and wide enough for its heading in this font.
double fitting(const grid::Grid* g, const char* heading, double twips) {
    // The 180 adds room around the heading text. A heading measuring 400 against a designed 500
    // gives 580, while a heading of 200 keeps 500.
    return std::max(twips, g->textWidth(QString::fromLatin1(heading)) + 180);
}

void numberSet(grid::Grid* g, int row, int number) {
    // Column 1 gets the number and becomes static, so the user does not type into it.
    g->setText(1, row, QString::number(number));
    g->setCellType(1, row, grid::CellType::Static);
}

void fillIntervals(grid::Grid* g, const std::vector<endurance::IntervalRow>& rows) {
    // Setting the count to zero first leaves nothing of the earlier plan before the new rows are
    // made.
    g->setMaxRows(0);
    g->setMaxRows(int(rows.size()));
    for (int r = 1; r <= int(rows.size()); ++r) {
        const endurance::IntervalRow& i = rows[r - 1];
        const QString cells[] = {i.set, i.description, i.instruction, i.rest, i.intensity};
        // The row's fields go into columns 1 to 5 in the same order as the headings.
        for (int c = 1; c <= IntervalColumns; ++c) g->setText(c, r, cells[c - 1]);
    }
}

void formatIntervalGrid(grid::Grid* g) {
    g->setRowHeight(grid::HeaderRow, 300);
    g->setMaxCols(IntervalColumns);
    g->setMaxRows(1);
    const char* headers[] = {"Set", "Description", "Instruction", "Recovery", "Intensity"};
    const int widths[] = {500, 3000, 2500, 2000, 800};
    for (int c = 1; c <= IntervalColumns; ++c) {
        g->setText(c, grid::HeaderRow, QString::fromLatin1(headers[c - 1]));
        g->setColWidth(c, fitting(g, headers[c - 1], widths[c - 1]));
    }
    // Column 0 is hidden by giving it no width.
    g->setColWidth(0, 0);
    // A new grid starts with one set, numbered 1.
    numberSet(g, 1, 1);
}

// The custom field sheet: row numbers, then name, value and units. The
// columns show their letters, by which formulas name the cells.
void formatFieldSheet(grid::Grid* g) {
    g->setRowHeight(grid::HeaderRow, 300);
    g->setMaxCols(3);
    g->setMaxRows(0);
    g->setDefaultHeaderTexts(true);
    g->setText(0, grid::HeaderRow, QStringLiteral("Row"));
    g->setColWidth(0, 500);
    g->setColWidth(1, 2400);
    g->setColWidth(2, 2500);
    g->setColWidth(3, 1500);
    g->setAllowUserFormulas(true);
    g->setTextTips(grid::TipMode::FloatingWithFocus, 250, QFont(QStringLiteral("Arial"), 11), QColor(255, 255, 192),
                   QColor(0, 0, 128));
    // A tip is always shown, but only formula cells get text, for example "Formula =B1*2".
    g->setTextTipFetch([g](int col, int row, grid::Grid::Tip& tip) {
        tip.show = true;
        if (g->hasFormula(col, row)) tip.text = QStringLiteral("Formula =") + g->formula(col, row);
    });
}

}  // namespace

void frmExerciseLog::FormatGrid() {
    onPage(IntervalsPage, [this] {
        formatIntervalGrid(SS1);
        // The plan name is stored with at most 50 characters; the box takes no more.
        cboIntervals->lineEdit()->setMaxLength(endurance::PlanNameLength);
    });
    onPage(FieldsPage, [this] { formatFieldSheet(SS2); });
}

void frmExerciseLog::formatLapGrid() {
    // The lap grid starts with no rows; txtLaps_Change adds them.
    SS3->setMaxRows(0);
    SS3->setMaxCols(2);
    SS3->setText(1, grid::HeaderRow, QStringLiteral("Lap"));
    SS3->setColWidth(1, 500);
    SS3->setText(2, grid::HeaderRow, QStringLiteral("Time (mm:ss:ms)"));
    SS3->setColWidth(2, fitting(SS3, "Time (mm:ss:ms)", 1200));
    SS3->setColWidth(0, 0);
}

void frmExerciseLog::LoadIntervals() {
    // Plan names are read when LoadIntervals is called and captured by value.
    onPage(IntervalsPage, [this, names = libraryPlanNames()] {
        for (const QString& name : names) cboIntervals->addItem(name);
        // The box starts blank, with save and delete off until a name is typed or a plan is
        // chosen.
        cboIntervals->setEditText(QString());
        cmdSaveInterval->setEnabled(false);
        cmdDelInterval->setEnabled(false);
    });
}

void frmExerciseLog::Spin1_Change() {
    const int n = Spin1->value();
    SS1->setMaxRows(n);
    // Only the new last row is numbered, matching one arrow step of the sets box.
    numberSet(SS1, n, n);
}

void frmExerciseLog::cboIntervals_Change() { cmdSaveInterval->setEnabled(!cboIntervals->currentText().isEmpty()); }

void frmExerciseLog::SS1_Change() {
    // Edits in the grid enable saving once a name is present; they never disable it.
    if (!cboIntervals->currentText().isEmpty()) cmdSaveInterval->setEnabled(true);
}

void frmExerciseLog::cboIntervals_Click() {
    // Delete is enabled only when an entry from the list is chosen.
    cmdDelInterval->setEnabled(cboIntervals->listIndex() >= 0);
    try {
        const std::vector<endurance::IntervalRow> rows = endurance::intervalPlan(MainDb, cboIntervals->currentText());
        // A plan with no rows leaves the grid as it was.
        if (!rows.empty()) fillIntervals(SS1, rows);
    } catch (const std::exception& e) {
        ShowFailure(e);
    }
    // The sets box follows the grid's row count, even after a failure.
    setCount(Spin1, SS1->maxRows());
}

void frmExerciseLog::cmdClearIntervals_Click() {
    SS1->setMaxRows(0);
    SS1->setMaxRows(1);
    numberSet(SS1, 1, 1);
    setCount(Spin1, 1);
    cboIntervals->setListIndex(-1);
    cboIntervals->setEditText(QString());
    cmdSaveInterval->setEnabled(false);
    cmdDelInterval->setEnabled(false);
}

void frmExerciseLog::cmdSaveInterval_Click() {
    if (SS1->maxRows() == 0) {
        msg::msgBox(QStringLiteral("Please add an interval before saving."), msg::OkOnly | msg::Information,
                    QStringLiteral("Message"));
        return;
    }
    // planName makes the stored name from the typed text.
    const QString name = endurance::planName(cboIntervals->currentText());
    std::vector<endurance::IntervalRow> rows;
    for (int r = 1; r <= SS1->maxRows(); ++r)
        rows.push_back({SS1->text(1, r), SS1->text(2, r), SS1->text(3, r), SS1->text(4, r), SS1->text(5, r)});
    try {
        endurance::saveIntervalPlan(MainDb, name, rows);
    } catch (const std::exception& e) {
        ShowFailure(QStringLiteral("The interval template could not be saved: "), e);
        // On failure the save button stays enabled, so the save can be tried again.
        return;
    }
    cmdSaveInterval->setEnabled(false);
    // The name is added to the list only when the typed text is not a chosen entry and no entry
    // already matches it. Qt::MatchFixedString ignores case unless Qt::MatchCaseSensitive is
    // added, so "Hills" and "hills" count as one name.
    if (chosenPlan(cboIntervals) < 0 && cboIntervals->findText(name, Qt::MatchFixedString) < 0) {
        const QString typed = cboIntervals->currentText();
        cboIntervals->addItem(name);
        // The typed text is put back after the item is added, so the box still shows it.
        cboIntervals->setEditText(typed);
    }
    msg::msgBox(QStringLiteral("Interval Template Saved."), msg::OkOnly | msg::Information, QStringLiteral("Message"));
}

void frmExerciseLog::cmdDelInterval_Click() {
    const int chosen = chosenPlan(cboIntervals);
    if (chosen < 0) return;
    if (msg::msgBox(QStringLiteral("Delete Interval Template?"), msg::YesNo | msg::Question,
                    QStringLiteral("Message")) != msg::Yes)
        return;
    try {
        // The plan is deleted by the list entry's text, which chosenPlan has checked against the
        // typed name.
        endurance::deleteIntervalPlan(MainDb, cboIntervals->list(chosen));
    } catch (const std::exception& e) {
        ShowFailure(e);
        return;
    }
    // The list, grid and buttons change only after the deletion has succeeded.
    cboIntervals->removeItem(chosen);
    cboIntervals->setEditText(QString());
    cmdDelInterval->setEnabled(false);
    SS1->setMaxRows(0);
    setCount(Spin1, 1);
}

void frmExerciseLog::txtLaps_Change() {
    const int n = txtLaps->value();
    // Negative counts are ignored.
    if (n < 0) return;
    SS3->setMaxRows(n);
    // With zero laps the grid is left empty.
    if (n == 0) return;
    SS3->setText(1, n, QString::number(n));
    SS3->setCellType(1, n, grid::CellType::Static);
    // Each new lap gets a static number and a masked time cell that starts at "00:00:00". Only the
    // new last row is set up, matching one arrow step.
    SS3->setMaskCell(2, n, QStringLiteral("99:99:99"), QStringLiteral("00:00:00"));
}
