/*
 * Reads and writes the strength log's rows across two databases. The library database holds the
 * catalogue and workout templates; the user database holds settings, goals, logged sets in
 * Daily_Weights and calendar rows. Each function runs its own parameterised statements and maps
 * the result columns by position into the header's structs. loadTemplate calls strengthGoal for
 * rows that may be prefilled, and saveWorkoutDay stores the worder that loadLoggedSets sorts by
 * when it reads the sets back. The user id is bound as a number for User_Info and strength_goals,
 * and as text for Daily_Weights and calendar.
 */
#include "strength/strengthdata.h"

#include "platform/db/columns.h"
#include "platform/db/database.h"
#include "strength/catalogue.h"
#include "platform/text/numtext.h"

namespace strength {

namespace {
// User_ID is a number in User_Info, Intensity and strength_goals.
qint64 numericId(const QString& userId) { return txt::toWhole(txt::val(userId)); }

}  // namespace

// With no User_Info row this returns the defaults: found false, unit "kg" and prefill 0. Only the
// first row is read if the id has several.
AthleteSettings athleteSettings(const db::Database& user, const QString& userId) {
    AthleteSettings s;
    const db::Rows rows = user.select(QStringLiteral("SELECT Workout_In, Prefill FROM User_Info WHERE User_ID = ?"),
        {numericId(userId)});
    if (rows.empty()) return s;
    const db::Row r = rows.first();
    s.found = true;
    const QString unit = r.text(0).trimmed();
    // A blank or whitespace-only Workout_In keeps the "kg" default rather than giving an empty
    // unit.
    if (!unit.isEmpty()) s.weightUnit = unit;
    // The stored integer is narrowed to int, and any non-zero value counts as prefill on.
    s.prefill = static_cast<int>(r.integer(1));
    return s;
}

// LIMIT 1 takes a single goal even when the exercise has several rows. With none, the result is
// nullopt rather than a zero goal, so callers can tell "no goal" from a goal of 0.
std::optional<Goal> strengthGoal(const db::Database& user, const QString& userId, const QString& exercise) {
    const db::Rows rows = user.select(
        QStringLiteral("SELECT Reps, weight FROM strength_goals WHERE User_ID = ? AND exercise = ? LIMIT 1"),
        {numericId(userId), exercise});
    if (rows.empty()) return std::nullopt;
    return Goal{rows.first().number(0), rows.first().number(1)};
}

// majorMuscleGroup's empty result is replaced with "Total Body", so callers never get an empty
// group.
QString catalogueMuscleGroup(const db::Database& library, const QString& exercise) {
    const QString group = majorMuscleGroup(library, exercise);
    return group.isEmpty() ? QStringLiteral("Total Body") : group;
}

WorkoutTemplate loadTemplate(const db::Database& library, const db::Database& user, const QString& userId,
                             const QString& workoutName, bool prefill) {
    WorkoutTemplate t;
    // The join pairs each workout with its exercise rows by Workout_ID. Ordering by b.rowid
    // returns the rows in insertion order, which is the template's set order.
    const db::Rows rows = library.select(
        QStringLiteral("SELECT a.workout_desc, b.muscle_group, b.exercise, b.Sets, b.Reps, b.weight, b.Intensity, "
                       "b.Goal, b.Comments FROM workouts a, Workout_exercises b "
                       "WHERE a.Workout_Name = ? AND a.Workout_ID = b.Workout_ID ORDER BY b.rowid"),
        {workoutName});
    if (rows.empty()) return t;
    t.found = true;
    // The description is read from the first row only, because every joined row repeats the same
    // workout_desc.
    t.description = rows.first().text(0).trimmed();
    for (const db::Row r : rows) {
        const QString exercise = r.text(2);
        const double reps = r.number(4);
        const double weight = r.number(5);
        std::optional<Goal> goal;
        // The goal is looked up only when prefill is on and reps or weight is zero, so a filled
        // row costs no extra query. For example, reps 10 with weight 0 queries the goal; reps 10
        // with weight 50 does not.
        if (prefill && (reps == 0.0 || weight == 0.0)) goal = strengthGoal(user, userId, exercise);
        const auto goalReps = goal ? std::optional<double>(goal->reps) : std::nullopt;
        const auto goalWeight = goal ? std::optional<double>(goal->weight) : std::nullopt;
        // Group, sets, intensity, goal and comments stay as stored text. Reps and weight pass
        // through templateValue with their optional goal and are turned back into text for the
        // grid.
        t.sets.push_back({r.text(1), exercise, r.text(3), txt::numberText(templateValue(reps, prefill, goalReps)),
                          txt::numberText(templateValue(weight, prefill, goalWeight)), r.text(6), r.text(7),
                          r.text(8)});
    }
    return t;
}

LoggedSets loadLoggedSets(const db::Database& user, const QString& userId, const QDate& day, const QString& name,
                          const QString& key) {
    LoggedSets logged;
    // ORDER BY worder, rowid returns the sets in the 1-based order that saveWorkoutDay assigns,
    // with rowid breaking any ties.
    const db::Rows rows = user.select(
        QStringLiteral("SELECT Name, StartTime, EndTime, muscle_group, exercise, Sets, Reps, weight, Intensity, Goal, "
                       "Comments FROM Daily_Weights WHERE User_ID = ? AND \"Date\" = ? AND Name = ? AND \"Key\" = ? "
                       "ORDER BY worder, rowid"),
        {userId, txt::isoDate(day), name, key.trimmed()});
    // With no rows, name, start and end stay empty and sets is empty; that empty list is the only
    // sign that nothing was found.
    if (rows.empty()) return logged;
    logged.name = rows.first().text(0);
    logged.start = rows.first().text(1);
    logged.end = rows.first().text(2);
    for (const db::Row r : rows)
        logged.sets.push_back({r.text(3), r.text(4), r.text(5), r.text(6), r.text(7), r.text(8), r.text(9),
                               r.text(10)});
    return logged;
}

std::optional<CalendarFields> loadCalendarFields(const db::Database& user, const QString& userId, const QDate& day,
                                                 const QString& name, const QString& key) {
    const db::Rows rows = user.select(
        QStringLiteral("SELECT Complete, duration, Intensity, Cals, StartTime, EndTime FROM calendar "
                       "WHERE User_ID = ? AND \"Date\" = ? AND Name = ? AND \"Key\" = ? ORDER BY rowid LIMIT 1"),
        {userId, txt::isoDate(day), name, txt::toWhole(txt::val(key))});
    if (rows.empty()) return std::nullopt;
    const db::Row r = rows.first();
    // saveWorkoutDay stores Complete as -1 for true, so any non-zero value reads as complete.
    return CalendarFields{r.number(0) != 0.0, r.text(1), r.text(2), r.number(3), r.text(4), r.text(5)};
}

void saveWorkoutDay(db::Database& user, const QString& userId, const WorkoutDay& w) {
    const QString date = txt::isoDate(w.day);
    const QString key = w.key.trimmed();
    // All statements run in one transaction whose commit comes only after the calendar UPDATE, so
    // the delete, the inserts and the update are committed together.
    db::Transaction t(user);
    // Deleting first makes a save replace the day's sets for this name and key, so saving the same
    // day twice leaves no duplicates.
    user.exec(QStringLiteral("DELETE FROM Daily_Weights WHERE User_ID = ? AND \"Date\" = ? AND Name = ? AND \"Key\" = ?"),
              {userId, date, w.name, key});
    // The counter goes 1, 2, 3… in the order of w.sets and is stored as worder.
    int order = 0;
    for (const SetRow& s : w.sets) {
        // Reps are stored as a whole number parsed from their text and weight as a number.
        // Intensity is cut to 10 characters; goal and notes are cut to 50 and then trimmed.
        user.exec(QStringLiteral("INSERT INTO Daily_Weights (User_ID, \"Date\", Name, \"Key\", StartTime, EndTime, "
                                 "muscle_group, exercise, Sets, Reps, weight, Intensity, Goal, Comments, worder) "
                                 "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
                  {userId, date, w.name, key, w.start, w.end, s.muscleGroup, s.exercise, s.set,
                   txt::toWhole(txt::val(s.reps)), txt::val(s.weight), s.intensity.left(10),
                   s.goal.left(50).trimmed(), s.notes.left(50).trimmed(), ++order});
    }
    // This only changes an existing calendar row; when none matches, nothing is inserted. Complete
    // is written as -1 or 0 and the level as a whole number.
    user.exec(QStringLiteral("UPDATE calendar SET Complete = ?, duration = ?, Cals = ?, Intensity = ? "
                             "WHERE User_ID = ? AND \"Date\" = ? AND Name = ? AND \"Key\" = ?"),
              {w.complete ? -1 : 0, w.duration, w.calories, txt::toWhole(w.intensity), userId, date, w.name,
               txt::toWhole(txt::val(key))});
    t.commit();
}

QStringList loggedExercises(const db::Database& user) {
    // There is no User_ID condition, so the list spans every user's logged sets in this database.
    return db::texts(user, QStringLiteral("SELECT DISTINCT exercise FROM Daily_Weights"));
}

QStringList loggedMuscleGroups(const db::Database& user) {
    return db::texts(user, QStringLiteral("SELECT DISTINCT muscle_group FROM Daily_Weights"));
}

std::vector<SetSample> historySets(const db::Database& user, const QString& userId, const QDate& from,
                                   const QDate& to, int filter, const QString& field) {
    // BETWEEN on ISO date text includes both the from and the to day, because ISO dates sort
    // correctly as text.
    QString sql = QStringLiteral("SELECT \"Date\", Reps, weight FROM Daily_Weights WHERE User_ID = ? AND \"Date\" "
                                 "BETWEEN ? AND ?");
    db::Params params{userId, txt::isoDate(from), txt::isoDate(to)};
    // A filter other than 1 or 2 adds no condition, so every set of the athlete in the range is
    // returned.
    if (filter == 1) {
        sql += QStringLiteral(" AND muscle_group = ?");
        params.push_back(field);
    } else if (filter == 2) {
        sql += QStringLiteral(" AND exercise = ?");
        params.push_back(field);
    }
    sql += QStringLiteral(" ORDER BY \"Date\", rowid");
    // Ten years are tens of thousands of sets: read as they come, each a day and two numbers.
    std::vector<SetSample> sets;
    // forEachRow hands each row to the lambda as it is read, so the full result is never held as a
    // row list.
    user.forEachRow(sql, params, [&sets](const db::RowCursor& r) {
        auto optional = [&r](int column) {
            // A NULL Reps or weight becomes nullopt, which keeps a missing value distinct from a
            // logged zero.
            return r.isNull(column) ? std::nullopt : std::optional<double>(r.number(column));
        };
        sets.push_back({r.date(0), optional(1), optional(2)});
    });
    return sets;
}

}  // namespace strength
