// Ten years of daily weigh-ins and wellness days (about 44,000 readings and
// medications): the weigh-in window's chart of the ten years against the
// plain query of the same weights, one reading kind's chart, opening either
// window, and a day change in the open weigh-in window. Run: ./bench/bench_body

#include "generated.h"
#include "showspare.h"
#include "rawquery.h"

#include "base/databases.h"
#include "base/forms.h"
#include "base/globals.h"
#include "body/historychart.h"
#include "body/frmWeighIn.h"
#include "body/frmWellness.h"
#include "body/weighindata.h"
#include "body/wellnessdata.h"
#include "planner/planner.h"
#include "platform/chart/chart.h"
#include "platform/edits/dateedit.h"
#include "platform/lists/combobox.h"
#include "platform/style/appstyle.h"
#include "platform/tabs/tabstrip.h"
#include "shell/eventloop.h"
#include "shell/frmMain.h"

#include <QApplication>
#include <benchmark/benchmark.h>

namespace {

// One athlete in pounds who weighs in every morning and keeps a wellness
// journal of about a dozen readings and medications a day.
struct TenYears {
    TenYears() : folder([] {
                     generate::Options options = tenYearsOptions();
                     options.athletes = 1;
                     options.weighInsPerWeek = 7;
                     options.readingsPerDay = 13;
                     return &generated(options);
                 }()) {
        user = folder->userIds.front();
        readings = UserDb.scalar("SELECT count(*) FROM wellness_readings WHERE User_ID = ?", {user}).toInt();
        CurrentUserID = user;
        SetSelectedDay(folder->last());
    }
    GeneratedFolder* folder;
    QString user;
    int readings = 0;
    QDate first() const { return folder->first(); }
    QDate last() const { return folder->last(); }
};

TenYears& tenYearsOfDays() {
    static TenYears data;
    return data;
}

// The weigh-in window open on its History tab over the ten years.
frmWeighIn* weighInHistory() {
    const TenYears& data = tenYearsOfDays();
    frmWeighIn* w = frmWeighIn::instance();
    w->show();
    w->SSActiveTabs1->setSelectedTab(w->SSActiveTabs1->tabCount());
    w->txtStartDate->setValue(data.first());
    w->txtEndDate->setValue(data.last());
    QApplication::processEvents();
    return w;
}

// The weight over ten years drawn again (its query, the points, the chart painted).
void WeighInChartTenYears(benchmark::State& state) {
    frmWeighIn* w = weighInHistory();
    for (auto _ : state) {
        w->cboGraph->setListIndex(0);
        QApplication::processEvents();
    }
    state.counters["points"] = w->Graph1->pointCount(1);
    w->close();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}
BENCHMARK(WeighInChartTenYears)->Unit(benchmark::kMillisecond);

// Its floor: the plain query of the same weights.
void RawWeighInChartTenYears(benchmark::State& state) {
    const TenYears& data = tenYearsOfDays();
    const QStringList bound{data.user, data.first().toString(Qt::ISODate), data.last().toString(Qt::ISODate)};
    int rows = 0;
    for (auto _ : state)
        rows = rawQuery(UserDb.handle(),
                        "SELECT \"Date\", Weight FROM WeighIn WHERE User_ID = ? AND \"Date\" BETWEEN ? AND ? "
                        "AND Weight IS NOT NULL ORDER BY \"Date\"",
                        bound);
    state.counters["points"] = rows;
}
BENCHMARK(RawWeighInChartTenYears)->Unit(benchmark::kMillisecond);

void OneReadingKindOfTenYears(benchmark::State& state) {
    const TenYears& data = tenYearsOfDays();
    chart::Chart chart;
    chart.setSeriesCount(1);
    chart.resize(600, 400);
    for (auto _ : state) {
        const auto points =
            body::readingSeries(UserDb, data.user, QStringLiteral("Resting Heart Rate - bpm"), data.first(), data.last());
        body::DrawHistory(&chart, QStringLiteral("Resting Heart Rate - bpm"), points, body::wellnessScale(points),
                          data.first(), data.last());
        QApplication::processEvents();
    }
    state.counters["points"] = chart.pointCount(1);
    state.counters["stored"] = data.readings;
}
BENCHMARK(OneReadingKindOfTenYears)->Unit(benchmark::kMillisecond);

// Opened, painted; the close (which stores the day's calorie target) is not
// timed, nor the idle moment after it, in which the program builds the spare
// of a window that keeps one.
template <class Form>
void openAndClose(benchmark::State& state) {
    Form* w = Form::instance();
    w->show();
    QApplication::processEvents();
    state.PauseTiming();
    w->close();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    forms::buildSpares();
    QApplication::processEvents();  // what the building queued, in the same idle moment
    state.ResumeTiming();
}

void OpenWeighIn(benchmark::State& state) {
    tenYearsOfDays();
    forms::buildSpares();
    for (auto _ : state) openAndClose<frmWeighIn>(state);
}
BENCHMARK(OpenWeighIn)->Unit(benchmark::kMillisecond);

// Another day's weigh-in in the open window, painted.
void DayChangeWeighIn(benchmark::State& state) {
    const TenYears& data = tenYearsOfDays();
    frmWeighIn* w = frmWeighIn::instance();
    w->show();
    QApplication::processEvents();
    int step = 0;
    for (auto _ : state) {
        // As a pick in the date box: the day loads, the list of dates follows.
        const QDate day = data.last().addDays(-(++step % 2));
        w->cboDate->setValue(day);
        emit w->cboDate->dateSelected(day);
        QApplication::processEvents();
    }
    w->close();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}
BENCHMARK(DayChangeWeighIn)->Unit(benchmark::kMillisecond);

// The spare shown with no day loaded (showspare.h): what Qt alone costs of an opening.
void ShowSpareWeighIn(benchmark::State& state) {
    tenYearsOfDays();
    showSpare<frmWeighIn>(state);
}
BENCHMARK(ShowSpareWeighIn)->Unit(benchmark::kMillisecond);

void OpenTheWellnessWindow(benchmark::State& state) {
    tenYearsOfDays();
    for (auto _ : state) openAndClose<frmWellness>(state);
}
BENCHMARK(OpenTheWellnessWindow)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    eventloop::choose();  // as the program does
    QApplication app(argc, argv);
    appstyle::install();
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    InstallMainFrame();  // the planner holds the selected day
    FormSlot<frmWeighIn>::keepSpare();  // as the program does once an athlete is signed in
    forms::keepSpares(true);
    benchmark::Initialize(&argc, argv);
    tenYearsOfDays();
    profileFromHere();
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
