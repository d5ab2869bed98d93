/*
 * Drives the planner window through the real main window as a user would and checks the result in
 * the user and main databases, the INI settings and the shared globals. PlannerTest signs in a
 * fresh athlete with a workout library of its own and six meal slots, then clicks, types and drags
 * on the month calendar, the day view and the tabs. PlannerDayTest builds one day from a dentist
 * appointment, a coach appointment and a two-set Leg Day, checking rows after each step. Modal
 * dialogs, message boxes and file choosers are answered through `responders`, which the test arms
 * before the action that opens them. Activity windows are swapped for lambdas through
 * `planner::activityWindows()`, and TearDown puts every replaced hook and global back.
 */
#include "shell/connectwindows.h"
#include "shell/frmMain.h"
#include "shell/frmOpen.h"
#include "base/procedures.h"
#include "base/globals.h"
#include "harness.h"
#include "planner/activitywindows.h"
#include "planner/calendarentries.h"
#include "planner/daylog.h"
#include "planner/frmAppointment.h"
#include "planner/frmQuickPick.h"
#include "planner/frmSched2.h"
#include "planner/pictures.h"
#include "planner/planner.h"
#include "platform/calendar/monthcalendar.h"
#include "platform/dayview/dayview.h"
#include "platform/edits/dateedit.h"
#include "platform/edits/numberedit.h"
#include "platform/edits/richtextbox.h"
#include "platform/edits/timeedit.h"
#include "platform/lists/combobox.h"
#include "platform/lists/listbox.h"
#include "platform/messages/messages.h"
#include "platform/tabs/tabstrip.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QToolButton>

using planner::TypeAppointment;
using planner::TypeCompetition;
using planner::TypeStrength;

namespace {

// The working day of most tests, chosen inside a month so that the day two later and the day one
// later are on the same calendar page.
const QDate Day(2026, 3, 10);

// Fixture for one signed-in athlete, "Ann", whose numeric ID is kept both as a number for
// `User_Info`-style updates and as text for queries bound by `user`.
class PlannerTest : public AppTest {
protected:
    // Empties both workout tables so activity lists show only what each test inserts, and gives
    // the athlete six meal slots in order.
    void SetUp() override {
        AppTest::SetUp();
        userId = addAthlete("Ann");
        user = QString::number(userId);
        // The tests build their own workout library instead of the shipped templates.
        MainDb.exec("DELETE FROM workouts");
        MainDb.exec("DELETE FROM Workout_exercises");
        for (int i = 0; i < 6; ++i) {
            // Slots at even positions (Breakfast, Lunch, Supper) get Show = -1 and the others 0,
            // so only those three are expected in the day's item list; Position runs 1 to 6.
            const char* names[] = {"Breakfast", "Snack1", "Lunch", "Snack2", "Supper", "Snack3"};
            UserDb.exec("INSERT INTO setup_meals (User_ID, meal, Show, \"Position\") VALUES (?, ?, ?, ?)",
                        {userId, names[i], i % 2 == 0 ? -1 : 0, i + 1});
        }
    }
    // Undoes the hooks and globals the tests change, so one test's copied day, pending entry or
    // stubbed window cannot leak into the next.
    void TearDown() override {
        // Without this reset, later right clicks would still run the last test's lambda, which
        // holds pointers to that test's locals.
        frmSched2::popupRunner = nullptr;
        // Drops every stubbed activity window, then ConnectWindows is called before the copy and
        // entry globals are cleared.
        planner::activityWindows() = {};
        ConnectWindows();
        CopyMode = false;
        CopiedDay = QDate();
        EntryKey.clear();
        EntryName.clear();
        NewEntry = false;
        AppTest::TearDown();
    }
    // Signs in as a user does, with the main window on screen.
    frmSched2* signIn() {
        // The window is shown at a fixed size so day-view slot positions and calendar day
        // rectangles are stable from run to run.
        frmMain* m = frmMain::instance();
        m->showNormal();
        m->resize(1100, 760);
        // Clicking Command1 of the open form and then processing events is what loads the planner;
        // its pointer is fetched afterwards from frmSched2 rather than kept from an earlier
        // sign-in.
        frmOpen::instance()->Command1->click();
        QApplication::processEvents();
        return frmSched2::loadedPlanner();
    }
    // Looks the planner up each time, so helpers keep working after a test closes and reopens it.
    frmSched2* p() { return frmSched2::loadedPlanner(); }
    // A click on a day of the month calendar.
    void pickDay(const QDate& day) {
        // Showing the day's month first puts the day on screen, so dayRect gives a point that hits
        // it; the assertion stops the test early if the click missed.
        p()->CalView->showMonth(day);
        QTest::mouseClick(p()->CalView, Qt::LeftButton, Qt::NoModifier, p()->CalView->dayRect(day).center());
        ASSERT_EQ(p()->CalView->value(), day);
    }
    // A right click on the selected day, choosing `item` of the pop-up menu.
    void popup(const QString& item, bool* copy = nullptr, bool* paste = nullptr, bool* del = nullptr) {
        // The runner replaces the menu's own display, so no modal menu blocks the test; it records
        // the enabled state of the main window's Copy, Paste and Delete actions as they are when
        // the menu is built, then triggers each menu action whose object name matches `item`.
        frmSched2::popupRunner = [=](QMenu* menu, const QPoint&) {
            frmMain* m = frmMain::instance();
            if (copy) *copy = m->action("itmCopy")->isEnabled();
            if (paste) *paste = m->action("itmPaste")->isEnabled();
            if (del) *del = m->action("itmDelete")->isEnabled();
            for (QAction* a : menu->actions())
                if (a->objectName() == item) a->trigger();
        };
        // The right click lands on the day already selected, so the menu acts on that day; callers
        // pick the day first with pickDay.
        const QDate day = p()->CalView->value();
        QTest::mouseClick(p()->CalView, Qt::RightButton, Qt::NoModifier, p()->CalView->dayRect(day).center());
    }
    QWidget* grid() { return p()->DayView->viewport(); }
    // Three pixels below the slot's top edge lands inside the slot that starts at `t`, not on the
    // line shared with the slot above.
    QPoint slotPoint(const QTime& t) { return QPoint(grid()->width() / 2, p()->DayView->timeY(t) + 3); }
    // Counts rows of `table` matching `where`, with `params` bound to its placeholders; the
    // default "1" counts every row.
    int count(const QString& table, const QString& where = "1", const db::Params& params = {}) {
        return UserDb.scalar("SELECT count(*) FROM " + table + " WHERE " + where, params).toInt();
    }
    // Rows are ordered by rowid, so index 0 is the entry written first for that day.
    db::Rows calendarRows(const QDate& day) {
        return UserDb.select("SELECT * FROM calendar WHERE User_ID = ? AND \"Date\" = ? ORDER BY rowid",
                             {user, day.toString(Qt::ISODate)});
    }
    // The appointment dialog driven as a user: text, kind, then Schedule.
    std::function<int(QDialog*)> scheduleAppointment(const QString& text, int kind = 0, const QString& start = {},
                                                     const QString& end = {}) {
        // Focus goes to the text box first so typed keys reach it; the returned value tells the
        // responder to finish the dialog as accepted.
        return [=](QDialog* d) {
            auto* f = static_cast<frmAppointment*>(d);
            f->txtAppt->setFocus();
            bool ascii = true;
            // Any character at or above 128 switches to a single insert of the whole text, as for
            // "Café with coach" later on.
            for (QChar c : text) ascii = ascii && c.unicode() < 128;
            if (ascii)
                QTest::keyClicks(f->txtAppt, text);
            else
                f->txtAppt->insertPlainText(text);  // typed through an input method
            // `kind` is a list index of the type box; the tests show index 1 stored as Competition
            // with Image 1 and index 2 stored with Image 2.
            f->cboType->setListIndex(kind);
            // Empty start or end leaves the times the dialog opened with, such as 9:00 AM to 9:30
            // AM from the Appt button.
            if (!start.isEmpty()) f->txtStartTime->setText(start);
            if (!end.isEmpty()) f->txtEndTime->setText(end);
            f->cmdSave->click();
            return int(QDialog::Accepted);
        };
    }
    // A stand-in for the strength log: saves a new workout of two sets as the
    // real log does (appointment, calendar row, set rows, calories).
    void installStrengthLog(int* opened) {
        // The stub counts every opening, but writes only when the planner asked for a new entry,
        // as the real log would; opening an existing entry leaves the tables alone.
        planner::activityWindows().strengthLog = [this, opened] {
            ++*opened;
            if (!NewEntry) return;
            const QDate day = p()->CalView->value();
            // The workout lasts one hour from the time of the last clicked slot, so a click at
            // 1:00 PM gives 13:00 to 14:00 on the selected day.
            const QDateTime start(day, NewEntryStart.time());
            // Each save step stops the stub on failure, so no set rows or calories are written for
            // an entry that was not stored.
            if (!AddEntryAppointment(PassedText, start, start.addSecs(3600), TypeStrength)) return;
            if (!SaveCalendarEntry(PassedText, TypeStrength, day, planner::storedDateTime(start),
                                   planner::storedDateTime(start.addSecs(3600)), 2))
                return;
            // Two set rows carry the entry's key as text, the form the later key = '2' checks
            // match, and the same start and end as the calendar row.
            for (int set = 1; set <= 2; ++set)
                UserDb.exec("INSERT INTO Daily_Weights (User_ID, \"Date\", Name, \"Key\", StartTime, EndTime, exercise, "
                            "Sets, Reps, weight) VALUES (?, ?, ?, ?, ?, ?, 'Squat', ?, 8, 100)",
                            {user, day.toString(Qt::ISODate), PassedText, EntryKey, planner::storedDateTime(start),
                             planner::storedDateTime(start.addSecs(3600)), set});
            // The calendar row's key is an integer, so EntryKey is converted here; 320 calories is
            // the value the balance and paste checks look for.
            UserDb.exec("UPDATE calendar SET Cals = 320 WHERE User_ID = ? AND \"Key\" = ?", {user, EntryKey.toLongLong()});
        };
    }
    qint64 userId = 0;
    QString user;
};

}  // namespace

