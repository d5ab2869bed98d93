/*
 * Turns a stored colour number into a QColor. When the high bit is set, the low byte picks one of
 * the application palette's colours. Otherwise the low three bytes are red, green and blue, lowest
 * byte first.
 */
#include "core/olecolor.h"

#include <QApplication>
#include <QPalette>
#include <QWidget>

QColor OleColorToQColor(qint64 value) {
    if (value & 0x80000000LL) {
        const QPalette p = QApplication::palette();
        switch (value & 0xFF) {
        case 1: return QColor(58, 110, 165);            // desktop
        case 2: case 13: return p.color(QPalette::Highlight);
        case 5: return p.color(QPalette::Base);
        case 8: case 18: return p.color(QPalette::Text);
        case 9: case 14: return p.color(QPalette::HighlightedText);
        case 12: return p.color(QPalette::Dark);
        case 16: return p.color(QPalette::Mid);
        case 17: return p.color(QPalette::PlaceholderText);
        default: return p.color(QPalette::Window);  // button face and the rest
        }
    }
    // For example 0x00FF8000 gives red 0x00, green 0x80 and blue 0xFF, that is QColor(0, 128,
    // 255).
    return QColor(static_cast<int>(value & 0xFF), static_cast<int>((value >> 8) & 0xFF),
                  static_cast<int>((value >> 16) & 0xFF));
}

void ApplyBackColor(QWidget* widget, qint64 oleColor) {
    QPalette pal = widget->palette();
    pal.setColor(QPalette::Window, OleColorToQColor(oleColor));
    widget->setPalette(pal);
    // Without auto-fill the widget does not paint the Window role, so the new colour would not
    // show.
    widget->setAutoFillBackground(true);
}
