#pragma once
// The endurance log's rows: one Daily_Exercise row per workout, with its
// interval rows (Daily_Intervals), its custom fields (Daily_Templates) and its
// questionnaire (Daily_Psych), all keyed by athlete, day, workout name and
// calendar key; and what the workout window reads to fill its lists (units,
// intensity levels, earlier routes, the exercise's picture, heart-rate limits,
// the body weight of the day).

#include "endurance/heartrate.h"
#include "endurance/questionnaire.h"

#include <QDate>
#include <QHash>
#include <QString>
#include <QStringList>
#include <array>
#include <optional>
#include <utility>
#include <vector>

namespace db { class Database; }

namespace endurance {

// A Daily_Exercise row as the window shows it.
struct WorkoutRecord {
    QString startTime, endTime;  // stored date-time texts
    double distance = 0, plannedDistance = 0;
    QString distanceUnit;
    QString duration, plannedDuration;  // "hh:mm:ss"
    double speed = 0, plannedSpeed = 0;
    QString speedUnit;
    qint64 intensity = 0;
    QString warmup, recovery;
    QString lapTimes;  // every lap time followed by "~"
    QString type, eventName, route, facility, equipment, comments;
    qint64 cals = 0;
    qint64 startHeart = 0, endHeart = 0;  // average and maximum heart rate
    std::array<QString, 5> zones;        // time in zones 1 to 5, "hh:mm:ss"
    qint64 avgHR = 0;
    QString timeToRHR;
};

// One line of an interval plan.
struct IntervalRow {
    QString set, description, instruction, rest, intensity;
    bool operator==(const IntervalRow&) const = default;
};

// One field of a workout's custom field sheet: a formula field keeps its
// formula (without "=") and no value.
struct FieldRow {
    QString fieldName, value, formula, units;
    bool operator==(const FieldRow&) const = default;
};

// Which workout: athlete, day, name and calendar key.
struct WorkoutKey {
    QString userId;
    QDate day;
    QString name;
    QString key;
};

// ---- loading a workout
std::optional<WorkoutRecord> loadWorkout(const db::Database& user, const WorkoutKey& key);
// The workout's interval rows in stored order and the plan name of the first.
std::vector<IntervalRow> loadWorkoutIntervals(const db::Database& user, const WorkoutKey& key, QString* planName);
// The workout's stored field sheet, in field order.
std::vector<FieldRow> loadWorkoutFields(const db::Database& user, const WorkoutKey& key);

// The laps of a LapTimes text: "5:30~5:45~" and "5:30~5:45" both give two.
QStringList splitLapTimes(const QString& lapTimes);
QString joinLapTimes(const QStringList& laps);

// ---- saving a workout for one day
struct WorkoutDay {
    WorkoutKey key;
    WorkoutRecord workout;
    QString planName;  // the interval plan's name (cut to 50 characters when stored)
    std::vector<IntervalRow> intervals;
    // An empty sheet leaves the workout's stored fields as they are.
    std::vector<FieldRow> fields;
    PsychAnswers psych;
    // Readings held by the window of a new workout, stored under the day's key.
    std::optional<HeartRateData> heartRate;
};
// Rewrites the day's Daily_Exercise, Daily_Intervals, Daily_Psych, (with a
// sheet) Daily_Templates and (with readings) HRM rows of the workout and copies calories, duration and
// intensity into its calendar row (when there is one). One transaction, nested
// in the caller's when there is one. Texts limited by the table are cut:
// type, event, location, facility and equipment to 50 characters.
void writeWorkoutDay(db::Database& user, const WorkoutDay& day);

// ---- lists of the window
// The athlete's intensity levels in order: the level's text and its rate in thousandths.
std::vector<std::pair<QString, qint64>> intensityLevels(const db::Database& user, const QString& userId);
// Names of the distance units, in table order.
QStringList distanceUnits(const db::Database& library);
// Locations, facilities and equipment typed before for this exercise name
// (by any athlete), without empty ones.
enum class EarlierText { Route, Facility, Equipment };
QStringList earlierTexts(const db::Database& user, EarlierText which, const QString& exerciseName);
// Every exercise's picture number, read at once. `of` gives an exercise's
// number: 0 when the library has no such exercise; nothing when its picture
// number is no number above 0. Names are matched as the library matches them
// (ASCII letters in either case, the first row of a name).
class ExercisePictures {
public:
    static ExercisePictures read(const db::Database& library);
    std::optional<int> of(const QString& exerciseName) const;

private:
    QHash<QString, std::optional<int>> byName_;
};
// The athlete's resting and maximum heart rate, when the profile holds them.
std::optional<std::pair<qint64, qint64>> heartRateLimits(const db::Database& user, const QString& userId);

// ---- body weight for calories
// The newest weigh-in on or before the day, else the oldest after it; none
// when the athlete has no weigh-in with a weight.
std::optional<double> bodyWeight(const db::Database& user, const QString& userId, const QDate& day);
// True when the athlete records body measurements in kilograms.
bool weighsInKilograms(const db::Database& user, const QString& userId);

}  // namespace endurance
