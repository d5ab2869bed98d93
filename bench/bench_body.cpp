// Ten years of daily weigh-ins and wellness days (about 44,000 readings and
// medications): the weigh-in chart, one reading kind's chart, and opening
// either window.

#include "base/databases.h"
#include "base/globals.h"
#include "body/charttip.h"
#include "body/frmWeighIn.h"
#include "body/frmWellness.h"
#include "body/weighindata.h"
#include "body/wellnessdata.h"
#include "planner/calendardate.h"
#include "platform/chart/chart.h"
#include "platform/paths/paths.h"
#include "platform/text/numtext.h"
#include "shell/frmMain.h"

#include <QApplication>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

const QDate First(2015, 1, 1);
const QDate Last(2024, 12, 31);

struct TenYears {
    TenYears() {
        paths::setProgramFolder(dir.path());
        PrepareProgramFolder();
        OpenDatabases();
        UserDb.exec("INSERT INTO User_Info (Name, sex, personal_measurements, Height, age, DietCalsPerDay) "
                    "VALUES ('Bench', 'M', 'lbs', 70, 35, 500)");
        user = QString::number(UserDb.lastInsertId());
        UserDb.exec("INSERT INTO hrm_info (User_ID, RESTING_HR) VALUES (?, 60)", {user});
        db::Transaction t(UserDb);
        const QStringList kinds = body::readingKinds();
        int entries = 0;
        for (QDate day = First; day <= Last; day = day.addDays(1)) {
            const int i = int(First.daysTo(day));
            body::WeighInEntry w;
            w.weight = 185 - (i % 400) * 0.02;
            w.height = 70;
            for (int g = 0; g < body::GirthCount; ++g) w.girths[g] = 10 + g + (i % 50) * 0.01;
            w.bmrText = QString::number(1900 + i % 100);
            w.condition = "Good";
            body::saveWeighIn(UserDb, user, day, w, {});
            body::WellnessRecord r;
            r.feelWell = i % 3 != 0;
            r.accomplish = true;
            r.sleep = 6 + (i % 6) * 0.5;
            r.wakeup = "6:30 AM";
            body::saveWellness(UserDb, user, day, r);
            // Eleven readings and a medication a day.
            for (int k = 0; k < 11; ++k) {
                body::WellnessEntry e;
                e.name = kinds[(k * 3 + i) % kinds.size()];
                e.time = "7:00 AM";
                e.value = 50 + (i + k) % 40;
                body::addEntry(UserDb, user, day, e);
                ++entries;
            }
            body::WellnessEntry m;
            m.type = body::EntryType::Medication;
            m.name = "Vitamin D";
            m.time = "9:00 AM";
            m.dose = "1 tablet";
            body::addEntry(UserDb, user, day, m);
            ++entries;
        }
        t.commit();
        CurrentUserID = user;
        SetSelectedDay(Last);
        readings = entries;
    }
    QTemporaryDir dir;
    QString user;
    int readings = 0;
};

TenYears& tenYears() {
    static TenYears data;
    return data;
}

void WeighInChartOfTenYears(benchmark::State& state) {
    const TenYears& data = tenYears();
    chart::Chart chart;
    chart.setSeriesCount(1);
    chart.resize(600, 400);
    for (auto _ : state) {
        const auto points = body::weighInSeries(UserDb, data.user, QStringLiteral("Weight"), First, Last);
        body::DrawHistory(&chart, QStringLiteral("Weight - lbs"), points, body::weighInScale(points));
        QApplication::processEvents();
    }
    state.counters["points"] = chart.pointCount(1);
}
BENCHMARK(WeighInChartOfTenYears)->Unit(benchmark::kMillisecond);

void OneReadingKindOfTenYears(benchmark::State& state) {
    const TenYears& data = tenYears();
    chart::Chart chart;
    chart.setSeriesCount(1);
    chart.resize(600, 400);
    for (auto _ : state) {
        const auto points =
            body::readingSeries(UserDb, data.user, QStringLiteral("Resting Heart Rate - bpm"), First, Last);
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
    tenYears();
    for (auto _ : state) openAndClose<frmWeighIn>();
}
BENCHMARK(OpenTheWeighInWindow)->Unit(benchmark::kMillisecond);

void OpenTheWellnessWindow(benchmark::State& state) {
    tenYears();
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
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
