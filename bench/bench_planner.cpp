// The planner's own code on ten years of generated records (two athletes):
// opening the planner, marking every day of its calendar, moving to another
// day (log, day view, day items, balance, water), rebuilding the day view and
// computing the day's balance. Run: ./bench/bench_planner

#include "generated.h"

#include "shell/connectwindows.h"
#include "shell/eventloop.h"
#include "shell/frmMain.h"
#include "shell/frmOpen.h"
#include "planner/dayentries.h"
#include "planner/frmSched2.h"
#include "planner/planner.h"
#include "platform/calendar/monthcalendar.h"
#include "platform/dayview/dayview.h"
#include "platform/lists/combobox.h"
#include "platform/style/appstyle.h"

#include <QApplication>
#include <QPushButton>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <cstdlib>

namespace {

// Signs the first athlete in as a user does, on the sign-in window, once; the
// planner then is the one on screen (a benchmark may have closed and reopened it).
frmSched2* signedInPlanner() {
    static const bool signedIn = [] {
        tenYears();
        frmMain::instance()->showNormal();
        frmMain::instance()->resize(1100, 760);
        frmOpen* open = frmOpen::instance();
        open->Combo1->setListIndex(0);
        open->Command1->click();
        QApplication::processEvents();
        return frmSched2::isLoaded();
    }();
    if (!signedIn || !frmSched2::isLoaded() || !frmSched2::loadedPlanner()->isVisible()) {
        std::fprintf(stderr, "the planner is not on screen\n");
        std::exit(1);
    }
    return frmSched2::loadedPlanner();
}

// Two busy days of the signed-in athlete near the end of the ten years: the
// last with a strength workout (a Monday or Friday), the last with an endurance one.
QDate lastDayWith(const QString& workoutType) {
    return QDate::fromString(UserDb.scalar(QStringLiteral("SELECT max(\"Date\") FROM calendar WHERE User_ID = ? "
                                                          "AND WorkoutType = ?"),
                                           {CurrentUserID, workoutType})
                                 .toString(),
                             Qt::ISODate);
}

void PlannerOpensOnTenYears(benchmark::State& state) {
    signedInPlanner();
    for (auto _ : state) {
        state.PauseTiming();
        UnloadPlanner();
        QApplication::processEvents();
        // The closed planner goes now, as it would in the event loop: kept, the
        // windows would pile up and the figure measure them.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        state.ResumeTiming();
        ShowPlanner();
        QApplication::processEvents();
    }
}
BENCHMARK(PlannerOpensOnTenYears)->Unit(benchmark::kMillisecond);

void MarkEveryDayOfTenYears(benchmark::State& state) {
    frmSched2* planner = signedInPlanner();
    for (auto _ : state) planner->LoadCalendarImages(QDate(), 0);
}
BENCHMARK(MarkEveryDayOfTenYears)->Unit(benchmark::kMillisecond);

void ChangeOfSelectedDay(benchmark::State& state) {
    frmSched2* planner = signedInPlanner();
    const QDate dayA = lastDayWith(QStringLiteral("Strength"));
    const QDate dayB = lastDayWith(QStringLiteral("Exercise"));
    bool a = false;
    for (auto _ : state) {
        planner->CalView->setValue((a = !a) ? dayA : dayB);
        QApplication::processEvents();
    }
    // The day really changed: the day view shows the selected day's entries.
    const QDate shown = planner->CalView->value();
    if (planner->DayView->date() != shown ||
        planner->DayView->count() != int(planner::dayEntries(UserDb, CurrentUserID, shown).size()))
        state.SkipWithError("the day view did not follow the calendar");
}
BENCHMARK(ChangeOfSelectedDay)->Unit(benchmark::kMillisecond);

void LoadDayViewOfOneDay(benchmark::State& state) {
    frmSched2* planner = signedInPlanner();
    planner->CalView->setValue(lastDayWith(QStringLiteral("Strength")));
    for (auto _ : state) planner->LoadDayView();
}
BENCHMARK(LoadDayViewOfOneDay)->Unit(benchmark::kMicrosecond);

void DayBalanceOfOneDay(benchmark::State& state) {
    frmSched2* planner = signedInPlanner();
    planner->CalView->setValue(lastDayWith(QStringLiteral("Strength")));
    for (auto _ : state) UpdateDayBalance();
}
BENCHMARK(DayBalanceOfOneDay)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("DISPLAY") && qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    eventloop::choose();  // as the program does
    QApplication app(argc, argv);
    appstyle::install();
    InstallMainFrame();
    ConnectWindows();
    benchmark::Initialize(&argc, argv);
    signedInPlanner();
    profileFromHere();
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
