// Planning a strength workout from a template on several days, logging it,
// reopening it, and the saves that are refused.

#include "platform/edits/maskededit.h"
#include "platform/edits/timeedit.h"
#include "platform/lists/combobox.h"
#include "strength/frmStrengthLog.h"
#include "strengthlog_support.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>

namespace {
// The fixed planner day, a Tuesday in 2026, that every test here works from; rows are found again
// by comparing their "Date" with its ISO text, so no check depends on today's date.
const QDate Day(2026, 3, 10);
// Gives the yyyy-MM-dd text that the stored "Date" column holds and that StartTime and EndTime
// start with, as in "2026-03-10 13:00:00".
QString iso(const QDate& d) { return d.toString(Qt::ISODate); }

// Selects the list1 entry whose text equals exercise. With no match the selection is left as it
// was; with several matches the last one wins, because the loop does not stop at the first.
void pick(frmStrengthLog* f, const QString& exercise) {
    for (int i = 0; i < f->list1->listCount(); ++i)
        if (f->list1->list(i) == exercise) f->list1->setListIndex(i);
}

// Types `typed` into a cell of the sets as the athlete does (the first key opens the cell).
void typeInCell(frmStrengthLog* f, int col, int row, const QString& typed) {
    // The active cell decides which cell the first key opens. SS1 needs focus so that this key
    // reaches the grid and not another control of the form.
    f->SS1->setActiveCell(col, row);
    f->SS1->setFocus();
    // Each key goes to whichever widget has focus at that moment, so after the first key opens the
    // cell's editor the rest land in that editor; toLatin1 means only Latin-1 characters can be
    // typed this way.
    for (const QChar c : typed) QTest::keyClick(QApplication::focusWidget(), c.toLatin1());
}
}  // namespace

