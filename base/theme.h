#pragma once
// Colour themes. FormBackColor is an OLE colour value: red + 256 * green +
// 65536 * blue, or, with the high bit set, a reference to a system colour
// (0x80000000 | index) that is resolved only where it is painted.

#include <QColor>

class QWidget;

QColor oleColor(qint64 value);
// Gives a window (and its frames) the theme's back colour.
void applyFormBackColor(QWidget* form);

// The themes of the Back Color menu.
constexpr qint64 ThemeGreen = 10066227;
constexpr qint64 ThemeBlue = 10841658;
constexpr qint64 ThemeDarkGrey = 8421504;
constexpr qint64 ThemeDarkBlue = -2147483647;  // system colour 1, the desktop
constexpr qint64 ThemeSteelBlue = 8671054;
constexpr qint64 ThemeBabyBlue = 11700507;
constexpr qint64 ThemePurple = 8671054;
constexpr qint64 ThemeBurgundy = 721814;
