#pragma once
// vCalendar 1.0 writer (.vcs files): one VEVENT per event with DTSTART, DTEND
// and SUMMARY, local times without a zone, CR LF line ends. Texts outside
// printable ASCII, or holding line breaks, go out as quoted-printable UTF-8;
// long lines are folded as the format allows.

#include <QByteArray>
#include <QDateTime>
#include <QList>
#include <QString>

namespace dayview {

struct CalendarEvent {
    QString summary;
    QDateTime start;
    QDateTime end;
};

QByteArray vCalendarText(const QList<CalendarEvent>& events);
// Writes the text to `fileName`; false when the file cannot be written.
bool writeVCalendar(const QString& fileName, const QList<CalendarEvent>& events);

}  // namespace dayview