// Plans one template on three selected days, fills in the log once and saves. Only the two 2026
// days should get calendar, set and questionnaire rows. One day is then reopened, edited and saved
// again.
TEST_F(StrengthLogTest, NewWorkoutOnSeveralDaysThenLoggedAndReopened) {
    // This earlier weigh-in supplies the 180 lbs that the calorie figure below is worked from.
    addWeighIn(Day.addDays(-7), 180);
    openPlanner();
    // Three days selected: one of them in the next year, which is not saved.
    pickDay(QDate(2027, 1, 5));
    // Ctrl adds days to the selection, and the last day picked, Day, becomes the planner's
    // selected day, as the assert below checks.
    pickDay(Day.addDays(2), Qt::ControlModifier);
    pickDay(Day, Qt::ControlModifier);
    ASSERT_EQ(SelectedDay(), Day);
    // The 13:00 slot shows as 1:00 PM in the form and is stored as 13:00:00.
    pickSlot(QTime(13, 0));

    addWorkout("Leg Day", [this](frmStrengthLog* f) {
        EXPECT_EQ(f->windowTitle(), "Strength Training Log");
        EXPECT_EQ(f->lblWorkout->text(), "Leg Day");
        EXPECT_EQ(f->lblTime->text(), "To be scheduled.");
        EXPECT_EQ(f->txtStartTime->text(), "1:00 PM");
        EXPECT_EQ(f->txtEndTime->text(), "1:29 PM");  // just under half an hour
        EXPECT_FALSE(f->txtStartTime->isHidden());
        EXPECT_EQ(f->lblDesc->text(), "Squats and presses");
        EXPECT_EQ(f->SS1->text(frmStrengthLog::ColWeight, 0), "Weight(lbs)");
        EXPECT_EQ(column(f, frmStrengthLog::ColExercise), (QStringList{"Squat", "Squat", "Bench Press"}));
        EXPECT_EQ(column(f, frmStrengthLog::ColReps), (QStringList{"10", "0", "8"}));  // pre-fill is off
        EXPECT_EQ(f->cboIntensity->listCount(), 10);
        EXPECT_EQ(f->cboIntensity->listIndex(), 0);
        // The calorie label stays 0 while the duration is empty, whatever the intensity.
        EXPECT_EQ(f->lblCal->text(), "0");  // no duration yet

        // The athlete logs duration and intensity; the calories follow.
        f->txtDuration->setFocus();
        // Typed key by key, the box supplies the colon itself: "0130" reads "01:30", which is the
        // 1.5 hours used in the calorie sum below.
        QTest::keyClicks(f->txtDuration, "0130");
        EXPECT_EQ(f->txtDuration->text(), "01:30");
        // Index 4 of the ten levels is stored as Intensity 5, and the reopened form shows it as
        // "5".
        f->cboIntensity->setListIndex(4);
        EXPECT_EQ(f->lblCal->text(), "864");  // 180 x 1.5 x 3200 / 1000
        // A checked box is expected in calendar.Complete as -1.
        f->chkComplete->click();
        // Grid row 0 holds the headers, so row 2 is the second set. It comes back as sets[1] in
        // the rows ordered by worder.
        f->SS1->setText(frmStrengthLog::ColReps, 2, "12");
        f->SS1->setText(frmStrengthLog::ColWeight, 2, "102.5");
        f->SS1->setText(frmStrengthLog::ColNotes, 3, "spotter");
        // Curl is added as a fourth row, which is expected to store Sets "1", worder 4 and the
        // day's 13:00 start.
        pick(f, "Curl");
        f->cmdAdd->click();
        // How it went.
        f->Tab1->setSelectedTab(2);
        // optGoals_0 stores AccomplishGoals -1. The padded text is stored trimmed, rating index 3
        // is stored as "medium", and txtRating is stored as typed, spaces included.
        f->findChild<QRadioButton*>("optGoals_0")->click();
        f->findChild<QPlainTextEdit*>("txtDifferent")->setPlainText("  rest more  ");
        f->findChild<lists::ComboBox*>("cboRating_2")->setListIndex(3);
        f->findChild<QLineEdit*>("txtRating")->setText(" 8 ");
        // Queues the message-box text that the save must show. A new entry's save reports "Workout
        // Scheduled."
        responders.expectMessage("Workout Scheduled.");
        f->cmdSave->click();
        // A save that succeeds unloads the form.
        EXPECT_FALSE(frmStrengthLog::isLoaded());
    });
    // After the save NewEntry is cleared and the planner is back on tab 1.
    EXPECT_FALSE(NewEntry);
    EXPECT_EQ(planner()->Tab1->selectedTab(), 1);

    // One entry per day of this year, each with its own key.
    const db::Rows cal = UserDb.select("SELECT \"Date\", \"Key\", Name, WorkoutType, StartTime, EndTime, Image, Cals, "
                                       "duration, Intensity, Complete FROM calendar WHERE User_ID = ? ORDER BY \"Date\"",
                                       {user});
    // Three days were picked but only two rows exist, because the 2027 day is not written.
    ASSERT_EQ(cal.size(), 2);
    EXPECT_EQ(cal[0].text(0), iso(Day));
    EXPECT_EQ(cal[1].text(0), iso(Day.addDays(2)));
    // Each day gets a key of its own, and the set and questionnaire rows of that day reuse it.
    EXPECT_NE(cal[0].integer(1), cal[1].integer(1));
    for (const db::Row r : cal) {
        EXPECT_EQ(r.text(2), "Leg Day");
        EXPECT_EQ(r.text(3), "Strength");
        // Start and end are stored as the row's own date plus the time of day, so both days keep
        // 13:00 to 13:29.
        EXPECT_EQ(r.text(4), r.text(0) + " 13:00:00");
        EXPECT_EQ(r.text(5), r.text(0) + " 13:29:00");
        EXPECT_EQ(r.integer(6), 2);
        EXPECT_EQ(r.number(7), 864);
        EXPECT_EQ(r.text(8), "01:30");
        EXPECT_EQ(r.integer(9), 5);
        EXPECT_EQ(r.integer(10), -1);
    }
    EXPECT_EQ(EntryKey, cal[1].text(1));  // the last day's key
    const db::Rows sets = UserDb.select("SELECT \"Key\", exercise, Sets, Reps, weight, Comments, worder, StartTime "
                                        "FROM Daily_Weights WHERE User_ID = ? AND \"Date\" = ? ORDER BY worder",
                                        {user, iso(Day)});
    // The three template sets plus the added Curl.
    ASSERT_EQ(sets.size(), 4);
    EXPECT_EQ(sets[0].text(0), cal[0].text(1));
    EXPECT_EQ(sets[1].integer(3), 12);
    EXPECT_EQ(sets[1].number(4), 102.5);
    EXPECT_EQ(sets[2].text(5), "spotter");
    EXPECT_EQ(sets[3].text(1), "Curl");
    EXPECT_EQ(sets[3].text(2), "1");
    EXPECT_EQ(sets[3].integer(6), 4);
    EXPECT_EQ(sets[3].text(7), iso(Day) + " 13:00:00");
    // The other day has its own copy of the four sets, and the 2027 day has none.
    EXPECT_EQ(count("Daily_Weights", "\"Date\" = ?", {iso(Day.addDays(2))}), 4);
    EXPECT_EQ(count("Daily_Weights", "\"Date\" LIKE '2027%'"), 0);
    // One questionnaire row per day, under that day's key.
    const db::Rows psych = UserDb.select("SELECT \"Date\", Name, \"Key\", AccomplishGoals, AccomplishDifferent, "
                                         "Levelfocus, LevelRating FROM Daily_Psych ORDER BY \"Date\"");
    // The read has no user filter, so this assert also shows that no other questionnaire row
    // exists.
    ASSERT_EQ(psych.size(), 2);
    for (int i = 0; i < 2; ++i) {
        EXPECT_EQ(psych[i].text(0), cal[i].text(0));
        EXPECT_EQ(psych[i].text(1), "Leg Day");
        EXPECT_EQ(psych[i].text(2), cal[i].text(1));
        EXPECT_EQ(psych[i].integer(3), -1);
        // Stored trimmed, while the rating in the next column keeps its spaces.
        EXPECT_EQ(psych[i].text(4), "rest more");
        EXPECT_EQ(psych[i].text(5), "medium");
        EXPECT_EQ(psych[i].text(6), " 8 ");
    }
    // Each day's bar names its own entry.
    QStringList bars;
    // Each bar's executeParameters is expected to read as the workout type, a tab, then that day's
    // key, so opening a bar finds its own day's entry.
    for (dayview::Appointment* a : planner()->DayView->appointments())
        if (a->text() == "Leg Day") bars << iso(a->start().date()) + " " + a->executeParameters();
    bars.sort();
    EXPECT_EQ(bars, (QStringList{iso(Day) + " Strength\t" + cal[0].text(1),
                                 iso(Day.addDays(2)) + " Strength\t" + cal[1].text(1)}));

    // Reopened from the day view: the logged sets, and the stored calories
    // even though choosing the stored level ran the estimate.
    UserDb.exec("UPDATE calendar SET Cals = 900");
    pickDay(Day);
    // Cals was set to 900 in the table. The form must show the stored 900, not the 864 that the
    // estimate would give for level 5.
    viewEntry("Leg Day", [this](frmStrengthLog* f) {
        EXPECT_EQ(f->windowTitle(), "Strength Training Log for Tuesday, March 10, 2026");
        // A reopened entry hides the time boxes and shows the schedule as text in lblTime.
        EXPECT_TRUE(f->txtStartTime->isHidden());
        EXPECT_TRUE(f->Label1_5->isHidden());
        EXPECT_EQ(f->lblTime->text(), "Scheduled for 1:00 PM to 1:29 PM");
        EXPECT_EQ(column(f, frmStrengthLog::ColExercise), (QStringList{"Squat", "Squat", "Bench Press", "Curl"}));
        // A reopened set's weight cell is a Float cell.
        EXPECT_EQ(f->SS1->cellType(frmStrengthLog::ColWeight, 1), grid::CellType::Float);
        EXPECT_TRUE(f->chkComplete->isChecked());
        EXPECT_EQ(f->txtDuration->text(), "01:30");
        EXPECT_EQ(f->cboIntensity->text(), "5");
        EXPECT_EQ(f->lblCal->text(), "900");
        // Loading a saved entry must not count as a change.
        EXPECT_FALSE(ChangesPending);
        f->Tab1->setSelectedTab(2);
        EXPECT_TRUE(f->findChild<QRadioButton*>("optGoals_0")->isChecked());
        EXPECT_EQ(f->findChild<lists::ComboBox*>("cboRating_2")->text(), "medium");
        // optGoals_1 is expected to store AccomplishGoals as 0 on this save.
        f->findChild<QRadioButton*>("optGoals_1")->click();

        // Remove the second set, write a long note, save.
        f->SS1->setActiveCell(frmStrengthLog::ColSet, 2);
        // The set to remove is chosen by making row 2 active and emitting the grid's click signal,
        // as a mouse click would, before cmdRemoveSet acts on it.
        emit f->SS1->click(frmStrengthLog::ColSet, 2);
        f->cmdRemoveSet->click();
        // A 60-character note is expected back cut to 50 characters.
        f->SS1->setText(frmStrengthLog::ColNotes, 1, QString(60, 'n'));
        responders.expectMessage("Workout Information Saved.");
        f->cmdSave->click();
    });
    const db::Rows after = UserDb.select("SELECT exercise, worder, Comments FROM Daily_Weights WHERE \"Date\" = ? "
                                         "ORDER BY worder",
                                         {iso(Day)});
    // Removing the second Squat leaves three rows, and worder is renumbered, so Bench Press now
    // has worder 2.
    ASSERT_EQ(after.size(), 3);
    EXPECT_EQ(after[1].text(0), "Bench Press");
    EXPECT_EQ(after[1].integer(1), 2);
    EXPECT_EQ(after[0].text(2), QString(50, 'n'));
    // Saving again updates the day's calendar row and does not add a second one.
    EXPECT_EQ(count("calendar", "\"Date\" = ?", {iso(Day)}), 1);
    EXPECT_EQ(count("Daily_Psych", "\"Date\" = ? AND AccomplishGoals = 0 AND LevelRating = ' 8 '", {iso(Day)}), 1);
    // Editing Day leaves the other day's four sets as they were.
    EXPECT_EQ(count("Daily_Weights", "\"Date\" = ?", {iso(Day.addDays(2))}), 4);
}