// Checks a first sign-in with no stored settings, then that closing the planner stores the current
// tab and calendar view.
TEST_F(PlannerTest, FirstLoadShowsTheDesignedDefaultsAndClosingStoresTabAndView) {
    frmSched2* planner = signIn();
    // Tab 1 and the half-hour slot (size 1) are the defaults; the interval is written to the INI
    // at once, with its trailing backslash.
    EXPECT_EQ(planner->Tab1->selectedTab(), 1);
    EXPECT_EQ(planner->CalView->firstDayOfWeek(), 0);
    EXPECT_EQ(planner->cbointerval->text(), "Half Hour");
    EXPECT_EQ(planner->DayView->slotSize(), 1);
    EXPECT_EQ(ReadIni("Program", "Interval"), "1\\");
    EXPECT_EQ(planner->DayView->firstVisibleTime(), QTime(6, 0));
    EXPECT_EQ(NewEntryStart.time(), QTime(9, 0));
    EXPECT_EQ(planner->lblCalsNet->text(), "= No Change");  // computed at once: nothing eaten, no BMR yet
    EXPECT_EQ(planner->Combo3->text(), "8");
    EXPECT_EQ(planner->Combo4->text(), "Black");
    EXPECT_EQ(planner->cboMuscleGroup->list(0), "All");
    // More than 20 listed exercises come from the library the planner reads, not from the workouts
    // this fixture emptied.
    EXPECT_GT(planner->ListView1->listCount(), 20);
    QStringList items;
    for (int i = 0; i < planner->lstItems->listCount(); ++i) items << planner->lstItems->list(i);
    // Only the three meal slots with Show = -1 are listed, in their Position order.
    EXPECT_EQ(items, QStringList({"Breakfast", "Lunch", "Supper"}));

    // After tab 4 is chosen and toolButton(21) is clicked, UnloadPlanner is expected to store "4"
    // under Tab and "3" under Cal.
    planner->selectTab(4);
    frmMain::instance()->toolButton(21)->click();
    UnloadPlanner();
    EXPECT_EQ(ReadIni("Program", "Tab"), "4");
    EXPECT_EQ(ReadIni("Program", "Cal"), "3");
}

TEST_F(PlannerTest, StoredSettingsAreAppliedAndValuesOutOfRangeFallBack) {
    // One stored setting set per case, with the tab, first day, slot size and calendar view the
    // planner must show after sign-in.
    struct Case {
        const char *tab, *firstDay, *interval, *cal;
        int expectedTab, expectedFirstDay, expectedSlot, expectedView;
    };
    // Case 1 keeps valid values and turns first day 9 into 6; case 2 turns tab 0 into 1, -1 into 0
    // and blanks into slot 1 and view 0; case 3 turns tab 7 into 1, interval 9 into slot 1 and
    // view 5 into 0, while first day 2 is kept.
    const Case cases[] = {
        {"4", "9", "3\\", "3", 4, 6, 3, 3},
        {"0", "-1", "", "", 1, 0, 1, 0},
        {"7", "2", "9\\", "5", 1, 2, 1, 0},
    };
    for (const Case& c : cases) {
        WriteIni("Program", "Tab", c.tab);
        WriteIni("Program", "FirstDay", c.firstDay);
        WriteIni("Program", "Interval", c.interval);
        WriteIni("Program", "Cal", c.cal);
        frmSched2* planner = signIn();
        EXPECT_EQ(planner->Tab1->selectedTab(), c.expectedTab) << c.tab;
        EXPECT_EQ(planner->CalView->firstDayOfWeek(), c.expectedFirstDay) << c.firstDay;
        EXPECT_EQ(planner->DayView->slotSize(), c.expectedSlot) << c.interval;
        EXPECT_EQ(planner->CalView->view(), c.expectedView) << c.cal;
        // Closing both the planner and its parent lets the next case sign in to a freshly loaded
        // planner that reads the INI again.
        planner->close();
        planner->parentWidget()->close();
        QApplication::processEvents();
    }
}

TEST_F(PlannerTest, ChoosingTenMinuteSlotsIsStoredAndComesBack) {
    frmSched2* planner = signIn();
    // 14:00 is set first to show that a change of interval puts the first visible time back at
    // 6:00.
    planner->DayView->setFirstVisibleTime(QTime(14, 0));
    // List index 3 is the "10 Minutes" entry, stored as "3\" and used as slot size 3.
    planner->cbointerval->setListIndex(3);
    EXPECT_EQ(ReadIni("Program", "Interval"), "3\\");
    EXPECT_EQ(planner->DayView->slotSize(), 3);
    EXPECT_EQ(planner->DayView->firstVisibleTime(), QTime(6, 0));
    UnloadPlanner();
    // The stored interval survives an unload, so the next sign-in shows the same entry.
    EXPECT_EQ(signIn()->cbointerval->text(), "10 Minutes");
}

// A new user's day, step by step, with the rows checked after each step.
namespace {
// A day as a user builds it: the Dentist at 9:00 AM and the Coach at 2:30 PM
// through the appointment dialog, and Leg Day (two sets) added from the
// Strength Training tab at 1:00 PM.
class PlannerDayTest : public PlannerTest {
protected:
    // Adds one strength workout with a description, installs the strength-log stub counting into
    // strengthOpened, and opens the planner on Day.
    frmSched2* openDay() {
        MainDb.exec("INSERT INTO workouts (Workout_Name, workout_desc, wtype, muscle_group) VALUES "
                    "('Leg Day', 'Squats and lunges', 'strength', 'Legs')");
        installStrengthLog(&strengthOpened);
        frmSched2* planner = signIn();
        pickDay(Day);
        return planner;
    }
    // Toolbar button 0 opens the appointment dialog; the padded "  Dentist  " checks that the
    // stored name is trimmed.
    void scheduleDentist() {
        responders.expectModal("frmAppointment", scheduleAppointment("  Dentist  "));
        responders.expectMessage("Appointment Scheduled.");
        frmMain::instance()->toolButton(0)->click();
    }
    // Tab 2 is the strength tab; the click sets the new entry's start to 1:00 PM before Add opens
    // the stubbed log.
    void addLegDayAtOne(frmSched2* planner) {
        planner->Tab1->setSelectedTab(2);
        QTest::mouseClick(grid(), Qt::LeftButton, Qt::NoModifier, slotPoint(QTime(13, 0)));
        planner->cmdAddWorkout->click();
    }
    // Finds a day-view bar by its shown text, or null when no bar has it.
    dayview::Appointment* bar(frmSched2* planner, const QString& text) {
        for (dayview::Appointment* a : planner->DayView->appointments())
            if (a->text() == text) return a;
        return nullptr;
    }
    // A small first move near the press point comes before the jump to the target, then the
    // release ends the drag at `to`.
    void dragOnGrid(const QPoint& from, const QPoint& to) {
        QTest::mousePress(grid(), Qt::LeftButton, Qt::NoModifier, from);
        QTest::mouseMove(grid(), from + QPoint(0, 6));
        QTest::mouseMove(grid(), to);
        QTest::mouseRelease(grid(), Qt::LeftButton, Qt::NoModifier, to);
    }
    int strengthOpened = 0;
    // ISO text of Day, used to build the stored "date time" values the rows are compared with.
    const QString d = Day.toString(Qt::ISODate);
};
}  // namespace

// With nothing on the day yet, the Appt button schedules key 1 from 9:00 to 9:30 with picture 0,
// adds one bar and marks the day on the calendar.
TEST_F(PlannerDayTest, ApptButtonSchedulesHalfAnHourAtNine) {
    frmSched2* planner = openDay();
    scheduleDentist();
    const db::Rows rows = calendarRows(Day);
    ASSERT_EQ(rows.size(), 1);
    EXPECT_EQ(rows[0].text("Name"), "Dentist");
    EXPECT_EQ(rows[0].integer("Key"), 1);
    EXPECT_EQ(rows[0].text("WorkoutType"), "Appointment");
    EXPECT_EQ(rows[0].text("StartTime"), d + " 09:00:00");
    EXPECT_EQ(rows[0].text("EndTime"), d + " 09:30:00");
    EXPECT_EQ(rows[0].integer("Image"), 0);
    ASSERT_EQ(planner->DayView->count(), 1);
    // A bar's execute parameters are the entry type and its key, separated by a tab.
    EXPECT_EQ(planner->DayView->appointments()[0]->executeParameters(), "Appointment\t1");
    EXPECT_TRUE(planner->CalView->hasPicture(Day));
}

