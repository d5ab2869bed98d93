// Ten years of daily weigh-ins and wellness days (about 44,000 readings and
// medications): the weigh-in chart, one reading kind's chart, and opening
// either window. Run: ./bench/bench_body

#include "generated.h"

#include "base/databases.h"
#include "base/globals.h"
#include "body/historychart.h"
#include "body/frmWeighIn.h"
#include "body/frmWellness.h"
#include "body/weighindata.h"
#include "body/wellnessdata.h"
#include "planner/calendardate.h"
#include "platform/chart/chart.h"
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

void WeighInChartOfTenYears(benchmark::State& state) {
    const TenYears& data = tenYearsOfDays();
    chart::Chart chart;
    chart.setSeriesCount(1);
    chart.resize(600, 400);
    for (auto _ : state) {
        const auto points = body::weighInSeries(UserDb, data.user, QStringLiteral("Weight"), data.first(), data.last());
        body::DrawHistory(&chart, QStringLiteral("Weight - lbs"), points, body::weighInScale(points));
        QApplication::processEvents();
    }
    state.counters["points"] = chart.pointCount(1);
}
BENCHMARK(WeighInChartOfTenYears)->Unit(benchmark::kMillisecond);

void OneReadingKindOfTenYears(benchmark::State& state) {
    const TenYears& data = tenYearsOfDays();
    chart::Chart chart;
    chart.setSeriesCount(1);
    chart.resize(600, 400);
    for (auto _ : state) {
        const auto points =
            body::readingSeries(UserDb, data.user, QStringLiteral("Resting Heart Rate - bpm"), data.first(), data.last());
        body::DrawHistory(&chart, QStringLiteral("Resting Heart Rate - bpm"), points, body::wellnessScale(points));
        QApplication::processEvents();
    }
    state.counters["points"] = chart.pointCount(1);
    state.counters["stored"] = data.readings;
}
BENCHMARK(OneReadingKindOfTenYears)->Unit(benchmark::kMillisecond);

template <class Form>
void openAndClose() {
    Form* w = Form::instance();
    w->show();
    QApplication::processEvents();
    w->close();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void OpenTheWeighInWindow(benchmark::State& state) {
    tenYearsOfDays();
    for (auto _ : state) openAndClose<frmWeighIn>();
}
BENCHMARK(OpenTheWeighInWindow)->Unit(benchmark::kMillisecond);

void OpenTheWellnessWindow(benchmark::State& state) {
    tenYearsOfDays();
    for (auto _ : state) openAndClose<frmWellness>();
}
BENCHMARK(OpenTheWellnessWindow)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    InstallMainFrame();  // the planner holds the selected day
    benchmark::Initialize(&argc, argv);
    tenYearsOfDays();
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
