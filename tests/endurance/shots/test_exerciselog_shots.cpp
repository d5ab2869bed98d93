// Pictures of every tab of the endurance log and of the questionnaire panel,
// to look at.

#include "base/globals.h"
#include "endurance/frmExerciseLog.h"
#include "endurance/questionnairepanel.h"
#include "harness.h"
#include "platform/edits/maskededit.h"
#include "platform/edits/numberedit.h"
#include "platform/grid/grid.h"
#include "platform/lists/combobox.h"
#include "platform/tabs/tabstrip.h"
#include "planner/planner.h"
#include "profile/intensity.h"
#include "shell/frmMain.h"
#include "shell/frmOpen.h"

#include <QApplication>
#include <QPushButton>
#include <QSpinBox>

TEST_F(AppTest, ExerciseLogTabsPictures) {
    // The athlete gets seeded intensity data and a resting heart rate of 58 with a maximum of 188,
    // before the main window is opened.
    const qint64 id = addAthlete("Pat Lee", "F");
    profile::seedIntensity(UserDb, id);
    UserDb.exec("INSERT INTO hrm_info (User_ID, RESTING_HR, MAXIMUM_HR) VALUES (?, 58, 188)", {QString::number(id)});
    frmMain::instance()->showNormal();
    frmOpen::instance()->Command1->click();
    QApplication::processEvents();

    // These globals are set before the form is fetched and shown, for a new Swimming entry
    // starting at 06:30.
    NewEntry = true;
    PassedText = "Swimming";
    NewEntryStart = QDateTime(QDate(1899, 12, 30), QTime(6, 30));
    frmExerciseLog* w = frmExerciseLog::instance();
    w->show();
    // Planned distance, unit and duration are filled in before cmdCalc is pressed, and laps are
    // stepped up three times.
    w->txtPlannedDistance->setValue(2000);
    w->cboDistUnit->setListIndex(w->cboDistUnit->findText("meters"));
    w->txtPlannedDuration->setText("00:50:00");
    w->cmdCalc->click();
    for (int i = 0; i < 3; ++i) w->txtLaps->stepUp();
    w->fieldsTab();
    w->intervalsTab();
    w->SS2->setText(2, 2, "80");
    w->cboIntervals->setListIndex(w->cboIntervals->findText("Pyramid 200-400-800-400-200 m"));
    // The names of the four shots taken in the loop; tabs are numbered 1 to 4, so the index is tab
    // - 1.
    const char* inner[] = {"details", "fields", "intervals", "heartrate"};
    for (int tab = 1; tab <= 4; ++tab) {
        w->Tab2->setSelectedTab(tab);
        // Pending events run before each picture is saved.
        QApplication::processEvents();
        saveShot(w, QStringLiteral("exerciselog_1_performance_%1").arg(inner[tab - 1]));
    }
    w->Tab1->setSelectedTab(2);
    QApplication::processEvents();
    saveShot(w, "exerciselog_2_psychology");
    w->Tab1->setSelectedTab(3);
    QApplication::processEvents();
    saveShot(w, "exerciselog_3_history");
    // The form is closed and events processed before it is fetched again for the second case.
    w->close();
    QApplication::processEvents();

    // A logged workout: no time boxes, the schedule line instead.
    UserDb.exec("INSERT INTO Daily_Exercise (User_ID, \"Date\", Name, \"Key\", StartTime, EndTime, Distance, "
                "DistanceUnit, duration, Speed, SpeedUnit, Intensity, Cals, LapTimes) VALUES (?, ?, 'Swimming', '3', "
                "?, ?, 2100, 'meters', '00:48:30', 2.6, 'kph', 4, 386, '01:35:12~01:33:40~')",
                {QString::number(id), GetCalendarDate(), GetCalendarDate() + " 06:30:00", GetCalendarDate() + " 07:20:00"});
    // Now an existing entry is opened: the name and key match the Swimming row just inserted with
    // key 3.
    NewEntry = false;
    PassedText = EntryName = "Swimming";
    EntryKey = "3";
    w = frmExerciseLog::instance();
    w->show();
    QApplication::processEvents();
    saveShot(w, "exerciselog_4_logged");
    // The key is cleared after the picture so the global does not keep key 3.
    EntryKey.clear();
}

TEST_F(AppTest, QuestionnairePanelPictures) {
    // One panel is made for each log, at a fixed 760 × 430, with the picture named after the log.
    for (endurance::PsychLog log : {endurance::PsychLog::Endurance, endurance::PsychLog::Strength}) {
        endurance::QuestionnairePanel panel(log);
        panel.resize(760, 430);
        panel.show();
        QApplication::processEvents();
        saveShot(&panel, log == endurance::PsychLog::Endurance ? "questionnaire_endurance" : "questionnaire_strength");
    }
}
