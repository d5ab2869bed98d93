#include "platform/style/appstyle.h"

#include <QApplication>
#include <QFrame>
#include <QHash>
#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <QPixmapCache>
#include <QProxyStyle>
#include <QStyleFactory>
#include <QStyleOption>
#include <QStyleOptionSlider>
#include <QTabBar>
#include <QWidget>
#include <algorithm>
#include <array>
#include <cstdlib>
#include <cstring>
#include <vector>
#include <initializer_list>
#include <optional>

namespace appstyle {
namespace {

// A palette by the value of its colours. Fusion keys its own pictures by the
// palette's cache key, which every window's controls make anew; colours that
// are the same get the same number here, whichever window they come from.
class PaletteNumbers {
public:
    // 0 for a palette with a brush that is not a plain colour (a gradient or a
    // texture is drawn by where it lies, so no picture of it is kept).
    quint32 number(const QPalette& palette) {
        const qint64 key = palette.cacheKey();
        if (const auto it = byKey_.constFind(key); it != byKey_.constEnd()) return *it;
        if (byKey_.size() > 4096) byKey_.clear();  // keys of palettes long gone
        const quint32 n = byColours(palette);
        byKey_.insert(key, n);
        return n;
    }

private:
    using Colours = std::array<QRgba64, 3 * QPalette::NColorRoles>;

    quint32 byColours(const QPalette& palette) {
        Colours colours;
        int i = 0;
        for (const auto group : {QPalette::Active, QPalette::Disabled, QPalette::Inactive}) {
            for (int role = 0; role < QPalette::NColorRoles; ++role) {
                const QBrush& brush = palette.brush(group, QPalette::ColorRole(role));
                if (brush.style() != Qt::SolidPattern && brush.style() != Qt::NoBrush) return 0;
                colours[i++] = brush.color().rgba64();
            }
        }
        // A program has a handful of palettes: the desktop's and a window colour or two.
        for (std::size_t n = 0; n < numbers_.size(); ++n)
            if (std::memcmp(numbers_[n].data(), colours.data(), sizeof(Colours)) == 0) return quint32(n + 1);
        numbers_.push_back(colours);
        return quint32(numbers_.size());
    }

