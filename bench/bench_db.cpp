// Reading ten years of an athlete's foods: the day totals over the whole
// range, as the nutrition history and the summaries ask for them. The first
// run reads the pages from the file (and decrypts them); later runs show what
// the connection's page cache keeps. Run: ./bench/bench_db

#include "generated.h"

#include "platform/db/database.h"
#include "platform/text/numtext.h"

#include <QCoreApplication>
#include <benchmark/benchmark.h>

namespace {

const QString DayTotals = QStringLiteral(
    "SELECT \"Date\", TOTAL(calories), TOTAL(protein), TOTAL(Fat), TOTAL(Carbs), TOTAL(Fiber), TOTAL(Sodium) "
    "FROM daily_nutrition WHERE User_ID = ? AND \"Date\" BETWEEN ? AND ? AND Meal_ID <> 9999 GROUP BY \"Date\"");

void TenYearsOfFoodsByDay(benchmark::State& state) {
    GeneratedFolder& data = tenYears();
    const db::Params params{data.userIds[0], txt::isoDate(data.first()), txt::isoDate(data.last())};
    for (auto _ : state) {
        const db::Rows days = UserDb.select(DayTotals, params);
        benchmark::DoNotOptimize(days.size());
    }
}
BENCHMARK(TenYearsOfFoodsByDay)->Unit(benchmark::kMillisecond)->MinTime(2.0);

// Both athletes' ten years in turn: twice the pages, as two people sharing the computer would ask.
void TenYearsOfFoodsOfBothAthletes(benchmark::State& state) {
    GeneratedFolder& data = tenYears();
    for (auto _ : state)
        for (const QString& user : data.userIds) {
            const db::Rows days = UserDb.select(DayTotals, {user, txt::isoDate(data.first()), txt::isoDate(data.last())});
            benchmark::DoNotOptimize(days.size());
        }
}
BENCHMARK(TenYearsOfFoodsOfBothAthletes)->Unit(benchmark::kMillisecond)->MinTime(2.0);

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    tenYears();
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
