// The daily summary's log book and the data export on the generated ten-year
// athlete (two athletes, a note on about every other day, about ten foods a
// day), each beside the plain read of the same rows that any build must at
// least do:
//   RawNotes              SELECT "Date", Log of the ten years (the floor)
//   LogBookPage           the notes read, turned to text and written as LogBook.htm
//   LogBookText           the same notes written as the log book's text file
//   LogBookLoad           the Log Book tab's rebuild in the summary window: list,
//                         page written and laid out in the page view
//   SummaryOpenOneYear    the summary window's load over the last day, on a one-year athlete
//   SummaryOpen           the same on the ten-year athlete: opening does not grow with the years
//   RawNutrition          the data export's Nutrition rows of ten years, read plainly
//   NutritionLoad         the export window's grid filled with those rows
//   NutritionTextExport   that grid written as TAB text
//   NutritionWorkbook     that grid written as a workbook, days and numbers as values
// Run: ./bench/bench_logbook

#include "generated.h"
#include "windowmain.h"

#include "base/globals.h"
#include "planner/planner.h"
#include "platform/db/database.h"
#include "platform/edits/dateedit.h"
#include "platform/grid/grid.h"
#include "platform/lists/combobox.h"
#include "platform/lists/listbox.h"
#include "platform/messages/messages.h"
#include "platform/tabs/tabstrip.h"
#include "platform/text/numtext.h"
#include "reports/dataexport.h"
#include "reports/frmExport.h"
#include "reports/logbook.h"
#include "shell/connectwindows.h"
#include "shell/frmMain.h"
#include "summary/frmDailySummary.h"

#include <QApplication>
#include <QFileInfo>
#include <benchmark/benchmark.h>

