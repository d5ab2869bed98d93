/*
 * Runs the planner's whole-day commands against the loaded planner window and the current user's
 * database. CopyDay only records a day in the shared CopyMode and CopiedDay globals, and PasteDay
 * later reads them to copy each entry. PasteDay and ImportSchedule first add an appointment bar
 * and then store the entry. If storing fails, the bar is discarded and the work stops, keeping
 * what was done before. Failures are shown with ShowFailure rather than passed to the caller.
 */
#include "planner/daytools.h"

#include "base/failure.h"
#include "base/globals.h"
#include "base/theme.h"
#include "planner/calendarentries.h"
#include "planner/dayentries.h"
#include "planner/frmSched2.h"
#include "planner/planner.h"
#include "planner/schedulefile.h"
#include "platform/calendar/monthcalendar.h"
#include "platform/dayview/dayview.h"
#include "platform/filedialogs/filedialogs.h"
#include "platform/messages/messages.h"
#include "platform/paths/paths.h"
#include "platform/text/numtext.h"

#include <QDir>
#include <QFile>

namespace planner {

void CopyDay() {
    frmSched2* p = frmSched2::loadedPlanner();
    const QDate day = p->CalView->value();
    // A calendar picture on the day is taken as the sign that it has entries; without one any
    // earlier copy is dropped.
    if (p->CalView->hasPicture(day)) {
        CopyMode = true;
        CopiedDay = day;
    } else {
        CopyMode = false;
    }
}

void PasteDay() {
    frmSched2* p = frmSched2::loadedPlanner();
    const QDate day = p->CalView->value();
    // Pasting onto the copied day itself does nothing.
    if (!CopyMode || !CopiedDay.isValid() || day == CopiedDay) return;
    try {
        for (const DayEntry& e : dayEntries(UserDb, CurrentUserID, CopiedDay)) {
            // The times of day stay; the date becomes the selected day.
            const QDateTime oldStart = readDateTime(e.start);
            const QDateTime oldEnd = readDateTime(e.end);
            dayview::Appointment* a = nullptr;
            if (oldStart.isValid() && oldEnd.isValid()) {
                QDateTime end(day, oldEnd.time());
                // An end stored at 00:00 of the next day has a time earlier than the start; moving
                // it a day on keeps the end after the start.
                if (oldEnd.date() > oldStart.date()) end = end.addDays(1);  // an end at midnight
                a = AddEntryAppointment(e.name, QDateTime(day, oldStart.time()), end, e.workoutType);
            }
            if (!a) {
                msg::info(QStringLiteral("\"%1\" could not be pasted: its start and end times do not fit the day.")
                              .arg(e.name));
                // Entries after the one that failed are not pasted; the ones pasted before it
                // stay.
                break;
            }
            try {
                copyEntry(UserDb, CurrentUserID, CopiedDay, e, day, a->key(), a->start(), a->end());
            } catch (const std::exception&) {
                // The bar would stand for an entry that was never stored.
                DiscardEntryAppointment(a);
                // Rethrowing stops the loop, and the outer handler shows the failure.
                throw;
            }
            // The selected day's calendar picture is refreshed after each pasted entry.
            p->LoadCalendarImages(day, 1);
        }
    } catch (const std::exception& e) {
        ShowFailure(e);
    }
}

void DeleteDay() {
    if (msg::msgBox(QStringLiteral("Delete all activities scheduled on this day?"), msg::YesNo | msg::Question,
                    QStringLiteral("Action")) != msg::Yes)
        return;
    frmSched2* p = frmSched2::loadedPlanner();
    const QDate day = p->CalView->value();
    try {
        for (const DayEntry& e : dayEntries(UserDb, CurrentUserID, day)) {
            // One bar on the day is removed for each entry, whichever bar appointmentOn returns,
            // and then the entry's rows are deleted.
            if (dayview::Appointment* a = p->DayView->appointmentOn(day)) p->DayView->remove(a->key());
            deleteEntry(UserDb, CurrentUserID, day, e.workoutType, e.key, e.name);
        }
    } catch (const std::exception& e) {
        ShowFailure(e);
    }
    // The current entry key and name, and the day's picture, are reset even when a failure stopped
    // the loop early.
    EntryKey.clear();
    EntryName.clear();
    p->LoadCalendarImages(day, 1);
}

void ImportSchedule() {
    const QString path = filedlg::getOpenFileName(QStringLiteral("Import Event Schedule"), paths::programFolder(),
                                                  QStringLiteral("Text (*.txt)"), QStringLiteral("txt"));
    // A cancelled dialog gives an empty or blank path.
    if (path.trimmed().isEmpty()) return;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        msg::info(QStringLiteral("The schedule file could not be read."));
        return;
    }
    const ScheduleRead read = readSchedule(file.readAll());
    file.close();
    if (!read.ok()) {
        // An empty file is passed over without a word.
        if (read.result.status != reader::Status::Empty) ShowFailure(QString(), read.result);
        return;
    }
    for (const Competition& c : read.value.competitions) {
        // A competition that does not fit the view stops the import; earlier lines stay scheduled.
        dayview::Appointment* added = AddEntryAppointment(c.name, c.start, c.end, TypeCompetition);
        if (!added) {
            msg::info(QStringLiteral("Appointment is out of range, please verify schedule text file."));
            return;
        }
        const CalendarSave saved =
            SaveCalendarEntry(c.name, TypeCompetition, c.date, storedDateTime(c.start), storedDateTime(c.end), 1);
        if (!saved) {
            // The lines before stay imported; this one and the rest are not.
            DiscardEntryAppointment(added);
            ShowFailure(QStringLiteral("\"%1\" could not be imported: %2").arg(c.name, saved.error));
            return;
        }
    }
}

void ExportCalendar() {
    const QString path = filedlg::getSaveFileName(QStringLiteral("Export Calendar"), paths::programFolder(), QString(),
                                                  QStringLiteral("vCalendar (*.vcs)"), QStringLiteral("vcs"));
    if (path.trimmed().isEmpty()) return;
    QString why;
    // The trimmed path is used both for writing and in the message; why carries the reason when
    // the export fails.
    if (!frmSched2::loadedPlanner()->DayView->exportVCalendar(path.trimmed(), 0, &why))
        ShowFailure(QStringLiteral("The calendar could not be exported to %1: %2")
                        .arg(QDir::toNativeSeparators(path.trimmed()), why));
}

}  // namespace planner
