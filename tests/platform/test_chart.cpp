// Chart: kinds and holes, batching, axes, hover labels and the nearest point,
// zoom box, panning, twin charts, printing.

#include "platform/chart/chart.h"
#include "platform/messages/messages.h"

#include <QAbstractAxis>
#include <QApplication>
#include <QChart>
#include <QChartView>
#include <QDialog>
#include <QFile>
#include <QImage>
#include <QPrinter>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QValueAxis>
#include <cmath>
#include <gtest/gtest.h>

using chart::Anchor;
using chart::Axis;
using chart::Chart;
using chart::Kind;

namespace {

const QColor kColors[] = {QColor(250, 190, 0), QColor(210, 40, 40), QColor(40, 110, 220)};

// Share of an image's pixels in each of the three series colours.
std::array<int, 3> colorCounts(const QImage& image) {
    std::array<int, 3> n{};
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            for (int i = 0; i < 3; ++i)
                if (image.pixel(x, y) == kColors[i].rgb()) ++n[i];
    return n;
}

void makePie(Chart& c, double a, double b, double e) {
    c.resize(240, 200);
    c.setKind(Kind::Pie);
    c.setSeriesCount(3);
    const double v[] = {a, b, e};
    for (int s = 1; s <= 3; ++s) {
        c.setValue(s, 1, v[s - 1]);
        c.setSeriesColor(s, kColors[s - 1]);
    }
}

// A line of n points with values 1..n and dated labels.
void fillLine(Chart& c, int n) {
    c.setBatched(true);
    c.setSeriesCount(1);
    c.clearPointLabels();
    for (int p = 1; p <= n; ++p) {
        c.setPointCount(1, p);
        c.setAxisMax(Axis::X, p);
        c.setValue(1, p, p);
        c.addPointLabel(QStringLiteral("day %1").arg(p));
    }
    c.setAxisMin(Axis::Y, 0);
    c.setAxisMax(Axis::Y, n);
    c.setBatched(false);
}

}  // namespace

TEST(Chart, PieSlicesFollowTheValuesAndAHoleIsNoSlice) {
    Chart c;
    makePie(c, 50, 25, 25);
    std::array<int, 3> n = colorCounts(c.toImage());
    ASSERT_GT(n[0], 500);
    EXPECT_NEAR(double(n[1]) / n[0], 0.5, 0.08);
    EXPECT_NEAR(double(n[2]) / n[0], 0.5, 0.08);

    // A hole leaves its slice out; a 0 is a slice of no size but still there.
    c.setValue(2, 1, chart::Hole);
    c.setValue(3, 1, 0);
    n = colorCounts(c.toImage());
    EXPECT_GT(n[0], 500);
    EXPECT_EQ(n[1], 0);
    EXPECT_EQ(n[2], 0);
    EXPECT_TRUE(std::isnan(c.pointPosition(2, 1).x()));
    EXPECT_FALSE(std::isnan(c.pointPosition(3, 1).x()));

    // Three holes draw nothing.
    c.setValue(1, 1, chart::Hole);
    c.setValue(3, 1, chart::Hole);
    n = colorCounts(c.toImage());
    EXPECT_EQ(n[0] + n[1] + n[2], 0);
    EXPECT_EQ(c.value(1, 1), chart::Hole);
}

TEST(Chart, AxesPutAwayForAPieGoWithTheChart) {
    int destroyed = 0;
    {
        Chart c;
        fillLine(c, 5);
        QChartView* view = c.findChild<QChartView*>();
        ASSERT_NE(view, nullptr);
        const QList<QAbstractAxis*> axes = view->chart()->axes();
        ASSERT_EQ(axes.size(), 2);
        for (QAbstractAxis* a : axes) QObject::connect(a, &QObject::destroyed, [&destroyed] { ++destroyed; });
        makePie(c, 50, 25, 25);  // the pie puts both axes away
        QApplication::processEvents();
        EXPECT_TRUE(view->chart()->axes().isEmpty());
        EXPECT_EQ(destroyed, 0);
    }
    EXPECT_EQ(destroyed, 2);
}

TEST(Chart, APieBecomesALineOrGetsALegendAndStillShowsTheSameData) {
    Chart c;
    makePie(c, 50, 25, 25);
    const QImage pie = c.toImage();
    EXPECT_EQ(c.findChild<QChartView*>(), nullptr);  // a plain pie needs no graphics engine
    // A legend, then a line: the same values drawn the new way.
    c.setLegendVisible(true);
    c.setSeriesLabel(1, "Carbs");
    const QImage withLegend = c.toImage();
    EXPECT_NE(withLegend, pie);
    EXPECT_NE(c.findChild<QChartView*>(), nullptr);
    std::array<int, 3> n = colorCounts(withLegend);
    ASSERT_GT(n[0], 200);
    EXPECT_NEAR(double(n[1]) / n[0], 0.5, 0.1);
    c.setLegendVisible(false);
    c.setKind(Kind::Line);
    const QImage line = c.toImage();
    EXPECT_EQ(c.value(1, 1), 50);
    EXPECT_GT(colorCounts(line)[0], 0);
    EXPECT_LT(colorCounts(line)[0], n[0] / 2);
    EXPECT_EQ(c.findChild<QChartView*>()->chart()->axes().size(), 2);
}

