#include "shell/banner.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <future>
#include <utility>

namespace {
// The format of an opaque pixmap, which the picture becomes.
QImage bannerCanvas(QSize size) { return QImage(size, QImage::Format_RGB32); }

void paintBanner(QImage& p) {
    const QSize size = p.size();
    const QColor blue(58, 110, 165);  // the classic blue, whatever the theme
    QPainter painter(&p);
    painter.setRenderHint(QPainter::Antialiasing);
    QLinearGradient g(0, 0, size.width(), size.height());
    g.setColorAt(0, blue.lighter(150));
    g.setColorAt(1, blue.darker(170));
    painter.fillRect(p.rect(), g);
    // A pulse line across the picture.
    QPainterPath pulse;
    const double mid = size.height() * 0.72;
    pulse.moveTo(0, mid);
    const double step = size.width() / 12.0;
    for (int i = 1; i <= 12; ++i) {
        const double x = i * step;
        if (i == 7) {
            pulse.lineTo(x - step * 0.6, mid);
            pulse.lineTo(x - step * 0.4, mid - size.height() * 0.35);
            pulse.lineTo(x - step * 0.2, mid + size.height() * 0.12);
        }
        pulse.lineTo(x, mid);
    }
    painter.setPen(QPen(QColor(255, 255, 255, 110), 3));
    painter.drawPath(pulse);
    painter.setPen(Qt::white);
    painter.setFont(QFont(QStringLiteral("Sans Serif"), 32, QFont::Bold));
    painter.drawText(QRect(22, 14, size.width() - 22, 64), Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("Verbeno"));
    painter.setFont(QFont(QStringLiteral("Sans Serif"), 11));
    painter.drawText(QRect(26, 80, size.width() - 26, 24), Qt::AlignLeft | Qt::AlignVCenter,
                     QStringLiteral("Training and nutrition log"));
}

struct PreparedBanner {
    QSize size;
    std::future<QImage> image;
};

PreparedBanner& prepared() {
    static PreparedBanner banner;
    return banner;
}
}  // namespace

void PrepareDrawnBanner(QSize size) {
    PreparedBanner& p = prepared();
    if (p.image.valid()) p.image.wait();
    p.size = size;
    // Made here: a new picture takes the screen's resolution, which is the
    // application's to read; the thread only paints it.
    QImage canvas = bannerCanvas(size);
    p.image = std::async(std::launch::async, [canvas = std::move(canvas)]() mutable {
        paintBanner(canvas);
        return canvas;
    });
}

QPixmap productBanner(QSize size, const QString& shippedPicture) {
    QPixmap shipped(shippedPicture);
    PreparedBanner& p = prepared();
    // Taken also when a shipped picture makes it unneeded, so no thread outlives the windows.
    QImage drawn = p.image.valid() ? p.image.get() : QImage();
    if (!shipped.isNull()) return shipped.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    if (drawn.isNull() || p.size != size) drawn = drawnBanner(size);
    return QPixmap::fromImage(std::move(drawn));
}

QImage drawnBanner(QSize size) {
    QImage canvas = bannerCanvas(size);
    paintBanner(canvas);
    return canvas;
}