TEST_F(PlannerDayTest, DoubleClickOnAnEmptySlotSchedulesThroughQuickPick) {
    frmSched2* planner = openDay();
    scheduleDentist();
    // Interval index 1 and a first visible time of 12:00 keep the 2:30 PM slot inside the shown
    // grid.
    planner->cbointerval->setListIndex(1);
    planner->DayView->setFirstVisibleTime(QTime(12, 0));
    QTest::mouseClick(grid(), Qt::LeftButton, Qt::NoModifier, slotPoint(QTime(14, 30)));
    // A single click on an empty slot sets NewEntryStart and, with no bar selected, leaves View
    // disabled.
    EXPECT_EQ(NewEntryStart.time(), QTime(14, 30));
    EXPECT_FALSE(planner->cmdView->isEnabled());
    // The double-click opens the quick pick first; its button 5 then leads to the appointment
    // dialog, which must already show the clicked slot's half hour and the Schedule caption.
    responders.expectModal("frmQuickPick", [](QDialog* d) {
        static_cast<frmQuickPick*>(d)->cmdPick[5]->click();
        return int(QDialog::Accepted);
    });
    responders.expectModal("frmAppointment", [this](QDialog* d) {
        auto* f = static_cast<frmAppointment*>(d);
        EXPECT_EQ(f->txtStartTime->text(), "2:30 PM");
        EXPECT_EQ(f->txtEndTime->text(), "3:00 PM");
        EXPECT_EQ(f->cmdSave->text(), "&Schedule");
        return scheduleAppointment("Coach", 2)(d);
    });
    responders.expectMessage("Appointment Scheduled.");
    QTest::mouseDClick(grid(), Qt::LeftButton, Qt::NoModifier, slotPoint(QTime(14, 30)));
    // Kind 2 is stored as Image 2, and the key is 2 because the Dentist already holds 1.
    EXPECT_EQ(count("calendar", "Name = 'Coach' AND \"Key\" = 2 AND Image = 2 AND WorkoutType = 'Appointment' AND "
                                "StartTime = ?",
                    {d + " 14:30:00"}),
              1);
}

TEST_F(PlannerDayTest, AddOnTheStrengthTabOpensTheLogAtTheClickedSlot) {
    frmSched2* planner = openDay();
    scheduleDentist();
    planner->Tab1->setSelectedTab(2);
    // The strength tab selects the only workout in the library and shows its description.
    ASSERT_EQ(planner->lstWorkouts->text(), "Leg Day");
    EXPECT_EQ(planner->lblDescription->text(), "Squats and lunges");
    ASSERT_TRUE(planner->cmdAddWorkout->isEnabled());
    addLegDayAtOne(planner);
    EXPECT_EQ(strengthOpened, 1);
    // NewEntry is true while the stub runs and false once Add returns, so a later opening of the
    // log is not taken as new.
    EXPECT_FALSE(NewEntry);
    // The Dentist took key 1, so Leg Day is saved under key 2, with two set rows under the same
    // key.
    EXPECT_EQ(count("calendar", "WorkoutType = 'Strength' AND \"Key\" = 2 AND Image = 2 AND StartTime = ?",
                    {d + " 13:00:00"}),
              1);
    EXPECT_EQ(count("Daily_Weights", "\"Key\" = '2'"), 2);
    EXPECT_EQ(planner->txtCalsOut->text(), "320");  // the balance follows the saved workout
}

// No appointment comes first here, so Leg Day has key 1; the bar starts at 13:00 and lasts an
// hour.
TEST_F(PlannerDayTest, DraggingAndStretchingAWorkoutMovesItsCalendarRowAndSets) {
    frmSched2* planner = openDay();
    addLegDayAtOne(planner);
    dayview::Appointment* lift = bar(planner, "Leg Day");
    ASSERT_NE(lift, nullptr);
    EXPECT_EQ(lift->executeParameters(), "Strength\t1");
    const QRect r = planner->DayView->appointmentRect(lift);
    ASSERT_FALSE(r.isEmpty());
    // Pressing in the bar's middle moves the whole bar rather than one of its edges.
    const QPoint from(r.center().x(), r.top() + r.height() / 2);
    // One hour in pixels, taken from the view, so the drag moves the bar by exactly one hour
    // whatever the slot size: 13:00 to 14:00 becomes 14:00 to 15:00.
    const int hour = planner->DayView->timeY(QTime(14, 0)) - planner->DayView->timeY(QTime(13, 0));
    dragOnGrid(from, from + QPoint(0, hour));
    EXPECT_EQ(count("calendar", "\"Key\" = 1 AND StartTime = ? AND EndTime = ?", {d + " 14:00:00", d + " 15:00:00"}),
              1);
    EXPECT_EQ(count("Daily_Weights", "\"Key\" = '1' AND StartTime = ? AND EndTime = ?",
                    {d + " 14:00:00", d + " 15:00:00"}),
              2);
    // Pull its lower edge half an hour down.
    const QRect moved = planner->DayView->appointmentRect(lift);
    // One pixel above the lower edge grabs the edge, so the drag stretches the bar instead of
    // moving it.
    const QPoint edge(moved.center().x(), moved.bottom() - 1);
    // Half an hour of pixels moves only the end, 15:00 to 15:30, in the calendar row and in both
    // set rows.
    dragOnGrid(edge, edge + QPoint(0, hour / 2));
    EXPECT_EQ(count("Daily_Weights", "\"Key\" = '1' AND EndTime = ?", {d + " 15:30:00"}), 2);
    EXPECT_EQ(count("calendar", "\"Key\" = 1 AND EndTime = ?", {d + " 15:30:00"}), 1);
}

TEST_F(PlannerDayTest, TheDayLogIsStoredUnderItsDayWhenAnotherDayIsPicked) {
    frmSched2* planner = openDay();
    // Tab 4 holds the day log editor; typed text is only pending and writes no row until another
    // day is picked.
    planner->Tab1->setSelectedTab(4);
    planner->RTB->setFocus();
    QTest::keyClicks(planner->RTB, "Felt strong");
    EXPECT_TRUE(planner->logPending());
    EXPECT_EQ(count("daily_log"), 0);
    const QDate other = Day.addDays(2);
    // Picking another day stores the note under the day it was typed on, then loads the other
    // day's empty note.
    pickDay(other);
    EXPECT_EQ(count("daily_log", "\"Date\" = ? AND Log LIKE '%Felt strong%'", {d}), 1);
    EXPECT_EQ(planner->RTB->text(), "");
    pickDay(other);  // an unchanged note is not written again
    EXPECT_EQ(count("daily_log"), 1);
    // Going back loads the stored note into the editor.
    pickDay(Day);
    EXPECT_EQ(planner->RTB->text(), "Felt strong");
}

// Copy and paste of a day holding the Dentist (key 1) and Leg Day (key 2).
TEST_F(PlannerDayTest, APastedDayGetsNewKeysAndTheCopiedDayKeepsItsOwn) {
    frmSched2* planner = openDay();
    scheduleDentist();
    addLegDayAtOne(planner);
    // The flags start opposite to the expected values, so each check proves the runner wrote it.
    bool copy = false, paste = true, del = false;
    // On a day with entries and nothing copied, Copy and Delete are enabled and Paste is not;
    // choosing Copy sets CopyMode.
    popup("itmCopy", &copy, &paste, &del);
    EXPECT_TRUE(copy);
    EXPECT_FALSE(paste);
    EXPECT_TRUE(del);
    EXPECT_TRUE(CopyMode);
    const QDate other = Day.addDays(2);
    pickDay(other);
    // On the empty other day the menu offers Paste but not Copy.
    popup("itmPaste", &copy, &paste, &del);
    EXPECT_FALSE(copy);
    EXPECT_TRUE(paste);
    const QString o = other.toString(Qt::ISODate);
    const db::Rows rows = calendarRows(other);
    ASSERT_EQ(rows.size(), 2);
    QSet<qint64> keys;
    for (const db::Row r : rows) keys.insert(r.integer("Key"));
    // The pasted entries get the next free keys, 3 and 4, instead of reusing 1 and 2.
    EXPECT_EQ(keys, QSet<qint64>({3, 4}));
    // The pasted Leg Day keeps its times on the new date and its 320 calories, and its two set
    // rows are copied with it.
    EXPECT_EQ(count("calendar", "\"Date\" = ? AND Name = 'Leg Day' AND StartTime = ? AND EndTime = ? AND Cals = 320",
                    {o, o + " 13:00:00", o + " 14:00:00"}),
              1);
    EXPECT_EQ(count("Daily_Weights", "\"Date\" = ? AND StartTime = ?", {o, o + " 13:00:00"}), 2);
    // The copied day still has both of its own rows.
    EXPECT_EQ(count("calendar", "\"Date\" = ?", {d}), 2);
    EXPECT_EQ(planner->DayView->count(), 2);
    EXPECT_TRUE(planner->CalView->hasPicture(other));
}

// Builds a pasted day, then deletes it, to show that delete touches only the selected day's rows.
TEST_F(PlannerDayTest, DeletingADayRemovesItsEntriesAndSetsOnly) {
    frmSched2* planner = openDay();
    scheduleDentist();
    addLegDayAtOne(planner);
    popup("itmCopy");
    const QDate other = Day.addDays(2);
    pickDay(other);
    popup("itmPaste");
    ASSERT_EQ(calendarRows(other).size(), 2);
    // Delete asks for confirmation; answering Yes removes the day's calendar rows and set rows,
    // its mark, its bars and the current entry key.
    responders.expectMessage("Delete all activities scheduled on this day?", msg::Yes);
    popup("itmDelete");
    const QString o = other.toString(Qt::ISODate);
    EXPECT_EQ(calendarRows(other).size(), 0);
    EXPECT_EQ(count("Daily_Weights", "\"Date\" = ?", {o}), 0);
    EXPECT_FALSE(planner->CalView->hasPicture(other));
    EXPECT_EQ(planner->DayView->count(), 0);
    EXPECT_EQ(EntryKey, "");
    // The day the entries were copied from keeps both rows and both sets.
    EXPECT_EQ(calendarRows(Day).size(), 2);
    EXPECT_EQ(count("Daily_Weights", "\"Date\" = ?", {d}), 2);
}

