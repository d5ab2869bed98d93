/*
 * Keeps one hover tip per chart in the label named by TipName. PrepareChartTip must create that
 * label first, since the other two do nothing without it. ShowChartTip writes the hit point's
 * value into the label, moves the label beside the point and starts the timer. HideChartTip, run
 * on the timer's tick, stops the timer and empties the text.
 */
#include "nutrition/charttips.h"

#include "platform/chart/chart.h"
#include "platform/text/numtext.h"

#include <QTimer>

namespace nutrition {

namespace {
const QString TipName = QStringLiteral("OnBar");
}

void PrepareChartTip(chart::Chart* chart, double fontSize, int offset) {
    chart::Label* tip = chart->addLabel(TipName);
    // A fixed first attachment, which the first hit replaces.
    tip->attach(1, 1);
    tip->setText(QString());
    tip->setBorder(false);
    tip->setFontSize(fontSize);
    tip->setOffset(offset);
    tip->setColors(Qt::black, QColor(255, 255, 192));
}

void ShowChartTip(chart::Chart* chart, QTimer* timer, const ChartTipStyle& style, const QPoint& pos) {
    const chart::Hit hit = chart->hitTest(pos);
    if (hit.isHit()) {
        if (chart::Label* tip = chart->label(TipName)) {
            const double value = chart->value(hit.series, hit.point);
            // With batched set, the text, attachment and anchor all change between
            // setBatched(true) and setBatched(false).
            if (style.batched) chart->setBatched(true);
            tip->setText(style.pattern.isEmpty() ? txt::numberText(value) : txt::format(value, style.pattern));
            tip->attach(hit.series, hit.point);
            tip->setAnchor(chart::anchorFromCode(style.anchorCode));
            if (style.batched) chart->setBatched(false);
        }
    } else if (style.timerOnHitOnly) {
        // With timerOnHitOnly, a miss leaves the timer as it is; without it, a miss still starts
        // the countdown that empties the tip.
        return;
    }
    // A running countdown goes on: the tip empties one interval after it started.
    if (!timer->isActive()) timer->start();
}

void HideChartTip(chart::Chart* chart, QTimer* timer) {
    timer->stop();
    if (chart::Label* tip = chart->label(TipName)) tip->setText(QString());
}

}  // namespace nutrition
