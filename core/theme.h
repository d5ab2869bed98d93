#pragma once
// Colour themes. FormBackColor is an OLE colour value: red + 256 * green +
// 65536 * blue, or, with the high bit set, a reference to a system colour
// (0x80000000 | index) that is resolved only where it is painted.

#include <QColor>

class QWidget;

QColor oleColor(qint64 value);
// Gives a window (and its frames) the theme's back colour.
void applyFormBackColor(QWidget* form);
