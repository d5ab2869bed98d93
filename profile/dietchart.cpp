/*
 * Paints a three-slice pie under a header, with a legend beside it. setValues stores the values
 * and schedules a repaint, and paintEvent reads values_, header_ and the shared seriesColor.
 */
#include "profile/dietchart.h"

#include <QPainter>
#include <QPainterPath>

namespace profile {

DietChart::DietChart(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("Graph1"));
    setMinimumSize(sizeHint());
}

void DietChart::setValues(const std::array<double, 3>& values) {
    values_ = values;
    update();
}

QString DietChart::seriesLabel(int series) const {
    static const char* labels[] = {"Carbs", "Fat", "Protein"};
    return series >= 0 && series < 3 ? QString::fromLatin1(labels[series]) : QString();
}

// The swatches beside the three boxes use the same colours.
QColor DietChart::seriesColor(int series) {
    switch (series) {
    case 0: return QColor(0, 0, 255);
    case 1: return QColor(0, 255, 0);
    // Series 2, and any other number, is yellow.
    default: return QColor(255, 255, 0);
    }
}

void DietChart::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.fillRect(rect(), palette().color(QPalette::Base));
    p.setPen(palette().color(QPalette::Text));
    const QFontMetrics fm = fontMetrics();
    const QRect headerRect(0, 2, width(), fm.height());
    p.drawText(headerRect, Qt::AlignCenter, header_);

    // This leaves room for the widest legend line plus its swatch and gaps.
    const int legendWidth = fm.horizontalAdvance(QStringLiteral("Protein 100%")) + 24;
    const int top = headerRect.bottom() + 6;
    // The pie takes the smaller of the width left of the legend and the height below the header,
    // and is never under 20 px.
    const int side = std::max(20, std::min(width() - legendWidth - 12, height() - top - 6));
    const QRectF pie(6, top, side, side);

    double total = 0;
    // Negative values count as 0, both in the total and in each slice.
    for (double v : values_) total += std::max(0.0, v);
    if (total <= 0) {
        p.setPen(palette().color(QPalette::Mid));
        p.drawEllipse(pie);
    } else {
        // Qt angles are in sixteenths of a degree: 90 × 16 starts at twelve o'clock, and negative
        // spans run clockwise. With 40, 30, 30 the carbohydrate slice spans 2304, that is 144
        // degrees.
        double start = 90 * 16;
        for (int s = 0; s < 3; ++s) {
            const double span = std::max(0.0, values_[s]) / total * 360 * 16;
            p.setBrush(seriesColor(s));
            p.setPen(QPen(Qt::black, 0.5));
            p.drawPie(pie, static_cast<int>(start), static_cast<int>(-span));
            start -= span;
        }
    }
    int y = top + 4;
    const int x = static_cast<int>(pie.right()) + 10;
    for (int s = 0; s < 3; ++s) {
        p.setBrush(seriesColor(s));
        p.setPen(QPen(Qt::black, 0.5));
        p.drawRect(x, y + (fm.height() - 10) / 2, 10, 10);
        p.setPen(palette().color(QPalette::Text));
        // The legend shows the raw value with up to 15 significant digits, so 40 gives "Carbs
        // 40%".
        p.drawText(x + 14, y, width() - x - 14, fm.height(), Qt::AlignVCenter | Qt::AlignLeft,
                   seriesLabel(s) + QStringLiteral(" ") + QString::number(values_[s], 'g', 15) + u'%');
        y += fm.height() + 4;
    }
}

}  // namespace profile
