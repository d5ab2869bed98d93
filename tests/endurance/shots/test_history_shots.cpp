// Pictures of the endurance log's History tab over a month of runs.

#include "base/globals.h"
#include "endurance/frmExerciseLog.h"
#include "harness.h"
#include "planner/planner.h"
#include "platform/chart/chart.h"
#include "platform/edits/dateedit.h"
#include "platform/lists/combobox.h"
#include "platform/tabs/tabstrip.h"
#include "profile/intensity.h"
#include "shell/frmMain.h"
#include "shell/frmOpen.h"

#include <QApplication>
#include <QPushButton>

// Takes screenshots of the exercise log from rows written straight into the user database. A month
// of runs is shown on the History tab, first as a distance graph and then as speed bars with a
// point hovered, and one fully filled workout is shown as a report. Each test adds an athlete and
// opens the shell through frmOpen's first button. It then sets the selection globals so that
// frmExerciseLog opens on a stored workout. The report is pictured inside a modal responder,
// because the preview dialog runs its own loop until it is closed.
TEST_F(AppTest, ExerciseLogHistoryPictures) {
    const qint64 id = addAthlete("Pat Lee", "F");
    const QString user = QString::number(id);
    profile::seedIntensity(UserDb, id);
    frmMain::instance()->showNormal();
    frmOpen::instance()->Command1->click();
    QApplication::processEvents();

    const QDate last(2026, 4, 30);
    // The loop walks 30 days back from 30 April and skips each i with i % 7 == 3 (3, 10, 17 and
    // 24), which gives 26 runs with gaps for the graph.
    for (int i = 0; i < 30; ++i) {
        if (i % 7 == 3) continue;
        const QDate day = last.addDays(-i);
        // Every third i is in km and the rest are in miles, so the history mixes units: i = 0
        // gives 8 km, i = 1 gives 4.75 miles and i = 2 gives 5.5 miles. The duration is 35 + i %
        // 20 minutes, the intensity runs from 3 to 7, StartHeart runs from 138 to 162, and the key
        // is 100 + i.
        const bool km = i % 3 == 0;
        UserDb.exec("INSERT INTO Daily_Exercise (User_ID, \"Date\", Name, \"Key\", StartTime, Distance, DistanceUnit, "
                    "duration, Intensity, StartHeart) VALUES (?, ?, 'Running', ?, ?, ?, ?, ?, ?, ?)",
                    {user, day, QString::number(100 + i), day.toString(Qt::ISODate) + " 07:00:00",
                     km ? 8 + i % 5 : 4 + (i % 4) * 0.75, km ? "km" : "miles",
                     QString("00:%1:00").arg(35 + i % 20, 2, 10, QChar('0')), 3 + i % 5, 138 + (i * 7) % 25});
    }
    // Only the last day gets a calendar row, and its key '100' is the key of the i = 0 exercise
    // row that the window opens on.
    UserDb.exec("INSERT INTO calendar (User_ID, \"Date\", \"Key\", Name, WorkoutType, StartTime, EndTime) VALUES "
                "(?, ?, '100', 'Running', 'Exercise', ?, ?)",
                {user, last, last.toString(Qt::ISODate) + " 07:00:00", last.toString(Qt::ISODate) + " 07:45:00"});
    SetSelectedDay(last);
    NewEntry = false;
    PassedText = EntryName = "Running";
    EntryKey = "100";
    frmExerciseLog* w = frmExerciseLog::instance();
    w->show();
    // Outer tab 3 is History.
    w->Tab1->setSelectedTab(3);
    w->txtStart->setValue(last.addDays(-29));
    // The signal is emitted as well as the value being set, as a user's pick would do. This
    // reloads the history from 1 April, which covers all 30 days.
    emit w->txtStart->dateSelected(last.addDays(-29));
    QApplication::processEvents();
    saveShot(w, "exerciselog_5_history_distance");
    // The picture's name calls this setting speed bars.
    w->cboGraph->setListIndex(1);
    w->cboStyle_0->setListIndex(0);
    QApplication::processEvents();
    // The mouse is moved onto point 12 of series 1, so the picture shows the hover state.
    const QPoint onPoint = w->Graph1->pointPosition(1, 12).toPoint();
    emit w->Graph1->mouseMoved(onPoint);
    QApplication::processEvents();
    saveShot(w, "exerciselog_6_history_speed_bars");
    w->close();
    EntryKey.clear();
}

TEST_F(AppTest, ExerciseReportPicture) {
    const qint64 id = addAthlete("Pat Lee", "F");
    const QString user = QString::number(id);
    frmMain::instance()->showNormal();
    frmOpen::instance()->Command1->click();
    QApplication::processEvents();
    const QDate day(2026, 3, 10);
    UserDb.exec("INSERT INTO calendar (User_ID, \"Date\", \"Key\", Name, WorkoutType, StartTime, EndTime) VALUES "
                "(?, ?, '4', 'Running', 'Exercise', '2026-03-10 07:00:00', '2026-03-10 07:50:00')",
                {user, day});
    // Event, route, place, equipment, planned figures and zone times are all filled, so each part
    // of the report has something to show.
    UserDb.exec("INSERT INTO Daily_Exercise (User_ID, \"Date\", Name, \"Key\", StartTime, EndTime, EventName, Route, "
                "facility, Equipment, Comments, Distance, PlannedDistance, DistanceUnit, duration, PlannedDuration, "
                "Speed, PlannedSpeed, SpeedUnit, Intensity, Zone1, Zone2, Zone3, Zone4, Zone5) VALUES (?, ?, "
                "'Running', '4', '2026-03-10 07:00:00', '2026-03-10 07:50:00', 'Spring 10K', 'River loop', "
                "'City park', 'Racing flats', 'Negative split, felt strong', 6.2, 6, 'miles', '00:47:10', '00:48:00', "
                "7.89, 7.5, 'mph', 7, '00:04:10', '00:12:30', '00:21:40', '00:08:50', '00:00:00')",
                {user, day});
    UserDb.exec("INSERT INTO Daily_Templates (User_ID, \"Date\", Name, \"Key\", worder, field_name, \"Value\", Units) "
                "VALUES (?, ?, 'Running', '4', 1, 'Weather', 'Sunny', ''), (?, ?, 'Running', '4', 2, 'Temperature', "
                "'54', '°F')",
                {user, day, user, day});
    UserDb.exec("INSERT INTO Daily_Intervals (User_ID, \"Date\", Name, \"Key\", \"Set\", Description, Instruction, "
                "Rest, Intensity) VALUES (?, ?, 'Strides', '4', '1', '4 x 100 m strides', 'Relaxed, fast', "
                "'Walk back', '8')",
                {user, day});
    SetSelectedDay(day);
    NewEntry = false;
    PassedText = EntryName = "Running";
    EntryKey = "4";
    frmExerciseLog* w = frmExerciseLog::instance();
    w->show();
    // The preview runs modally, so the shot is taken inside the responder. Returning Accepted ends
    // the dialog and lets the click return.
    responders.expectModal("frmWebView", [](QDialog* d) {
        d->resize(820, 760);
        QApplication::processEvents();
        saveShot(d, "exerciselog_7_report");
        d->close();
        return int(QDialog::Accepted);
    });
    w->cmdPreviewExercise->click();
    w->close();
    EntryKey.clear();
}
