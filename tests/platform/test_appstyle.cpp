// The program's style keeps scroll bars as pictures: whatever the bar's
// orientation, position, state or colours, what it draws must be what the
// style itself draws, also when a picture of the bar is already kept.

#include "platform/style/appstyle.h"
#include "support/harness.h"

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QProxyStyle>
#include <QScrollBar>
#include <QStyle>
#include <QStyleFactory>
#include <memory>

namespace {

QImage drawn(QScrollBar& bar) {
    QImage image(bar.size(), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::white);
    bar.render(&image);
    return image;
}

// The largest difference of any colour channel of any pixel.
int largestDifference(const QImage& a, const QImage& b) {
    if (a.size() != b.size()) return 256;
    int largest = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y), q = b.pixel(x, y);
            largest = std::max({largest, std::abs(qRed(p) - qRed(q)), std::abs(qGreen(p) - qGreen(q)),
                                std::abs(qBlue(p) - qBlue(q)), std::abs(qAlpha(p) - qAlpha(q))});
        }
    return largest;
}

struct Bar {
    Qt::Orientation orientation;
    QSize size;
    int value;
    bool enabled;
    QColor button;  // invalid: the desktop's palette
};

}  // namespace

TEST(AppStyle, ScrollBarsAreDrawnAsTheStyleDrawsThemFromTheFirstPaintOn) {
    appstyle::install();
    std::unique_ptr<QStyle> fusion(QStyleFactory::create(QStringLiteral("Fusion")));
    ASSERT_TRUE(fusion);
    auto* proxy = qobject_cast<QProxyStyle*>(QApplication::style());
    ASSERT_TRUE(proxy) << "the program's style is installed";
    if (proxy->baseStyle()->name().compare(QLatin1String("fusion"), Qt::CaseInsensitive) != 0)
        GTEST_SKIP() << "the desktop's style is not Fusion";

    const Bar bars[] = {
        {Qt::Vertical, {14, 380}, 0, true, {}},
        {Qt::Vertical, {14, 380}, 150, true, {}},  // the same bar scrolled: another picture
        {Qt::Vertical, {14, 380}, 300, true, {}},
        {Qt::Vertical, {14, 380}, 150, false, {}},
        {Qt::Vertical, {14, 380}, 150, true, QColor(0x33, 0x66, 0x99)},  // a window colour
        {Qt::Horizontal, {380, 14}, 40, true, {}},
        {Qt::Horizontal, {380, 14}, 40, true, QColor(0x99, 0x33, 0x33)},
        {Qt::Vertical, {14, 60}, 10, true, {}},
    };
    for (int round = 0; round < 2; ++round) {  // the second round draws from the kept pictures
        for (const Bar& b : bars) {
            QScrollBar kept(b.orientation);
            QScrollBar plain(b.orientation);
            plain.setStyle(fusion.get());
            for (QScrollBar* bar : {&kept, &plain}) {
                bar->resize(b.size);
                bar->setRange(0, 300);
                bar->setPageStep(b.orientation == Qt::Vertical ? 120 : 60);
                bar->setValue(b.value);
                bar->setEnabled(b.enabled);
                if (b.button.isValid()) {
                    QPalette p = bar->palette();
                    p.setColor(QPalette::Button, b.button);
                    p.setColor(QPalette::Window, b.button);
                    bar->setPalette(p);
                }
            }
            const QImage ours = drawn(kept);
            const QImage theirs = drawn(plain);
            // A gradient's shade may round one step differently at another origin.
            EXPECT_LE(largestDifference(ours, theirs), 1)
                << "round " << round << ", bar at " << b.value << (b.enabled ? "" : ", disabled")
                << (b.orientation == Qt::Vertical ? ", vertical" : ", horizontal");
        }
    }
}
