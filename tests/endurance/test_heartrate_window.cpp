// The heart-rate window as an athlete uses it from the endurance log: typed
// readings, monitor files of each layout, the zone times and average it hands
// back, and where the readings are kept.

#include "exerciselog_support.h"

#include "endurance/frmHRM.h"
#include "endurance/monitorfiles.h"
#include "platform/chart/chart.h"
#include "platform/ini/settingsstore.h"

#include <QFile>
#include <QFileInfo>

namespace {

const QDate Day(2026, 3, 10);

class HeartRateWindowTest : public ExerciseLogTest {
protected:
    // An athlete whose profile holds zone bounds; 140 is shared by zones 2 and 3.
    void signInWithZones() {
        signInAthlete();
        UserDb.exec("INSERT INTO hrm_info (User_ID, RESTING_HR, MAXIMUM_HR, Z1Lower, Z1Upper, Z2Lower, Z2Upper, "
                    "Z3Lower, Z3Upper, Z4Lower, Z4Upper, Z5Lower, Z5Upper) VALUES (?, 58, 188, 100, 120, 121, 140, "
                    "140, 160, 161, 175, 176, 190)",
                    {user});
    }
    // That athlete's logged run of the day (key 7), open in the endurance log.
    frmExerciseLog* openLoggedRun() {
        signInWithZones();
        storeWorkout(user, Day, "Running", 7, "2026-03-10 07:00:00", "2026-03-10 08:00:00");
        pickDay(Day);
        return openLog(false, "Running", "7");
    }
    // The heart-rate window opened from the log's button and driven by `script`.
    void heartRate(frmExerciseLog* log, std::function<void(frmHRM*)> script) {
        responders.expectModal("frmHRM", [script](QDialog* d) {
            script(static_cast<frmHRM*>(d));
            return int(QDialog::Accepted);
        });
        log->FB1->click();
        EXPECT_FALSE(frmHRM::isLoaded());
    }
    static void type(frmHRM* w, const QString& reading) {
        w->txtBPM->setText(reading);
        w->cmdAdd->click();
    }
    static QStringList zones(frmExerciseLog* log) {
        QStringList out;
        for (int k = 0; k < 6; ++k) out << log->txtZone[k]->text();
        return out;
    }
    QString stored(const QString& key) {
        return UserDb.scalar("SELECT HRM FROM HRM WHERE User_ID = ? AND \"Key\" = ?", {user, key}).toString();
    }
    // Imports a sample file under a brand; the message that follows must hold `message`.
    void import(frmHRM* w, const QString& brand, const QString& sample, const QString& message) {
        SelectListItem(w->cboHRM, brand);
        responders.expectFile(fixture("hrm/" + sample));
        responders.expectMessage(message);
        w->Command2->click();
    }
};

}  // namespace