    QHash<qint64, quint32> byKey_;
    std::vector<Colours> numbers_;
};

// A picture's key: the kind of element, then every value its drawing reads,
// packed two characters to a number (the key is only ever compared).
class Key {
public:
    explicit Key(char kind) {
        text_.reserve(64);
        text_ += QLatin1String("verbeno-");
        text_ += QLatin1Char(kind);
    }
    Key& add(std::initializer_list<quint32> values) {
        for (const quint32 v : values) {
            text_ += QChar(char16_t(v & 0xffff));
            text_ += QChar(char16_t(v >> 16));
        }
        return *this;
    }
    // A text of its own length, so that no two texts and what follows them read alike.
    Key& add(const QString& text) {
        add({quint32(text.size())});
        text_ += text;
        return *this;
    }
    const QString& text() const { return text_; }

private:
    QString text_;
};

// Fusion draws buttons, boxes, tabs and headers with gradients and rounded
// outlines on every paint (or keeps them by keys every new window misses),
// and the raster engine shares every gradient fill taller than about a
// hundred rows out to worker threads. Each such element's look depends only
// on its size, state and colours (and the few values its option adds), so it
// is drawn once into a picture and copied from then on.
class PictureKeepingStyle : public QProxyStyle {
public:
    using QProxyStyle::QProxyStyle;

    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget) const override {
        if (keeps(option, painter)) {
            switch (element) {
            case PE_PanelButtonCommand:
                if (const auto* button = qstyleoption_cast<const QStyleOptionButton*>(option)) {
                    Key key = keyOf('b', *option, painter);
                    key.add({quint32(button->features)});
                    drawOptionKept(key, *button, painter, Margin, [&](const QStyleOption* o, QPainter* p) {
                        QProxyStyle::drawPrimitive(element, o, p, widget);
                    });
                    return;
                }
                break;
            case PE_PanelLineEdit:
            case PE_FrameLineEdit:
                if (const auto* frame = qstyleoption_cast<const QStyleOptionFrame*>(option)) {
                    Key key = keyOf(element == PE_PanelLineEdit ? 'e' : 'f', *option, painter);
                    key.add({quint32(frame->lineWidth), quint32(frame->midLineWidth), quint32(frame->features),
                             quint32(frame->frameShape)});
                    drawOptionKept(key, *frame, painter, Margin, [&](const QStyleOption* o, QPainter* p) {
                        QProxyStyle::drawPrimitive(element, o, p, widget);
                    });
                    return;
                }
                break;
            default:
                break;
            }
        }
        QProxyStyle::drawPrimitive(element, option, painter, widget);
    }

    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget) const override {
        if (element == CE_ShapedFrame) {
            const auto* frame = qstyleoption_cast<const QStyleOptionFrame*>(option);
            // A label's or panel's frame of no shape: Fusion draws nothing for it.
            if (frame && frame->frameShape == QFrame::NoFrame && isFusion()) return;
            if (frame && drawnAsOutline(*frame, painter, widget, [&](const QStyleOption* o, QPainter* p) {
                    QProxyStyle::drawControl(element, o, p, widget);
                }))
                return;
        }
        if (keeps(option, painter)) {
            switch (element) {
            case CE_TabBarTabShape:
                // Tabs along other sides are drawn turned about the origin: those are left to the style.
                if (const auto* tab = qstyleoption_cast<const QStyleOptionTab*>(option);
                    tab && tab->shape == QTabBar::RoundedNorth) {
                    Key key = keyOf('t', *option, painter);
                    key.add({quint32(tab->shape), quint32(tab->position), quint32(tab->selectedPosition),
                             quint32(tab->cornerWidgets), quint32(tab->features), quint32(tab->documentMode)});
                    drawOptionKept(key, *tab, painter, Margin, [&](const QStyleOption* o, QPainter* p) {
                        QProxyStyle::drawControl(element, o, p, widget);
                    });
                    return;
                }
                break;
            case CE_HeaderSection:
                if (const auto* header = qstyleoption_cast<const QStyleOptionHeader*>(option)) {
                    const auto* header2 = qstyleoption_cast<const QStyleOptionHeaderV2*>(option);
                    Key key = keyOf('h', *option, painter);
                    key.add({quint32(header->orientation), quint32(header->position),
                             quint32(header->selectedPosition), quint32(header->sortIndicator),
                             quint32(header2 && header2->isSectionDragTarget)});
                    drawOptionKept(key, *header, painter, Margin, [&](const QStyleOption* o, QPainter* p) {
                        QProxyStyle::drawControl(element, o, p, widget);
                    });
                    return;
                }
                break;
            default:
                break;
            }
        }
        QProxyStyle::drawControl(element, option, painter, widget);
    }

    void drawComplexControl(ComplexControl control, const QStyleOptionComplex* option, QPainter* painter,
                            const QWidget* widget) const override {
        if (keeps(option, painter)) {
            // The corners of a complex control take the colour of the widget's background role.
            const quint32 role = widget ? quint32(widget->backgroundRole()) : 0xffff;
            switch (control) {
            case CC_ScrollBar:
                if (const auto* bar = qstyleoption_cast<const QStyleOptionSlider*>(option);
                    bar && !baseStyle()->styleHint(SH_ScrollBar_Transient)) {
                    Key key = keyOf('s', *option, painter);
                    key.add({role, quint32(bar->orientation), quint32(bar->subControls),
                             quint32(bar->activeSubControls), quint32(bar->upsideDown), quint32(bar->minimum),
                             quint32(bar->maximum), quint32(bar->sliderPosition), quint32(bar->pageStep),
                             quint32(bar->singleStep), quint32(bar->sliderValue)});
                    drawOptionKept(key, *bar, painter, 0, [&](const QStyleOption* o, QPainter* p) {
                        QProxyStyle::drawComplexControl(control, static_cast<const QStyleOptionComplex*>(o), p, widget);
                    });
                    return;
                }
                break;
            case CC_ComboBox:
                if (const auto* box = qstyleoption_cast<const QStyleOptionComboBox*>(option)) {
                    Key key = keyOf('c', *option, painter);
                    key.add({role, quint32(box->subControls), quint32(box->activeSubControls), quint32(box->editable),
                             quint32(box->frame)});
                    drawOptionKept(key, *box, painter, Margin, [&](const QStyleOption* o, QPainter* p) {
                        QProxyStyle::drawComplexControl(control, static_cast<const QStyleOptionComplex*>(o), p, widget);
                    });
                    return;
                }
                break;
            case CC_SpinBox:
                if (const auto* box = qstyleoption_cast<const QStyleOptionSpinBox*>(option)) {
                    Key key = keyOf('n', *option, painter);
                    key.add({role, quint32(box->subControls), quint32(box->activeSubControls), quint32(box->frame),
                             quint32(box->buttonSymbols), quint32(box->stepEnabled)});
                    drawOptionKept(key, *box, painter, Margin, [&](const QStyleOption* o, QPainter* p) {
                        QProxyStyle::drawComplexControl(control, static_cast<const QStyleOptionComplex*>(o), p, widget);
                    });
                    return;
                }
                break;
            default:
                break;
            }
        }
        QProxyStyle::drawComplexControl(control, option, painter, widget);
    }

