// A year of entries: marking every day of the planner's calendar, rebuilding
// one day and computing a day's balance.

#include "base/databases.h"
#include "base/globals.h"
#include "planner/calendarentries.h"
#include "planner/daybalance.h"
#include "planner/pictures.h"
#include "platform/calendar/monthcalendar.h"
#include "platform/paths/paths.h"

#include <QApplication>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

struct YearOfEntries {
    YearOfEntries() {
        paths::setProgramFolder(dir.path());
        PrepareProgramFolder();
        OpenDatabases();
        UserDb.exec("INSERT INTO User_Info (Name) VALUES ('Bench')");
        user = QString::number(UserDb.lastInsertId());
        db::Transaction t(UserDb);
        const QDate first(2025, 1, 1);
        qint64 key = 0;
        for (int i = 0; i < 365; ++i) {
            const QDate day = first.addDays(i);
            const QString d = day.toString(Qt::ISODate);
            for (int e = 0; e < 3; ++e)
                UserDb.exec("INSERT INTO calendar (User_ID, \"Date\", \"Key\", Name, WorkoutType, StartTime, EndTime, "
                            "Image, Cals) VALUES (?, ?, ?, 'Run', ?, ?, ?, ?, 300)",
                            {user, d, ++key, e == 2 ? "Appointment" : "Exercise", d + " 07:00:00", d + " 08:00:00",
                             4 + e});
            UserDb.exec("INSERT INTO daily_nutrition (User_ID, \"Date\", Meal_ID, \"Type\", Food_ID, Name, calories) "
                        "VALUES (?, ?, 1, '', 1, 'Food', 2400)",
                        {user, d});
        }
        t.commit();
    }
    QTemporaryDir dir;
    QString user;
};

YearOfEntries& year() {
    static YearOfEntries y;
    return y;
}

void MarkEveryDayOfAYear(benchmark::State& state) {
    calendar::MonthCalendar view;
    for (auto _ : state) {
        view.clearDayPictures();
        for (const auto& [date, pictures] : planner::dayMarks(UserDb, year().user)) {
            QList<QPixmap> strip;
            for (const planner::MarkPicture& p : pictures)
                strip << (p.list == planner::MarkPicture::Item ? planner::itemPicture(p.number)
                                                              : planner::exercisePicture(p.number));
            view.setDayPictures(date, strip);
        }
    }
}
BENCHMARK(MarkEveryDayOfAYear)->Unit(benchmark::kMillisecond);

void DayBalanceOfOneDay(benchmark::State& state) {
    for (auto _ : state)
        benchmark::DoNotOptimize(planner::loadDayBalance(UserDb, year().user, QDate(2025, 7, 1)));
}
BENCHMARK(DayBalanceOfOneDay)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
