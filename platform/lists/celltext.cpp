#include "platform/lists/celltext.h"

#include <QApplication>
#include <QCoreApplication>
#include <QFont>
#include <QFontMetrics>
#include <QPainter>
#include <QPointer>
#include <QProxyStyle>
#include <QStyle>
#include <QStyleOptionViewItem>
#include <QTextLayout>
#include <QTextOption>
#include <memory>
#include <unordered_map>

namespace lists {
namespace {

// Kept layouts and widths are dropped all at once past this many: a window's
// visible cells need a few hundred, day after day.
constexpr std::size_t keptAtMost = 4000;

long long drawnKept = 0;

QStyle* styleOf(const QStyleOptionViewItem& option) {
    return option.widget ? option.widget->style() : QApplication::style();
}

// Whether the style under any proxies is Fusion: the style whose cells are
// known to be drawn as below (Qt's common item-view drawing).
bool isFusion(const QStyle* style) {
    static QPointer<const QStyle> last;
    static bool lastIsFusion = false;
    if (style && style == last) return lastIsFusion;
    last = style;
    while (const auto* proxy = qobject_cast<const QProxyStyle*>(style)) style = proxy->baseStyle();
    lastIsFusion = style && style->name().compare(QLatin1String("fusion"), Qt::CaseInsensitive) == 0;
    return lastIsFusion;
}

// Whether the style places everything but the text the same with the text
// left out: the text then fills its cell's whole display room (selection
// shown across the decoration, which our tables and lists do), so that
// neither the highlight nor the check, icon or focus frame depend on it.
bool textFreeGeometry(const QStyleOptionViewItem& option, const QStyle* style) {
    return option.showDecorationSelected &&
           (option.decorationPosition == QStyleOptionViewItem::Left ||
            option.decorationPosition == QStyleOptionViewItem::Right) &&
           isFusion(style);
}

// The cell with no text to show: the style then neither lays out nor
// measures one to place the rest.
QStyleOptionViewItem withoutText(const QStyleOptionViewItem& option) {
    QStyleOptionViewItem bare = option;
    bare.text.clear();
    bare.features &= ~QStyleOptionViewItem::HasDisplay;
    return bare;
}

// Lays a text out line by line, each line as wide as the room. With a height
// given, stops after the last line that fits it and answers that line's
// number (-1 when all fit or none is given).
int layOut(QTextLayout& layout, int lineWidth, int maxHeight = -1) {
    int lastVisible = -1;
    qreal height = 0;
    layout.beginLayout();
    for (int i = 0;; ++i) {
        QTextLine line = layout.createLine();
        if (!line.isValid()) break;
        line.setLineWidth(lineWidth);
        line.setPosition(QPointF(0, height));
        height += line.height();
        // The next line is taken to be as high as this one.
        if (maxHeight > 0 && height + line.height() > maxHeight) {
            const QTextLine next = layout.createLine();
            lastVisible = next.isValid() ? i : -1;
            break;
        }
    }
    layout.endLayout();
    return lastVisible;
}

// What the style shows of a text in a room: lines too wide cut, the last line
// that fits cut (with an ellipsis) when more would follow, lines above the
// room left out. `start` gets where the shown text's first line goes.
QString shownText(const QString& text, const QTextOption& textOption, const QFont& font, const QRect& room,
                  Qt::Alignment alignment, Qt::TextElideMode mode, QPointF* start) {
    QTextLayout layout(text, font);
    layout.setTextOption(textOption);
    // Centred text that does not all fit shows its beginning.
    const int lastVisible = layOut(layout, room.width(), alignment.testFlag(Qt::AlignVCenter) ? room.height() : -1);
    const QRect layoutRect =
        QStyle::alignedRect(Qt::LayoutDirectionAuto, alignment, layout.boundingRect().size().toSize(), room);
    *start = QPointF(room.x(), layoutRect.top());

    const QFontMetrics metrics(font);
    QString shown;
    qreal height = 0;
    const int lineCount = layout.lineCount();
    for (int i = 0; i < lineCount; ++i) {
        const QTextLine line = layout.lineAt(i);
        height += line.height();
        if (height + layoutRect.top() <= room.top()) {  // above the room
            start->ry() += line.height();
            continue;
        }
        const bool tooWide = line.naturalTextWidth() > room.width();
        bool cutHere = lastVisible == i;
        if (!tooWide && i + 1 < lineCount) {
            // Cut when less than half the next line would show.
            const int nextHeight = height + layout.lineAt(i + 1).height() / 2;
            if (nextHeight + layoutRect.top() > room.height() + room.top()) cutHere = true;
        }
        QString part = layout.text().mid(line.textStart(), line.textLength());
        if (tooWide || cutHere) {
            if (cutHere) {
                if (part.endsWith(QChar::LineSeparator)) part.chop(1);
                part += QChar(0x2026);
            }
            shown += metrics.elidedText(part, mode, room.width());
            if (i < lineCount - 1 && !shown.endsWith(QChar::LineSeparator)) shown += QChar::LineSeparator;
        } else {
            shown += part;
        }
        if (height + layoutRect.top() >= room.bottom() || (lastVisible >= 0 && lastVisible == i)) break;
    }
    return shown;
}

// Everything a cell's laid-out text depends on.
struct LayoutKey {
    QString text;
    QFont font;
    QSize room;  // the style's text rect, margins included
    int alignment, elide, direction;
    bool wrap;
    bool operator==(const LayoutKey&) const = default;
};

struct LayoutKeyHash {
    size_t operator()(const LayoutKey& k) const noexcept {
        return qHashMulti(0, k.text, k.font, k.room.width(), k.room.height(), k.alignment, k.elide, k.direction,
                          k.wrap);
    }
};

// A text laid out as shown, and where it goes from the text rect's top left.
struct KeptLayout {
    std::unique_ptr<QTextLayout> layout;
    QPointF offset;
};

std::unordered_map<LayoutKey, KeptLayout, LayoutKeyHash>& keptLayouts() {
    static std::unordered_map<LayoutKey, KeptLayout, LayoutKeyHash> kept;
    static const bool dropped = [] {
        // Layouts hold font engines: they go with the application, not after it.
        qAddPostRoutine([] { keptLayouts().clear(); });
        return true;
    }();
    Q_UNUSED(dropped);
    return kept;
}

const KeptLayout& keptLayout(const QStyleOptionViewItem& option, const QSize& room, int margin) {
    auto& kept = keptLayouts();
    LayoutKey key{option.text,
                  option.font,
                  room,
                  int(option.displayAlignment),
                  int(option.textElideMode),
                  int(option.direction),
                  bool(option.features & QStyleOptionViewItem::WrapText)};
    if (auto it = kept.find(key); it != kept.end()) return it->second;
    if (kept.size() >= keptAtMost) kept.clear();

    const QRect textRect = QRect(QPoint(0, 0), room).adjusted(margin, 0, -margin, 0);
    QTextOption textOption;
    textOption.setWrapMode(key.wrap ? QTextOption::WordWrap : QTextOption::ManualWrap);
    textOption.setTextDirection(option.direction);
    textOption.setAlignment(QStyle::visualAlignment(option.direction, option.displayAlignment));
    QPointF start;
    const QString shown = shownText(option.text, textOption, option.font, textRect, option.displayAlignment,
                                    option.textElideMode, &start);
    auto layout = std::make_unique<QTextLayout>(shown, option.font);
    layout->setTextOption(textOption);
    layout->setCacheEnabled(true);  // keeps the shaped glyphs past the layout
    layOut(*layout, textRect.width());
    return kept.emplace(std::move(key), KeptLayout{std::move(layout), start}).first->second;
}

// A cell the style draws nothing of once its text is left out: no selection,
// ground, tick box, picture or focus frame (the row's alternate shade is the
// view's own). Most cells of a grid are such.
bool plain(const QStyleOptionViewItem& bare) {
    return !(bare.state & (QStyle::State_Selected | QStyle::State_HasFocus | QStyle::State_Editing)) &&
           bare.backgroundBrush.style() == Qt::NoBrush &&
           !(bare.features & (QStyleOptionViewItem::HasCheckIndicator | QStyleOptionViewItem::HasDecoration));
}

// Whether a cell is drawn here: one the style draws as Qt's common item-view
// drawing does, its text-free parts placed as with the text.
bool drawnHere(const QPainter* painter, const QStyleOptionViewItem& option, const QStyle* style) {
    return !(option.state & (QStyle::State_Editing | QStyle::State_HasFocus)) &&  // frame drawn over the text
           painter->worldTransform().isIdentity() && !option.text.contains(QChar(0x9c)) &&
           textFreeGeometry(option, style);
}

}  // namespace

QRect cellTextRect(const QStyleOptionViewItem& option) {
    QStyle* style = styleOf(option);
    if (!textFreeGeometry(option, style))
        return style->subElementRect(QStyle::SE_ItemViewItemText, &option, option.widget);
    // The same room without measuring the text; the style keeps the layout
    // of the last option it placed, which the cell's paint then asks for.
    const QStyleOptionViewItem bare = withoutText(option);
    return style->subElementRect(QStyle::SE_ItemViewItemText, &bare, option.widget);
}

void paintCell(QPainter* painter, const QStyleOptionViewItem& option) {
    QStyle* style = styleOf(option);
    const QWidget* widget = option.widget;
    if (!drawnHere(painter, option, style)) {
        style->drawControl(QStyle::CE_ItemViewItem, &option, painter, widget);
        return;
    }
    const QStyleOptionViewItem bare = withoutText(option);
    if (!plain(bare)) style->drawControl(QStyle::CE_ItemViewItem, &bare, painter, widget);
    if (option.text.isEmpty()) return;

    const QRect textRect = style->subElementRect(QStyle::SE_ItemViewItemText, &bare, widget);
    const int margin = style->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, widget) + 1;
    const KeptLayout& kept = keptLayout(option, textRect.size(), margin);