    // Labels, captions of buttons, tabs, boxes and headers: laying a text
    // out costs more than copying its picture. Kept only where a text drawn
    // into a picture looks as it does drawn in place (text smoothed by colour
    // channel for a screen's stripes cannot be, and is then left to the style).
    void drawItemText(QPainter* painter, const QRect& rect, int flags, const QPalette& palette, bool enabled,
                      const QString& text, QPalette::ColorRole textRole) const override {
        if (text.isEmpty() || !keeps(rect, painter) || !textKeepsItsLook()) {
            QProxyStyle::drawItemText(painter, rect, flags, palette, enabled, text, textRole);
            return;
        }
        Key key('x');
        key.add({quint32(rect.width()), quint32(rect.height()), quint32(flags), quint32(enabled), quint32(textRole),
                 palettes_.number(palette), quint32(palette.currentColorGroup())});
        addPainter(key, painter);
        key.add(fontKey(painter->font()));
        key.add(text);
        drawKept(key, rect, palette, painter, TextMargin, [&](const QRect& at, QPainter* p) {
            QProxyStyle::drawItemText(p, at, flags, palette, enabled, text, textRole);
        });
    }

private:
    // A frame is mostly a one-pixel outline around a large box, which the
    // raster engine strokes pixel by pixel. Where the style's frame is such
    // an outline of one colour (tried once for each look, on two small
    // samples), its four sides are filled instead.
    template <class Call>
    bool drawnAsOutline(const QStyleOptionFrame& frame, QPainter* painter, const QWidget* widget, Call call) const {
        const QRect& r = frame.rect;
        if (drawingPicture_ || r.width() < 3 || r.height() < 3 || !plain(painter) || !isFusion() ||
            (widget && widget->inherits("QComboBoxPrivateContainer")) || palettes_.number(frame.palette) == 0 ||
            (painter->device() && painter->device()->devicePixelRatioF() != 1.0))
            return false;
        Key key('r');
        key.add({quint32(frame.state), quint32(frame.direction), palettes_.number(frame.palette),
                 quint32(frame.palette.currentColorGroup()), quint32(frame.frameShape), quint32(frame.lineWidth),
                 quint32(frame.midLineWidth), quint32(frame.features),
                 widget ? quint32(widget->foregroundRole()) : 0xffff});
        addPainter(key, painter);
        auto known = outlines_.constFind(key.text());
        if (known == outlines_.constEnd()) {
            if (outlines_.size() > 4096) outlines_.clear();
            known = outlines_.insert(key.text(), outlineColour(painter, [&](const QRect& at, QPainter* p) {
                                         QStyleOptionFrame moved(frame);
                                         moved.rect = at;
                                         moved.styleObject = nullptr;
                                         call(&moved, p);
                                     }));
        }
        if (!*known) return false;
        const QColor colour = QColor::fromRgb(**known);
        painter->fillRect(QRect(r.left(), r.top(), r.width(), 1), colour);
        painter->fillRect(QRect(r.left(), r.bottom(), r.width(), 1), colour);
        painter->fillRect(QRect(r.left(), r.top() + 1, 1, r.height() - 2), colour);
        painter->fillRect(QRect(r.right(), r.top() + 1, 1, r.height() - 2), colour);
        return true;
    }

