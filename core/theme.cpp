/*
 * Turns OLE colour values into QColors and paints a form with the theme's back colour.
 * System-colour references are resolved against the application palette at the moment of the call,
 * so a palette change shows on the next call.
 */
#include "core/theme.h"

#include "core/globals.h"

#include <QApplication>
#include <QPalette>
#include <QWidget>

QColor oleColor(qint64 value) {
    const quint32 v = static_cast<quint32>(value);
    if (v & 0x80000000u) {
        const QPalette pal = QApplication::palette();
        // Only the low byte picks the system colour; any index not listed falls back to the
        // palette's window colour.
        switch (v & 0xFFu) {
        case 1: return QColor(0, 78, 152);            // desktop
        case 5: return pal.color(QPalette::Base);     // window
        case 8: return pal.color(QPalette::Text);     // window text
        case 12: return pal.color(QPalette::Dark);    // application workspace
        case 15: return pal.color(QPalette::Button);  // button face
        case 16: return pal.color(QPalette::Mid);     // button shadow
        case 18: return pal.color(QPalette::ButtonText);
        default: return pal.color(QPalette::Window);
        }
    }
    // A plain value keeps red in the low byte: 0x00336699 gives red 0x99, green 0x66, blue 0x33.
    return QColor(static_cast<int>(v & 0xFF), static_cast<int>((v >> 8) & 0xFF), static_cast<int>((v >> 16) & 0xFF));
}

void applyFormBackColor(QWidget* form) {
    QPalette pal = form->palette();
    pal.setColor(QPalette::Window, oleColor(FormBackColor));
    form->setPalette(pal);
    // Without auto fill the widget would not paint its Window role, and the new colour would not
    // show.
    form->setAutoFillBackground(true);
}
