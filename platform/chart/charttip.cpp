/*
 * Shows the value of the point under the pointer in one chart label named by TipName, and empties
 * it when a timer ticks. prepareTip must run first: showTip and hideTip look the label up by name,
 * and without it showTip returns false even over a point. Batch holds redrawing while the label
 * changes, so the chart redraws once.
 */
#include "platform/chart/charttip.h"

#include "platform/chart/chart.h"
#include "platform/text/numtext.h"

#include <QTimer>
#include <optional>

namespace chart {

namespace {
const QString TipName = QStringLiteral("OnBar");

// Holds the chart's redrawing for a scope, also when the scope is left by an
// error. Inside a batch of the caller's it leaves that batch to the caller.
class Batch {
public:
    // owned_ is true only when no batch is already running, so a nested Batch never ends its
    // caller's batch.
    explicit Batch(Chart* chart) : chart_(chart), owned_(!chart->isBatched()) {
        if (owned_) chart_->setBatched(true);
    }
    ~Batch() {
        if (owned_) chart_->setBatched(false);
    }
    Batch(const Batch&) = delete;
    Batch& operator=(const Batch&) = delete;

private:
    Chart* chart_;
    bool owned_;
};

QString tipText(double value, const TipStyle& style) {
    if (style.decimals >= 0) value = txt::roundHalfEven(value, style.decimals);
    return style.pattern.isEmpty() ? txt::numberText(value) : txt::format(value, style.pattern);
}
}  // namespace

void prepareTip(Chart* chart, const TipStyle& style) {
    Batch batch(chart);
    Label* tip = chart->addLabel(TipName);
    tip->attach(1, 1);
    tip->setText(QString());
    tip->setBorder(false);
    tip->setColors(Qt::black, QColor(255, 255, 192));
    tip->setFontSize(style.fontSize);
    tip->setOffset(style.offset);
}

bool showTip(Chart* chart, QTimer* timer, const QPoint& pos, const TipStyle& style) {
    const Hit hit = chart->hitTest(pos);
    Label* tip = hit.isHit() ? chart->label(TipName) : nullptr;
    if (tip) {
        // The batch exists only for a batched style and ends with this block, redrawing once.
        std::optional<Batch> batch;
        if (style.batched) batch.emplace(chart);
        tip->setText(tipText(chart->value(hit.series, hit.point), style));
        tip->attach(hit.series, hit.point);
        tip->setAnchor(anchorFromCode(style.anchorCode));
    }
    if (!timer) return tip != nullptr;
    using C = TipStyle::Countdown;
    const bool onHitOnly = style.countdown == C::OnHit || style.countdown == C::RestartOnHit;
    const bool restart = style.countdown == C::RestartOnMove || style.countdown == C::RestartOnHit;
    // With OnHit, a move off every point leaves the timer alone; with OnMove, a running countdown
    // keeps going because only a stopped timer is started.
    if (!onHitOnly || tip) {
        if (restart || !timer->isActive()) timer->start();
    }
    return tip != nullptr;
}

void hideTip(Chart* chart, QTimer* timer) {
    if (timer) timer->stop();
    if (Label* tip = chart->label(TipName)) tip->setText(QString());
}

}  // namespace chart
