/*
 * Reads the date and time texts of calendar rows, finds an athlete's next free entry key, rewrites
 * one calendar row, and turns calendar rows into day marks. readDateTime splits its text at the
 * first blank and hands the parts to readDate and readTime. dayMarks passes each row through
 * markPicture and groups the rows that count under the day readDate finds. writeCalendarEntry
 * deletes and then inserts inside one db::Transaction.
 */
#include "planner/calendarentries.h"

#include "platform/db/database.h"
#include "platform/text/numtext.h"

#include <QLocale>
#include <QRegularExpression>

namespace planner {

// An invalid moment gives an empty string, which readDateTime reads back as invalid.
QString storedDateTime(const QDateTime& moment) {
    return moment.isValid() ? moment.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")) : QString();
}

QTime readTime(const QString& text) {
    // Hour of one or two digits, optional minutes and seconds, then an optional a or p with an
    // optional "m" and dots, so "9 am", "9:00 A.M." and "21:30:15" all match.
    static const QRegularExpression form(
        QStringLiteral("^(\\d{1,2})(?::(\\d{2}))?(?::(\\d{2}))?\\s*([ap])?(?:\\.?m\\.?)?$"),
        QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch m = form.match(text.trimmed());
    if (!m.hasMatch()) return {};
    int hour = m.captured(1).toInt();
    const bool hasMinutes = !m.captured(2).isEmpty();
    const int minute = hasMinutes ? m.captured(2).toInt() : 0;
    const int second = m.captured(3).isEmpty() ? 0 : m.captured(3).toInt();
    const QString half = m.captured(4).toLower();
    if (half.isEmpty()) {
        // A bare number is no time of day; a 24-hour time needs its minutes.
        if (!hasMinutes || hour > 23) return {};
    } else {
        if (hour < 1 || hour > 12) return {};
        // 12 AM is midnight and 12 PM noon: 12 becomes 0 first, so "12 pm" ends at 0 + 12 = 12 and
        // "9 pm" at 21.
        if (hour == 12) hour = 0;
        if (half == u"p") hour += 12;
    }
    // Minutes and seconds are checked only after matching, since the pattern allows any two digits
    // such as "9:75".
    if (minute > 59 || second > 59) return {};
    return QTime(hour, minute, second);
}

QDate readDate(const QString& text) {
    const QString t = text.trimmed();
    static const QRegularExpression iso(QStringLiteral("^\\d{4}-\\d{2}-\\d{2}$"));
    // Only the digit shape is matched here; a day such as "2003-02-30" still comes back invalid
    // from fromString.
    if (iso.match(t).hasMatch()) return QDate::fromString(t, QStringLiteral("yyyy-MM-dd"));
    // The regional short date, with a four- or a two-digit year.
    QString shortForm = QLocale().dateFormat(QLocale::ShortFormat);
    QString longYear = shortForm;
    // A short format with only "yy" is widened, so "6/14/2003" keeps its full year on this first
    // try.
    if (!longYear.contains(QStringLiteral("yyyy"))) longYear.replace(QStringLiteral("yy"), QStringLiteral("yyyy"));
    // A year before 1 ("3/5/-2000") has no stored form: it is no date.
    QDate d = QLocale().toDate(t, longYear);
    if (d.isValid()) return d.year() >= 1 ? d : QDate();
    QString twoDigit = shortForm;
    twoDigit.replace(QStringLiteral("yyyy"), QStringLiteral("yy"));
    d = QLocale().toDate(t, twoDigit);
    // Two-digit years: 30 to 99 lie in the 1900s, 00 to 29 in the 2000s.
    if (d.isValid() && d.year() < 1930) d = d.addYears(100);
    // The year is checked again, so a two-digit read that lands before year 1 is still refused.
    return d.isValid() && d.year() >= 1 ? d : QDate();
}

QDateTime readDateTime(const QString& text) {
    const QString t = text.trimmed();
    if (t.isEmpty()) return {};
    // The date is everything before the first blank and the rest goes whole to readTime, so
    // "3/5/2003 9:00:00 AM" splits into "3/5/2003" and "9:00:00 AM".
    const int blank = t.indexOf(u' ');
    const QDate day = readDate(blank < 0 ? t : t.left(blank));
    if (!day.isValid()) return {};
    if (blank < 0) return QDateTime(day, QTime(0, 0));
    const QTime time = readTime(t.mid(blank + 1));
    // A time that does not read voids the whole value rather than falling back to midnight.
    if (!time.isValid()) return {};
    return QDateTime(day, time);
}

// The key is written in decimal: ("Exercise", 12) gives "Exercise", TAB, "12".
QString itemData(const QString& type, qint64 key) { return itemData(type, QString::number(key)); }
QString itemData(const QString& type, const QString& key) { return type + u'\t' + key; }

qint64 nextEntryKey(const db::Database& database, const QString& userId) {
    // Detail keys are stored as text; every table that carries an entry's key counts.
    static const QString sql = QStringLiteral(
        "SELECT MAX(k) FROM ("
        " SELECT MAX(CAST(\"Key\" AS INTEGER)) AS k FROM calendar WHERE User_ID = ?1"
        " UNION ALL SELECT MAX(CAST(\"Key\" AS INTEGER)) FROM Daily_Exercise WHERE User_ID = ?1"
        " UNION ALL SELECT MAX(CAST(\"Key\" AS INTEGER)) FROM Daily_Weights WHERE User_ID = ?1"
        " UNION ALL SELECT MAX(CAST(\"Key\" AS INTEGER)) FROM Daily_Intervals WHERE User_ID = ?1"
        " UNION ALL SELECT MAX(CAST(\"Key\" AS INTEGER)) FROM Daily_Psych WHERE User_ID = ?1"
        " UNION ALL SELECT MAX(CAST(\"Key\" AS INTEGER)) FROM Daily_Templates WHERE User_ID = ?1"
        " UNION ALL SELECT MAX(CAST(\"Key\" AS INTEGER)) FROM HRM WHERE User_ID = ?1)");
    const QVariant largest = database.scalar(sql, {userId});
    // MAX over no rows at all is Null, taken as 0. Largest keys of 7 in calendar and 12 in HRM
    // give 13.
    const qint64 k = largest.isValid() && !largest.isNull() ? largest.toLongLong() : 0;
    // A largest key of 0 or below still gives 1.
    return std::max<qint64>(k, 0) + 1;
}

void writeCalendarEntry(db::Database& database, const QString& userId, qint64 key, const CalendarEntry& entry,
                        const QDate& fromDay) {
    db::Transaction t(database);
    // The delete matches day, key and type, so a row of the same key under another type stays.
    // Moving an entry from 3/5 to 3/6 passes 3/5 as fromDay, so the old row goes.
    database.exec(QStringLiteral("DELETE FROM calendar WHERE User_ID = ? AND \"Date\" = ? AND \"Key\" = ? "
                                 "AND WorkoutType = ?"),
                  {userId, txt::isoDate(fromDay.isValid() ? fromDay : entry.day), key, entry.workoutType});
    database.exec(QStringLiteral("INSERT INTO calendar (User_ID, \"Date\", \"Key\", Name, WorkoutType, StartTime, "
                                 "EndTime, Image) VALUES (?, ?, ?, ?, ?, ?, ?, ?)"),
                  {userId, txt::isoDate(entry.day), key, entry.name, entry.workoutType, entry.start, entry.end,
                   entry.image});
    t.commit();
}

bool markPicture(const QString& workoutType, const QString& imageText, MarkPicture* picture) {
    if (workoutType.compare(TypeAppointment, Qt::CaseInsensitive) == 0) {
        *picture = {MarkPicture::Item, 4};
        return true;
    }
    // A number below 1 or above 54 returns false and leaves *picture as it was.
    const qint64 n = txt::toWhole(txt::val(imageText));
    // A number beyond the picture list names no picture: such a row counts as none.
    if (n < 1 || n > 54) return false;
    *picture = {MarkPicture::Exercise, int(n)};
    return true;
}

std::map<QDate, std::vector<MarkPicture>> dayMarks(const db::Database& database, const QString& userId,
                                                   const QDate& day) {
    // The rows are ordered by date and then by rowid, so the pictures of a day follow the order in
    // which the rows were stored.
    const db::Rows rows =
        day.isValid()
            ? database.select(QStringLiteral("SELECT \"Date\", WorkoutType, Image FROM calendar WHERE User_ID = ? "
                                             "AND \"Date\" = ? ORDER BY \"Date\", rowid"),
                              {userId, txt::isoDate(day)})
            : database.select(QStringLiteral("SELECT \"Date\", WorkoutType, Image FROM calendar WHERE User_ID = ? "
                                             "ORDER BY \"Date\", rowid"),
                              {userId});
    std::map<QDate, std::vector<MarkPicture>> marks;
    for (const db::Row r : rows) {
        MarkPicture p;
        // Rows that show nothing are dropped before their date is read; a day with none of its
        // rows counting gets no map entry.
        if (!markPicture(r.text(1), r.text(2), &p)) continue;
        const QDate d = readDate(r.text(0));
        // A date text that does not read drops its row.
        if (d.isValid()) marks[d].push_back(p);
    }
    return marks;
}

}  // namespace planner
