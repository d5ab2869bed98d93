// The endurance log driven as an athlete does: from the planner's lists and
// day view, through the window's named controls, down to the rows it writes.

#include "exerciselog_support.h"
#include "platform/chart/chart.h"
#include "platform/edits/dateedit.h"
#include "platform/text/numtext.h"

namespace {

// Fills the window as a user planning and logging a run would.
void planRun(frmExerciseLog* w) {
    // Tests the endurance log window from start to finish. The planner's calendar and day view
    // open it, its named controls are driven as a user would drive them, and the rows it writes
    // are checked. Those rows go to calendar, Daily_Exercise, Daily_Intervals, Daily_Templates and
    // Daily_Psych in UserDb, and interval plans go to MainDb. Helpers from the support header sign
    // an athlete in, pick days, and open the window either as new or on a stored key. Message
    // boxes are answered from the responders' queue, so each expected message is queued before the
    // click that brings it up. Globals such as EntryKey carry the chosen workout between the
    // planner and the window.
    w->txtPlannedDistance->setText("6");
    w->txtPlannedDuration->setText("00:45:00");
    // findText keeps the test independent of the order of the unit list.
    w->cboDistUnit->setListIndex(w->cboDistUnit->findText("miles"));
    w->cboBaseUnit->setListIndex(1);  // mph
    // The speed is calculated from the planned column before the other boxes are filled. 6 miles
    // in 45 minutes gives 8 mph, which is checked once planRun returns.
    w->cmdCalc->click();
    w->cboIntensity->setListIndex(4);  // level 5
    // The spaces are there on purpose, because the stored Warmup comes back as '10 min easy'.
    w->txtWarmup->setText("  10 min easy ");
    w->txtRecovery->setText("walk");
    w->cboTraining->setListIndex(w->cboTraining->findText("Base Training"));
    w->txtEvent->setText("Sunday long run");
    w->cboRoute->setEditText("River loop");
    w->txtComments->setPlainText("Felt strong");
    // An interval plan from the library.
    w->cboIntervals->setListIndex(w->cboIntervals->findText("Hill repeats 6 x 60 s"));
    // Two laps with the arrows.
    w->txtLaps->stepUp();
    w->txtLaps->stepUp();
    // Grid cells are addressed as (column, row). In SS3, column 1 numbers the laps and column 2
    // holds their times.
    w->SS3->setText(2, 1, "5:30");
    w->SS3->setText(2, 2, "5:45");
    // The template's fields, and one more that computes from another.
    w->SS2->setText(2, 1, "Sunny");
    // Column 2, row 3 is the value of the template's third field, whose units are °F.
    w->SS2->setText(2, 3, "68");
    // The four-row template gets a fifth row, which is then filled as a computed field.
    w->txtRows->stepUp();
    w->SS2->setText(1, 5, "Temperature C");
    // B3 is column 2, row 3, which holds the 68 just typed: (68 - 32) * 5 / 9 = 20.
    w->SS2->setFormula(2, 5, "(B3-32)*5/9");
    // The Daily_Psych checks below show optGoals[0] stored as AccomplishGoals -1 and cboRating
    // index 3 stored as 'medium'.
    w->psych()->optGoals[0]->click();
    w->psych()->cboRating[0]->setListIndex(3);
    w->psych()->txtRating->setText("8");
}

}  // namespace

// The whole way for an athlete who weighs in pounds and for one who weighs in kilograms.
class ExerciseLogUnitTest : public ExerciseLogTest, public ::testing::WithParamInterface<const char*> {};
// The same flow runs once for each weight unit. 68.0388555 kg is 150 lb, so both runs must give
// the same calories.
INSTANTIATE_TEST_SUITE_P(BodyUnits, ExerciseLogUnitTest, ::testing::Values("lbs", "kg"));

