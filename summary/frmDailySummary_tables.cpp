// The daily summary's own grids: the Summary grid and the calorie balance,
// the Exercise and Strength tables with their filters, and the Graph
// sub-tabs' lists those two tabs fill.

#include "base/failure.h"
#include "base/globals.h"
#include "planner/calendarentries.h"
#include "platform/colors/olecolor.h"
#include "platform/edits/dateedit.h"
#include "platform/grid/grid.h"
#include "platform/lists/combobox.h"
#include "platform/lists/listbox.h"
#include "summary/columnfit.h"
#include "summary/frmDailySummary.h"

#include <QLabel>
#include <algorithm>
#include <array>

namespace {

// Captions of the balance grid's columns 1 to 7, in order, placed by SS2Set. Column 6 ("= Net Loss
// of ") is overwritten by balance() whenever netWeightCaption gives a caption, and balance() then
// reads the caption's "(kg)" ending.
const QStringList BalanceCaptions = {
    QStringLiteral("Calories Burned Exercising"), QStringLiteral("+ BMR"),
    QStringLiteral("= Total Calories Burned"),    QStringLiteral("- Total Caloric Intake"),
    QStringLiteral("= Net Loss of (Calories)"),   QStringLiteral("= Net Loss of "),
    QStringLiteral("Time Spent Exercising"),
};

// Room a header caption leaves on either side, in twips.
constexpr double HeaderPadding = 150;

// One column of an Exercise or Strength table: its header and designed width in twips, which
// ssWidth turns into a width in characters.
struct Column {
    const char* header;
    int twips;
};

// Columns are numbered from 1, in the order given, with column 0 hidden at width zero. The table
// starts with four rows: rows 1 to 3 hold the labels, right-aligned in column 2 so they sit under
// the name column. fillArea writes no cell in row 4 and puts the items from row 5.
void layoutArea(grid::Grid* g, std::initializer_list<Column> columns, const QStringList& labels) {
    g->setMaxCols(int(columns.size()));
    g->setMaxRows(4);
    g->setColWidth(0, 0);
    int c = 0;
    for (const Column& col : columns) {
        ++c;
        g->setText(c, grid::HeaderRow, QString::fromLatin1(col.header));
        g->setColWidthChars(c, frmDailySummary::ssWidth(col.twips));
    }
    for (int r = 0; r < labels.size(); ++r) {
        g->setHAlign(2, r + 1, grid::Align::Right);
        g->setText(2, r + 1, labels[r]);
    }
}

// The dates and every figure show whole, the totals of years included; the
// names in column 2 keep their room.
void fitArea(grid::Grid* g, const summary::AreaTable& t) {
    // Column 2, the name column, is left out here, so it keeps the width layoutArea gave it. With
    // five columns, columns 1, 3, 4 and 5 are fitted.
    QList<int> shownWhole{1};
    for (int c = 3; c <= g->maxCols(); ++c) shownWhole << c;
    summary::fitColumns(g, t.rows, 1, shownWhole);
    // The totals start in column 3 (see fillArea), so they are fitted from column 3, while the
    // item rows start in column 1.
    summary::fitColumns(g, t.totals, 3);
}

// Rows 1 to 3 from column 3, the items from row 5, in one pass.
void fillArea(grid::Grid* g, const summary::AreaTable& t) {
    // Redraw stays off until the fill and the fit are done, so the grid is drawn once.
    g->setRedraw(false);
    // This also drops the item rows of an earlier fill. For example, 10 items give 14 rows, and
    // those items fill rows 5 to 14.
    g->setMaxRows(4 + int(t.rows.size()));
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < t.totals[std::size_t(r)].size(); ++c) g->setText(3 + c, r + 1, t.totals[std::size_t(r)][c]);
    for (int i = 0; i < int(t.rows.size()); ++i) {
        const summary::Cells& cells = t.rows[std::size_t(i)];
        for (int c = 0; c < cells.size(); ++c) g->setText(c + 1, 5 + i, cells[c]);
    }
    fitArea(g, t);
    g->setRedraw(true);
}

// Adds a first item (when there is one) and the names.
void fillList(lists::ComboBox* list, const QString& first, const QStringList& names) {
    // With an empty first, as for the speed units, index 0 is the first name.
    if (!first.isEmpty()) list->addItem(first);
    for (const QString& n : names) list->addItem(n);
}

}  // namespace

// ---------------------------------------------------------------- Summary tab

