#pragma once
// Colours stored as OLE colour values (0x00BBGGRR), as the theme keeps them.
// A value with the high bit set (0x80000000 | n) names system colour n, which
// comes from the running style's palette.

#include <QColor>

QColor OleColorToQColor(qint64 value);

class QWidget;
// Gives a window (and what it fills itself) the theme's back colour.
void ApplyBackColor(QWidget* widget, qint64 oleColor);
