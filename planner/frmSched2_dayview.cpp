// The planner's day view: the selected day's calendar entries as bars, the
// answers to the view's notifications, the slot size, and the calendar's day
// marks. Also the procedures by which other windows add an entry.

#include "planner/frmSched2.h"

#include "base/failure.h"
#include "base/procedures.h"
#include "base/globals.h"
#include "base/theme.h"
#include "planner/activitywindows.h"
#include "planner/calendarentries.h"
#include "planner/dayentries.h"
#include "planner/frmAppointment.h"
#include "planner/frmQuickPick.h"
#include "planner/pictures.h"
#include "planner/planner.h"
#include "platform/calendar/monthcalendar.h"
#include "platform/dayview/dayview.h"
#include "platform/db/database.h"
#include "platform/lists/combobox.h"
#include "platform/messages/messages.h"
#include "platform/text/numtext.h"

#include <QPushButton>

// Rebuilds the view for the calendar's current day from stored entries. Entries whose start or end
// cannot be read are left out.
void frmSched2::LoadDayView() {
    DayView->clear();
    DayView->setDate(CalView->value());
    // Every bar takes the form's background colour, read once before the loop.
    const QColor bar = oleColor(FormBackColor);
    for (const planner::DayEntry& e : planner::dayEntries(UserDb, CurrentUserID, CalView->value())) {
        const QDateTime start = planner::readDateTime(e.start);
        const QDateTime end = planner::readDateTime(e.end);
        if (!start.isValid() || !end.isValid()) continue;
        // The bar carries the entry's own key where it can, so that the view
        // and the calendar speak of an entry by the same number.
        dayview::Appointment* a = DayView->appointment(e.key) ? nullptr : DayView->add(e.name, start, end, e.key);
        // The same fallback also applies when adding under the entry's key fails.
        if (!a) a = DayView->add(e.name, start, end);
        if (!a) continue;
        // Field 1 holds the type and field 2 the key. cmdView_Click, DayView_DblClick and
        // DayView_TimeChanged read these fields back.
        a->setExecuteParameters(planner::itemData(e.workoutType, e.key));
        a->setBarColor(bar);
    }
}

void frmSched2::DayView_TimeSelected(const QDateTime& slot) {
    const QTime t = slot.time();
    // Only the time of day is kept, on the fixed date 1899-12-30. Midnight or an invalid time
    // becomes 9:00, so a click on the 00:00 slot starts a new entry at 09:00.
    NewEntryStart = QDateTime(QDate(1899, 12, 30), t == QTime(0, 0) || !t.isValid() ? QTime(9, 0) : t);
}

// View and Delete are usable only while a bar is selected.
void frmSched2::DayView_Click() {
    const bool selected = DayView->selected() != nullptr;
    cmdView->setEnabled(selected);
    cmdDelete->setEnabled(selected);
}

void frmSched2::DayView_DblClick() {
    msg::BusyCursor busy;
    NewEntry = false;
    dayview::Appointment* a = DayView->selected();
    // A double-click that selects no bar opens the quick-pick form, so a new entry can be chosen.
    if (!a) {
        frmQuickPick::showModal();
        return;
    }
    EntryName = a->text();
    PassedText = EntryName;
    const QString type = GetTabField(a->executeParameters(), 1);
    EntryKey = GetTabField(a->executeParameters(), 2);
    if (type.compare(planner::TypeAppointment, Qt::CaseInsensitive) == 0)
        frmAppointment::showModal();
    else
        openEntry(type);
}

void frmSched2::DayView_MouseMove(const QPoint& pos) {
    const dayview::Appointment* a = DayView->appointmentAt(pos);
    // An empty tip is set when the pointer is over no bar.
    DayView->setToolTipText(a ? a->text() : QString());
}

void frmSched2::DayView_TimeChanged(dayview::Appointment* a) {
    EntryName = a->text();
    const QString type = GetTabField(a->executeParameters(), 1);
    EntryKey = GetTabField(a->executeParameters(), 2);
    // A bar with no type field is moved in the view only, and nothing is stored.
    if (type.isEmpty()) return;
    try {
        // The key is parsed the same way as in cmdDelete_Click, and the bar's new start and end
        // are stored for the calendar's current day.
        planner::moveEntry(UserDb, CurrentUserID, CalView->value(), type, txt::toWhole(txt::val(EntryKey)), EntryName,
                           a->start(), a->end());
    } catch (const std::exception& e) {
        ShowFailure(e);
    }
}

