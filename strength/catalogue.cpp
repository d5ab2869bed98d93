/*
 * Holds the strength-exercise catalogue in the library database: lists for pickers, loading an
 * exercise into an ExerciseForm, checking the form, saving, deleting, and the muscle groups linked
 * to an exercise. Exercises live in strength_exercises, keyed by Exercise_ID. muscle_associations
 * links muscle groups to an exercise by its name, not its ID. Each function that changes more than
 * one statement wraps its changes in a db::Transaction and commits at the end. saveExercise and
 * deleteExercise keep both tables in step. A caller is expected to run checkExercise before
 * saveExercise, because saveExercise does no checking of its own.
 */
#include "strength/catalogue.h"

#include "base/procedures.h"
#include "platform/db/columns.h"
#include "platform/db/database.h"
#include "platform/text/numtext.h"

#include <QDir>
#include <cmath>

namespace strength {

namespace {
// saveExercise cuts the Equipment text to this many characters before writing it.
constexpr int MaxEquipmentLength = 50;

// A checked level is stored as -1 and an unchecked one as 0. For example, beginner = true writes
// Beginner = -1.
int yesNo(bool on) { return on ? -1 : 0; }

// If txt::val yields infinity or NaN, 0.0 is stored instead, so Perc_Lift only ever gets a finite
// number.
double percentage(const QString& text) {
    const double v = txt::val(text);
    return std::isfinite(v) ? v : 0.0;
}
}  // namespace

QStringList exerciseTypes() {
    // The empty first entry comes before the six named types.
    return {QString(),
            QStringLiteral("Cardio"),
            QStringLiteral("Free Weights"),
            QStringLiteral("Machine"),
            QStringLiteral("Isometric"),
            QStringLiteral("Plyometric"),
            QStringLiteral("Stretch")};
}

QStringList referenceLifts() {
    // The empty first entry comes before the three named lifts.
    return {QString(), QStringLiteral("Squat"), QStringLiteral("Bench Press"), QStringLiteral("Deadlift")};
}

std::vector<CatalogueEntry> listCatalogue(const db::Database& library, bool stretches) {
    // true selects only rows whose Type is 'Stretch', and false selects the rest. Under SQL's null
    // rules, a row whose Type is NULL matches neither query.
    const QString sql = stretches
                            ? QStringLiteral("SELECT exercise, Exercise_ID FROM strength_exercises "
                                             "WHERE \"Type\" = 'Stretch' ORDER BY exercise")
                            : QStringLiteral("SELECT exercise, Exercise_ID FROM strength_exercises "
                                             "WHERE \"Type\" NOT LIKE 'Stretch' ORDER BY exercise");
    std::vector<CatalogueEntry> entries;
    // The rows are sorted in SQL by the untrimmed name, and each name is trimmed only afterwards.
    for (const db::Row r : library.select(sql)) entries.push_back({r.text(0).trimmed(), r.integer(1)});
    return entries;
}

QStringList catalogueNames(const db::Database& library) {
    QStringList names;
    // DISTINCT compares the untrimmed text, so two names that differ only in surrounding spaces
    // become the same entry twice once trimmed. The rows are not ordered, and rows with a NULL
    // name are skipped.
    for (const db::Row r : library.select(QStringLiteral("SELECT DISTINCT exercise FROM strength_exercises")))
        if (!r.isNull(0)) names << r.text(0).trimmed();
    return names;
}

QStringList pickerExercises(const db::Database& library, bool stretches) {
    // These are the same filters as listCatalogue, with duplicate names removed and IDs left out.
    const QString sql = stretches ? QStringLiteral("SELECT DISTINCT exercise FROM strength_exercises "
                                                   "WHERE \"Type\" = 'Stretch' ORDER BY exercise")
                                  : QStringLiteral("SELECT DISTINCT exercise FROM strength_exercises "
                                                   "WHERE \"Type\" NOT LIKE 'Stretch' ORDER BY exercise");
    QStringList names;
    for (const db::Row r : library.select(sql)) names << r.text(0).trimmed();
    return names;
}

QStringList equipmentList(const db::Database& library) {
    return db::texts(library, QStringLiteral("SELECT equipment FROM strength_equipment ORDER BY equipment"));
}

std::optional<ExerciseForm> findExercise(const db::Database& library, const QString& name) {
    // If several rows share a name, the one with the lowest rowid is loaded.
    const db::Rows rows = library.select(
        QStringLiteral("SELECT * FROM strength_exercises WHERE exercise = ? ORDER BY rowid LIMIT 1"), {name});
    if (rows.empty()) return std::nullopt;
    const db::Row r = rows.first();
    ExerciseForm f;
    f.name = r.text(QStringLiteral("exercise"));
    f.muscleGroup = r.text(QStringLiteral("muscle_group"));
    f.type = r.text(QStringLiteral("Type"));
    f.description = r.text(QStringLiteral("Description"));
    f.instruction = r.text(QStringLiteral("Instruction"));
    f.equipment = r.text(QStringLiteral("Equipment"));
    f.lift = r.text(QStringLiteral("lift"));
    // A NULL percentage becomes an empty string. Otherwise the number is formatted with up to 15
    // significant digits, so 80 gives "80" and 0.75 gives "0.75".
    f.percLift = r.isNull(QStringLiteral("Perc_Lift"))
                     ? QString()
                     : QString::number(r.number(QStringLiteral("Perc_Lift")), 'g', 15);
    f.image = r.text(QStringLiteral("Image"));
    f.beginner = r.flag(QStringLiteral("Beginner"));
    f.intermediate = r.flag(QStringLiteral("Intermediate"));
    f.advanced = r.flag(QStringLiteral("Advanced"));
    return f;
}

ExerciseRefusal checkExercise(const ExerciseForm& form) {
    // A name made only of spaces counts as no name. The name is checked before the levels, so a
    // form missing both is refused with NoName.
    if (form.name.trimmed().isEmpty()) return ExerciseRefusal::NoName;
    if (!form.beginner && !form.intermediate && !form.advanced) return ExerciseRefusal::NoLevel;
    return ExerciseRefusal::None;
}

QString exerciseRefusalMessage(ExerciseRefusal refusal) {
    switch (refusal) {
    case ExerciseRefusal::NoName: return QStringLiteral("Please enter a name.");
    case ExerciseRefusal::NoLevel:
        return QStringLiteral("Please select at least one exercise level for this exercise before saving.");
    // None falls through to the empty string below.
    case ExerciseRefusal::None: break;
    }
    return {};
}

qint64 saveExercise(db::Database& library, std::optional<qint64> id, const ExerciseForm& form) {
    // There are 12 values, in the column order that both the UPDATE and the INSERT below expect:
    // muscle_group through Perc_Lift. Adding or moving a column means changing this list and both
    // statements together.
    const db::Params values = {form.muscleGroup,
                               form.name.trimmed(),
                               form.description.trimmed(),
                               form.instruction.trimmed(),
                               form.type,
                               form.lift,
                               form.equipment.left(MaxEquipmentLength),
                               yesNo(form.beginner),
                               yesNo(form.intermediate),
                               yesNo(form.advanced),
                               form.image.trimmed(),
                               percentage(form.percLift)};
    db::Transaction t(library);
    qint64 saved = 0;
    if (id) {
        // The Exercise_ID for the WHERE clause goes after the 12 values, matching the last
        // placeholder.
        db::Params p = values;
        p.push_back(*id);
        library.exec(QStringLiteral("UPDATE strength_exercises SET muscle_group = ?, exercise = ?, Description = ?, "
                                    "Instruction = ?, \"Type\" = ?, lift = ?, Equipment = ?, Beginner = ?, "
                                    "Intermediate = ?, Advanced = ?, Image = ?, Perc_Lift = ? WHERE Exercise_ID = ?"),
                     p);
        saved = *id;
    } else {
        // A new exercise also gets one muscle_associations row for its major muscle group, under
        // its trimmed name. An update does not change muscle_associations.
        library.exec(QStringLiteral("INSERT INTO muscle_associations (muscle_group, exercise) VALUES (?, ?)"),
                     {form.muscleGroup, form.name.trimmed()});
        library.exec(QStringLiteral("INSERT INTO strength_exercises (muscle_group, exercise, Description, "
                                    "Instruction, \"Type\", lift, Equipment, Beginner, Intermediate, Advanced, "
                                    "Image, Perc_Lift) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
                     values);
        // This is read before the commit. It refers to the strength_exercises insert, because that
        // is the last statement executed.
        saved = library.lastInsertId();
    }
    t.commit();
    return saved;
}

void deleteExercise(db::Database& library, qint64 id, const QString& name) {
    db::Transaction t(library);
    library.exec(QStringLiteral("DELETE FROM strength_exercises WHERE Exercise_ID = ?"), {id});
    // The associations are deleted by name, because muscle_associations links to an exercise by
    // name, not by ID.
    library.exec(QStringLiteral("DELETE FROM muscle_associations WHERE exercise = ?"), {name});
    t.commit();
}

QString exercisePicturePath(const QString& image, const QString& programFolder) {
    // An empty image name gives an empty path.
    if (image.isEmpty()) return {};
    const QString inImages = QDir(programFolder).filePath(QStringLiteral("Images/") + image);
    // The name is first looked for inside the Images folder of the program folder. For example,
    // "squat.jpg" with folder /p gives "/p/Images/squat.jpg" when that file exists. Otherwise the
    // name is returned exactly as stored.
    return FileExists(inImages) ? inImages : image;
}

QString majorMuscleGroup(const db::Database& library, const QString& exercise) {
    const db::Rows rows = library.select(
        QStringLiteral("SELECT muscle_group FROM strength_exercises WHERE exercise = ? ORDER BY rowid LIMIT 1"),
        {exercise});
    // This returns the first row's muscle_group by rowid, the same row that findExercise loads, or
    // an empty string when no exercise has the name.
    return rows.empty() ? QString() : rows.first().text(0);
}

QStringList associatedGroups(const db::Database& library, const QString& exercise) {
    // The groups come back in the order they were inserted.
    return db::texts(library,
                     QStringLiteral("SELECT muscle_group FROM muscle_associations WHERE exercise = ? ORDER BY rowid"),
                     {exercise});
}

void setAssociatedGroups(db::Database& library, const QString& exercise, const QStringList& groups) {
    db::Transaction t(library);
    // Every link for the exercise is replaced, so an empty groups list removes them all. Here the
    // INSERT lists the columns as exercise then muscle_group, and the parameters follow that
    // order.
    library.exec(QStringLiteral("DELETE FROM muscle_associations WHERE exercise = ?"), {exercise});
    for (const QString& g : groups)
        library.exec(QStringLiteral("INSERT INTO muscle_associations (exercise, muscle_group) VALUES (?, ?)"),
                     {exercise, g});
    t.commit();
}

}  // namespace strength
