#include "core/theme.h"

#include "core/globals.h"

#include <QApplication>
#include <QPalette>
#include <QWidget>

namespace {
// The classic system colour indexes, as the nearest palette colours.
QColor systemColor(int index) {
    const QPalette p = QApplication::palette();
    switch (index) {
    case 1: return QColor(0, 78, 152);                       // desktop
    case 2: case 13: return p.color(QPalette::Highlight);    // active caption, highlight
    case 3: case 11: case 16: return p.color(QPalette::Mid); // inactive caption, border, button shadow
    case 5: return p.color(QPalette::Base);                  // window
    case 6: case 21: return p.color(QPalette::Shadow);       // frame, dark shadow
    case 7: case 8: return p.color(QPalette::Text);          // menu text, window text
    case 9: case 14: return p.color(QPalette::HighlightedText);
    case 12: return p.color(QPalette::Dark);                 // application workspace
    case 17: return p.color(QPalette::PlaceholderText);      // grey text
    case 18: return p.color(QPalette::ButtonText);
    case 20: case 22: return p.color(QPalette::Light);
    case 23: return p.color(QPalette::ToolTipText);
    case 24: return p.color(QPalette::ToolTipBase);
    default: return p.color(QPalette::Button);               // button face, menu, scroll bar
    }
}
}  // namespace

QColor oleColor(qint64 value) {
    const quint32 v = static_cast<quint32>(value);
    if (v & 0x80000000u) return systemColor(static_cast<int>(v & 0xFFu));
    return QColor(int(v & 0xFF), int((v >> 8) & 0xFF), int((v >> 16) & 0xFF));
}

void applyFormBackColor(QWidget* form) {
    QPalette pal = form->palette();
    pal.setColor(QPalette::Window, oleColor(FormBackColor));
    form->setPalette(pal);
    form->setAutoFillBackground(true);
}