// The list position is passed on as the slot size code. It is stored with a trailing backslash, so
// position 2 is written as "2\". The view then scrolls back to 6:00.
void frmSched2::cbointerval_Click() {
    const int position = cbointerval->listIndex();
    if (position < 0) return;
    DayView->setSlotSize(position);
    WriteIni(QStringLiteral("Program"), QStringLiteral("Interval"), QString::number(position) + u'\\');
    DayView->setFirstVisibleTime(QTime(6, 0));
}

// Mode 1 redraws one day: that day's pictures are cleared and only its marks are read. Any other
// mode asks dayMarks with an invalid date and clears every day's pictures before drawing. In that
// case a valid day is also cleared first.
void frmSched2::LoadCalendarImages(const QDate& day, int mode) {
    const bool oneDay = mode == 1;
    if (day.isValid()) CalView->clearDayPicture(day);
    const auto marks = planner::dayMarks(UserDb, CurrentUserID, oneDay ? day : QDate());
    if (!oneDay) CalView->clearDayPictures();
    for (const auto& [date, pictures] : marks) {
        QList<QPixmap> strip;
        // Each mark picks its picture from the item or the exercise set, by its list.
        for (const planner::MarkPicture& p : pictures)
            strip << (p.list == planner::MarkPicture::Item ? planner::itemPicture(p.number)
                                                          : planner::exercisePicture(p.number));
        // The strip box holds four whole pictures and part of a fifth.
        CalView->setDayPictures(date, strip);
    }
}

// ---- adding an entry from another window

dayview::Appointment* AddEntryAppointment(const QString& text, const QDateTime& start, const QDateTime& end,
                                          const QString& workoutType) {
    // Loads the planner if it is not loaded yet. The new bar gets a key chosen by the view, and
    // EntryKey takes that key so SaveCalendarEntry later writes under it. The result is null when
    // the view refuses the bar.
    frmSched2* planner = frmSched2::loadedPlanner();
    dayview::Appointment* a = planner->DayView->add(text, start, end);
    if (!a) return nullptr;
    EntryKey = QString::number(a->key());
    a->setExecuteParameters(planner::itemData(workoutType, EntryKey));
    a->setBarColor(oleColor(FormBackColor));
    return a;
}

CalendarSave SaveCalendarEntry(const QString& name, const QString& workoutType, const QDate& day,
                               const QString& start, const QString& end, int image) {
    try {
        bool numeric = false;
        // An EntryKey that is empty, not a number, zero or negative is replaced by a fresh key.
        // For example, "" or "abc" both take nextEntryKey.
        qint64 key = EntryKey.trimmed().toLongLong(&numeric);
        if (!numeric || key <= 0) {
            // Never write a row under no key: it would belong to no entry.
            key = planner::nextEntryKey(UserDb, CurrentUserID);
            EntryKey = QString::number(key);
        }
        // Start and end texts that read as a date-time are stored in the stored date-time form.
        // Texts that cannot be read are written unchanged.
        auto stored = [](const QString& text) {
            const QDateTime moment = planner::readDateTime(text);
            return moment.isValid() ? planner::storedDateTime(moment) : text;
        };
        planner::writeCalendarEntry(UserDb, CurrentUserID, key,
                                    {name, workoutType, day, stored(start), stored(end), image});
    } catch (const std::exception& e) {
        // A failure comes back as a value rather than an exception, and the calendar marks are
        // left as they were.
        return {false, QString::fromUtf8(e.what())};
    }
    // Redraws the saved day's marks, but only after a successful write.
    frmSched2::loadedPlanner()->LoadCalendarImages(day, 1);
    return {true, {}};
}

void DiscardEntryAppointment(dayview::Appointment* appointment) {
    // The bar is removed only when the planner is already loaded, so a discard never loads it.
    // EntryKey is cleared in both cases.
    if (appointment && frmSched2::isLoaded()) frmSched2::loadedPlanner()->DayView->remove(appointment->key());
    EntryKey.clear();
}
