#pragma once
// The day's log note (daily_log.Log), stored as Qt rich text: one row per
// athlete and day.

#include <QDate>
#include <QString>
#include <optional>

namespace db {
class Database;
}

namespace planner {

// The note of a day, or nothing when the day has no row.
std::optional<QString> loadDayLog(const db::Database& database, const QString& userId, const QDate& day);
// Replaces the day's row (an empty note is stored as a row too).
void saveDayLog(db::Database& database, const QString& userId, const QDate& day, const QString& richText);

}  // namespace planner