void frmDailySummary::SS1Set() {
    // If loading fails, the failure is shown and columns_ keeps its earlier value, which the rest
    // of the layout then uses.
    try {
        columns_ = summary::shownColumns(UserDb);
    } catch (const std::exception& e) {
        ShowFailure(e, QString());
    }
    const QColor face = colors::fromOle(colors::ButtonFace);
    const QColor shadow = colors::fromOle(colors::ButtonShadow);
    SS1->setRedraw(false);
    // The count drops to zero before it is set again, so a new layout after the field choices
    // change starts with no columns.
    SS1->setMaxCols(0);
    SS1->setMaxCols(int(columns_.size()));
    // Row 1 holds Total, row 2 Average and row 3 nothing; summaryTable writes the days from row 4.
    SS1->setMaxRows(3);
    SS1->setColWidth(0, 0);
    for (int i = 0; i < int(columns_.size()); ++i) {
        const summary::DisplayColumn& col = columns_[std::size_t(i)];
        const int c = i + 1;
        SS1->setText(c, grid::HeaderRow2, col.name);
        SS1->setHAlign(c, grid::HeaderRow2, grid::Align::Center);
        SS1->setBackColor(c, grid::HeaderRow2, face);
        SS1->setColWidthChars(c, ssWidth(int(col.widthTwips)));
        // A caption wraps between its words; a word wider than its column
        // would break in two ("Intensit" over "y"), so the column grows to it.
        double widest = 0;
        for (const QString& word : col.name.split(u' ', Qt::SkipEmptyParts))
            widest = std::max(widest, SS1->textWidth(word) + HeaderPadding);
        // Example: a 900-twip column whose widest word measures 800 twips needs 800 + 150 = 950,
        // so it widens to 950.
        if (widest > SS1->colWidth(c)) SS1->setColWidth(c, widest);
        // A column's own group caption goes in the upper header row; an empty caption leaves that
        // cell unset.
        const QString caption = summary::groupCaption(col.fNumber);
        if (caption.isEmpty()) continue;
        SS1->setText(c, grid::HeaderRow, caption);
        SS1->setHAlign(c, grid::HeaderRow, grid::Align::Center);
        SS1->setBackColor(c, grid::HeaderRow, face);
    }
    // This runs after the per-column captions, so a group's caption replaces the one in its first
    // column. The span covers g.columns cells, white on the shadow colour for dark groups and
    // black on the button face for the others.
    for (const summary::ColumnGroup& g : summary::columnGroups(columns_)) {
        SS1->addCellSpan(g.firstColumn, grid::HeaderRow, g.columns, 1);
        SS1->setText(g.firstColumn, grid::HeaderRow, g.caption);
        SS1->setForeColor(g.firstColumn, grid::HeaderRow, g.dark ? QColor(Qt::white) : QColor(Qt::black));
        SS1->setBackColor(g.firstColumn, grid::HeaderRow, g.dark ? shadow : face);
    }
    SS1->setText(1, 1, QStringLiteral("Total"));
    SS1->setText(1, 2, QStringLiteral("Average"));
    SS1->setRedraw(true);
}

void frmDailySummary::summaryTable() {
    // Nothing is filled before a model exists.
    if (!model_) return;
    // Told once a reload; figures put back after a cancel were told of when first shown.
    if (model_->bmrNotFound > 0 && !puttingBack_)
        ShowFailure(QStringLiteral("No BMR found"), QString(), Failure::Refusal);
    const summary::SummaryGrid g = summary::summaryGrid(*model_, columns_);
    SS1->setRedraw(false);
    // Day i goes to row 4+i; for example, 30 days give 33 rows.
    SS1->setMaxRows(3 + int(g.days.size()));
    for (int i = 0; i < int(g.days.size()); ++i) {
        const summary::Cells& cells = g.days[std::size_t(i)];
        for (int c = 0; c < cells.size(); ++c) SS1->setText(c + 1, 4 + i, cells[c]);
    }
    // A column without numbers keeps its total cells as they were.
    for (int c = 1; c < g.total.size(); ++c) {
        if (g.total[c].isEmpty()) continue;
        SS1->setText(c + 1, 1, g.total[c]);
        SS1->setText(c + 1, 2, g.average[c]);
    }
    // Every figure shows whole: the totals of a long range, and a day value
    // with all its decimals.
    summary::fitColumns(SS1, g.days, 1);
    summary::fitColumns(SS1, std::array{g.total, g.average}, 1);
    SS1->setRedraw(true);
}

