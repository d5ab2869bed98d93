#pragma once
// The strength log's rows: the athlete's lifting settings and intensity
// levels, the catalogue and workout templates of the library database, the
// logged sets (Daily_Weights) with their calendar row, and the history the
// chart draws. Every statement of the strength log is here.

#include "strength/setrow.h"
#include "strength/strengthcalc.h"

#include <QDate>
#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

namespace db {
class Database;
}

namespace strength {

// ---- the athlete (levels, weigh-ins and calories are the endurance log's:
// endurance/workoutdata.h, endurance/calories.h)

struct AthleteSettings {
    bool found = false;
    QString weightUnit = QStringLiteral("kg");  // lifting unit
    int prefill = 0;                            // non-zero: templates take the goals
};
AthleteSettings athleteSettings(const db::Database& user, const QString& userId);

// The goal of one exercise: repetitions and weight.
struct Goal {
    double reps = 0;
    double weight = 0;
};
std::optional<Goal> strengthGoal(const db::Database& user, const QString& userId, const QString& exercise);

// ---- the library

// (The picker's lists and the catalogue's records are the strength library's:
// strength/catalogue.h, strength/datatags.h.)
// The muscle group of a catalogue exercise; "Total Body" when the catalogue lacks it.
QString catalogueMuscleGroup(const db::Database& library, const QString& exercise);

// ---- a workout's sets (the texts the set grid shows)

struct WorkoutTemplate {
    bool found = false;
    QString description;
    std::vector<SetRow> sets;
};
// A template's sets in stored order; repetitions and weights of 0 take the
// athlete's goals when `prefill` is on.
WorkoutTemplate loadTemplate(const db::Database& library, const db::Database& user, const QString& userId,
                             const QString& workoutName, bool prefill);

struct LoggedSets {
    QString name;   // of the first row
    QString start;  // stored start and end of the first row
    QString end;
    std::vector<SetRow> sets;
};
// The sets of one logged workout, in workout order.
LoggedSets loadLoggedSets(const db::Database& user, const QString& userId, const QDate& day, const QString& name,
                          const QString& key);

// The workout's own fields of its calendar row.
struct CalendarFields {
    bool complete = false;
    QString duration;   // "hh:mm"
    QString intensity;  // the level
    double calories = 0;
    QString start;      // stored start and end
    QString end;
};
std::optional<CalendarFields> loadCalendarFields(const db::Database& user, const QString& userId, const QDate& day,
                                                 const QString& name, const QString& key);

// One day of a workout as it is saved.
struct WorkoutDay {
    QDate day;
    QString name;
    QString key;
    QString start;  // stored start and end texts of the sets
    QString end;
    std::vector<SetRow> sets;
    bool complete = false;
    QString duration;
    double calories = 0;
    double intensity = 0;  // the level, 0 for none
};
// Replaces the day's sets of the workout (name and key) and writes the
// workout's fields into its calendar row when there is one, in one transaction.
void saveWorkoutDay(db::Database& user, const QString& userId, const WorkoutDay& workout);

// ---- history

// Every exercise or muscle group found in the logged sets.
QStringList loggedExercises(const db::Database& user);
QStringList loggedMuscleGroups(const db::Database& user);

// The athlete's logged sets from `from` to `to` (both included) in date and
// row order: all of them (filter 0), one muscle group (1) or one exercise (2).
std::vector<SetSample> historySets(const db::Database& user, const QString& userId, const QDate& from,
                                   const QDate& to, int filter, const QString& field);

}  // namespace strength
