// Pictures of the heart-rate window: typed readings, and a monitor's file.

#include "base/globals.h"
#include "endurance/frmExerciseLog.h"
#include "endurance/frmHRM.h"
#include "harness.h"
#include "planner/planner.h"
#include "platform/lists/combobox.h"
#include "platform/tabs/tabstrip.h"
#include "profile/intensity.h"
#include "shell/frmMain.h"
#include "shell/frmOpen.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>

// Takes three screenshots of the heart-rate window for an athlete who has stored resting, maximum
// and zone rates. The first is taken after twelve readings are added, the second after a Polar
// file is imported, and the third shows the exercise log's zone page. The calendar and
// Daily_Exercise rows share the key '4' and the date. The selection globals (day, NewEntry,
// EntryName, EntryKey) are set before the log is shown, so it opens on that stored run. The
// heart-rate window is opened on top of it.
TEST_F(AppTest, HeartRateWindowPictures) {
    const qint64 id = addAthlete("Pat Lee", "F");
    const QString user = QString::number(id);
    profile::seedIntensity(UserDb, id);
    UserDb.exec("INSERT INTO hrm_info (User_ID, RESTING_HR, MAXIMUM_HR, Z1Lower, Z1Upper, Z2Lower, Z2Upper, Z3Lower, "
                "Z3Upper, Z4Lower, Z4Upper, Z5Lower, Z5Upper) VALUES (?, 58, 188, 100, 120, 121, 140, 141, 155, 156, "
                "170, 171, 188)",
                {user});
    frmMain::instance()->showNormal();
    frmOpen::instance()->Command1->click();
    QApplication::processEvents();
    const QDate day(2026, 3, 10);
    UserDb.exec("INSERT INTO calendar (User_ID, \"Date\", \"Key\", Name, WorkoutType, StartTime, EndTime) VALUES "
                "(?, ?, '4', 'Running', 'Exercise', '2026-03-10 07:00:00', '2026-03-10 07:45:00')",
                {user, day});
    UserDb.exec("INSERT INTO Daily_Exercise (User_ID, \"Date\", Name, \"Key\", StartTime, EndTime) VALUES "
                "(?, ?, 'Running', '4', '2026-03-10 07:00:00', '2026-03-10 07:45:00')",
                {user, day});
    SetSelectedDay(day);
    NewEntry = false;
    PassedText = EntryName = "Running";
    EntryKey = "4";
    frmExerciseLog* log = frmExerciseLog::instance();
    log->show();

    frmHRM* w = frmHRM::instance();
    w->show();
    // Each reading goes through the text box and the Add button, so the list is built the way a
    // user builds it.
    for (const char* r : {"118", "126", "131", "137", "142", "149", "152", "150", "147", "139", "133", "128"}) {
        w->txtBPM->setText(r);
        w->cmdAdd->click();
    }
    // Typed but never added, so the first picture shows a reading still waiting in the box.
    w->txtBPM->setText("12");
    QApplication::processEvents();
    saveShot(w, "heartrate_1_typed");

    SelectListItem(w->cboHRM, "Polar");
    // Both responders are queued before the click: the file dialog is answered with the fixture
    // file, and the confirmation message is expected.
    responders.expectFile(fixture("hrm/polar_run.hrm"));
    responders.expectMessage("Imported");
    w->Command2->click();
    QApplication::processEvents();
    saveShot(w, "heartrate_2_polar_file");
    w->close();
    QApplication::processEvents();
    // Inner tab 4 is the page that holds the zone boxes.
    log->Tab1->setSelectedTab(1);
    log->Tab2->setSelectedTab(4);
    QApplication::processEvents();
    saveShot(log, "heartrate_3_log_zones");
    log->close();
    // EntryKey is a global, and clearing it keeps this workout's key out of later tests.
    EntryKey.clear();
}