    QPalette::ColorGroup group = (option.state & QStyle::State_Enabled) ? QPalette::Normal : QPalette::Disabled;
    if (group == QPalette::Normal && !(option.state & QStyle::State_Active)) group = QPalette::Inactive;
    painter->save();
    painter->setClipRect(option.rect, Qt::IntersectClip);
    painter->setPen(option.palette.color(
        group, (option.state & QStyle::State_Selected) ? QPalette::HighlightedText : QPalette::Text));
    kept.layout->draw(painter, QPointF(textRect.topLeft()) + kept.offset);
    painter->restore();
    ++drawnKept;
}

long long cellTextsDrawnKept() { return drawnKept; }

int textAdvance(const QFont& font, const QString& text) {
    struct Key {
        QString text;
        QFont font;
        bool operator==(const Key&) const = default;
    };
    struct Hash {
        size_t operator()(const Key& k) const noexcept { return qHashMulti(0, k.text, k.font); }
    };
    static std::unordered_map<Key, int, Hash> kept;
    Key key{text, font};
    if (auto it = kept.find(key); it != kept.end()) return it->second;
    if (kept.size() >= keptAtMost) kept.clear();
    const int advance = QFontMetrics(font).horizontalAdvance(text);
    kept.emplace(std::move(key), advance);
    return advance;
}

}  // namespace lists
