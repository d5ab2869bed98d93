// How long formatting a number with a pattern takes: the summary and the
// reports fill hundreds of thousands of cells this way. Each run formats a
// spread of realistic values (calories, grams, hours, small and negative
// numbers). Run: ./bench/bench_format

#include "platform/text/numtext.h"

#include <QLocale>
#include <benchmark/benchmark.h>
#include <vector>

namespace {

const std::vector<double>& values() {
    static const std::vector<double> v = [] {
        std::vector<double> out;
        unsigned seed = 12345;
        auto next = [&seed] {
            seed = seed * 1103515245u + 12345u;
            return double((seed >> 8) & 0xFFFF) / 65536.0;
        };
        for (int i = 0; i < 1024; ++i) {
            switch (i % 4) {
            case 0: out.push_back(next() * 4000); break;           // calories of a day
            case 1: out.push_back(next() * 150 - 20); break;        // grams, some negative
            case 2: out.push_back(double(int(next() * 1000)) / 10); // one-decimal values
                break;
            default: out.push_back(next() * 2.5e6); break;          // ten years of totals
            }
        }
        return out;
    }();
    return v;
}

void formatWith(benchmark::State& state, const char* pattern) {
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    const QString p = QString::fromLatin1(pattern);
    const std::vector<double>& v = values();
    size_t i = 0;
    for (auto _ : state) {
        QString s = txt::format(v[i++ & 1023], p);
        benchmark::DoNotOptimize(s);
    }
    state.SetItemsProcessed(state.iterations());
}

void BM_Format_Summary(benchmark::State& s) { formatWith(s, "#,##0.#"); }
void BM_Format_OneDecimal(benchmark::State& s) { formatWith(s, "#,##0.0"); }
void BM_Format_Plain(benchmark::State& s) { formatWith(s, "0.0"); }
void BM_Format_Whole(benchmark::State& s) { formatWith(s, "#,###"); }
void BM_Format_Standard(benchmark::State& s) { formatWith(s, "Standard"); }
void BM_Format_Fixed(benchmark::State& s) { formatWith(s, "Fixed"); }
void BM_Format_Percent(benchmark::State& s) { formatWith(s, "Percent"); }

// A pattern text made anew for every call (not one literal): found by its
// text instead of its address.
void BM_Format_PatternMadeEachCall(benchmark::State& state) {
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    const std::vector<double>& v = values();
    size_t i = 0;
    for (auto _ : state) {
        const QString p = QString::fromLatin1("#,##0.#");
        QString s = txt::format(v[i++ & 1023], p);
        benchmark::DoNotOptimize(s);
    }
    state.SetItemsProcessed(state.iterations());
}

}  // namespace

BENCHMARK(BM_Format_Summary);
BENCHMARK(BM_Format_OneDecimal);
BENCHMARK(BM_Format_Plain);
BENCHMARK(BM_Format_Whole);
BENCHMARK(BM_Format_Standard);
BENCHMARK(BM_Format_Fixed);
BENCHMARK(BM_Format_Percent);
BENCHMARK(BM_Format_PatternMadeEachCall);

BENCHMARK_MAIN();
