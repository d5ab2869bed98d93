#pragma once
// Colour numbers as the forms store them (FormBackColor, grid and chart
// colours): &HBBGGRR for a plain colour, or 0x80000000 | n for the system
// colour n (button face, button shadow, window text, ...), which follows the
// desktop palette.

#include <QColor>

namespace colors {

// System colour numbers the forms use.
enum SystemColor : qint64 {
    ButtonFace = 0x8000000F,
    ButtonShadow = 0x80000010,
    ButtonText = 0x80000012,
    ButtonHighlight = 0x80000014,
    ButtonLight = 0x80000016,  // 3-D light
    WindowBackground = 0x80000005,
    WindowText = 0x80000008,
    Highlight = 0x8000000D,
    HighlightText = 0x8000000E,
    InfoBackground = 0x80000018,
    InfoText = 0x80000017,
};

// The colour of a colour number; an unknown system colour gives the palette's
// button colour.
QColor fromOle(qint64 value);
// The colour number of a plain colour (&HBBGGRR).
qint64 toOle(const QColor& color);

}  // namespace colors
