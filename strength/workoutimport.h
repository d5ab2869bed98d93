#pragma once
// Storing a workout page (strength/workoutpage.h) as a template of the
// library: exercises the catalogue lacks are added, an extra muscle group is
// recorded for an exercise that the catalogue files under another group, and
// the workout becomes a new 'strength' template of the group "Total Body"
// unless a template of that name exists. Everything is written in one
// transaction.

#include "strength/workoutpage.h"
#include "strength/workouts.h"

#include <QStringList>

namespace db { class Database; }

namespace strength {

struct ImportPlan {
    QStringList newExercises;  // names the catalogue lacks, each once
};
ImportPlan planWorkoutImport(const db::Database& library, const WorkoutPage& page);
// The Yes/No question put to the athlete before anything is stored.
QString workoutImportQuestion(const WorkoutPage& page, const ImportPlan& plan);

struct ImportResult {
    bool nameExists = false;        // no template was written; the catalogue additions were
    qint64 id = 0;                  // the new template's number
    std::vector<SetRow> rows;  // the rows as the template grid shows them
};
ImportResult storeWorkoutPage(db::Database& library, const WorkoutPage& page);

}  // namespace strength
