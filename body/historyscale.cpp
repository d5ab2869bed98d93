/*
 * Computes the axis ends of the weigh-in and wellness history charts from the number of points and
 * their largest value.
 */
#include "body/historyscale.h"

#include <algorithm>
#include <cmath>

namespace body {

double wholeTop(const std::vector<SeriesPoint>& points) {
    double m = 0;
    for (const SeriesPoint& p : points) m = std::max(m, p.value);
    return std::ceil(m);
}

HistoryScale weighInScale(const std::vector<SeriesPoint>& points) {
    if (points.empty()) return {};
    return {double(points.size() + 1), wholeTop(points)};
}

HistoryScale wellnessScale(const std::vector<SeriesPoint>& points) {
    HistoryScale s;
    if (!points.empty()) s.xMax = double(points.size());
    // Three points topping out at 7.5 give x = 3 and y = 8 × 1.1 = 8.8.
    s.yMax = wholeTop(points) * 1.1;
    return s;
}

}  // namespace body
