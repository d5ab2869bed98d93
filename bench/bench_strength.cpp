// The strength log on ten years of generated workouts (about 2,100 days of 25
// sets: four workouts a week, five exercises of five sets each): the History
// tab's chart over the whole ten years, for the whole workout and for one
// exercise, against the same rows summed by a plain query; opening a logged
// workout against loading another logged day into the open log.
// Run: ./bench/bench_strength

#include "generated.h"
#include "showspare.h"
#include "rawquery.h"

#include "base/forms.h"
#include "base/databases.h"
#include "base/globals.h"
#include "planner/frmSched2.h"
#include "planner/planner.h"
#include "platform/calendar/monthcalendar.h"
#include "platform/chart/chart.h"
#include "platform/edits/dateedit.h"
#include "platform/grid/grid.h"
#include "platform/lists/combobox.h"
#include "platform/style/appstyle.h"
#include "platform/tabs/tabstrip.h"
#include "shell/eventloop.h"
#include "shell/frmMain.h"
#include "shell/frmOpen.h"
#include "strength/frmStrengthLog.h"
#include "strength/strengthdata.h"

#include <QApplication>
#include <QPushButton>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <cstdlib>

namespace {

// One athlete in pounds, signed in on the sign-in window; the planner on the last day.
GeneratedFolder& tenYearsOfWorkouts() {
    static GeneratedFolder& folder = []() -> GeneratedFolder& {
        generate::Options options = tenYearsOptions();
        options.athletes = 1;
        options.strengthDaysPerWeek = 4;
        options.strengthSets = 25;
        GeneratedFolder& f = generated(options);
        InstallMainFrame();
        frmMain::instance()->showNormal();
        frmMain::instance()->resize(1100, 760);
        frmOpen::instance()->Command1->click();
        QApplication::processEvents();
        if (!frmSched2::isLoaded()) {
            std::fprintf(stderr, "the planner is not on screen\n");
            std::exit(1);
        }
        frmSched2::loadedPlanner()->CalView->setValue(f.last());
        return f;
    }();
    return folder;
}

QDate firstDay() { return tenYearsOfWorkouts().first(); }
QDate lastDay() { return tenYearsOfWorkouts().last(); }

// The strength log open on a new workout, on its History tab over the ten years.
frmStrengthLog* historyOverTenYears(int report, const QString& field = {}) {
    tenYearsOfWorkouts();
    NewEntry = true;
    PassedText = QStringLiteral("Full Body");
    frmStrengthLog* f = frmStrengthLog::instance();
    f->show();
    f->Tab1->setSelectedTab(3);
    f->txtStart->setValue(firstDay());
    f->txtEnd->setValue(lastDay());
    f->cboReport->setListIndex(report);
    if (!field.isEmpty()) SelectListItem(f->cbofield, field);
    QApplication::processEvents();
    return f;
}

void StrengthHistoryTenYears(benchmark::State& state) {
    frmStrengthLog* f = historyOverTenYears(0);
    for (auto _ : state) {
        f->cbofield_Click();
        QApplication::processEvents();  // the chart is drawn
    }
    state.counters["points"] = f->Graph1->pointCount(1);
    f->close();
    QApplication::processEvents();
}
BENCHMARK(StrengthHistoryTenYears)->Unit(benchmark::kMillisecond);

// The rows and totals alone, without the chart.
void HistoryTotalsTenYears(benchmark::State& state) {
    const QString user = tenYearsOfWorkouts().userIds.front();
    for (auto _ : state)
        benchmark::DoNotOptimize(
            strength::dayTotals(strength::historySets(UserDb, user, firstDay(), lastDay(), 0, {}), true));
}
BENCHMARK(HistoryTotalsTenYears)->Unit(benchmark::kMillisecond);

void HistoryChartTenYearsOneExercise(benchmark::State& state) {
    frmStrengthLog* f = historyOverTenYears(5, QStringLiteral("Squat"));
    for (auto _ : state) {
        f->cbofield_Click();
        QApplication::processEvents();
    }
    state.counters["points"] = f->Graph1->pointCount(1);
    f->close();
    QApplication::processEvents();
}
BENCHMARK(HistoryChartTenYearsOneExercise)->Unit(benchmark::kMillisecond);

// The floor of StrengthHistoryTenYears: the plain query that sums the same
// sets by day.
void RawStrengthHistoryTenYears(benchmark::State& state) {
    const QStringList bound{tenYearsOfWorkouts().userIds.front(), firstDay().toString(Qt::ISODate),
                            lastDay().toString(Qt::ISODate)};
    int days = 0;
    for (auto _ : state)
        days = rawQuery(UserDb.handle(),
                        "SELECT \"Date\", total(Reps * weight) FROM Daily_Weights WHERE User_ID = ? AND \"Date\" "
                        "BETWEEN ? AND ? GROUP BY \"Date\" ORDER BY \"Date\"",
                        bound);
    state.counters["points"] = days;
}
BENCHMARK(RawStrengthHistoryTenYears)->Unit(benchmark::kMillisecond);

struct LoggedWorkout {
    QDate day;
    QString key, name;
};

// The athlete's last two strength workouts.
const std::vector<LoggedWorkout>& lastTwoWorkouts() {
    static const std::vector<LoggedWorkout> list = [] {
        std::vector<LoggedWorkout> out;
        for (const db::Row r : UserDb.select("SELECT \"Date\", \"Key\", Name FROM calendar WHERE User_ID = ? AND "
                                             "WorkoutType = 'Strength' ORDER BY \"Date\" DESC, \"Key\" DESC LIMIT 2",
                                             {tenYearsOfWorkouts().userIds.front()}))
            out.push_back({QDate::fromString(r.text(0), Qt::ISODate), r.text(1), r.text(2)});
        return out;
    }();
    return list;
}

void handOver(const LoggedWorkout& w) {
    frmSched2::loadedPlanner()->CalView->setValue(w.day);
    NewEntry = false;
    EntryKey = w.key;
    EntryName = w.name;
}

// Opening the log on a logged workout (built, loaded and painted), against
// loading another logged day into the open log.
void OpenStrengthLog(benchmark::State& state) {
    handOver(lastTwoWorkouts().front());
    for (auto _ : state) {
        frmStrengthLog* f = frmStrengthLog::instance();
        f->show();
        QApplication::processEvents();  // painted
        state.PauseTiming();
        f->close();
        QApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        forms::buildSpares();  // the idle moment before the athlete opens it again,
        QApplication::processEvents();  // with what the building queued
        state.ResumeTiming();
    }
}
BENCHMARK(OpenStrengthLog)->Unit(benchmark::kMillisecond);

void DayChangeStrengthLog(benchmark::State& state) {
    const std::vector<LoggedWorkout>& two = lastTwoWorkouts();
    handOver(two.front());
    frmStrengthLog* f = frmStrengthLog::instance();
    f->show();
    QApplication::processEvents();
    size_t next = 1;
    for (auto _ : state) {
        state.PauseTiming();
        handOver(two[next++ % two.size()]);  // the planner's own day change is not the log's
        QApplication::processEvents();
        state.ResumeTiming();
        f->LoadStrength();
        f->LoadPsych();
        QApplication::processEvents();  // painted
    }
    state.counters["sets"] = f->SS1->maxRows();
    f->close();
    QApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}
BENCHMARK(DayChangeStrengthLog)->Unit(benchmark::kMillisecond);

// The spare shown with no day loaded (showspare.h): what Qt alone costs of an opening.
void ShowSpareStrengthLog(benchmark::State& state) {
    handOver(lastTwoWorkouts().front());
    showSpare<frmStrengthLog>(state);
}
BENCHMARK(ShowSpareStrengthLog)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    eventloop::choose();  // as the program does
    QApplication app(argc, argv);
    appstyle::install();
    QApplication::setApplicationName(QStringLiteral("Verbeno"));
    benchmark::Initialize(&argc, argv);
    FormSlot<frmStrengthLog>::keepSpare();  // as the program does once an athlete is signed in
    forms::keepSpares(true);
    tenYearsOfWorkouts();
    profileFromHere();
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
