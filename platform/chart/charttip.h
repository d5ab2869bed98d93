#pragma once
// The value tip of a chart: a label named "OnBar" that shows the value of the
// point under the pointer and is emptied again by a timer's tick. One tip for
// every chart of the program; the charts differ only in its style.
//
//   prepareTip(chart, style);                           // once, when the window loads
//   connect(chart, &Chart::mouseMoved, [..](QPoint p) { showTip(chart, timer, p, style); });
//   connect(timer, &QTimer::timeout, [..] { hideTip(chart, timer); });

#include <QString>

class QPoint;
class QTimer;

namespace chart {

class Chart;

struct TipStyle {
    double fontSize = 7;
    int offset = 10;     // pixels from its point
    int anchorCode = 1;  // where it sits beside its point (anchorFromCode)
    int decimals = -1;   // the value rounded to this many decimals, halves to even; -1: as it is
    QString pattern{};   // the number pattern of the text (txt::format); empty: the plain number
    bool batched = false;  // a shown value is drawn at once, in one batch

    // When the pointer moves, the timer that empties the tip starts:
    enum class Countdown {
        OnMove,       // on every move, a running countdown going on
        OnHit,        // only on a move onto a point, a running countdown going on
        RestartOnMove,  // on every move, from the start again
        RestartOnHit,   // only on a move onto a point, from the start again
    } countdown = Countdown::OnMove;
};

// Adds the empty tip: black on light yellow, without a border (drawn at once).
void prepareTip(Chart* chart, const TipStyle& style);
// The pointer moved to `pos` (pixels of the chart): when a point lies nearer
// than 5 pixels, the tip shows its value beside it; otherwise the tip stays as
// it is. The countdown of `timer` (none: no countdown) starts as the style
// says. True when a point was hit.
bool showTip(Chart* chart, QTimer* timer, const QPoint& pos, const TipStyle& style);
// The timer's tick: stops the timer and empties the tip.
void hideTip(Chart* chart, QTimer* timer);

}  // namespace chart