// In kg, goal figures fill the template rows, and the body weight is turned into pounds before the
// calories are worked out.
TEST_F(StrengthLogTest, GoalsFillTemplatesAndKilogramsBecomePounds) {
    setUnits("kg", "kg", -1);
    addGoal("Squat", 12, 60);
    addGoal("Bench Press", 6, 55.5);
    // The form still uses this weigh-in, although it is dated three days after Day.
    addWeighIn(Day.addDays(3), 80);  // only a later weigh-in: it counts
    openPlanner();
    pickDay(Day);
    addWorkout("Leg Day", [](frmStrengthLog* f) {
        EXPECT_EQ(f->SS1->text(frmStrengthLog::ColWeight, 0), "Weight(kg)");
        // The template read 10, 0, 8 with pre-fill off. Now the second Squat row takes the goal's
        // 12 reps, while the goal weights 60 and 55.5 fill rows 2 and 3.
        EXPECT_EQ(column(f, frmStrengthLog::ColReps), (QStringList{"10", "12", "8"}));
        EXPECT_EQ(column(f, frmStrengthLog::ColWeight), (QStringList{"100", "60", "55.5"}));
        // Here the weight cell is a Number cell, while the reopened entry above showed Float.
        EXPECT_EQ(f->SS1->cellType(frmStrengthLog::ColWeight, 1), grid::CellType::Number);
        f->txtDuration->setText("01:00");
        f->cboIntensity->setListIndex(4);
        EXPECT_EQ(f->lblCal->text(), "564");  // 80 kg = 176.37 lbs: x 3.2
        f->txtDuration->setText("");
        // Clearing the duration brings the calorie figure back to 0.
        EXPECT_EQ(f->lblCal->text(), "0");
        f->close();
    });
}