// Plans a run on three days picked with Ctrl, of which only the two in 2026 get rows. It then
// reopens the first day and logs the run as done in km, with calories at level 9.
TEST_P(ExerciseLogUnitTest, NewRunOnThreeSelectedDaysThenLoggedAsDone) {
    const bool kilograms = QString(GetParam()) == "kg";
    signInAthlete(GetParam(), kilograms ? 68.0388555 : 150);
    const QDate first(2026, 12, 15), second(2026, 12, 30), nextYear(2027, 1, 4);
    // The athlete clicks the 15th, then adds two more days with Ctrl.
    pickDay(first);
    // Ctrl-clicks add days to the selection. showMonth comes first so that the day has a rectangle
    // on screen to click.
    for (const QDate& day : {nextYear, second}) {
        p()->CalView->showMonth(day);
        QTest::mouseClick(p()->CalView, Qt::LeftButton, Qt::ControlModifier, p()->CalView->dayRect(day).center());
    }
    // The days come back in date order, not in click order, while value() is the last day clicked.
    ASSERT_EQ(p()->CalView->selectedDays(), QList<QDate>({first, second, nextYear}));
    ASSERT_EQ(p()->CalView->value(), second);

    QString shownTime;
    addWorkout("Running", [&](frmExerciseLog* w) {
        EXPECT_EQ(w->windowTitle(), "Exercise/Sports Planning and Log");
        EXPECT_EQ(w->lblExercise->text(), "Running");
        EXPECT_EQ(w->lblTime->text(), "To be scheduled.");
        EXPECT_EQ(w->txtStartTime->text(), "9:00 AM");
        // This is read inside the callback because saving closes the window, and it is checked
        // once the callback returns.
        shownTime = w->txtEndTime->text();
        EXPECT_EQ(w->pictureNumber(), "4");
        // The speed unit starts as kph for the pound athlete as well as the kilogram one.
        EXPECT_EQ(w->cboBaseUnit->text(), "kph");
        EXPECT_EQ(w->cboIntensity->listCount(), 10);
        // itemData holds the hourly rate times 1000 as an integer, so 5.2 is 5200.
        EXPECT_EQ(w->cboIntensity->itemData(8), 5200);  // level 9 burns 5.2 an hour
        ASSERT_EQ(w->SS2->maxRows(), 4);                   // the Running template
        EXPECT_EQ(w->SS2->text(1, 1), "Weather");
        EXPECT_EQ(w->SS2->cellType(2, 1), grid::CellType::List);
        EXPECT_EQ(w->SS2->text(3, 3), "°F");
        planRun(w);
        // 6 miles / 0.75 h = 8 mph.
        EXPECT_EQ(w->txtPlannedSpeed->text(), "8");  // 6 miles in 45 minutes
        EXPECT_EQ(w->SS2->text(2, 5), "20");         // 68 °F
        // The chosen plan gives six interval rows, and Spin1 follows the row count.
        ASSERT_EQ(w->SS1->maxRows(), 6);
        EXPECT_EQ(w->Spin1->value(), 6);
        w->cmdSave->click();
    });
    EXPECT_EQ(shownTime, "9:29 AM");  // just under half an hour
    // Saving unloads the window and switches the planner's Tab1 to tab 1.
    EXPECT_FALSE(frmExerciseLog::isLoaded());
    EXPECT_EQ(p()->Tab1->selectedTab(), 1);

    // Two days of 2026 saved, each its own entry; the day of 2027 is not.
    const db::Rows calendar = rows("calendar", "\"Date\"");
    ASSERT_EQ(calendar.size(), 2);
    // Each day written gets its own key. EntryKey is left holding the key of the last one, the
    // 30th.
    const qint64 key1 = calendar[0].integer("Key"), key2 = calendar[1].integer("Key");
    EXPECT_NE(key1, key2);
    EXPECT_EQ(EntryKey, QString::number(key2));
    EXPECT_EQ(texts(calendar[0]), QStringList({user, "2026-12-15", QString::number(key1), "Running", "Exercise",
                                               "2026-12-15 09:00:00", "2026-12-15 09:29:00", "4", "0",
                                               "00:00:00", "5", "0", ""}));
    EXPECT_EQ(calendar[1].text("StartTime"), "2026-12-30 09:00:00");

    const db::Rows exercise = rows("Daily_Exercise", "\"Date\"");
    ASSERT_EQ(exercise.size(), 2);
    // The warmup comes back trimmed, and each lap time is stored followed by '~'.
    EXPECT_EQ(texts(exercise[0]),
              QStringList({user, "2026-12-15", "Running", QString::number(key1), "Sunday long run",
                           "2026-12-15 09:00:00", "2026-12-15 09:29:00", "10 min easy", "River loop", "", "",
                           "Felt strong", "0", "6", "miles", "00:00:00", "00:45:00", "0", "8", "mph", "walk",
                           "5:30~5:45~", "Base Training", "5", "0", "0", "00:00:00", "00:00:00", "00:00:00",
                           "00:00:00", "00:00:00", "0", "0", "00:00:00", ""}));
    EXPECT_EQ(exercise[1].text("Key"), QString::number(key2));

    const db::Rows intervals = rows("Daily_Intervals", "\"Date\", rowid");
    // There are six interval rows for each of the two days. In date-then-rowid order, index 6 is
    // the first row of the 30th.
    ASSERT_EQ(intervals.size(), 12);
    EXPECT_EQ(texts(intervals[0]), QStringList({user, "2026-12-15", "Hill repeats 6 x 60 s", QString::number(key1),
                                                "1", "60 s uphill", "Strong effort, tall posture", "Jog down", "8"}));
    EXPECT_EQ(intervals[6].text("Key"), QString::number(key2));

    const db::Rows fields = rows("Daily_Templates", "\"Date\", worder");
    // Each day has the four template fields plus the added one. Index 4 is that fifth field of the
    // 15th.
    ASSERT_EQ(fields.size(), 10);
    EXPECT_EQ(texts(fields[0]).mid(0, 9),
              QStringList({user, "2026-12-15", "Running", QString::number(key1), "1", "Weather", "Sunny", "", ""}));
    // The formula is stored as it was typed, and the computed 20 is not stored: Value is empty.
    EXPECT_EQ(texts(fields[4]).mid(4, 5), QStringList({"5", "Temperature C", "", "(B3-32)*5/9", ""}));

    const db::Rows psych = rows("Daily_Psych", "\"Date\"");
    ASSERT_EQ(psych.size(), 2);
    EXPECT_EQ(psych[0].text("Key"), QString::number(key1));
    // A checked option is stored as -1.
    EXPECT_EQ(psych[0].text("AccomplishGoals"), "-1");
    EXPECT_EQ(psych[0].text("Levelbefore"), "medium");
    EXPECT_EQ(psych[1].text("LevelRating"), "8");

    // Later the athlete logs the run of the 15th as done.
    pickDay(first);
    viewWorkout("Running", [&](frmExerciseLog* w) {
        EXPECT_EQ(w->windowTitle(), "Exercise/Sports Planning and Log for Tuesday, December 15, 2026");
        EXPECT_EQ(w->lblTime->text(), "Scheduled from 9:00 AM to 9:29 AM");
        // For a stored workout the start-time entry is hidden, and lblTime shows the scheduled
        // span instead.
        EXPECT_TRUE(w->txtStartTime->isHidden());
        EXPECT_TRUE(w->Label1_31->isHidden());
        EXPECT_EQ(w->txtPlannedSpeed->value(), 8);
        EXPECT_EQ(w->cboDistUnit->text(), "miles");
        EXPECT_EQ(w->cboIntensity->text(), "5");
        EXPECT_EQ(w->txtWarmup->text(), "10 min easy");
        EXPECT_EQ(w->cboRoute->currentText(), "River loop");
        EXPECT_EQ(w->cboTraining->currentText(), "Base Training");
        ASSERT_EQ(w->SS3->maxRows(), 2);
        // Column 1 of SS3 numbers the laps.
        EXPECT_EQ(w->SS3->text(1, 2), "2");
        EXPECT_EQ(w->SS3->text(2, 2), "5:45");
        EXPECT_EQ(w->txtLaps->value(), 2);
        EXPECT_EQ(w->cboIntervals->currentText(), "Hill repeats 6 x 60 s");
        EXPECT_EQ(w->SS1->maxRows(), 6);
        EXPECT_EQ(w->Spin1->value(), 6);
        ASSERT_EQ(w->SS2->maxRows(), 5);
        EXPECT_EQ(w->SS2->text(2, 1), "Sunny");
        EXPECT_TRUE(w->SS2->hasFormula(2, 5));
        EXPECT_EQ(w->SS2->text(2, 5), "20");
        EXPECT_EQ(w->SS2->textTip(2, 5).value_or(""), "Formula =(B3-32)*5/9");
        EXPECT_TRUE(w->psych()->optGoals[0]->isChecked());
        EXPECT_EQ(w->psych()->txtRating->text(), "8");

        w->txtDistance->setText("10");
        w->cboDistUnit->setListIndex(w->cboDistUnit->findText("km"));
        w->txtDuration->setText("01:30:00");
        // The button turns on once the actual column has distance, unit and duration.
        EXPECT_TRUE(w->cmdCalc->isEnabled());
        w->cboBaseUnit->setListIndex(0);  // kph
        w->cmdCalc->click();
        // 10 / 1.5 = 6.666..., shown and stored as 6.67.
        EXPECT_EQ(w->txtSpeed->value(), 6.67);        // 10 km in 1.5 hours
        // cboDistUnit serves both columns, so the planned 6 is now read in km.
        EXPECT_EQ(w->txtPlannedSpeed->value(), 8);    // the planned 6, now kilometres, in 45 minutes
        w->cboIntensity->setListIndex(8);  // level 9
        w->cmdCalcCals->click();
        // 5.2 (level 9) x 150 lb x 1.5 h = 1170. For the kilogram athlete, 68.0388555 kg counts as
        // the same 150 lb.
        EXPECT_EQ(w->txtCals->value(), 1170);
        responders.expectMessage("Exercise/Sport Saved.");
        w->cmdSave->click();
    });
    EXPECT_FALSE(frmExerciseLog::isLoaded());
    // The save updates key1's row in place and adds none, as the row counts below confirm.
    const db::Rows after = UserDb.select("SELECT * FROM Daily_Exercise WHERE \"Key\" = ?", {QString::number(key1)});
    ASSERT_EQ(after.size(), 1);
    EXPECT_EQ(after.first().text("Distance"), "10");
    EXPECT_EQ(after.first().text("DistanceUnit"), "km");
    EXPECT_EQ(after.first().text("duration"), "01:30:00");
    EXPECT_EQ(after.first().text("Speed"), "6.67");
    EXPECT_EQ(after.first().text("SpeedUnit"), "kph");
    EXPECT_EQ(after.first().text("Cals"), "1170");
    EXPECT_EQ(after.first().text("Intensity"), "9");
    EXPECT_EQ(after.first().text("StartTime"), "2026-12-15 09:00:00");
    const db::Rows row = UserDb.select("SELECT Cals, duration, Intensity, StartTime FROM calendar WHERE \"Key\" = ?",
                                       {key1});
    EXPECT_EQ(texts(row.first()), QStringList({"1170", "01:30:00", "9", "2026-12-15 09:00:00"}));
    // Logging the run as done adds no row to any table.
    EXPECT_EQ(rows("calendar").size(), 2);
    EXPECT_EQ(rows("Daily_Psych").size(), 2);
    EXPECT_EQ(rows("Daily_Intervals").size(), 12);
}