TEST(Chart, PieHitTestNamesTheSliceUnderThePointer) {
    Chart c;
    makePie(c, 50, 25, 25);  // clockwise from 12 o'clock: series 1 right half
    const QRect plot = c.plotArea();
    const QPoint centre = plot.center();
    const int r = int(0.8 * std::min(plot.width(), plot.height()) / 2);
    EXPECT_EQ(c.hitTest(centre + QPoint(r / 2, 0)).series, 1);
    EXPECT_EQ(c.hitTest(centre + QPoint(r / 3, r / 2)).series, 1);
    EXPECT_EQ(c.hitTest(centre + QPoint(-r / 2, r / 3)).series, 2);
    EXPECT_EQ(c.hitTest(centre + QPoint(-r / 2, -r / 3)).series, 3);
    EXPECT_TRUE(c.hitTest(centre + QPoint(-r / 2, -r / 3)).isHit());
    EXPECT_FALSE(c.hitTest(centre + QPoint(-r - 20, 0)).isHit());
}

TEST(Chart, BarAndLineShareTheData) {
    Chart c;
    c.resize(500, 300);
    fillLine(c, 10);
    const QImage line = c.toImage();
    c.setKind(Kind::Bar);
    EXPECT_EQ(c.pointCount(1), 10);
    EXPECT_EQ(c.value(1, 7), 7);
    EXPECT_EQ(c.pointLabels().size(), 10);
    const QImage bars = c.toImage();
    EXPECT_NE(line, bars);
    // A bar is hit anywhere inside it, and its label sits on its top.
    const QPointF top = c.pointPosition(1, 5);
    EXPECT_EQ(c.hitTest(QPoint(int(top.x()), int(top.y()) + 20)).point, 5);
    EXPECT_EQ(c.hitTest(QPoint(int(top.x()), int(top.y()) + 20)).distance, 0);
    c.setKind(Kind::Line);
    EXPECT_EQ(c.toImage(), line);
}

// Ten years of daily values, far more points than the plot has pixels: one
// tall point among low ones must still show, as a bar or on the line, and the
// pointer still finds every single point of the full data.
TEST(Chart, MorePointsThanPixelsKeepEveryPeakAndEveryPoint) {
    for (const Kind kind : {Kind::Bar, Kind::Line}) {
        SCOPED_TRACE(kind == Kind::Bar ? "bars" : "line");
        Chart c;
        c.resize(400, 300);
        c.setKind(kind);
        c.setSeriesColor(1, kColors[2]);
        c.setBatched(true);
        c.setSeriesCount(1);
        c.setPointCount(1, 3650);
        for (int p = 1; p <= 3650; ++p) c.setValue(1, p, 10 + p % 7);
        c.setValue(1, 1777, 95);  // the peak
        c.setValue(1, 3000, chart::Hole);
        c.setAxisMin(Axis::Y, 0);
        c.setAxisMax(Axis::Y, 100);
        c.setBatched(false);
        const QRect plot = c.plotArea();
        ASSERT_LT(plot.width(), 3650 / 4);

        // The peak's column reaches near the top; the columns around it do not.
        const QImage image = c.toImage();
        const QPointF peak = c.pointPosition(1, 1777);
        // The series colour, also where the line's edge blends it with the white.
        auto coloured = [](QRgb p) { return qBlue(p) - qRed(p) > 60; };
        auto highestColoured = [&](int x) {
            for (int y = plot.top(); y <= plot.bottom(); ++y)
                if (coloured(image.pixel(x, y))) return y;
            return plot.bottom() + 1;
        };
        int top = plot.bottom() + 1;
        for (int x = int(peak.x()) - 1; x <= int(peak.x()) + 1; ++x) top = std::min(top, highestColoured(x));
        EXPECT_LT(top, plot.top() + plot.height() / 10);
        EXPECT_GT(highestColoured(int(peak.x()) + 20), plot.top() + plot.height() * 3 / 4);

        // The pointer on the peak finds it in the full data, also inside its pixel column.
        const chart::Hit h = c.hitTest(QPoint(qRound(peak.x()), qRound(peak.y()) + 2));
        EXPECT_EQ(h.point, 1777);
        EXPECT_TRUE(h.isHit());
        const chart::Hit low = c.hitTest(c.pointPosition(1, 100).toPoint(), chart::HitFocus::X);
        EXPECT_NEAR(low.point, 100, 6);  // ten points share a pixel
        EXPECT_TRUE(std::isnan(c.pointPosition(1, 3000).x()));
    }
}