// Opens a stored entry that has no sets and an intensity level that has been deleted. The form
// shows no level and keeps the stored calories. Saving stores Intensity 0 and writes the added set
// under the entry's key 4.
TEST_F(StrengthLogTest, LoggedWorkoutWithoutSetsKeepsItsEntry) {
    // Deleting level 12 from the Intensity table leaves the entry's stored level out of the list.
    UserDb.exec("DELETE FROM Intensity WHERE Intensity = 12");
    UserDb.exec("INSERT INTO calendar (User_ID, \"Date\", \"Key\", Name, WorkoutType, StartTime, EndTime, Image, "
                "Cals, duration, Intensity, Complete) VALUES (?, ?, 4, ?, 'Strength', ?, ?, 2, 250, '00:45', 12, 0)",
                {user, iso(Day), "Ann's Upper", iso(Day) + " 07:00:00", iso(Day) + " 08:00:00"});
    openPlanner();
    pickDay(Day);
    // A double click on the entry's bar in the day view opens it.
    ASSERT_EQ(planner()->DayView->appointments().size(), 1u);
    dayview::Appointment* bar = planner()->DayView->appointments().front();
    // Scrolls the day view to 6:00 so the 7:00 bar is on screen and has a rectangle that can be
    // double-clicked.
    planner()->DayView->setFirstVisibleTime(QTime(6, 0));
    QApplication::processEvents();
    const QRect rect = planner()->DayView->appointmentRect(bar);
    ASSERT_FALSE(rect.isEmpty());
    // Sets the handler that runs when frmStrengthLog opens modally; its return value is the
    // dialog's result.
    responders.expectModal("frmStrengthLog", [this](QDialog* d) {
        auto* f = static_cast<frmStrengthLog*>(d);
        EXPECT_EQ(f->lblWorkout->text(), "Ann's Upper");
        EXPECT_EQ(f->lblTime->text(), "Scheduled for 7:00 AM to 8:00 AM");
        EXPECT_EQ(f->SS1->maxRows(), 0);
        EXPECT_EQ(f->cboIntensity->listIndex(), -1);  // a level no longer in the list
        EXPECT_EQ(f->lblCal->text(), "250");
        pick(f, "Curl");
        f->cmdAdd->click();
        responders.expectMessage("Workout Information Saved.");
        f->cmdSave->click();
        return int(QDialog::Accepted);
    });
    QTest::mouseDClick(planner()->DayView->viewport(), Qt::LeftButton, Qt::NoModifier, rect.center());
    EXPECT_TRUE(responders.allUsed());
    // The added set takes the entry's name, key 4 and 07:00 start.
    EXPECT_EQ(count("Daily_Weights", "Name = ? AND \"Key\" = '4' AND StartTime = ?", {"Ann's Upper", iso(Day) + " 07:00:00"}),
              1);
    EXPECT_EQ(UserDb.scalar("SELECT Intensity FROM calendar").toInt(), 0);  // none chosen
    // The stored 250 calories are saved unchanged.
    EXPECT_EQ(UserDb.scalar("SELECT Cals FROM calendar").toDouble(), 250);
}

