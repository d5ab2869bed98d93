#include "platform/style/appstyle.h"

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <QPixmapCache>
#include <QProxyStyle>
#include <QStyleFactory>
#include <QStyleOptionSlider>

namespace appstyle {
namespace {

class BarKeepingStyle : public QProxyStyle {
public:
    using QProxyStyle::QProxyStyle;

    void drawComplexControl(ComplexControl control, const QStyleOptionComplex* option, QPainter* painter,
                            const QWidget* widget) const override {
        const auto* bar = qstyleoption_cast<const QStyleOptionSlider*>(option);
        if (control != CC_ScrollBar || !bar || !keepsBars() || option->rect.isEmpty() ||
            !painter->transform().isIdentity() || painter->opacity() < 1.0) {
            QProxyStyle::drawComplexControl(control, option, painter, widget);
            return;
        }
        const qreal ratio = painter->device() ? painter->device()->devicePixelRatioF() : 1.0;
        const QString key = barKey(*bar, ratio);
        QPixmap picture;
        if (!QPixmapCache::find(key, &picture)) {
            picture = drawn(*bar, ratio, widget);
            QPixmapCache::insert(key, picture);
        }
        painter->drawPixmap(option->rect.topLeft(), picture);
    }

private:
    // The bar drawn by the style at the origin of a picture of its own. A bar
    // with no see-through pixel is kept without an alpha channel, so that
    // drawing it is a plain copy.
    QPixmap drawn(const QStyleOptionSlider& bar, qreal ratio, const QWidget* widget) const {
        QImage image((QSizeF(bar.rect.size()) * ratio).toSize(), QImage::Format_ARGB32_Premultiplied);
        image.setDevicePixelRatio(ratio);
        image.fill(Qt::transparent);
        QStyleOptionSlider alone(bar);
        alone.rect = QRect(QPoint(0, 0), bar.rect.size());
        alone.styleObject = nullptr;  // no animation is started for the picture
        QPainter p(&image);
        QProxyStyle::drawComplexControl(CC_ScrollBar, &alone, &p, widget);
        p.end();
        bool opaque = true;
        for (int y = 0; y < image.height() && opaque; ++y) {
            const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
            for (int x = 0; x < image.width(); ++x)
                if (qAlpha(line[x]) != 255) {
                    opaque = false;
                    break;
                }
        }
        if (opaque) image.convertTo(QImage::Format_RGB32);
        return QPixmap::fromImage(std::move(image));
    }

    // Everything the bar's drawing reads: its size, range and position, its
    // state, and the colours of the palette (by value: every window has a
    // palette of its own).
    static QString barKey(const QStyleOptionSlider& bar, qreal ratio) {
        QString key = QStringLiteral("verbeno-bar-%1x%2-%3-%4-%5-%6-%7-%8-%9")
                          .arg(bar.rect.width())
                          .arg(bar.rect.height())
                          .arg(int(bar.orientation))
                          .arg(uint(bar.state))
                          .arg(uint(bar.subControls))
                          .arg(uint(bar.activeSubControls))
                          .arg(int(bar.direction))
                          .arg(ratio)
                          .arg(int(bar.upsideDown));
        key += QStringLiteral("-%1-%2-%3-%4-%5-%6")
                   .arg(bar.minimum)
                   .arg(bar.maximum)
                   .arg(bar.sliderPosition)
                   .arg(bar.pageStep)
                   .arg(bar.singleStep)
                   .arg(int(bar.sliderValue));
        const QPalette::ColorGroup group = bar.palette.currentColorGroup();
        for (int role = 0; role < QPalette::NColorRoles; ++role) {
            key += QLatin1Char('-');
            key += QString::number(bar.palette.color(group, QPalette::ColorRole(role)).rgba(), 16);
        }
        return key;
    }

    // Only Fusion is known to draw its bars from these alone and with no
    // animation; a desktop style is left to draw its own.
    bool keepsBars() const {
        return baseStyle()->name().compare(QLatin1String("fusion"), Qt::CaseInsensitive) == 0 &&
               !baseStyle()->styleHint(SH_ScrollBar_Transient);
    }
};

}  // namespace

void install() {
    static bool installed = false;
    if (installed) return;
    installed = true;
    // Over the style the application chose (the desktop's, or one asked for with -style).
    QStyle* chosen = QStyleFactory::create(QApplication::style()->name());
    QApplication::setStyle(new BarKeepingStyle(chosen));
}

}  // namespace appstyle
