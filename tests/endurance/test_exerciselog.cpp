// The endurance log driven as an athlete does: from the planner's lists and
// day view, through the window's named controls, down to the rows it writes.

#include "base/globals.h"
#include "endurance/frmExerciseLog.h"
#include "endurance/questionnairepanel.h"
#include "harness.h"
#include "planner/frmSched2.h"
#include "planner/planner.h"
#include "platform/calendar/monthcalendar.h"
#include "platform/dayview/dayview.h"
#include "platform/edits/maskededit.h"
#include "platform/edits/numberedit.h"
#include "platform/edits/timeedit.h"
#include "platform/grid/grid.h"
#include "platform/lists/combobox.h"
#include "platform/lists/listbox.h"
#include "platform/tabs/tabstrip.h"
#include "profile/intensity.h"
#include "shell/connectwindows.h"
#include "shell/frmMain.h"
#include "shell/frmOpen.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTest>

// Readable texts in failure messages.
inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }
inline void PrintTo(const QStringList& l, std::ostream* os) { *os << '[' << l.join("|").toStdString() << ']'; }

namespace {

using Script = std::function<void(frmExerciseLog*)>;

class ExerciseLogTest : public AppTest {
protected:
    void SetUp() override {
        AppTest::SetUp();
        ConnectWindows();
    }
    void TearDown() override {
        EntryKey.clear();
        EntryName.clear();
        NewEntry = false;
        AppTest::TearDown();
    }
    // An athlete with the default intensity rates and one weigh-in, signed in
    // with the planner on screen.
    void signInAthlete(const QString& unit = "lbs", double weight = 150, const QDate& weighed = QDate(2026, 1, 5)) {
        userId = addAthlete("Ann");
        user = QString::number(userId);
        UserDb.exec("UPDATE User_Info SET personal_measurements = ? WHERE User_ID = ?", {unit, userId});
        profile::seedIntensity(UserDb, userId);
        if (weight > 0)
            UserDb.exec("INSERT INTO WeighIn (User_ID, \"Date\", weight) VALUES (?, ?, ?)",
                        {user, weighed.toString(Qt::ISODate), weight});
        frmMain* m = frmMain::instance();
        m->showNormal();
        m->resize(1100, 760);
        frmOpen::instance()->Command1->click();
        QApplication::processEvents();
    }
    frmSched2* p() { return frmSched2::instance(); }
    void pickDay(const QDate& day) {
        p()->CalView->showMonth(day);
        QTest::mouseClick(p()->CalView, Qt::LeftButton, Qt::NoModifier, p()->CalView->dayRect(day).center());
        ASSERT_EQ(p()->CalView->value(), day);
    }
    // The exercise list's Add button for an exercise, with the window driven by `script`.
    void addWorkout(const QString& exercise, Script script) {
        p()->Tab1->setSelectedTab(3);
        p()->setEnduranceFilter(2);
        int index = -1;
        for (int i = 0; i < p()->ListView1->listCount(); ++i)
            if (p()->ListView1->list(i).section('\t', 1).trimmed() == exercise) index = i;
        ASSERT_GE(index, 0) << exercise.toStdString();
        p()->ListView1->setListIndex(index);
        ASSERT_TRUE(p()->cmdAddEndurance->isEnabled());
        responders.expectModal("frmExerciseLog", [script](QDialog* d) {
            script(static_cast<frmExerciseLog*>(d));
            return int(QDialog::Accepted);
        });
        p()->cmdAddEndurance->click();
    }
    // View of the selected day's appointment named `name`.
    void viewWorkout(const QString& name, Script script) {
        p()->Tab1->setSelectedTab(1);
        dayview::Appointment* found = nullptr;
        for (dayview::Appointment* a : p()->DayView->appointments())
            if (a->text() == name && a->start().date() == p()->CalView->value()) found = a;
        ASSERT_TRUE(found) << name.toStdString();
        p()->DayView->setSelected(found);
        responders.expectModal("frmExerciseLog", [script](QDialog* d) {
            script(static_cast<frmExerciseLog*>(d));
            return int(QDialog::Accepted);
        });
        p()->cmdView->click();
    }
    db::Rows rows(const QString& table, const QString& order = "rowid") {
        return UserDb.select("SELECT * FROM " + table + " ORDER BY " + order);
    }
    static QStringList texts(const db::Row& r) {
        QStringList out;
        for (int c = 0; c < r.columnCount(); ++c) out << r.text(c);
        return out;
    }
    qint64 userId = 0;
    QString user;
};

// Fills the window as a user planning and logging a run would.
void planRun(frmExerciseLog* w) {
    w->txtPlannedDistance->setText("6");
    w->txtPlannedDuration->setText("00:45:00");
    w->cboDistUnit->setListIndex(w->cboDistUnit->findText("miles"));
    w->cboBaseUnit->setListIndex(1);  // mph
    w->cmdCalc->click();
    w->cboIntensity->setListIndex(4);  // level 5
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
    w->SS3->setText(2, 1, "5:30");
    w->SS3->setText(2, 2, "5:45");
    // The template's fields, and one more that computes from another.
    w->SS2->setText(2, 1, "Sunny");
    w->SS2->setText(2, 3, "68");
    w->txtRows->stepUp();
    w->SS2->setText(1, 5, "Temperature C");
    w->SS2->setFormula(2, 5, "(B3-32)*5/9");
    w->Psych->optGoals[0]->click();
    w->Psych->cboRating[0]->setListIndex(3);
    w->Psych->txtRating->setText("8");
}

}  // namespace

