#include "planner/schedulefile.h"

#include "planner/calendarentries.h"

#include <QStringList>

namespace planner {

namespace {
// Field n (from 1) of a TAB-separated line, without outer blanks.
QString field(const QStringList& fields, int n) { return n <= fields.size() ? fields.at(n - 1).trimmed() : QString(); }

Schedule bad(int line, const QString& problem) {
    Schedule s;
    s.status = Schedule::BadLine;
    s.badLine = line;
    s.problem = problem;
    return s;
}
}  // namespace

Schedule readSchedule(const QByteArray& bytes) {
    Schedule schedule;
    if (bytes.isEmpty()) {
        schedule.status = Schedule::Empty;
        return schedule;
    }
    QString text = QString::fromUtf8(bytes);
    if (text.startsWith(QChar(0xFEFF))) text.remove(0, 1);
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    text.replace(u'\r', u'\n');
    QStringList lines = text.split(u'\n');
    // Blank lines after the last competition are the file's end, not lines.
    while (!lines.isEmpty() && lines.last().trimmed().isEmpty()) lines.removeLast();
    if (lines.isEmpty()) {
        schedule.status = Schedule::Empty;
        return schedule;
    }
    if (lines.first() != ScheduleMarker) {
        schedule.status = Schedule::NotASchedule;
        return schedule;
    }
    for (int i = 1; i < lines.size(); ++i) {
        const int number = i + 1;
        const QStringList fields = lines.at(i).split(u'\t');
        Competition c;
        c.line = number;
        c.name = field(fields, 1);
        if (c.name.isEmpty()) return bad(number, QStringLiteral("it has no competition name"));
        const QString dateText = field(fields, 3);
        c.date = readDate(dateText);
        if (!c.date.isValid()) return bad(number, QStringLiteral("\"%1\" is not a date").arg(dateText));
        const QString startText = field(fields, 4);
        const QTime start = readTime(startText);
        if (!start.isValid()) return bad(number, QStringLiteral("\"%1\" is not a start time").arg(startText));
        const QString endText = field(fields, 5);
        const QTime end = readTime(endText);
        if (!end.isValid()) return bad(number, QStringLiteral("\"%1\" is not an end time").arg(endText));
        if (end < start) return bad(number, QStringLiteral("it ends before it starts"));
        c.start = QDateTime(c.date, start);
        c.end = QDateTime(c.date, end);
        schedule.competitions.push_back(c);
    }
    return schedule;
}

}  // namespace planner
