#pragma once
// The muscle-group list of the library (table muscle_groups), shared by every
// athlete: listing, adding after a duplicate test (ignoring case) and
// deleting only while no strength exercise uses the group.

#include <QString>
#include <QStringList>

namespace db { class Database; }

namespace profile {

QStringList muscleGroups(const db::Database& library);

enum class MuscleGroupChange { Done, AlreadyExists, InUse };
// Adds the name with its outer blanks removed.
MuscleGroupChange addMuscleGroup(db::Database& library, const QString& name);
MuscleGroupChange deleteMuscleGroup(db::Database& library, const QString& name);
// "Muscle Group Added." and the two refusals.
QString muscleGroupMessage(MuscleGroupChange outcome, bool adding);

}  // namespace profile
