#pragma once
// The daily summary's figures for one athlete and one date range, read once
// and kept: one ordered query per log table, whose rows stay cached so that a
// filter only re-filters them in memory, and the per-day table built from
// them in one pass (a vector indexed by the day's offset from the start).
//
// The per-day table is also written as `tmpDate`, one row per day in the
// column order the summary's column choices count by (dateS, feelwell, sleep,
// accomplish, bmr, calories, difference, water, eDuration, eCals, eIntensity,
// eComplete, sDuration, sCals, sIntensity, sComplete), to a temporary table of
// the user database's connection that hides the file's table of that name
// (see writeTable in the .cpp). It holds the last build only and no athlete
// key: the window empties it when it closes.
//
// Conventions of the figures: a Null read from a log counts as 0 in sums;
// averages skip Nulls; rounding to a whole number takes a half to the even
// neighbour; yes/no answers are -1 and 0, and 2 in a complete column marks a
// day without an entry of that kind.

#include <QDate>
#include <QString>
#include <QStringList>
#include <array>
#include <optional>
#include <vector>

namespace db {
class Database;
}

namespace summary {

// A range of days, both ends included. Every build takes a valid one.
struct Range {
    QDate start;
    QDate end;
    bool valid() const { return start.isValid() && end.isValid() && start <= end; }
    qint64 days() const { return start.daysTo(end) + 1; }
    bool operator==(const Range&) const = default;
};

// Narrowing of the area tables (names letter case aside); none lists every item.
struct Filters {
    std::optional<QString> exercise;    // endurance workouts of this name
    std::optional<QString> strength;    // strength workouts of this name
    std::optional<QString> meal;        // foods of the athlete's meal slots of this name
    std::optional<bool> feelWell;       // journal days with this answer
    std::optional<bool> accomplish;     // journal days with this answer
    std::optional<QString> reading;     // readings of this name
    std::optional<QString> medication;  // medications of this name
    bool operator==(const Filters&) const = default;
};

// ---- rows as the logs store them, in date order

struct WellnessDay {
    QDate day;
    bool feelWell = false;
    QString feelWellReason;
    bool accomplish = false;
    QString accomplishReason;
    std::optional<double> sleep;
    QString wakeup;
};

struct WeighInDay {
    QDate day;
    std::optional<double> bmr;
};

// The calories of a day's foods, saved meals left out; none when every
// food's calories are empty.
struct FoodDay {
    QDate day;
    std::optional<double> calories;
};

// One logged food (a daily_nutrition row; the rows of saved meals are never
// read), in date and meal slot order: read only for the nutrition tables.
struct FoodRow {
    QDate day;
    qint64 mealId = 0;
    QString name;
    QString measure;
    std::optional<double> amount;
    std::optional<double> calories;
    std::optional<double> protein;
    std::optional<double> fat;
    std::optional<double> carbs;
    std::optional<double> points;
    std::optional<qint64> foodId;
    // The nutrient of field number 1 to 33 (summary/fieldchoices.h); none when Null.
    std::optional<double> nutrient(int fNumber) const;
    // Field number k at k - 1; NaN stands for Null.
    std::array<double, 33> nutrients{};
};

struct MealSlot {
    qint64 mealId = 0;
    QString meal;
};

// A reading or a medication dose of the wellness journal, in date order.
struct JournalEntry {
    QDate day;
    QString time;
    QString name;
    std::optional<double> value;
    QString dose;
    qint64 type = 0;  // 0 a reading, 1 a medication
};

struct WaterDay {
    QDate day;
    std::optional<double> water;
};

// One endurance workout (a Daily_Exercise row), in date and name order.
struct EnduranceWorkout {
    QDate day;
    QString name;
    QString duration;  // as stored
    std::optional<double> intensity;
    std::optional<double> calories;
    double hours = 0;  // the duration read with blanks as zeros
};

// One strength workout (a calendar entry of type Strength) with the totals of
// its logged sets, in date and name order.
struct StrengthWorkout {
    QDate day;
    qint64 key = 0;
    QString name;
    QString duration;
    std::optional<double> intensity;
    std::optional<double> calories;
    std::optional<double> complete;  // -1 done, 0 not
    std::optional<double> reps;      // none without set rows
    qint64 sets = 0;                 // set rows with a Sets value
    double hours = 0;
};

// ---- the per-day table

constexpr int DayColumns = 16;
// Positions of the columns whose cells answer yes or no.
bool isAnswerColumn(int position);

struct DayRow {
    QDate day;
    std::optional<qint64> feelwell;
    std::optional<double> sleep;
    std::optional<qint64> accomplish;
    std::optional<double> bmr;
    std::optional<double> calories;
    double difference = 0;
    std::optional<double> water;
    std::optional<double> eDuration;  // hours; kept as their stored text reads
    std::optional<qint64> eCals;
    std::optional<qint64> eIntensity;
    qint64 eComplete = 2;
    std::optional<double> sDuration;
    std::optional<double> sCals;
    std::optional<qint64> sIntensity;
    qint64 sComplete = 2;

