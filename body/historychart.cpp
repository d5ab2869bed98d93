#include "body/historychart.h"

#include "platform/chart/chart.h"
#include "platform/text/numtext.h"

namespace body {

void DrawHistory(chart::Chart* chart, const QString& header, const std::vector<SeriesPoint>& points,
                 const HistoryScale& scale) {
    chart->setBatched(true);
    chart->clearPointLabels();
    chart->setPointCount(1, 0);
    chart->setTitle(header);
    chart->setPointCount(1, int(points.size()));
    for (size_t i = 0; i < points.size(); ++i) {
        chart->setValue(1, int(i) + 1, points[i].value);
        chart->addPointLabel(txt::shortDate(points[i].date));
    }
    if (scale.xMax) chart->setAxisMax(chart::Axis::X, *scale.xMax);
    if (scale.yMax) chart->setAxisMax(chart::Axis::Y, *scale.yMax);
    chart->setXLabelStyle(90, QFont(QStringLiteral("Arial"), 7));
    chart->setBatched(false);
}

}  // namespace body
