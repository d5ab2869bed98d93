/*
 * Generates a small folder of athletes and checks that the program's own day readers agree with
 * what was written. smallRun fixes one year ending on Last, seed 7 and 1500 library foods, with
 * one athlete unless told otherwise. The test walks every day of each athlete's year through
 * loadDayBalance and dayEntries. It then signs the first athlete in through the open form and
 * compares the planner's day view with dayEntries for one Monday.
 */
#include "base/globals.h"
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
#include "shell/frmMain.h"
#include "shell/frmOpen.h"
#include "tools/generate/generator.h"

#include <QApplication>
#include <QPushButton>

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

class GeneratedFolderTest : public AppTest {};

}  // namespace

TEST_F(GeneratedFolderTest, TheProgramsOwnReadersReadTheGeneratedDays) {
    const generate::Report report = generate::run(smallRun(folder(), 2));
    const db::Rows athletes = UserDb.select("SELECT User_ID, personal_measurements FROM User_Info ORDER BY User_ID");
    ASSERT_EQ(athletes.size(), 2);
    for (const db::Row athlete : athletes) {
        const QString user = athlete.text(0);
        int eatingDays = 0, daysWithBmr = 0, entries = 0;
        // Walks the 365 days ending on Last, a span with no leap day, which is why daysWithBmr
        // must come to exactly 365.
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
        // The day by day total must equal the athlete's whole calendar count, so every calendar
        // row has to fall on one of the walked days.
        EXPECT_EQ(entries, UserDb.scalar("SELECT count(*) FROM calendar WHERE User_ID = ?", {user}).toInt());
        EXPECT_FALSE(planner::dayMarks(UserDb, user).empty());
    }

    // Signed in, the planner shows a generated Monday: its weigh-in, its bars and its balance.
    frmMain::instance()->showNormal();
    frmMain::instance()->resize(1100, 760);
    frmOpen* open = frmOpen::instance();
    ASSERT_EQ(open->Combo1->listCount(), 2);
    // The open form lists athletes by the names the report holds, so the first generated athlete
    // is chosen by its text.
    open->Combo1->setListIndex(open->Combo1->findText(report.athletes[0]));
    open->Command1->click();
    QApplication::processEvents();
    ASSERT_TRUE(frmSched2::isLoaded());
    frmSched2* planner = frmSched2::loadedPlanner();
    // Walks back to the nearest Monday on or before Last; Last is itself a Monday, so the loop
    // leaves it as is.
    QDate monday = Last;
    while (monday.dayOfWeek() != 1) monday = monday.addDays(-1);
    planner->CalView->setValue(monday);
    QApplication::processEvents();
    bool weighIn = false;
    for (int i = 0; i < planner->lstItems->listCount(); ++i) weighIn = weighIn || planner->lstItems->list(i) == "Weigh In";
    EXPECT_TRUE(weighIn);
    // The day view's bar count is compared with dayEntries for the signed-in CurrentUserID on that
    // Monday.
    EXPECT_EQ(planner->DayView->count(), int(planner::dayEntries(UserDb, CurrentUserID, monday).size()));
}