    // The colour of the element when it is an opaque one-pixel outline of its
    // rectangle and nothing else, at two sizes; nothing otherwise.
    template <class Draw>
    std::optional<QRgb> outlineColour(const QPainter* painter, Draw draw) const {
        std::optional<QRgb> colour;
        for (const QSize element : {QSize(8, 8), QSize(13, 9)}) {
            const QImage image = sample(element, painter, Margin, draw);
            const QRect box(QPoint(Margin, Margin), element);
            for (int y = 0; y < image.height(); ++y) {
                const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
                for (int x = 0; x < image.width(); ++x) {
                    const bool edge = box.contains(x, y) && (x == box.left() || x == box.right() ||
                                                             y == box.top() || y == box.bottom());
                    if (!edge) {
                        if (qAlpha(line[x]) != 0) return std::nullopt;
                    } else if (qAlpha(line[x]) != 255 || (colour && *colour != line[x])) {
                        return std::nullopt;
                    } else {
                        colour = line[x];
                    }
                }
            }
        }
        return colour;
    }

    // Elements may draw a little beyond their rectangle (a tab overlaps its
    // neighbour); their pictures have room for that, left see-through. A
    // scroll bar stays inside its own.
    static constexpr int Margin = 2;
    // A glyph's ink may reach past the text's box (a slanted letter's tail).
    static constexpr int TextMargin = 4;
    // Large elements are cheaper to draw than to copy with see-through edges.
    static constexpr int LargestArea = 96 * 1024;

    // Whether this drawing can come from a picture: Fusion (the one style
    // known to draw these from their options alone, with no animation), onto a
    // painter that only copies (no transform, no fading, no other blending),
    // and not while a picture is being drawn (an element drawn inside another
    // goes into that one's picture).
    bool keeps(const QStyleOption* option, const QPainter* painter) const {
        return option && keeps(option->rect, painter);
    }
    bool keeps(const QRect& rect, const QPainter* painter) const {
        if (drawingPicture_ || rect.isEmpty() || rect.width() * rect.height() > LargestArea || !plain(painter))
            return false;
        return isFusion();
    }
    static bool plain(const QPainter* painter) {
        return painter->transform().isIdentity() && painter->opacity() >= 1.0 &&
               painter->compositionMode() == QPainter::CompositionMode_SourceOver;
    }

    // Whether text drawn into a picture and copied comes out as the same text
    // drawn in place: tried once, dark on light and light on colour, plain
    // and bold, in the program's font.
    bool textKeepsItsLook() const {
        if (textKeepsLook_ < 0) textKeepsLook_ = triedTextKeepsItsLook() ? 1 : 0;
        return textKeepsLook_ == 1;
    }

    bool triedTextKeepsItsLook() const {
        const QString sample = QStringLiteral("Wg&Ay 0.5 kcal");
        const QSize size(160, 40);
        const QColor grounds[] = {QColor(Qt::white), QColor(0x33, 0x66, 0x99)};
        const QColor inks[] = {QColor(Qt::black), QColor(0xff, 0xee, 0xaa)};
        for (int i = 0; i < 2; ++i) {
            QFont font = QApplication::font();
            font.setBold(i == 1);
            QImage direct(size, QImage::Format_RGB32), copied(size, QImage::Format_RGB32);
            direct.fill(grounds[i]);
            copied.fill(grounds[i]);
            const QRect box(6, 6, 140, 24);
            {
                QPainter p(&direct);
                p.setFont(font);
                p.setPen(inks[i]);
                p.drawText(box, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextShowMnemonic, sample);
            }
            QImage picture(size, QImage::Format_ARGB32_Premultiplied);
            picture.fill(Qt::transparent);
            {
                QPainter p(&picture);
                p.setFont(font);
                p.setPen(inks[i]);
                p.drawText(box, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextShowMnemonic, sample);
            }
            {
                QPainter p(&copied);
                p.drawImage(0, 0, picture);
            }
            for (int y = 0; y < size.height(); ++y) {
                const auto* a = reinterpret_cast<const QRgb*>(direct.constScanLine(y));
                const auto* b = reinterpret_cast<const QRgb*>(copied.constScanLine(y));
                for (int x = 0; x < size.width(); ++x)
                    if (std::abs(qRed(a[x]) - qRed(b[x])) > 1 || std::abs(qGreen(a[x]) - qGreen(b[x])) > 1 ||
                        std::abs(qBlue(a[x]) - qBlue(b[x])) > 1)
                        return false;
            }
        }
        return true;
    }

