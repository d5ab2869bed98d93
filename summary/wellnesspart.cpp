// The summary's Wellness tab: the journal days with their answers, sleep and
// wake-up times (Feel Well), and the readings and medication doses of the
// range, each grid with its filters.

#include "base/failure.h"
#include "base/globals.h"
#include "platform/grid/grid.h"
#include "platform/lists/combobox.h"
#include "summary/columnfit.h"
#include "summary/summarymodel.h"
#include "summary/summarytables.h"
#include "summary/totalsparts.h"
#include "summary/wellnesstables.h"

#include <QDialog>
#include <QRadioButton>
#include <array>

namespace summary {

namespace {

// One grid's shape: its column count, the rows above its items, a header and a width for each
// column, and the labels of column 3 from row 1, ended by the first null.
struct Layout {
    int columns;
    int baseRows;
    const char* headers[5];
    int widths[5];
    const char* labels[3];
};
// In the order of SSWellness: Feel Well, then Readings, then Medication. Feel Well keeps three
// base rows and two labels, so its items start at row 4. The other two keep four base rows and
// three labels, so theirs start at row 5. A null header and a zero width mark the fifth column the
// four-column grids lack.
const Layout Grids[3] = {
    {5, 3, {"Date", "Feel Well?", "Accomplish Goals?", "Hours sleep", "Wakeup Time"}, {1200, 3375, 3375, 1000, 1500},
     {"Total   ", "Average   ", nullptr}},
    {4, 4, {"Date", "Time", "Readings", "Value", nullptr}, {1200, 1200, 6000, 1000, 0},
     {"Total   ", "Average/Day   ", "Average/Item   "}},
    {4, 4, {"Date", "Time", "Medication", "Dosage", nullptr}, {1200, 1200, 6000, 1000, 0},
     {"Total   ", "Average/Day   ", "Average/Item   "}},
};

// The item rows from the row after the grid's base rows, drawn once.
void fillRows(grid::Grid* g, int baseRows, const std::vector<Cells>& rows) {
    // Redraw stays off while the texts go in, so the grid paints once at the end.
    g->setRedraw(false);
    // Sized to the base rows plus one row per item: two readings in the Readings grid give 4 + 2 =
    // 6 rows, with the items on rows 5 and 6.
    g->setMaxRows(baseRows + int(rows.size()));
    for (int i = 0; i < int(rows.size()); ++i) {
        const Cells& cells = rows[std::size_t(i)];
        // Cell c goes to column c + 1, as column 0 is hidden with a width of 0.
        for (int c = 0; c < cells.size(); ++c) g->setText(c + 1, baseRows + 1 + i, cells[c]);
    }
    g->setRedraw(true);
}

// The answer an option array asks for: Yes, No, or none for "Show All".
std::optional<bool> answer(QRadioButton* const options[3]) {
    // The third option, "Show All", is never tested: anything but the first two asks for no
    // answer.
    if (options[0]->isChecked()) return true;
    if (options[1]->isChecked()) return false;
    return std::nullopt;
}

}  // namespace

// The dialog owns the part, so it lives as long as the dialog; the object name is what of() looks
// for.
WellnessTables::WellnessTables(SummaryWindow& window) : QObject(window.summaryDialog()), w_(window) {
    setObjectName(QStringLiteral("WellnessTables"));
    QDialog* f = window.summaryDialog();
    for (int i = 0; i < 3; ++i) {
        SSWellness[i] = f->findChild<grid::Grid*>(QStringLiteral("SSWellness_%1").arg(i));
        optFeelWell[i] = f->findChild<QRadioButton*>(QStringLiteral("optFeelWell_%1").arg(i));
        optAccomp[i] = f->findChild<QRadioButton*>(QStringLiteral("optAccomp_%1").arg(i));
        // toggled fires for the button going off as well as for the one coming on; only the latter
        // runs the handler, so one change refills the grid once.
        connect(optFeelWell[i], &QRadioButton::toggled, this, [this, i](bool on) {
            if (on) optFeelWell_Click(i);
        });
        connect(optAccomp[i], &QRadioButton::toggled, this, [this, i](bool on) {
            if (on) optAccomp_Click(i);
        });
    }
    cboReadings = f->findChild<lists::ComboBox*>(QStringLiteral("cboReadings"));
    cboMedication = f->findChild<lists::ComboBox*>(QStringLiteral("cboMedication"));
    cboWellness = f->findChild<lists::ComboBox*>(QStringLiteral("cboWellness"));
    cboWellnessChartType = f->findChild<lists::ComboBox*>(QStringLiteral("cboWellnessChartType"));
    connect(cboReadings, &lists::ComboBox::click, this, &WellnessTables::cboReadings_Click);
    connect(cboMedication, &lists::ComboBox::click, this, &WellnessTables::cboMedication_Click);
}

WellnessTables* WellnessTables::of(SummaryWindow& window) {
    return window.summaryDialog()->findChild<WellnessTables*>(QStringLiteral("WellnessTables"));
}

void WellnessTables::SSWellnessSet() {
    for (int i = 0; i < 3; ++i) {
        const Layout& l = Grids[i];
        grid::Grid* g = SSWellness[i];
        g->setMaxCols(l.columns);
        g->setMaxRows(l.baseRows);
        g->setColWidth(0, 0);
        for (int c = 1; c <= l.columns; ++c) {
            g->setText(c, grid::HeaderRow, QString::fromLatin1(l.headers[c - 1]));
            g->setColWidthChars(c, charWidth(l.widths[c - 1]));
        }
        // The labels stop at the first null, so Feel Well gets Total and Average only,
        // right-aligned in column 3 beside the totals in column 4.
        for (int r = 1; r <= 3 && l.labels[r - 1]; ++r) {
            g->setText(3, r, QString::fromLatin1(l.labels[r - 1]));
            g->setHAlign(3, r, grid::Align::Right);
        }
    }
    EntryNames names;
    // If reading the names fails, names stays empty and both lists hold only "Show all".
    guarded([&] { names = entryNames(UserDb, CurrentUserID); });
    for (const auto& [list, items] : {std::pair{cboReadings, &names.readings}, std::pair{cboMedication, &names.medications}}) {
        list->addItem(QStringLiteral("Show all"));
        for (const QString& name : *items) list->addItem(name);
    }
    // While the flag is set, the click handlers clear rows without refilling the grids as the
    // starting index is set.
    w_.setFillingCombos(true);
    cboReadings->setListIndex(0);
    cboMedication->setListIndex(0);
    w_.setFillingCombos(false);
    for (const char* group : {"Feel Well", "Readings", "Medication"}) cboWellness->addItem(QString::fromLatin1(group));
    cboWellness->setListIndex(0);
    cboWellnessChartType->addItem(QStringLiteral("Bar"));
    cboWellnessChartType->addItem(QStringLiteral("Line"));
    // Index 1 makes Line the chart type at the start.
    cboWellnessChartType->setListIndex(1);
}

void WellnessTables::wellnessFeelWell() {
    Filters* filters = w_.filters();
    // Without filters nothing is read and the grid stays as it is.
    if (!filters) return;
    // The filters are set before the model lists the days, so the table follows the options
    // checked now.
    filters->feelWell = answer(optFeelWell);
    filters->accomplish = answer(optAccomp);
    const FeelWellTable t = feelWellTable(*w_.model());
    grid::Grid* g = SSWellness[0];
    fillRows(g, Grids[0].baseRows, t.rows);
    g->setText(4, 1, t.totalSleep);
    // Row 1 has no wake-up total, so its column 5 is emptied.
    g->setText(5, 1, QString());
    g->setText(4, 2, t.averageSleep);
    g->setText(5, 2, t.averageWakeup);
    // The answers keep their room; dates, hours and times show whole.
    fitColumns(g, t.rows, 1, {1, 4, 5});
    fitColumns(g, std::array{Cells{t.totalSleep}, Cells{t.averageSleep, t.averageWakeup}}, 4);
}

void WellnessTables::entries(int grid, bool medication) {
    Filters* filters = w_.filters();
    if (!filters) return;
    lists::ComboBox* names = medication ? cboMedication : cboReadings;
    std::optional<QString>& name = medication ? filters->medication : filters->reading;
    // Index 0 is "Show all", which leaves the filter unset; any other index filters by the shown
    // name.
    name.reset();
    if (names->listIndex() > 0) name = names->text();
    const EntryTable t = medication ? medicationTable(*w_.model()) : readingsTable(*w_.model());
    grid::Grid* g = SSWellness[grid];
    fillRows(g, Grids[grid].baseRows, t.rows);
    g->setText(4, 1, t.total);
    g->setText(4, 2, t.perDay);
    g->setText(4, 3, t.perItem);
    // The names keep their room; dates, times and values show whole.
    fitColumns(g, t.rows, 1, {1, 2, 4});
    fitColumns(g, std::array{Cells{t.total}, Cells{t.perDay}, Cells{t.perItem}}, 4);
}

void WellnessTables::wellnessReadings() { entries(1, false); }
void WellnessTables::wellnessMedication() { entries(2, true); }

void WellnessTables::optFeelWell_Click(int) {
    // The item rows are dropped first; the index is ignored, as answer() reads all three options.
    SSWellness[0]->setMaxRows(Grids[0].baseRows);
    wellnessFeelWell();
}

void WellnessTables::optAccomp_Click(int) {
    SSWellness[0]->setMaxRows(Grids[0].baseRows);
    wellnessFeelWell();
}

void WellnessTables::cboReadings_Click() {
    SSWellness[1]->setMaxRows(Grids[1].baseRows);
    // The rows are cleared even while the lists are being filled; only the refill waits for the
    // flag.
    if (!w_.fillingCombos()) wellnessReadings();
}

void WellnessTables::cboMedication_Click() {
    SSWellness[2]->setMaxRows(Grids[2].baseRows);
    if (!w_.fillingCombos()) wellnessMedication();
}

}  // namespace summary
