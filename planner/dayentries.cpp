/*
 * Reads, deletes, copies and moves calendar entries together with the rows that hang off them in
 * other tables. An entry's "Strength" type picks Daily_Weights as its detail table and every other
 * type picks Daily_Exercise. Each change runs inside one db::Transaction, committed only after its
 * last statement. The Key is passed as text to the detail and side tables but as a number to the
 * calendar table. Copies are made column by column from SELECT * rows, so a table's new columns
 * are copied without code changes.
 */
#include "planner/dayentries.h"

#include "planner/calendarentries.h"
#include "platform/db/database.h"
#include "platform/text/numtext.h"

#include <QStringList>

namespace planner {

namespace {
// The type match ignores case, so "strength" also selects the strength tables.
bool isStrength(const QString& type) { return type.compare(TypeStrength, Qt::CaseInsensitive) == 0; }

// The detail table of an entry type: strength sets, or the endurance workout
// (appointments and competitions have no rows there).
QString detailTable(const QString& type) {
    return isStrength(type) ? QStringLiteral("Daily_Weights") : QStringLiteral("Daily_Exercise");
}

// Inserts a copy of a row into `table` (column names as the database gave
// them), with some columns replaced.
void insertCopy(db::Database& database, const QString& table, const db::Rows& rows, int index,
                const QMap<QString, QVariant>& replaced) {
    // Builds the column list, the placeholders and the values in the same column order, so the Nth
    // value always lands in the Nth column.
    QStringList names;
    QStringList marks;
    db::Params values;
    const db::Row row = rows[index];
    for (int c = 0; c < rows.columnCount(); ++c) {
        const QString name = rows.columnNames().at(c);
        // Each column name is double-quoted, with embedded quotes doubled, so names such as "Key"
        // or "Date" are taken as identifiers.
        names << u'"' + QString(name).replace(u'"', QStringLiteral("\"\"")) + u'"';
        marks << QStringLiteral("?");
        bool found = false;
        // Replacement keys match column names without regard to case; a key naming no column of
        // the row is simply not used.
        for (auto it = replaced.begin(); it != replaced.end(); ++it) {
            if (it.key().compare(name, Qt::CaseInsensitive) == 0) {
                values.push_back(it.value());
                found = true;
                break;
            }
        }
        if (!found) values.push_back(row.value(c));
    }
    database.exec(QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)").arg(table, names.join(u','), marks.join(u',')),
                  values);
}
}  // namespace

std::vector<DayEntry> dayEntries(const db::Database& database, const QString& userId, const QDate& day) {
    std::vector<DayEntry> entries;
    const db::Rows rows = database.select(
        QStringLiteral("SELECT rowid, \"Key\", Name, WorkoutType, StartTime, EndTime, Image FROM calendar "
                       "WHERE User_ID = ? AND \"Date\" = ? ORDER BY rowid"),
        {userId, txt::isoDate(day)});
    for (const db::Row r : rows)
        entries.push_back({r.integer(0), r.integer(1), r.text(2), r.text(3), r.text(4), r.text(5),
                           int(txt::toWhole(r.number(6)))});
    return entries;
}

