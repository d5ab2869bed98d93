/*
 * Runs the dialog that schedules a new appointment or edits the calendar entry named by the global
 * EntryKey. showModal builds the dialog, fills it through Form_Load and runs it modally; the
 * dialog deletes itself on close. Form_Load decides between new and existing by EntryKey and loads
 * the stored row for an existing entry. cmdSave_Click checks the times and then either adds a bar
 * and stores a new entry, or rewrites the existing row and updates its bar. The type box is stored
 * as the entry's image index, and new entries are always of TypeAppointment.
 */
#include "planner/frmAppointment.h"
#include "base/failure.h"
#include "base/forms.h"

#include "base/procedures.h"
#include "base/globals.h"
#include "base/theme.h"
#include "planner/calendarentries.h"
#include "planner/frmSched2.h"
#include "planner/planner.h"
#include "platform/calendar/monthcalendar.h"
#include "platform/dayview/dayview.h"
#include "platform/edits/dateedit.h"
#include "platform/edits/timeedit.h"
#include "platform/lists/combobox.h"
#include "platform/messages/messages.h"
#include "platform/text/numtext.h"

#include <QApplication>
#include <QGridLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>

namespace {
constexpr int MaxAppointmentText = 254;
}

int frmAppointment::showModal() {
    auto* dialog = new frmAppointment;
    // With WA_DeleteOnClose the dialog frees itself when closed, so no caller keeps the pointer.
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->Form_Load();
    return msg::execModal(dialog);
}

// The planner's window becomes the parent when the planner is loaded; otherwise the dialog has no
// parent.
frmAppointment::frmAppointment() : QDialog(frmSched2::isLoaded() ? frmSched2::loadedPlanner()->window() : nullptr) {
    setObjectName(QStringLiteral("frmAppointment"));
    setWindowTitle(QStringLiteral("Schedule Appointment"));
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);

    txtAppt = new QPlainTextEdit(this);
    txtAppt->setObjectName(QStringLiteral("txtAppt"));
    txtAppt->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    txtAppt->setTabChangesFocus(true);
    cboDate = new edits::DateEdit(this);
    cboDate->setObjectName(QStringLiteral("cboDate"));
    txtStartTime = new edits::TimeEdit(this);
    txtStartTime->setObjectName(QStringLiteral("txtStartTime"));
    txtEndTime = new edits::TimeEdit(this);
    txtEndTime->setObjectName(QStringLiteral("txtEndTime"));
    cboType = new lists::ComboBox(this);
    cboType->setObjectName(QStringLiteral("cboType"));
    cmdSave = new QPushButton(QStringLiteral("&Schedule"), this);
    cmdSave->setObjectName(QStringLiteral("cmdSave"));
    cmdSave->setToolTip(QStringLiteral("Save and Schedule this workout"));
    cmdSave->setAutoDefault(false);

    auto* grid = new QGridLayout(this);
    grid->addWidget(new QLabel(QStringLiteral("Appt"), this), 0, 0, Qt::AlignTop);
    grid->addWidget(txtAppt, 0, 1, 1, 5);
    grid->addWidget(new QLabel(QStringLiteral("Date"), this), 1, 0);
    grid->addWidget(cboDate, 1, 1);
    grid->addWidget(new QLabel(QStringLiteral("Type"), this), 1, 2);
    grid->addWidget(cboType, 1, 3, 1, 3);
    grid->addWidget(new QLabel(QStringLiteral("Start"), this), 2, 0);
    grid->addWidget(txtStartTime, 2, 1);
    grid->addWidget(new QLabel(QStringLiteral("End"), this), 2, 2);
    grid->addWidget(txtEndTime, 2, 3);
    grid->addWidget(cmdSave, 2, 4, 1, 2);
    grid->setColumnStretch(1, 1);
    grid->setColumnStretch(3, 1);
    setTabOrder(txtAppt, cboDate);
    // The dialog opens at the larger of the fixed size and the layout's size hint in each
    // dimension.
    resize(std::max(pixels(5085), sizeHint().width()), std::max(pixels(2640), sizeHint().height()));

    connect(txtAppt, &QPlainTextEdit::textChanged, this, &frmAppointment::txtAppt_Change);
    connect(cmdSave, &QPushButton::clicked, this, &frmAppointment::cmdSave_Click);
}

QString frmAppointment::GetLocalDate() const { return txt::isoDate(cboDate->value()); }