TEST_F(PlannerTest, ANewEntryNeverTakesTheKeyOfAnotherEntry) {
    // Entries of this day (keys 7 and 3) and of another day (key 12): loading
    // the day view must not hand a new appointment any of these keys.
    auto add = [this](const QDate& day, qint64 key, const char* name) {
        // Writes a calendar row directly with a chosen key, from 8:00 to 8:30 on the given day
        // with picture 0.
        planner::writeCalendarEntry(UserDb, user, key,
                                    {name, TypeAppointment, day, day.toString(Qt::ISODate) + " 08:00:00",
                                     day.toString(Qt::ISODate) + " 08:30:00", 0});
    };
    add(Day, 7, "Physio");
    add(Day, 3, "Massage");
    // The highest key, 12, is on another day, so a new key has to come from all of the athlete's
    // rows, not only the shown day's.
    add(Day.addDays(-5), 12, "Doctor");
    frmSched2* planner = signIn();
    pickDay(Day);
    ASSERT_EQ(planner->DayView->count(), 2);
    responders.expectModal("frmAppointment", scheduleAppointment("Team meeting", 0, "11:00 AM", "12:00 PM"));
    responders.expectMessage("Appointment Scheduled.");
    frmMain::instance()->toolButton(0)->click();
    // 13 is one past the largest key in the table (12), not one past the day's keys 7 and 3.
    EXPECT_EQ(EntryKey, "13");
    const db::Rows rows = calendarRows(Day);
    ASSERT_EQ(rows.size(), 3);
    EXPECT_EQ(rows[0].text("Name"), "Physio");
    EXPECT_EQ(rows[1].text("Name"), "Massage");
    EXPECT_EQ(rows[2].integer("Key"), 13);
}

// Validation in the appointment dialog, then scheduling and updating an entry through View.
TEST_F(PlannerTest, AppointmentDialogRefusesBadTimesAndUpdatesAnExistingOne) {
    frmSched2* planner = signIn();
    pickDay(Day);
    // Start and end equal, and an end after midnight: refused, nothing written.
    responders.expectModal("frmAppointment", [this](QDialog* d) {
        auto* f = static_cast<frmAppointment*>(d);
        QTest::keyClicks(f->txtAppt, "Meet");
        // Equal start and end, and an end earlier in the clock than a late start, each bring the
        // same warning and write nothing.
        for (const auto& [start, end] : {std::pair{"10:00 AM", "10:00 AM"}, std::pair{"11:00 PM", "12:30 AM"}}) {
            f->txtStartTime->setText(start);
            f->txtEndTime->setText(end);
            responders.expectMessage("Please check your start and end times before scheduling.");
            f->cmdSave->click();
        }
        // Save is enabled only while the text box holds text.
        f->txtAppt->clear();
        EXPECT_FALSE(f->cmdSave->isEnabled());
        QTest::keyClicks(f->txtAppt, "M");
        EXPECT_TRUE(f->cmdSave->isEnabled());
        // GetLocalDate returns the dialog's date as ISO text, here the picked day.
        EXPECT_EQ(f->GetLocalDate(), "2026-03-10");
        return int(QDialog::Rejected);
    });
    frmMain::instance()->toolButton(0)->click();
    EXPECT_EQ(count("calendar"), 0);

    // Kind 1 is scheduled as a Competition with picture 1, under key 1.
    responders.expectModal("frmAppointment", scheduleAppointment("Race briefing", 1));
    responders.expectMessage("Appointment Scheduled.");
    frmMain::instance()->toolButton(0)->click();

    // View on the selected bar: the dialog opens the entry; move it two days on.
    planner->DayView->setSelected(planner->DayView->appointments()[0]);
    EXPECT_TRUE(planner->cmdView->isEnabled());
    const QDate later = Day.addDays(2);
    responders.expectModal("frmAppointment", [later](QDialog* d) {
        auto* f = static_cast<frmAppointment*>(d);
        EXPECT_EQ(f->txtAppt->toPlainText(), "Race briefing");
        EXPECT_EQ(f->cboType->text(), "Competition");
        EXPECT_EQ(f->txtStartTime->text(), "9:00 AM");
        EXPECT_FALSE(f->txtStartTime->isEnabled());
        EXPECT_EQ(f->cmdSave->text(), "&Update");
        saveShot(f, "frmAppointment");
        // Changing only the date moves the row: same key and picture, gone from Day, and the
        // calendar follows to the new date.
        f->cboDate->setValue(later);
        f->cmdSave->click();
        return int(QDialog::Accepted);
    });
    responders.expectMessage("Appointment Updated.");
    planner->cmdView->click();
    EXPECT_EQ(calendarRows(Day).size(), 0);
    const db::Rows moved = calendarRows(later);
    ASSERT_EQ(moved.size(), 1);
    EXPECT_EQ(moved[0].integer("Key"), 1);
    EXPECT_EQ(moved[0].integer("Image"), 1);
    EXPECT_EQ(planner->CalView->value(), later);
    EXPECT_FALSE(planner->CalView->hasPicture(Day));
    EXPECT_TRUE(planner->CalView->hasPicture(later));
}

TEST_F(PlannerTest, DeletingAnActivityAsksAndRemovesItsRows) {
    int opened = 0;
    installStrengthLog(&opened);
    // The doubled quote is the SQL way of writing "Mike's Legs".
    MainDb.exec("INSERT INTO workouts (Workout_Name, workout_desc, wtype) VALUES ('Mike''s Legs', '', 'strength')");
    frmSched2* planner = signIn();
    pickDay(Day);
    // Index 0 is "All", so the one strength workout is listed and Add opens the stubbed log for
    // it.
    planner->cboMuscleGroup->setListIndex(0);
    planner->cmdAddWorkout->click();
    // A heart-rate row with the same key and sport name, which deleting the activity must remove
    // as well.
    UserDb.exec("INSERT INTO HRM (User_ID, HRM_Date, sport, \"Key\") VALUES (?, ?, 'Mike''s Legs', '1')",
                {user, Day.toString(Qt::ISODate)});
    ASSERT_EQ(planner->DayView->count(), 1);
    planner->DayView->setSelected(planner->DayView->appointments()[0]);
    ASSERT_TRUE(planner->cmdDelete->isEnabled());

    // Answering No leaves the row and ends the delete, so the planner no longer reports a delete
    // in progress.
    responders.expectMessage("Delete this activity?", msg::No);
    planner->cmdDelete->click();
    EXPECT_EQ(count("calendar"), 1);
    EXPECT_FALSE(planner->deletingActivity());

    responders.expectMessage("Delete this activity?", msg::Yes);
    planner->cmdDelete->click();
    EXPECT_EQ(count("calendar"), 0);
    EXPECT_EQ(count("Daily_Weights"), 0);
    EXPECT_EQ(count("HRM"), 0);
    // EntryName is expected to hold the name with the apostrophe doubled, as in the inserted text.
    EXPECT_EQ(EntryName, "Mike''s Legs");
    EXPECT_FALSE(planner->cmdDelete->isEnabled());
    EXPECT_FALSE(planner->CalView->hasPicture(Day));
    EXPECT_EQ(planner->DayView->count(), 0);
    // The balance drops back to 0 once the only workout, with its 320 calories, is gone.
    EXPECT_EQ(planner->txtCalsOut->text(), "0");
}

TEST_F(PlannerTest, TypedLogIsKeptWhenTheAthleteSignsOut) {
    frmSched2* planner = signIn();
    pickDay(Day);
    planner->Tab1->setSelectedTab(4);
    planner->RTB->setFocus();
    QTest::keyClicks(planner->RTB, "Long ride, windy");
    // FB1[0] is the bold button; it acts on the selected text.
    planner->RTB->selectAll();
    planner->FB1[0]->click();  // bold
    EXPECT_TRUE(planner->RTB->selBold());
    // Closing brings back the open form, which the responder cancels.
    responders.expectModal("frmOpen", [](QDialog* d) {
        d->reject();
        return int(QDialog::Rejected);
    });
    // The close action is enabled by hand so that it can be triggered.
    frmMain::instance()->action("itemClose")->setEnabled(true);
    frmMain::instance()->action("itemClose")->trigger();
    const QString stored = UserDb.scalar("SELECT Log FROM daily_log WHERE \"Date\" = '2026-03-10'").toString();
    EXPECT_TRUE(stored.contains("Long ride, windy"));
    // The stored note keeps its HTML, so the bold span survives the sign-out.
    EXPECT_TRUE(stored.contains("font-weight:")) << stored.toStdString();  // kept as rich text
}

TEST_F(PlannerTest, LogFormattingBarFollowsTheSelection) {
    frmSched2* planner = signIn();
    planner->Tab1->setSelectedTab(4);
    planner->RTB->setFocus();
    QTest::keyClicks(planner->RTB, "red word");
    // Characters 0 to 3 are "red"; the colour box index 1 is Red, and FB1[0] makes the same text
    // bold.
    planner->RTB->setSel(0, 3);
    planner->Combo4->setListIndex(1);  // Red
    planner->FB1[0]->click();
    // With the cursor inside "word", the colour box and the Text2 font show that text's plain
    // black style, and change back when "red" is selected again.
    planner->RTB->setSel(4, 4);
    EXPECT_EQ(planner->Combo4->text(), "Black");
    EXPECT_FALSE(planner->Text2->font().bold());
    planner->RTB->setSel(0, 3);
    EXPECT_EQ(planner->Combo4->text(), "Red");
    EXPECT_TRUE(planner->Text2->font().bold());
    // Pressing Bold twice turns it on, then off again.
    planner->FB1[0]->click();
    EXPECT_FALSE(planner->RTB->selBold());
    // An empty note saved with Save is stored as a row and loads empty.
    planner->RTB->setText(QString());
    // FB1[6] saves at once; an empty note still gives a row, and LoadNotes reads it back as empty
    // text.
    planner->FB1[6]->click();
    EXPECT_EQ(count("daily_log"), 1);
    planner->LoadNotes();
    EXPECT_EQ(planner->RTB->text(), "");
}

