// How long the grid and the chart take with the largest loads the forms give
// them: 50,000 rows of 45 columns in a grid, ten years of daily points in a
// line chart and in a bar chart. Run: ./bench/bench_widgets (offscreen unless a display is set).

#include "platform/chart/chart.h"
#include "platform/grid/grid.h"
#include "platform/style/appstyle.h"
#include "shell/eventloop.h"

#include <QApplication>
#include <QDate>
#include <benchmark/benchmark.h>
#include <cmath>

namespace {

constexpr int kRows = 50000;
constexpr int kCols = 45;

// Cell texts made once, so that the figures are the grid's own cost.
const std::vector<QString>& cellTexts() {
    static const std::vector<QString> texts = [] {
        std::vector<QString> t;
        for (int i = 0; i < 997; ++i) t.push_back(QString::number(i * 3.25, 'f', 2));
        return t;
    }();
    return texts;
}

// Rows appended one at a time, as the loaders do, then the view catches up once.
void fill(grid::Grid& g) {
    const auto& texts = cellTexts();
    g.setMaxCols(0);
    g.setMaxCols(kCols);
    g.setMaxRows(0);
    size_t k = 0;
    for (int r = 1; r <= kRows; ++r) {
        g.setMaxRows(r);
        for (int c = 1; c <= kCols; ++c) g.setText(c, r, texts[k++ % texts.size()]);
    }
    QApplication::processEvents();
}

qint64 readBack(const grid::Grid& g) {
    qint64 chars = 0;
    for (int r = 1; r <= g.maxRows(); ++r)
        for (int c = 1; c <= g.maxCols(); ++c) chars += g.text(c, r).size();
    return chars;
}

void BM_GridFill_50000x45(benchmark::State& state) {
    grid::Grid g;
    g.resize(900, 500);
    g.show();
    QApplication::processEvents();
    for (auto _ : state) fill(g);
    state.counters["cells"] = double(kRows) * kCols;
}

void BM_GridFillAndReadBack_50000x45(benchmark::State& state) {
    grid::Grid g;
    g.resize(900, 500);
    g.show();
    QApplication::processEvents();
    for (auto _ : state) {
        fill(g);
        benchmark::DoNotOptimize(readBack(g));
    }
}

void BM_GridReadBack_50000x45(benchmark::State& state) {
    grid::Grid g;
    fill(g);
    for (auto _ : state) benchmark::DoNotOptimize(readBack(g));
}

// The loaders' width rule measures every text written: its cost on the same load.
void BM_GridTextWidthOfEveryCell_50000x45(benchmark::State& state) {
    grid::Grid g;
    fill(g);
    for (auto _ : state) {
        double widest = 0;
        for (int r = 1; r <= g.maxRows(); ++r)
            for (int c = 1; c <= g.maxCols(); ++c) widest = std::max(widest, g.textWidth(g.text(c, r)));
        benchmark::DoNotOptimize(widest);
    }
}

// 3,650 labelled points set in one batch and drawn once, with its twin.
void drawDailyPoints(benchmark::State& state, chart::Kind kind) {
    chart::Chart c;
    c.resize(585, 397);
    c.setKind(kind);
    chart::Chart twin;
    twin.resize(290, 200);
    twin.setKind(kind);
    twin.shareDataWith(&c);
    c.show();
    twin.show();
    QApplication::processEvents();
    const QDate first(2015, 1, 1);
    QStringList labels;
    for (int n = 1; n <= 3650; ++n) labels << first.addDays(n - 1).toString(QStringLiteral("dd-MM-yy"));
    for (auto _ : state) {
        c.setBatched(true);
        c.setSeriesCount(1);
        c.clearPointLabels();
        for (int n = 1; n <= 3650; ++n) {
            c.setPointCount(1, n);
            c.setAxisMax(chart::Axis::X, n);
            c.setValue(1, n, 30 + 10 * std::sin(n / 20.0));
            c.addPointLabel(labels[n - 1]);
        }
        c.setAxisMax(chart::Axis::Y, 44);
        c.setBatched(false);
        QApplication::processEvents();  // the twin draws too
    }
}

void LineChart_3650Points(benchmark::State& state) { drawDailyPoints(state, chart::Kind::Line); }

// The same points as bars: far more bars than the plot has pixels.
void BarChart_3650Points(benchmark::State& state) { drawDailyPoints(state, chart::Kind::Bar); }

}  // namespace

BENCHMARK(BM_GridFill_50000x45)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_GridFillAndReadBack_50000x45)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_GridReadBack_50000x45)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_GridTextWidthOfEveryCell_50000x45)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(LineChart_3650Points)->Unit(benchmark::kMillisecond)->Iterations(10);
BENCHMARK(BarChart_3650Points)->Unit(benchmark::kMillisecond)->Iterations(10);

int main(int argc, char** argv) {
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM") && !qEnvironmentVariableIsSet("DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    eventloop::choose();  // as the program does
    QApplication app(argc, argv);
    appstyle::install();
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
