#include "core/frmMain.h"
#include "core/frmOpen.h"
#include "core/globals.h"
#include "harness.h"
#include "planner/calendarentries.h"
#include "planner/daybalance.h"
#include "planner/dayentries.h"
#include "planner/frmSched2.h"
#include "platform/calendar/monthcalendar.h"
#include "platform/db/database.h"
#include "platform/dayview/dayview.h"
#include "platform/lists/combobox.h"
#include "platform/lists/listbox.h"
#include "tools/generate/generator.h"

#include <QApplication>
#include <QCryptographicHash>
#include <QPushButton>
#include <QTemporaryDir>

namespace {

const QDate Last(2025, 6, 30);

generate::Options smallRun(const QString& home, int athletes = 1) {
    generate::Options o;
    o.home = home;
    o.athletes = athletes;
    o.years = 1;
    o.seed = 7;
    o.last = Last;
    o.libraryFoods = 1500;
    return o;
}

// A digest of every row of a table, in row order.
QByteArray digest(const QString& file, const QString& table) {
    db::Database d = db::Database::open(file, "plumbago");
    QCryptographicHash hash(QCryptographicHash::Sha256);
    for (const db::Row r : d.select("SELECT * FROM " + table + " ORDER BY rowid"))
        for (int c = 0; c < r.columnCount(); ++c) hash.addData((r.text(c) + u'\x1f').toUtf8());
    return hash.result().toHex();
}

}  // namespace

TEST(Generator, TheSameOptionsGiveTheSameData) {
    QTemporaryDir a, b;
    const generate::Report first = generate::run(smallRun(a.path()));
    const generate::Report second = generate::run(smallRun(b.path()));
    EXPECT_EQ(first.rows, second.rows);
    EXPECT_EQ(first.athletes, second.athletes);
    for (const char* table : {"daily_nutrition", "calendar", "Daily_Weights", "WeighIn", "wellness_readings"})
        EXPECT_EQ(digest(a.filePath("verbenouser.mdb"), table), digest(b.filePath("verbenouser.mdb"), table)) << table;
    EXPECT_EQ(digest(a.filePath("verbeno.mdb"), "foods"), digest(b.filePath("verbeno.mdb"), "foods"));

    // A year of an athlete's days: every kind of record is there.
    for (const char* table : {"daily_nutrition", "daily_water", "calendar", "Daily_Exercise", "Daily_Intervals",
                              "Daily_Weights", "WeighIn", "Wellness", "wellness_readings", "daily_log"})
        EXPECT_GT(first.rows.at(table), 0) << table;
    EXPECT_GE(first.rows.at("daily_nutrition"), 365 * 6);
    EXPECT_EQ(first.rows.at("WeighIn"), 52 + (Last.addYears(-1).addDays(1).dayOfWeek() == 1 ? 1 : 0));

    // Another seed, other data.
    QTemporaryDir c;
    generate::Options other = smallRun(c.path());
    other.seed = 8;
    generate::run(other);
    EXPECT_NE(digest(a.filePath("verbenouser.mdb"), "daily_nutrition"),
              digest(c.filePath("verbenouser.mdb"), "daily_nutrition"));
}

