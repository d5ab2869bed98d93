// The daily summary's trend charts on the generated ten-year athlete: each
// area's series (its query and row walk) beside the plain SQLite aggregate of
// the same rows and conditions; the nutrition series of one year and of ten;
// a ten-year plot in the open window, drawn; and 3,650 points as bars and as
// a line in a chart of the Graph sub-tab's size. Run: ./bench/bench_trendcharts
//
// Ratios to read from one run: <Area>Series/10 over Raw<Area>/10 (at most 3),
// NutritionSeries/10 over NutritionSeries/1 (at most 12), PlotNutrition/10
// minus RawNutrition/10 (at most 0.2 s), TrendBars_3650 over TrendLine_3650
// (at most 2).

#include "generated.h"
#include "windowmain.h"
#include "rawquery.h"

#include "base/globals.h"
#include "planner/planner.h"
#include "platform/chart/chart.h"
#include "platform/edits/dateedit.h"
#include "platform/lists/listbox.h"
#include "platform/messages/messages.h"
#include "platform/tabs/tabstrip.h"
#include "platform/text/numtext.h"
#include "shell/connectwindows.h"
#include "shell/frmMain.h"
#include "summary/fieldchoices.h"
#include "summary/frmDailySummary.h"
#include "trends/trendcharts.h"
#include "trends/trenddata.h"

#include <QApplication>
#include <benchmark/benchmark.h>
#include <cmath>

