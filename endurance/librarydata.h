#pragma once
// What the endurance log reads and writes of the shared library: interval
// plan templates (table Intervals) and the exercises' field templates
// (endurance_templates) as a new workout's sheet takes them. The selection
// lists of fields are endurance/selectionlists.h.

#include "endurance/workoutdata.h"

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

// One field of an exercise's template as a workout's sheet takes it; the
// formula may begin with "=".
struct TemplateRow {
    QString fieldName, value, formula, units;
};
// The exercise's field template in field order.
// Every category's rows of that name count, as the workout knows only the name.
std::vector<TemplateRow> exerciseTemplate(const db::Database& library, const QString& exerciseName);

}  // namespace endurance