// Bars, drawn apart from the engine's series, zoom and pan as lines do.
TEST(Chart, BarsZoomAndPan) {
    Chart c;
    c.resize(500, 320);
    fillLine(c, 40);
    c.setKind(Kind::Bar);
    const QRect plot = c.plotArea();
    const QPointF before = c.pointPosition(1, 15);
    const QImage full = c.toImage();
    c.zoomTo(QRect(plot.left() + plot.width() / 4, plot.top(), plot.width() / 4, plot.height()));
    ASSERT_TRUE(c.isZoomed());
    EXPECT_GT(std::abs(c.pointPosition(1, 15).x() - before.x()), 20);
    EXPECT_NE(c.toImage(), full);
    const double x = c.pointPosition(1, 15).x();
    c.panBy(30, 0);
    EXPECT_NEAR(c.pointPosition(1, 15).x(), x - 30, 1.5);
    c.resetZoom();
    EXPECT_NEAR(c.pointPosition(1, 15).x(), before.x(), 1);
    EXPECT_EQ(c.toImage(), full);
}

// The room under the plot fits the longest point label, turned upright.
TEST(Chart, RoomUnderThePlotFitsTheLongestLabel) {
    Chart c;
    c.resize(500, 400);
    QFont small = c.font();
    small.setPointSize(7);
    c.setXLabelStyle(90, small);
    fillLine(c, 30);
    const int shortRoom = c.height() - c.plotArea().bottom();
    c.setBatched(true);
    c.clearPointLabels();
    const QString longest = QStringLiteral("Wednesday, 30 September 2026");
    for (int p = 1; p <= 30; ++p) c.addPointLabel(p == 17 ? longest : QStringLiteral("day %1").arg(p));
    c.setBatched(false);
    const int room = c.height() - c.plotArea().bottom();
    EXPECT_GT(room, shortRoom);
    EXPECT_GE(room, QFontMetrics(small).horizontalAdvance(longest));
    // A redraw without new labels keeps the room.
    c.setKind(Kind::Bar);
    EXPECT_EQ(c.height() - c.plotArea().bottom(), room);
    // The same labels given in one text are no change; any labels so given
    // read back one by one, empty ones and all; ends going back or past the
    // text give empty or cut labels, never a read outside it.
    const QStringList before = c.pointLabels();
    QString texts;
    std::vector<qsizetype> ends;
    for (const QString& label : before) ends.push_back((texts += label).size());
    const int redraws = c.redrawCount();
    c.setPointLabels(texts, ends);
    EXPECT_EQ(c.redrawCount(), redraws);
    EXPECT_EQ(c.pointLabels(), before);
    c.setPointLabels(QStringLiteral("3/1/20263/20/2026"), {8, 8, 17});
    EXPECT_EQ(c.pointLabels(), QStringList({"3/1/2026", "", "3/20/2026"}));
    c.setPointLabels(QStringLiteral("abcdef"), {4, 2, 99});
    EXPECT_EQ(c.pointLabels(), QStringList({"abcd", "", "cdef"}));
    EXPECT_FALSE(c.toImage().isNull());
}

TEST(Chart, NamingASeriesGivesItNoPoint) {
    Chart c;
    c.setSeriesLabel(2, QStringLiteral("Protein"));
    EXPECT_EQ(c.seriesLabel(2), "Protein");
    EXPECT_EQ(c.pointCount(2), 0);
    EXPECT_EQ(c.pointCount(1), 0);
    c.setValue(2, 3, 9);
    EXPECT_EQ(c.pointCount(2), 3);
    EXPECT_EQ(c.seriesLabel(2), "Protein");
}

TEST(Chart, BatchDrawsOnceAtItsEnd) {
    Chart c;
    c.resize(400, 300);
    c.show();
    QApplication::processEvents();
    const int before = c.redrawCount();
    c.setBatched(true);
    for (int p = 1; p <= 365; ++p) c.setValue(1, p, p % 17);
    QApplication::processEvents();
    EXPECT_EQ(c.redrawCount(), before);
    c.setBatched(false);
    EXPECT_EQ(c.redrawCount(), before + 1);
    // Changes outside a batch are drawn once the event loop runs.
    for (int p = 1; p <= 50; ++p) c.setValue(1, p, 3);
    QApplication::processEvents();
    EXPECT_EQ(c.redrawCount(), before + 2);
}

TEST(Chart, AxisEndsPlacePointsInThePlot) {
    Chart c;
    c.resize(500, 320);
    fillLine(c, 20);
    const QRect plot = c.plotArea();
    // x runs from 0 to the x maximum, y from the minimum to the maximum.
    EXPECT_NEAR(c.pointPosition(1, 20).x(), plot.right() + 1, 1.5);
    EXPECT_NEAR(c.pointPosition(1, 20).y(), plot.top(), 1.5);
    EXPECT_NEAR(c.pointPosition(1, 10).x(), plot.left() + plot.width() / 2.0, 1.5);
    c.setAxisMax(Axis::Y, 40);
    EXPECT_NEAR(c.pointPosition(1, 20).y(), plot.top() + plot.height() / 2.0, 1.5);
    // A value above the maximum lies above the plot.
    c.setAxisMax(Axis::Y, 10);
    EXPECT_LT(c.pointPosition(1, 20).y(), plot.top());
    // Without ends of its own the chart shows all values from 0.
    Chart a;
    a.resize(300, 200);
    a.setValue(1, 1, 0.8);
    a.setValue(1, 2, -3);
    const QRect p = a.plotArea();
    EXPECT_GE(a.pointPosition(1, 1).y(), p.top());
    EXPECT_LE(a.pointPosition(1, 2).y(), p.bottom() + 1);
}

