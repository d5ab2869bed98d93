#include "platform/dayview/vcalendar.h"

#include <QSaveFile>

namespace dayview {

namespace {

const QByteArray crlf("\r\n");

QByteArray stamp(const QDateTime& moment) {
    return moment.toString(QStringLiteral("yyyyMMdd'T'HHmmss")).toLatin1();
}

bool plainAscii(const QString& text) {
    for (QChar c : text)
        if (c.unicode() < 0x20 || c.unicode() > 0x7e) return false;
    return true;
}

// A property line of at most 75 octets per physical line: continuation lines
// start with a blank.
QByteArray folded(const QByteArray& line) {
    QByteArray out;
    int pos = 0;
    int room = 75;
    while (line.size() - pos > room) {
        out += line.mid(pos, room) + crlf + ' ';
        pos += room;
        room = 74;
    }
    return out + line.mid(pos) + crlf;
}

// Quoted-printable with soft line breaks ("=" at the end of a line).
QByteArray quotedPrintable(const QByteArray& name, const QByteArray& utf8) {
    QByteArray out = name + ";CHARSET=UTF-8;ENCODING=QUOTED-PRINTABLE:";
    int lineLength = out.size();
    for (unsigned char c : utf8) {
        QByteArray piece;
        if (c >= 33 && c <= 126 && c != '=')
            piece = QByteArray(1, char(c));
        else
            piece = '=' + QByteArray::number(c, 16).toUpper().rightJustified(2, '0');
        if (lineLength + piece.size() > 74) {
            out += '=' + crlf;
            lineLength = 0;
        }
        out += piece;
        lineLength += piece.size();
    }
    return out + crlf;
}

QByteArray textProperty(const QByteArray& name, const QString& text) {
    if (plainAscii(text)) return folded(name + ':' + text.toLatin1());
    return quotedPrintable(name, text.toUtf8());
}

}  // namespace

QByteArray vCalendarText(const QList<CalendarEvent>& events) {
    QByteArray out;
    out += "BEGIN:VCALENDAR" + crlf;
    out += "PRODID:-//Verbeno//Day Planner//EN" + crlf;
    out += "VERSION:1.0" + crlf;
    for (const CalendarEvent& e : events) {
        out += "BEGIN:VEVENT" + crlf;
        out += "DTSTART:" + stamp(e.start) + crlf;
        out += "DTEND:" + stamp(e.end) + crlf;
        out += textProperty("SUMMARY", e.summary);
        out += "END:VEVENT" + crlf;
    }
    out += "END:VCALENDAR" + crlf;
    return out;
}

bool writeVCalendar(const QString& fileName, const QList<CalendarEvent>& events) {
    QSaveFile file(fileName);
    if (!file.open(QIODevice::WriteOnly)) return false;
    file.write(vCalendarText(events));
    return file.commit();
}

}  // namespace dayview
