/*
 * Holds the strength log's plain calculations, with no database access: the value a template's
 * empty figure shows, set numbering and its limit, and the search for an exercise's run of rows in
 * a list of exercise names. It also names the six history reports and turns logged sets into one
 * total per day for the chart, with the chart's y ceiling and hover text.
 */
#include "strength/strengthcalc.h"

#include "platform/text/numtext.h"

#include <algorithm>
#include <cmath>

namespace strength {

namespace {
// A whole number, a half to the even neighbour. Only a value near a half
// needs the exact decimal rounding; any other rounds to the nearest at once.
qint64 whole(double value) {
    if (!std::isfinite(value)) return 0;
    const double fraction = std::fabs(value - std::trunc(value));
    // Example: 2.3 is more than 1e-6 away from a half and goes straight to llround, giving 2; 2.5
    // is passed to txt::toWhole.
    if (std::fabs(fraction - 0.5) > 1e-6) return static_cast<qint64>(std::llround(value));
    return txt::toWhole(value);
}
}  // namespace

double templateValue(double value, bool prefill, std::optional<double> goal) {
    if (value != 0.0) return value;
    if (!prefill || !goal) return 0.0;
    return *goal;
}

double setNumber(const QString& setText) { return txt::val(setText); }

QString nextSetText(const QString& lastSetText) { return txt::numberText(setNumber(lastSetText) + 1.0); }

// Another set is refused once the last set number is above 29: after "29" a set "30" may still be
// added, after "30" none.
bool setLimitReached(const QString& lastSetText) { return setNumber(lastSetText) > MaxSets - 1; }

bool setFigureFits(const QString& text, double maximum) {
    const double v = txt::val(text);
    return std::isfinite(v) && v >= 0 && v <= maximum;
}

int blockEnd(const QStringList& exercises, int row) {
    // A row outside 1..size is returned unchanged. Example: {"A","B","B","C"} with row 2 gives 3.
    if (row < 1 || row > exercises.size()) return row;
    const QString name = exercises.at(row - 1);
    int end = row;
    while (end < exercises.size() && exercises.at(end) == name) ++end;
    return end;
}

int firstRowOf(const QStringList& exercises, const QString& exercise) {
    const int i = exercises.indexOf(exercise);
    return i < 0 ? 0 : i + 1;
}

QStringList reportTexts() {
    return {QStringLiteral("Weight Lifted by Workout"), QStringLiteral("Weight Lifted by Muscle Group"),
            QStringLiteral("Weight Lifted by Exercise"), QStringLiteral("Total Reps by Workout"),
            QStringLiteral("Total Reps by Muscle Group"), QStringLiteral("Total Reps by Exercise")};
}

bool isWeightReport(int report) { return report >= 0 && report <= 2; }

// Reports 0, 1 and 2 repeat as 3, 4 and 5 with reps instead of weight, so the filter is the index
// modulo 3: report 4 gives 1, the muscle group.
int reportFilter(int report) { return report < 0 ? 0 : report % 3; }

QString reportTitle(int report, const QString& field) {
    const QStringList texts = reportTexts();
    if (report < 0 || report >= texts.size()) return {};
    // Example: report 4 with field "Chest" gives "Total Reps by Muscle Group(Chest)"; an index
    // outside the six reports gives "".
    if (reportFilter(report) == 0) return texts.at(report);
    return texts.at(report) + u'(' + field + u')';
}

std::vector<DayTotal> dayTotals(const std::vector<SetSample>& sets, bool weightLifted) {
    std::vector<DayTotal> days;
    double repsSum = 0.0;
    // A day's rep sum is rounded only when the day is finished, either at a change of day or after
    // the last set.
    auto finishReps = [&] {
        if (!weightLifted && !days.empty()) days.back().total = whole(repsSum);
    };
    for (const SetSample& s : sets) {
        // A new day starts whenever a sample's day differs from the one before it, so unsorted
        // days give repeated points.
        if (days.empty() || days.back().day != s.day) {
            finishReps();
            days.push_back({s.day, 0});
            repsSum = 0.0;
        }
        if (weightLifted) {
            if (s.reps && s.weight && *s.reps > 0 && *s.weight > 0)
                days.back().total = whole(static_cast<double>(days.back().total) + *s.weight * *s.reps);
        } else if (s.reps) {
            repsSum += *s.reps;
        }
    }
    finishReps();
    return days;
}

double chartCeiling(const std::vector<DayTotal>& totals) {
    double ceiling = 0.0;
    // Example: totals 10, 12 and 30 give ceilings 15, then 15 again (12 is not above 15), then 35;
    // no totals give 1.
    for (const DayTotal& t : totals)
        if (static_cast<double>(t.total) > ceiling) ceiling = static_cast<double>(t.total) + 5.0;
    return std::max(1.0, ceiling);
}

QString tipText(double value) { return txt::format(value, QStringLiteral("#####")); }

}  // namespace strength