TEST(Chart, ALonePointStandsInsideThePlotWhereItCanBeHovered) {
    // One day or one workout: a point alone or after a leading hole (the
    // strength history), two series on the same day, the x maximum the forms
    // set (the point count) or none.
    const struct {
        int point;      // where the value lies
        int points;     // of the series
        int series;     // series holding a value at that point
        double xMax;    // 0: none set
    } cases[] = {{1, 1, 1, 1}, {1, 1, 1, 0}, {2, 2, 1, 2}, {1, 1, 2, 1}, {1, 2, 2, 1}};
    for (const auto& k : cases) {
        Chart c;
        c.resize(400, 260);
        c.setBatched(true);
        c.setSeriesCount(k.series);
        for (int s = 1; s <= k.series; ++s) {
            c.setPointCount(s, k.points);
            c.setValue(s, k.point, 120.0 * s);
        }
        if (k.xMax > 0) c.setAxisMax(Axis::X, k.xMax);
        c.addPointLabel(QStringLiteral("3/10/2026"));
        c.setBatched(false);
        const QRect plot = c.plotArea();
        for (int s = 1; s <= k.series; ++s) {
            const QPointF at = c.pointPosition(s, k.point);
            EXPECT_NEAR(at.x(), plot.left() + plot.width() / 2.0, 2) << k.point << " of " << k.points;
            EXPECT_GT(at.y(), plot.top()) << k.point << " of " << k.points;
            EXPECT_LT(at.y(), plot.bottom()) << k.point << " of " << k.points;
            const chart::Hit hit = c.hitTest(at.toPoint());
            EXPECT_TRUE(hit.isHit()) << k.point << " of " << k.points;
            EXPECT_EQ(hit.point, k.point) << k.point << " of " << k.points;
        }
    }
    // Two days keep the range from 0 to the point count: the last day on the edge, as before.
    Chart two;
    two.resize(400, 260);
    two.setValue(1, 1, 50);
    two.setValue(1, 2, 80);
    two.setAxisMax(Axis::X, 2);
    EXPECT_NEAR(two.pointPosition(1, 2).x(), two.plotArea().right() + 1, 1.5);
}

TEST(Chart, AxisMarksStepByRoundNumbers) {
    const struct {
        double min, max;
        int most;
        std::vector<double> ticks;
    } cases[] = {
        {0, 1073, 6, {0, 200, 400, 600, 800, 1000}},  // a trend chart's 1.1 x 975.3
        {0, 55, 6, {0, 10, 20, 30, 40, 50}},
        {0, 1, 6, {0, 0.2, 0.4, 0.6, 0.8, 1}},
        {0, 1, 4, {0, 0.25, 0.5, 0.75, 1}},
        {0, 165, 6, {0, 50, 100, 150}},
        {0, 250, 5, {0, 50, 100, 150, 200, 250}},
        {0, 3650, 8, {0, 500, 1000, 1500, 2000, 2500, 3000, 3500}},
        {-10, 10, 4, {-10, -5, 0, 5, 10}},
        {0.3, 0.7, 4, {0.3, 0.4, 0.5, 0.6, 0.7}},
        {123.4, 567.8, 5, {200, 300, 400, 500}},
        {0, 44, 2, {0, 25}},
        {5, 5, 6, {5}},
        {0, 0.0004, 4, {0, 0.0001, 0.0002, 0.0003, 0.0004}},
    };
    for (const auto& k : cases) {
        const std::vector<double> ticks = chart::axisTicks(k.min, k.max, k.most);
        ASSERT_EQ(ticks.size(), k.ticks.size()) << k.min << " to " << k.max;
        for (std::size_t i = 0; i < ticks.size(); ++i) EXPECT_NEAR(ticks[i], k.ticks[i], 1e-12) << k.min << " to " << k.max;
    }
    EXPECT_EQ(chart::axisStep(0, std::nan(""), 5), 0);
    EXPECT_LE(chart::axisTicks(1e18, 1e18 + 512, 5).size(), 6u);  // steps below the values' precision end
    EXPECT_EQ(chart::stepDecimals(200), 0);
    EXPECT_EQ(chart::stepDecimals(2.5), 1);
    EXPECT_EQ(chart::stepDecimals(0.25), 2);

    // On a chart: the axis the form fixes keeps its ends, its marks step by a
    // round number, and a zoom takes round steps of the part in view.
    Chart c;
    c.resize(500, 320);
    fillLine(c, 20);
    c.setAxisMax(Axis::Y, 1073);
    c.plotArea();  // drawn
    auto* y = qobject_cast<QValueAxis*>(c.findChild<QChartView*>()->chart()->axes(Qt::Vertical).value(0));
    ASSERT_NE(y, nullptr);
    auto round = [](double step) {
        const double m = step / std::pow(10.0, std::floor(std::log10(step)));
        return std::abs(m - 1) < 1e-9 || std::abs(m - 2) < 1e-9 || std::abs(m - 2.5) < 1e-9 || std::abs(m - 5) < 1e-9;
    };
    EXPECT_EQ(y->max(), 1073);
    EXPECT_EQ(y->tickType(), QValueAxis::TicksDynamic);
    EXPECT_TRUE(round(y->tickInterval())) << y->tickInterval();
    EXPECT_LE(1073 / y->tickInterval(), 10);
    EXPECT_GE(1073 / y->tickInterval(), 2);
    EXPECT_EQ(y->labelFormat(), "%.0f");
    const QRect plot = c.plotArea();
    c.zoomTo(QRect(plot.left() + 10, plot.top() + plot.height() / 3, plot.width() / 2, plot.height() / 5));
    EXPECT_LT(y->max() - y->min(), 400);
    EXPECT_TRUE(round(y->tickInterval())) << y->tickInterval();
    EXPECT_LT(y->tickInterval(), 200);
}

