#pragma once
// The History tab of the endurance log: the athlete's workouts of one
// exercise between two days (both included), their totals in one distance
// unit, and one measure of each workout as a chart series.

#include <QDate>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>
#include <vector>

namespace db { class Database; }

namespace endurance {

// What the history reads of one Daily_Exercise row.
struct HistoryRow {
    QDate date;
    double distance = 0;  // in the row's own unit; an empty column counts as 0
    QString distanceUnit;
    QString duration;     // "hh:mm:ss"
    double intensity = 0;
    double startHeart = 0;  // the workout's average heart rate
};

// The athlete's workouts of the exercise in the range, by day and start time.
std::vector<HistoryRow> historyRows(const db::Database& user, const QString& userId, const QString& exerciseName,
                                    const QDate& from, const QDate& to);
// Every distance unit the athlete has logged the exercise in, each once, without the empty one.
QStringList historyUnits(const db::Database& user, const QString& userId, const QString& exerciseName);

// Converts a distance from a row's unit into the chosen one (0 when either
// unit is unknown or empty); ConvertUnits or a converter doing the same.
using DistanceConversion = std::function<double(double distance, const QString& fromUnit)>;

struct HistoryTotals {
    int workouts = 0;
    double hours = 0;     // not rounded
    double distance = 0;  // in the chosen unit, not rounded
    std::optional<double> averageSpeed;      // to 2 decimals; none without distance or time
    std::optional<qint64> averageIntensity;  // whole level; none when the intensities add up to 0
};
HistoryTotals historyTotals(const std::vector<HistoryRow>& rows, const DistanceConversion& convert);

// The texts of the Totals frame, in the order workouts, time, distance,
// average speed, average intensity. A range without workouts shows zeros and
// no averages.
struct TotalsTexts {
    QString workouts, hours, distance, averageSpeed, averageIntensity;
};
TotalsTexts totalsTexts(const HistoryTotals& totals);

// The measures of the chart, in the order of its "View" list.
enum class HistoryMeasure { Distance, Speed, Duration, Intensity, AverageHeartRate };
inline const QStringList HistoryMeasureNames = {QStringLiteral("Distance"), QStringLiteral("Speed"),
                                                QStringLiteral("Duration(hours)"), QStringLiteral("Intensity"),
                                                QStringLiteral("Average Heart Rate")};

struct HistorySeries {
    std::vector<std::optional<double>> values;  // one per workout; none where it has no value
    QStringList labels;          // the workout's day, "DD-MM-YY"
    double yMax = 1;             // 1, or 1.1 times the largest value when that is above 1
};
// A Speed point of a workout without time has no value (it is left out of the line).
HistorySeries historySeries(const std::vector<HistoryRow>& rows, HistoryMeasure measure,
                            const DistanceConversion& convert);

// The chart's title: the exercise, " - ", the measure's name, and for
// Distance and Speed the unit in brackets right after it.
QString historyTitle(const QString& exerciseName, HistoryMeasure measure, const QString& distanceUnit,
                     const QString& speedUnit);

}  // namespace endurance
