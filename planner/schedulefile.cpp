/*
 * Parses a schedule file's bytes into competitions, refusing the whole file at its first fault.
 * The text is decoded as UTF-8, a leading byte-order mark is dropped and every line ending becomes
 * a newline. Trailing blank lines are trimmed before the marker check, and each later line then
 * gives one Competition whose start and end lie on its own date.
 */
#include "planner/schedulefile.h"

#include "planner/calendarentries.h"

#include <QStringList>

namespace planner {

namespace {
// Field n (from 1) of a TAB-separated line, without outer blanks.
QString field(const QStringList& fields, int n) { return n <= fields.size() ? fields.at(n - 1).trimmed() : QString(); }

// Every refusal carries an empty Schedule, so a rejected file never hands over any competitions.
ScheduleRead refused(reader::Status status, const QString& reason, int line = 0) {
    return {reader::Result::refused(status, reason, line), {}};
}

ScheduleRead bad(int line, const QString& problem) {
    return refused(
        reader::Status::Bad,
        QStringLiteral("Line %1 of the schedule file is not valid: %2. Nothing was imported.").arg(line).arg(problem),
        line);
}

ScheduleRead empty() { return refused(reader::Status::Empty, QStringLiteral("The schedule file is empty.")); }
}  // namespace

ScheduleRead readSchedule(const QByteArray& bytes) {
    if (bytes.isEmpty()) return empty();
    QString text = QString::fromUtf8(bytes);
    if (text.startsWith(QChar(0xFEFF))) text.remove(0, 1);
    // CRLF must be replaced before lone CRs; the other order would turn each CRLF into two breaks,
    // and the blank line between them would fail as a line with no name.
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    text.replace(u'\r', u'\n');
    QStringList lines = text.split(u'\n');
    // Blank lines after the last competition are the file's end, not lines.
    while (!lines.isEmpty() && lines.last().trimmed().isEmpty()) lines.removeLast();
    if (lines.isEmpty()) return empty();
    // The marker must match exactly, blanks included, so a file whose first line is blank is
    // NotThisKind, not Empty.
    if (lines.first() != ScheduleMarker)
        return refused(reader::Status::NotThisKind, QStringLiteral("This file is not a recognised schedule."));
    ScheduleRead read;
    for (int i = 1; i < lines.size(); ++i) {
        const int number = i + 1;
        const QStringList fields = lines.at(i).split(u'\t');
        Competition c;
        c.line = number;
        c.name = field(fields, 1);
        if (c.name.isEmpty()) return bad(number, QStringLiteral("it has no competition name"));
        // Field 2 is never read.
        const QString dateText = field(fields, 3);
        c.date = readDate(dateText);
        if (!c.date.isValid()) return bad(number, QStringLiteral("\"%1\" is not a date").arg(dateText));
        const QString startText = field(fields, 4);
        const QTime start = readTime(startText);
        if (!start.isValid()) return bad(number, QStringLiteral("\"%1\" is not a start time").arg(startText));
        const QString endText = field(fields, 5);
        const QTime end = readTime(endText);
        if (!end.isValid()) return bad(number, QStringLiteral("\"%1\" is not an end time").arg(endText));
        // Equal times pass; since both times are placed on the same date, an end earlier than the
        // start cannot run past midnight and is refused.
        if (end < start) return bad(number, QStringLiteral("it ends before it starts"));
        c.start = QDateTime(c.date, start);
        c.end = QDateTime(c.date, end);
        read.value.competitions.push_back(c);
    }
    return read;
}

}  // namespace planner
