// The program's style keeps scroll bars, buttons, boxes, tabs and headers as
// pictures, and fills the sides of outline frames: whatever their size, state
// or colours, what it draws must be what the style itself draws, also when a
// picture is already kept.

#include "platform/style/appstyle.h"
#include "support/harness.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QDoubleSpinBox>
#include <QFrame>
#include <QHeaderView>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QProxyStyle>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QStyle>
#include <QStyleFactory>
#include <QTabBar>
#include <QTableWidget>
#include <functional>
#include <memory>

namespace {

// The widget is rendered onto an image filled white first, so pixels it leaves unpainted are white
// in both pictures being compared.
QImage drawn(QWidget& widget) {
    QImage image(widget.size(), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::white);
    widget.render(&image);
    return image;
}

// The desktop's Fusion, or a skip where the desktop's style is another.
std::unique_ptr<QStyle> plainFusion() {
    // The program's style is installed first, so QApplication::style() is its proxy when it is
    // checked below.
    appstyle::install();
    auto* proxy = qobject_cast<QProxyStyle*>(QApplication::style());
    // The result is empty when the application style is not a QProxyStyle or its base style is not
    // named "fusion" in any letter case; the tests then skip.
    if (!proxy || proxy->baseStyle()->name().compare(QLatin1String("fusion"), Qt::CaseInsensitive) != 0) return {};
    // This Fusion instance is separate from the proxy's base and owned by the caller; setStyle
    // does not take ownership, so it must outlive every widget given it.
    return std::unique_ptr<QStyle>(QStyleFactory::create(QStringLiteral("Fusion")));
}

// The largest difference of any colour channel of any pixel.
int largestDifference(const QImage& a, const QImage& b) {
    // 256 is more than any channel difference can reach (255), so pictures of different sizes
    // always fail the "at most 1" checks.
    if (a.size() != b.size()) return 256;
    int largest = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y), q = b.pixel(x, y);
            // Alpha is compared as well as the three colours, so a pixel one picture paints and
            // the other leaves white but transparent still counts.
            largest = std::max({largest, std::abs(qRed(p) - qRed(q)), std::abs(qGreen(p) - qGreen(q)),
                                std::abs(qBlue(p) - qBlue(q)), std::abs(qAlpha(p) - qAlpha(q))});
        }
    return largest;
}

// A frame the size of a window's panel.
QFrame* frame(QFrame::Shape shape, QFrame::Shadow shadow) {
    auto* f = new QFrame;
    f->setFrameShape(shape);
    f->setFrameShadow(shadow);
    // The later resize to the size hint cannot go below this minimum, so every frame is drawn at
    // least 450 by 320.
    f->setMinimumSize(450, 320);
    return f;
}

// One scroll bar case: its orientation, size, value, enabled state and an optional colour for both
// Button and Window.
struct Bar {
    Qt::Orientation orientation;
    QSize size;
    int value;
    bool enabled;
    QColor button;  // invalid: the desktop's palette
};

}  // namespace

