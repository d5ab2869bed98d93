// The goal builder over a catalogue of 1,000 exercises with an athlete's
// goals: opening the window (the goals are read in one query), generating
// every goal and saving them.

#include "base/databases.h"
#include "base/globals.h"
#include "platform/grid/grid.h"
#include "platform/messages/messages.h"
#include "platform/paths/paths.h"
#include "strength/frmStrengthGoals.h"
#include "strength/goals.h"

#include <QApplication>
#include <QPushButton>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

struct LargeCatalogue {
    LargeCatalogue() {
        paths::setProgramFolder(dir.path());
        PrepareProgramFolder();
        OpenDatabases();
        UserDb.exec("INSERT INTO User_Info (Name, sex, Workout_In, StrengthLevel, Strength, benchpress, deadlift, "
                    "squat) VALUES ('Bench', 'M', 'lbs', 'Intermediate', 'Strong', 200, 300, 250)");
        user = QString::number(UserDb.lastInsertId());
        CurrentUserID = user;
        UserSex = "M";
        const char* lifts[] = {"Squat", "Bench Press", "Deadlift", ""};
        {
            db::Transaction t(MainDb);
            MainDb.exec("DELETE FROM strength_exercises");
            for (int i = 0; i < 1000; ++i)
                MainDb.exec("INSERT INTO strength_exercises (muscle_group, exercise, Beginner, \"Type\", Perc_Lift, lift) "
                            "VALUES ('Back', ?, -1, 'Free Weights', ?, ?)",
                            {QString("Exercise %1").arg(i, 4, 10, QChar('0')), i % 99, lifts[i % 4]});
            t.commit();
        }
        strength::GoalSave save;
        save.unit = "lbs";
        for (const strength::GoalLine& l : strength::loadGoalLines(MainDb, UserDb, user))
            save.rows.push_back({QString::number(l.exerciseId), l.exercise, "10", "100"});
        strength::saveGoals(UserDb, user, save);
        msg::setMessageResponder([](const QString&, int, const QString&) { return int(msg::Yes); });
    }
    QTemporaryDir dir;
    QString user;
};

LargeCatalogue& catalogue() {
    static LargeCatalogue c;
    return c;
}

void OpenGoalBuilderOverAThousandExercises(benchmark::State& state) {
    catalogue();
    for (auto _ : state) {
        frmStrengthGoals* w = frmStrengthGoals::instance();
        benchmark::DoNotOptimize(w->SS1->maxRows());
        state.PauseTiming();
        FormSlot<frmStrengthGoals>::unload();
        state.ResumeTiming();
    }
}
BENCHMARK(OpenGoalBuilderOverAThousandExercises)->Unit(benchmark::kMillisecond);

void GenerateAndSaveAThousandGoals(benchmark::State& state) {
    catalogue();
    frmStrengthGoals* w = frmStrengthGoals::instance();
    for (auto _ : state) w->cmdGoals->click();
    FormSlot<frmStrengthGoals>::unload();
}
BENCHMARK(GenerateAndSaveAThousandGoals)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