TEST_F(PlannerTest, BalanceAndWaterOfTheSelectedDay) {
    // Weights in kg, a weigh-in dated before the day giving the BMR, and two food rows of which
    // only the first is counted.
    UserDb.exec("UPDATE User_Info SET personal_measurements = 'kg' WHERE User_ID = ?", {userId});
    UserDb.exec("INSERT INTO WeighIn (User_ID, \"Date\", weight, BMR) VALUES (?, '2026-01-01', 70, 1800)", {user});
    UserDb.exec("INSERT INTO daily_nutrition (User_ID, \"Date\", Meal_ID, \"Type\", Food_ID, Name, calories) VALUES "
                "(?, '2026-03-10', 1, '', 1, 'Pasta', 2500), (?, '2026-03-10', 9999, '7', 1, 'Saved', 900)",
                {user, user});
    // A one-hour Exercise entry with picture 4, given 500 calories by the update below.
    planner::writeCalendarEntry(UserDb, user, 1,
                                {"Run", "Exercise", Day, "2026-03-10 07:00:00", "2026-03-10 08:00:00", 4});
    UserDb.exec("UPDATE calendar SET Cals = 500");
    frmSched2* planner = signIn();
    pickDay(Day);
    // Only the 2500 of the normal meal count as eaten; the row with meal ID 9999 and type '7' is
    // left out.
    EXPECT_EQ(planner->txtCalsIn->text(), "2500");
    EXPECT_EQ(planner->txtCalsOut->text(), "500");
    EXPECT_EQ(planner->txtBMR->text(), "1800");
    // Net = 2500 eaten − 1800 BMR − 500 burned = 200, shown as a gain; the weight change is shown
    // with two decimals in the user's kg.
    EXPECT_EQ(planner->lblCalsNet->text(), "= Gain of ");
    EXPECT_EQ(planner->txtCalsNet->text(), "200");
    EXPECT_EQ(planner->txtlbs->text(), "0.03");
    EXPECT_EQ(planner->lblLbs->text(), "kg");
    EXPECT_EQ(planner->lstItems->list(0), "Breakfast");

    EXPECT_EQ(planner->txtWater->value(), 0);
    EXPECT_EQ(count("daily_water"), 0);
    // Two changes give one daily_water row holding the last value, 7, so each change updates the
    // day's row instead of adding one.
    planner->txtWater->setValue(6);
    planner->txtWater->setValue(7);
    EXPECT_EQ(count("daily_water"), 1);
    EXPECT_EQ(UserDb.scalar("SELECT water FROM daily_water").toDouble(), 7);
    // The next day has no row, so the box shows 0, and moving there writes nothing.
    pickDay(Day.addDays(1));
    EXPECT_EQ(planner->txtWater->value(), 0);
    EXPECT_EQ(count("daily_water"), 1);
}

TEST_F(PlannerTest, DayItemsListWeighInsWellnessAndShownMeals) {
    // One weigh-in and two wellness rows on Day, each listed once, ahead of the shown meal slots.
    UserDb.exec("INSERT INTO WeighIn (User_ID, \"Date\", weight, BMR) VALUES (?, '2026-03-10', 70, 1800)", {user});
    UserDb.exec("INSERT INTO Wellness (User_ID, \"Date\") VALUES (?, '2026-03-10'), (?, '2026-03-10')", {user, user});
    frmSched2* planner = signIn();
    pickDay(Day);
    QStringList items;
    for (int i = 0; i < planner->lstItems->listCount(); ++i) items << planner->lstItems->list(i);
    EXPECT_EQ(items, QStringList({"Weigh In", "Wellness", "Wellness", "Breakfast", "Lunch", "Supper"}));
    // Weigh-ins use item picture 1 and meals item picture 2; meal items carry a non-zero number in
    // their item data.
    EXPECT_EQ(planner->lstItems->itemPicture(0).toImage(), planner::itemPicture(1).toImage());
    EXPECT_EQ(planner->lstItems->itemPicture(3).toImage(), planner::itemPicture(2).toImage());
    EXPECT_NE(planner->lstItems->itemData(4), 0);

    // The nutrition log opens on the double-clicked meal once it exists.
    QString opened;
    // The stub records which meal the nutrition log would open, read from StartMealName.
    planner::activityWindows().nutrition = [&] { opened = StartMealName; };
    // Index 4 is Lunch: three items before it (weigh-in, two wellness) and Breakfast.
    planner->lstItems->setListIndex(4);
    emit planner->lstItems->dblClick();
    EXPECT_EQ(opened, "Lunch");
}

// The planner lists what the registered parts give for the athlete's selected
// day and runs no query of its own on their tables.
TEST_F(PlannerTest, DayItemsAndActivityListsComeFromTheRegisteredSources) {
    UserDb.exec("INSERT INTO WeighIn (User_ID, \"Date\", weight, BMR) VALUES (?, '2026-03-11', 70, 1800)", {user});
    UserDb.exec("INSERT INTO Wellness (User_ID, \"Date\") VALUES (?, '2026-03-11')", {user});
    MainDb.exec("INSERT INTO workouts (Workout_Name, workout_desc, wtype, muscle_group) VALUES "
                "('Arms A', 'Curls', 'strength', 'Biceps')");
    // The registered sources give what the tables hold, day by day.
    EXPECT_EQ(planner::dayItems(user, Day).size(), 3);  // the three shown meal slots
    const QList<planner::DayItem> items = planner::dayItems(user, Day.addDays(1));
    ASSERT_EQ(items.size(), 5);
    EXPECT_EQ(items[0].text, "Weigh In");
    EXPECT_EQ(items[0].picture, planner::PictureWeighIn);
    EXPECT_EQ(items[1].text, "Wellness");
    EXPECT_EQ(items[1].picture, planner::PictureWellness);
    EXPECT_EQ(items[2].text, "Breakfast");
    EXPECT_EQ(items[2].picture, planner::PictureMeal);
    EXPECT_NE(items[2].number, 0);

    // Sources of the test's own: the list shows exactly what they give.
    QList<QPair<QString, QDate>> asked;
    // Replaces the registered sources with two of the test's own; the items shown are the sources'
    // output, in source order.
    planner::dayItemsSources() = {
        [&](const QString& u, const QDate& d) {
            asked.append({u, d});
            return QList<planner::DayItem>{{"Run log", 0, planner::PictureClock}};
        },
        [](const QString&, const QDate&) { return QList<planner::DayItem>{{"Dinner", 7, planner::PictureMeal}}; },
    };
    planner::WorkoutSources& lists = planner::workoutSources();
    // Returns the category it is asked for, or "Every" when the category is empty, so the list
    // shows which category the planner asked about.
    lists.exercises = [](const QString& category) {
        return std::vector<planner::ListedExercise>{{category.isEmpty() ? "Every" : category, 3}};
    };
    lists.exerciseDescription = [](const QString& name) { return "About " + name; };
    lists.muscleGroups = [] { return QStringList{"Core"}; };
    // Returns one name built from the type and group it is given, with a trailing space that shows
    // whether the planner trims it.
    lists.workouts = [](const QString& type, const QString& group) { return QStringList{type + "/" + group + " "}; };
    lists.workoutDescription = [](const QString& name) { return "Plan " + name; };

    frmSched2* planner = signIn();
    pickDay(Day);
    ASSERT_FALSE(asked.isEmpty());
    // The last call is for the signed-in user and the picked day.
    EXPECT_EQ(asked.last(), qMakePair(user, Day));
    ASSERT_EQ(planner->lstItems->listCount(), 2);
    EXPECT_EQ(planner->lstItems->list(0), "Run log");
    EXPECT_EQ(planner->lstItems->itemData(0), 0);
    EXPECT_EQ(planner->lstItems->list(1), "Dinner");
    EXPECT_EQ(planner->lstItems->itemData(1), 7);
    EXPECT_EQ(planner->lstItems->itemPicture(1).toImage(), planner::itemPicture(planner::PictureMeal).toImage());

    ASSERT_EQ(planner->ListView1->listCount(), 1);
    // List entries start with a tab before the name; the first load asks with an empty category.
    EXPECT_EQ(planner->ListView1->list(0), "\tEvery");
    // optendurance[0] asks for the "training" category, and selecting the entry shows the
    // description the source gives for it.
    planner->optendurance[0]->click();
    EXPECT_EQ(planner->ListView1->list(0), "\ttraining");
    planner->ListView1->setListIndex(0);
    EXPECT_EQ(planner->lblDesc2->text(), "About training");
    // The group box holds "All" followed by the one group the source lists.
    EXPECT_EQ(planner->cboMuscleGroup->listCount(), 2);  // "All" and the registered group
    planner->cboMuscleGroup->setListIndex(1);
    EXPECT_EQ(planner->lstWorkouts->text(), "strength/Core ");
    EXPECT_EQ(planner->lblDescription->text(), "Plan strength/Core ");
    // optType[1] asks for sports workouts; the source's "sports/ " is shown as "sports/", with no
    // group after the slash.
    planner->optType[1]->click();
    EXPECT_EQ(planner->lstWorkouts->text(), "sports/");  // trimmed on this tab

    // Without sources the lists stay empty.
    planner::dayItemsSources().clear();
    // With no registered sources, reloading leaves the item list empty.
    planner->LoadDayItems();
    EXPECT_EQ(planner->lstItems->listCount(), 0);
}

