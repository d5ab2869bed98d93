#pragma once
// The strength exercise catalogue (library table strength_exercises) and the
// muscle groups each exercise works (muscle_associations), shared by every
// athlete. Other tables name an exercise by its text, not by its number.

#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

namespace db { class Database; }

namespace strength {

// The fixed entries of the catalogue's lists, in their order.
QStringList exerciseTypes();  // "", "Cardio", "Free Weights", "Machine", "Isometric", "Plyometric", "Stretch"
QStringList referenceLifts();  // "", "Squat", "Bench Press", "Deadlift"

struct CatalogueEntry {
    QString name;  // trimmed
    qint64 id = 0;
};
// Stretches (type "Stretch") or every other exercise with a type, by name.
std::vector<CatalogueEntry> listCatalogue(const db::Database& library, bool stretches);
// Every named exercise once, in the order the database gives them.
QStringList catalogueNames(const db::Database& library);
// "select distinct exercise" of the pickers: stretches or the other exercises with a type, by name, trimmed.
QStringList pickerExercises(const db::Database& library, bool stretches);
QStringList equipmentList(const db::Database& library);

// An exercise as the catalogue window shows it.
struct ExerciseForm {
    QString name;
    QString muscleGroup;
    QString type;
    QString description;
    QString instruction;
    QString equipment;
    QString lift;
    QString percLift;  // the text of the percentage box
    QString image;     // a file name in the Images folder, or a full path
    bool beginner = false;
    bool intermediate = false;
    bool advanced = false;
};
// The first row of that name; Null columns as empty texts, the percentage as
// its text ("" for Null).
std::optional<ExerciseForm> findExercise(const db::Database& library, const QString& name);

enum class ExerciseRefusal { None, NoName, NoLevel };
ExerciseRefusal checkExercise(const ExerciseForm& form);
QString exerciseRefusalMessage(ExerciseRefusal refusal);

// Saves the exercise of that number, or a new one (with the association of
// its major group) when `id` is empty; returns the row's number. One
// transaction. Names, descriptions and the picture are stored trimmed, the
// equipment cut to 50 characters, the percentage as the number its text starts with.
qint64 saveExercise(db::Database& library, std::optional<qint64> id, const ExerciseForm& form);
// Deletes the exercise of that number and every association of `name`. One transaction.
void deleteExercise(db::Database& library, qint64 id, const QString& name);

// Where an exercise's picture is: the Images folder of the program folder
// when the file is there, else the stored text as a path; empty for none.
QString exercisePicturePath(const QString& image, const QString& programFolder);

// ---- muscle associations
// The major group (muscle_group of the first catalogue row of that name); empty when none.
QString majorMuscleGroup(const db::Database& library, const QString& exercise);
QStringList associatedGroups(const db::Database& library, const QString& exercise);
// The exercise's association rows become exactly `groups`, in this order. One transaction.
void setAssociatedGroups(db::Database& library, const QString& exercise, const QStringList& groups);

}  // namespace strength
