#pragma once
// Daily nutrient goals of an athlete (table Nutrient_Goals, one row, goals by
// column position in Nutrients order) and the recommended daily allowances of
// the library's nutrient list, which are the same for every athlete.

#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

namespace db { class Database; }

namespace profile {

// The nutrients of the goal grid: every Nutrients row after the first, in
// Nutrient_ID order (so protein, fat and carbohydrate come first).
struct GoalNutrient {
    qint64 id = 0;
    QString caption;  // "Protein (g)"
    double rda = 0;   // 0 when the stored RDA is empty or not above 0
};
QList<GoalNutrient> goalNutrients(const db::Database& library);

// The athlete's stored goal of each grid row, none where the row or the value is missing.
QList<std::optional<double>> loadNutrientGoals(const db::Database& user, const QString& userId, int rows);

// Replaces the athlete's goal row; the first nutrient's column stays empty.
void saveNutrientGoals(db::Database& user, const QString& userId, const QList<double>& goals);
// Writes the RDA of every nutrient of the grid, in grid order.
void saveRdas(db::Database& library, const QList<double>& rdas);

}  // namespace profile