namespace {

// Opens the window as the planner does, without the planner's lists.
}  // namespace

// Checks which weigh-in the calorie button uses for 10 March. It takes the one before the day when
// there is one, and otherwise the earliest later one; with none, or no intensity, it leaves the
// box alone, and an empty duration gives 0. A weight in kilograms is converted, so 68.0388555 kg
// gives the same 1170 as 150 lb at 5.2 an hour for 1.5 hours.
TEST_F(ExerciseLogTest, CaloriesFollowTheWeighInOfTheDayInPounds) {
    signInAthlete("lbs", 0);
    pickDay(QDate(2026, 3, 10));
    struct Case {
        const char* unit;
        std::vector<std::pair<const char*, double>> weighIns;
        const char* duration;
        int level;  // index of the intensity entry, -1 none
        const char* message;
        double calories;  // -1: the box keeps what it held (7)
    };
    const Case cases[] = {
        {"lbs", {{"2026-03-01", 150}, {"2026-03-11", 200}}, "01:30:00", 8, nullptr, 1170},
        {"kg", {{"2026-02-01", 68.0388555}}, "01:30:00", 8, nullptr, 1170},   // the same weight in kilograms
        {"lbs", {{"2026-04-01", 150}, {"2026-05-01", 120}}, "01:30:00", 8, nullptr, 1170},  // only later: the earliest
        {"lbs", {}, "01:30:00", 8, nullptr, -1},                                // no weigh-in: nothing changes
        {"lbs", {{"2026-03-01", 150}}, "  :  :  ", 8, nullptr, 0},             // no time, no calories
        {"lbs", {{"2026-03-01", 150}}, "01:30:00", -1, "Please select an intensity to calculate calories burned.", -1},
    };
    for (const Case& c : cases) {
        // Each case starts with no weigh-ins and its own unit, so no case sees another case's
        // rows.
        UserDb.exec("DELETE FROM WeighIn");
        UserDb.exec("UPDATE User_Info SET personal_measurements = ?", {c.unit});
        for (const auto& [date, weight] : c.weighIns)
            UserDb.exec("INSERT INTO WeighIn (User_ID, \"Date\", weight) VALUES (?, ?, ?)", {user, date, weight});
        frmExerciseLog* w = openLog(true, "Running");
        // 7 is a marker: in the cases that calculate nothing, the box must still hold it.
        w->txtCals->setValue(7);
        w->txtDuration->setText(c.duration);
        // Index 8 is level 9. Index -1 clears the choice, which brings up the intensity message.
        w->cboIntensity->setListIndex(c.level);
        if (c.message) responders.expectMessage(c.message);
        w->cmdCalcCals->click();
        // The unit and duration are streamed so that a failure names its case.
        EXPECT_EQ(w->txtCals->value(), c.calories < 0 ? 7 : c.calories) << c.unit << " " << c.duration;
        w->close();
    }
}

// Checks that the speed button is enabled only when the distance, duration and unit are complete.
// It also checks that a click fills the speed of the complete column and leaves the incomplete one
// alone.
TEST_F(ExerciseLogTest, SpeedButtonFollowsTheColumnBeingEdited) {
    signInAthlete();
    frmExerciseLog* w = openLog(true, "Running");
    // A new workout starts with no distance unit chosen.
    EXPECT_EQ(w->cboDistUnit->listIndex(), -1);
    w->txtPlannedDistance->setText("5");
    w->txtPlannedDuration->setText("00:30:00");
    EXPECT_FALSE(w->cmdCalc->isEnabled());  // no distance unit yet
    w->cboDistUnit->setListIndex(0);
    EXPECT_TRUE(w->cmdCalc->isEnabled());
    // Typing an actual distance with no actual duration turns the button off.
    w->txtDistance->setText("3");  // the actual column is not complete
    EXPECT_FALSE(w->cmdCalc->isEnabled());
    // Choosing the unit again turns the button back on, although the actual duration is still
    // empty.
    w->cboDistUnit->setListIndex(0);
    EXPECT_TRUE(w->cmdCalc->isEnabled());
    // The marker 1 shows whether the actual speed gets overwritten.
    w->txtSpeed->setValue(1);
    w->cboBaseUnit->setListIndex(1);
    w->cmdCalc->click();
    EXPECT_EQ(w->txtPlannedSpeed->value(), 10);  // 5 miles in half an hour
    EXPECT_EQ(w->txtSpeed->value(), 1);          // the incomplete column keeps its speed
    w->close();
}

// Checks that the times are tested on save. An end in the same minute as the start, or a start
// after the end, is refused: the window stays open and nothing is written. An 11 PM start with an
// end at 00:00 is accepted and stored as it was.
TEST_F(ExerciseLogTest, TimesAreCheckedBeforeAnythingIsWritten) {
    signInAthlete();
    pickDay(QDate(2026, 3, 10));
    // A new workout ending in the minute it starts.
    frmExerciseLog* w = openLog(true, "Running");
    // The new workout starts at 9:00 AM, so 9:00:59 ends inside the starting minute.
    w->txtEndTime->setText("9:00:59 AM");
    responders.expectMessage("Please check your start and end times before scheduling.");
    w->cmdSave->click();
    EXPECT_TRUE(frmExerciseLog::isLoaded());
    EXPECT_EQ(rows("calendar").size(), 0);
    w->close();

    // A stored workout whose start is not before its end cannot be saved; one
    // that ends at midnight can.
    storeWorkout(user, QDate(2026, 3, 10), "Running", 5, "2026-03-10 10:00:00", "2026-03-10 09:00:00");
    // The end of 00:00 on the same date is taken as the midnight that closes the day.
    storeWorkout(user, QDate(2026, 3, 10), "Late swim", 6, "2026-03-10 23:00:00", "2026-03-10 00:00:00");
    w = openLog(false, "Running", "5");
    responders.expectMessage("Please check your start and end times before scheduling.");
    w->cmdSave->click();
    EXPECT_TRUE(frmExerciseLog::isLoaded());
    w->close();
    w = openLog(false, "Late swim", "6");
    EXPECT_EQ(w->lblTime->text(), "Scheduled from 11:00 PM to 12:00 AM");
    w->txtDistance->setValue(1500);
    responders.expectMessage("Exercise/Sport Saved.");
    w->cmdSave->click();
    EXPECT_FALSE(frmExerciseLog::isLoaded());
    const db::Rows r = UserDb.select("SELECT Distance, StartTime, EndTime FROM Daily_Exercise WHERE \"Key\" = '6'");
    ASSERT_EQ(r.size(), 1);
    // The midnight end keeps the start's date as it was stored.
    EXPECT_EQ(texts(r.first()), QStringList({"1500", "2026-03-10 23:00:00", "2026-03-10 00:00:00"}));
}

