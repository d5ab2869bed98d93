// The endurance log on ten years of generated records: the History tab's
// totals and chart of one exercise over the ten years (against the plain
// queries of the same rows), opening the log on a logged workout against
// loading another one into the open log, and the import of a day of
// one-second heart-rate readings (86,400) with its save and chart.
// Run: ./bench/bench_endurance
//
// The generator gives an athlete a few workouts a week spread over several
// exercises; the most logged one is topped up here to 7,300 workouts (a
// second session on most days, in miles and in kilometres by turns).

#include "generated.h"
#include "showspare.h"
#include "rawquery.h"

#include "endurance/frmExerciseLog.h"
#include "endurance/frmHRM.h"
#include "planner/frmSched2.h"
#include "platform/calendar/monthcalendar.h"
#include "platform/chart/chart.h"
#include "platform/edits/dateedit.h"
#include "platform/filedialogs/filedialogs.h"
#include "platform/ini/settingsstore.h"
#include "platform/lists/combobox.h"
#include "platform/lists/listbox.h"
#include "platform/messages/messages.h"
#include "platform/style/appstyle.h"
#include "platform/tabs/tabstrip.h"
#include "shell/connectwindows.h"
#include "shell/eventloop.h"
#include "shell/frmMain.h"
#include "shell/frmOpen.h"

#include <QApplication>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <cstdlib>

