#pragma once
// What the two body history charts share: drawing one series of dated points
// and the style of their value tip (platform/chart/charttip.h).

#include "body/historyscale.h"
#include "platform/chart/charttip.h"

#include <QDate>
#include <QString>
#include <vector>

namespace chart { class Chart; }

namespace body {

// The weigh-in chart's tip: above its point, drawn at once, the countdown
// starting again on every point the pointer meets.
inline const chart::TipStyle WeighInTip{.fontSize = 7,
                                        .offset = 14,
                                        .anchorCode = 1,
                                        .batched = true,
                                        .countdown = chart::TipStyle::Countdown::RestartOnHit};
// The wellness chart's tip: the countdown starts again on every move.
inline const chart::TipStyle WellnessTip{.fontSize = 7,
                                         .offset = 14,
                                         .anchorCode = 1,
                                         .countdown = chart::TipStyle::Countdown::RestartOnMove};

// Redraws the chart once: the header, one point per entry labelled with its
// short date (turned upright), and the axis ends the scale sets; without an
// entry the chart says none lies between the range's days.
void DrawHistory(chart::Chart* chart, const QString& header, const std::vector<SeriesPoint>& points,
                 const HistoryScale& scale, const QDate& from, const QDate& to);

}  // namespace body
