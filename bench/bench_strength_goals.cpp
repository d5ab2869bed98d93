// The goal builder over a catalogue of 1,000 exercises with an athlete's
// goals: opening the window (the goals are read in one query), generating
// every goal and saving them. Run: ./bench/bench_strength_goals

#include "generated.h"

#include "base/databases.h"
#include "base/globals.h"
#include "platform/grid/grid.h"
#include "platform/messages/messages.h"
#include "platform/style/appstyle.h"
#include "shell/eventloop.h"
#include "strength/frmStrengthGoals.h"

#include <QApplication>
#include <QPushButton>
#include <benchmark/benchmark.h>

namespace {

// The catalogue grown to 1,000 exercises and a year of one athlete with a
// goal for every listed exercise; the foods library as shipped.
GeneratedFolder& catalogue() {
    static GeneratedFolder& folder = []() -> GeneratedFolder& {
        generate::Options options = tenYearsOptions();
        options.athletes = 1;
        options.years = 1;
        options.libraryFoods = 0;
        options.strengthExercises = 1000;
        options.strengthGoals = true;
        GeneratedFolder& f = generated(options);
        CurrentUserID = f.userIds.front();
        const db::Rows athlete =
            UserDb.select("SELECT sex, Workout_In FROM User_Info WHERE User_ID = ?", {CurrentUserID});
        UserSex = athlete.first().text(0);
        WeightUnit = athlete.first().text(1);
        msg::setMessageResponder([](const QString&, int, const QString&) { return int(msg::Yes); });
        return f;
    }();
    return folder;
}

void OpenGoalBuilderOverAThousandExercises(benchmark::State& state) {
    catalogue();
    for (auto _ : state) {
        frmStrengthGoals* w = frmStrengthGoals::instance();
        benchmark::DoNotOptimize(w->SS1->maxRows());
        state.PauseTiming();
        state.counters["rows"] = w->SS1->maxRows();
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
    eventloop::choose();  // as the program does
    QApplication app(argc, argv);
    appstyle::install();
    benchmark::Initialize(&argc, argv);
    catalogue();
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