TEST_F(ExerciseLogTest, NewRunOnThreeSelectedDaysThenLoggedAsDone) {
    signInAthlete();
    const QDate first(2026, 12, 15), second(2026, 12, 30), nextYear(2027, 1, 4);
    pickDay(second);
    p()->CalView->setSelected(first, true);
    p()->CalView->setSelected(nextYear, true);
    ASSERT_EQ(p()->CalView->value(), second);

    QString shownTime;
    addWorkout("Running", [&](frmExerciseLog* w) {
        EXPECT_EQ(w->windowTitle(), "Exercise/Sports Planning and Log");
        EXPECT_EQ(w->lblExercise->text(), "Running");
        EXPECT_EQ(w->lblTime->text(), "To be scheduled.");
        EXPECT_EQ(w->txtStartTime->text(), "9:00 AM");
        shownTime = w->txtEndTime->text();
        EXPECT_EQ(w->pictureNumber(), "4");
        EXPECT_EQ(w->cboBaseUnit->text(), "kph");
        EXPECT_EQ(w->cboIntensity->listCount(), 10);
        EXPECT_EQ(w->cboIntensity->itemData(8), 5200);  // level 9 burns 5.2 an hour
        ASSERT_EQ(w->SS2->maxRows(), 4);                   // the Running template
        EXPECT_EQ(w->SS2->text(1, 1), "Weather");
        EXPECT_EQ(w->SS2->cellType(2, 1), grid::CellType::List);
        EXPECT_EQ(w->SS2->text(3, 3), "°F");
        planRun(w);
        EXPECT_EQ(w->txtPlannedSpeed->text(), "8");  // 6 miles in 45 minutes
        EXPECT_EQ(w->SS2->text(2, 5), "20");         // 68 °F
        ASSERT_EQ(w->SS1->maxRows(), 6);
        EXPECT_EQ(w->Spin1->value(), 6);
        w->cmdSave->click();
    });
    EXPECT_EQ(shownTime, "9:29 AM");  // just under half an hour
    EXPECT_FALSE(frmExerciseLog::isLoaded());
    EXPECT_EQ(p()->Tab1->selectedTab(), 1);

    // Two days of 2026 saved, each its own entry; the day of 2027 is not.
    const db::Rows calendar = rows("calendar", "\"Date\"");
    ASSERT_EQ(calendar.size(), 2);
    const qint64 key1 = calendar[0].integer("Key"), key2 = calendar[1].integer("Key");
    EXPECT_NE(key1, key2);
    EXPECT_EQ(EntryKey, QString::number(key2));
    EXPECT_EQ(texts(calendar[0]), QStringList({user, "2026-12-15", QString::number(key1), "Running", "Exercise",
                                               "2026-12-15 09:00:00", "2026-12-15 09:29:00", "4", "0",
                                               "  :  :  ", "5", "0"}));
    EXPECT_EQ(calendar[1].text("StartTime"), "2026-12-30 09:00:00");

    const db::Rows exercise = rows("Daily_Exercise", "\"Date\"");
    ASSERT_EQ(exercise.size(), 2);
    EXPECT_EQ(texts(exercise[0]),
              QStringList({user, "2026-12-15", "Running", QString::number(key1), "Sunday long run",
                           "2026-12-15 09:00:00", "2026-12-15 09:29:00", "10 min easy", "River loop", "", "",
                           "Felt strong", "0", "6", "miles", "  :  :  ", "00:45:00", "0", "8", "mph", "walk",
                           "5:30~5:45~", "Base Training", "5", "0", "0", "  :  :  ", "  :  :  ", "  :  :  ",
                           "  :  :  ", "  :  :  ", "0", "0", "  :  :  ", ""}));
    EXPECT_EQ(exercise[1].text("Key"), QString::number(key2));

    const db::Rows intervals = rows("Daily_Intervals", "\"Date\", rowid");
    ASSERT_EQ(intervals.size(), 12);
    EXPECT_EQ(texts(intervals[0]), QStringList({user, "2026-12-15", "Hill repeats 6 x 60 s", QString::number(key1),
                                                "1", "60 s uphill", "Strong effort, tall posture", "Jog down", "8"}));
    EXPECT_EQ(intervals[6].text("Key"), QString::number(key2));

    const db::Rows fields = rows("Daily_Templates", "\"Date\", worder");
    ASSERT_EQ(fields.size(), 10);
    EXPECT_EQ(texts(fields[0]).mid(0, 9),
              QStringList({user, "2026-12-15", "Running", QString::number(key1), "1", "Weather", "Sunny", "", ""}));
    EXPECT_EQ(texts(fields[4]).mid(4, 5), QStringList({"5", "Temperature C", "", "(B3-32)*5/9", ""}));

    const db::Rows psych = rows("Daily_Psych", "\"Date\"");
    ASSERT_EQ(psych.size(), 2);
    EXPECT_EQ(psych[0].text("Key"), QString::number(key1));
    EXPECT_EQ(psych[0].text("AccomplishGoals"), "-1");
    EXPECT_EQ(psych[0].text("Levelbefore"), "medium");
    EXPECT_EQ(psych[1].text("LevelRating"), "8");

    // Later the athlete logs the run of the 15th as done.
    pickDay(first);
    viewWorkout("Running", [&](frmExerciseLog* w) {
        EXPECT_EQ(w->windowTitle(), "Exercise/Sports Planning and Log for Tuesday, December 15, 2026");
        EXPECT_EQ(w->lblTime->text(), "Scheduled from 9:00 AM to 9:29 AM");
        EXPECT_TRUE(w->txtStartTime->isHidden());
        EXPECT_TRUE(w->Label1_31->isHidden());
        EXPECT_EQ(w->txtPlannedSpeed->value(), 8);
        EXPECT_EQ(w->cboDistUnit->text(), "miles");
        EXPECT_EQ(w->cboIntensity->text(), "5");
        EXPECT_EQ(w->txtWarmup->text(), "10 min easy");
        EXPECT_EQ(w->cboRoute->currentText(), "River loop");
        EXPECT_EQ(w->cboTraining->currentText(), "Base Training");
        ASSERT_EQ(w->SS3->maxRows(), 2);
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
        EXPECT_TRUE(w->Psych->optGoals[0]->isChecked());
        EXPECT_EQ(w->Psych->txtRating->text(), "8");

        w->txtDistance->setText("10");
        w->cboDistUnit->setListIndex(w->cboDistUnit->findText("km"));
        w->txtDuration->setText("01:30:00");
        EXPECT_TRUE(w->cmdCalc->isEnabled());
        w->cboBaseUnit->setListIndex(0);  // kph
        w->cmdCalc->click();
        EXPECT_EQ(w->txtSpeed->value(), 6.67);        // 10 km in 1.5 hours
        EXPECT_EQ(w->txtPlannedSpeed->value(), 8);    // the planned 6, now kilometres, in 45 minutes
        w->cboIntensity->setListIndex(8);  // level 9
        w->cmdCalcCals->click();
        EXPECT_EQ(w->txtCals->value(), 1170);
        responders.expectMessage("Exercise/Sport Saved.");
        w->cmdSave->click();
    });
    EXPECT_FALSE(frmExerciseLog::isLoaded());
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
    EXPECT_EQ(rows("calendar").size(), 2);
    EXPECT_EQ(rows("Daily_Psych").size(), 2);
    EXPECT_EQ(rows("Daily_Intervals").size(), 12);
}