// A start equal to the end is refused first. Then a time outside the day view is refused for each
// of the two selected days. No table may get a row.
TEST_F(StrengthLogTest, RefusedSavesWriteNothing) {
    openPlanner();
    pickDay(Day);
    pickDay(Day.addDays(1), Qt::ControlModifier);
    addWorkout("Leg Day", [this](frmStrengthLog* f) {
        // The same start and end.
        f->txtEndTime->setText(f->txtStartTime->text());
        responders.expectMessage("Please check your start and end times before scheduling.");
        f->cmdSave->click();
        // A time the day view does not show: every day refused, the window stays.
        planner()->DayView->setTimeRange(QTime(6, 0), QTime(20, 0));
        f->txtStartTime->setText("9:00 PM");
        f->txtEndTime->setText("9:30 PM");
        responders.expectMessage("Workout time is out of range, please verify start and end times.");
        // One out-of-range message for each selected day, then one summary; the form stays loaded
        // after all of them.
        responders.expectMessage("Workout time is out of range, please verify start and end times.");
        responders.expectMessage("The workout was not scheduled on any day.");
        f->cmdSave->click();
        EXPECT_TRUE(frmStrengthLog::isLoaded());
        f->close();
    });
    EXPECT_EQ(count("calendar"), 0);
    EXPECT_EQ(count("Daily_Weights"), 0);
    EXPECT_EQ(count("Daily_Psych"), 0);
}

