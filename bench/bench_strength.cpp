// The strength log on ten years of generated workouts (about 2,100 days of 25
// sets: four workouts a week, five exercises of five sets each): the History
// tab's chart over the whole ten years, for the whole workout and for one
// exercise, and opening a logged workout. Run: ./bench/bench_strength

#include "generated.h"

#include "base/databases.h"
#include "base/globals.h"
#include "planner/frmSched2.h"
#include "planner/planner.h"
#include "platform/calendar/monthcalendar.h"
#include "platform/chart/chart.h"
#include "platform/edits/dateedit.h"
#include "platform/lists/combobox.h"
#include "platform/tabs/tabstrip.h"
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
        frmSched2::instance()->CalView->setValue(f.last());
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

void HistoryChartTenYearsWholeWorkout(benchmark::State& state) {
    frmStrengthLog* f = historyOverTenYears(0);
    for (auto _ : state) {
        f->cbofield_Click();
        QApplication::processEvents();  // the chart is drawn
    }
    state.counters["points"] = f->Graph1->pointCount(1);
    f->close();
    QApplication::processEvents();
}
BENCHMARK(HistoryChartTenYearsWholeWorkout)->Unit(benchmark::kMillisecond);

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

void OpenLoggedWorkout(benchmark::State& state) {
    // The athlete's last strength workout.
    const db::Rows last = UserDb.select("SELECT \"Key\", Name FROM calendar WHERE User_ID = ? AND WorkoutType = "
                                        "'Strength' ORDER BY \"Date\" DESC, \"Key\" DESC LIMIT 1",
                                        {tenYearsOfWorkouts().userIds.front()});
    const QString key = last.first().text(0);
    const QString name = last.first().text(1);
    for (auto _ : state) {
        NewEntry = false;
        EntryKey = key;
        EntryName = name;
        frmStrengthLog* f = frmStrengthLog::instance();
        QApplication::processEvents();
        state.PauseTiming();
        f->close();
        QApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        state.ResumeTiming();
    }
}
BENCHMARK(OpenLoggedWorkout)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Verbeno"));
    benchmark::Initialize(&argc, argv);
    tenYearsOfWorkouts();
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