// Column 0 holds the row labels, and columns 1 to 7 the balance figures. Each header cell spans
// two rows from the header row, and row 1 (Total) and row 2 (Average) take the figures.
void frmDailySummary::SS2Set() {
    SS2->setMaxCols(7);
    SS2->setMaxRows(2);
    SS2->addCellSpan(0, grid::HeaderRow, 1, 2);
    SS2->setText(0, 1, QStringLiteral("Total"));
    SS2->setText(0, 2, QStringLiteral("Average"));
    SS2->setHAlign(0, 1, grid::Align::Left);
    SS2->setHAlign(0, 2, grid::Align::Left);
    SS2->setColWidthChars(0, 7);
    for (int c = 1; c <= 7; ++c) {
        SS2->setText(c, grid::HeaderRow, BalanceCaptions[c - 1]);
        SS2->setColWidthChars(c, 12);
        SS2->setHAlign(c, grid::HeaderRow, grid::Align::Center);
        SS2->addCellSpan(c, grid::HeaderRow, 1, 2);
    }
}

void frmDailySummary::balance() {
    if (!model_) return;
    // With no caption, column 6 keeps the one it had, which at first is "= Net Loss of ".
    if (const std::optional<QString> caption = summary::netWeightCaption(*model_))
        SS2->setText(6, grid::HeaderRow, *caption);
    // The figures come in kilograms only when column 6's caption ends in "(kg)", so it is false
    // with the first caption.
    const bool kilograms = SS2->text(6, grid::HeaderRow).endsWith(QStringLiteral("(kg)"));
    // caloriesEaten_ is used when it holds a value; otherwise the model's own figure is used.
    const summary::BalanceCells cells =
        summary::calorieBalance(*model_, caloriesEaten_.value_or(model_->caloriesEaten()), kilograms);
    // cells[r][c] goes to row r+1 and column c+1.
    for (int r = 0; r < 2; ++r)
        for (int c = 0; c < 7; ++c) SS2->setText(c + 1, r + 1, cells[std::size_t(r)][std::size_t(c)]);
    fitBalance();
}

void frmDailySummary::fitBalance() {
    // Every figure shows whole ("21337.1 hours" of years of workouts), and
    // both rows show under the captions, over the scroll bar that wider
    // columns bring: the balance grows upwards into the Summary grid as far
    // as it must, its foot where it stands.
    for (int c = 1; c <= SS2->maxCols(); ++c) SS2->fitColWidth(c);
    // Example: if two rows need 600 and the grid is 500 high, grow is 100. The balance moves up
    // 100 and gets 100 taller, the date label moves up 100 and the Summary grid gets 100 shorter.
    // The grid never shrinks back here.
    const int grow = SS2->heightFor(2) - SS2->height();
    if (grow <= 0) return;
    SS2->setGeometry(SS2->x(), SS2->y() - grow, SS2->width(), SS2->height() + grow);
    lblDateRange->move(lblDateRange->x(), lblDateRange->y() - grow);
    SS1->resize(SS1->width(), SS1->height() - grow);
}

// ---------------------------------------------------------------- Exercise tab

void frmDailySummary::SSExerciseSet() {
    layoutArea(SSExercise, {{"Date", 1200}, {"Exercise", 5600}, {"Duration", 1200}, {"Intensity", 1000},
                            {"Calories Burned", 1500}},
               {QStringLiteral("Total   "), QStringLiteral("Average/Day   "), QStringLiteral("Average/Exercise   ")});
    QStringList names, graphNames, units;
    try {
        // names lists every exercise entry for the Show All filter. graphNames lists only those in
        // the dates of txtExeStartDate and txtExeEndDate. If a load fails, the lists get only
        // their first item.
        names = summary::entryNames(UserDb, CurrentUserID, planner::TypeExercise);
        graphNames = summary::entryNames(UserDb, CurrentUserID, planner::TypeExercise,
                                         {txtExeStartDate->value(), txtExeEndDate->value()});
        units = summary::distanceUnits(UserDb);
    } catch (const std::exception& e) {
        ShowFailure(e, QString());
    }
    fillList(cboExerciseSports, QStringLiteral("Show All"), names);
    // While FillingCombos is set, cboExerciseSports_Click returns at once, so choosing index 0
    // here does not refill the table.
    FillingCombos = true;
    cboExerciseSports->setListIndex(0);
    fillList(cboExercise, QStringLiteral("All"), graphNames);
    cboExercise->setListIndex(0);
    lstExerciseDetail->addItems({QStringLiteral("Average Heart Rate"), QStringLiteral("Calories Burned"),
                                 QStringLiteral("Distance - Planned"), QStringLiteral("Distance - Actual"),
                                 QStringLiteral("Duration - Planned"), QStringLiteral("Duration - Actual"),
                                 QStringLiteral("Intensity"), QStringLiteral("Maximum Heart Rate"),
                                 QStringLiteral("Speed - Planned"), QStringLiteral("Speed - Actual")});
    fillList(cboSpeedUnitExercise, QString(), units);
    // The units list may be empty, and an index is chosen only when there is an item.
    if (cboSpeedUnitExercise->listCount() != 0) cboSpeedUnitExercise->setListIndex(0);
    lstExerciseDetail->setListIndex(0);
    FillingCombos = false;
    fillList(cboExerciseChartType, QStringLiteral("Bar"), {QStringLiteral("Line")});
    // Index 1 is "Line".
    cboExerciseChartType->setListIndex(1);
}

