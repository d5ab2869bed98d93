#pragma once
// Calculations of the strength log: goals that fill a template's empty sets,
// set numbers, and the daily totals of the history chart (calories are the
// endurance log's, endurance/calories.h). Plain numbers and texts in, numbers out; every rounding takes a half
// to the even neighbour.

#include <QDate>
#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

namespace strength {

// ---- goals

// What a template's repetitions or weight shows: the template's own value
// unless it is 0; then the athlete's goal when pre-filling is on and a goal
// exists; else 0.
double templateValue(double templateValue, bool prefill, std::optional<double> goal);

// ---- sets

// The set number a Set text stands for: its leading number, 0 when it has none.
double setNumber(const QString& setText);
// The set number after a block whose last Set text is given, as text.
QString nextSetText(const QString& lastSetText);
// The most sets one exercise may have through Insert Set.
constexpr int MaxSets = 30;
// What a set's repetitions and weight may be (never negative), in the log,
// the templates and the goals alike.
constexpr qint64 MaxReps = 9999;
constexpr double MaxWeight = 99999;
// True when a repetitions or weight text is empty, or its number is finite
// and between 0 and the maximum.
bool setFigureFits(const QString& text, double maximum);
// True when Insert Set must refuse another set after this last Set text.
bool setLimitReached(const QString& lastSetText);

// The last row of the run of rows, starting at `row`, whose exercise text
// equals that of `row` exactly. `exercises` holds rows 1..n at index 0..n-1.
int blockEnd(const QStringList& exercises, int row);
// The first row (from 1) whose exercise text equals `exercise` exactly; 0 when none.
int firstRowOf(const QStringList& exercises, const QString& exercise);

// ---- history

// The six reports of the history chart, in list order.
enum class Report { WeightByWorkout, WeightByMuscleGroup, WeightByExercise, RepsByWorkout, RepsByMuscleGroup,
                    RepsByExercise };
QStringList reportTexts();
bool isWeightReport(int report);
// The filter of a report: none (0), muscle group (1) or exercise (2).
int reportFilter(int report);
// The chart's title: the report's text, with "(" field ")" for a filtered report.
QString reportTitle(int report, const QString& field);

// One logged set as the chart reads it; an empty value is not a number.
struct SetSample {
    QDate day;
    std::optional<double> reps;
    std::optional<double> weight;
};

// One point of the chart: a day with logged sets and its total.
struct DayTotal {
    QDate day;
    qint64 total = 0;
    bool operator==(const DayTotal&) const = default;
};

// The days of `sets` (in the order given, which is date order) with their totals:
// weight lifted (reps × weight of the sets with both above 0, the running total
// rounded after each set) or repetitions (their sum, rounded).
std::vector<DayTotal> dayTotals(const std::vector<SetSample>& sets, bool weightLifted);

// The chart's y maximum for these totals: a total above the ceiling so far
// lifts it to that total + 5; never below 1.
double chartCeiling(const std::vector<DayTotal>& totals);

// The hover tip of a point: the value as a whole number, empty when it rounds to 0.
QString tipText(double value);

}  // namespace strength