// The trigger makes every set insert for Day+1 fail with a disk-full error. That day must leave no
// calendar row, questionnaire row, bar or calendar picture, while Day is saved whole.
TEST_F(StrengthLogTest, ADayThatCannotBeWrittenLeavesNothingOfItself) {
    // The second day's sets fail to be written, as on a full disk.
    UserDb.exec(QStringLiteral("CREATE TRIGGER fail_sets BEFORE INSERT ON Daily_Weights WHEN NEW.\"Date\" = '%1' "
                               "BEGIN SELECT RAISE(ABORT, 'database or disk is full'); END")
                    .arg(iso(Day.addDays(1))));
    openPlanner();
    // Day+1 is picked first and Day is added with Ctrl, so Day is the selected day.
    pickDay(Day.addDays(1));
    pickDay(Day, Qt::ControlModifier);
    addWorkout("Leg Day", [this](frmStrengthLog* f) {
        f->Tab1->setSelectedTab(2);
        f->findChild<QLineEdit*>("txtRating")->setText("9");
        // The database error is shown first, then the success message for the day that was
        // written.
        responders.expectMessage("database or disk is full");
        responders.expectMessage("Workout Scheduled.");
        f->cmdSave->click();
    });
    EXPECT_EQ(count("calendar", "\"Date\" = ?", {iso(Day)}), 1);
    EXPECT_EQ(count("Daily_Weights", "\"Date\" = ?", {iso(Day)}), 3);
    EXPECT_EQ(count("Daily_Psych", "\"Date\" = ?", {iso(Day)}), 1);
    EXPECT_EQ(count("calendar", "\"Date\" = ?", {iso(Day.addDays(1))}), 0);
    EXPECT_EQ(count("Daily_Psych", "\"Date\" = ?", {iso(Day.addDays(1))}), 0);
    // No bar in the day view may stand for the day whose write failed.
    for (dayview::Appointment* a : planner()->DayView->appointments())
        EXPECT_NE(a->start().date(), Day.addDays(1)) << "a bar stands for a day never written";
    // The month view shows a picture only on the day that was saved.
    EXPECT_FALSE(planner()->CalView->hasPicture(Day.addDays(1)));
    EXPECT_TRUE(planner()->CalView->hasPicture(Day));
    // EntryKey is the key of the one calendar row that exists.
    EXPECT_EQ(EntryKey, UserDb.scalar("SELECT \"Key\" FROM calendar").toString());
}

// A stored end of 00:00:00 comes before the 23:00 start on the same date. Reopening and saving
// must keep that end as stored and take the new duration.
TEST_F(StrengthLogTest, AWorkoutEndingAtMidnightIsSavedAgainWithItsDuration) {
    // The planner stores a workout dragged to midnight with the end 00:00:00.
    UserDb.exec("INSERT INTO calendar (User_ID, \"Date\", \"Key\", Name, WorkoutType, StartTime, EndTime, Image, "
                "Complete) VALUES (?, ?, 4, 'Late lift', 'Strength', ?, ?, 2, 0)",
                {user, iso(Day), iso(Day) + " 23:00:00", iso(Day) + " 00:00:00"});
    openPlanner();
    pickDay(Day);
    // Opened as the planner opens a logged entry.
    NewEntry = false;
    // The form reads these shared values when it opens, as it does for an entry opened from the
    // planner.
    EntryKey = "4";
    EntryName = "Late lift";
    responders.expectModal("frmStrengthLog", [this](QDialog* d) {
        auto* f = static_cast<frmStrengthLog*>(d);
        // The end loads as midnight, as stored, and is not changed because it is earlier than the
        // start.
        EXPECT_EQ(f->txtEndTime->time(), QTime(0, 0));
        pick(f, "Curl");
        f->cmdAdd->click();
        typeInto(f->txtDuration, "0:50");  // "0 :50" in the box
        responders.expectMessage("Workout Information Saved.");
        f->cmdSave->click();
        return int(QDialog::Accepted);
    });
    // Opens the form modally; the expectModal handler above drives it and returns Accepted.
    ShowStrengthLog();
    EXPECT_TRUE(responders.allUsed());
    // The added set keeps the stored 00:00:00 end.
    EXPECT_EQ(count("Daily_Weights", "Name = 'Late lift' AND EndTime = ?", {iso(Day) + " 00:00:00"}), 1);
    // The box showed "0 :50" and the save stores it as "00:50".
    EXPECT_EQ(UserDb.scalar("SELECT duration FROM calendar").toString(), "00:50");
}