namespace {

struct Athlete {
    Athlete() : folder(&tenYears()) {
        user = folder->userIds.front();
        CurrentUserID = user;
        SetSelectedDay(folder->last());
        summary::prepareNutrientColumns(UserDb);
        trends::prepareStrengthDurations(UserDb, user, years(10));
    }
    trends::Range years(int n) const { return {folder->last().addYears(-n).addDays(1), folder->last()}; }
    QStringList bound(int n, bool numberId = false) const {
        const trends::Range r = years(n);
        Q_UNUSED(numberId);
        return {user, txt::isoDate(r.start), txt::isoDate(r.end)};
    }
    GeneratedFolder* folder;
    QString user;
};

Athlete& athlete() {
    static Athlete a;
    return a;
}

// ---------------------------------------------------------------- series and their floors

void NutritionSeries(benchmark::State& state) {
    const Athlete& a = athlete();
    trends::NutritionChoice c;
    c.nutrient = QStringLiteral("Calories");
    int points = 0;
    for (auto _ : state) points = trends::nutritionSeries(UserDb, a.user, a.years(int(state.range(0))), c).size();
    state.counters["points"] = points;
}
BENCHMARK(NutritionSeries)->Arg(1)->Arg(10)->Unit(benchmark::kMillisecond);

void RawNutrition(benchmark::State& state) {
    const Athlete& a = athlete();
    int rows = 0;
    for (auto _ : state)
        rows = rawQuery(UserDb.handle(),
                        "SELECT \"Date\", sum(calories) FROM daily_nutrition WHERE User_ID = ? AND Meal_ID <> 9999 "
                        "AND \"Date\" BETWEEN ? AND ? GROUP BY \"Date\" ORDER BY \"Date\"",
                        a.bound(int(state.range(0))));
    state.counters["points"] = rows;
}
BENCHMARK(RawNutrition)->Arg(1)->Arg(10)->Unit(benchmark::kMillisecond);

// Speed in the athlete's unit: every workout's distance converted and divided by its hours.
void ExerciseSeries(benchmark::State& state) {
    const Athlete& a = athlete();
    trends::ExerciseChoice c;
    c.measure = trends::ActualSpeed;
    c.unit = QStringLiteral("km");
    int points = 0;
    for (auto _ : state) points = trends::exerciseSeries(UserDb, a.user, a.years(int(state.range(0))), c).size();
    state.counters["points"] = points;
}
BENCHMARK(ExerciseSeries)->Arg(10)->Unit(benchmark::kMillisecond);

void RawExercise(benchmark::State& state) {
    const Athlete& a = athlete();
    int rows = 0;
    for (auto _ : state)
        rows = rawQuery(UserDb.handle(),
                        "SELECT \"Date\", Distance, DistanceUnit, duration FROM Daily_Exercise WHERE User_ID = ? AND "
                        "\"Date\" BETWEEN ? AND ? ORDER BY \"Date\", StartTime",
                        a.bound(int(state.range(0))));
    state.counters["points"] = rows;
}
BENCHMARK(RawExercise)->Arg(10)->Unit(benchmark::kMillisecond);

// Repetitions per workout: the set rows summed by workout.
void StrengthSeries(benchmark::State& state) {
    const Athlete& a = athlete();
    trends::StrengthChoice c;
    c.measure = trends::RepsByWorkout;
    int points = 0;
    for (auto _ : state) points = trends::strengthSeries(UserDb, a.user, a.years(int(state.range(0))), c).size();
    state.counters["points"] = points;
}
BENCHMARK(StrengthSeries)->Arg(10)->Unit(benchmark::kMillisecond);

void RawStrength(benchmark::State& state) {
    const Athlete& a = athlete();
    int rows = 0;
    for (auto _ : state)
        rows = rawQuery(UserDb.handle(),
                        "SELECT \"Date\", sum(Reps) FROM Daily_Weights WHERE User_ID = ? AND \"Date\" BETWEEN ? AND ? "
                        "GROUP BY \"Date\", \"Key\" ORDER BY \"Date\", min(StartTime), \"Key\"",
                        a.bound(int(state.range(0))));
    state.counters["points"] = rows;
}
BENCHMARK(RawStrength)->Arg(10)->Unit(benchmark::kMillisecond);

// The duration of each day's strength work, its hours prepared first (nothing changed: nothing written).
void StrengthDurationSeries(benchmark::State& state) {
    const Athlete& a = athlete();
    trends::StrengthChoice c;
    c.measure = trends::Duration;
    int points = 0;
    for (auto _ : state) {
        trends::prepareStrengthDurations(UserDb, a.user, a.years(int(state.range(0))));
        points = trends::strengthSeries(UserDb, a.user, a.years(int(state.range(0))), c).size();
    }
    state.counters["points"] = points;
}
BENCHMARK(StrengthDurationSeries)->Arg(10)->Unit(benchmark::kMillisecond);

void RawStrengthDuration(benchmark::State& state) {
    const Athlete& a = athlete();
    int rows = 0;
    for (auto _ : state)
        rows = rawQuery(UserDb.handle(),
                        "SELECT \"Date\", sum(Duration2) FROM calendar WHERE WorkoutType = 'Strength' AND User_ID = ? "
                        "AND \"Date\" BETWEEN ? AND ? GROUP BY \"Date\" ORDER BY \"Date\"",
                        a.bound(int(state.range(0))));
    state.counters["points"] = rows;
}
BENCHMARK(RawStrengthDuration)->Arg(10)->Unit(benchmark::kMillisecond);

// The wake-up time of every journal day: a 12-hour text turned into the hour of the day.
void WellnessSeries(benchmark::State& state) {
    const Athlete& a = athlete();
    trends::WellnessChoice c;
    c.measure = trends::WakeupTime;
    int points = 0;
    for (auto _ : state) points = trends::wellnessSeries(UserDb, a.user, a.years(int(state.range(0))), c).size();
    state.counters["points"] = points;
}
BENCHMARK(WellnessSeries)->Arg(10)->Unit(benchmark::kMillisecond);

void RawWellness(benchmark::State& state) {
    const Athlete& a = athlete();
    int rows = 0;
    for (auto _ : state)
        rows = rawQuery(UserDb.handle(),
                        "SELECT \"Date\", wakeup FROM Wellness WHERE \"Date\" BETWEEN ? AND ? AND User_ID = ? "
                        "ORDER BY \"Date\"",
                        [&] {
                            QStringList b = a.bound(int(state.range(0)));
                            b.move(0, 2);
                            return b;
                        }());
    state.counters["points"] = rows;
}
BENCHMARK(RawWellness)->Arg(10)->Unit(benchmark::kMillisecond);

// ---------------------------------------------------------------- the window

// The nutrition chart of the open window over the range, redrawn as a click
// on its "Refresh"-less measure list does: the series, both charts filled,
// and the area chart drawn.
void PlotNutrition(benchmark::State& state) {
    const Athlete& a = athlete();
    frmDailySummary* f = frmDailySummary::instance();
    f->Form_Load();
    f->show();
    f->TotalsTab->setSelectedTab(2);
    f->tabNutrition->setSelectedTab(3);
    trends::TrendCharts* t = trends::TrendCharts::of(*f);
    t->startBox[0]->setValue(a.years(int(state.range(0))).start);
    QApplication::processEvents();
    for (auto _ : state) {
        t->lstNutritionDetail->setListIndex(1);  // Calories
        QApplication::processEvents();
    }
    state.counters["points"] = t->chrt[0]->pointCount(1);
    f->close();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}
BENCHMARK(PlotNutrition)->Arg(1)->Arg(10)->Unit(benchmark::kMillisecond);

// ---------------------------------------------------------------- bars and lines

// 3,650 daily points filled whole and drawn in a chart of the Graph sub-tab's size.
void drawTrend(benchmark::State& state, chart::Kind kind) {
    chart::Chart c;
    c.resize(585, 365);
    c.setKind(kind);
    c.show();
    QApplication::processEvents();
    const QDate first(2016, 7, 1);
    std::vector<double> values;
    QStringList labels;
    for (int n = 1; n <= 3650; ++n) {
        values.push_back(30 + 10 * std::sin(n / 20.0));
        labels << trends::pointLabel(first.addDays(n - 1));
    }
    for (auto _ : state) {
        c.setBatched(true);
        c.setSeriesCount(1);
        c.setValues(1, values);
        c.setPointLabels(labels);
        c.setAxisMax(chart::Axis::X, 3650);
        c.setAxisMax(chart::Axis::Y, 44);
        c.setBatched(false);
        c.repaint();
        QApplication::processEvents();
        // The next fill counts as new labels.
        labels.first() += QString();
        c.clearPointLabels();
    }
}
void TrendLine_3650(benchmark::State& state) { drawTrend(state, chart::Kind::Line); }
void TrendBars_3650(benchmark::State& state) { drawTrend(state, chart::Kind::Bar); }
BENCHMARK(TrendLine_3650)->Unit(benchmark::kMillisecond);
BENCHMARK(TrendBars_3650)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) { return runWindowBenchmarks(argc, argv, [] { athlete(); }); }
