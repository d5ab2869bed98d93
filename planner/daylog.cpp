/*
 * Reads and replaces the day's rich-text log note, keeping one row per athlete and day.
 */
#include "planner/daylog.h"

#include "platform/db/database.h"
#include "platform/text/numtext.h"

namespace planner {

std::optional<QString> loadDayLog(const db::Database& database, const QString& userId, const QDate& day) {
    const db::Rows rows = database.select(
        QStringLiteral("SELECT Log FROM daily_log WHERE User_ID = ? AND \"Date\" = ? ORDER BY rowid LIMIT 1"),
        {userId, txt::isoDate(day)});
    // If several rows exist, the earliest by rowid is the one read.
    if (rows.empty()) return std::nullopt;
    return rows.first().text(0);
}

void saveDayLog(db::Database& database, const QString& userId, const QDate& day, const QString& richText) {
    db::Transaction t(database);
    // Deleting first clears every earlier row of the day before the new note is inserted.
    database.exec(QStringLiteral("DELETE FROM daily_log WHERE User_ID = ? AND \"Date\" = ?"),
                  {userId, txt::isoDate(day)});
    database.exec(QStringLiteral("INSERT INTO daily_log (User_ID, \"Date\", Log) VALUES (?, ?, ?)"),
                  {userId, txt::isoDate(day), richText});
    t.commit();
}

}  // namespace planner
