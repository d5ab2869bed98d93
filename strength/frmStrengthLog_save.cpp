// Saving: a logged workout on its own day, a new one on every day selected in
// the planner's calendar within the year of the selected day.

#include "strength/frmStrengthLog.h"

#include "base/failure.h"
#include "base/globals.h"
#include "base/procedures.h"
#include "endurance/questionnairepanel.h"
#include "planner/calendarentries.h"
#include "planner/planner.h"
#include "platform/dayview/dayview.h"
#include "platform/db/database.h"
#include "platform/edits/maskededit.h"
#include "platform/edits/numberedit.h"
#include "platform/edits/timeedit.h"
#include "platform/grid/grid.h"
#include "platform/lists/combobox.h"
#include "platform/messages/messages.h"
#include "platform/text/numtext.h"
#include "strength/strengthcalc.h"

#include <QCheckBox>
#include <QLabel>
#include <stdexcept>

namespace {
// Minutes since midnight of a time box; -1 when it holds no time. An end at
// midnight closes the day (the planner stores a workout dragged to midnight so).
int minutesOf(const edits::TimeEdit* box, bool endOfDay = false) {
    const QTime t = box->time();
    if (!t.isValid()) return -1;
    if (endOfDay && t == QTime(0, 0)) return 24 * 60;
    return t.hour() * 60 + t.minute();
}
}  // namespace

bool frmStrengthLog::setFiguresFit() {
    for (int r = 1; r <= SS1->maxRows(); ++r) {
        const struct {
            int col;
            const char* caption;
            double maximum;
        } figures[] = {{ColReps, "Reps", double(strength::MaxReps)}, {ColWeight, "Weight", strength::MaxWeight}};
        for (const auto& f : figures) {
            if (strength::setFigureFits(SS1->text(f.col, r), f.maximum)) continue;
            const QString where = QStringLiteral("%1 of %2, set %3")
                                      .arg(QString::fromLatin1(f.caption), SS1->text(ColExercise, r), SS1->text(ColSet, r));
            ShowFailure(edits::rangeMessage(where, 0, f.maximum), Failure::Refusal);
            SS1->setActiveCell(f.col, r);
            return false;
        }
    }
    return true;
}

void frmStrengthLog::cmdSave_Click() {
    // A figure past what a set can be is refused, never stored.
    if (!setFiguresFit()) return;
    const int start = minutesOf(txtStartTime);
    const int end = minutesOf(txtEndTime, logged_);
    if (start < 0 || start >= end) {
        msg::info(QStringLiteral("Please check your start and end times before scheduling."));
        return;
    }
    msg::BusyCursor busy;
    if (logged_) {
        if (!SaveDate(SelectedDay())) return;
        msg::info(QStringLiteral("Workout Information Saved."));
        close();
        return;
    }
    // A new workout: every selected day of the selected day's year, in date order.
    const int year = SelectedDay().year();
    int saved = 0;
    for (const QDate& day : SelectedCalendarDays())
        if (day.year() == year && SaveDate(day)) ++saved;
    if (saved == 0) {
        msg::info(QStringLiteral("The workout was not scheduled on any day. Please select a day in the calendar "
                                 "and check the start and end times."));
        return;
    }
    msg::info(QStringLiteral("Workout Scheduled."));
    ShowPlannerTab(1);
    close();
}

bool frmStrengthLog::SaveDate(const QDate& day) {
    const QString name = workoutName();
    const QDateTime start(day, txtStartTime->time());
    const QDateTime end(day, txtEndTime->time());
    const QString previousKey = EntryKey;
    dayview::Appointment* booked = nullptr;
    try {
        db::Transaction t(UserDb);
        if (!logged_) {
            booked = AddEntryAppointment(name, start, end, planner::TypeStrength);
            if (!booked) {
                msg::info(QStringLiteral("Workout time is out of range, please verify start and end times."));
                return false;
            }
            const CalendarSave calendar = SaveCalendarEntry(name, planner::TypeStrength, day,
                                                            planner::storedDateTime(start),
                                                            planner::storedDateTime(end), 2);
            if (!calendar) throw std::runtime_error(calendar.error.toStdString());
        }
        strength::WorkoutDay w;
        w.day = day;
        w.name = name;
        w.key = EntryKey;
        w.start = planner::storedDateTime(start);
        w.end = planner::storedDateTime(end);
        w.sets = gridRows();
        w.complete = chkComplete->isChecked();
        w.duration = StoredDuration(txtDuration->text());
        w.calories = txt::val(lblCal->text());
        w.intensity = cboIntensity->listIndex() >= 0 ? txt::val(cboIntensity->text()) : 0.0;
        strength::saveWorkoutDay(UserDb, CurrentUserID, w);
        psychology()->save({CurrentUserID, day, name, EntryKey});
        t.commit();
        return true;
    } catch (const std::exception& e) {
        // Nothing of this day was stored: no bar may stand for it.
        if (booked) {
            DiscardEntryAppointment(booked);
            EntryKey = previousKey;
        }
        ShowFailure(e);
        try {
            LoadCalendarImages(day, 1);
        } catch (const std::exception& again) {
            ShowFailure(again);
        }
        return false;
    }
}
