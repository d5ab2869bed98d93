/*
 * Reads and changes the muscle_groups table of the library database, which every athlete shares.
 * Adding stores a trimmed name only when no row already matches it, and deleting removes the name
 * only while no strength_exercises row refers to it. Each change returns an outcome that
 * muscleGroupMessage turns into the text shown.
 */
#include "profile/musclegroups.h"

#include "platform/db/columns.h"
#include "platform/db/database.h"

namespace profile {

QStringList muscleGroups(const db::Database& library) {
    // DISTINCT folds duplicate rows, and null groups are skipped.
    return db::texts(library, QStringLiteral("SELECT DISTINCT \"Group\" FROM muscle_groups"), {}, db::Nulls::Skipped);
}

MuscleGroupChange addMuscleGroup(db::Database& library, const QString& name) {
    // Trimmed here as well, so the duplicate test and the stored name use the same text.
    const QString group = name.trimmed();
    if (library.scalar(QStringLiteral("SELECT count(*) FROM muscle_groups WHERE \"Group\" = ?"), {group})
            .toLongLong() > 0)
        return MuscleGroupChange::AlreadyExists;
    library.exec(QStringLiteral("INSERT INTO muscle_groups (\"Group\") VALUES (?)"), {group});
    return MuscleGroupChange::Done;
}

MuscleGroupChange deleteMuscleGroup(db::Database& library, const QString& name) {
    if (library.scalar(QStringLiteral("SELECT count(*) FROM strength_exercises WHERE muscle_group = ?"), {name})
            .toLongLong() > 0)
        return MuscleGroupChange::InUse;
    library.exec(QStringLiteral("DELETE FROM muscle_groups WHERE \"Group\" = ?"), {name});
    return MuscleGroupChange::Done;
}

QString muscleGroupMessage(MuscleGroupChange outcome, bool adding) {
    switch (outcome) {
    // A successful delete has no message, so the caller shows only refusals when deleting.
    case MuscleGroupChange::Done: return adding ? QStringLiteral("Muscle Group Added.") : QString();
    case MuscleGroupChange::AlreadyExists: return QStringLiteral("This Muscle Group already exists.");
    case MuscleGroupChange::InUse:
        return QStringLiteral("This Muscle Group is currently associated with an exercise.  Please re-associate "
                              "exercises before deleting this muscle group.");
    }
    return {};
}

}  // namespace profile
