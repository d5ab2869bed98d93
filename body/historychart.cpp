#include "body/historychart.h"

#include "platform/chart/chart.h"
#include "platform/text/numtext.h"

#include <QStringList>

namespace body {

void DrawHistory(chart::Chart* chart, const QString& header, const std::vector<SeriesPoint>& points,
                 const HistoryScale& scale) {
    // The values and labels go in whole: one change each, not one per point.
    std::vector<double> values;
    QStringList labels;
    values.reserve(points.size());
    labels.reserve(qsizetype(points.size()));
    for (const SeriesPoint& p : points) {
        values.push_back(p.value);
        labels.append(txt::shortDate(p.date));
    }
    chart->setBatched(true);
    chart->setTitle(header);
    chart->setValues(1, values);
    chart->setPointLabels(labels);
    if (scale.xMax) chart->setAxisMax(chart::Axis::X, *scale.xMax);
    if (scale.yMax) chart->setAxisMax(chart::Axis::Y, *scale.yMax);
    chart->setXLabelStyle(90, QFont(QStringLiteral("Arial"), 7));
    chart->setBatched(false);
}

}  // namespace body
