/*
 * Turns a parsed workout page into library rows. planWorkoutImport and workoutImportQuestion only
 * read, so the athlete can be asked before anything is stored. storeWorkoutPage then works in one
 * transaction. It adds unknown exercises to strength_exercises and extra groups to
 * muscle_associations, builds grid rows carrying each exercise's major muscle group, and creates
 * the template unless its name is already taken.
 */
#include "strength/workoutimport.h"

#include "platform/db/database.h"
#include "strength/catalogue.h"

namespace strength {

namespace {
// Every imported template is filed under this group, whatever its exercises are.
const QString ImportedGroup = QStringLiteral("Total Body");
// The question names at most this many new exercises.
constexpr int ListedNames = 20;

// This counts exact matches of the name; any count above zero means present.
bool inCatalogue(const db::Database& library, const QString& exercise) {
    return library.scalar(QStringLiteral("SELECT count(*) FROM strength_exercises WHERE exercise = ?"), {exercise})
               .toLongLong() > 0;
}

void addToCatalogue(db::Database& library, const QString& exercise, const PageExercise& info) {
    // A record that names another exercise gives nothing but the row's own name.
    const PageExercise none;
    // A record that does not match the row's exercise falls back to a default-constructed
    // PageExercise, so only the row's own name comes from the page.
    const PageExercise& e = info.matches ? info : none;
    // Levels are written as -1 or 0. Instruction, Equipment and Image are always empty strings.
    library.exec(QStringLiteral("INSERT INTO strength_exercises (muscle_group, exercise, Beginner, Intermediate, "
                                "Advanced, \"Type\", Description, Instruction, Equipment, Perc_Lift, lift, Image) "
                                "VALUES (?, ?, ?, ?, ?, ?, ?, '', '', ?, ?, '')"),
                 {e.muscleGroup, exercise, e.beginner ? -1 : 0, e.intermediate ? -1 : 0, e.advanced ? -1 : 0, e.type,
                  e.description, e.percLift, e.lift});
}

void addAssociation(db::Database& library, const QString& exercise, const PageExercise& info) {
    // Nothing is added without a matching record that names a group.
    if (!info.matches || info.muscleGroup.isEmpty()) return;
    const QString group = majorMuscleGroup(library, exercise);
    // Nothing is added when the group equals the major group ignoring case, or when the pair is
    // already stored, so importing the same page again adds nothing twice.
    if (group.compare(info.muscleGroup, Qt::CaseInsensitive) == 0) return;
    if (library
            .scalar(QStringLiteral("SELECT count(*) FROM muscle_associations WHERE exercise = ? AND muscle_group = ?"),
                    {exercise, info.muscleGroup})
            .toLongLong() > 0)
        return;
    library.exec(QStringLiteral("INSERT INTO muscle_associations (muscle_group, exercise) VALUES (?, ?)"),
                 {info.muscleGroup, exercise});
}
}  // namespace

ImportPlan planWorkoutImport(const db::Database& library, const WorkoutPage& page) {
    ImportPlan plan;
    for (const PageRow& r : page.rows) {
        // Rows with an empty exercise name are skipped. The catalogue query runs for every row,
        // repeated names included.
        if (r.exercise.isEmpty() || inCatalogue(library, r.exercise)) continue;
        bool listed = false;
        // Names that differ only in case are listed once, using the first spelling met.
        for (const QString& n : plan.newExercises) listed = listed || n.compare(r.exercise, Qt::CaseInsensitive) == 0;
        if (!listed) plan.newExercises << r.exercise;
    }
    return plan;
}

QString workoutImportQuestion(const WorkoutPage& page, const ImportPlan& plan) {
    // The count covers every page row, including rows with an empty exercise name. Exactly one row
    // gives "row", any other count "rows".
    QString q = QStringLiteral("Add the workout \"%1\" with %2 exercise row%3 to your workouts?")
                    .arg(page.name)
                    .arg(page.rows.size())
                    .arg(page.rows.size() == 1 ? QString() : QStringLiteral("s"));
    if (!plan.newExercises.isEmpty()) {
        QStringList shown = plan.newExercises.mid(0, ListedNames);
        QString names = shown.join(QStringLiteral(", "));
        // With 23 new names, the first 20 are shown followed by " and 3 more".
        if (plan.newExercises.size() > ListedNames)
            names += QStringLiteral(" and %1 more").arg(plan.newExercises.size() - ListedNames);
        q += QStringLiteral("\n\nNew exercises for the exercise library: ") + names + u'.';
    }
    return q;
}

ImportResult storeWorkoutPage(db::Database& library, const WorkoutPage& page) {
    ImportResult result;
    db::Transaction t(library);
    // The catalogue is updated before the rows are built, so the majorMuscleGroup lookups below
    // find exercises added here. A name repeated on the page is inserted on its first row; later
    // rows find it and go only through addAssociation.
    for (const PageRow& r : page.rows) {
        if (r.exercise.isEmpty()) continue;
        if (inCatalogue(library, r.exercise))
            addAssociation(library, r.exercise, r.info);
        else
            addToCatalogue(library, r.exercise, r.info);
    }
    for (const PageRow& r : page.rows) {
        SetRow row;
        row.muscleGroup = majorMuscleGroup(library, r.exercise);
        row.exercise = r.exercise;
        row.set = r.set;
        row.reps = r.reps;
        row.weight = r.weight;
        // The page's comments field becomes the row's goal. The page's goal field is not copied.
        row.goal = r.comments;
        result.rows.push_back(row);
    }
    // When the name is taken, the catalogue changes are still committed and the id stays 0.
    if (templateNameExists(library, page.name)) {
        result.nameExists = true;
        t.commit();
        return result;
    }
    TemplateHeader header;
    header.name = page.name;
    header.description = page.description;
    header.muscleGroup = ImportedGroup;
    header.beginner = page.beginner;
    header.intermediate = page.intermediate;
    header.advanced = page.advanced;
    // Only the new id is taken from the outcome.
    const CreateOutcome created = createTemplate(library, header, false, result.rows);
    result.id = created.id;
    t.commit();
    return result;
}

}  // namespace strength
