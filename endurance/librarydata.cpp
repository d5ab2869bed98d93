/*
 * Reads and writes interval plans and exercise field templates in the shared library database.
 * Plan names pass through planName on every read, save and delete, so a name typed longer than
 * PlanNameLength still finds the plan stored under its first 50 characters. Plan rows come back in
 * the order they were inserted, by rowid.
 */
#include "endurance/librarydata.h"

#include "platform/db/columns.h"
#include "platform/db/database.h"

namespace endurance {

QString planName(const QString& text) { return text.left(PlanNameLength); }

QStringList intervalPlanNames(const db::Database& library) {
    // Grouping by Name lists each plan once, ordered by the earliest stored row of that plan.
    return db::texts(library, QStringLiteral("SELECT Name FROM Intervals GROUP BY Name ORDER BY MIN(rowid)"));
}

std::vector<IntervalRow> intervalPlan(const db::Database& library, const QString& name) {
    std::vector<IntervalRow> rows;
    for (const db::Row r : library.select(QStringLiteral("SELECT \"Set\", Description, Instruction, Rest, Intensity "
                                                         "FROM Intervals WHERE Name = ? ORDER BY rowid"),
                                          {planName(name)}))
        rows.push_back({r.text(0), r.text(1), r.text(2), r.text(3), r.text(4)});
    return rows;
}

int saveIntervalPlan(db::Database& library, const QString& name, const std::vector<IntervalRow>& rows) {
    const QString stored = planName(name);
    // The old rows are deleted and the new ones inserted in one transaction; a save where no row
    // has a set number leaves the plan without rows, so it drops out of intervalPlanNames.
    db::Transaction t = library.transaction();
    library.exec(QStringLiteral("DELETE FROM Intervals WHERE Name = ?"), {stored});
    int added = 0;
    for (const IntervalRow& i : rows) {
        if (i.set.isEmpty()) continue;  // a line without a set number is no interval
        library.exec(QStringLiteral("INSERT INTO Intervals (Name, \"Set\", Description, Instruction, Rest, Intensity) "
                                    "VALUES (?, ?, ?, ?, ?, ?)"),
                     {stored, i.set, i.description, i.instruction, i.rest, i.intensity});
        ++added;
    }
    t.commit();
    return added;
}

void deleteIntervalPlan(db::Database& library, const QString& name) {
    library.exec(QStringLiteral("DELETE FROM Intervals WHERE Name = ?"), {planName(name)});
}

std::vector<TemplateRow> exerciseTemplate(const db::Database& library, const QString& exerciseName) {
    std::vector<TemplateRow> fields;
    for (const db::Row r :
         library.select(QStringLiteral("SELECT field_name, \"Value\", Formula, Units FROM endurance_templates "
                                       "WHERE Name = ? ORDER BY worder, rowid"),
                        {exerciseName}))
        fields.push_back({r.text(0), r.text(1), r.text(2), r.text(3)});
    return fields;
}

}  // namespace endurance