TEST_F(HeartRateWindowTest, TypedReadingsOfALoggedWorkoutGiveZoneTimesAndAverage) {
    signInWithZones();
    storeWorkout(user, Day, "Running", 7, "2026-03-10 07:00:00", "2026-03-10 08:00:00");
    // Another workout of the same name that day keeps its own readings.
    storeWorkout(user, Day, "Running", 8, "2026-03-10 18:00:00", "2026-03-10 19:00:00");
    UserDb.exec("INSERT INTO HRM (User_ID, HRM_Date, Length_Interval, sport, \"Key\", HRM) VALUES "
                "(?, '2026-03-10', '5', 'Running', '8', '90\t91\t')",
                {user});
    pickDay(Day);
    frmExerciseLog* log = openLog(false, "Running", "7");
    const QStringList before = zones(log);
    heartRate(log, [&](frmHRM* w) {
        EXPECT_EQ(w->windowTitle(), "Heart Rate Monitor Info for Running on Tuesday, March 10, 2026");
        EXPECT_EQ(w->lstHRM->listCount(), 0);  // not the other workout's
        EXPECT_EQ(w->txtInterval->text(), "5");
        EXPECT_FALSE(w->cmdAdd->isEnabled());
        // "072" is kept as 72; one reading stores nothing yet.
        w->txtBPM->setText("072");
        EXPECT_TRUE(w->cmdAdd->isEnabled());
        w->cmdAdd->click();
        EXPECT_EQ(w->lstHRM->list(0), "72");
        EXPECT_FALSE(w->cmdAdd->isEnabled());
        EXPECT_EQ(w->txtBPM->text(), "");
        EXPECT_EQ(zones(log), before);
        EXPECT_EQ(stored("7"), "");
        for (const char* nothing : {"0", "", "abc"}) {
            w->txtBPM->setText(nothing);
            EXPECT_FALSE(w->cmdAdd->isEnabled()) << nothing;
        }
        // Two readings on: stored under the workout's key, zones and average into the log.
        for (const char* r : {"140", "150", "178"}) type(w, r);
        EXPECT_EQ(stored("7"), "72\t140\t150\t178\t");
        EXPECT_EQ(zones(log), QStringList({"00:00:00", "00:00:05", "00:00:10", "00:00:00", "00:00:05", "  :  :  "}));
        EXPECT_EQ(log->txtAvgHR->value(), 135);
        ASSERT_EQ(w->Graph1->pointCount(1), 4);
        EXPECT_EQ(w->Graph1->value(1, 2), 140);
        EXPECT_EQ(w->Graph1->title(), "Running - Heart Rate for 2026-03-10");
        EXPECT_EQ(w->Graph1->pointLabels(), QStringList({"0", "", "", ""}));
        EXPECT_EQ(w->Graph1->axisMax(chart::Axis::Y), 250);

        // Deleting the selected reading saves again.
        EXPECT_FALSE(w->cmdDelete->isEnabled());
        w->lstHRM->setListIndex(0);
        EXPECT_TRUE(w->cmdDelete->isEnabled());
        w->cmdDelete->click();
        EXPECT_FALSE(w->cmdDelete->isEnabled());
        EXPECT_EQ(stored("7"), "140\t150\t178\t");
        EXPECT_EQ(log->txtAvgHR->value(), 156);

        // Clearing asks first and empties only the window; closing stores nothing.
        responders.expectMessage("Clear the HRM List?", msg::No);
        w->Command1->click();
        EXPECT_EQ(w->lstHRM->listCount(), 3);
        responders.expectMessage("Clear the HRM List?", msg::Yes);
        w->Command1->click();
        EXPECT_EQ(w->lstHRM->listCount(), 0);
        EXPECT_EQ(w->Graph1->pointCount(1), 0);
        EXPECT_EQ(w->Graph1->title(), "");
        w->close();
    });
    EXPECT_EQ(stored("7"), "140\t150\t178\t");
    EXPECT_EQ(stored("8"), "90\t91\t");
    EXPECT_EQ(responders.messages().back().title, "Action");

    // The next opening shows the stored readings again; the log's save keeps zones and average.
    heartRate(log, [&](frmHRM* w) {
        EXPECT_EQ(w->readings(), QStringList({"140", "150", "178"}));
        EXPECT_EQ(w->Graph1->pointCount(1), 3);
        w->close();
    });
    responders.expectMessage("Exercise/Sport Saved.");
    log->cmdSave->click();
    const db::Rows row = UserDb.select("SELECT Zone1, Zone2, Zone3, Zone4, Zone5, avgHR FROM Daily_Exercise WHERE "
                                       "\"Key\" = '7'");
    EXPECT_EQ(texts(row.first()), QStringList({"00:00:00", "00:00:05", "00:00:10", "00:00:00", "00:00:05", "156"}));
}

