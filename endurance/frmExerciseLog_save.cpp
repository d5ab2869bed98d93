// Saving the workout: the selected day for an existing workout, every day
// selected in the planner's calendar (within the selected day's year) for a
// new one. Each day is written whole or not at all.

#include "base/failure.h"
#include "base/globals.h"
#include "base/numberboxes.h"
#include "base/procedures.h"
#include "endurance/frmExerciseLog.h"
#include "endurance/questionnairepanel.h"
#include "endurance/workoutdata.h"
#include "planner/calendarentries.h"
#include "planner/planner.h"
#include "platform/edits/maskededit.h"
#include "platform/edits/numberedit.h"
#include "platform/edits/timeedit.h"
#include "platform/grid/grid.h"
#include "platform/lists/combobox.h"
#include "platform/messages/messages.h"
#include "platform/text/numtext.h"

#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>

namespace {

// Minutes of the day of a time box; seconds do not count. An end at
// midnight closes the day.
int minutesOf(const QTime& t, bool endOfDay) {
    if (endOfDay && t == QTime(0, 0)) return 24 * 60;
    return t.hour() * 60 + t.minute();
}

// Writes the calendar row of a new entry; false (with the reason) when it
// could not be stored.
bool writeCalendarRow(const QString& name, const QDate& day, const QDateTime& start, const QDateTime& end,
                      int picture, QString* error) {
    const CalendarSave saved = SaveCalendarEntry(name, planner::TypeExercise, day, planner::storedDateTime(start),
                                                 planner::storedDateTime(end), picture);
    if (!saved) *error = saved.error;
    return bool(saved);
}

}  // namespace

endurance::WorkoutRecord frmExerciseLog::readWorkout(const QDate& day) const {
    endurance::WorkoutRecord w;
    w.startTime = planner::storedDateTime(QDateTime(day, txtStartTime->time()));
    w.endTime = planner::storedDateTime(QDateTime(day, txtEndTime->time()));
    w.distance = txtDistance->value();
    w.plannedDistance = txtPlannedDistance->value();
    w.distanceUnit = cboDistUnit->text();
    // Durations are stored with two digits in every part, whatever was left blank.
    w.duration = StoredDuration(txtDuration->text());
    w.plannedDuration = StoredDuration(txtPlannedDuration->text());
    w.speed = txtSpeed->value();
    w.plannedSpeed = txtPlannedSpeed->value();
    w.speedUnit = cboBaseUnit->text();
    w.intensity = txt::toWhole(txt::val(cboIntensity->text()));
    w.warmup = txtWarmup->text();
    w.recovery = txtRecovery->text();
    QStringList laps;
    for (int r = 1; r <= SS3->maxRows(); ++r) laps << SS3->text(2, r);
    w.lapTimes = endurance::joinLapTimes(laps);
    w.type = cboTraining->currentText();
    w.eventName = txtEvent->text();
    w.route = cboRoute->currentText();
    w.facility = cboFacility->currentText();
    w.equipment = cboEquipment->currentText();
    w.comments = txtComments->toPlainText();
    w.cals = txtCals->wholeValue();
    w.startHeart = txt::toWhole(txt::val(txtStartHeart->text()));
    w.endHeart = txt::toWhole(txt::val(txtEndHeart->text()));
    for (int i = 0; i < 5; ++i) w.zones[i] = StoredDuration(txtZone[i]->text());
    w.avgHR = txtAvgHR->wholeValue();
    w.timeToRHR = StoredDuration(txtZone[5]->text());
    return w;
}

void frmExerciseLog::cmdSave_Click() {
    // Every page is read: those not yet made are made now.
    fieldsTab();
    intervalsTab();
    heartRateTab();
    psych();
    // A figure past what its box takes is refused, never stored at its limit.
    if (!NumbersFit({txtDistance, txtPlannedDistance, txtSpeed, txtPlannedSpeed, txtCals, txtAvgHR}))
        return;
    const QTime start = txtStartTime->time();
    const QTime end = txtEndTime->time();
    if (!start.isValid() || !end.isValid() || minutesOf(start, false) >= minutesOf(end, !newEntry_)) {
        msg::msgBox(QStringLiteral("Please check your start and end times before scheduling."),
                    msg::OkOnly | msg::Information, QStringLiteral("Message"));
        return;
    }
    if (!newEntry_) {
        bool saved = false;
        {
            msg::BusyCursor busy;
            saved = SaveDate(day_);
        }
        if (!saved) return;  // the failure was shown; what was typed stays
        msg::msgBox(QStringLiteral("Exercise/Sport Saved."), msg::OkOnly | msg::Information, QStringLiteral("Message"));
        close();
        return;
    }
    int written = 0;
    {
        msg::BusyCursor busy;
        for (const QDate& day : SelectedCalendarDays())
            if (day.year() == day_.year() && SaveDate(day)) ++written;
    }
    if (written == 0) {
        msg::msgBox(QStringLiteral("The workout was not scheduled on any day."), msg::OkOnly | msg::Information,
                    QStringLiteral("Message"));
        return;
    }
    ShowPlannerTab(1);
    close();
}

bool frmExerciseLog::SaveDate(const QDate& day) {
    const QString name = lblExercise->text();
    const QString previousKey = EntryKey;
    bool booked = false;
    QString error;
    try {
        db::Transaction t = UserDb.transaction();
        if (newEntry_) {
            const QDateTime start(day, txtStartTime->time());
            const QDateTime end(day, txtEndTime->time());
            if (!AddEntryAppointment(name, start, end, planner::TypeExercise)) {
                msg::msgBox(QStringLiteral("Exercise time is out of range, please verify start and end times."),
                            msg::OkOnly | msg::Information, QStringLiteral("Message"));
                return false;
            }
            booked = true;
            const int picture = int(txt::toWhole(txt::val(pictureNumber_)));
            if (!writeCalendarRow(name, day, start, end, picture, &error)) throw std::runtime_error(error.toStdString());
        }
        endurance::WorkoutDay d;
        d.key = {CurrentUserID, day, name, EntryKey};
        d.workout = readWorkout(day);
        d.planName = cboIntervals->currentText();
        for (int r = 1; r <= SS1->maxRows(); ++r)
            d.intervals.push_back({SS1->text(1, r), SS1->text(2, r), SS1->text(3, r), SS1->text(4, r), SS1->text(5, r)});
        for (int r = 1; r <= SS2->maxRows(); ++r) {
            const bool computed = SS2->hasFormula(2, r);
            d.fields.push_back({SS2->text(1, r), computed ? QString() : SS2->text(2, r),
                                computed ? SS2->formula(2, r) : QString(), SS2->text(3, r)});
        }
        d.psych = psych()->answers();
        if (newEntry_) d.heartRate = heartRate_;
        endurance::writeWorkoutDay(UserDb, d);
        t.commit();
        return true;
    } catch (const std::exception& e) {
        error = QString::fromStdString(e.what());
    }
    // Nothing of this day was kept: its bar and mark go too.
    if (booked) {
        EntryKey = previousKey;
        LoadDayView();
        LoadCalendarImages(day, 1);
    }
    ShowFailure(QStringLiteral("The workout of ") + txt::longDate(day) + QStringLiteral(" could not be saved: ") +
                error);
    return false;
}