// The engine lays out an axis's marks whenever its range or step changes: a
// redraw from 0 to 1 onto 0 to 3,000, and a zoom's reset, never meet a step
// that would give the range thousands of marks on the way.
TEST(Chart, ANewRangeNeverMeetsTheOldStep) {
    Chart c;
    c.resize(500, 320);
    fillLine(c, 20);
    c.setAxisMax(Axis::Y, 1);
    c.plotArea();  // drawn
    double most = 0;
    for (QAbstractAxis* axis : c.findChild<QChartView*>()->chart()->axes()) {
        auto* a = qobject_cast<QValueAxis*>(axis);
        ASSERT_NE(a, nullptr);
        const auto count = [a, &most] {
            if (a->tickType() == QValueAxis::TicksDynamic && a->tickInterval() > 0)
                most = std::max(most, (a->max() - a->min()) / a->tickInterval());
        };
        QObject::connect(a, &QValueAxis::rangeChanged, count);
        QObject::connect(a, &QValueAxis::tickIntervalChanged, count);
        QObject::connect(a, &QValueAxis::tickTypeChanged, count);
    }
    c.setAxisMax(Axis::Y, 3000);
    c.plotArea();
    EXPECT_LE(most, 20);
    const QRect plot = c.plotArea();
    c.zoomTo(QRect(plot.left() + 10, plot.bottom() - 12, plot.width() / 8, 10));
    ASSERT_TRUE(c.isZoomed());
    c.resetZoom();
    EXPECT_FALSE(c.isZoomed());
    EXPECT_LE(most, 20);
    most = 0;
    c.setAxisMax(Axis::Y, 1);  // and back: a smaller step after the smaller range
    c.plotArea();
    EXPECT_LE(most, 20);
}

TEST(Chart, OnePointShowsAsAMarker) {
    const QColor red(210, 40, 40);
    // Pixels of the series colour within 8 pixels of the point.
    auto markerPixels = [&](Chart& c) {
        const QImage image = c.toImage();
        const QPoint at = c.pointPosition(1, 1).toPoint();
        int n = 0;
        for (int y = at.y() - 8; y <= at.y() + 8; ++y)
            for (int x = at.x() - 8; x <= at.x() + 8; ++x) {
                const QColor px = image.valid(x, y) ? QColor(image.pixel(x, y)) : QColor(Qt::white);
                if (px.red() > 150 && px.green() < 110 && px.blue() < 110) ++n;
            }
        return n;
    };
    // One point inside the plot, on its top edge (a form's ceiling at the
    // value, as the strength history's lies a few pounds above it), on its
    // floor (a day of 0); three points.
    const struct {
        int points;
        double value;
        double yMax;  // NaN: the chart's own
    } cases[] = {{1, 120, std::nan("")}, {1, 120, 120}, {1, 0, 100}, {3, 120, std::nan("")}};
    for (const auto& k : cases) {
        SCOPED_TRACE(testing::Message() << k.points << " at " << k.value << " of " << k.yMax);
        Chart c;
        c.resize(400, 260);
        c.setBatched(true);
        c.setSeriesColor(1, red);
        for (int p = 1; p <= k.points; ++p) c.setValue(1, p, k.value);
        c.setAxisMax(Axis::X, k.points);
        c.setAxisMin(Axis::Y, 0);
        c.setAxisMax(Axis::Y, k.yMax);
        c.addPointLabel(QStringLiteral("3/10/2026"));
        c.setBatched(false);
        if (k.points == 1)
            EXPECT_GE(markerPixels(c), 50);  // a whole disc some 9 pixels across
        else
            EXPECT_LT(markerPixels(c), 40);  // a line shows its points small
    }
    // A point the form's range leaves out stays out, marker and all.
    Chart c;
    c.resize(400, 260);
    c.setSeriesColor(1, red);
    c.setValue(1, 1, 130);
    c.setAxisMax(Axis::X, 1);
    c.setAxisMin(Axis::Y, 0);
    c.setAxisMax(Axis::Y, 100);
    const QImage image = c.toImage();
    int shown = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QColor px(image.pixel(x, y));
            if (px.red() > 150 && px.green() < 110 && px.blue() < 110) ++shown;
        }
    EXPECT_EQ(shown, 0);
}

