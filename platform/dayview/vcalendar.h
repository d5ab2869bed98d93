#pragma once
// vCalendar 1.0 writer (.vcs files): one VEVENT per event with DTSTART, DTEND
// and SUMMARY, local times without a zone, CR LF line ends. Texts are UTF-8
// (marked CHARSET=UTF-8 when not plain ASCII) with backslash, ";" and ","
// escaped and line breaks written as "\n"; lines longer than 75 octets fold
// (CR LF and a blank), never inside a character.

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
// Writes the text to `fileName`; false when the file cannot be written, with
// the reason in `error` when one is given.
bool writeVCalendar(const QString& fileName, const QList<CalendarEvent>& events, QString* error = nullptr);

}  // namespace dayview
