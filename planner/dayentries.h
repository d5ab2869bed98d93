#pragma once
// Whole entries with their detail rows: reading a day's entries, deleting an
// entry, copying an entry to another day. Each change of one entry runs in one
// transaction, so an entry is never left half deleted or half copied.

#include <QDate>
#include <QDateTime>
#include <QString>
#include <vector>

namespace db {
class Database;
}

namespace planner {

// One calendar row of a day, as read.
struct DayEntry {
    qint64 rowId = 0;
    qint64 key = 0;
    QString name;
    QString workoutType;
    QString start;  // as stored
    QString end;
    int image = 0;
};

// The athlete's calendar rows of a day, in the order they were written.
std::vector<DayEntry> dayEntries(const db::Database& database, const QString& userId, const QDate& day);

// Deletes an entry of the day with its rows: the strength sets (type
// "Strength") or the endurance workout and its intervals (other types), the
// calendar rows of the key, the heart-rate recordings, the questionnaire and
// the custom field sheets.
void deleteEntry(db::Database& database, const QString& userId, const QDate& day, const QString& workoutType,
                 qint64 key, const QString& name);

// Copies an entry to another day under a new key with new times: its calendar
// row and its strength sets or endurance workout, every other column kept.
// Intervals, questionnaire, heart-rate recordings and field sheets stay behind.
void copyEntry(db::Database& database, const QString& userId, const QDate& fromDay, const DayEntry& entry,
               const QDate& toDay, qint64 newKey, const QDateTime& newStart, const QDateTime& newEnd);

// Writes new times of an entry that was moved or resized: its calendar row
// and its strength sets or endurance workout rows.
void moveEntry(db::Database& database, const QString& userId, const QDate& day, const QString& workoutType,
               qint64 key, const QString& name, const QDateTime& start, const QDateTime& end);

}  // namespace planner
