#pragma once
// What the two body history charts share: drawing one series of dated
// points, the hover tip "OnBar" that shows the value of the point under the
// pointer until a timer clears it, and printing the chart.

#include "body/historyscale.h"

#include <QPoint>
#include <QString>
#include <vector>

class QTimer;
namespace chart { class Chart; }

namespace body {

// How a chart's tip looks and shows its value; the defaults are the body charts'.
struct ChartTipStyle {
    double fontSize = 7;
    int offset = 14;     // pixels from its point
    int anchorCode = 1;  // where it sits beside its point (chart::anchorFromCode)
    int decimals = -1;   // the value rounded to this many decimals, halves to even; -1: as it is
};

// Adds the tip label: no text, no border, black on light yellow.
void PrepareChartTip(chart::Chart* chart, const ChartTipStyle& style = {});
// When a point lies nearer than 5 pixels to `pos`, the tip shows its value
// and true is returned; otherwise the tip stays as it is.
bool ShowChartTip(chart::Chart* chart, const QPoint& pos, bool batched, const ChartTipStyle& style = {});
// The timer's tick: stops the timer and empties the tip.
void HideChartTip(chart::Chart* chart, QTimer* timer);
// Prints the chart on the current printer, scaled to one page, without asking.
void PrintChart(chart::Chart* chart);

// Redraws the chart once: the header, one point per entry labelled with its
// short date (turned upright), and the axis ends the scale sets.
void DrawHistory(chart::Chart* chart, const QString& header, const std::vector<SeriesPoint>& points,
                 const HistoryScale& scale);

}  // namespace body