// Saves one workout over two selected days while each day fails, in three different ways. Each
// failure gives one message per day and then the 'not scheduled' message. The window stays open,
// and no rows, day-view bars or calendar pictures are left behind.
TEST_F(ExerciseLogTest, ADayThatCannotBeWrittenLeavesNothingBehind) {
    signInAthlete();
    pickDay(QDate(2026, 3, 10));
    // A second day is added to the selection, so each failure is reported twice.
    p()->CalView->setSelected(QDate(2026, 3, 12), true);

    // The day view refuses the time on both days: the window stays open.
    p()->DayView->setTimeRange(QTime(12, 0), QTime(18, 0));
    frmExerciseLog* w = openLog(true, "Running");
    responders.expectMessage("Exercise time is out of range, please verify start and end times.");
    responders.expectMessage("Exercise time is out of range, please verify start and end times.");
    responders.expectMessage("The workout was not scheduled on any day.");
    w->cmdSave->click();
    EXPECT_TRUE(frmExerciseLog::isLoaded());
    // Setting start and end to the same time lifts the limit, so the next save gets past the range
    // check.
    p()->DayView->setTimeRange(QTime(0, 0), QTime(0, 0));

    // A write that fails half-way takes the whole day back: no calendar row,
    // no bar, no detail rows.
    UserDb.exec("DROP TABLE Daily_Psych");
    responders.expectMessage("The workout of Tuesday, March 10, 2026 could not be saved:");
    responders.expectMessage("The workout of Thursday, March 12, 2026 could not be saved:");
    responders.expectMessage("The workout was not scheduled on any day.");
    w->cmdSave->click();
    EXPECT_TRUE(frmExerciseLog::isLoaded());
    EXPECT_EQ(rows("calendar").size(), 0);
    EXPECT_EQ(rows("Daily_Exercise").size(), 0);
    EXPECT_EQ(rows("Daily_Intervals").size(), 0);
    EXPECT_TRUE(p()->DayView->appointments().empty());
    EXPECT_FALSE(p()->CalView->hasPicture(QDate(2026, 3, 10)));

    // A calendar row the database refuses: the reason it gives is told.
    UserDb.exec("CREATE TRIGGER refuse_calendar BEFORE INSERT ON calendar "
                "BEGIN SELECT RAISE(ABORT, 'the disk is full'); END");
    responders.expectMessage("could not be saved: the disk is full");
    responders.expectMessage("could not be saved: the disk is full");
    responders.expectMessage("The workout was not scheduled on any day.");
    w->cmdSave->click();
    EXPECT_EQ(rows("calendar").size(), 0);
    EXPECT_TRUE(p()->DayView->appointments().empty());
    w->close();
}

// Opens a workout whose stored values are odd and checks each box: an unknown unit, intensity 42,
// a NULL average heart rate, laps without the closing '~', fields stored out of order, and a plan
// that is not in the library. It then saves with the field sheet and the interval grid emptied.
TEST_F(ExerciseLogTest, StoredWorkoutLoadsEveryBoxAndKeepsUntouchedSheets) {
    signInAthlete();
    // Another athlete's locations are offered too.
    UserDb.exec("INSERT INTO Daily_Exercise (User_ID, \"Date\", Name, \"Key\", Route, facility, Equipment) VALUES "
                "('99', '2025-01-01', 'Farmer''s walk', '1', 'Quarry road', 'Gym', 'Kettlebells')");
    storeWorkout(user, QDate(2026, 3, 10), "Farmer's walk", 7, "2026-03-10 06:15:00", "2026-03-10 07:00:00",
                 ", LapTimes, DistanceUnit, SpeedUnit, Intensity, avgHR, \"Type\"",
                 {"5:30~5:45", "leagues", "mph", 42, QVariant(), "Practice"});
    UserDb.exec("INSERT INTO Daily_Templates (User_ID, \"Date\", Name, \"Key\", field_name, \"Value\", Formula, Units, "
                "worder) VALUES (?, '2026-03-10', 'Farmer''s walk', '7', 'Load', '40', '', 'kg', 2), "
                "(?, '2026-03-10', 'Farmer''s walk', '7', 'Grip', 'Hard', '', '', 1), "
                "(?, '2026-03-10', 'Farmer''s walk', '7', 'Total', '', '=B2*2', '', 3)",
                {user, user, user});
    UserDb.exec("INSERT INTO Daily_Intervals (User_ID, \"Date\", Name, \"Key\", \"Set\", Description) VALUES "
                "(?, '2026-03-10', 'Carry ladder', '7', '1', '20 m')",
                {user});
    // These units give Grip a list of choices, so its value cell becomes a list.
    MainDb.exec("INSERT INTO DefaultUnits (name, unit) VALUES ('Grip', 'Easy'), ('Grip', 'Hard'), ('Grip', NULL)");
    pickDay(QDate(2026, 3, 10));
    frmExerciseLog* w = openLog(false, "Farmer's walk", "7");
    EXPECT_EQ(w->lblTime->text(), "Scheduled from 6:15 AM to 7:00 AM");
    EXPECT_EQ(w->SS3->maxRows(), 2);  // no closing "~" after the last lap
    EXPECT_EQ(w->SS3->text(2, 2), "5:45");
    EXPECT_EQ(w->cboDistUnit->listIndex(), -1);  // a unit no longer in the list
    EXPECT_EQ(w->cboBaseUnit->text(), "mph");
    // 42 is beyond the ten levels, so no level is selected.
    EXPECT_EQ(w->cboIntensity->listIndex(), -1);
    // A NULL avgHR shows as 0.
    EXPECT_EQ(w->txtAvgHR->value(), 0);
    EXPECT_EQ(w->cboTraining->currentText(), "Practice");
    // The earlier texts are in the drop-down lists.
    for (lists::ComboBox* box : {w->cboRoute, w->cboEquipment}) {
        box->showPopup();
        box->hidePopup();
    }
    EXPECT_GE(w->cboRoute->findText("Quarry road"), 0);
    EXPECT_GE(w->cboEquipment->findText("Kettlebells"), 0);
    EXPECT_EQ(w->cboIntervals->currentText(), "Carry ladder");  // kept though no longer a template
    // The sheet in field order, its list field offering an empty first choice.
    ASSERT_EQ(w->SS2->maxRows(), 3);
    // Rows follow worder, not the insert order: Grip (1), Load (2), Total (3).
    EXPECT_EQ(w->SS2->text(1, 1), "Grip");
    EXPECT_EQ(w->SS2->cellType(2, 1), grid::CellType::List);
    EXPECT_EQ(w->SS2->listItems(2, 1), QStringList({"", "Easy", "Hard"}));
    EXPECT_EQ(w->SS2->text(2, 1), "Hard");
    EXPECT_EQ(w->SS2->cellType(2, 2), grid::CellType::Number);
    EXPECT_EQ(w->SS2->text(3, 2), "kg");
    // Total's formula =B2*2 doubles Load's 40 to give 80.
    EXPECT_EQ(w->SS2->text(2, 3), "80");
    EXPECT_FALSE(w->SS2->isLocked(2, 3));  // a stored formula is not locked
    // Column 0 is the row heading, which numbers the fields.
    EXPECT_EQ(w->SS2->text(0, 3), "3");

    // An emptied sheet keeps the stored fields; an emptied interval grid removes its rows.
    w->txtRows->setValue(0);
    EXPECT_EQ(w->SS2->maxRows(), 0);
    w->cmdClearIntervals->click();
    // cmdClearIntervals leaves one numbered row (see the interval test), so SS1 is emptied by
    // hand.
    w->SS1->setMaxRows(0);
    responders.expectMessage("Exercise/Sport Saved.");
    w->cmdSave->click();
    EXPECT_EQ(rows("Daily_Templates").size(), 3);
    EXPECT_EQ(rows("Daily_Intervals").size(), 0);
    const db::Rows r = UserDb.select("SELECT LapTimes, DistanceUnit, Intensity FROM Daily_Exercise WHERE \"Key\" = '7'");
    ASSERT_EQ(r.size(), 1);
    // The laps gain their closing '~', the unknown unit is stored as empty and the unselected
    // intensity as 0.
    EXPECT_EQ(texts(r.first()), QStringList({"5:30~5:45~", "", "0"}));
}