void frmAppointment::Form_Load() {
    CenterForm(this);
    applyFormBackColor(this);
    for (const char* kind : {"Appointment", "Competition", "Testing"}) cboType->addItem(QString::fromLatin1(kind));
    cboType->setListIndex(0);
    // A non-empty EntryKey means an existing entry; the button then reads "Update" once its row is
    // found.
    existing_ = !EntryKey.isEmpty();
    if (existing_) {
        try {
            const db::Rows rows = UserDb.select(
                QStringLiteral("SELECT Name, StartTime, EndTime, Image FROM calendar WHERE User_ID = ? AND \"Date\" = ? "
                               "AND \"Key\" = ? ORDER BY rowid LIMIT 1"),
                {CurrentUserID, GetCalendarDate(), txt::toWhole(txt::val(EntryKey))});
            if (!rows.empty()) {
                const db::Row r = rows.first();
                txtAppt->setPlainText(r.text(0));
                const QDateTime start = planner::readDateTime(r.text(1));
                const QDateTime end = planner::readDateTime(r.text(2));
                // A start at midnight reads as 12:00 AM; an end at midnight leaves the box empty.
                txtStartTime->setTime(start.isValid() ? start.time() : QTime(0, 0));
                if (end.isValid() && end.time() != QTime(0, 0))
                    txtEndTime->setTime(end.time());
                else
                    txtEndTime->setText(QString());
                // The stored Image value picks the type, clamped to the three items so an
                // out-of-range value still selects one.
                cboType->setListIndex(std::clamp(int(r.integer(3)), 0, 2));
                // An existing entry's times cannot be edited here, so the save rewrites the times
                // that were loaded.
                txtStartTime->setEnabled(false);
                txtEndTime->setEnabled(false);
                cmdSave->setText(QStringLiteral("&Update"));
            }
        } catch (const std::exception& e) {
            ShowFailure(e);
        }
    } else {
        const QTime start = NewEntryStart.time().isValid() ? NewEntryStart.time() : QTime(9, 0);
        txtStartTime->setTime(start);
        // Half an hour, kept within the day.
        txtEndTime->setTime(start.secsTo(QTime(23, 59)) >= 1800 ? start.addSecs(1800) : QTime(23, 59));
    }
    cboDate->setValue(SelectedDay());
    // Running the change handler once sets the Schedule button's enabled state for the loaded
    // text.
    txtAppt_Change();
    // Pops one level of any override cursor that is in effect.
    QApplication::restoreOverrideCursor();
}

void frmAppointment::txtAppt_Change() {
    if (txtAppt->toPlainText().size() > MaxAppointmentText) {
        QString t = txtAppt->toPlainText().left(MaxAppointmentText);
        // setPlainText fires textChanged again; that second call finds the text within the limit
        // and sets the button's enabled state.
        txtAppt->setPlainText(t);
        QTextCursor c = txtAppt->textCursor();
        // setPlainText puts the cursor at the start, so it is moved back to the end where typing
        // went on.
        c.movePosition(QTextCursor::End);
        txtAppt->setTextCursor(c);
        return;
    }
    cmdSave->setEnabled(!txtAppt->toPlainText().isEmpty());
}

void frmAppointment::cmdSave_Click() {
    const QDate day = cboDate->value();
    const QTime startTime = txtStartTime->time();
    const QTime endTime = txtEndTime->time();
    // An empty or invalid time becomes -1, so it fails the check below.
    const int startMinutes = startTime.isValid() ? startTime.hour() * 60 + startTime.minute() : -1;
    const int endMinutes = endTime.isValid() ? endTime.hour() * 60 + endTime.minute() : -1;
    // The end must be strictly later than the start: 9:00 to 9:00 is refused.
    if (startMinutes < 0 || endMinutes <= startMinutes) {
        msg::info(QStringLiteral("Please check your start and end times before scheduling."));
        return;
    }
    // Seconds are dropped, so entries are stored to the minute.
    const QDateTime start(day, QTime(startTime.hour(), startTime.minute()));
    const QDateTime end(day, QTime(endTime.hour(), endTime.minute()));
    const QString text = txtAppt->toPlainText().trimmed();
    // A list index of -1, meaning nothing is selected, is stored as 0.
    const int kind = std::max(0, cboType->listIndex());
    frmSched2* planner = frmSched2::loadedPlanner();

    if (!existing_) {
        // New entries are always stored as appointments; the type box only sets the stored kind.
        dayview::Appointment* added = AddEntryAppointment(text, start, end, planner::TypeAppointment);
        if (!added) {
            msg::info(QStringLiteral("Appointment is out of range, please verify start and end times."));
            return;
        }
        const CalendarSave saved = SaveCalendarEntry(text, planner::TypeAppointment, day,
                                                     planner::storedDateTime(start), planner::storedDateTime(end), kind);
        if (!saved) {
            // Nothing was stored: no bar may stand for it, and the dialog keeps what was typed.
            DiscardEntryAppointment(added);
            ShowFailure(QStringLiteral("The appointment could not be saved: ") + saved.error);
            return;
        }
        msg::info(QStringLiteral("Appointment Scheduled."));
        close();
        return;
    }

    // The bar of this entry; the selected one when the view holds no bar of its key.
    dayview::Appointment* a = nullptr;
    for (dayview::Appointment* candidate : planner->DayView->appointments())
        if (GetTabField(candidate->executeParameters(), 2) == EntryKey.trimmed()) a = candidate;
    if (!a) a = planner->DayView->selected();
    if (!a) {
        msg::info(QStringLiteral("Can't save appointment, please verify date, start and end times."));
        return;
    }
    // The calendar's current day is passed as the entry's old day, so the stored row is found
    // there even when the date box moved it.
    const QDate oldDay = planner->CalView->value();
    try {
        const qint64 key = txt::toWhole(txt::val(EntryKey));
        planner::writeCalendarEntry(UserDb, CurrentUserID, key,
                                    {text, planner::TypeAppointment, day, planner::storedDateTime(start),
                                     planner::storedDateTime(end), kind},
                                    oldDay);
        // The bar shows the untrimmed text, while the trimmed text was stored.
        a->setText(txtAppt->toPlainText());
        a->setTimes(start, end);
    } catch (const std::exception& e) {
        ShowFailure(e);
        return;
    }
    msg::info(QStringLiteral("Appointment Updated."));
    // Both the old and the new day's calendar pictures are refreshed, and the calendar then moves
    // to the new day.
    planner->LoadCalendarImages(oldDay, 1);
    planner->LoadCalendarImages(day, 1);
    planner->CalView->setValue(day);
    close();
}