TEST_F(HeartRateWindowTest, ANewWorkoutsReadingsAreStoredUnderEachSavedDaysKey) {
    signInWithZones();
    // A leftover key of an earlier entry with readings of its own.
    EntryKey = "3";
    UserDb.exec("INSERT INTO HRM (User_ID, HRM_Date, Length_Interval, sport, \"Key\", HRM) VALUES "
                "(?, '2026-03-10', '5', 'Cycling', '3', '100\t101\t')",
                {user});
    pickDay(Day);
    p()->CalView->showMonth(Day);
    QTest::mouseClick(p()->CalView, Qt::LeftButton, Qt::ControlModifier, p()->CalView->dayRect(Day.addDays(2)).center());
    addWorkout("Running", [&](frmExerciseLog* log) {
        heartRate(log, [&](frmHRM* w) {
            EXPECT_EQ(w->windowTitle(), "Heart Rate Monitor Info for Running on Thursday, March 12, 2026");
            EXPECT_EQ(w->lstHRM->listCount(), 0);  // not the leftover key's
            w->txtInterval->setText("10");
            for (const char* r : {"120", "130", "145"}) type(w, r);
            w->close();
        });
        EXPECT_EQ(UserDb.scalar("SELECT count(*) FROM HRM").toInt(), 1);  // held by the log
        EXPECT_EQ(zones(log).mid(0, 5), QStringList({"00:00:10", "00:00:10", "00:00:10", "00:00:00", "00:00:00"}));
        // Opened again, the window shows what the log holds.
        heartRate(log, [&](frmHRM* w) {
            EXPECT_EQ(w->readings(), QStringList({"120", "130", "145"}));
            EXPECT_EQ(w->txtInterval->text(), "10");
            w->close();
        });
        log->cmdSave->click();
    });
    const db::Rows calendar = rows("calendar", "\"Date\"");
    ASSERT_EQ(calendar.size(), 2);
    EXPECT_EQ(UserDb.scalar("SELECT count(*) FROM HRM").toInt(), 3);
    for (const db::Row day : calendar) {
        const db::Rows hrm = UserDb.select("SELECT * FROM HRM WHERE \"Key\" = ?", {day.text("Key")});
        ASSERT_EQ(hrm.size(), 1);
        EXPECT_EQ(texts(hrm.first()),
                  QStringList({user, day.text("Date"), "10", "Running", day.text("Key"), "120\t130\t145\t"}));
    }
    EXPECT_EQ(stored("3"), "100\t101\t");
    EXPECT_EQ(rows("Daily_Exercise", "\"Date\"")[1].text("Zone3"), "00:00:10");
}

