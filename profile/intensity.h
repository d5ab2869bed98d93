#pragma once
// The athlete's ten intensity levels and their calorie burn rates (table
// Intensity of the user database, ten rows per athlete).

#include <QList>
#include <array>

namespace db { class Database; }

namespace profile {

// Adds the ten default rows when the athlete has none; true when it added them.
bool seedIntensity(db::Database& user, qint64 userId);
// The rates in level order (at most the first ten rows).
QList<double> loadIntensity(const db::Database& user, qint64 userId);
// Replaces the athlete's rows by levels 1 to 10 with the given rates.
void saveIntensity(db::Database& user, qint64 userId, const std::array<double, 10>& rates);

}  // namespace profile