// Works the interval plan library. The arrows add numbered rows, and a plan saved under a name cut
// to 50 characters goes into MainDb's Intervals and into the list. Saving the same name replaces
// the plan and New clears the grid. A later window loads the plan, and deleting it asks first and
// can be declined.
TEST_F(ExerciseLogTest, IntervalPlansAreSavedReloadedAndDeleted) {
    signInAthlete();
    frmExerciseLog* w = openLog(true, "Intervals");
    EXPECT_EQ(w->cboIntervals->listCount(), 3);  // the plans of a new installation
    EXPECT_FALSE(w->cmdSaveInterval->isEnabled());
    EXPECT_FALSE(w->cmdDelInterval->isEnabled());
    // The arrows number each row as they add it; going down drops the last.
    w->Spin1->stepUp();
    w->Spin1->stepUp();
    ASSERT_EQ(w->SS1->maxRows(), 3);
    // Column 1 holds the set number, which the arrows write and the user cannot edit.
    EXPECT_EQ(w->SS1->text(1, 3), "3");
    EXPECT_EQ(w->SS1->cellType(1, 3), grid::CellType::Static);
    w->SS1->setText(2, 3, "gone");
    // Stepping down and up again brings row 3 back empty, because the dropped row's text is not
    // kept.
    w->Spin1->stepDown();
    w->Spin1->stepUp();
    EXPECT_EQ(w->SS1->text(2, 3), "");
    // A typed key does not change the count.
    QTest::keyClicks(w->Spin1, "9");
    EXPECT_EQ(w->Spin1->value(), 3);

    w->SS1->setText(2, 1, "1 km");
    w->SS1->setText(2, 2, "2 km");
    // With row 3 unnumbered, only two rows are stored.
    w->SS1->setText(1, 3, "");  // a line without a set number is not kept
    const QString longName = "Coach's ladder " + QString(40, 'x');
    w->cboIntervals->lineEdit()->setFocus();
    QTest::keyClicks(w->cboIntervals->lineEdit(), longName);
    // 'Coach's ladder ' is 15 characters and the x's add 40, making 55, of which the box keeps 50.
    EXPECT_EQ(w->cboIntervals->currentText(), longName.left(50));
    EXPECT_TRUE(w->cmdSaveInterval->isEnabled());
    responders.expectMessage("Interval Template Saved.");
    w->cmdSaveInterval->click();
    // Once the plan is saved, the button stays off until the plan is changed again.
    EXPECT_FALSE(w->cmdSaveInterval->isEnabled());
    EXPECT_EQ(w->cboIntervals->listCount(), 4);
    const db::Rows stored = MainDb.select("SELECT Name, \"Set\", Description FROM Intervals WHERE Name LIKE 'Coach%'");
    ASSERT_EQ(stored.size(), 2);
    EXPECT_EQ(stored[1].text(0), longName.left(50));
    EXPECT_EQ(stored[1].text(2), "2 km");

    // Saving the same name again replaces the plan.
    w->SS1->setText(2, 2, "3 km");
    emit w->SS1->change(2, 2);  // as the user's edit reports it
    EXPECT_TRUE(w->cmdSaveInterval->isEnabled());
    responders.expectMessage("Interval Template Saved.");
    w->cmdSaveInterval->click();
    // There are still two rows under the name: the old rows were replaced, not added to.
    EXPECT_EQ(MainDb.scalar("SELECT count(*) FROM Intervals WHERE Name LIKE 'Coach%'").toInt(), 2);
    EXPECT_EQ(w->cboIntervals->listCount(), 4);

    // "New" starts over.
    w->cmdClearIntervals->click();
    EXPECT_EQ(w->SS1->maxRows(), 1);
    EXPECT_EQ(w->SS1->text(1, 1), "1");
    EXPECT_EQ(w->Spin1->value(), 1);
    EXPECT_FALSE(w->cmdSaveInterval->isEnabled());
    EXPECT_FALSE(w->cmdDelInterval->isEnabled());
    w->close();

    // Another window lists and loads it; deleting asks first.
    w = openLog(true, "Intervals");
    const int index = w->cboIntervals->findText(longName.left(50));
    ASSERT_GE(index, 0);
    w->cboIntervals->setListIndex(index);
    EXPECT_TRUE(w->cmdDelInterval->isEnabled());
    ASSERT_EQ(w->SS1->maxRows(), 2);
    EXPECT_EQ(w->SS1->text(2, 2), "3 km");
    EXPECT_EQ(w->Spin1->value(), 2);
    // Answering No leaves the list and the grid as they were.
    responders.expectMessage("Delete Interval Template?", msg::No);
    w->cmdDelInterval->click();
    EXPECT_EQ(w->cboIntervals->listCount(), 4);
    EXPECT_EQ(w->SS1->maxRows(), 2);
    responders.expectMessage("Delete Interval Template?", msg::Yes);
    w->cmdDelInterval->click();
    // Yes removes the plan from the list and from MainDb, empties the grid and sets the arrows
    // back to 1.
    EXPECT_EQ(w->cboIntervals->listCount(), 3);
    EXPECT_EQ(w->SS1->maxRows(), 0);
    EXPECT_EQ(w->Spin1->value(), 1);
    EXPECT_EQ(MainDb.scalar("SELECT count(*) FROM Intervals WHERE Name LIKE 'Coach%'").toInt(), 0);
    // A name with an empty grid is refused.
    responders.expectMessage("Please add an interval before saving.");
    w->cboIntervals->setEditText("Empty");
    w->cmdSaveInterval->click();
    w->close();
}