TEST_F(HeartRateWindowTest, MonitorFilesOfEachLayoutAndMalformedOnes) {
    frmExerciseLog* log = openLoggedRun();
    heartRate(log, [&](frmHRM* w) {
        EXPECT_EQ(w->cboHRM->text(), "");
        EXPECT_EQ(w->cboHRM->listCount(), 6);
        // No brand: no file dialog.
        responders.expectMessage("Please Select a Heart Rate Monitor before importing data.");
        w->Command2->click();
        // A cancelled dialog changes nothing.
        SelectListItem(w->cboHRM, "Polar");
        responders.expectFile("");
        w->Command2->click();
        EXPECT_EQ(w->lstHRM->listCount(), 0);

        // Polar: 60 readings five seconds apart, zones and average worked out.
        import(w, "Polar", "polar_run.hrm", "Heart Rate Monitor Information Imported.");
        EXPECT_EQ(w->lstHRM->listCount(), 60);
        EXPECT_EQ(w->txtInterval->text(), "5");
        EXPECT_EQ(w->Graph1->pointCount(1), 60);
        EXPECT_EQ(endurance::splitReadings(stored("7")), w->readings());
        const QStringList polarZones = zones(log);
        EXPECT_NE(polarZones[0], "00:00:00");
        const double polarAverage = log->txtAvgHR->value();
        EXPECT_GT(polarAverage, 100);

        // Malformed files of either layout leave the readings, the row and the log as they were.
        const struct {
            const char* brand;
            const char* file;
            const char* message;
        } refused[] = {{"Polar", "polar_no_data.hrm", "No Heart Rate Monitor Information Found."},
                       {"Polar", "polar_binary.hrm", "not a text file"},
                       {"Mio", "fixed_short_lines.txt", "No Heart Rate Monitor Information Found."},
                       {"Timex", "fixed_one_reading.txt", "at least 2 are needed"},
                       {"Other", "no_such_file.txt", "No Heart Rate Monitor Information Found."}};
        for (const auto& r : refused) {
            import(w, r.brand, r.file, r.message);
            EXPECT_EQ(w->lstHRM->listCount(), 60) << r.file;
            EXPECT_EQ(w->txtInterval->text(), "5") << r.file;
        }
        EXPECT_EQ(endurance::splitReadings(stored("7")).size(), 60);
        EXPECT_EQ(zones(log), polarZones);
        EXPECT_EQ(log->txtAvgHR->value(), polarAverage);

        // A strap that lost contact for 15 seconds: the 0s and every reading after them are imported.
        import(w, "Polar", "polar_dropout.hrm", "Heart Rate Monitor Information Imported.");
        EXPECT_EQ(w->lstHRM->listCount(), 120);
        EXPECT_EQ(w->lstHRM->list(48), "0");
        EXPECT_EQ(w->lstHRM->list(119), "148");
        EXPECT_EQ(w->Graph1->pointCount(1), 120);
        EXPECT_EQ(endurance::splitReadings(stored("7")).size(), 120);

        // Fixed columns: 48 readings read by their leading number.
        import(w, "Acumen", "fixed_run.txt", "Heart Rate Monitor Information Imported.");
        EXPECT_EQ(w->lstHRM->list(0), "118 bpm");
        EXPECT_EQ(w->lstHRM->listCount(), 48);
        EXPECT_EQ(w->Graph1->value(1, 1), 118);
        EXPECT_EQ(stored("7").count('\t'), 48);
        EXPECT_NE(log->txtAvgHR->value(), polarAverage);

        // A file larger than 10 MB is refused unread.
        QFile big(file("huge.hrm"));
        ASSERT_TRUE(big.open(QIODevice::WriteOnly));
        big.resize(endurance::MaxMonitorFileBytes + 1);
        big.close();
        SelectListItem(w->cboHRM, "Polar");
        responders.expectFile(file("huge.hrm"));
        responders.expectMessage("larger than 10 MB");
        w->Command2->click();
        EXPECT_EQ(w->lstHRM->listCount(), 48);
        w->close();
    });
    // The brand last chosen is kept for the installation and chosen at the next opening.
    EXPECT_EQ(settingsstore::get("ID", "HRM"), "Polar");
    heartRate(log, [&](frmHRM* w) {
        EXPECT_EQ(w->cboHRM->text(), "Polar");
        EXPECT_EQ(w->lstHRM->listCount(), 48);
        w->cboHRM->setListIndex(0);
        w->close();
    });
    EXPECT_EQ(settingsstore::get("ID", "HRM", "none"), "");
}