void frmDailySummary::exerciseSports() {
    if (model_) fillArea(SSExercise, summary::exerciseTable(*model_));
}

void frmDailySummary::cboExerciseSports_Click() {
    // The item rows are dropped before the guard, so even while filling, or with no model, the
    // table keeps only rows 1 to 4.
    SSExercise->setMaxRows(4);
    if (FillingCombos || !model_) return;
    model_->filters.exercise.reset();
    // Index 0 ("Show All") leaves the filter unset, and any other index filters on the chosen
    // name.
    if (cboExerciseSports->listIndex() > 0) model_->filters.exercise = cboExerciseSports->text();
    exerciseSports();
    // The balance follows the workouts the tables list.
    balance();
}

// ---------------------------------------------------------------- Strength tab

void frmDailySummary::SSStrengthSet() {
    layoutArea(SSStrength, {{"Date", 1200}, {"Workout", 3600}, {"Duration", 1200}, {"Intensity", 1000}, {"Reps", 1000},
                            {"Sets", 1000}, {"Calories Burned", 1500}},
               {QStringLiteral("Total   "), QStringLiteral("Average/Day   "), QStringLiteral("Average/Workout   ")});
    QStringList names;
    try {
        names = summary::entryNames(UserDb, CurrentUserID, planner::TypeStrength);
    } catch (const std::exception& e) {
        ShowFailure(e, QString());
    }
    fillList(cboStrength, QStringLiteral("Show all"), names);
    // Only cboStrength's choice is made under FillingCombos, so cboStrength_Click returns at once.
    // cboWorkoutName gets the same names after "All".
    FillingCombos = true;
    cboStrength->setListIndex(0);
    FillingCombos = false;
    fillList(cboWorkoutName, QStringLiteral("All"), names);
    cboWorkoutName->setListIndex(0);
    // There is no first item, so index 0 is "Calories Burned".
    fillList(cboStrengthGraph, QString(),
             {QStringLiteral("Calories Burned"), QStringLiteral("Completed"), QStringLiteral("Duration"),
              QStringLiteral("Intensity"), QStringLiteral("Total Reps by Workout"),
              QStringLiteral("Total Reps by Muscle Grp"), QStringLiteral("Total Reps by Exer"),
              QStringLiteral("Weight Lftd by Workout"), QStringLiteral("Weight Lftd by Muscle Grp"),
              QStringLiteral("Weight Lftd by Exer")});
    cboStrengthGraph->setListIndex(0);
    fillList(cboStrengthChartType, QStringLiteral("Bar"), {QStringLiteral("Line")});
    // Index 1 is "Line".
    cboStrengthChartType->setListIndex(1);
}

void frmDailySummary::strengthTraining() {
    if (!model_) return;
    fillArea(SSStrength, summary::strengthTable(*model_));
    // The balance is refreshed here, while exerciseSports leaves that to cboExerciseSports_Click.
    balance();
}

void frmDailySummary::cboStrength_Click() {
    // As for the Exercise filter, the item rows are dropped before the guard. Index 0 ("Show all")
    // clears the filter.
    SSStrength->setMaxRows(4);
    if (FillingCombos || !model_) return;
    model_->filters.strength.reset();
    if (cboStrength->listIndex() > 0) model_->filters.strength = cboStrength->text();
    strengthTraining();
}