// Checks how the cells of SS2 react for Swimming's four-field template. The formula cell is locked
// and swallows keys, and a letter turns a number cell into text. A double click sets number or
// text from the content, while the list field keeps its list. Delete Row removes the active row
// and Reset Form restores the template, and both do nothing on Tennis, which has no template.
TEST_F(ExerciseLogTest, FieldSheetCellsFollowWhatIsTyped) {
    signInAthlete();
    frmExerciseLog* w = openLog(true, "Swimming");
    ASSERT_EQ(w->SS2->maxRows(), 4);
    // The template's formula is computed, locked and not typed into.
    EXPECT_TRUE(w->SS2->hasFormula(2, 3));
    EXPECT_EQ(w->SS2->formula(2, 3), "B1*B2");
    EXPECT_TRUE(w->SS2->isLocked(2, 3));
    EXPECT_EQ(w->SS2->textTip(2, 3).value_or(""), "Formula =B1*B2");
    w->SS2->setActiveCell(2, 3);
    int key = 'x';
    // The key is passed by reference, and setting it to 0 swallows it.
    w->SS2_KeyPress(key);
    EXPECT_EQ(key, 0);
    // A letter turns a number cell into a text cell; a digit does not.
    EXPECT_EQ(w->SS2->cellType(2, 1), grid::CellType::Number);
    w->SS2->setActiveCell(2, 1);
    key = '5';
    w->SS2_KeyPress(key);
    EXPECT_EQ(w->SS2->cellType(2, 1), grid::CellType::Number);
    key = 'a';
    w->SS2_KeyPress(key);
    // The letter is let through; only the type of the cell changes.
    EXPECT_EQ(key, 'a');
    EXPECT_EQ(w->SS2->cellType(2, 1), grid::CellType::Text);
    // A double click makes a cell fit its text.
    struct Case {
        const char* text;
        grid::CellType before, after;
    };
    // '12' becomes a number and 'abc' becomes text, while '0' keeps whichever type the cell had.
    const Case cases[] = {{"12", grid::CellType::Text, grid::CellType::Number},
                          {"abc", grid::CellType::Number, grid::CellType::Text},
                          {"0", grid::CellType::Text, grid::CellType::Text},
                          {"0", grid::CellType::Number, grid::CellType::Number}};
    for (const Case& c : cases) {
        w->SS2->setCellType(2, 2, c.before);
        w->SS2->setText(2, 2, c.text);
        w->SS2_DblClick(2, 2);
        EXPECT_EQ(w->SS2->cellType(2, 2), c.after) << c.text;
    }
    // The list field keeps its list on a double click.
    w->SS2_DblClick(2, 4);
    EXPECT_EQ(w->SS2->cellType(2, 4), grid::CellType::List);
    EXPECT_EQ(w->SS2->listItems(2, 4).value(1), "Freestyle");

    // Delete Row removes the active row; Reset Form brings the template back.
    w->SS2->setActiveCell(1, 2);
    w->SSCommand2->click();
    ASSERT_EQ(w->SS2->maxRows(), 3);
    EXPECT_EQ(w->SS2->text(1, 2), "Total distance");
    EXPECT_EQ(w->txtRows->value(), 3);
    w->SSCommand1->click();
    EXPECT_EQ(w->SS2->maxRows(), 4);
    EXPECT_EQ(w->SS2->text(1, 2), "Lengths");
    w->close();

    // An exercise without a template: an empty sheet, and Delete Row and Reset Form change nothing.
    w = openLog(true, "Tennis");
    EXPECT_EQ(w->SS2->maxRows(), 0);
    w->SSCommand2->click();
    w->SSCommand1->click();
    EXPECT_EQ(w->SS2->maxRows(), 0);
    EXPECT_EQ(w->txtRows->value(), 0);
    w->close();
}

// Checks that four texts of 60 characters are each stored cut to 50. It also checks that an
// interval name typed with no plan chosen is stored as one interval row with set '1'.
TEST_F(ExerciseLogTest, LongTextsAreCutToTheirColumns) {
    signInAthlete();
    pickDay(QDate(2026, 3, 10));
    frmExerciseLog* w = openLog(true, "Running");
    const QString sixty(60, 'a');
    w->cboTraining->setEditText(sixty);
    w->cboRoute->setEditText(sixty);
    w->cboFacility->setEditText(sixty);
    w->cboEquipment->setEditText(sixty);
    w->cboIntervals->setEditText("Tempo");
    // No message is queued, because saving a new workout shows none.
    w->cmdSave->click();
    const db::Rows r = UserDb.select("SELECT \"Type\", Route, facility, Equipment FROM Daily_Exercise");
    ASSERT_EQ(r.size(), 1);
    for (int c = 0; c < 4; ++c) EXPECT_EQ(r.first().text(c).size(), 50);
    EXPECT_EQ(UserDb.scalar("SELECT Name FROM Daily_Intervals").toString(), "Tempo");
    EXPECT_EQ(UserDb.scalar("SELECT \"Set\" FROM Daily_Intervals").toString(), "1");
}

// Checks the layout on inner tabs 1 to 4 and outer tabs 2 and 3. Every visible control must lie
// inside the window and each one-line label must be as wide as its text needs. The headings of the
// interval and lap grids must fit their columns.
TEST_F(ExerciseLogTest, EveryTabKeepsItsControlsInsideTheWindow) {
    signInAthlete();
    frmExerciseLog* w = openLog(true, "Swimming");
    QApplication::processEvents();
    auto inside = [w](int tab) {
        for (QWidget* c : w->findChildren<QWidget*>()) {
            // Controls that belong to another top-level window are skipped.
            if (!c->isVisible() || c->window() != w) continue;
            const QRect r(c->mapTo(w, QPoint(0, 0)), c->size());
            EXPECT_TRUE(w->rect().contains(r)) << tab << ": " << c->objectName().toStdString();
            if (auto* l = qobject_cast<QLabel*>(c); l && !l->wordWrap() && !l->text().isEmpty()) {
                EXPECT_GE(l->width(), l->sizeHint().width()) << tab << ": " << l->text().toStdString();
            }
        }
    };
    for (int tab = 1; tab <= 4; ++tab) {
        w->Tab2->setSelectedTab(tab);
        QApplication::processEvents();
        inside(tab);
    }
    for (int tab = 2; tab <= 3; ++tab) {
        w->Tab1->setSelectedTab(tab);
        QApplication::processEvents();
        // Adding 10 keeps the outer tab numbers apart from the inner ones in failure output.
        inside(10 + tab);
    }
    // The headings of the interval and lap grids fit their columns.
    for (grid::Grid* g : {w->SS1, w->SS3})
        for (int c = 1; c <= g->maxCols(); ++c)
            EXPECT_GE(g->colWidth(c), g->textWidth(g->text(c, grid::HeaderRow))) << g->text(c, grid::HeaderRow).toStdString();
    w->close();
}

// Double-clicking the stored Cycling bar in the day view opens the log modally on key 12. The
// responder checks what was loaded and closes the window with Rejected.
TEST_F(ExerciseLogTest, DoubleClickOnAnExerciseBarOpensThatWorkout) {
    signInAthlete();
    storeWorkout(user, QDate(2026, 3, 10), "Cycling", 12, "2026-03-10 17:00:00", "2026-03-10 18:30:00",
                 ", Distance, DistanceUnit", {25, "miles"});
    pickDay(QDate(2026, 3, 10));
    ASSERT_EQ(p()->DayView->appointments().size(), 1u);
    dayview::Appointment* bar = p()->DayView->appointments()[0];
    // Scrolling to 4 PM puts the 5 PM bar on screen, so it has a rectangle to click.
    p()->DayView->setFirstVisibleTime(QTime(16, 0));
    QApplication::processEvents();
    const QPoint at = p()->DayView->appointmentRect(bar).center();
    bool opened = false;
    responders.expectModal("frmExerciseLog", [&](QDialog* d) {
        auto* w = static_cast<frmExerciseLog*>(d);
        opened = true;
        EXPECT_EQ(EntryKey, "12");
        EXPECT_EQ(w->lblExercise->text(), "Cycling");
        EXPECT_EQ(w->txtDistance->value(), 25);
        EXPECT_EQ(w->cboDistUnit->text(), "miles");
        w->Tab2->setSelectedTab(2);
        EXPECT_EQ(w->SS2->text(1, 3), "Cadence");  // no stored fields: the exercise's template
        return int(QDialog::Rejected);
    });
    // A single click comes before the double click, as a user's would.
    QTest::mouseClick(p()->DayView->viewport(), Qt::LeftButton, Qt::NoModifier, at);
    QTest::mouseDClick(p()->DayView->viewport(), Qt::LeftButton, Qt::NoModifier, at);
    EXPECT_TRUE(opened);
}