// A strap that lost contact writes readings of 0: they stay in the list, the
// stored row and the chart, but the average and the zone times handed to the
// log (and stored with the workout) are those of the readings with signal.
TEST_F(HeartRateWindowTest, ReadingsWithoutSignalAreKeptButNotAveraged) {
    frmExerciseLog* log = openLoggedRun();
    heartRate(log, [&](frmHRM* w) {
        // 120 readings, 48 to 50 of them 0: the average of the other 117 is 134.0 (130.7 over all 120).
        import(w, "Polar", "polar_dropout.hrm", "Heart Rate Monitor Information Imported.");
        ASSERT_EQ(w->lstHRM->listCount(), 120);
        EXPECT_EQ(w->readings().mid(47, 5), QStringList({"120", "0", "0", "0", "125"}));
        EXPECT_EQ(w->Graph1->value(1, 49), 0);  // the gap shows
        EXPECT_EQ(w->Graph1->value(1, 52), 125);
        EXPECT_TRUE(stored("7").contains("120\t0\t0\t0\t125\t"));
        EXPECT_EQ(log->txtAvgHR->value(), 134);
        EXPECT_EQ(zones(log).mid(0, 5), QStringList({"00:00:55", "00:05:50", "00:03:25", "00:00:00", "00:00:00"}));
        w->close();
    });
    responders.expectMessage("Exercise/Sport Saved.");
    log->cmdSave->click();
    const db::Rows row = UserDb.select("SELECT Zone1, Zone2, Zone3, avgHR FROM Daily_Exercise WHERE \"Key\" = '7'");
    EXPECT_EQ(texts(row.first()), QStringList({"00:00:55", "00:05:50", "00:03:25", "134"}));

    // A recording without any signal averages 0 and spends no time in a zone.
    QFile lost(file("lost.hrm"));
    ASSERT_TRUE(lost.open(QIODevice::WriteOnly));
    lost.write("[Params]\r\nInterval=5\r\n[HRData]\r\n0\r\n0\r\n0\r\n");
    lost.close();
    log = openLog(false, "Running", "7");
    heartRate(log, [&](frmHRM* w) {
        SelectListItem(w->cboHRM, "Polar");
        responders.expectFile(file("lost.hrm"));
        responders.expectMessage("Heart Rate Monitor Information Imported.");
        w->Command2->click();
        EXPECT_EQ(w->readings(), QStringList({"0", "0", "0"}));
        w->close();
    });
    EXPECT_EQ(stored("7"), "0\t0\t0\t");
    EXPECT_EQ(log->txtAvgHR->value(), 0);
    EXPECT_EQ(zones(log).mid(0, 5), QStringList(5, "00:00:00"));
    log->close();
}

TEST_F(HeartRateWindowTest, IntervalBelowOneSecondAndPrinting) {
    frmExerciseLog* log = openLoggedRun();
    heartRate(log, [&](frmHRM* w) {
        for (const char* text : {"0", "", "abc", "-5"}) {
            w->txtInterval->setText(text);
            w->txtInterval_LostFocus();
            EXPECT_EQ(w->txtInterval->text(), "1") << text;
        }
        w->txtInterval->setText("2.5");
        w->txtInterval_LostFocus();
        EXPECT_EQ(w->txtInterval->text(), "2.5");
        for (const char* r : {"130", "131", "132"}) type(w, r);
        EXPECT_EQ(log->txtZone[1]->text(), "00:00:08");  // 7.5 seconds, halves to even
        EXPECT_EQ(w->ConvertMin(800), "00:33:20");

        printInto(file("hrm.pdf"));
        w->cmdPrint->click();
        EXPECT_GT(QFileInfo(file("hrm.pdf")).size(), 0);
        // A printer that cannot take the chart is said.
        clickWithFailingPrinter(w->cmdPrint);
        w->close();
    });
    EXPECT_EQ(UserDb.scalar("SELECT Length_Interval FROM HRM").toString(), "2.5");
}

TEST_F(HeartRateWindowTest, ZoneTimesOfAHundredHoursOrMoreAreShownAndStoredWhole) {
    frmExerciseLog* log = openLoggedRun();
    heartRate(log, [&](frmHRM* w) {
        w->txtInterval->setText("3600");
        w->txtInterval_LostFocus();
        for (int i = 0; i < 101; ++i) type(w, "110");  // zone 1 for 101 hours
        type(w, "150");                                  // and zone 3 for one
        w->close();
    });
    EXPECT_EQ(log->txtZone[0]->text(), "101:00:00");
    EXPECT_EQ(log->txtZone[2]->text(), "01:00:00");
    responders.expectMessage("Exercise/Sport Saved.");
    log->cmdSave->click();
    const db::Rows row = UserDb.select("SELECT Zone1, Zone3 FROM Daily_Exercise WHERE \"Key\" = '7'");
    EXPECT_EQ(texts(row.first()), QStringList({"101:00:00", "01:00:00"}));
    // Opened again, the stored time is shown whole.
    log = openLog(false, "Running", "7");
    EXPECT_EQ(log->txtZone[0]->text(), "101:00:00");
    log->close();
}