TEST_F(PlannerTest, ActivityListsFilterByCategoryAndGroup) {
    // Two strength workouts in different groups and one sports workout whose name has spaces at
    // both ends.
    MainDb.exec("INSERT INTO workouts (Workout_Name, workout_desc, wtype, muscle_group) VALUES "
                "('Arms A', 'Curls', 'strength', 'Biceps'), ('Legs A', '', 'strength', 'Legs'), "
                "(' Soccer drills ', 'Cones', 'sports', 'Legs')");
    planner::activityWindows().exerciseLog = nullptr;  // as before the endurance log is connected
    frmSched2* planner = signIn();
    // optendurance[1] lists sports; the name after the tab is collected for each entry.
    planner->optendurance[1]->click();
    QStringList sports;
    for (int i = 0; i < planner->ListView1->listCount(); ++i)
        sports << planner->ListView1->list(i).section('\t', 1);
    // Baseball comes first, Soccer is listed, Running is not.
    EXPECT_EQ(sports.first(), "Baseball");
    EXPECT_TRUE(sports.contains("Soccer"));
    EXPECT_FALSE(sports.contains("Running"));
    // Without an endurance-log hook, Add stays disabled even with an exercise selected.
    EXPECT_FALSE(planner->cmdAddEndurance->isEnabled());
    planner->ListView1->setListIndex(sports.indexOf("Soccer"));
    EXPECT_EQ(planner->lblDesc2->text(), "Soccer game or practice.");
    EXPECT_FALSE(planner->cmdAddEndurance->isEnabled());  // no endurance log yet

    // With the endurance log: Add opens it for a new workout of that exercise.
    QString passed;
    bool wasNew = false;
    // The hook records what the planner passed and whether it marked the entry as new while the
    // log is open.
    planner::activityWindows().exerciseLog = [&] {
        passed = PassedText;
        wasNew = NewEntry;
    };
    // Selecting again after the hook is set enables Add.
    planner->ListView1->setListIndex(sports.indexOf("Soccer"));
    ASSERT_TRUE(planner->cmdAddEndurance->isEnabled());
    planner->cmdAddEndurance->click();
    EXPECT_EQ(passed, "Soccer");
    EXPECT_TRUE(wasNew);
    // The planner marks the entry as new only for the call, and clears NewEntry afterwards.
    EXPECT_FALSE(NewEntry);

    const int biceps = planner->cboMuscleGroup->findText("Biceps");
    ASSERT_GE(biceps, 0);
    // Filtering by Biceps leaves only Arms A and its description.
    planner->cboMuscleGroup->setListIndex(biceps);
    ASSERT_EQ(planner->lstWorkouts->listCount(), 1);
    EXPECT_EQ(planner->lstWorkouts->text(), "Arms A");
    EXPECT_EQ(planner->lblDescription->text(), "Curls");
    planner->optType[1]->click();
    ASSERT_EQ(planner->lstWorkouts->listCount(), 1);
    // On the sports type the name is shown trimmed, and the Biceps filter does not hide the
    // Legs-group drill.
    EXPECT_EQ(planner->lstWorkouts->text(), "Soccer drills");
    planner->cboMuscleGroup->setListIndex(0);
    // "All" shows both strength workouts again and selects the strength type.
    EXPECT_EQ(planner->lstWorkouts->listCount(), 2);
    EXPECT_TRUE(planner->optType[0]->isChecked());
}

TEST_F(PlannerTest, AnAppointmentThatCannotBeStoredIsReportedAndLeavesNoRowNorBar) {
    frmSched2* planner = signIn();
    pickDay(Day);
    // The trigger makes every calendar insert fail with an SQLite error whose text the planner
    // shows.
    UserDb.exec("CREATE TRIGGER refuse_calendar BEFORE INSERT ON calendar "
                "BEGIN SELECT RAISE(ABORT, 'the disk is full'); END");
    responders.expectModal("frmAppointment", [&](QDialog* d) {
        auto* f = static_cast<frmAppointment*>(d);
        QTest::keyClicks(f->txtAppt, "Dentist");
        responders.expectMessage("the disk is full");
        f->cmdSave->click();
        // A failed save keeps the dialog open with its text, writes no row, adds no bar or mark,
        // and sets no entry key.
        EXPECT_TRUE(f->isVisible()) << "the dialog closed on a failed save";
        EXPECT_EQ(f->txtAppt->toPlainText(), "Dentist");
        EXPECT_EQ(count("calendar"), 0);
        EXPECT_EQ(planner->DayView->count(), 0);
        EXPECT_FALSE(planner->CalView->hasPicture(Day));
        EXPECT_TRUE(EntryKey.isEmpty());

        // Once the fault is gone the same dialog saves, under one key, with one bar.
        UserDb.exec("DROP TRIGGER refuse_calendar");
        responders.expectMessage("Appointment Scheduled.");
        f->cmdSave->click();
        EXPECT_FALSE(f->isVisible());
        return int(QDialog::Accepted);
    });
    frmMain::instance()->toolButton(0)->click();
    ASSERT_EQ(calendarRows(Day).size(), 1);
    ASSERT_EQ(planner->DayView->count(), 1);
    // The one bar carries the key of the one stored row, so the failed attempt left no stray key
    // behind.
    EXPECT_EQ(planner->DayView->appointments()[0]->executeParameters(),
              "Appointment\t" + QString::number(calendarRows(Day)[0].integer("Key")));
    EXPECT_TRUE(planner->CalView->hasPicture(Day));
}

TEST_F(PlannerTest, ScheduleImportStopsAtALineThatCannotBeStored) {
    frmSched2* planner = signIn();
    pickDay(QDate(2026, 6, 14));
    // Only the line named "Club Meet" fails, so the lines before and after it show where the
    // import stops.
    UserDb.exec("CREATE TRIGGER refuse_meet BEFORE INSERT ON calendar WHEN NEW.Name = 'Club Meet' "
                "BEGIN SELECT RAISE(ABORT, 'the disk is full'); END");
    QFile f(file("season.txt"));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    // A header line the importer recognises, then name, kind, date, start and end separated by
    // tabs, with CRLF line ends.
    f.write("VerbenoSchedule\r\nSpring 10K\tRoad\t2026-06-14\t9:00 AM\t10:30 AM\r\n"
            "Club Meet\tTrack\t2026-06-14\t1:00 PM\t5:00 PM\r\n"
            "Summer 5K\tRoad\t2026-06-14\t6:00 PM\t7:00 PM\r\n");
    f.close();
    responders.expectFile(file("season.txt"));
    // The message names the refused line and gives the database error.
    responders.expectMessage("\"Club Meet\" could not be imported: the disk is full");
    frmMain::instance()->action("itmImportSchedule")->trigger();
    const db::Rows rows = UserDb.select("SELECT Name FROM calendar");
    // The first line stays stored and the third is never written, so import ends at the first line
    // that cannot be stored.
    ASSERT_EQ(rows.size(), 1);
    EXPECT_EQ(rows[0].text(0), "Spring 10K");
    ASSERT_EQ(planner->DayView->count(), 1);
    EXPECT_EQ(planner->DayView->appointments()[0]->text(), "Spring 10K");
}

TEST_F(PlannerTest, APasteThatCannotBeStoredLeavesNoBarOnTheDay) {
    frmSched2* planner = signIn();
    pickDay(Day);
    // The entry is written straight to the table, so LoadCalendarImages marks the day before Copy
    // is offered.
    planner::writeCalendarEntry(UserDb, user, 1,
                                {"Physio", TypeAppointment, Day, Day.toString(Qt::ISODate) + " 08:00:00",
                                 Day.toString(Qt::ISODate) + " 09:00:00", 0});
    planner->LoadCalendarImages(Day, 1);
    popup("itmCopy");
    UserDb.exec("CREATE TRIGGER refuse_calendar BEFORE INSERT ON calendar "
                "BEGIN SELECT RAISE(ABORT, 'the disk is full'); END");
    pickDay(Day.addDays(1));
    responders.expectMessage("the disk is full");
    // Calling the Edit menu's handler directly means no reload could hide a bar added by mistake.
    frmMain::instance()->itmPaste_Click();  // the Edit menu's Paste: no reload of the day follows
    EXPECT_EQ(calendarRows(Day.addDays(1)).size(), 0);
    EXPECT_EQ(planner->DayView->count(), 0);
    EXPECT_FALSE(planner->CalView->hasPicture(Day.addDays(1)));
}