TEST(Chart, AChartWithoutPointsSaysSo) {
    Chart c;
    c.resize(400, 260);
    c.setAxisMin(Axis::Y, 0);
    c.setAxisMax(Axis::Y, 1);
    EXPECT_EQ(c.shownNote(), "No entries");
    c.setEmptyNote(chart::noEntriesNote(QDate(2026, 3, 1), QDate(2026, 3, 31)));
    EXPECT_EQ(c.shownNote(), "No entries between 3/1/2026 and 3/31/2026");
    auto* y = qobject_cast<QValueAxis*>([&] {
        c.plotArea();
        return c.findChild<QChartView*>()->chart()->axes(Qt::Vertical).value(0);
    }());
    ASSERT_NE(y, nullptr);
    // The note stands in the middle of the plot; the axes show no numbers.
    auto darkInMiddle = [&c] {
        const QImage image = c.toImage();
        const QRect plot = c.plotArea();
        const QRect middle(plot.left(), plot.center().y() - 12, plot.width(), 24);
        int n = 0;
        for (int yy = middle.top(); yy <= middle.bottom(); ++yy)
            for (int x = middle.left(); x <= middle.right(); ++x)
                if (QColor(image.pixel(x, yy)).lightness() < 128) ++n;
        return n;
    };
    EXPECT_GT(darkInMiddle(), 60);
    EXPECT_TRUE(!y->labelsVisible() || y->labelsBrush().color().alpha() == 0);

    // A point: no note, and the numbers again.
    c.setValue(1, 1, 0.5);
    c.setAxisMax(Axis::X, 1);
    EXPECT_EQ(c.shownNote(), "");
    c.plotArea();
    EXPECT_TRUE(y->labelsVisible());
    EXPECT_GT(y->labelsBrush().color().alpha(), 0);
    // All holes is no point; a pie of zeros is a pie.
    c.setValue(1, 1, chart::Hole);
    EXPECT_NE(c.shownNote(), "");
    c.setKind(Kind::Pie);
    EXPECT_EQ(c.shownNote(), "");
}

TEST(Chart, PointLabelsShowOnAWindowWithWhiteTexts) {
    // A themed window writes its captions white; the chart's own white drawing
    // must not take that colour for its day labels.
    QWidget window;
    QPalette white = window.palette();
    white.setColor(QPalette::WindowText, Qt::white);
    window.setPalette(white);
    Chart c(&window);
    c.resize(400, 300);
    for (int p = 1; p <= 3; ++p) {
        c.setValue(1, p, 10 * p);
        c.addPointLabel(QStringLiteral("9/%1/2026").arg(27 + p));
    }
    c.setAxisMax(Axis::X, 3);
    QFont small = c.font();
    small.setPointSize(7);
    c.setXLabelStyle(90, small);
    const QImage image = c.toImage();
    const QRect plot = c.plotArea();
    int dark = 0;
    for (int y = plot.bottom() + 6; y < image.height() - 2; ++y)
        for (int x = plot.left(); x <= plot.right(); ++x)
            if (QColor(image.pixel(x, y)).lightness() < 128) ++dark;
    EXPECT_GT(dark, 30);  // the three dates are there to read
}

