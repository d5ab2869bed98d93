// The daily summary on the generated ten-year athlete: the model of one and
// of ten years with its per-day table written, beside the plain aggregate
// queries over the same rows that any build must at least run; a full
// reload of the window (model, every grid and the balance); and the Nutrition
// and Nutrients grids refilled by their meal filter, beside the plain read of
// the same food rows; the Summary grid's columns fitted to their texts; and
// the summary of nine years printed to a PDF file,
// beside the grid's texts of ten years and the PDF writer's own cost of the
// same pages. Run: ./bench/bench_summary

#include "generated.h"
#include "windowmain.h"

#include "base/globals.h"
#include "base/printsheet.h"
#include "base/printtable.h"
#include "planner/planner.h"
#include "platform/edits/dateedit.h"
#include "platform/grid/grid.h"
#include "platform/lists/combobox.h"
#include "platform/messages/messages.h"
#include "platform/paths/paths.h"
#include "platform/printing/printing.h"
#include "platform/text/numtext.h"
#include "reports/summaryreports.h"
#include "shell/connectwindows.h"
#include "shell/frmMain.h"
#include "summary/columnfit.h"
#include "summary/frmDailySummary.h"
#include "summary/summarymodel.h"
#include "summary/summarytables.h"

#include <QApplication>
#include <QFileInfo>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPrinter>
#include <benchmark/benchmark.h>
#include <memory>