TEST(Generator, TheLibraryGrowsToTheFoodsAskedForAndSavedMealsKeepTheirRows) {
    QTemporaryDir home;
    generate::Options o = smallRun(home.path(), 2);
    o.libraryFoods = 20000;
    generate::run(o);
    db::Database library = db::Database::open(home.filePath("verbeno.mdb"), "plumbago");
    db::Database user = db::Database::open(home.filePath("verbenouser.mdb"), "plumbago");
    EXPECT_EQ(library.scalar("SELECT count(*) FROM foods WHERE Group_ID <> 65").toInt(), 20000);
    EXPECT_EQ(library.scalar("SELECT count(DISTINCT Name) FROM foods").toInt(),
              library.scalar("SELECT count(*) FROM foods").toInt());
    // Foods that carry their label's main figures only.
    EXPECT_GT(library.scalar("SELECT count(*) FROM foods WHERE Fiber IS NULL AND calories IS NOT NULL").toInt(), 0);

    // One athlete in pounds, one in kilograms.
    const db::Rows athletes = user.select("SELECT personal_measurements, Workout_In FROM User_Info ORDER BY User_ID");
    ASSERT_EQ(athletes.size(), 2);
    EXPECT_EQ(athletes[0].text(0), "lbs");
    EXPECT_EQ(athletes[1].text(0), "kg");
    EXPECT_EQ(athletes[1].text(1), "kg");

    // A saved meal: a foods row of group 65, its foods under Meal_ID 9999 keyed by its Food_ID.
    const db::Rows saved = library.select("SELECT Food_ID, calories FROM foods WHERE Group_ID = 65");
    ASSERT_FALSE(saved.empty());
    for (const db::Row meal : saved) {
        const double calories =
            user.scalar("SELECT TOTAL(calories) FROM daily_nutrition WHERE Meal_ID = 9999 AND \"Type\" = ?",
                        {meal.text(0)})
                .toDouble();
        EXPECT_NEAR(calories, meal.number(1), 1.0) << meal.text(0).toStdString();
    }
    // Each workout's detail rows carry its calendar key.
    EXPECT_EQ(user.scalar("SELECT count(*) FROM Daily_Weights w WHERE NOT EXISTS (SELECT 1 FROM calendar c WHERE "
                          "c.User_ID = w.User_ID AND c.\"Key\" = CAST(w.\"Key\" AS INTEGER) AND c.WorkoutType = "
                          "'Strength')")
                  .toInt(),
              0);
    EXPECT_EQ(user.scalar("SELECT count(*) FROM Daily_Exercise e WHERE NOT EXISTS (SELECT 1 FROM calendar c WHERE "
                          "c.User_ID = e.User_ID AND c.\"Key\" = CAST(e.\"Key\" AS INTEGER) AND c.\"Date\" = "
                          "e.\"Date\")")
                  .toInt(),
              0);
}

namespace {
class GeneratedFolderTest : public AppTest {};
}  // namespace

TEST_F(GeneratedFolderTest, TheProgramsOwnReadersReadTheGeneratedDays) {
    const generate::Report report = generate::run(smallRun(folder(), 2));
    const db::Rows athletes = UserDb.select("SELECT User_ID, personal_measurements FROM User_Info ORDER BY User_ID");
    ASSERT_EQ(athletes.size(), 2);
    for (const db::Row athlete : athletes) {
        const QString user = athlete.text(0);
        int eatingDays = 0, daysWithBmr = 0, entries = 0;
        for (QDate day = Last.addYears(-1).addDays(1); day <= Last; day = day.addDays(1)) {
            const planner::DayBalance b = planner::loadDayBalance(UserDb, user, day);
            EXPECT_EQ(b.unit, athlete.text(1));
            eatingDays += b.caloriesIn > 0;
            daysWithBmr += b.bmr > 0;
            const auto dayEntries = planner::dayEntries(UserDb, user, day);
            entries += int(dayEntries.size());
            for (const planner::DayEntry& e : dayEntries)
                EXPECT_TRUE(planner::readDateTime(e.start).isValid()) << e.start.toStdString();
        }
        EXPECT_GT(eatingDays, 330);
        EXPECT_EQ(daysWithBmr, 365);  // the first weigh-in counts for the days before it
        EXPECT_EQ(entries, UserDb.scalar("SELECT count(*) FROM calendar WHERE User_ID = ?", {user}).toInt());
        EXPECT_FALSE(planner::dayMarks(UserDb, user).empty());
    }

    // Signed in, the planner shows a generated Monday: its weigh-in, its bars and its balance.
    frmMain::instance()->showNormal();
    frmMain::instance()->resize(1100, 760);
    frmOpen* open = frmOpen::instance();
    ASSERT_EQ(open->Combo1->listCount(), 2);
    open->Combo1->setListIndex(open->Combo1->findText(report.athletes[0]));
    open->Command1->click();
    QApplication::processEvents();
    ASSERT_TRUE(frmSched2::isLoaded());
    frmSched2* planner = frmSched2::instance();
    QDate monday = Last;
    while (monday.dayOfWeek() != 1) monday = monday.addDays(-1);
    planner->CalView->setValue(monday);
    QApplication::processEvents();
    bool weighIn = false;
    for (int i = 0; i < planner->lstItems->listCount(); ++i) weighIn = weighIn || planner->lstItems->list(i) == "Weigh In";
    EXPECT_TRUE(weighIn);
    EXPECT_EQ(planner->DayView->count(), int(planner::dayEntries(UserDb, CurrentUserID, monday).size()));
    saveShot(frmMain::instance(), "generated_planner");
}