void deleteEntry(db::Database& database, const QString& userId, const QDate& day, const QString& workoutType,
                 qint64 key, const QString& name) {
    const QString date = txt::isoDate(day);
    const QString keyText = QString::number(key);
    db::Transaction t(database);
    // Only strength entries skip Daily_Intervals, since their detail rows are sets rather than an
    // endurance workout.
    if (isStrength(workoutType)) {
        database.exec(QStringLiteral("DELETE FROM Daily_Weights WHERE User_ID = ? AND \"Date\" = ? AND Name = ? "
                                     "AND \"Key\" = ?"),
                      {userId, date, name, keyText});
    } else {
        database.exec(QStringLiteral("DELETE FROM Daily_Exercise WHERE User_ID = ? AND \"Date\" = ? AND Name = ? "
                                     "AND \"Key\" = ?"),
                      {userId, date, name, keyText});
        database.exec(QStringLiteral("DELETE FROM Daily_Intervals WHERE User_ID = ? AND \"Date\" = ? AND \"Key\" = ?"),
                      {userId, date, keyText});
    }
    // The calendar row is matched by date and numeric key alone, with no name, unlike the detail
    // tables.
    database.exec(QStringLiteral("DELETE FROM calendar WHERE \"Date\" = ? AND User_ID = ? AND \"Key\" = ?"),
                  {date, userId, key});
    // Heart-rate recordings match the entry name through the sport column and the date through
    // HRM_Date.
    database.exec(QStringLiteral("DELETE FROM HRM WHERE User_ID = ? AND HRM_Date = ? AND \"Key\" = ? AND sport = ?"),
                  {userId, date, keyText, name});
    database.exec(QStringLiteral("DELETE FROM Daily_Psych WHERE User_ID = ? AND \"Date\" = ? AND Name = ? "
                                 "AND \"Key\" = ?"),
                  {userId, date, name, keyText});
    // The custom field sheets belong to the entry as well; left behind they
    // would only be rows that nothing shows.
    database.exec(QStringLiteral("DELETE FROM Daily_Templates WHERE User_ID = ? AND \"Date\" = ? AND Name = ? "
                                 "AND \"Key\" = ?"),
                  {userId, date, name, keyText});
    t.commit();
}

void copyEntry(db::Database& database, const QString& userId, const QDate& fromDay, const DayEntry& entry,
               const QDate& toDay, qint64 newKey, const QDateTime& newStart, const QDateTime& newEnd) {
    const QString table = detailTable(entry.workoutType);
    db::Transaction t(database);
    // Detail rows are read from the source day in rowid order, so the copies keep their order on
    // the new day.
    const db::Rows details = database.select(
        QStringLiteral("SELECT * FROM %1 WHERE User_ID = ? AND \"Date\" = ? AND \"Key\" = ? ORDER BY rowid").arg(table),
        {userId, txt::isoDate(fromDay), QString::number(entry.key)});
    const QMap<QString, QVariant> detailValues{{QStringLiteral("Date"), txt::isoDate(toDay)},
                                               {QStringLiteral("Key"), QString::number(newKey)},
                                               {QStringLiteral("StartTime"), storedDateTime(newStart)},
                                               {QStringLiteral("EndTime"), storedDateTime(newEnd)}};
    // Each detail row is copied with its date, key and times replaced, and every other column is
    // kept as is.
    for (int i = 0; i < details.size(); ++i) insertCopy(database, table, details, i, detailValues);

    // The calendar row is found by rowid. If it is gone, only the detail rows are copied and the
    // calendar gets no row.
    const db::Rows calendarRow =
        database.select(QStringLiteral("SELECT * FROM calendar WHERE rowid = ? AND User_ID = ?"), {entry.rowId, userId});
    if (!calendarRow.empty()) {
        QMap<QString, QVariant> values = detailValues;
        // The calendar takes the key as a number, where the detail tables above received its text.
        values[QStringLiteral("Key")] = newKey;  // a number in the calendar
        insertCopy(database, QStringLiteral("calendar"), calendarRow, 0, values);
    }
    t.commit();
}

void moveEntry(db::Database& database, const QString& userId, const QDate& day, const QString& workoutType,
               qint64 key, const QString& name, const QDateTime& start, const QDateTime& end) {
    const QString date = txt::isoDate(day);
    db::Transaction t(database);
    // For appointment and competition types this update matches no rows in Daily_Exercise, and
    // only the calendar update below has an effect.
    database.exec(QStringLiteral("UPDATE %1 SET StartTime = ?, EndTime = ? WHERE User_ID = ? AND \"Date\" = ? "
                                 "AND Name = ? AND \"Key\" = ?")
                      .arg(detailTable(workoutType)),
                  {storedDateTime(start), storedDateTime(end), userId, date, name, QString::number(key)});
    database.exec(QStringLiteral("UPDATE calendar SET StartTime = ?, EndTime = ? WHERE User_ID = ? AND \"Date\" = ? "
                                 "AND \"Key\" = ?"),
                  {storedDateTime(start), storedDateTime(end), userId, date, key});
    t.commit();
}

}  // namespace planner