TEST(AppStyle, ScrollBarsAreDrawnAsTheStyleDrawsThemFromTheFirstPaintOn) {
    const std::unique_ptr<QStyle> fusion = plainFusion();
    if (!fusion) GTEST_SKIP() << "the desktop's style is not Fusion";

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
            // kept is drawn by the installed program style and plain by the separate Fusion; both
            // are rebuilt each round, so whatever the second round reuses lives in the style.
            QScrollBar kept(b.orientation);
            QScrollBar plain(b.orientation);
            plain.setStyle(fusion.get());
            for (QScrollBar* bar : {&kept, &plain}) {
                bar->resize(b.size);
                bar->setRange(0, 300);
                // With a range of 0 to 300, value 300 puts the handle at the far end, and the page
                // step sets the handle's length.
                bar->setPageStep(b.orientation == Qt::Vertical ? 120 : 60);
                bar->setValue(b.value);
                bar->setEnabled(b.enabled);
                // An invalid colour leaves the palette alone; a valid one sets Button and Window
                // to the same colour on both bars.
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

TEST(AppStyle, ButtonsBoxesTabsHeadersFramesAndTextsAreDrawnAsTheStyleDrawsThem) {
    const std::unique_ptr<QStyle> fusion = plainFusion();
    if (!fusion) GTEST_SKIP() << "the desktop's style is not Fusion";

    struct Control {
        const char* what;
        std::function<QWidget*()> make;
    };
    // make builds a fresh widget on each call, so kept and plain are two separate widgets in the
    // same state.
    const Control controls[] = {
        {"button", [] { return new QPushButton(QStringLiteral("Save")); }},
        {"default button",
         [] {
             auto* b = new QPushButton(QStringLiteral("OK"));
             b->setDefault(true);
             return b;
         }},
        {"disabled button",
         [] {
             auto* b = new QPushButton(QStringLiteral("Delete"));
             b->setEnabled(false);
             return b;
         }},
        {"pressed toggle",
         [] {
             auto* b = new QPushButton(QStringLiteral("Bold"));
             b->setCheckable(true);
             b->setChecked(true);
             return b;
         }},
        {"flat button",
         [] {
             auto* b = new QPushButton(QStringLiteral("Flat"));
             b->setFlat(true);
             return b;
         }},
        {"box", [] { return new QLineEdit(QStringLiteral("182.5")); }},
        {"read-only box",
         [] {
             auto* e = new QLineEdit(QStringLiteral("72"));
             e->setReadOnly(true);
             return e;
         }},
        {"disabled box",
         [] {
             auto* e = new QLineEdit(QStringLiteral("0"));
             e->setEnabled(false);
             return e;
         }},
        {"list box",
         [] {
             auto* c = new QComboBox;
             c->addItems({QStringLiteral("Running"), QStringLiteral("Cycling")});
             return c;
         }},
        {"typed list box",
         [] {
             auto* c = new QComboBox;
             c->setEditable(true);
             c->addItems({QStringLiteral("Oats")});
             return c;
         }},
        {"disabled list box",
         [] {
             auto* c = new QComboBox;
             c->addItems({QStringLiteral("Easy")});
             c->setEnabled(false);
             return c;
         }},
        {"number box",
         [] {
             auto* n = new QDoubleSpinBox;
             n->setValue(12.5);
             return n;
         }},
        {"number box at its least",
         [] {
             auto* n = new QDoubleSpinBox;
             // The value starts at 0, so raising the minimum to 3 clamps it to 3, the least the
             // box allows.
             n->setMinimum(3);
             return n;
         }},
        {"date box", [] { return new QDateEdit(QDate(2026, 3, 14)); }},
        {"tabs",
         [] {
             auto* t = new QTabBar;
             for (const char* name : {"Log", "History", "Goals"}) t->addTab(QString::fromLatin1(name));
             t->setCurrentIndex(1);
             return t;
         }},
        {"label", [] { return new QLabel(QStringLiteral("Body fat %")); }},
        {"label with a mnemonic", [] { return new QLabel(QStringLiteral("&Date:")); }},
        {"right-aligned bold label",
         [] {
             auto* l = new QLabel(QStringLiteral("1,850 kcal"));
             l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
             QFont f = l->font();
             f.setBold(true);
             l->setFont(f);
             return l;
         }},
        {"wrapped label",
         [] {
             auto* l = new QLabel(QStringLiteral("Select a weigh in to view past information about it."));
             l->setWordWrap(true);
             // A fixed width of 120 forces the sentence onto several lines.
             l->setFixedWidth(120);
             return l;
         }},
        {"disabled label",
         [] {
             auto* l = new QLabel(QStringLiteral("Goal"));
             l->setEnabled(false);
             return l;
         }},
        {"right-to-left label",
         [] {
             auto* l = new QLabel(QStringLiteral("Body fat %"));
             // The fixed width leaves room for the right-to-left direction to move the text within
             // the label.
             l->setLayoutDirection(Qt::RightToLeft);
             l->setFixedWidth(160);
             return l;
         }},
        {"italic label",
         [] {
             auto* l = new QLabel(QStringLiteral("fjord"));
             QFont f = l->font();
             f.setItalic(true);
             f.setPointSize(f.pointSize() + 6);
             l->setFont(f);
             return l;
         }},
        {"tick box",
         [] {
             auto* c = new QCheckBox(QStringLiteral("Pounds"));
             c->setChecked(true);
             return c;
         }},
        {"choice", [] { return new QRadioButton(QStringLiteral("Kilograms")); }},
        {"panel frame", [] { return frame(QFrame::StyledPanel, QFrame::Plain); }},
        {"sunken panel frame", [] { return frame(QFrame::StyledPanel, QFrame::Sunken); }},
        {"box frame", [] { return frame(QFrame::Box, QFrame::Plain); }},
        {"sunken box frame", [] { return frame(QFrame::Box, QFrame::Sunken); }},
        {"raised panel", [] { return frame(QFrame::Panel, QFrame::Raised); }},
        {"line", [] { return frame(QFrame::HLine, QFrame::Sunken); }},
        {"thick box frame",
         [] {
             QFrame* f = frame(QFrame::Box, QFrame::Plain);
             f->setLineWidth(3);
             return f;
         }},
        {"framed label",
         [] {
             auto* l = new QLabel(QStringLiteral("Calories"));
             l->setFrameShape(QFrame::Box);
             return l;
         }},
        {"grid with headers",
         [] {
             auto* g = new QTableWidget(3, 3);
             g->setHorizontalHeaderLabels({QStringLiteral("Set"), QStringLiteral("Reps"), QStringLiteral("Weight")});
             g->setItem(0, 1, new QTableWidgetItem(QStringLiteral("10")));
             return g;
         }},
    };
    // The invalid colour comes first and leaves each widget's own palette unchanged.
    const QColor colours[] = {QColor(), QColor(0x33, 0x66, 0x99)};  // the desktop's, a window colour

    for (int round = 0; round < 2; ++round) {  // the second round draws from the kept pictures
        for (const QColor& colour : colours) {
            for (const Control& c : controls) {
                // The widgets are owned here and declared after fusion, so they are destroyed
                // before the style they use.
                std::unique_ptr<QWidget> kept(c.make());
                std::unique_ptr<QWidget> plain(c.make());
                plain->setStyle(fusion.get());
                for (QWidget* w : {kept.get(), plain.get()}) {
                    if (colour.isValid()) {
                        QPalette p = w->palette();
                        p.setColor(QPalette::Button, colour);
                        // Button takes the colour itself, Window a 50% lighter shade and Base a
                        // 90% lighter shade, on both widgets alike.
                        p.setColor(QPalette::Window, colour.lighter(150));
                        p.setColor(QPalette::Base, colour.lighter(190));
                        w->setPalette(p);
                    }
                    // The widget takes its size hint but at least 120 wide and 10 high, so small
                    // controls still give a picture worth comparing.
                    w->resize(w->sizeHint().expandedTo(QSize(120, 10)));
                }
                // A gradient's shade may round one step differently at another origin.
                EXPECT_LE(largestDifference(drawn(*kept), drawn(*plain)), 1)
                    << c.what << ", round " << round << (colour.isValid() ? ", coloured" : "");
            }
        }
    }
}
