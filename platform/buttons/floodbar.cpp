/*
 * Draws a sunken panel filled from the left to a percentage, with a centred caption or, failing
 * that, the percentage as text when enabled. Each setter only stores its value and calls update(),
 * so paintEvent redraws everything from the stored state.
 */
#include "platform/buttons/floodbar.h"

#include <QPainter>
#include <algorithm>

namespace buttons {

FloodBar::FloodBar(QWidget* parent) : QFrame(parent) {
    setFrameStyle(QFrame::Panel | QFrame::Sunken);
    setLineWidth(1);
    setBackgroundRole(QPalette::Base);
    setAutoFillBackground(true);
}

void FloodBar::setFloodPercent(int percent) {
    percent_ = std::clamp(percent, 0, 100);
    update();
}

void FloodBar::setFloodColor(const QColor& color) {
    // An invalid colour keeps the previous one, though the bar still repaints.
    if (color.isValid()) color_ = color;
    update();
}

void FloodBar::setCaption(const QString& caption) {
    caption_ = caption;
    update();
}

void FloodBar::setShowPercent(bool on) {
    showPercent_ = on;
    update();
}

QSize FloodBar::sizeHint() const { return QSize(200, fontMetrics().height() + 4); }

void FloodBar::paintEvent(QPaintEvent* event) {
    QFrame::paintEvent(event);
    QPainter p(this);
    const QRect inside = contentsRect();
    // Integer division truncates: a 150-pixel interior at 33% fills 49 pixels, and anything under
    // one pixel fills nothing.
    const int filled = inside.width() * percent_ / 100;
    if (filled > 0) p.fillRect(QRect(inside.left(), inside.top(), filled, inside.height()), color_);
    // A caption takes precedence over the percentage; with neither, no text is drawn.
    const QString label = !caption_.isEmpty() ? caption_ : showPercent_ ? QString::number(percent_) + QLatin1Char('%')
                                                                         : QString();
    if (!label.isEmpty()) {
        p.setPen(palette().text().color());
        p.drawText(inside, Qt::AlignCenter, label);
    }
}

}  // namespace buttons
