#pragma once
// Strength workout templates of the library: a `workouts` row (name,
// description, type 'strength' or 'sports', muscle group, level flags "Y")
// with one `Workout_exercises` row per set, in grid order. Shared by every
// athlete; weights carry no unit.

#include "strength/setrow.h"

#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

namespace db { class Database; }

namespace strength {

// The signed-in athlete's lifting unit for the template grid's weight heading:
// Workout_In ("" when Null), "kg" when the athlete has no row.
QString templateLiftingUnit(const db::Database& users, const QString& userId);

struct TemplateEntry {
    QString name;  // trimmed
    qint64 id = 0;
};
// Templates of one type ('strength' or 'sports') by name.
std::vector<TemplateEntry> listTemplates(const db::Database& library, bool sports);

// The planner's workout list: the distinct names of one type ('strength' or
// 'sports'), of one muscle group when one is given, as stored (untrimmed).
QStringList workoutNames(const db::Database& library, const QString& type, const QString& muscleGroup = {});
// The description of the first workout of that name; empty when there is none.
QString workoutDescription(const db::Database& library, const QString& name);

struct TemplateHeader {
    QString name;
    QString description;
    QString muscleGroup;
    bool beginner = false;
    bool intermediate = false;
    bool advanced = false;
};

// A set as the template grid shows it: every cell as text.
std::optional<TemplateHeader> loadTemplateHeader(const db::Database& library, qint64 id);
// The rows in the order they were written; numbers as their shortest text, Null as empty.
std::vector<SetRow> loadTemplateRows(const db::Database& library, qint64 id);
// A template of that name (trimmed, as the database compares names) exists, of any type.
bool templateNameExists(const db::Database& library, const QString& name);

enum class TemplateRefusal { None, NoMuscleGroup, NoName, NameExists };
QString templateRefusalMessage(TemplateRefusal refusal);

// Creates a template of the given type with `rows` (none for a plain new
// template) in one transaction. Refuses an empty name, a missing muscle group
// and a name already in use; the new row's number is taken from the insert.
struct CreateOutcome {
    TemplateRefusal refusal = TemplateRefusal::None;
    qint64 id = 0;
};
CreateOutcome createTemplate(db::Database& library, const TemplateHeader& header, bool sports,
                             const std::vector<SetRow>& rows);
// Updates the template's row (when it still exists; the type stays) and
// replaces its set rows with `rows`, also with none, in one transaction.
// Refuses an empty name and a missing muscle group.
TemplateRefusal updateTemplate(db::Database& library, qint64 id, const TemplateHeader& header,
                               const std::vector<SetRow>& rows);
// Deletes the template and its set rows in one transaction.
void deleteTemplate(db::Database& library, qint64 id);

// What a grid cell is stored as: the number its text starts with (0 when
// none), whole for sets and reps; goal and notes cut to 50 characters, then trimmed.
qint64 storedWhole(const QString& text);
double storedWeight(const QString& text);
QString storedNote(const QString& text);

}  // namespace strength