namespace {

constexpr int Workouts = 7300;
constexpr int Readings = 86400;

struct History {
    QString exercise;
    QDate day;   // a logged workout of the exercise, the one the log opens
    QString key;
    QDate earlierDay;  // the workout of the exercise before it
    QString earlierKey;
    QString polarFile;  // a day of one-second readings
};

// Signs the first athlete in on the sign-in window, tops the exercise up and
// writes the monitor file, once.
const History& history() {
    static const History h = [] {
        GeneratedFolder& folder = tenYears();
        frmMain::instance()->showNormal();
        frmMain::instance()->resize(1100, 760);
        frmOpen* open = frmOpen::instance();
        open->Combo1->setListIndex(0);
        open->Command1->click();
        QApplication::processEvents();
        if (!frmSched2::isLoaded() || CurrentUserID.isEmpty()) {
            std::fprintf(stderr, "the planner is not on screen\n");
            std::exit(1);
        }
        History out;
        const db::Rows most = UserDb.select(
            QStringLiteral("SELECT Name, count(*) FROM Daily_Exercise WHERE User_ID = ? GROUP BY Name "
                           "ORDER BY count(*) DESC LIMIT 1"),
            {CurrentUserID});
        out.exercise = most.first().text(0);
        const int logged = int(most.first().integer(1));
        const db::Rows last = UserDb.select(
            QStringLiteral("SELECT \"Date\", \"Key\" FROM Daily_Exercise WHERE User_ID = ? AND Name = ? "
                           "ORDER BY \"Date\" DESC LIMIT 2"),
            {CurrentUserID, out.exercise});
        out.day = QDate::fromString(last.first().text(0), Qt::ISODate);
        out.key = last.first().text(1);
        out.earlierDay = QDate::fromString(last[1].text(0), Qt::ISODate);
        out.earlierKey = last[1].text(1);

        const int days = int(folder.first().daysTo(folder.last())) + 1;
        db::Transaction t(UserDb);
        for (int i = 0; i < Workouts - logged; ++i) {
            const QDate day = folder.first().addDays(qint64(i) * days / (Workouts - logged));
            const bool km = i % 2 == 1;
            const int minutes = 30 + i % 40;
            const double miles = minutes / 60.0 * (6 + i % 3);
            UserDb.exec(QStringLiteral("INSERT INTO Daily_Exercise (User_ID, \"Date\", Name, \"Key\", StartTime, "
                                       "EndTime, Distance, DistanceUnit, duration, Intensity, StartHeart) VALUES "
                                       "(?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
                        {CurrentUserID, day, out.exercise, QString::number(900000 + i),
                         day.toString(Qt::ISODate) + QStringLiteral(" 12:00:00"),
                         day.toString(Qt::ISODate) + QStringLiteral(" 13:00:00"), km ? miles / 0.621371 : miles,
                         km ? QStringLiteral("km") : QStringLiteral("miles"),
                         QStringLiteral("00:%1:00").arg(minutes, 2, 10, QChar(u'0')), 3 + i % 6, 120 + i % 40});
        }
        t.commit();

        out.polarFile = folder.dir.filePath(QStringLiteral("day.hrm"));
        QFile f(out.polarFile);
        if (!f.open(QIODevice::WriteOnly)) std::exit(1);
        f.write("[Params]\r\nVersion=106\r\nInterval=1\r\n\r\n[HRData]\r\n");
        for (int i = 0; i < Readings; ++i) f.write(QByteArray::number(90 + (i / 7) % 90) + "\t0\t0\r\n");
        f.close();
        return out;
    }();
    return h;
}

void handOver(const History& h, const QDate& day, const QString& key) {
    frmSched2::loadedPlanner()->CalView->setValue(day);
    NewEntry = false;
    PassedText = EntryName = h.exercise;
    EntryKey = key;
}

frmExerciseLog* openLogged(const History& h) {
    handOver(h, h.day, h.key);
    frmExerciseLog* w = frmExerciseLog::instance();
    w->show();
    QApplication::processEvents();
    return w;
}

void EnduranceHistoryTenYears(benchmark::State& state) {
    const History& h = history();
    const QDate first = tenYears().first();
    frmExerciseLog* w = openLogged(h);
    w->Tab1->setSelectedTab(3);
    w->txtStart->setValue(first);
    w->txtEnd->setValue(tenYears().last());
    for (auto _ : state) {
        // A new start day: the chart's refresh, then the totals.
        emit w->txtStart->dateSelected(first);
        QApplication::processEvents();  // the chart is drawn
    }
    state.counters["workouts"] = w->txtWorkouts->text().toDouble();
    state.counters["points"] = w->Graph1->pointCount(1);
    w->close();
    QApplication::processEvents();
}
BENCHMARK(EnduranceHistoryTenYears)->Unit(benchmark::kMillisecond);

// The floor of EnduranceHistoryTenYears: the plain queries of the same
// workouts, one row each for the chart and their sums for the totals.
void RawEnduranceHistoryTenYears(benchmark::State& state) {
    const History& h = history();
    const QStringList bound{CurrentUserID, h.exercise, tenYears().first().toString(Qt::ISODate),
                            tenYears().last().toString(Qt::ISODate)};
    int rows = 0;
    for (auto _ : state) {
        rows = rawQuery(UserDb.handle(),
                        "SELECT \"Date\", Distance, DistanceUnit, duration, Intensity, StartHeart FROM Daily_Exercise "
                        "WHERE User_ID = ? AND Name = ? AND \"Date\" BETWEEN ? AND ? ORDER BY \"Date\", StartTime",
                        bound);
        rawQuery(UserDb.handle(),
                 "SELECT count(*), total(Distance), total(Intensity) FROM Daily_Exercise WHERE User_ID = ? AND "
                 "Name = ? AND \"Date\" BETWEEN ? AND ? GROUP BY DistanceUnit",
                 bound);
    }
    state.counters["workouts"] = rows;
}
BENCHMARK(RawEnduranceHistoryTenYears)->Unit(benchmark::kMillisecond);

// Opening the log on a logged workout (built, loaded and painted) against
// loading another logged workout into the open log.
void OpenEnduranceLog(benchmark::State& state) {
    const History& h = history();
    handOver(h, h.day, h.key);  // the planner's own day change is not the log's
    QApplication::processEvents();
    for (auto _ : state) {
        frmExerciseLog* w = frmExerciseLog::instance();
        w->show();
        QApplication::processEvents();  // painted
        state.PauseTiming();
        w->close();
        QApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        forms::buildSpares();  // the idle moment before the athlete opens it again,
        QApplication::processEvents();  // with what the building queued
        state.ResumeTiming();
    }
}
BENCHMARK(OpenEnduranceLog)->Unit(benchmark::kMillisecond);

void DayChangeEnduranceLog(benchmark::State& state) {
    const History& h = history();
    frmExerciseLog* w = openLogged(h);
    bool earlier = false;
    for (auto _ : state) {
        state.PauseTiming();
        earlier = !earlier;
        handOver(h, earlier ? h.earlierDay : h.day, earlier ? h.earlierKey : h.key);
        QApplication::processEvents();  // the planner's own day change is not the log's
        state.ResumeTiming();
        w->LoadEntry();
        QApplication::processEvents();  // painted
    }
    w->close();
    QApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}
BENCHMARK(DayChangeEnduranceLog)->Unit(benchmark::kMillisecond);

// The spare shown with no day loaded (showspare.h): what Qt alone costs of an opening.
void ShowSpareEnduranceLog(benchmark::State& state) {
    handOver(history(), history().day, history().key);
    showSpare<frmExerciseLog>(state);
}
BENCHMARK(ShowSpareEnduranceLog)->Unit(benchmark::kMillisecond);

void HistoryTabOfTenYearsChosen(benchmark::State& state) {
    const History& h = history();
    frmExerciseLog* w = openLogged(h);
    w->historyTab();
    w->txtStart->setValue(tenYears().first());
    w->txtEnd->setValue(tenYears().last());
    w->Tab1->setSelectedTab(3);
    for (auto _ : state) {
        // Totals on the tab's choice, the chart for another unit.
        state.PauseTiming();
        w->Tab1->setSelectedTab(1);
        QApplication::processEvents();
        state.ResumeTiming();
        w->Tab1->setSelectedTab(3);
        w->cboHistUnit->setListIndex(w->cboHistUnit->listIndex() == 0 ? 1 : 0);
        QApplication::processEvents();
    }
    state.counters["workouts"] = w->txtWorkouts->text().toDouble();
    w->close();
    QApplication::processEvents();
}
BENCHMARK(HistoryTabOfTenYearsChosen)->Unit(benchmark::kMillisecond);

void ImportOfADayOfOneSecondReadings(benchmark::State& state) {
    const History& h = history();
    frmExerciseLog* log = openLogged(h);
    frmHRM* w = frmHRM::instance();
    w->show();
    SelectListItem(w->cboHRM, QStringLiteral("Polar"));
    filedlg::setResponder([&h](const filedlg::Request&) { return h.polarFile; });
    msg::setMessageResponder([](const QString&, int, const QString&) { return int(msg::Ok); });
    for (auto _ : state) {
        w->Command2->click();  // read, list, stored row, zones and the chart
        QApplication::processEvents();
    }
    state.counters["readings"] = w->lstHRM->listCount();
    state.counters["points"] = w->Graph1->pointCount(1);
    w->close();
    log->close();
    QApplication::processEvents();
    msg::clearResponders();
    filedlg::clearResponder();
}
BENCHMARK(ImportOfADayOfOneSecondReadings)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("DISPLAY") && qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    eventloop::choose();  // as the program does
    QApplication app(argc, argv);
    appstyle::install();
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    InstallMainFrame();
    ConnectWindows();
    FormSlot<frmExerciseLog>::keepSpare();  // as the program does once an athlete is signed in
    forms::keepSpares(true);
    benchmark::Initialize(&argc, argv);
    // The monitor brand goes into a store of the run's own.
    settingsstore::setStoreFile(tenYears().dir.filePath(QStringLiteral("settings-store.conf")));
    history();
    profileFromHere();
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
