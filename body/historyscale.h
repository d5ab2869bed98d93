#pragma once
// Axis ends of the two body history charts. Points stand at x = 1, 2, ...
// whatever the days between them. The y end is the smallest whole number not
// below the largest value, so the top point always stays on the plot.

#include "body/weighindata.h"

#include <optional>
#include <vector>

namespace body {

struct HistoryScale {
    std::optional<double> xMax;  // none: the chart keeps the end it had
    std::optional<double> yMax;
};

// The whole-number top described above; 0 when no value is above 0.
double wholeTop(const std::vector<SeriesPoint>& points);
// Weigh-ins: x to one past the last point, y to the maximum; a range without
// weigh-ins leaves both ends as they were.
HistoryScale weighInScale(const std::vector<SeriesPoint>& points);
// Wellness: x to the last point (kept without points), y to 1.1 times the
// maximum, also 0 without points.
HistoryScale wellnessScale(const std::vector<SeriesPoint>& points);

}  // namespace body
