#include "body/historyscale.h"

#include "platform/text/numtext.h"

namespace body {

double runningMaximum(const std::vector<SeriesPoint>& points) {
    double m = 0;
    for (const SeriesPoint& p : points)
        if (p.value > m) m = double(txt::toWhole(p.value));
    return m;
}

HistoryScale weighInScale(const std::vector<SeriesPoint>& points) {
    if (points.empty()) return {};
    return {double(points.size() + 1), runningMaximum(points)};
}

HistoryScale wellnessScale(const std::vector<SeriesPoint>& points) {
    HistoryScale s;
    if (!points.empty()) s.xMax = double(points.size());
    s.yMax = runningMaximum(points) * 1.1;
    return s;
}

}  // namespace body
