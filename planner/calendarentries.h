#pragma once
// Calendar entries: one `calendar` row per scheduled thing of an athlete
// (endurance or strength workout, appointment, imported competition). The
// detail rows of the logs carry the entry's key.
//
// Keys are unique among all of an athlete's entries: a new entry takes the
// largest key the athlete has ever used (calendar and detail rows) plus one,
// so it can never share rows with another entry.

#include <QDate>
#include <QDateTime>
#include <QList>
#include <QString>
#include <map>
#include <vector>

namespace db {
class Database;
class Row;
}  // namespace db

namespace planner {

// The entry types stored in calendar.WorkoutType.
inline const QString TypeExercise = QStringLiteral("Exercise");
inline const QString TypeStrength = QStringLiteral("Strength");
inline const QString TypeAppointment = QStringLiteral("Appointment");
inline const QString TypeCompetition = QStringLiteral("Competition");

// Stored form of an entry's start and end: "YYYY-MM-DD hh:mm:ss".
QString storedDateTime(const QDateTime& moment);
// Reads a stored start or end back. Takes the stored form, "YYYY-MM-DD hh:mm",
// a bare "YYYY-MM-DD" (midnight) and the regional short date with a 12- or
// 24-hour time ("3/5/2003 9:00:00 AM"). Invalid when the text is none of these.
QDateTime readDateTime(const QString& text);
// Reads a time of day: "9:00 AM", "9:00:00 PM", "9 am", "21:30", "21:30:15".
// Invalid when the text is no time.
QTime readTime(const QString& text);
// Reads a date: "YYYY-MM-DD" or the regional short date ("6/14/2003", "6/14/03").
QDate readDate(const QString& text);

// The entry's item data as the day view carries it: type, TAB, key.
QString itemData(const QString& type, qint64 key);
QString itemData(const QString& type, const QString& key);

// The next free key of an athlete: one more than the largest key of any of
// the athlete's calendar or detail rows (1 for the first entry).
qint64 nextEntryKey(const db::Database& database, const QString& userId);

// The calendar row as the planner writes it.
struct CalendarEntry {
    QString name;
    QString workoutType;
    QDate day;
    QString start;  // stored date-time text
    QString end;
    int image = 0;
};

// Replaces the athlete's row of that day, key and type by a new row with
// exactly these values (one transaction). Cals, duration, Intensity and
// Complete are empty afterwards until the caller fills them.
// With a valid `fromDay` the row replaced is the one of that day (an entry
// moved to another day keeps its key).
void writeCalendarEntry(db::Database& database, const QString& userId, qint64 key, const CalendarEntry& entry,
                        const QDate& fromDay = QDate());

// A picture of a day mark: number n of the exercise pictures (1..54) or of
// the item pictures (1..4).
struct MarkPicture {
    enum List { Exercise, Item } list = Exercise;
    int number = 0;
    bool operator==(const MarkPicture&) const = default;
};

// Whether a calendar row counts for its day's mark, and with which picture:
// an appointment always shows the clock (item picture 4); another entry its
// exercise picture when the number names one (1..54); others show nothing.
bool markPicture(const QString& workoutType, const QString& imageText, MarkPicture* picture);

// The marks of the athlete's days: for each day with counting rows, their
// pictures in the order of the rows. With a valid `day` only that day is read.
std::map<QDate, std::vector<MarkPicture>> dayMarks(const db::Database& database, const QString& userId,
                                                   const QDate& day = QDate());

}  // namespace planner
