// The daily summary's Print and Export buttons, by the tab shown, and the
// hooks of its Log Book tab.

#include "reports/summaryreports.h"

#include "base/printpages.h"
#include "platform/chart/chart.h"
#include "platform/edits/dateedit.h"
#include "platform/filedialogs/filedialogs.h"
#include "platform/grid/grid.h"
#include "platform/messages/messages.h"
#include "platform/paths/paths.h"
#include "platform/tabs/tabstrip.h"
#include "reports/exportfiles.h"
#include "reports/logbooktab.h"
#include "summary/summarywindows.h"

#include <QDialog>
#include <QDir>
#include <QFileInfo>

namespace reports {

namespace {

// Returns null when the summary dialog has no child of that type and name.
template <class Control>
Control* reportControl(summary::SummaryWindow& w, const QString& name) {
    return w.summaryDialog()->findChild<Control*>(name);
}

// An empty caption, as when the strip is not found, matches none of the tab names the callers
// compare against.
QString caption(summary::SummaryWindow& w, const char* strip) {
    auto* tabs = reportControl<tabs::TabStrip>(w, QString::fromLatin1(strip));
    return tabs ? tabs->selectedCaption() : QString();
}

// The sub-tab strip of a main tab that has one.
const char* subStrip(const QString& tab) {
    if (tab == u"Nutrition") return "tabNutrition";
    if (tab == u"Exercise") return "tabExercise";
    if (tab == u"Strength") return "tabStrength";
    if (tab == u"Wellness") return "tabWellness";
    // Null for "Summary", "Graph", "Log Book" and any other caption; callers then use an empty
    // sub-caption.
    return nullptr;
}

// A No answer prints nothing, and a chart that is not found is skipped without a message.
void printChart(summary::SummaryWindow& w, const QString& name) {
    if (msg::msgBox(QStringLiteral("Are you sure you want to print?"), msg::YesNo) != msg::Yes) return;
    if (auto* chart = reportControl<chart::Chart>(w, name)) PrintGraph(chart);
}

// After one question, prints Chart1 to Chart4 in order; a chart that is not found is skipped, and
// the first sheet that PrintGraph reports as failed stops the loop, so the later charts are not
// tried.
void printFourCharts(summary::SummaryWindow& w) {
    if (msg::msgBox(QStringLiteral("Warning, this prints the charts on 4 sheets of paper, do you wish to continue?"),
                    msg::YesNo) != msg::Yes)
        return;
    // One message: after a failed sheet the others would fail alike.
    for (int i = 1; i <= 4; ++i)
        if (auto* chart = reportControl<chart::Chart>(w, QStringLiteral("Chart%1").arg(i)); chart && !PrintGraph(chart))
            return;
}

// The grid of the shown tab as TAB-separated text, under a name made of the
// title and the summary's range.
void ExportTable(summary::SummaryWindow& w, const QString& title, const QString& gridName) {
    // A tab whose grid is not found exports nothing.
    auto* g = reportControl<grid::Grid>(w, gridName);
    if (!g) return;
    const QDate start = reportControl<edits::DateEdit>(w, QStringLiteral("txtStartDate"))->value();
    const QDate end = reportControl<edits::DateEdit>(w, QStringLiteral("txtEndDate"))->value();
    // The offered file name is made from the title and the range read from the Start and End date
    // edits.
    const QString offered = summaryExportName(paths::programFolder(), title, start, end);
    const QString path = filedlg::getSaveFileName(QString(), paths::programFolder(), offered,
                                                  QStringLiteral("Text file (*.txt)"), QStringLiteral("txt"),
                                                  w.summaryDialog());
    // An empty path means the save dialog was cancelled, so nothing is written.
    if (path.isEmpty()) return;
    grid::ExportResult result;
    {
        msg::BusyCursor busy;
        msg::Progress progress(QStringLiteral("Writing \"%1\"...").arg(QFileInfo(path).fileName()), g->maxRows());
        // Cells are TAB-separated, rows end with a carriage return, and the column headers and the
        // shown text of cells are written; the callback passes each count of rows done to the
        // progress dialog and hands its answer back to the export.
        result = g->exportToTextFile(path, QString(), QStringLiteral("\t"), QStringLiteral("\r"),
                                     grid::ExportColHeaders | grid::ExportShownText, exportLogPath(),
                                     [&progress](int done, int, grid::ExportStage) { return progress.step(done); });
    }
    // The same path is given as the written file and the chosen one, so the success message never
    // names another file.
    reportExport(path, result, path);
}

void cmdExport_Click(summary::SummaryWindow& w) {
    const QString tab = caption(w, "TotalsTab");
    const char* strip = subStrip(tab);
    const QString sub = strip ? caption(w, strip) : QString();
    // The Log Book exports its notes over its own start and end dates, not a grid.
    if (tab == u"Log Book") {
        logbook::LogExport(w, logbook::logStart(w), logbook::logEnd(w));
        return;
    }
    // The grid of each tab (any sub-tab but a Graph one where no sub-tab is named).
    struct Choice {
        const char* tab;
        const char* sub;
        const char* grid;
        const char* title;
    };
    // A null sub matches any sub-tab. No two entries share both tab and sub, so each click exports
    // at most one grid, and a Wellness sub-tab not listed, or the main Graph tab, exports nothing.
    static const Choice choices[] = {
        {"Summary", nullptr, "SS1", "Daily totals, Summary"},
        {"Nutrition", nullptr, "SSNutrition", "Daily totals, Nutrition"},
        {"Exercise", nullptr, "SSExercise", "Daily totals, Exercise"},
        {"Strength", nullptr, "SSStrength", "Daily totals, Strength"},
        {"Wellness", "Feel Well", "SSWellness_0", "Daily totals, Wellness, Feel well"},
        {"Wellness", "Readings", "SSWellness_1", "Daily totals, Wellness, Readings"},
        {"Wellness", "Medication", "SSWellness_2", "Daily totals, Wellness, Medication"},
    };
    // A Graph sub-tab has no grid to export.
    if (sub == u"Graph") return;
    for (const Choice& c : choices)
        if (tab == QLatin1String(c.tab) && (!c.sub || sub == QLatin1String(c.sub)))
            ExportTable(w, QString::fromLatin1(c.title), QString::fromLatin1(c.grid));
}

// Log Book prints its log and the main Graph tab its four charts. A Graph sub-tab prints the one
// chart named "chrt" plus the main tab's caption, and any other tab prints its printout page.
void cmdPrint_Click(summary::SummaryWindow& w) {
    const QString tab = caption(w, "TotalsTab");
    const char* strip = subStrip(tab);
    const QString sub = strip ? caption(w, strip) : QString();
    if (tab == u"Log Book") {
        logbook::DailyLogPrint(w);
    } else if (tab == u"Graph") {
        printFourCharts(w);
    } else if (sub == u"Graph") {
        // For example, the Graph sub-tab under Nutrition prints the chart "chrtNutrition".
        printChart(w, QStringLiteral("chrt") + tab);
    } else {
        printTab(w, tab, sub);
    }
}

}  // namespace

bool confirmLongPage(const QDate& start, const QDate& end) {
    // Needs no answer when end is at most one year after start, including a reversed range; a
    // range of one year and one day asks first.
    return end <= start.addYears(1) ||
           msg::msgBox(QStringLiteral("Warning, this date range may take a while to show, do you wish to continue?"),
                       msg::YesNo) == msg::Yes;
}

void reportExport(const QString& path, const grid::ExportResult& result, const QString& chosen) {
    // Shown with the platform's separators in both messages.
    const QString shown = QDir::toNativeSeparators(path);
    switch (result.status) {
    // Nothing is shown on cancel, nor for any status this switch does not list.
    case grid::ExportResult::Cancelled: return;
    case grid::ExportResult::Written:
        msg::msgBox(QStringLiteral("Export Complete.") +
                        (path == chosen ? QString() : QStringLiteral("\nThe file was written as \"%1\".").arg(shown)),
                    msg::Information, QStringLiteral("Message"));
        return;
    case grid::ExportResult::Failed:
        msg::msgBox(QStringLiteral("The export failed.\n\"%1\" could not be written: %2").arg(shown, result.error),
                    msg::Exclamation, QStringLiteral("Message"));
        return;
    }
}

// Fills the summary window's shared hooks for the Log Book tab and the Print and Export buttons;
// those buttons do nothing of this file's until it has run.
void ConnectSummaryReports() {
    summary::SummaryWindows& parts = summary::summaryWindows();
    parts.logBook.connect = logbook::connectTab;
    parts.logBook.layout = logbook::LogBookSet;
    parts.print = cmdPrint_Click;
    parts.exportTable = cmdExport_Click;
}

}  // namespace reports