    // QFont::key() writes the whole font out; the windows draw their texts in
    // a few fonts, so the last ones are remembered.
    const QString& fontKey(const QFont& font) const {
        for (const auto& [known, key] : fontKeys_)
            if (!key.isEmpty() && known == font) return key;
        auto& slot = fontKeys_[nextFontKey_++ % fontKeys_.size()];
        slot = {font, font.key()};
        return slot.second;
    }

    bool isFusion() const {
        if (fusion_ < 0)
            fusion_ = baseStyle()->name().compare(QLatin1String("fusion"), Qt::CaseInsensitive) == 0 ? 1 : 0;
        return fusion_ == 1;
    }

    // The key of every element's picture: its kind, size, state and colours,
    // and the painter's pen, brush and hints, which some elements draw with as
    // they find them.
    Key keyOf(char kind, const QStyleOption& option, const QPainter* painter) const {
        Key key(kind);
        key.add({quint32(option.rect.width()), quint32(option.rect.height()), quint32(option.state),
                 quint32(option.direction), palettes_.number(option.palette),
                 quint32(option.palette.currentColorGroup())});
        addPainter(key, painter);
        return key;
    }

    static void addPainter(Key& key, const QPainter* painter) {
        const QPaintDevice* device = painter->device();
        const qreal ratio = device ? device->devicePixelRatioF() : 1.0;
        const QPen& pen = painter->pen();
        const QRgba64 penColour = pen.color().rgba64();
        const QRgba64 brushColour = painter->brush().color().rgba64();
        key.add({quint32(qRound(ratio * 100)), quint32(pen.style()), quint32(qRound(pen.widthF() * 100)),
                 quint32(pen.isCosmetic()), quint32(penColour), quint32(penColour >> 32),
                 quint32(painter->brush().style()), quint32(brushColour), quint32(brushColour >> 32),
                 quint32(painter->renderHints()), quint32(device ? device->logicalDpiX() : 0),
                 quint32(device ? device->logicalDpiY() : 0), quint32(painter->layoutDirection())});
    }

    // An element's picture: `call` draws a copy of its option, moved to the
    // picture's own rectangle.
    template <class Option, class Call>
    void drawOptionKept(const Key& key, const Option& option, QPainter* painter, int margin, Call call) const {
        drawKept(key, option.rect, option.palette, painter, margin, [&](const QRect& at, QPainter* p) {
            Option moved(option);
            moved.rect = at;
            moved.styleObject = nullptr;  // no animation is started for the picture
            call(&moved, p);
        });
    }

    // Copies the picture kept under the key, drawing it first if there is
    // none. `draw` draws the element at the rectangle it is given.
    template <class Draw>
    void drawKept(const Key& key, const QRect& rect, const QPalette& palette, QPainter* painter, int margin,
                  Draw draw) const {
        if (palettes_.number(palette) == 0 || painter->brush().style() > Qt::SolidPattern ||
            painter->pen().brush().style() > Qt::SolidPattern) {
            draw(rect, painter);
            return;
        }
        QPixmap picture;
        auto offset = offsets_.constFind(key.text());
        if (offset == offsets_.constEnd() || !QPixmapCache::find(key.text(), &picture)) {
            if (offsets_.size() > 20000) offsets_.clear();  // mostly of pictures the cache let go
            QPoint at;
            picture = drawn(rect.size(), painter, margin, draw, &at);
            QPixmapCache::insert(key.text(), picture);
            offset = offsets_.insert(key.text(), at);
        }
        painter->drawPixmap(rect.topLeft() + *offset, picture);
    }