TEST(Chart, NearestPointAndTheHoverLabel) {
    Chart c;
    c.resize(500, 320);
    fillLine(c, 20);
    const QPoint at = c.pointPosition(1, 10).toPoint();
    chart::Hit h = c.hitTest(at);
    EXPECT_EQ(h.series, 1);
    EXPECT_EQ(h.point, 10);
    EXPECT_TRUE(c.hitTest(at + QPoint(0, 4)).isHit());
    EXPECT_FALSE(c.hitTest(at + QPoint(0, 5)).isHit());
    EXPECT_EQ(c.hitTest(at + QPoint(0, 5)).point, 10);
    // Measured sideways only, the point in the pointer's column is found.
    EXPECT_TRUE(c.hitTest(at + QPoint(2, 60), chart::HitFocus::X).isHit());

    chart::Label* tip = c.addLabel(QStringLiteral("OnBar"));
    EXPECT_EQ(c.label(QStringLiteral("OnBar")), tip);
    tip->setColors(Qt::black, QColor(255, 255, 192));
    tip->setFontSize(10);
    tip->setOffset(10);
    EXPECT_TRUE(tip->rect().isEmpty());  // no text, nothing drawn
    tip->setText(QStringLiteral("10"));
    tip->attach(h.series, h.point);
    tip->setAnchor(Anchor::Above);
    const QRect r = tip->rect();
    EXPECT_LE(r.bottom(), at.y() - 10 + 1);
    EXPECT_NEAR(r.center().x(), at.x(), 2);
    tip->setAnchor(Anchor::Right);
    EXPECT_GE(tip->rect().left(), at.x() + 10 - 1);
    // The label's colour shows in the picture.
    const QImage image = c.toImage();
    EXPECT_EQ(image.pixel(tip->rect().topLeft() + QPoint(2, 2)), QColor(255, 255, 192).rgb());
    // A label at the edge stays inside the chart.
    tip->attach(1, 20);
    EXPECT_LE(tip->rect().right(), c.width());

    const std::pair<int, Anchor> codes[] = {{1, Anchor::Above}, {2, Anchor::Right}, {16, Anchor::Below},
                                            {17, Anchor::BelowRight}, {32, Anchor::Above}, {5, Anchor::Center}};
    for (const auto& [code, anchor] : codes) EXPECT_EQ(chart::anchorFromCode(code), anchor) << code;
}

TEST(Chart, ZoomBoxEscapeAndRightClick) {
    Chart c;
    c.resize(500, 320);
    fillLine(c, 40);
    c.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&c));
    QSignalSpy zoom(&c, &Chart::zoomChanged);
    QWidget* surface = c.childAt(c.plotArea().center());
    ASSERT_NE(surface, nullptr);
    const QRect plot = c.plotArea();
    const QPoint from = plot.topLeft() + QPoint(plot.width() / 4, 10);
    const QPoint to = plot.topLeft() + QPoint(plot.width() / 2, plot.height() - 10);
    const double before = c.pointPosition(1, 15).x();

    // Esc while the button is held drops the box.
    QTest::mousePress(surface, Qt::LeftButton, {}, from);
    QTest::mouseMove(surface, to);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    QTest::mouseRelease(surface, Qt::LeftButton, {}, to);
    EXPECT_FALSE(c.isZoomed());
    EXPECT_EQ(zoom.count(), 0);

    QTest::mousePress(surface, Qt::LeftButton, {}, from);
    QTest::mouseMove(surface, to);
    QTest::mouseRelease(surface, Qt::LeftButton, {}, to);
    EXPECT_TRUE(c.isZoomed());
    ASSERT_EQ(zoom.count(), 1);
    EXPECT_FALSE(zoom.takeFirst().at(0).toBool());
    EXPECT_GT(std::abs(c.pointPosition(1, 15).x() - before), 50);

    QTest::mousePress(surface, Qt::RightButton, {}, plot.center());
    EXPECT_FALSE(c.isZoomed());
    ASSERT_EQ(zoom.count(), 1);
    EXPECT_TRUE(zoom.takeFirst().at(0).toBool());
    EXPECT_NEAR(c.pointPosition(1, 15).x(), before, 1);
}

TEST(Chart, ScrollBarPansTheZoomedChart) {
    Chart c;
    c.resize(500, 320);
    fillLine(c, 40);
    QScrollBar bar(Qt::Horizontal);
    c.attachScrollBar(&bar);
    const QRect plot = c.plotArea();
    EXPECT_EQ(bar.minimum(), plot.left());
    EXPECT_EQ(bar.maximum(), plot.left() + plot.width() - 1);
    EXPECT_EQ(bar.singleStep(), 5);
    EXPECT_EQ(bar.pageStep(), 30);
    EXPECT_FALSE(bar.isEnabled());

    c.zoomTo(QRect(plot.left() + plot.width() / 4, plot.top(), plot.width() / 4, plot.height()));
    EXPECT_TRUE(bar.isEnabled());
    const double x = c.pointPosition(1, 20).x();
    bar.setValue(bar.value() + 30);  // a page to the right
    EXPECT_NEAR(c.pointPosition(1, 20).x(), x - 30, 1.5);
    bar.triggerAction(QAbstractSlider::SliderSingleStepSub);
    EXPECT_NEAR(c.pointPosition(1, 20).x(), x - 25, 1.5);
    // Downwards (a vertical bar's growing value) shows smaller values: the points rise.
    const double y = c.pointPosition(1, 20).y();
    c.panBy(0, 20);
    EXPECT_NEAR(c.pointPosition(1, 20).y(), y - 20, 1.5);

    c.resetZoom();
    EXPECT_FALSE(bar.isEnabled());
    EXPECT_EQ(bar.value(), plot.left() + (plot.width() - 1) / 2);
}