TEST_F(PlannerTest, ScheduleImportOfAGoodAndOfAMalformedFile) {
    frmSched2* planner = signIn();
    // Writes `text` to a file in the test's folder and returns its path for the file chooser.
    auto write = [this](const char* name, const QByteArray& text) {
        QFile f(file(name));
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(text);
        return file(name);
    };
    const QString bad = write("bad.txt", "VerbenoSchedule\r\nSpring 10K\tRoad\t2026-06-14\t9:00 AM\t10:30 AM\r\n"
                                         "Club Meet\tTrack\t2026-06-31\t1:00 PM\t5:00 PM\r\n");
    responders.expectFile(bad);
    responders.expectMessage("Line 3 of the schedule file is not valid: \"2026-06-31\" is not a date.");
    frmMain::instance()->action("itmImportSchedule")->trigger();
    EXPECT_EQ(count("calendar"), 0);

    // A file with a different first line is refused as not a schedule.
    responders.expectFile(write("other.txt", "Schedule\nSpring 10K\t\t2026-06-14\t9:00 AM\t10:30 AM\n"));
    responders.expectMessage("This file is not a recognised schedule.");
    frmMain::instance()->action("itmImportSchedule")->trigger();

    // An empty file is answered with no message and stores nothing.
    responders.expectFile(write("empty.txt", ""));
    frmMain::instance()->action("itmImportSchedule")->trigger();

    // The second line uses M/D/YYYY, so both ISO and M/D/YYYY dates are read.
    const QString good = write("good.txt", "VerbenoSchedule\r\nSpring 10K\tRoad\t2026-06-14\t9:00 AM\t10:30 AM\r\n"
                                           "Club Meet\tTrack\t6/21/2026\t1:00 PM\t5:00 PM\r\n");
    responders.expectFile(good);
    frmMain::instance()->action("itmImportSchedule")->trigger();
    const db::Rows rows = UserDb.select("SELECT * FROM calendar ORDER BY rowid");
    ASSERT_EQ(rows.size(), 2);
    EXPECT_EQ(rows[0].text("Name"), "Spring 10K");
    // Imported lines are stored as Competition entries with picture 1, each under its own key.
    EXPECT_EQ(rows[0].text("WorkoutType"), "Competition");
    EXPECT_EQ(rows[0].text("Date"), "2026-06-14");
    EXPECT_EQ(rows[0].text("StartTime"), "2026-06-14 09:00:00");
    EXPECT_EQ(rows[1].text("EndTime"), "2026-06-21 17:00:00");
    EXPECT_EQ(rows[0].integer("Image"), 1);
    EXPECT_NE(rows[0].integer("Key"), rows[1].integer("Key"));
    EXPECT_TRUE(planner->CalView->hasPicture(QDate(2026, 6, 14)));
    // The mark drawn on the 21st has exercise picture 1 in its top-left 18 by 18 pixels.
    EXPECT_EQ(planner->CalView->dayPicture(QDate(2026, 6, 21)).toImage().copy(0, 0, 18, 18).convertToFormat(
                  QImage::Format_ARGB32),
              planner::exercisePicture(1).toImage().convertToFormat(QImage::Format_ARGB32));

    // A double-click on an imported competition opens nothing.
    pickDay(QDate(2026, 6, 14));
    ASSERT_EQ(planner->DayView->count(), 1);
    EXPECT_EQ(planner->DayView->appointments()[0]->executeParameters(),
              "Competition\t" + QString::number(rows[0].integer("Key")));
    planner->DayView->setSelected(planner->DayView->appointments()[0]);
    // A double-click on an imported competition opens no window and leaves no override cursor
    // behind.
    planner->DayView_DblClick();
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);

    // Importing the same file again schedules every line again, under new keys.
    responders.expectFile(good);
    // A second import of the same file adds both lines again, giving four rows.
    frmMain::instance()->action("itmImportSchedule")->trigger();
    EXPECT_EQ(count("calendar"), 4);
}

TEST_F(PlannerTest, CalendarExportOfADayWithTwoAppointments) {
    frmSched2* planner = signIn();
    pickDay(Day);
    responders.expectModal("frmAppointment", scheduleAppointment("Physio", 0, "8:00 AM", "9:00 AM"));
    responders.expectMessage("Appointment Scheduled.");
    frmMain::instance()->toolButton(0)->click();
    // A name with a non-ASCII letter, to check how the summary line is written.
    responders.expectModal("frmAppointment", scheduleAppointment("Café with coach", 0, "4:30 PM", "5:15 PM"));
    responders.expectMessage("Appointment Scheduled.");
    frmMain::instance()->toolButton(0)->click();
    ASSERT_EQ(planner->DayView->count(), 2);

    // An empty file name from the chooser writes no file.
    responders.expectFile("");
    frmMain::instance()->action("itmExportCalendar")->trigger();
    EXPECT_FALSE(QFile::exists(file("day.vcs")));

    responders.expectFile(file("day.vcs"));
    frmMain::instance()->action("itmExportCalendar")->trigger();
    const QByteArray vcs = readFile(file("day.vcs"));
    // A vCalendar 1.0 file with CRLF line ends, one event per appointment, and local times written
    // as YYYYMMDDTHHMMSS.
    EXPECT_TRUE(vcs.startsWith("BEGIN:VCALENDAR\r\n")) << vcs.toStdString();
    EXPECT_TRUE(vcs.contains("\r\nVERSION:1.0\r\n"));
    EXPECT_TRUE(vcs.endsWith("END:VCALENDAR\r\n"));
    EXPECT_EQ(vcs.count("BEGIN:VEVENT\r\n"), 2);
    EXPECT_TRUE(vcs.contains("DTSTART:20260310T080000\r\nDTEND:20260310T090000\r\nSUMMARY:Physio\r\n"))
        << vcs.toStdString();
    EXPECT_TRUE(vcs.contains("DTSTART:20260310T163000\r\nDTEND:20260310T171500\r\n"));
    // The non-ASCII summary carries a CHARSET=UTF-8 parameter and its text in UTF-8 bytes.
    EXPECT_TRUE(vcs.contains("SUMMARY;CHARSET=UTF-8:Caf\xc3\xa9 with coach\r\n"));

    // A folder that does not exist: a message naming the file, and nothing written.
    const QString missing = file("no such folder/day.vcs");
    responders.expectFile(missing);
    // The message starts with the chosen path followed by a colon; allUsed confirms it was shown.
    responders.expectMessage("The calendar could not be exported to " + missing + ": ");
    frmMain::instance()->action("itmExportCalendar")->trigger();
    EXPECT_TRUE(responders.allUsed());
    EXPECT_FALSE(QFileInfo::exists(missing));
}

TEST_F(PlannerTest, CalendarDoubleClickOpensQuickPickOnAnEmptyDayAndTheEntryOtherwise) {
    frmSched2* planner = signIn();
    pickDay(Day);
    // On a day with no entries, a double-click opens the quick pick; Label1[1] leads to the
    // strength tab, 2.
    responders.expectModal("frmQuickPick", [](QDialog* d) {
        auto* q = static_cast<frmQuickPick*>(d);
        EXPECT_TRUE(q->cmdPick[0]->isEnabled());  // the nutrition log
        EXPECT_TRUE(q->cmdPick[4]->isEnabled());  // the weigh-in window
        EXPECT_EQ(q->Label1[1]->text(), "&Strength Training");
        saveShot(q, "frmQuickPick");
        q->Label1[1]->click();
        return int(QDialog::Accepted);
    });
    QTest::mouseDClick(planner->CalView, Qt::LeftButton, Qt::NoModifier, planner->CalView->dayRect(Day).center());
    EXPECT_EQ(planner->Tab1->selectedTab(), 2);

    int opened = 0;
    QString key;
    // The stub records the key it is opened with and checks that the entry is not new.
    planner::activityWindows().strengthLog = [&] {
        ++opened;
        key = EntryKey;
        EXPECT_FALSE(NewEntry);
    };
    planner::writeCalendarEntry(UserDb, user, 12,
                                {"Upper Body", TypeStrength, Day, "2026-03-10 09:00:00", "2026-03-10 10:00:00", 2});
    // Reloading the marks lets the double-click find the entry written straight to the table.
    planner->LoadCalendarImages(Day, 1);
    QTest::mouseDClick(planner->CalView, Qt::LeftButton, Qt::NoModifier, planner->CalView->dayRect(Day).center());
    EXPECT_EQ(opened, 1);
    // A day with one entry opens that entry's log with its key and name.
    EXPECT_EQ(key, "12");
    EXPECT_EQ(EntryName, "Upper Body");
}

TEST_F(PlannerTest, CopyOnAnUnmarkedDayForgetsTheCopy) {
    frmSched2* planner = signIn();
    planner::writeCalendarEntry(UserDb, user, 1,
                                {"Meet", TypeAppointment, Day, "2026-03-10 09:00:00", "2026-03-10 10:00:00", 0});
    // Marks are loaded for the entry written directly, so Day offers Copy.
    planner->LoadCalendarImages(QDate(), 0);
    pickDay(Day);
    popup("itmCopy");
    EXPECT_TRUE(CopyMode);
    // Pasting onto the day that was copied writes nothing.
    popup("itmPaste");  // onto the copied day itself: nothing
    EXPECT_EQ(count("calendar"), 1);
    pickDay(Day.addDays(1));
    bool copy = true, paste = false, del = true;
    popup("itmCopy", &copy, &paste, &del);
    // A day with no mark offers Paste but neither Copy nor Delete, and the copy is kept while the
    // menu is shown.
    EXPECT_FALSE(copy);
    EXPECT_TRUE(paste);
    EXPECT_FALSE(del);
    EXPECT_TRUE(CopyMode);  // the menu offered no Copy here
    // Copy run straight from the Edit menu on an unmarked day clears CopyMode.
    frmMain::instance()->itmCopy_Click();
    EXPECT_FALSE(CopyMode);
}

