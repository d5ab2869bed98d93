// The strength log on ten years of workouts (about 2,100 days of 25 sets):
// the History tab's chart over the whole ten years, for the whole workout and
// for one exercise, and opening a logged workout. Run: ./bench/bench_strength
//
// The records are seeded here: four workouts a week for ten years, five
// exercises of five sets each, rotating through twelve exercises.

#include "base/databases.h"
#include "base/globals.h"
#include "planner/calendarentries.h"
#include "planner/frmSched2.h"
#include "planner/planner.h"
#include "platform/calendar/monthcalendar.h"
#include "platform/chart/chart.h"
#include "platform/edits/dateedit.h"
#include "platform/lists/combobox.h"
#include "platform/paths/paths.h"
#include "platform/tabs/tabstrip.h"
#include "shell/frmMain.h"
#include "shell/frmOpen.h"
#include "strength/frmStrengthLog.h"
#include "strength/strengthdata.h"

#include <QApplication>
#include <QPushButton>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <cstdlib>

namespace {

const QDate First(2016, 1, 4);
const QDate Last(2025, 12, 31);

struct TenYears {
    TenYears() {
        paths::setProgramFolder(dir.path());
        PrepareProgramFolder();
        OpenDatabases();
        UserDb.exec("INSERT INTO User_Info (Name, sex, Workout_In, personal_measurements) "
                    "VALUES ('Bench', 'M', 'lbs', 'lbs')");
        user = QString::number(UserDb.lastInsertId());
        const char* exercises[][2] = {{"Legs", "Squat"},          {"Chest", "Bench Press"}, {"Back", "Deadlift"},
                                      {"Back", "Lat Pulldown"},    {"Shoulders", "Press"},    {"Arms", "Barbell Curl"},
                                      {"Arms", "Triceps Pushdown"}, {"Legs", "Lunge"},        {"Legs", "Calf Raise"},
                                      {"Abs", "Crunch"},           {"Abs", "Plank"},          {"Chest", "Fly"}};
        db::Transaction t(UserDb);
        qint64 key = 0;
        int workout = 0;
        for (QDate day = First; day <= Last; day = day.addDays(1)) {
            if (day.dayOfWeek() > 4) continue;  // Monday to Thursday
            const QString date = day.toString(Qt::ISODate);
            const QString start = date + " 18:00:00";
            const QString end = date + " 19:00:00";
            ++key;
            ++workout;
            UserDb.exec("INSERT INTO calendar (User_ID, \"Date\", \"Key\", Name, WorkoutType, StartTime, EndTime, "
                        "Image, Cals, duration, Intensity, Complete) VALUES (?, ?, ?, 'Full Body', 'Strength', ?, ?, "
                        "2, 420, '01:00', 5, -1)",
                        {user, date, key, start, end});
            int order = 0;
            for (int e = 0; e < 5; ++e) {
                const auto& ex = exercises[(workout + e) % 12];
                for (int set = 1; set <= 5; ++set)
                    UserDb.exec("INSERT INTO Daily_Weights (User_ID, \"Date\", Name, \"Key\", StartTime, EndTime, "
                                "muscle_group, exercise, Sets, Reps, weight, Intensity, Goal, Comments, worder) "
                                "VALUES (?, ?, 'Full Body', ?, ?, ?, ?, ?, ?, ?, ?, '7', '', '', ?)",
                                {user, date, QString::number(key), start, end, ex[0], ex[1], set, 12 - set,
                                 45.5 + 2.5 * ((workout + set) % 40), ++order});
            }
        }
        t.commit();
        InstallMainFrame();
        frmMain::instance()->showNormal();
        frmMain::instance()->resize(1100, 760);
        frmOpen::instance()->Command1->click();
        QApplication::processEvents();
        if (!frmSched2::isLoaded()) {
            std::fprintf(stderr, "the planner is not on screen\n");
            std::exit(1);
        }
        frmSched2::instance()->CalView->setValue(Last);
    }
    QTemporaryDir dir;
    QString user;
};

TenYears& tenYears() {
    static TenYears years;
    return years;
}

// The strength log open on a new workout, on its History tab over the ten years.
frmStrengthLog* historyOverTenYears(int report, const QString& field = {}) {
    tenYears();
    NewEntry = true;
    PassedText = QStringLiteral("Full Body");
    frmStrengthLog* f = frmStrengthLog::instance();
    f->show();
    f->Tab1->setSelectedTab(3);
    f->txtStart->setValue(First);
    f->txtEnd->setValue(Last);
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
    tenYears();
    for (auto _ : state)
        benchmark::DoNotOptimize(
            strength::dayTotals(strength::historySets(UserDb, tenYears().user, First, Last, 0, {}), true));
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
    tenYears();
    const QString key = UserDb.scalar("SELECT max(\"Key\") FROM calendar").toString();
    for (auto _ : state) {
        NewEntry = false;
        EntryKey = key;
        EntryName = QStringLiteral("Full Body");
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
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
