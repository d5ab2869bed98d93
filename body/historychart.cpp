#include "body/historychart.h"

#include "platform/chart/chart.h"
#include "platform/text/shortdates.h"

#include <QString>

namespace body {

void DrawHistory(chart::Chart* chart, const QString& header, const std::vector<SeriesPoint>& points,
                 const HistoryScale& scale, const QDate& from, const QDate& to) {
    // The values and labels go in whole: one change each, not one per point,
    // the labels (years of days) written into one text.
    std::vector<double> values;
    QString labels;
    std::vector<qsizetype> labelEnds;
    values.reserve(points.size());
    labels.reserve(qsizetype(points.size()) * 10);
    labelEnds.reserve(points.size());
    const txt::ShortDateWriter shortDate;
    for (const SeriesPoint& p : points) {
        values.push_back(p.value);
        shortDate.append(labels, p.date);
        labelEnds.push_back(labels.size());
    }
    chart->setBatched(true);
    chart->setTitle(header);
    chart->setEmptyNote(chart::noEntriesNote(from, to));
    chart->setValues(1, values);
    chart->setPointLabels(std::move(labels), std::move(labelEnds));
    if (scale.xMax) chart->setAxisMax(chart::Axis::X, *scale.xMax);
    if (scale.yMax) chart->setAxisMax(chart::Axis::Y, *scale.yMax);
    chart->setXLabelStyle(90, QFont(QStringLiteral("Arial"), 7));
    chart->setBatched(false);
}

}  // namespace body
