#pragma once
// The trend charts of the daily summary, without windows: for each area
// (nutrition, exercise, strength, wellness) the series of one measure over a
// chart's own range, the lists its selectors offer, the limits that "Set
// max/min Values" writes, the cleaning of the limit boxes and the titles.
//
// A series holds exactly the points of its query, in order: point p (from 1)
// stands at x = p with the label of its row's date ("DD-MM-YY"); a query that
// yields nothing gives an empty series. Values are rounded as plotted. Every
// statement binds its values; a nutrient column comes from a fixed list.

#include <QDate>
#include <QString>
#include <QStringList>
#include <optional>
#include <utility>
#include <vector>

namespace db { class Database; }

namespace trends {

struct Range {
    QDate start, end;
};

struct Series {
    std::vector<double> values;
    QStringList labels;
    double largest = 0;  // of the values, 0 at least
    int size() const { return int(values.size()); }
    void add(double value, const QDate& day);
};

// The top of the y axis: 1, or 1.1 times the largest value when that is above 1.
double axisTop(const Series& series);
// "DD-MM-YY".
QString pointLabel(const QDate& day);

// Limits in the texts their boxes take (a number; hhmm; hhmm and A or P).
struct Limits {
    QString lower, upper;
};

// ---------------------------------------------------------------- nutrition

// "Points", "Calories", "Protein", "Fat", "Carbs", then the nutrients of
// Nutrient_Display in their order.
QStringList nutrientEntries(db::Database& user);
// The daily_nutrition column an entry sums: the entry's fieldName, else the
// entry itself; only columns of that table (throws for any other name).
QString nutrientColumn(db::Database& user, const QString& entry);

struct NutritionChoice {
    bool water = false;          // "Water Intake"; else "Nutrients"
    QString nutrient;            // the detail entry
    std::optional<QString> meal;  // a meal slot by name; none: every meal
    bool useFilter = false;      // water only
    std::optional<double> lower, upper;
};
Series nutritionSeries(db::Database& user, const QString& userId, const Range& range, const NutritionChoice& c);
// The smallest and largest water amount of the range ("0" and "0" without any).
Limits waterLimits(db::Database& user, const QString& userId, const Range& range);
QString nutritionTitle(const QString& measure, const QString& nutrient, const QString& meal, bool allMeals);

// ---------------------------------------------------------------- exercise

// The endurance workouts' names of the range, in name order.
QStringList exerciseNames(db::Database& user, const QString& userId, const Range& range);
enum ExerciseMeasure {
    AverageHeartRate, CaloriesBurned, PlannedDistance, ActualDistance, PlannedDuration, ActualDuration,
    ExerciseIntensity, MaximumHeartRate, PlannedSpeed, ActualSpeed
};
bool measureHasUnit(int measure);  // the distances and speeds
struct ExerciseChoice {
    QString exercise;  // empty: every exercise
    int measure = AverageHeartRate;
    QString unit;      // of distances and speeds
};
// One point per workout, in date and start-time order.
Series exerciseSeries(db::Database& user, const QString& userId, const Range& range, const ExerciseChoice& c);
QString exerciseTitle(const QString& exercise, const QString& measure, const QString& unit, int measurePosition);

// ---------------------------------------------------------------- strength

enum StrengthMeasure {
    StrengthCalories, Completed, Duration, StrengthIntensity, RepsByWorkout, RepsByMuscleGroup, RepsByExercise,
    WeightByWorkout, WeightByMuscleGroup, WeightByExercise
};
// The muscle groups (muscle measures) or exercises (exercise measures) of the
// athlete's sets, of one workout or all, whatever the range.
QStringList strengthDetails(db::Database& user, const QString& userId, int measure, const QString& workout);
// Writes each of the athlete's strength workouts of the range its hours into
// calendar.Duration2, in one transaction; other rows keep theirs.
void prepareStrengthDurations(db::Database& user, const QString& userId, const Range& range);
struct StrengthChoice {
    int measure = StrengthCalories;
    QString workout;  // empty: every workout
    QString detail;   // "Completed": "All", "Only completed", "Only uncompleted"; else a group or exercise
    int detailIndex = -1;
    bool useFilter = false;
    std::optional<double> lower, upper;  // numbers; for Duration the hours of the time boxes
};
Series strengthSeries(db::Database& user, const QString& userId, const Range& range, const StrengthChoice& c);
// The limits of Calories Burned, Duration and Intensity over the range's days
// (lower rounded down, upper up); none for the other measures.
std::optional<Limits> strengthLimits(db::Database& user, const QString& userId, const Range& range, int measure,
                                     const QString& workout);
QString strengthTitle(const QString& workout, const QString& measure, int measurePosition, const QString& detail,
                      int detailIndex);
// A duration box's text ("hhmm") with the tens of the minutes kept at 5 or less.
QString cleanDurationBox(const QString& text);
// The hours of a duration box's text.
double durationBoxHours(const QString& text);

// ---------------------------------------------------------------- wellness

enum WellnessGroup { FeelWellGroup, ReadingsGroup, MedicationGroup };
enum WellnessMeasure { AccomplishGoals, FeelWell, HoursOfSleep, WakeupTime };
struct ReadingEntry {
    QString shown, stored;
};
// Reading kinds (type 0) of the range in name order, some shortened ("Body
// Temp - Farenheit", "RHR - bpm").
std::vector<ReadingEntry> readingEntries(db::Database& user, const QString& userId, const Range& range);
QStringList medicationNames(db::Database& user, const QString& userId, const Range& range);
QString shortReadingName(const QString& stored);

struct WellnessChoice {
    int group = FeelWellGroup;
    int measure = AccomplishGoals;  // in the Feel Well group
    QString name;                   // the stored reading kind or medication
    int detail = 0;                 // "All", "Yes", "No" or "Individual", "Sum"
    bool useFilter = false;
    std::optional<double> sleepLower, sleepUpper;
    std::optional<double> wakeLower, wakeUpper;  // hours of the day
};
Series wellnessSeries(db::Database& user, const QString& userId, const Range& range, const WellnessChoice& c);
Limits sleepLimits(db::Database& user, const QString& userId, const Range& range);
Limits wakeupLimits(db::Database& user, const QString& userId, const Range& range);
QString wellnessTitle(const QString& group, const QString& measure, const std::optional<QString>& detail);

// A stored wake-up time ("7:30 AM") as the hour of the day, 2 decimals; none when empty.
std::optional<double> wakeupHour(const QString& stored);
// A time box's text ("0730A") as the hour of the day.
double timeBoxHour(const QString& text);
// The text of a time box for an hour of the day; `up` rounds the minute up, else down.
QString timeBoxText(double hours, bool up);
// A time box's text as its box keeps it: a letter A or P, hours 1 to 12,
// tens of minutes 5 at most.
QString cleanTimeBox(const QString& text);

// ---------------------------------------------------------------- value boxes

// What a value box keeps of a typed text: an empty text or a number stays as
// typed; anything else keeps its digits. With `emptyWithoutDigits`, a text
// without any digit becomes empty, else it stays.
QString cleanValueBox(const QString& text, bool emptyWithoutDigits = true);
// The number of a limit box's text; none when empty.
std::optional<double> boxNumber(const QString& text);

}  // namespace trends