// An "Arms" workout planned on Day, opened from the planner; `script` drives the log.
class ArmsEntryTest : public StrengthLogTest {
protected:
    // Inserts one 7:00–8:00 Arms entry with key 4 on Day and no sets, then opens it through the
    // day view and runs script on the form.
    void viewArms(std::function<void(frmStrengthLog*)> script) {
        UserDb.exec("INSERT INTO calendar (User_ID, \"Date\", \"Key\", Name, WorkoutType, StartTime, EndTime, Image, "
                    "Complete) VALUES (?, ?, 4, 'Arms', 'Strength', ?, ?, 2, 0)",
                    {user, iso(Day), iso(Day) + " 07:00:00", iso(Day) + " 08:00:00"});
        openPlanner();
        pickDay(Day);
        viewEntry("Arms", std::move(script));
    }
};

// Reps must lie in 0..9999 and weight in 0..99999. A figure typed in a cell is refused at once and
// leaves the cell empty. A figure put into the grid by setText is refused at Save, with the
// exercise and set named.
TEST_F(ArmsEntryTest, SetFiguresNoSetCanHaveAreRefused) {
    viewArms([this](frmStrengthLog* f) {
        pick(f, "Curl");
        f->cmdAdd->click();
        // Typed into the cells: a number past the range is refused aloud, not
        // taken (a minus sign removes the set instead of going into the cell).
        const int row = f->SS1->maxRows();
        // The form must be shown and active for the simulated keys to reach its widgets.
        f->show();
        QApplication::setActiveWindow(f);
        // 10000 is one past the reps maximum. The 20-digit figure does not fit even a 64-bit
        // integer.
        for (const char* typed : {"10000", "99999999999999999999"}) {
            typeInCell(f, frmStrengthLog::ColReps, row, QString::fromLatin1(typed));
            responders.expectMessage("Reps takes a number from 0 to 9999.");
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
            QApplication::processEvents();
            EXPECT_TRUE(responders.allUsed()) << typed;
            // Escape drops the edit, so the cell keeps its earlier empty text.
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
            EXPECT_EQ(f->SS1->text(frmStrengthLog::ColReps, row), "") << typed;
        }
        // Figures that came from elsewhere (an older entry, a template) are refused at Save.
        const struct {
            const char* reps;
            const char* weight;
            const char* refusal;
        } cases[] = {
            {"-5", "100", "Reps of Curl, set 1 takes a number from 0 to 9999."},
            {"2147483647", "100", "Reps of Curl, set 1 takes a number from 0 to 9999."},
            {"8", "1e300", "Weight of Curl, set 1 takes a number from 0 to 99999."},
            {"8", "-1e300", "Weight of Curl, set 1 takes a number from 0 to 99999."},
            {"8", "100000", "Weight of Curl, set 1 takes a number from 0 to 99999."},
        };
        // Each case must be refused before any set is written. 2147483647 is the largest 32-bit
        // int, and ±1e300 lie far outside the weight range.
        for (const auto& c : cases) {
            f->SS1->setText(frmStrengthLog::ColReps, row, c.reps);
            f->SS1->setText(frmStrengthLog::ColWeight, row, c.weight);
            responders.expectMessage(c.refusal);
            f->cmdSave->click();
            EXPECT_TRUE(responders.allUsed()) << c.reps << " " << c.weight;
            EXPECT_EQ(count("Daily_Weights"), 0);
        }
        // 99999 is the largest weight allowed, so this save succeeds with the reps "8" left from
        // the last case.
        f->SS1->setText(frmStrengthLog::ColWeight, row, "99999");
        responders.expectMessage("Workout Information Saved.");
        f->cmdSave->click();
    });
    EXPECT_EQ(UserDb.scalar("SELECT weight FROM Daily_Weights").toDouble(), 99999);
}

// The access key saves while the reps editor is still open, and the typed 12 is stored with the
// weight 60.
TEST_F(ArmsEntryTest, ACellBeingEditedIsSavedAsTypedByTheAccessKey) {
    // The athlete types the reps and presses Alt+S without leaving the cell:
    // what was typed is what is saved.
    viewArms([this](frmStrengthLog* f) {
        pick(f, "Curl");
        f->cmdAdd->click();
        const int row = f->SS1->maxRows();
        f->SS1->setText(frmStrengthLog::ColWeight, row, "60");
        f->show();
        QApplication::setActiveWindow(f);
        typeInCell(f, frmStrengthLog::ColReps, row, QStringLiteral("12"));
        // The cell must still be in edit mode, so the save itself has to take up the typed 12.
        ASSERT_TRUE(f->SS1->isEditing());
        responders.expectMessage("Workout Information Saved.");
        pressAlt(f, Qt::Key_S);
        EXPECT_TRUE(responders.allUsed());
    });
    EXPECT_EQ(UserDb.scalar("SELECT Reps FROM Daily_Weights").toString(), "12");
    EXPECT_EQ(UserDb.scalar("SELECT weight FROM Daily_Weights").toDouble(), 60);
}