TEST_F(PlannerTest, PicturesAreDistinctAndDrawnAtEighteenPixels) {
    // Every picture's pixels go into one set, so the set's size counts the distinct pictures.
    QSet<QByteArray> seen;
    for (int n = 1; n <= planner::ExercisePictureCount; ++n) {
        const QImage img = planner::exercisePicture(n).toImage();
        ASSERT_EQ(img.size(), QSize(18, 18)) << n;
        seen.insert(QByteArray(reinterpret_cast<const char*>(img.constBits()), int(img.sizeInBytes())));
    }
    for (int n = 1; n <= planner::ItemPictureCount; ++n) {
        const QImage img = planner::itemPicture(n).toImage();
        ASSERT_EQ(img.size(), QSize(18, 18)) << n;
        seen.insert(QByteArray(reinterpret_cast<const char*>(img.constBits()), int(img.sizeInBytes())));
    }
    // 54 exercise pictures and 4 item pictures, all different; numbers outside 1 to 54 and 1 to 4
    // give null pixmaps.
    EXPECT_EQ(seen.size(), 58);
    EXPECT_TRUE(planner::exercisePicture(0).isNull());
    EXPECT_TRUE(planner::exercisePicture(55).isNull());
    EXPECT_TRUE(planner::itemPicture(5).isNull());

    // A sheet of all pictures at their real size, for looking at them.
    QImage sheet(20 * 10 + 2, 20 * 6 + 2, QImage::Format_ARGB32);
    sheet.fill(Qt::white);
    QPainter painter(&sheet);
    for (int n = 1; n <= 58; ++n) {
        // Picture n goes to column (n − 1) % 10 and row (n − 1) / 10; n = 58 is item picture 4 at
        // x = 142, y = 102.
        const QPixmap pm = n <= 54 ? planner::exercisePicture(n) : planner::itemPicture(n - 54);
        painter.drawPixmap(2 + ((n - 1) % 10) * 20, 2 + ((n - 1) / 10) * 20, pm);
    }
    painter.end();
    QLabel l;
    // Drawn three times larger so the 18-pixel pictures can be looked at in the saved shot.
    l.setPixmap(QPixmap::fromImage(sheet.scaled(sheet.size() * 3)));
    l.resize(l.sizeHint());
    saveShot(&l, "planner_pictures");
}

TEST_F(PlannerTest, VerySmallWindowKeepsEveryControlPositive) {
    frmSched2* planner = signIn();
    planner->parentWidget()->showNormal();
    // A 120 by 90 window is far below the layout's normal needs; every main control must still
    // keep a size above zero.
    planner->parentWidget()->resize(120, 90);
    QApplication::processEvents();
    for (QWidget* w : {static_cast<QWidget*>(planner->CalView), static_cast<QWidget*>(planner->Tab1),
                       static_cast<QWidget*>(planner->DayView), static_cast<QWidget*>(planner->Panel1)}) {
        EXPECT_GT(w->width(), 0) << w->objectName().toStdString();
        EXPECT_GT(w->height(), 0) << w->objectName().toStdString();
    }
}

// The working day is a value the planner sets: reading it loads no planner,
// a click on the calendar sets it, a new planner starts again on today.
TEST_F(PlannerTest, TheWorkingDayIsAValueThePlannerSets) {
    // Reading the working day gives today and loads no planner.
    ASSERT_FALSE(PlannerLoaded());
    EXPECT_EQ(SelectedDay(), QDate::currentDate());
    EXPECT_FALSE(PlannerLoaded());

    // Setting the day loads the planner and shows the day on its calendar; GetCalendarDate returns
    // it as ISO text.
    SetSelectedDay(QDate(2003, 3, 5));  // loads the planner for the signed-in athlete
    EXPECT_TRUE(frmSched2::isLoaded());
    EXPECT_EQ(GetCalendarDate(), "2003-03-05");
    EXPECT_EQ(frmSched2::loadedPlanner()->CalView->value(), QDate(2003, 3, 5));

    frmSched2::loadedPlanner()->window()->show();
    QApplication::processEvents();
    // A click on the calendar changes the working day that SelectedDay reads.
    pickDay(QDate(2003, 3, 12));
    EXPECT_EQ(SelectedDay(), QDate(2003, 3, 12));
    EXPECT_EQ(GetCalendarDate(), "2003-03-12");

    UnloadPlanner();
    QApplication::processEvents();
    // Deferred deletes are delivered so the closed planner is gone, and the working day reads as
    // today again.
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(PlannerLoaded());
    EXPECT_EQ(SelectedDay(), QDate::currentDate());
}

TEST_F(PlannerTest, RenderedPlannerWithAMonthOfMarkedDaysAndABusyDay) {
    // A month of training: runs, rides, swims, lifts, appointments, a race.
    const QDate first(2026, 3, 1);
    qint64 key = 0;
    // Each call writes the next key, so keys follow call order; calories are set only when given.
    auto entry = [&](const QDate& day, const char* name, const QString& type, int image, QTime start, int minutes,
                     double cals = 0) {
        const QString d = day.toString(Qt::ISODate);
        planner::writeCalendarEntry(UserDb, user, ++key,
                                    {name, type, day, d + start.toString(" HH:mm:ss"),
                                     d + start.addSecs(minutes * 60).toString(" HH:mm:ss"), image});
        if (cals > 0) UserDb.exec("UPDATE calendar SET Cals = ? WHERE \"Key\" = ?", {cals, key});
    };
    for (int i = 0; i < 31; ++i) {
        const QDate day = first.addDays(i);
        // Indexes 6, 13, 20 and 27 are rest days; index 9 is Day, filled below.
        if (i % 7 == 6 || day == Day) continue;  // a rest day each week; the busy day below
        // Odd indexes get an Easy Run with picture 4, even ones Bike Intervals with picture 6,
        // each 45 minutes at 6:30.
        entry(day, i % 2 ? "Easy Run" : "Bike Intervals", "Exercise", i % 2 ? 4 : 6, QTime(6, 30), 45, 400);
        if (i % 3 == 0) entry(day, "Upper Body", TypeStrength, 2, QTime(17, 0), 60, 250);
        if (i % 5 == 1) entry(day, "Pool Swim", "Exercise", 7, QTime(12, 0), 30, 300);
        if (i % 4 == 2) entry(day, "Physio", TypeAppointment, 0, QTime(10, 0), 30);
    }
    // The race on the 21st (index 20) puts a mark on one of the rest days.
    entry(QDate(2026, 3, 21), "Spring 10K", TypeCompetition, 1, QTime(9, 0), 90);
    // The busy day.
    entry(Day, "Team Meeting", TypeAppointment, 0, QTime(8, 0), 60);
    entry(Day, "Tempo Run", "Exercise", 4, QTime(7, 0), 50, 520);
    entry(Day, "Leg Day", TypeStrength, 2, QTime(9, 0), 75, 310);
    entry(Day, "Nutritionist", TypeAppointment, 1, QTime(11, 30), 30);
    entry(Day, "Recovery Swim", "Exercise", 7, QTime(18, 0), 30, 200);
    UserDb.exec("INSERT INTO WeighIn (User_ID, \"Date\", weight, BMR) VALUES (?, '2026-02-20', 72, 1750)", {user});
    UserDb.exec("UPDATE User_Info SET personal_measurements = 'lbs' WHERE User_ID = ?", {userId});
    UserDb.exec("INSERT INTO daily_nutrition (User_ID, \"Date\", Meal_ID, \"Type\", Food_ID, Name, calories) VALUES "
                "(?, ?, 1, '', 1, 'Oats', 2650)",
                {user, Day.toString(Qt::ISODate)});
    planner::saveDayLog(UserDb, user, Day, "<p><b>Legs heavy</b> after the tempo run.</p>");

    frmMain* m = frmMain::instance();
    m->showNormal();
    m->resize(1280, 820);
    frmSched2* planner = signIn();
    // The size is set again after sign-in so the shots are taken at 1280 by 820.
    m->resize(1280, 820);
    pickDay(Day);
    planner->txtWater->setValue(8);
    planner->DayView->setFirstVisibleTime(QTime(6, 0));
    planner->DayView->setSelected(planner->DayView->appointments()[1]);
    QApplication::processEvents();
    EXPECT_EQ(planner->DayView->count(), 5);
    // Burned calories on Day are 520 + 310 + 200 = 1030; the two appointments add none.
    EXPECT_EQ(planner->txtCalsOut->text(), "1030");
    for (int i = 0; i < 31; ++i)
        EXPECT_EQ(planner->CalView->hasPicture(first.addDays(i)), i % 7 != 6 || i == 20) << i;  // 21st: the race
    saveShot(m, "planner_month");
    planner->Tab1->setSelectedTab(4);
    QApplication::processEvents();
    saveShot(m, "planner_log");
    planner->Tab1->setSelectedTab(2);
    QApplication::processEvents();
    saveShot(m, "planner_strength");
}

TEST_F(PlannerTest, ThemeColourReachesCalendarTabsAndBars) {
    frmSched2* planner = signIn();
    planner::writeCalendarEntry(UserDb, user, 1,
                                {"Meet", TypeAppointment, Day, "2026-03-10 09:00:00", "2026-03-10 10:00:00", 0});
    pickDay(Day);
    // The burgundy theme reaches the calendar, the tab strip's window colour and the bars.
    frmMain::instance()->action("itmBurgundy")->trigger();
    const QColor burgundy(150, 3, 11);
    EXPECT_EQ(planner->CalView->themeColor(), burgundy);
    EXPECT_EQ(planner->Tab1->palette().color(QPalette::Window), burgundy);
    EXPECT_EQ(planner->DayView->appointments()[0]->barColor(), burgundy);
    // Going to another day and back rebuilds the bars, which still get the theme colour.
    pickDay(Day.addDays(1));
    pickDay(Day);
    EXPECT_EQ(planner->DayView->appointments()[0]->barColor(), burgundy);
}

TEST_F(PlannerTest, TypedLogIsKeptWhenTheProgramEnds) {
    frmSched2* planner = signIn();
    pickDay(Day);
    planner->RTB->setFocus();
    QTest::keyClicks(planner->RTB, "Rest day");
    // Exit ends the program once through the responder, after the typed note is stored.
    frmMain::instance()->action("itemExit")->trigger();
    EXPECT_EQ(responders.endProgramCalls(), 1);
    EXPECT_EQ(count("daily_log", "Log LIKE '%Rest day%'"), 1);
    EXPECT_EQ(ReadIni("Program", "Tab"), "");  // Exit stores no settings
}