    // The element drawn by the style into a picture of its own, at the
    // picture's origin plus the margin, by a painter set as the caller's was.
    // The picture keeps only what was drawn (a label's text is often far
    // shorter than its box); `at` is where it lies from the element's corner.
    // A picture with no see-through pixel is kept without an alpha channel,
    // so that drawing it is a plain copy.
    template <class Draw>
    QPixmap drawn(const QSize& element, const QPainter* painter, int margin, Draw draw, QPoint* at) const {
        const qreal ratio = painter->device() ? painter->device()->devicePixelRatioF() : 1.0;
        QImage image = sample(element, painter, margin, draw);
        *at = -QPoint(margin, margin);
        if (margin > 0 && ratio == 1.0) {
            const QRect ink = inkOf(image);
            *at += ink.topLeft();
            image = ink.isEmpty() ? QImage(1, 1, QImage::Format_ARGB32_Premultiplied) : image.copy(ink);
            if (ink.isEmpty()) image.fill(Qt::transparent);
        }
        if (opaque(image)) image.convertTo(QImage::Format_RGB32);
        return QPixmap::fromImage(std::move(image));
    }

    // The element drawn by the style onto a see-through image of its size
    // plus the margin all round, at the margin, by a painter set as the
    // caller's was.
    template <class Draw>
    QImage sample(const QSize& element, const QPainter* painter, int margin, Draw draw) const {
        const qreal ratio = painter->device() ? painter->device()->devicePixelRatioF() : 1.0;
        const QSize size = element + QSize(2 * margin, 2 * margin);
        QImage image((QSizeF(size) * ratio).toSize(), QImage::Format_ARGB32_Premultiplied);
        image.setDevicePixelRatio(ratio);
        if (const QPaintDevice* device = painter->device()) {
            // Fonts sized in points take their pixels from the device's resolution.
            image.setDotsPerMeterX(qRound(device->logicalDpiX() / 0.0254));
            image.setDotsPerMeterY(qRound(device->logicalDpiY() / 0.0254));
        }
        image.fill(Qt::transparent);
        QPainter p(&image);
        p.setPen(painter->pen());
        p.setBrush(painter->brush());
        p.setFont(painter->font());
        p.setRenderHints(painter->renderHints());
        p.setLayoutDirection(painter->layoutDirection());  // texts run as the caller's
        drawingPicture_ = true;
        draw(QRect(QPoint(margin, margin), element), &p);
        drawingPicture_ = false;
        p.end();
        return image;
    }

    // The smallest rectangle that holds every pixel not wholly see-through.
    static QRect inkOf(const QImage& image) {
        int top = image.height(), bottom = -1, left = image.width(), right = -1;
        for (int y = 0; y < image.height(); ++y) {
            const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
            for (int x = 0; x < image.width(); ++x)
                if (qAlpha(line[x]) != 0) {
                    top = std::min(top, y);
                    bottom = y;
                    left = std::min(left, x);
                    right = std::max(right, x);
                }
        }
        return bottom < 0 ? QRect() : QRect(QPoint(left, top), QPoint(right, bottom));
    }

    static bool opaque(const QImage& image) {
        for (int y = 0; y < image.height(); ++y) {
            const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
            for (int x = 0; x < image.width(); ++x)
                if (qAlpha(line[x]) != 255) return false;
        }
        return true;
    }

    mutable PaletteNumbers palettes_;
    mutable QHash<QString, QPoint> offsets_;
    mutable QHash<QString, std::optional<QRgb>> outlines_;
    mutable int fusion_ = -1;
    mutable int textKeepsLook_ = -1;
    mutable std::array<std::pair<QFont, QString>, 4> fontKeys_;
    mutable std::size_t nextFontKey_ = 0;
    mutable bool drawingPicture_ = false;
};

}  // namespace

void install() {
    static bool installed = false;
    if (installed) return;
    installed = true;
    // Over the style the application chose (the desktop's, or one asked for with -style).
    QStyle* chosen = QStyleFactory::create(QApplication::style()->name());
    QApplication::setStyle(new PictureKeepingStyle(chosen));
    // Room for every open window's pictures (about a megabyte a window) and Qt's own.
    QPixmapCache::setCacheLimit(std::max(QPixmapCache::cacheLimit(), 32 * 1024));
}

}  // namespace appstyle
