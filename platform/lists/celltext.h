#pragma once
// Item-view cells drawn with their text laid out once.
//
// The style lays a cell's text out (shapes, wraps, cuts and measures it) on
// every paint, and measures it again for the cell's text room: in a window's
// first paint and after each new day that is most of the time its lists take.
// A cell's laid-out text depends only on the text, its font, the room it is
// given, the alignment, wrapping, cutting mode and direction, so it is laid
// out once and drawn from then on. The style still draws the rest of the cell
// (background, selection, check, icon); the text is drawn where and as the
// style draws it, to the pixel. Cells the style might draw otherwise (another
// style than Fusion, a cell being edited or holding the focus, a scaled or
// moved painter, ...) are drawn by the style as before.

#include <QRect>

class QFont;
class QPainter;
class QString;
class QStyleOptionViewItem;

namespace lists {

// Draws a cell whose option is complete (initStyleOption done), as the
// style's CE_ItemViewItem draws it.
void paintCell(QPainter* painter, const QStyleOptionViewItem& option);

// The room the style gives a cell's text (SE_ItemViewItemText).
QRect cellTextRect(const QStyleOptionViewItem& option);

// QFontMetrics(font).horizontalAdvance(text), kept per text and font.
int textAdvance(const QFont& font, const QString& text);

// How many cell texts have been drawn from a kept layout so far (for checks).
long long cellTextsDrawnKept();

}  // namespace lists