namespace {

struct Athlete {
    Athlete() : folder(&tenYears()) {
        user = folder->userIds.front();
        CurrentUserID = user;
        SetSelectedDay(folder->last());
    }
    summary::Range years(int n) const { return {folder->last().addYears(-n).addDays(1), folder->last()}; }
    GeneratedFolder* folder;
    QString user;
};

Athlete& athlete() {
    static Athlete a;
    return a;
}

// The grouped queries a per-day build cannot do without: every log's rows of
// the range, summed by day where the table holds several a day.
qint64 rawAggregates(const QString& user, const summary::Range& range) {
    const db::Params text{user, txt::isoDate(range.start), txt::isoDate(range.end)};
    const db::Params number{user.toLongLong(), txt::isoDate(range.start), txt::isoDate(range.end)};
    qint64 rows = 0;
    for (const auto& [sql, params] : std::initializer_list<std::pair<const char*, const db::Params*>>{
             {"SELECT \"Date\", FeelWell, sleep, Accomplish FROM Wellness WHERE User_ID = ? AND \"Date\" BETWEEN ? AND ? "
              "ORDER BY \"Date\"", &text},
             {"SELECT \"Date\", BMR FROM WeighIn WHERE User_ID = ? AND \"Date\" BETWEEN ? AND ?", &text},
             {"SELECT \"Date\", sum(calories) FROM daily_nutrition WHERE User_ID = ? AND \"Date\" BETWEEN ? AND ? AND "
              "Meal_ID <> 9999 GROUP BY \"Date\"", &text},
             {"SELECT \"Date\", water FROM daily_water WHERE User_ID = ? AND \"Date\" BETWEEN ? AND ?", &number},
             {"SELECT \"Date\", sum(Cals), avg(Intensity) FROM Daily_Exercise WHERE User_ID = ? AND \"Date\" BETWEEN ? "
              "AND ? GROUP BY \"Date\" ORDER BY \"Date\"", &text},
             {"SELECT \"Date\", duration FROM Daily_Exercise WHERE User_ID = ? AND \"Date\" BETWEEN ? AND ? ORDER BY "
              "\"Date\"", &text},
             {"SELECT \"Date\", sum(Cals), avg(Intensity), avg(Complete) FROM calendar WHERE User_ID = ? AND \"Date\" "
              "BETWEEN ? AND ? AND WorkoutType = 'Strength' GROUP BY \"Date\" ORDER BY \"Date\"", &text},
             {"SELECT \"Date\", duration FROM calendar WHERE User_ID = ? AND \"Date\" BETWEEN ? AND ? AND WorkoutType = "
              "'Strength' ORDER BY \"Date\"", &text},
             {"SELECT \"Date\", \"Key\", sum(Reps), count(Sets) FROM Daily_Weights WHERE User_ID = ? AND \"Date\" "
              "BETWEEN ? AND ? GROUP BY \"Date\", \"Key\"", &text}})
        rows += UserDb.select(QString::fromLatin1(sql), *params).size();
    return rows;
}

void RawAggregates(benchmark::State& state) {
    const Athlete& a = athlete();
    const summary::Range range = a.years(int(state.range(0)));
    qint64 rows = 0;
    for (auto _ : state) rows = rawAggregates(a.user, range);
    state.counters["rows"] = double(rows);
}
BENCHMARK(RawAggregates)->Arg(1)->Arg(10)->Unit(benchmark::kMillisecond);

void ModelWithTmpDate(benchmark::State& state) {
    const Athlete& a = athlete();
    const summary::Range range = a.years(int(state.range(0)));
    qint64 days = 0;
    for (auto _ : state) days = qint64(summary::buildModel(UserDb, a.user, range).days.size());
    state.counters["days"] = double(days);
}
BENCHMARK(ModelWithTmpDate)->Arg(1)->Arg(10)->Unit(benchmark::kMillisecond);

// The model as the window builds it: with every food row for the Nutrition
// tab (floor: RawAggregates plus RawFoodRows).
void ModelWithFoodRows(benchmark::State& state) {
    const Athlete& a = athlete();
    const summary::Range range = a.years(int(state.range(0)));
    qint64 foods = 0;
    for (auto _ : state) {
        summary::Model m = summary::buildModel(UserDb, a.user, range);
        summary::readFoodRows(UserDb, m);
        foods = qint64(m.foodRows.size());
    }
    state.counters["foods"] = double(foods);
}
BENCHMARK(ModelWithFoodRows)->Arg(1)->Arg(10)->Unit(benchmark::kMillisecond);

void SummaryGridTexts(benchmark::State& state) {
    const Athlete& a = athlete();
    const summary::Model m = summary::buildModel(UserDb, a.user, a.years(int(state.range(0))));
    summary::prepareDisplayColumns(UserDb);
    const std::vector<summary::DisplayColumn> columns = summary::shownColumns(UserDb);
    for (auto _ : state) benchmark::DoNotOptimize(summary::summaryGrid(m, columns));
}
BENCHMARK(SummaryGridTexts)->Arg(1)->Arg(10)->Unit(benchmark::kMillisecond);

// The Summary grid's columns fitted to the texts of its day rows, measured
// once each in the grid's font (what a reload adds to SummaryGridTexts).
void SummaryColumnFit(benchmark::State& state) {
    const Athlete& a = athlete();
    const summary::Model m = summary::buildModel(UserDb, a.user, a.years(int(state.range(0))));
    summary::prepareDisplayColumns(UserDb);
    const std::vector<summary::DisplayColumn> columns = summary::shownColumns(UserDb);
    const summary::SummaryGrid texts = summary::summaryGrid(m, columns);
    grid::Grid g;
    g.setMaxCols(int(columns.size()));
    for (auto _ : state) summary::fitColumns(&g, texts.days, 1);
    state.counters["cells"] = double(texts.days.size() * columns.size());
}
BENCHMARK(SummaryColumnFit)->Arg(1)->Arg(10)->Unit(benchmark::kMillisecond);

// The summary window showing nine years, and the printer of its PDF file: an
// upright A4 sheet, as the athlete chose it.
struct NineYearsPrint {
    NineYearsPrint() : form(frmDailySummary::instance()), printer(QPrinter::HighResolution) {
        form->Form_Load();
        form->show();
        form->txtStartDate->setValue(athlete().years(9).start);
        QApplication::processEvents();
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setPageSize(QPageSize(QPageSize::A4));
        printer.setOutputFileName(pdf);
    }
    ~NineYearsPrint() {
        form->close();
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    std::unique_ptr<printing::Pages> laidOut() {
        printer.setPageOrientation(QPageLayout::Portrait);
        return sheetPages(std::make_shared<const PrintSheet>(reports::summaryPrintSheet(*form)), printer);
    }
    void count(benchmark::State& state, const printing::Pages& pages) const {
        state.counters["days"] = form->SS1->maxRows() - 3;
        state.counters["pages"] = pages.pageCount();
        state.counters["MB"] = QFileInfo(pdf).size() / 1e6;
    }
    frmDailySummary* form;
    QPrinter printer;
    const QString pdf = paths::inProgramFolder(QStringLiteral("summary.pdf"));
};

// The summary of nine years printed to a PDF file as the viewer's Print does
// once the printer is chosen: the sheet read from the window's grids, laid out
// for an upright A4 sheet (in parts across, or turned) and every page drawn.
void SummaryPrintNineYears(benchmark::State& state) {
    NineYearsPrint print;
    std::unique_ptr<printing::Pages> laid;
    for (auto _ : state) {
        laid = print.laidOut();
        if (printing::printPages(*laid, print.printer).kind != printing::Outcome::Printed)
            state.SkipWithError("not printed");
    }
    if (laid) print.count(state, *laid);
}
BENCHMARK(SummaryPrintNineYears)->Unit(benchmark::kMillisecond);

// The PDF writer's own floor under SummaryPrintNineYears: the same pages,
// read, laid out and their texts set once before, written again and again to
// the same file with the painter alone (no progress, no file under a passing
// name). What is left of our code is handing over the texts already set, the
// rules and the header cells; the rest is the writer's, whatever we do.
void PdfWriterFloorNineYears(benchmark::State& state) {
    NineYearsPrint print;
    const std::unique_ptr<printing::Pages> laid = print.laidOut();
    auto write = [&] {
        QPainter painter;
        if (!painter.begin(&print.printer)) return false;
        for (int n = 1; n <= laid->pageCount(); ++n) {
            if (n > 1) print.printer.newPage();
            laid->drawPage(painter, n);
        }
        return painter.end();
    };
    write();  // every text set once
    for (auto _ : state)
        if (!write()) state.SkipWithError("not written");
    print.count(state, *laid);
}
BENCHMARK(PdfWriterFloorNineYears)->Unit(benchmark::kMillisecond);

// The window's reload for a new start date: the model, the Summary, Exercise
// and Strength grids and the balance, drawn once.
void FullReload(benchmark::State& state) {
    const Athlete& a = athlete();
    const summary::Range range = a.years(int(state.range(0)));
    frmDailySummary* f = frmDailySummary::instance();
    f->Form_Load();
    f->show();
    for (auto _ : state) {
        f->txtStartDate->setValue(range.start);
        QApplication::processEvents();
    }
    state.counters["rows"] = f->SS1->maxRows();
    f->close();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}
BENCHMARK(FullReload)->Arg(1)->Arg(10)->Unit(benchmark::kMillisecond);

// Every food of the range with the values the two grids show: what the
// model reads once per range.
void RawFoodRows(benchmark::State& state) {
    const Athlete& a = athlete();
    const summary::Range range = a.years(int(state.range(0)));
    const db::Params params{a.user, txt::isoDate(range.start), txt::isoDate(range.end)};
    qint64 rows = 0;
    for (auto _ : state) {
        rows = 0;
        for (const db::Row r : UserDb.select(QStringLiteral("SELECT * FROM daily_nutrition WHERE User_ID = ? AND "
                                                            "\"Date\" BETWEEN ? AND ? AND Meal_ID <> 9999 ORDER BY "
                                                            "\"Date\""),
                                             params)) {
            benchmark::DoNotOptimize(r.value(4));
            ++rows;
        }
    }
    state.counters["foods"] = double(rows);
}
BENCHMARK(RawFoodRows)->Arg(1)->Arg(10)->Unit(benchmark::kMillisecond);

// The meal filter set to "Show all" on an open window: both food grids cut
// back and filled from the model, every nutrient shown, and the balance.
void NutritionGrids(benchmark::State& state) {
    const Athlete& a = athlete();
    const summary::Range range = a.years(int(state.range(0)));
    frmDailySummary* f = frmDailySummary::instance();
    f->Form_Load();
    f->show();
    f->txtStartDate->setValue(range.start);
    QApplication::processEvents();
    for (auto _ : state) {
        f->cboNutrition->setListIndex(0);
        QApplication::processEvents();
    }
    state.counters["foods"] = f->SSNutrition->maxRows() - 4;
    state.counters["nutrientCells"] = double(f->SSNutrients->maxRows() - 4) * (f->SSNutrients->maxCols() - 2);
    f->close();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}
BENCHMARK(NutritionGrids)->Arg(1)->Arg(10)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) { return runWindowBenchmarks(argc, argv, [] { athlete(); }); }
