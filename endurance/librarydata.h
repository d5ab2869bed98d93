#pragma once
// What the endurance log reads and writes of the shared library: interval
// plan templates (table Intervals), the exercises' field templates
// (endurance_templates) and the selection lists of fields (DefaultUnits).

#include "endurance/workoutdata.h"

#include "endurance/selectionlists.h"

#include <QString>
#include <QStringList>
#include <vector>

namespace db { class Database; }

namespace endurance {

// Interval plan names are stored with at most this many characters.
constexpr int PlanNameLength = 50;
// The name under which a plan typed as `text` is stored, deleted and listed.
QString planName(const QString& text);

// Names of the saved interval plans.
QStringList intervalPlanNames(const db::Database& library);
// A plan's rows in stored order (none for an unknown name).
std::vector<IntervalRow> intervalPlan(const db::Database& library, const QString& name);
// Replaces a plan by the rows that carry a set number; returns how many were stored.
int saveIntervalPlan(db::Database& library, const QString& name, const std::vector<IntervalRow>& rows);
void deleteIntervalPlan(db::Database& library, const QString& name);

// One field of an exercise's template; the formula may begin with "=".
struct TemplateField {
    QString fieldName, value, formula, units;
};
// The exercise's field template in field order.
std::vector<TemplateField> exerciseTemplate(const db::Database& library, const QString& exerciseName);
// The values a field offers to choose from, in stored order (empty: a plain field).
// selectionItems: endurance/selectionlists.h

}  // namespace endurance
