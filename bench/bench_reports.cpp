// The nutrition reports over ten years of food logs (two athletes, twenty
// foods a day over three meals, a library of 20,000 foods): the day-totals
// and daily-foods pages of the whole ten years and of one week, the read of
// the ten years alone, and both ten-year pages shown in the page viewer
// (read, cut into parts and their first parts laid out); and the meal
// library's start-up and the loading of a saved meal. The ten-year runs are
// timed warm (the first, cold run reads the database file into the page cache
// and is not counted).
// Run: ./bench/bench_reports

#include "generated.h"

#include "base/databases.h"
#include "base/frmWebView.h"
#include "base/globals.h"
#include "meals/frmMealLibrary.h"
#include "platform/lists/combobox.h"
#include "platform/lists/listbox.h"
#include "platform/browser/pageview.h"
#include "platform/messages/messages.h"
#include "platform/style/appstyle.h"
#include "platform/text/numtext.h"
#include "reports/nutritionreports.h"
#include "shell/eventloop.h"
#include "shell/frmMain.h"

#include <QApplication>
#include <QDialog>
#include <QFileInfo>
#include <benchmark/benchmark.h>

namespace {

GeneratedFolder& data() {
    static GeneratedFolder& folder = []() -> GeneratedFolder& {
        generate::Options options = tenYearsOptions();
        options.foodsPerDay = 20;
        return generated(options);
    }();
    return folder;
}

const QString& athlete() {
    static const QString id = [] {
        CurrentUserID = data().userIds.front();
        CurrentUserName = UserDb.scalar("SELECT Name FROM User_Info WHERE User_ID = ?", {CurrentUserID}).toString();
        return CurrentUserID;
    }();
    return id;
}

QDate lastWeek() { return data().last().addDays(-6); }

void report(benchmark::State& state, bool totals, const QDate& from) {
    const QString& id = athlete();
    QString page;
    for (auto _ : state)
        page = totals ? reports::DailyTotalsReport(UserDb, id, from, data().last(), txt::isoDate(data().last()))
                      : reports::DailyNutritionReport(UserDb, id, from, data().last(), txt::isoDate(data().last()));
    state.counters["foods"] = double(reports::loadReportFoods(UserDb, id, from, data().last()).size());
    state.counters["MB"] = QFileInfo(paths::inProgramFolder(page)).size() / 1e6;
}

void DailyTotalsTenYears(benchmark::State& state) { report(state, true, data().first()); }
BENCHMARK(DailyTotalsTenYears)->Unit(benchmark::kMillisecond)->MinTime(3);

void DailyTotalsOneWeek(benchmark::State& state) { report(state, true, lastWeek()); }
BENCHMARK(DailyTotalsOneWeek)->Unit(benchmark::kMillisecond);

void DailyFoodsTenYears(benchmark::State& state) { report(state, false, data().first()); }
BENCHMARK(DailyFoodsTenYears)->Unit(benchmark::kMillisecond)->MinTime(3);

void DailyFoodsOneWeek(benchmark::State& state) { report(state, false, lastWeek()); }
BENCHMARK(DailyFoodsOneWeek)->Unit(benchmark::kMillisecond);

// A ten-year page opened in the viewer, as Print shows it.
void show(benchmark::State& state, bool totals) {
    const QString& id = athlete();
    const QString day = txt::isoDate(data().last());
    const QString page = totals ? reports::DailyTotalsReport(UserDb, id, data().first(), data().last(), day)
                                : reports::DailyNutritionReport(UserDb, id, data().first(), data().last(), day);
    int parts = 0;
    msg::setModalResponder([&parts](QDialog* d) {
        auto* viewer = static_cast<frmWebView*>(d);
        if (viewer->browser->status() == browser::PageView::Status::Loaded) parts = viewer->browser->partCount();
        d->close();
        return int(QDialog::Rejected);
    });
    for (auto _ : state) {
        ShowPageModal(page, false);
        QApplication::processEvents();
    }
    msg::setModalResponder(nullptr);
    state.counters["parts"] = parts;
    state.counters["MB"] = QFileInfo(paths::inProgramFolder(page)).size() / 1e6;
}

void ShowDailyFoodsTenYears(benchmark::State& state) { show(state, false); }
BENCHMARK(ShowDailyFoodsTenYears)->Unit(benchmark::kMillisecond)->MinTime(3);

void ShowDailyTotalsTenYears(benchmark::State& state) { show(state, true); }
BENCHMARK(ShowDailyTotalsTenYears)->Unit(benchmark::kMillisecond)->MinTime(3);

// The read alone: every logged food of the ten years with its meal slot.
void ReadTenYears(benchmark::State& state) {
    const QString& id = athlete();
    std::size_t foods = 0;
    for (auto _ : state) foods = reports::loadReportFoods(UserDb, id, data().first(), data().last()).size();
    state.counters["foods"] = double(foods);
}
BENCHMARK(ReadTenYears)->Unit(benchmark::kMillisecond)->MinTime(3);

// The daily-foods page's lines of the ten years built from the rows read, without reading or writing.
void DailyFoodsLinesTenYears(benchmark::State& state) {
    const std::vector<reports::ReportFood> foods = reports::loadReportFoods(UserDb, athlete(), data().first(), data().last());
    qsizetype lines = 0;
    for (auto _ : state) lines = reports::dailyNutritionBody(foods).size();
    state.counters["lines"] = double(lines);
}
BENCHMARK(DailyFoodsLinesTenYears)->Unit(benchmark::kMillisecond);

// The meal library opened from the menu: grid, food groups, saved meals.
void OpenTheMealLibrary(benchmark::State& state) {
    athlete();
    msg::setModalResponder([](QDialog* d) {
        d->close();
        return int(QDialog::Rejected);
    });
    for (auto _ : state) {
        ShowMealLibrary();
        QApplication::processEvents();
    }
    state.counters["meals"] = MainDb.scalar("SELECT COUNT(*) FROM foods WHERE Group_ID = 65").toDouble();
}
BENCHMARK(OpenTheMealLibrary)->Unit(benchmark::kMillisecond);

// Choosing a saved meal: its record, its items, the grid and the pie.
void LoadASavedMeal(benchmark::State& state) {
    athlete();
    static frmMealLibrary* form = [] {
        msg::setModalResponder([](QDialog*) { return int(QDialog::Rejected); });
        ShowMealLibrary();
        return frmMealLibrary::instance();
    }();
    int i = 0;
    for (auto _ : state) {
        form->cboMeals->setListIndex(i++ % form->cboMeals->listCount());
        QApplication::processEvents();
    }
    state.counters["items"] = double(form->List2->listCount());
}
BENCHMARK(LoadASavedMeal)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    eventloop::choose();  // as the program does
    QApplication app(argc, argv);
    appstyle::install();
    InstallMainFrame();
    benchmark::Initialize(&argc, argv);
    data();
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
