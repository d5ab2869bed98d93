#pragma once
// The value tip of the nutrition charts: moving the pointer over a point
// writes its value into the chart's label "OnBar", and a timer's tick empties
// it again. One implementation for every chart of the nutrition windows; the
// charts differ only in the style below.

#include <QString>

class QPoint;
class QTimer;
namespace chart { class Chart; }

namespace nutrition {

struct ChartTipStyle {
    int anchorCode = 1;            // where the tip sits beside its point (chart::anchorFromCode)
    QString pattern;               // number pattern of the text; empty: the plain number
    bool batched = false;          // the label changes in one batch
    bool timerOnHitOnly = false;   // start the timer only when a point was found
};

// Adds the empty tip label to a chart: black on light yellow, no border.
void PrepareChartTip(chart::Chart* chart, double fontSize, int offset);
// The pointer moved to `pos` (pixels of the chart).
void ShowChartTip(chart::Chart* chart, QTimer* timer, const ChartTipStyle& style, const QPoint& pos);
// The timer's tick: stops it and empties the tip.
void HideChartTip(chart::Chart* chart, QTimer* timer);

}  // namespace nutrition