// Drives four bounded number boxes, each with three bad inputs. Each time, the range message must
// name the box, focus must stay in it and the stored column must remain NULL. Finally '-5' is
// typed into all four and saved.
TEST_F(ExerciseLogTest, FiguresNoWorkoutCanHaveAreRefusedWithTheirRange) {
    // Each box with a bad value, then Alt+S without leaving the box: the save
    // is refused naming the range and the stored workout keeps its figures;
    // a minus sign never enters, so "-5" is saved as 5.
    signInAthlete();
    storeWorkout(user, QDate(2026, 3, 10), "Running", 5, "2026-03-10 08:00:00", "2026-03-10 09:00:00");
    pickDay(QDate(2026, 3, 10));
    struct Box {
        // Each entry holds a function rather than a pointer, because the table is built before the
        // window exists.
        edits::NumberEdit* (*box)(frmExerciseLog*);
        int tab;  // inner tab that shows it, 0 for the upper half
        const char* column;
        const char* range;
    };
    const Box boxes[] = {
        {[](frmExerciseLog* w) { return w->txtDistance; }, 0, "Distance", "Distance takes a number from 0 to 100000."},
        {[](frmExerciseLog* w) { return w->txtPlannedSpeed; }, 0, "PlannedSpeed",
         "Planned speed takes a number from 0 to 500."},
        {[](frmExerciseLog* w) { return w->txtCals; }, 0, "Cals", "Calories Burned takes a number from 0 to 9999."},
        {[](frmExerciseLog* w) { return w->txtAvgHR; }, 4, "avgHR", "Average HR takes a number from 0 to 250."},
    };
    auto stored = [](const char* column) {
        return UserDb.scalar("SELECT " + QString::fromLatin1(column) + " FROM Daily_Exercise WHERE \"Key\" = '5'");
    };
    frmExerciseLog* w = openLog(false, "Running", "5");
    for (const Box& b : boxes) {
        edits::NumberEdit* box = b.box(w);
        // Tab 0 marks the upper half; tab 1 is shown for those boxes.
        w->Tab2->setSelectedTab(b.tab ? b.tab : 1);
        const struct {
            bool paste;
            QString text;
        } inputs[] = {
            {false, QString(400, u'9')},
            {true, QString(20, u'9')},  // 1e20 pasted
            {false, txt::numberText(box->maximum() + 1)},
        };
        for (const auto& in : inputs) {
            SCOPED_TRACE(std::string(b.range) + " <- " + in.text.left(20).toStdString());
            if (in.paste)
                pasteInto(box, in.text);
            else
                typeInto(box, in.text);
            responders.expectMessage(QString::fromLatin1(b.range));
            pressAlt(w, Qt::Key_S);
            // allUsed confirms that the range message really appeared.
            EXPECT_TRUE(responders.allUsed());
            EXPECT_TRUE(frmExerciseLog::isLoaded());
            EXPECT_EQ(QApplication::focusWidget(), box);
            // The column was never set for the stored workout, so it must still be NULL.
            EXPECT_TRUE(stored(b.column).isNull()) << stored(b.column).toString().toStdString();
        }
        // The box is reset to 0 so that it does not block the next box's save.
        box->setValue(0);
    }
    for (const Box& b : boxes) {
        w->Tab2->setSelectedTab(b.tab ? b.tab : 1);
        typeInto(b.box(w), "-5");
    }
    responders.expectMessage("Exercise/Sport Saved.");
    pressAlt(w, Qt::Key_S);
    EXPECT_FALSE(frmExerciseLog::isLoaded());
    // The minus sign is dropped, so each column holds 5.
    for (const Box& b : boxes) EXPECT_EQ(stored(b.column).toDouble(), 5) << b.column;
}

// Checks that the speed button refuses a result above the speed box's 500, and a distance above
// 100000, without touching the speed box. A valid speed is then calculated and saved.
TEST_F(ExerciseLogTest, ASpeedTheBoxCannotHoldIsRefusedWhenCalculated) {
    // 1000 miles in a minute: the speed is refused, never put in the box,
    // so it cannot block the save once the athlete corrects the distance.
    signInAthlete();
    storeWorkout(user, QDate(2026, 3, 10), "Running", 5, "2026-03-10 08:00:00", "2026-03-10 09:00:00");
    pickDay(QDate(2026, 3, 10));
    frmExerciseLog* w = openLog(false, "Running", "5");
    typeInto(w->txtDuration, "0:01");
    w->txtDistance->setValue(1000);
    w->cboDistUnit->setListIndex(0);  // miles
    w->cboBaseUnit->setListIndex(1);  // mph
    // 1000 miles in 1/60 h = 60000 mph, which is over 500.
    responders.expectMessage("The calculated Speed is 60000. Speed takes a number from 0 to 500.");
    w->cmdCalc->click();
    EXPECT_TRUE(responders.allUsed());
    EXPECT_EQ(w->txtSpeed->value(), 0);
    // Nor from a distance the box refuses.
    w->txtDistance->setText("100001");
    responders.expectMessage("Distance takes a number from 0 to 100000.");
    w->cmdCalc->click();
    EXPECT_EQ(w->txtSpeed->value(), 0);
    w->txtDistance->setValue(5);
    w->cmdCalc->click();
    // 5 miles in one minute is 5 x 60 = 300 mph, which is under the limit.
    EXPECT_EQ(w->txtSpeed->value(), 300);
    responders.expectMessage("Exercise/Sport Saved.");
    pressAlt(w, Qt::Key_S);
    EXPECT_EQ(UserDb.scalar("SELECT speed FROM Daily_Exercise").toDouble(), 300);
}

// Checks that short durations typed as '1:15' are read as hours and minutes and stored as
// hh:mm:ss. Duration columns that were never filled are stored as 00:00:00.
TEST_F(ExerciseLogTest, DurationsAreStoredWithTwoDigitsInEveryPart) {
    signInAthlete();
    storeWorkout(user, QDate(2026, 3, 10), "Running", 5, "2026-03-10 08:00:00", "2026-03-10 09:00:00");
    pickDay(QDate(2026, 3, 10));
    frmExerciseLog* w = openLog(false, "Running", "5");
    typeInto(w->txtDuration, "1:15");  // "1 :15:  " in the box
    EXPECT_EQ(w->txtDuration->text(), "1 :15:  ");
    typeInto(w->txtPlannedDuration, "0:50");
    w->txtDistance->setValue(5);
    w->cboDistUnit->setListIndex(0);  // miles
    w->cboBaseUnit->setListIndex(1);  // mph
    w->cmdCalc->click();
    // 1:15 is 1.25 h, and 5 / 1.25 = 4 mph.
    EXPECT_EQ(w->txtSpeed->value(), 4);  // 5 miles in an hour and a quarter, not in ten
    responders.expectMessage("Exercise/Sport Saved.");
    pressAlt(w, Qt::Key_S);
    const db::Rows r = UserDb.select("SELECT duration, PlannedDuration, Zone1, TimetoRHR FROM Daily_Exercise");
    // Zone1 and TimetoRHR were never filled, so they are stored as 00:00:00.
    EXPECT_EQ(texts(r.first()), QStringList({"01:15:00", "00:50:00", "00:00:00", "00:00:00"}));
    EXPECT_EQ(UserDb.scalar("SELECT duration FROM calendar WHERE \"Key\" = 5").toString(), "01:15:00");
}

