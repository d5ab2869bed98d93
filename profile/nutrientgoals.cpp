/*
 * Maps the library's Nutrients rows onto an athlete's one-row Nutrient_Goals table by position:
 * grid row i is Nutrients row i + 1 in Nutrient_ID order and goal column i + 2. Loading and saving
 * goals both use that column offset, and saveRdas writes the RDAs back to the same Nutrients rows.
 */
#include "profile/nutrientgoals.h"

#include "platform/db/database.h"

namespace profile {

namespace {
// Column names by position, straight from the schema: goals are addressed by
// position, and the names are never user text.
QString quotedColumn(const db::Database& user, int position) {
    // Returns an empty text past the last column, and doubles any quote so the name stays one
    // quoted identifier.
    const QStringList columns = user.columnNames(QStringLiteral("Nutrient_Goals"));
    if (position < 0 || position >= columns.size()) return {};
    QString name = columns[position];
    return u'"' + name.replace(u'"', QStringLiteral("\"\"")) + u'"';
}
}  // namespace

QList<GoalNutrient> goalNutrients(const db::Database& library) {
    QList<GoalNutrient> list;
    const db::Rows rows = library.select(
        QStringLiteral("SELECT Nutrient_ID, Nutrient, Measure, RDA FROM Nutrients ORDER BY Nutrient_ID"));
    // Starts at 1, skipping the first Nutrients row.
    for (int i = 1; i < rows.size(); ++i) {
        const db::Row r = rows[i];
        // An RDA of 0 or below becomes 0.
        const double rda = r.number(3);
        list.append({r.integer(0), r.text(1) + QStringLiteral(" (") + r.text(2) + QStringLiteral(")"),
                      rda > 0 ? rda : 0.0});
    }
    return list;
}

QList<std::optional<double>> loadNutrientGoals(const db::Database& user, const QString& userId, int rows) {
    // Every entry starts empty; without a stored row all of them stay empty.
    QList<std::optional<double>> goals(rows);
    const db::Rows found = user.select(QStringLiteral("SELECT * FROM Nutrient_Goals WHERE User_ID = ?"), {userId});
    if (found.empty()) return goals;
    const db::Row r = found.first();
    for (int i = 0; i < rows; ++i) {
        const int field = i + 2;
        if (field < r.columnCount() && !r.isNull(field)) goals[i] = r.number(field);
    }
    return goals;
}

void saveNutrientGoals(db::Database& user, const QString& userId, const QList<double>& goals) {
    db::Transaction t = user.transaction();
    user.exec(QStringLiteral("DELETE FROM Nutrient_Goals WHERE User_ID = ?"), {userId});
    QStringList columns{QStringLiteral("User_ID")};
    QStringList marks{QStringLiteral("?")};
    db::Params params{userId};
    for (int i = 0; i < goals.size(); ++i) {
        const QString column = quotedColumn(user, i + 2);
        // Stops at the first position past the table's columns, so goals beyond it are dropped.
        if (column.isEmpty()) break;
        columns << column;
        marks << QStringLiteral("?");
        params.push_back(goals[i]);
    }
    user.exec(QStringLiteral("INSERT INTO Nutrient_Goals (%1) VALUES (%2)")
                  .arg(columns.join(QStringLiteral(", ")), marks.join(QStringLiteral(", "))),
              params);
    t.commit();
}

void saveRdas(db::Database& library, const QList<double>& rdas) {
    const db::Rows rows = library.select(QStringLiteral("SELECT Nutrient_ID FROM Nutrients ORDER BY Nutrient_ID"));
    db::Transaction t = library.transaction();
    // Starts at row 1 to match goalNutrients and stops at the shorter of the rows and the list.
    for (int i = 1; i < rows.size() && i - 1 < rdas.size(); ++i)
        library.exec(QStringLiteral("UPDATE Nutrients SET RDA = ? WHERE Nutrient_ID = ?"),
                     {rdas[i - 1], rows[i].integer(0)});
    t.commit();
}

}  // namespace profile
