// The wellness window driven through its controls: the day's record, the
// readings and medications, Get Last Wellness Record, the History chart and
// the page.

#include "base/globals.h"
#include "body/frmWellness.h"
#include "harness.h"
#include "planner/planner.h"
#include "platform/chart/chart.h"
#include "platform/edits/dateedit.h"
#include "platform/edits/numberedit.h"
#include "platform/edits/timeedit.h"
#include "platform/lists/combobox.h"
#include "platform/lists/listbox.h"
#include "platform/messages/messages.h"
#include "platform/tabs/tabstrip.h"

#include <QApplication>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>

namespace {

// Fixture for the wellness window. Each test starts with one new athlete signed in. `id` is the
// athlete's key, and `user` is the same key as text, which is what the stored User_ID column is
// compared against.
class WellnessWindow : public AppTest {
protected:
    // The athlete must be added and signed in before any window opens, so every row the window
    // writes carries this User_ID.
    void SetUp() override {
        AppTest::SetUp();
        id = addAthlete(QStringLiteral("Ana Cruz"), QStringLiteral("F"));
        signIn(id);
        user = QString::number(id);
    }
    // The planner's selected day is set before the window instance is fetched and shown, and the
    // tests expect the window to open on that day (GetLocalDate returns it as yyyy-MM-dd).
    frmWellness* open(const QDate& day) {
        SetSelectedDay(day);
        frmWellness* w = frmWellness::instance();
        w->show();
        return w;
    }
    // Fills kind, time and value, then clicks Add. If the ASSERT fails, gtest returns only from
    // this helper, so the calling test carries on.
    void addReading(frmWellness* w, const QString& kind, const QString& time, const QString& value) {
        SelectListItem(w->cboReading, kind);
        w->txtTime->setText(time);
        w->txtReading->setText(value);
        // Add is enabled only once both a kind and a time are set, whatever the value; that rule
        // is checked in the readings test.
        ASSERT_TRUE(w->cmdAddReading->isEnabled());
        w->cmdAddReading->click();
    }
    void addMedication(frmWellness* w, const QString& name, const QString& time, const QString& dose) {
        w->txtMed->setText(name);
        w->txtMedTime->setText(time);
        w->txtDose->setText(dose);
        ASSERT_TRUE(w->cmdAddMed->isEnabled());
        w->cmdAddMed->click();
    }
    // Copies every line of the list in display order, so a whole list can be compared with one
    // QStringList.
    QStringList lines(lists::ListBox* list) {
        QStringList l;
        for (int i = 0; i < list->listCount(); ++i) l << list->list(i);
        return l;
    }
    // Runs one scalar query and reads it as an integer. It serves for counts and also for single
    // values such as RESTING_HR or FeelWell.
    int rows(const QString& sql) { return UserDb.scalar(sql).toInt(); }
    qint64 id = 0;
    QString user;
};

// With no stored data, the window shows defaults: the first option of each pair, empty fields, and
// no enabled buttons. It offers 17 reading kinds and 18 chart series, with no series chosen until
// the History tab is shown.
TEST_F(WellnessWindow, ADayWithoutDataOpensBlank) {
    frmWellness* w = open(QDate(2025, 5, 10));
    EXPECT_EQ(w->windowTitle(), "Wellness");
    EXPECT_EQ(w->GetLocalDate(), "2025-05-10");
    EXPECT_TRUE(w->opt1[0]->isChecked());
    EXPECT_TRUE(w->opt2[0]->isChecked());
    EXPECT_EQ(w->txtFeelWell->toPlainText(), "");
    EXPECT_EQ(w->txtSleep->value(), 0);
    EXPECT_EQ(w->TxtWakeup->text(), "");
    EXPECT_EQ(w->lstReadings->listCount(), 0);
    EXPECT_FALSE(w->cmdSave->isEnabled());
    EXPECT_FALSE(w->cmdDelete->isEnabled());
    EXPECT_FALSE(w->cmdAddReading->isEnabled());
    EXPECT_FALSE(w->cmdAddMed->isEnabled());
    EXPECT_EQ(w->cboReading->listCount(), 17);
    EXPECT_EQ(w->cboGraph->listCount(), 18);
    EXPECT_EQ(w->cboGraph->list(0), "Hours of Sleep");
    EXPECT_EQ(w->cboGraph->list(17), "Testosterone");
    EXPECT_EQ(w->cboGraph->listIndex(), -1);
}

// Saving twice on one day updates the same Wellness row. Clicking opt1[1] stores FeelWell 0, while
// the untouched opt2[0] stores Accomplish -1. The reason "   a cold   " is stored trimmed as "a
// cold".
TEST_F(WellnessWindow, SaveKeepsOneRowPerDay) {
    frmWellness* w = open(QDate(2025, 5, 10));
    w->opt1[1]->click();
    w->txtFeelWell->setPlainText("   a cold   ");
    w->txtSleep->setText("7.5");
    w->TxtWakeup->setText("6:30 AM");
    EXPECT_TRUE(w->cmdSave->isEnabled());
    responders.expectMessage("Record Saved.");
    w->cmdSave->click();
    // After a save, Save stays off until something changes, and Delete comes on because the day
    // now has a row.
    EXPECT_FALSE(w->cmdSave->isEnabled());
    EXPECT_TRUE(w->cmdDelete->isEnabled());
    // The second save keeps the count at 1 and replaces sleep 7.5 with 8.
    w->txtSleep->setText("8");
    responders.expectMessage("Record Saved.");
    w->cmdSave->click();
    EXPECT_EQ(rows("SELECT count(*) FROM Wellness"), 1);
    const db::Rows stored = UserDb.select("SELECT * FROM Wellness");
    const db::Row r = stored.first();
    EXPECT_EQ(r.text("User_ID"), user);
    EXPECT_EQ(r.text("Date"), "2025-05-10");
    EXPECT_EQ(r.integer("FeelWell"), 0);
    EXPECT_EQ(r.text("txtFeelWell"), "a cold");
    EXPECT_EQ(r.integer("Accomplish"), -1);
    EXPECT_EQ(r.number("sleep"), 8);
    EXPECT_EQ(r.text("wakeup"), "6:30 AM");

    // Another day and back: the record is shown as stored, nothing to save.
    w->cboDate->setValue(QDate(2025, 5, 11));
    // May 11 has no row, so switching to it reloads the defaults.
    EXPECT_TRUE(w->opt1[0]->isChecked());
    w->cboDate->setValue(QDate(2025, 5, 10));
    // Back on May 10, the stored values are loaded, and Save is off because the form matches the
    // row.
    EXPECT_TRUE(w->opt1[1]->isChecked());
    EXPECT_EQ(w->txtFeelWell->toPlainText(), "a cold");
    EXPECT_EQ(w->txtSleep->value(), 8);
    EXPECT_FALSE(w->cmdSave->isEnabled());
    EXPECT_TRUE(w->cmdDelete->isEnabled());

    // A reason holds 100 characters at most.
    w->txtAccomplish->setPlainText(QString(120, u'x'));
    // Typing 120 characters leaves 100 in the box.
    EXPECT_EQ(w->txtAccomplish->toPlainText().size(), 100);
}

TEST_F(WellnessWindow, ReadingsAndMedicationsAreStoredOneRowEach) {
    // The profile starts with a resting heart rate of 60, so the test can see exactly when a
    // reading replaces it.
    UserDb.exec("INSERT INTO hrm_info (User_ID, RESTING_HR) VALUES (?, 60)", {user});
    frmWellness* w = open(QDate(2025, 5, 10));
    // Add needs a kind and a time, whatever the value.
    SelectListItem(w->cboReading, "PSA");
    // A kind alone leaves Add disabled.
    EXPECT_FALSE(w->cmdAddReading->isEnabled());
    w->txtTime->setText("8:00 AM");
    EXPECT_TRUE(w->cmdAddReading->isEnabled());
    // Clearing the kind turns Add off again, so a time alone is not enough either.
    w->cboReading->setListIndex(-1);
    EXPECT_FALSE(w->cmdAddReading->isEnabled());

    // A reading that is no pulse is kept, and the profile keeps its resting heart rate.
    addReading(w, "Resting Heart Rate - bpm", "6:30 AM", "300");
    // Adding 300 stores the reading row but leaves the profile at 60. The 52 added next replaces
    // it.
    EXPECT_EQ(rows("SELECT RESTING_HR FROM hrm_info"), 60);
    EXPECT_EQ(rows("SELECT count(*) FROM wellness_readings WHERE \"Value\" = 300"), 1);
    // Removes the 300 line, so the list's first line is the 52 reading from here on.
    w->lstReadings->setListIndex(0);
    w->cmdDelReading->click();
    addReading(w, "Resting Heart Rate - bpm", "6:35 AM", "52");
    EXPECT_EQ(rows("SELECT RESTING_HR FROM hrm_info"), 52);
    // Adding stored the day's record as shown (after Clear: "Yes", 0 hours).
    EXPECT_EQ(rows("SELECT count(*) FROM Wellness"), 1);
    // The Wellness row stored by the add holds the defaults: FeelWell -1, the value of the first
    // option.
    EXPECT_EQ(rows("SELECT FeelWell FROM Wellness"), -1);
    EXPECT_TRUE(w->cmdSave->isEnabled());
    // After an add, the kind and the time are emptied for the next entry.
    EXPECT_EQ(w->cboReading->listIndex(), -1);
    EXPECT_EQ(w->txtTime->text(), "");

    addReading(w, "Blood Pressure - systolic", "8:00 AM", "120");
    addReading(w, "Blood Pressure - diastolic", "8:00 AM", "80");
    // An identical reading becomes a row of its own. All four lines (52, 120, 80, 120) are stored
    // with Type 0.
    addReading(w, "Blood Pressure - systolic", "8:00 AM", "120");  // the same twice
    EXPECT_EQ(lines(w->lstReadings).size(), 4);
    EXPECT_EQ(rows("SELECT count(*) FROM wellness_readings WHERE \"Type\" = 0"), 4);

    // Changing the chosen systolic reading changes exactly that row.
    w->lstReadings->setListIndex(1);
    EXPECT_TRUE(w->cmdDelReading->isEnabled());
    EXPECT_EQ(w->cboReading->text(), "Blood Pressure - systolic");
    EXPECT_EQ(w->txtReading->value(), 120);
    w->txtReading->setText("125");
    w->cmdAddReading->click();
    // A list line is kind, time and value joined by tabs.
    EXPECT_EQ(w->lstReadings->list(1), "Blood Pressure - systolic\t8:00 AM\t125");
    // Only the chosen row moved from 120 to 125. The duplicate 120 and the 80 are untouched.
    EXPECT_EQ(rows("SELECT count(*) FROM wellness_readings WHERE \"Value\" = 125"), 1);
    EXPECT_EQ(rows("SELECT count(*) FROM wellness_readings WHERE \"Value\" = 120"), 1);
    EXPECT_EQ(rows("SELECT count(*) FROM wellness_readings WHERE \"Value\" = 80"), 1);

    // Deleting one of two equal lines leaves the other's row.
    w->lstReadings->setListIndex(3);
    w->cmdDelReading->click();
    // Once a line is deleted nothing is chosen, so Delete turns off.
    EXPECT_FALSE(w->cmdDelReading->isEnabled());
    EXPECT_EQ(rows("SELECT count(*) FROM wellness_readings WHERE \"Type\" = 0"), 3);
    EXPECT_EQ(rows("SELECT count(*) FROM wellness_readings WHERE \"Value\" = 120"), 0);

    // Changing the resting pulse sets it again; deleting it leaves it.
    w->lstReadings->setListIndex(0);
    w->txtReading->setText("55");
    w->cmdAddReading->click();
    EXPECT_EQ(rows("SELECT RESTING_HR FROM hrm_info"), 55);
    w->cmdDelReading->click();
    EXPECT_EQ(rows("SELECT RESTING_HR FROM hrm_info"), 55);

    // Medications: all three fields, then a change of name replaces the entry.
    w->txtMed->setText("Vitamin D");
    w->txtDose->setText("1");
    // A name and a dose without a time keep Add disabled.
    EXPECT_FALSE(w->cmdAddMed->isEnabled());  // no time yet
    addMedication(w, "Vitamin D", "9:00 AM", "1 tablet");
    // Apostrophes in a name survive storing and reloading, as the final list shows.
    addMedication(w, "O'Neil's syrup", "9:00 PM", "10 ml");
    // Choosing a medication loads its fields. Changing the name and dose and clicking Add replaces
    // that entry, so no "Vitamin D" line is left after reload.
    w->lstMeds->setListIndex(0);
    EXPECT_EQ(w->txtMed->text(), "Vitamin D");
    w->txtMed->setText("Vitamin D3");
    w->txtDose->setText("2 tablets");
    w->cmdAddMed->click();
    EXPECT_EQ(w->lstMeds->listIndex(), 0);  // the line stays chosen
    // After Clear, Add adds a new entry and leaves the chosen one alone.
    w->cmdClearmed->click();
    EXPECT_EQ(w->lstMeds->listIndex(), -1);
    addMedication(w, "Iron", "12:00 PM", "65 mg");

    // Leaving the day and coming back reloads both lists from the database.
    w->cboDate->setValue(QDate(2025, 5, 11));
    w->cboDate->setValue(QDate(2025, 5, 10));
    // After a reload, lines are ordered by name: Iron, O'Neil's syrup, Vitamin D3, although they
    // were added in the reverse order. The resting heart rate line is gone because it was deleted.
    EXPECT_EQ(lines(w->lstReadings),
              QStringList({"Blood Pressure - diastolic\t8:00 AM\t80", "Blood Pressure - systolic\t8:00 AM\t125"}));
    EXPECT_EQ(lines(w->lstMeds), QStringList({"Iron\t12:00 PM\t65 mg", "O'Neil's syrup\t9:00 PM\t10 ml",
                                              "Vitamin D3\t9:00 AM\t2 tablets"}));
}

// Neither Clear nor Delete removes stored readings.
TEST_F(WellnessWindow, DeleteAndClearLeaveTheEntries) {
    frmWellness* w = open(QDate(2025, 5, 10));
    addReading(w, "Weight - kg", "7:00 AM", "61.5");
    w->txtSleep->setText("7");
    responders.expectMessage("Record Saved.");
    w->cmdSave->click();

    // Esc is the Clear button: nothing stored changes.
    QTest::keyClick(w, Qt::Key_Escape);
    EXPECT_TRUE(w->isVisible());
    EXPECT_EQ(w->lstReadings->listCount(), 0);
    EXPECT_EQ(w->txtSleep->value(), 0);
    EXPECT_FALSE(w->cmdDelete->isEnabled());
    EXPECT_EQ(rows("SELECT count(*) FROM Wellness"), 1);

    // Setting the same date reloads the stored day, which turns Delete back on.
    w->cboDate->setValue(QDate(2025, 5, 10));
    // Answering No to the confirmation keeps the row.
    responders.expectMessage("Delete this Wellness record?", msg::No);
    w->cmdDelete->click();
    EXPECT_EQ(rows("SELECT count(*) FROM Wellness"), 1);
    responders.expectMessage("Delete this Wellness record?", msg::Yes);
    w->cmdDelete->click();
    EXPECT_EQ(rows("SELECT count(*) FROM Wellness"), 0);
    EXPECT_EQ(w->lstReadings->listCount(), 0);
    EXPECT_FALSE(w->cmdDelete->isEnabled());
    // The reading is still stored and shows again with the day.
    w->cboDate->setValue(QDate(2025, 5, 10));
    EXPECT_EQ(lines(w->lstReadings), QStringList({"Weight - kg\t7:00 AM\t61.5"}));
    // The reading is listed again, but Delete stays off because the day no longer has a Wellness
    // row.
    EXPECT_FALSE(w->cmdDelete->isEnabled());
}

TEST_F(WellnessWindow, GetLastWellnessRecordCopiesTheLatestDay) {
    frmWellness* w = open(QDate(2025, 5, 10));
    // With no Wellness row anywhere, the button changes neither the form nor the tables.
    w->cmdLastWellness->click();  // no record at all: nothing happens
    EXPECT_FALSE(w->cmdSave->isEnabled());
    EXPECT_EQ(rows("SELECT count(*) FROM Wellness"), 0);

    // Sleep is typed but never saved. The following add stores May 10's record with 7.5 as shown,
    // and that stored value is what gets copied later.
    w->txtSleep->setText("7.5");
    addReading(w, "Weight - kg", "7:00 AM", "61.5");
    addReading(w, "Glucose - mmol/l", "8:00 AM", "5.2");
    addMedication(w, "Vitamin D", "9:00 AM", "1 tablet");

    // An earlier day that has a weight already.
    w->cboDate->setValue(QDate(2025, 5, 8));
    addReading(w, "Weight - kg", "6:45 AM", "61");
    w->cmdLastWellness->click();
    // The copy comes from the latest day, May 10, while the window stays on May 8.
    EXPECT_EQ(w->cboDate->value(), QDate(2025, 5, 8));
    EXPECT_EQ(w->txtSleep->value(), 7.5);
    EXPECT_TRUE(w->cmdSave->isEnabled());
    // Delete is on because adding the weight already stored May 8's row.
    EXPECT_TRUE(w->cmdDelete->isEnabled());
    // The day's own weight stays alone; the glucose and the vitamin are copied; each line once.
    EXPECT_EQ(lines(w->lstReadings),
              QStringList({"Glucose - mmol/l\t8:00 AM\t5.2", "Weight - kg\t6:45 AM\t61"}));
    // A kind the day already has is not copied: the weight stays 61, while the glucose and the
    // medication come over. The three rows on May 8 show the copied entries are stored at once,
    // while the record fields wait for Save.
    EXPECT_EQ(lines(w->lstMeds), QStringList({"Vitamin D\t9:00 AM\t1 tablet"}));
    EXPECT_EQ(rows("SELECT count(*) FROM wellness_readings WHERE \"Date\" = '2025-05-08'"), 3);
    // The record waits for Save (adding the weight stored the day with 0 hours).
    EXPECT_EQ(UserDb.scalar("SELECT sleep FROM Wellness WHERE \"Date\" = '2025-05-08'").toDouble(), 0);
    // Save then writes the copied 7.5 hours over the stored 0.
    responders.expectMessage("Record Saved.");
    w->cmdSave->click();
    EXPECT_EQ(UserDb.scalar("SELECT sleep FROM Wellness WHERE \"Date\" = '2025-05-08'").toDouble(), 7.5);

    // Asked on the latest day itself: nothing doubles.
    w->cboDate->setValue(QDate(2025, 5, 10));
    // On May 10 itself nothing is copied: still 2 readings, and 6 rows in total (3 on May 10 plus
    // 3 on May 8), which shows medications are kept in wellness_readings too.
    w->cmdLastWellness->click();
    EXPECT_EQ(w->lstReadings->listCount(), 2);
    EXPECT_EQ(rows("SELECT count(*) FROM wellness_readings"), 6);
}

TEST_F(WellnessWindow, HistoryChartsSleepAndReadings) {
    // Records for May 6, 8 and 10 (6 + 2*i), with sleep 7.5, 8 and 6.5. The May 1 record lies
    // outside the charted week.
    const double sleep[] = {7.5, 8, 6.5};
    for (int i = 0; i < 3; ++i) {
        body::WellnessRecord r;
        r.sleep = sleep[i];
        body::saveWellness(UserDb, user, QDate(2025, 5, 6 + 2 * i), r);
    }
    body::saveWellness(UserDb, user, QDate(2025, 5, 1), body::WellnessRecord{});  // before the week
    body::WellnessEntry g;
    g.name = "Glucose - mmol/l";
    g.time = "8:00 AM";
    g.value = 3.4;
    // Two glucose readings on one day, used for the two-points-one-date case.
    body::addEntry(UserDb, user, QDate(2025, 5, 8), g);
    g.time = "6:00 PM";
    g.value = 3.1;
    body::addEntry(UserDb, user, QDate(2025, 5, 8), g);

    frmWellness* w = open(QDate(2025, 5, 10));
    chart::Chart* c = w->Graph1;
    // Opening the History tab sets the range to the selected day, May 10, and a week earlier, May
    // 3, and picks the first series.
    w->Tab1->setSelectedTab(2);
    QApplication::processEvents();
    EXPECT_EQ(w->txtStartDate->value(), QDate(2025, 5, 3));
    EXPECT_EQ(w->txtEndDate->value(), QDate(2025, 5, 10));
    EXPECT_EQ(w->cboGraph->listIndex(), 0);
    EXPECT_EQ(c->title(), "Hours of Sleep");
    // Three points, because May 1 lies before May 3. The X maximum equals the point count, and the
    // labels use M/d/yyyy.
    ASSERT_EQ(c->pointCount(1), 3);
    EXPECT_EQ(c->axisMax(chart::Axis::X), 3);
    EXPECT_DOUBLE_EQ(c->axisMax(chart::Axis::Y), 8.8);
    EXPECT_EQ(c->pointLabels(), QStringList({"5/6/2025", "5/8/2025", "5/10/2025"}));

    // Two readings of one day: two points with the same date.
    w->cboGraph->setListIndex(1);
    EXPECT_EQ(c->title(), "Glucose - mmol/l");
    EXPECT_EQ(c->pointLabels(), QStringList({"5/8/2025", "5/8/2025"}));
    EXPECT_DOUBLE_EQ(c->axisMax(chart::Axis::Y), 4.4);

    // A new start date waits for Refresh.
    w->txtStartDate->setValue(QDate(2025, 5, 9));
    // Emitting dateSelected stands for the user's pick, but the chart keeps its 2 points until
    // Refresh.
    emit w->txtStartDate->dateSelected(QDate(2025, 5, 9));
    EXPECT_EQ(c->pointCount(1), 2);
    w->cmdRefresh->click();
    // From May 9 to May 10 there is no glucose, so 0 points and a Y maximum of 0. The X maximum
    // stays at 2 from the earlier draw.
    EXPECT_EQ(c->pointCount(1), 0);
    EXPECT_EQ(c->axisMax(chart::Axis::Y), 0);
    EXPECT_EQ(c->axisMax(chart::Axis::X), 2);  // kept from the draw before

    // The tip: any movement over the chart starts the timer; a point shows its value.
    w->cboGraph->setListIndex(0);
    QApplication::processEvents();
    // A move away from any point starts Timer1 but leaves the tip empty.
    emit c->mouseMoved(QPoint(2, 2));
    EXPECT_TRUE(w->Timer1->isActive());
    EXPECT_EQ(c->label("OnBar")->text(), "");
    ASSERT_EQ(c->pointCount(1), 1);
    // Over the point the tip shows 6.5. Calling Timer1_Timer directly clears the tip and stops the
    // timer without waiting.
    emit c->mouseMoved(c->pointPosition(1, 1).toPoint());
    EXPECT_EQ(c->label("OnBar")->text(), "6.5");
    w->Timer1_Timer();
    EXPECT_EQ(c->label("OnBar")->text(), "");
    EXPECT_FALSE(w->Timer1->isActive());

    // Print Graph prints on the current printer without asking.
    printInto(file("sleep.pdf"));
    w->cmdPrintGraph->click();
    EXPECT_GT(QFileInfo(file("sleep.pdf")).size(), 0);
    // A printer that cannot take the chart is said.
    clickWithFailingPrinter(w->cmdPrintGraph);
}

TEST_F(WellnessWindow, PrintWritesTheDayWithTheLists) {
    frmWellness* w = open(QDate(2025, 5, 10));
    w->opt1[1]->click();
    w->txtFeelWell->setPlainText("tired");
    responders.expectMessage("Record Saved.");
    w->cmdSave->click();
    addReading(w, "Resting Heart Rate - bpm", "6:35 AM", "52");
    addMedication(w, "Vitamin D", "9:00 AM", "1 tablet");
    // The page header takes its date from the planner's day (May 12), while the record shown stays
    // May 10's.
    SetSelectedDay(QDate(2025, 5, 12));  // the head's date is the planner's
    bool hidden = false;
    // The preview is handled as a modal dialog. ModalCall is set while it is open and cleared
    // after it closes.
    responders.expectModal("frmWebView", [&](QDialog* d) {
        hidden = ModalCall;
        d->close();
        return int(QDialog::Accepted);
    });
    w->cmdPreviewExercise->click();
    EXPECT_TRUE(hidden);
    EXPECT_FALSE(ModalCall);
    EXPECT_EQ(ReportFileName, "Wellness.htm");
    const QString page = QString::fromUtf8(readFile(file("Wellness.htm")));
    EXPECT_TRUE(page.contains("Date: </td><td align=left>2025-05-12<"));
    // opt1[1] prints as "No", with the reason after it.
    EXPECT_TRUE(page.contains("Did you feel well today? &nbsp; No</td></tr>"));
    EXPECT_TRUE(page.contains("Reason: &nbsp;tired</td></tr>"));
    EXPECT_TRUE(page.contains(">Resting Heart Rate - bpm</td>"));
    EXPECT_TRUE(page.contains(">Medicatons</td>"));
    // The page ends with the closing tags and a CRLF.
    EXPECT_TRUE(page.endsWith("</body></html>\r\n"));
}

TEST_F(WellnessWindow, AWeekOfJournal) {
    UserDb.exec("INSERT INTO hrm_info (User_ID, RESTING_HR) VALUES (?, 60)", {user});
    frmWellness* w = open(QDate(2025, 5, 4));
    // Days May 4 to May 9 get these hours, wake-up times 6:10 to 6:15 (10 + d), and resting rates
    // 58 down to 53.
    const double sleep[] = {7, 7.5, 6, 8, 6.5, 7.25};
    for (int d = 0; d < 6; ++d) {
        w->cboDate->setValue(QDate(2025, 5, 4 + d));
        // Only day index 2, May 6, is marked as not feeling well.
        if (d == 2) {
            w->opt1[1]->click();
            w->txtFeelWell->setPlainText("headache");
        }
        w->txtSleep->setText(QString::number(sleep[d]));
        w->TxtWakeup->setText("6:" + QString::number(10 + d) + " AM");
        addReading(w, "Resting Heart Rate - bpm", "6:30 AM", QString::number(58 - d));
        // Magnesium is added from May 7 onward.
        if (d >= 3) addMedication(w, "Magnesium", "10:00 PM", "250 mg");
        responders.expectMessage("Record Saved.");
        w->cmdSave->click();
    }
    // The last resting rate, 58 - 5 = 53, is the one left in the profile.
    EXPECT_EQ(rows("SELECT RESTING_HR FROM hrm_info"), 53);
    EXPECT_EQ(rows("SELECT count(*) FROM Wellness"), 6);

    // The seventh day copies the sixth.
    w->cboDate->setValue(QDate(2025, 5, 10));
    // May 10 copies May 9, the latest day: 7.25 hours and 6:15 AM.
    w->cmdLastWellness->click();
    EXPECT_EQ(w->txtSleep->value(), 7.25);
    EXPECT_EQ(w->TxtWakeup->text(), "6:15 AM");
    responders.expectMessage("Record Saved.");
    w->cmdSave->click();
    EXPECT_EQ(lines(w->lstReadings), QStringList({"Resting Heart Rate - bpm\t6:30 AM\t53"}));
    EXPECT_EQ(lines(w->lstMeds), QStringList({"Magnesium\t10:00 PM\t250 mg"}));
    // The copied reading and medication make May 10's two rows.
    EXPECT_EQ(rows("SELECT count(*) FROM wellness_readings WHERE \"Date\" = '2025-05-10'"), 2);

    // The week's sleep.
    w->Tab1->setSelectedTab(2);
    // Seven points, May 4 to May 10, in the range May 3 to May 10. Point 3 is May 6 with 6 hours,
    // and point 7 is the copied 7.25.
    EXPECT_EQ(w->Graph1->pointCount(1), 7);
    EXPECT_EQ(w->Graph1->value(1, 3), 6);
    EXPECT_EQ(w->Graph1->value(1, 7), 7.25);
    EXPECT_DOUBLE_EQ(w->Graph1->axisMax(chart::Axis::Y), 8.8);

    responders.expectModal("frmWebView", [](QDialog* d) {
        d->close();
        return int(QDialog::Accepted);
    });
    w->cmdPreviewExercise->click();
    const QString page = QString::fromUtf8(readFile(file("Wellness.htm")));
    // The page prints the values of the window's current day.
    EXPECT_TRUE(page.contains("Hours of Sleep? &nbsp;7.25</td></tr>"));
    EXPECT_TRUE(page.contains("When did you wake up? &nbsp;6:15 AM</td></tr></table>"));
    EXPECT_TRUE(page.contains(">Magnesium</td>"));
}

TEST_F(WellnessWindow, NumbersPastTheirBoxAreRefusedWithTheirRange) {
    frmWellness* w = open(QDate(2025, 5, 10));
    // A kind and a time are set so Add is enabled and its click reaches the range check.
    SelectListItem(w->cboReading, "Glucose - mmol/l");
    w->txtTime->setText("8:00 AM");
    // Each case is an overlong number (400 nines) or a value just past its bound, with the button
    // whose click must refuse it.
    const struct {
        edits::NumberEdit* box;
        QString text;
        QPushButton* button;
        const char* refusal;
    } cases[] = {
        {w->txtSleep, QString(400, u'9'), w->cmdSave, "Hours of Sleep takes a number from 0 to 24."},
        {w->txtSleep, "25", w->cmdSave, "Hours of Sleep takes a number from 0 to 24."},
        {w->txtReading, QString(400, u'9'), w->cmdAddReading, "Value takes a number from -100000 to 100000."},
        {w->txtReading, "-100001", w->cmdAddReading, "Value takes a number from -100000 to 100000."},
    };
    // Each case types the text, expects its refusal and clicks. It then checks that the refusal
    // was shown and nothing was stored. The box is reset to 0 so a later case meets only its own
    // refusal.
    for (const auto& c : cases) {
        // Labels any failure with the case's refusal text.
        SCOPED_TRACE(c.refusal);
        typeInto(c.box, c.text);
        responders.expectMessage(c.refusal);
        c.button->click();
        EXPECT_TRUE(responders.allUsed());
        EXPECT_EQ(rows("SELECT count(*) FROM Wellness"), 0);
        EXPECT_EQ(rows("SELECT count(*) FROM wellness_readings"), 0);
        c.box->setValue(0);
    }
}

}  // namespace