TEST(Chart, TwinChartsDrawOneDataSet) {
    Chart area, twin;
    area.resize(500, 300);
    twin.resize(250, 150);
    twin.shareDataWith(&area);
    fillLine(area, 12);
    area.setTitle(QStringLiteral("Calories"));
    twin.setKind(Kind::Bar);
    EXPECT_EQ(twin.pointCount(1), 12);
    EXPECT_EQ(twin.value(1, 12), 12);
    EXPECT_EQ(twin.title(), "Calories");
    EXPECT_EQ(area.kind(), Kind::Line);
    // Labels belong to each view.
    area.addLabel(QStringLiteral("OnBar"));
    EXPECT_EQ(twin.label(QStringLiteral("OnBar")), nullptr);
    // A change through the twin shows in both.
    twin.setValue(1, 3, 11);
    EXPECT_EQ(area.value(1, 3), 11);
    EXPECT_NEAR(twin.pointPosition(1, 3).y(), twin.pointPosition(1, 11).y(), 1);
}

// A plot that fills an area chart and its twin alike, whole series at a time,
// leaves every point and label once, and a shorter plot leaves nothing of a
// longer one.
TEST(Chart, TwinsFilledAlikeHoldEachPointOnce) {
    Chart area, twin;
    twin.shareDataWith(&area);
    const QStringList labels{"01-03-26", "02-03-26", "03-03-26"};
    for (Chart* c : {&area, &twin}) {
        c->setSeriesCount(1);
        c->setValues(1, {4, 5, 6});
        c->setPointLabels(labels);
    }
    EXPECT_EQ(twin.pointCount(1), 3);
    EXPECT_EQ(twin.pointLabels(), labels);
    for (Chart* c : {&area, &twin}) {
        c->setValues(1, {9});
        c->setPointLabels({"04-03-26"});
    }
    EXPECT_EQ(area.pointCount(1), 1);
    EXPECT_EQ(area.value(1, 1), 9);
    EXPECT_EQ(area.pointLabels(), QStringList({"04-03-26"}));
    area.setValues(1, {});
    EXPECT_EQ(twin.pointCount(1), 0);
}

// A click is a press and release in one place, with zooming on or off; a
// dragged box zooms and is no click.
TEST(Chart, AClickIsToldAndADragIsNot) {
    Chart c;
    c.resize(400, 260);
    fillLine(c, 20);
    c.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&c));
    QSignalSpy clicks(&c, &Chart::clicked);
    QWidget* surface = c.childAt(c.plotArea().center());
    ASSERT_NE(surface, nullptr);
    const QPoint at = c.plotArea().center();
    QTest::mouseClick(surface, Qt::LeftButton, {}, at);
    ASSERT_EQ(clicks.count(), 1);
    EXPECT_EQ(clicks.takeFirst().at(0).toPoint(), at);
    EXPECT_FALSE(c.isZoomed());

    QTest::mousePress(surface, Qt::LeftButton, {}, at);
    QTest::mouseMove(surface, at + QPoint(60, 40));
    QTest::mouseRelease(surface, Qt::LeftButton, {}, at + QPoint(60, 40));
    EXPECT_EQ(clicks.count(), 0);
    EXPECT_TRUE(c.isZoomed());
    c.resetZoom();

    c.setZoomEnabled(false);
    QTest::mousePress(surface, Qt::LeftButton, {}, at);
    QTest::mouseMove(surface, at + QPoint(60, 40));
    QTest::mouseRelease(surface, Qt::LeftButton, {}, at + QPoint(60, 40));
    EXPECT_FALSE(c.isZoomed());
    EXPECT_EQ(clicks.count(), 0);
    QTest::mouseClick(surface, Qt::LeftButton, {}, at);
    EXPECT_EQ(clicks.count(), 1);
    QTest::mouseClick(surface, Qt::RightButton, {}, at);
    EXPECT_EQ(clicks.count(), 1);
}

TEST(Chart, PrintsOnOnePageWithOrWithoutTheDialog) {
    QTemporaryDir dir;
    Chart c;
    c.resize(500, 300);
    fillLine(c, 30);
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    const QString pdf = dir.filePath(QStringLiteral("chart.pdf"));
    printer.setOutputFileName(pdf);
    ASSERT_TRUE(c.print(&printer));
    QFile f(pdf);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray bytes = f.readAll();
    EXPECT_TRUE(bytes.startsWith("%PDF"));
    EXPECT_EQ(bytes.count("/Type /Page\n") + bytes.count("/Type /Page "), 1);

    QString shown;
    msg::setModalResponder([&](QDialog* dialog) {
        shown = dialog->objectName();
        return int(QDialog::Rejected);
    });
    const QString second = dir.filePath(QStringLiteral("cancelled.pdf"));
    printer.setOutputFileName(second);
    EXPECT_FALSE(c.printWithDialog(&printer));
    EXPECT_EQ(shown, "chartPrintDialog");
    EXPECT_FALSE(QFile::exists(second));
    msg::setModalResponder([](QDialog*) { return int(QDialog::Accepted); });
    EXPECT_TRUE(c.printWithDialog(&printer));
    EXPECT_TRUE(QFile::exists(second));
    msg::clearResponders();
}
