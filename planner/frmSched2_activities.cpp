// Opening, adding and deleting the day's activities.

#include "planner/frmSched2.h"

#include "base/failure.h"
#include "base/procedures.h"
#include "base/globals.h"
#include "planner/activitywindows.h"
#include "planner/calendarentries.h"
#include "planner/dayentries.h"
#include "planner/frmAppointment.h"
#include "platform/calendar/monthcalendar.h"
#include "platform/dayview/dayview.h"
#include "platform/lists/listbox.h"
#include "platform/messages/messages.h"
#include "platform/text/numtext.h"

#include <QApplication>
#include <QPushButton>

// Does nothing unless an exercise row is selected and an exercise log window is registered.
// NewEntry stays true only while that window runs, so the window can tell a new entry from an
// opened one.
void frmSched2::cmdAddEndurance_Click() {
    const planner::ActivityWindows& w = planner::activityWindows();
    if (ListView1->listIndex() < 0 || !w.exerciseLog) return;
    {
        msg::BusyCursor busy;
        NewEntry = true;
        // Exercise rows are stored as a tab followed by the name, so the text after the first tab
        // is the name: a row "\tRunning" passes "Running".
        PassedText = ListView1->list(ListView1->listIndex()).section(u'\t', 1).trimmed();
        w.exerciseLog();
    }
    // The BusyCursor has gone out of scope by here, so the balance reload runs with the normal
    // cursor. The new entry can change the day's calories out.
    NewEntry = false;
    try {
        UpdateDayBalance();
    } catch (const std::exception& e) {
        ShowFailure(e);
    }
}

void frmSched2::cmdAddWorkout_Click() {
    const planner::ActivityWindows& w = planner::activityWindows();
    // Unlike the exercise button, a missing selection or log window here also disables the button.
    if (lstWorkouts->listIndex() < 0 || !w.strengthLog) {
        cmdAddWorkout->setEnabled(false);
        return;
    }
    {
        NewEntry = true;
        PassedText = lstWorkouts->text();
        msg::BusyCursor busy;
        w.strengthLog();
    }
    NewEntry = false;
    try {
        UpdateDayBalance();
    } catch (const std::exception& e) {
        ShowFailure(e);
    }
}

// A bar's execute parameters are tab fields: field 1 is the entry type and field 2 is its key, as
// LoadDayView writes them with itemData. Appointments open their own modal form, and every other
// type goes to openEntry.
void frmSched2::cmdView_Click() {
    NewEntry = false;
    dayview::Appointment* a = DayView->selected();
    if (!a) return;
    EntryName = a->text();
    PassedText = EntryName;
    const QString type = GetTabField(a->executeParameters(), 1);
    EntryKey = GetTabField(a->executeParameters(), 2);
    try {
        if (type.compare(planner::TypeAppointment, Qt::CaseInsensitive) == 0)
            frmAppointment::showModal();
        else
            openEntry(type);
    } catch (const std::exception& e) {
        ShowFailure(e);
    }
    // Runs after the catch, so it runs whether or not the entry opened.
    QApplication::restoreOverrideCursor();
}

void frmSched2::cmdDelete_Click() {
    // The flag stays set through the confirmation box, the delete and the reloads, and
    // deletingActivity() reports it. It is cleared at the end whichever way the call went.
    deletingActivity_ = true;
    dayview::Appointment* a = DayView->selected();
    if (a && msg::msgBox(QStringLiteral("Delete this activity?"), msg::YesNo | msg::Question,
                         QStringLiteral("Message")) == msg::Yes) {
        const QString name = a->text();
        // Only EntryName has its quotes doubled, so "Bob's run" becomes "Bob''s run". deleteEntry
        // gets the name as written.
        EntryName = QString(name).replace(u'\'', QStringLiteral("''"));
        const QString type = GetTabField(a->executeParameters(), 1);
        const qint64 key = txt::toWhole(txt::val(GetTabField(a->executeParameters(), 2)));
        // Writes the key back in plain number form, so " 12" is stored as "12".
        EntryKey = QString::number(key);
        const QDate day = CalView->value();
        try {
            planner::deleteEntry(UserDb, CurrentUserID, day, type, key, name);
            // Removes the bar first, then redraws only this day's calendar marks (mode 1) and
            // rebuilds the view and balance from the stored data.
            DayView->remove(a->key());
            LoadCalendarImages(day, 1);
            LoadDayView();
            UpdateDayBalance();
            cmdDelete->setEnabled(false);
        } catch (const std::exception& e) {
            ShowFailure(e);
        }
    }
    deletingActivity_ = false;
}
