/*
 * Gives the body history charts a shared hover tip, a one-pass history redraw and printing. The
 * tip is one label found by the name in TipName, so PrepareChartTip must run before ShowChartTip
 * can succeed, and HideChartTip empties that label when the caller's timer fires.
 */
#include "body/charttip.h"

#include "platform/chart/chart.h"
#include "platform/printing/printing.h"
#include "platform/text/numtext.h"

#include <QPrinter>
#include <QTimer>

namespace body {

namespace {
const QString TipName = QStringLiteral("OnBar");

// Holds the chart's redrawing for a scope, also when the scope is left by an error.
class Batch {
public:
    // Batching starts in the constructor and ends in the destructor, so a return or exception
    // inside the scope cannot leave the chart batched.
    explicit Batch(chart::Chart* chart) : chart_(chart) { chart_->setBatched(true); }
    ~Batch() { chart_->setBatched(false); }
    Batch(const Batch&) = delete;
    Batch& operator=(const Batch&) = delete;

private:
    chart::Chart* chart_;
};
}  // namespace

void PrepareChartTip(chart::Chart* chart, const ChartTipStyle& style) {
    Batch batch(chart);
    chart::Label* tip = chart->addLabel(TipName);
    tip->setText(QString());
    tip->setBorder(false);
    tip->setColors(Qt::black, QColor(255, 255, 192));
    tip->attach(1, 1);
    tip->setFontSize(style.fontSize);
    tip->setOffset(style.offset);
}

bool ShowChartTip(chart::Chart* chart, const QPoint& pos, bool batched, const ChartTipStyle& style) {
    const chart::Hit hit = chart->hitTest(pos);
    if (!hit.isHit()) return false;
    chart::Label* tip = chart->label(TipName);
    if (!tip) return false;
    // A Batch is made only when `batched` is set; std::optional keeps it alive to the end of the
    // function.
    std::optional<Batch> batch;
    if (batched) batch.emplace(chart);
    double value = chart->value(hit.series, hit.point);
    // With decimals 1, 2.25 becomes 2.2 and 2.75 becomes 2.8, halves going to even; -1 skips
    // rounding.
    if (style.decimals >= 0) value = txt::roundHalfEven(value, style.decimals);
    tip->setText(txt::numberText(value));
    tip->attach(hit.series, hit.point);
    tip->setAnchor(chart::anchorFromCode(style.anchorCode));
    return true;
}

void HideChartTip(chart::Chart* chart, QTimer* timer) {
    timer->stop();
    if (chart::Label* tip = chart->label(TipName)) tip->setText(QString());
}

void PrintChart(chart::Chart* chart) { chart->print(&printing::currentPrinter()); }

void DrawHistory(chart::Chart* chart, const QString& header, const std::vector<SeriesPoint>& points,
                 const HistoryScale& scale) {
    Batch batch(chart);
    chart->clearPointLabels();
    // Series 1 is first set to no points, then sized to the entries; points are 1-based, so
    // points[0] goes to point 1, and labels are added in the same order.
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
}

}  // namespace body