    // The value at a column position 1 to 15 (none for an empty cell).
    std::optional<double> value(int position) const;
};

struct Model {
    QString athlete;  // the User_ID as digits
    Range range;
    Filters filters;

    std::vector<WellnessDay> wellness;
    std::vector<WeighInDay> weighIns;
    std::vector<FoodDay> foods;
    std::vector<FoodRow> foodRows;  // read by readFoodRows()
    std::size_t foodRowCount = 0;   // foods of the range the build counted, for readFoodRows()'s room
    bool foodRowsRead = false;
    std::vector<MealSlot> mealSlots;  // the athlete's
    std::vector<JournalEntry> journal;
    std::vector<WaterDay> water;
    std::vector<EnduranceWorkout> endurance;
    std::vector<StrengthWorkout> strength;

    std::vector<DayRow> days;  // one per day of the range, earliest first
    int bmrNotFound = 0;       // BMR lookups that found no weigh-in with a BMR
    // The athlete's unit of body measures ("lbs", "kg", ...); none without a profile row.
    std::optional<QString> measurementUnit;

    // The workouts the filters leave, in date and name order.
    std::vector<const EnduranceWorkout*> listedEndurance() const;
    std::vector<const StrengthWorkout*> listedStrength() const;
    // The foods, journal days, readings and medications the filters leave, in date order.
    std::vector<const FoodRow*> listedFoods() const;
    std::vector<const WellnessDay*> listedWellness() const;
    std::vector<const JournalEntry*> listedReadings() const;
    std::vector<const JournalEntry*> listedMedications() const;
    // Calories and hours of the listed workouts of both kinds.
    double exerciseCalories() const;
    double exerciseHours() const;
    // Calories of every food of the range (saved meals apart).
    double caloriesEaten() const;
};

// Reads the logs for the athlete and range and builds the per-day table;
// writes nothing. Throws db::Error.
Model readModel(db::Database& user, const QString& athlete, const Range& range, const Filters& filters = {});
// Rewrites `tmpDate` with the model's per-day table in one transaction. Throws db::Error.
void writeTmpDate(db::Database& user, const Model& model);
// Both: the model read and its per-day table written.
Model buildModel(db::Database& user, const QString& athlete, const Range& range, const Filters& filters = {});

// Reads the foods of the model's range with every value the nutrition tables
// show into foodRows, once; the build itself reads only their calories.
// Throws db::Error.
void readFoodRows(const db::Database& user, Model& model);

// Empties the connection's `tmpDate` when a build has made it.
void clearTmpDate(db::Database& user);

// The hours of a stored duration: blanks read as zeros ("  :45:00" is 0.75).
double durationHours(const QString& duration);
// A number as the per-day table's text columns store it: shortest decimal
// form with a point, at most 15 significant digits.
QString storedNumber(double value);

// Names for the filter lists.
// Distinct names of the athlete's planner entries of a type, any date, by name.
QStringList entryNames(const db::Database& user, const QString& athlete, const QString& workoutType);
// The same within a range of days.
QStringList entryNames(const db::Database& user, const QString& athlete, const QString& workoutType,
                       const Range& range);
// Distinct non-empty distance units of every endurance workout, by text.
QStringList distanceUnits(const db::Database& user);

}  // namespace summary