// Pages made on first choice (the inner pages, the questionnaire, History)
// show what every load before then read, load after load: a day change that
// reads no intervals keeps the earlier ones, an unanswered question keeps the
// earlier answer, as on pages made at once.
TEST_F(ExerciseLogTest, PagesMadeOnFirstChoiceShowWhatEachLoadRead) {
    signInAthlete();
    // These are the resting and maximum rates that the zone page shows.
    UserDb.exec("INSERT INTO hrm_info (User_ID, RESTING_HR, MAXIMUM_HR) VALUES (?, 58, 188)", {user});
    const QDate first(2026, 3, 10), second(2026, 3, 11);
    storeWorkout(user, first, "Running", 7, "2026-03-10 06:15:00", "2026-03-10 07:00:00",
                 ", Zone1, avgHR, DistanceUnit, duration", {"00:12:00", 140, "km", "00:30:00"});
    storeWorkout(user, second, "Running", 8, "2026-03-11 06:15:00", "2026-03-11 07:00:00", ", Zone2, avgHR",
                 {"101:00:00", 150});
    UserDb.exec("INSERT INTO Daily_Intervals (User_ID, \"Date\", Name, \"Key\", \"Set\", Description) VALUES "
                "(?, '2026-03-10', 'Carry ladder', '7', '1', '20 m')",
                {user});
    UserDb.exec("INSERT INTO Daily_Templates (User_ID, \"Date\", Name, \"Key\", field_name, \"Value\", Formula, Units, "
                "worder) VALUES (?, '2026-03-11', 'Running', '8', 'Load', '40', '', 'kg', 1)",
                {user});
    UserDb.exec("INSERT INTO Daily_Psych (User_ID, \"Date\", Name, \"Key\", AccomplishGoals, AccompishText, "
                "LevelRating) VALUES (?, '2026-03-10', 'Running', '7', -1, 'cramp', '6'), "
                "(?, '2026-03-11', 'Running', '8', NULL, 'none', '9')",
                {user, user});

    pickDay(first);
    NewEntry = false;
    PassedText = EntryName = "Running";
    EntryKey = "7";
    frmExerciseLog* w = frmExerciseLog::instance();
    w->show();
    QApplication::processEvents();
    // Before any tab is chosen, these pages do not exist and their pointers are null.
    EXPECT_EQ(w->SS2, nullptr);
    EXPECT_EQ(w->SS1, nullptr);
    EXPECT_EQ(w->txtZone[0], nullptr);
    EXPECT_EQ(w->Graph1, nullptr);
    // The next day's workout loaded into the open window.
    pickDay(second);
    EntryKey = "8";
    // The second day's workout is read into the open window before its pages are made.
    w->LoadEntry();

    w->Tab2->setSelectedTab(2);
    ASSERT_TRUE(w->SS2);
    EXPECT_TRUE(w->SS2->isVisible());
    ASSERT_EQ(w->SS2->maxRows(), 1);
    EXPECT_EQ(w->SS2->text(1, 1), "Load");
    EXPECT_EQ(w->txtRows->value(), 1);
    w->Tab2->setSelectedTab(3);
    ASSERT_TRUE(w->SS1);
    EXPECT_EQ(w->cboIntervals->currentText(), "Carry ladder");
    EXPECT_EQ(w->cboIntervals->listCount(), 3);  // the library's plans
    ASSERT_EQ(w->SS1->maxRows(), 1);
    EXPECT_EQ(w->SS1->text(2, 1), "20 m");
    w->Tab2->setSelectedTab(4);
    ASSERT_TRUE(w->txtZone[1]);
    EXPECT_EQ(w->txtRHR->value(), 58);
    EXPECT_EQ(w->txtMHR->value(), 188);
    // The three-digit hour is shown as it was stored.
    EXPECT_EQ(w->txtZone[1]->text(), "101:00:00");
    EXPECT_EQ(w->txtAvgHR->value(), 150);

    w->Tab1->setSelectedTab(2);
    EXPECT_TRUE(w->psych()->isVisible());
    // The second day's NULL answer leaves the first day's -1 in place.
    EXPECT_TRUE(w->psych()->optGoals[0]->isChecked());
    EXPECT_EQ(w->psych()->txtGoals->toPlainText(), "none");
    EXPECT_EQ(w->psych()->txtRating->text(), "9");

    // History keeps the day and exercise the window opened on.
    w->Tab1->setSelectedTab(3);
    ASSERT_TRUE(w->Graph1);
    EXPECT_TRUE(w->Graph1->isVisible());
    EXPECT_EQ(w->txtStart->value(), first);
    // The unit comes from the first day's DistanceUnit, 'km'.
    EXPECT_EQ(w->cboHistUnit->text(), "km");
    EXPECT_EQ(w->txtWorkouts->text(), "1");
    EXPECT_EQ(w->Graph1->title(), "Running - Distance(km)");
    w->close();
}

// A spare reads the lists of both files while the program is idle; a file
// written after that (by the library or the athlete's windows) is read again
// when the log opens, so it offers what the files hold then.
TEST_F(ExerciseLogTest, ASpareOffersWhatEitherFileHoldsWhenItOpens) {
    signInAthlete();
    // This gives the second case a resting rate to change.
    UserDb.exec("INSERT INTO hrm_info (User_ID, RESTING_HR, MAXIMUM_HR) VALUES (?, 58, 188)", {user});
    const struct {
        const char* written;
        std::function<void()> write;
        std::function<void(frmExerciseLog*)> check;
    } cases[] = {
        {"the library",
         [] {
             MainDb.exec("INSERT INTO units (Name, \"type\", Conversion) VALUES ('laps', 'distance', 0.25)");
             MainDb.exec("INSERT INTO Intervals (Name, \"Set\", Description) VALUES ('Track 400s', '1', '400 m')");
             MainDb.exec("UPDATE endurance_exercises SET Image = 11 WHERE exercise = 'Running'");
         },
         [](frmExerciseLog* w) {
             EXPECT_EQ(w->cboDistUnit->list(w->cboDistUnit->listCount() - 1), "laps");
             EXPECT_EQ(w->cboIntervals->list(w->cboIntervals->listCount() - 1), "Track 400s");
             EXPECT_EQ(w->pictureNumber(), "11");
         }},
        {"the athlete's file",
         [this] {
             UserDb.exec("UPDATE Intensity SET \"Value\" = 9.9 WHERE User_ID = ? AND Intensity = 9", {userId});
             UserDb.exec("UPDATE hrm_info SET RESTING_HR = 61 WHERE User_ID = ?", {user});
         },
         [](frmExerciseLog* w) {
             // The new rate of 9.9 an hour is kept as 9900.
             EXPECT_EQ(w->cboIntensity->itemData(8), 9900);
             EXPECT_EQ(w->txtRHR->value(), 61);
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.written);
        // A spare window is built ahead of time, and hasSpare confirms that one exists before the
        // files change.
        forms::keepSpares(true);
        forms::buildSpares();
        ASSERT_TRUE(FormSlot<frmExerciseLog>::hasSpare());
        // The files are written after the spare read its lists, so the checks pass only if opening
        // the window reads them again.
        c.write();
        frmExerciseLog* w = openLog(true, "Running");
        EXPECT_FALSE(FormSlot<frmExerciseLog>::hasSpare());  // the spare was opened
        c.check(w);
        w->close();
        QApplication::processEvents();
        // Spares are turned off after each case, so the next case and later tests start without
        // one.
        forms::keepSpares(false);
    }
}