TEST_F(ArmsEntryTest, ASetFigureTypedPastItsRangeIsRefusedAloudAndNothingIsSaved) {
    // The athlete types reps or a weight no set can have and leaves the cell
    // by Enter, Tab, Alt+S, a click on Save or the window's close: each time
    // the refusal names the range, the typed figure stays selected in the
    // cell of the open window, and nothing is saved with the figure the cell
    // held before.
    viewArms([this](frmStrengthLog* f) {
        pick(f, "Curl");
        f->cmdAdd->click();
        const int row = f->SS1->maxRows();
        f->SS1->setText(frmStrengthLog::ColReps, row, "8");
        f->SS1->setText(frmStrengthLog::ColWeight, row, "60");
        f->show();
        QApplication::setActiveWindow(f);
        // Waits until the window is active, so that focusWidget below is the cell's editor.
        ASSERT_TRUE(QTest::qWaitForWindowActive(f));
        struct Cell {
            int col;
            const char* typed;
            const char* refusal;
        };
        const Cell cells[] = {
            {frmStrengthLog::ColReps, "10000", "Reps takes a number from 0 to 9999."},
            {frmStrengthLog::ColWeight, "100000", "Weight(lbs) takes a number from 0 to 99999."},
        };
        // Five ways out of the cell, each expected to be refused the same way. For closing,
        // close() returning false shows that the window stayed open.
        const std::pair<const char*, std::function<void()>> leaves[] = {
            {"Enter", [] { QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return); }},
            {"Tab", [] { QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab); }},
            {"Alt+S", [f] { pressAlt(f, Qt::Key_S); }},
            {"a click on Save", [f] { QTest::mouseClick(f->cmdSave, Qt::LeftButton); }},
            {"closing the window", [f] { EXPECT_FALSE(f->close()); }},
        };
        for (const Cell& cell : cells) {
            typeInCell(f, cell.col, row, QString::fromLatin1(cell.typed));
            // The editor is captured once: after every refused way out, focus must return to this
            // same editor.
            auto* editor = qobject_cast<QLineEdit*>(QApplication::focusWidget());
            ASSERT_TRUE(editor);
            for (const auto& [way, leave] : leaves) {
                SCOPED_TRACE(way);
                responders.expectMessage(cell.refusal);
                leave();
                QTest::qWait(150);  // an access key would click its button as it comes up
                EXPECT_TRUE(responders.allUsed());
                EXPECT_EQ(count("Daily_Weights"), 0);
                ASSERT_TRUE(f->isVisible());
                ASSERT_TRUE(f->SS1->isEditing());
                EXPECT_EQ(QApplication::focusWidget(), editor);
                // The refused figure is left selected, so the next key typed replaces it.
                EXPECT_EQ(editor->selectedText(), cell.typed);
            }
            // Escape drops the edit before the next cell is tried.
            QTest::keyClick(editor, Qt::Key_Escape);
        }
        // After both Escapes the cells show the figures set before, 8 and 60.
        EXPECT_EQ(f->SS1->text(frmStrengthLog::ColReps, row), "8");
        EXPECT_EQ(f->SS1->text(frmStrengthLog::ColWeight, row), "60");
        // Corrected in the cell, Alt+S saves the correction.
        typeInCell(f, frmStrengthLog::ColReps, row, QStringLiteral("12"));
        responders.expectMessage("Workout Information Saved.");
        pressAlt(f, Qt::Key_S);
        EXPECT_TRUE(responders.allUsed());
    });
    EXPECT_EQ(UserDb.scalar("SELECT Reps FROM Daily_Weights").toString(), "12");
    EXPECT_EQ(UserDb.scalar("SELECT weight FROM Daily_Weights").toDouble(), 60);
}
