#include "platform/dayview/vcalendar.h"

#include "platform/files/wholefile.h"

namespace dayview {

namespace {

const QByteArray crlf("\r\n");

QByteArray stamp(const QDateTime& moment) {
    return moment.toString(QStringLiteral("yyyyMMdd'T'HHmmss")).toLatin1();
}

// A text value as calendar readers take it whole: backslash, ";" and "," are
// escaped, a line break becomes "\n", other control characters are dropped.
QByteArray escapedText(const QString& text) {
    QString out;
    out.reserve(text.size() + 8);
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c == u'\\' || c == u';' || c == u',') {
            out += u'\\';
            out += c;
        } else if (c == u'\r' || c == u'\n') {
            if (c == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n') ++i;  // CR LF is one break
            out += QStringLiteral("\\n");
        } else if (c == u'\t' || (c.unicode() >= 0x20 && c.unicode() != 0x7f)) {
            out += c;
        }
    }
    return out.toUtf8();
}

// A property line of at most 75 octets per physical line: continuation lines
// start with a blank. A line never breaks inside a UTF-8 character.
QByteArray folded(const QByteArray& line) {
    QByteArray out;
    qsizetype pos = 0;
    qsizetype room = 75;
    while (line.size() - pos > room) {
        qsizetype cut = pos + room;
        while (cut > pos && (static_cast<unsigned char>(line[cut]) & 0xC0) == 0x80) --cut;  // a continuation byte
        if (cut == pos) cut = pos + room;  // no character start at all: not UTF-8, cut anywhere
        out += line.mid(pos, cut - pos) + crlf + ' ';
        pos = cut;
        room = 74;
    }
    return out + line.mid(pos) + crlf;
}

QByteArray textProperty(const QByteArray& name, const QString& text) {
    const QByteArray value = escapedText(text);
    bool ascii = true;
    for (const char c : value)
        if (static_cast<unsigned char>(c) > 0x7e) ascii = false;
    // Readers of the older format assume ASCII unless told otherwise.
    return folded(name + (ascii ? QByteArray(":") : QByteArray(";CHARSET=UTF-8:")) + value);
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

bool writeVCalendar(const QString& fileName, const QList<CalendarEvent>& events, QString* error) {
    return files::writeWhole(fileName, vCalendarText(events), error);
}

}  // namespace dayview