namespace {

// The first athlete of a data set, signed in on the set's last day.
void signIn(const GeneratedFolder& folder) {
    CurrentUserID = folder.userIds.front();
    CurrentUserName = UserDb.scalar("SELECT Name FROM User_Info WHERE User_ID = ?", {CurrentUserID}).toString();
    SetSelectedDay(folder.last());
}

struct Athlete {
    Athlete() : folder(&tenYears()) {}
    QDate first() const { return folder->first(); }
    QDate last() const { return folder->last(); }
    GeneratedFolder* folder;
};

// The ten-year athlete, signed in (again, after a benchmark on another set).
Athlete& athlete() {
    static Athlete a;
    signIn(tenYears());
    return a;
}

void RawNotes(benchmark::State& state) {
    const Athlete& a = athlete();
    qint64 rows = 0;
    for (auto _ : state)
        rows = UserDb
                   .select("SELECT \"Date\", Log FROM daily_log WHERE User_ID = ? AND \"Date\" BETWEEN ? AND ? "
                           "ORDER BY \"Date\"",
                           {CurrentUserID, txt::isoDate(a.first()), txt::isoDate(a.last())})
                   .size();
    state.counters["notes"] = double(rows);
}
BENCHMARK(RawNotes)->Unit(benchmark::kMillisecond);

void LogBookPage(benchmark::State& state) {
    const Athlete& a = athlete();
    QString page;
    for (auto _ : state) page = reports::WriteLogBookPage(UserDb, CurrentUserID, CurrentUserName, a.first(), a.last());
    state.counters["MB"] = QFileInfo(paths::inProgramFolder(page)).size() / 1e6;
}
BENCHMARK(LogBookPage)->Unit(benchmark::kMillisecond);

void LogBookText(benchmark::State& state) {
    const Athlete& a = athlete();
    const QString path = paths::inProgramFolder("Log book.txt");
    for (auto _ : state) reports::WriteLogBookText(UserDb, CurrentUserID, CurrentUserName, a.first(), a.last(), path);
    state.counters["MB"] = QFileInfo(path).size() / 1e6;
}
BENCHMARK(LogBookText)->Unit(benchmark::kMillisecond);

// The tab's rebuild for the ten years, as a new end date starts it.
void LogBookLoad(benchmark::State& state) {
    const Athlete& a = athlete();
    frmDailySummary* f = frmDailySummary::instance();
    f->Form_Load();
    f->show();
    f->TotalsTab->setSelectedTab(7);
    f->txtLogStartDate->setValue(a.first());
    QApplication::processEvents();
    for (auto _ : state) {
        f->txtLogEndDate->setValue(a.last());
        QApplication::processEvents();
    }
    state.counters["days"] = f->findChild<lists::ListBox*>("lstLogBook")->listCount();
    f->close();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}
BENCHMARK(LogBookLoad)->Unit(benchmark::kMillisecond);

void openSummary(benchmark::State& state) {
    for (auto _ : state) {
        frmDailySummary* f = frmDailySummary::instance();
        f->Form_Load();
        f->show();
        QApplication::processEvents();
        state.PauseTiming();
        f->close();
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        state.ResumeTiming();
    }
}

void SummaryOpenOneYear(benchmark::State& state) {
    generate::Options oneYear = tenYearsOptions();
    oneYear.years = 1;
    signIn(generated(oneYear));
    openSummary(state);
}
BENCHMARK(SummaryOpenOneYear)->Unit(benchmark::kMillisecond);

void SummaryOpen(benchmark::State& state) {
    athlete();
    openSummary(state);
}
BENCHMARK(SummaryOpen)->Unit(benchmark::kMillisecond);

void RawNutrition(benchmark::State& state) {
    const Athlete& a = athlete();
    qint64 rows = 0;
    for (auto _ : state)
        rows = UserDb
                   .select("SELECT a.*, b.meal FROM daily_nutrition a JOIN setup_meals b ON a.Meal_ID = b.Meal_ID "
                           "WHERE a.User_ID = ? AND a.\"Date\" BETWEEN ? AND ? ORDER BY a.\"Date\", b.meal, a.Name",
                           {CurrentUserID, txt::isoDate(a.first()), txt::isoDate(a.last())})
                   .size();
    state.counters["rows"] = double(rows);
}
BENCHMARK(RawNutrition)->Unit(benchmark::kMillisecond);

frmExport* nutritionExport() {
    const Athlete& a = athlete();
    frmExport* f = frmExport::instance();
    f->Form_Load();
    f->Loading = true;
    f->txtStartDate->setValue(a.first());
    f->txtEndDate->setValue(a.last());
    f->Loading = false;
    return f;
}

void NutritionLoad(benchmark::State& state) {
    frmExport* f = nutritionExport();
    for (auto _ : state) f->cboCatagory->setListIndex(2);
    state.counters["rows"] = f->SS1->maxRows();
    state.counters["cols"] = f->SS1->maxCols();
    f->close();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}
BENCHMARK(NutritionLoad)->Unit(benchmark::kMillisecond);

void NutritionTextExport(benchmark::State& state) {
    frmExport* f = nutritionExport();
    f->cboCatagory->setListIndex(2);
    const QString path = paths::inProgramFolder("Nutrition.txt");
    const QString log = paths::inProgramFolder("export.log");
    for (auto _ : state)
        f->SS1->exportToTextFile(path, QString(), "\t", "\r", grid::ExportColHeaders | grid::ExportShownText, log);
    state.counters["MB"] = QFileInfo(path).size() / 1e6;
    f->close();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}
BENCHMARK(NutritionTextExport)->Unit(benchmark::kMillisecond);

void NutritionWorkbook(benchmark::State& state) {
    frmExport* f = nutritionExport();
    f->cboCatagory->setListIndex(2);
    const QString path = paths::inProgramFolder("Nutrition.xlsx");
    const QString log = paths::inProgramFolder("export.log");
    for (auto _ : state) f->SS1->exportToSpreadsheet(path, "Nutrition", log);
    state.counters["MB"] = QFileInfo(path).size() / 1e6;
    f->close();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}
BENCHMARK(NutritionWorkbook)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) { return runWindowBenchmarks(argc, argv, [] { athlete(); }); }
