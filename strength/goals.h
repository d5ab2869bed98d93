#pragma once
// Strength goals: from the athlete's maximum lifts, training level, purpose
// and strength class, a starting goal (reps and weight) for every catalogue
// exercise that is neither a stretch nor isometric; one strength_goals row per
// listed exercise, in the athlete's lifting unit, which the strength log reads
// when it pre-fills a workout.

#include <QHash>
#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

namespace db { class Database; }

namespace strength {

QStringList trainingLevels();    // "Beginner", "Intermediate", "Advanced"
QStringList trainingPurposes();  // "Fitness/Toning", "Bodybuilding", "Plurafit", "Powerlifting"
QStringList strengthClasses();   // "Weak", "Normal", "Strong", "Very Strong", "Extremely Strong"

struct Lifts {
    double bench = 0;
    double deadlift = 0;
    double squat = 0;
};
// The usual maximum lifts of a strength class, in pounds or (kg) in
// kilograms rounded to whole numbers; nothing for an unknown class.
std::optional<Lifts> classLifts(const QString& strengthClass, bool kg);

// Reps goal: by the purpose's position in trainingPurposes() and the level;
// 0 without a level. An exercise of type "Stretching" takes its reps from the
// strength class instead, when one is chosen.
double repsGoal(int purposeIndex, const QString& level, const QString& strengthClass, const QString& type);

struct WeightRule {
    QString level;
    QString strengthClass;
    bool female = false;
    bool ageAmount = true;  // the class's age amount applies (athletes under 35 or of unknown age)
    bool kg = false;        // lifts and result in kilograms
    Lifts lifts;            // in the athlete's lifting unit
};
// Weight goal: the exercise's percentage (clamped to 0..99) of its reference
// lift, adjusted by class, age, sex and level in pounds, then (kg) converted
// back once; a whole number from 4 to 99999.
double weightGoal(const WeightRule& rule, double percLift, const QString& lift);

// The athlete's choices stored in User_Info.
struct GoalSettings {
    QString unit;  // Workout_In ("" when Null)
    std::optional<QString> level;  // nothing when Null
    std::optional<QString> purpose;
    std::optional<QString> strengthClass;
    QString bench;  // the stored lifts as text ("" when Null)
    QString deadlift;
    QString squat;
    std::optional<qint64> prefill;  // Null: nothing stored
    int age = 0;
};
std::optional<GoalSettings> loadGoalSettings(const db::Database& users, const QString& userId);

// One listed exercise with its stored goal (texts "" when it has none).
struct GoalLine {
    qint64 exerciseId = 0;
    QString exercise;
    QString type;
    double percLift = 0;
    QString lift;
    bool hasGoal = false;
    QString reps;
    QString weight;
};
// Every exercise of the goal list by name, each with its goal: two queries.
std::vector<GoalLine> loadGoalLines(const db::Database& library, const db::Database& users, const QString& userId);
// The rule fields of the listed exercises by number (one query).
QHash<qint64, GoalLine> goalRuleFields(const db::Database& library);
bool hasGoals(const db::Database& users, const QString& userId);

struct GoalRowToSave {
    QString exerciseId;  // as the grid holds it
    QString exercise;
    QString reps;
    QString weight;
};
struct GoalSave {
    QString level;
    QString purpose;
    QString strengthClass;
    QString bench;
    QString deadlift;
    QString squat;
    bool prefill = false;
    QString unit;
    std::vector<GoalRowToSave> rows;
};
// Writes the choices into User_Info and replaces the athlete's goal rows, one
// per listed exercise, in one transaction (a failure keeps the old rows).
void saveGoals(db::Database& users, const QString& userId, const GoalSave& save);

}  // namespace strength
