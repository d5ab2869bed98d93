/*
 * Converts the colour numbers the forms store to QColor and back. A number with bit 31 set picks a
 * desktop palette role by its low byte. Any other number is unpacked as &HBBGGRR.
 */
#include "platform/colors/olecolor.h"

#include <QGuiApplication>
#include <QPalette>

namespace colors {

QColor fromOle(qint64 value) {
    // Only bit 31 is tested. Higher bits are ignored here and are masked away in the plain branch.
    if (value & 0x80000000LL) {
        const QPalette pal = QGuiApplication::palette();
        switch (value & 0xFF) {
        case 0x01: return QColor(0, 78, 152);  // desktop: no such colour here, a deep blue stands in
        case 0x05: return pal.color(QPalette::Base);
        case 0x08: return pal.color(QPalette::Text);
        case 0x0C: return pal.color(QPalette::Dark);  // application workspace
        case 0x0D: return pal.color(QPalette::Highlight);
        case 0x0E: return pal.color(QPalette::HighlightedText);
        case 0x0F: return pal.color(QPalette::Button);
        case 0x10: return pal.color(QPalette::Dark);
        case 0x12: return pal.color(QPalette::ButtonText);
        case 0x14: return pal.color(QPalette::Light);
        case 0x16: return pal.color(QPalette::Midlight);
        case 0x17: return pal.color(QPalette::ToolTipText);
        case 0x18: return pal.color(QPalette::ToolTipBase);
        default: return pal.color(QPalette::Button);
        }
    }
    // Red is the low byte, so 0x804020 gives red 0x20, green 0x40 and blue 0x80.
    return QColor(int(value & 0xFF), int((value >> 8) & 0xFF), int((value >> 16) & 0xFF));
}

qint64 toOle(const QColor& color) {
    // Alpha is dropped, and bit 31 stays clear, so fromOle reads the result back as the same plain
    // colour.
    return qint64(color.red()) | (qint64(color.green()) << 8) | (qint64(color.blue()) << 16);
}

}  // namespace colors
