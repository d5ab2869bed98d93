// Charts driven like their main users: a macronutrient pie with its value
// tip, and a year of daily values as a history line with a hover tip and a
// twin drawing the same data.

#include "platform/chart/chart.h"
#include "platform/text/numtext.h"
#include "support/harness.h"

#include <QApplication>
#include <QDate>
#include <QTest>
#include <QTimer>
#include <cmath>
#include <gtest/gtest.h>

using chart::Axis;
using chart::Chart;
using chart::Kind;

namespace {

// The tip a form shows while the pointer rests on a point: the value in the
// label "OnBar" beside the point, emptied by a timer.
struct ValueTip {
    Chart* chart;
    QTimer timer;
    int anchorCode;
    ValueTip(Chart* c, int intervalMs, int code) : chart(c), anchorCode(code) {
        chart::Label* l = chart->addLabel(QStringLiteral("OnBar"));
        l->setColors(Qt::black, QColor(255, 255, 192));
        l->setFontSize(10);
        l->setOffset(10);
        timer.setInterval(intervalMs);
        timer.setSingleShot(true);
        QObject::connect(&timer, &QTimer::timeout, [this] { chart->label(QStringLiteral("OnBar"))->setText(QString()); });
        QObject::connect(chart, &Chart::mouseMoved, [this](const QPoint& pos) { moved(pos); });
    }
    void moved(const QPoint& pos) {
        const chart::Hit hit = chart->hitTest(pos);
        if (!hit.isHit()) return;
        chart->setBatched(true);
        chart::Label* l = chart->label(QStringLiteral("OnBar"));
        l->setText(txt::numberText(txt::roundHalfEven(chart->value(hit.series, hit.point), 4)));
        l->attach(hit.series, hit.point);
        l->setAnchor(chart::anchorFromCode(anchorCode));
        chart->setBatched(false);
        timer.start();
    }
};

}  // namespace

TEST(ChartDemo, MacronutrientPieWithValueTip) {
    Chart pie;
    pie.resize(181, 120);
    pie.setKind(Kind::Pie);
    pie.setLegendVisible(false);
    const QColor colors[] = {QColor(230, 180, 30), QColor(200, 60, 50), QColor(60, 120, 200)};
    const char* names[] = {"Carbohydrate", "Fat", "Protein"};
    for (int s = 1; s <= 3; ++s) {
        pie.setSeriesLabel(s, QString::fromLatin1(names[s - 1]));
        pie.setSeriesColor(s, colors[s - 1]);
        pie.setValue(s, 1, chart::Hole);  // nothing chosen yet: an empty pie
    }
    ValueTip tip(&pie, 1000, 17);
    pie.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&pie));

    // 20 g protein, 10 g fat, 30 g carbohydrate: 41, 31 and 28 per cent of the energy.
    const double p = 20 * 4, f = 10 * 9, c = 30 * 4, total = p + f + c;
    pie.setBatched(true);
    pie.setValue(1, 1, double(txt::toWhole(c / total * 100)));
    pie.setValue(2, 1, double(txt::toWhole(f / total * 100)));
    pie.setValue(3, 1, double(txt::toWhole(p / total * 100)));
    pie.setBatched(false);
    EXPECT_EQ(pie.value(1, 1), 41);
    EXPECT_EQ(pie.value(2, 1), 31);
    EXPECT_EQ(pie.value(3, 1), 28);

    // Resting the pointer on the fat slice shows its value beside it.
    const QPointF fat = pie.pointPosition(2, 1);
    const QPoint inside = (pie.plotArea().center() + (fat - pie.plotArea().center()) * 0.5).toPoint();
    QWidget* surface = pie.childAt(inside);
    ASSERT_NE(surface, nullptr);
    QTest::mouseMove(surface, surface->mapFrom(&pie, inside));
    chart::Label* label = pie.label(QStringLiteral("OnBar"));
    EXPECT_EQ(label->text(), "31");
    EXPECT_EQ(label->series(), 2);
    EXPECT_TRUE(pie.rect().contains(label->rect()));
    saveShot(&pie, QStringLiteral("chart_pie"));
    tip.timer.setInterval(0);
    tip.timer.start();
    QTest::qWait(20);
    EXPECT_EQ(label->text(), "");
}

TEST(ChartDemo, YearOfDailyValuesWithHoverTipAndTwin) {
    Chart history;
    history.resize(585, 397);
    Chart twin;
    twin.resize(290, 200);
    twin.shareDataWith(&history);
    twin.setKind(Kind::Bar);
    ValueTip tip(&history, 2000, 2);
    history.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&history));

    // One point per day, evenly spaced, dated under the axis.
    const QDate first(2024, 1, 1);
    history.setBatched(true);
    const int drawsBefore = history.redrawCount();
    history.setSeriesCount(1);
    history.setAxisMin(Axis::Y, 0);
    history.setAxisMax(Axis::Y, 1);
    history.clearPointLabels();
    double largest = 0;
    for (int n = 1; n <= 365; ++n) {
        const double v = txt::roundHalfEven(30 + 12 * std::sin(n / 15.0) + (n % 9) * 0.7, 1);
        history.setPointCount(1, n);
        history.setAxisMax(Axis::X, n);
        history.setValue(1, n, v);
        largest = std::max(largest, v);
        history.addPointLabel(first.addDays(n - 1).toString(QStringLiteral("dd-MM-yy")));
    }
    if (largest > history.axisMax(Axis::Y)) history.setAxisMax(Axis::Y, largest * 1.1);
    history.setPlotMargins(QMargins(8, 8, 12, 65));
    QFont small = history.font();
    small.setPointSize(7);
    history.setXLabelStyle(90, small);
    history.setSeriesLabel(1, QStringLiteral("Distance"));
    history.setTitle(QStringLiteral("Endurance history - Distance (mi)"));
    history.setBatched(false);
    EXPECT_EQ(history.redrawCount(), drawsBefore + 1);
    EXPECT_EQ(history.pointCount(1), 365);
    EXPECT_EQ(history.pointLabels().at(364), "30-12-24");

    // The pointer 3 pixels from day 100 shows its value; 6 pixels away changes nothing.
    const QPoint day100 = history.pointPosition(1, 100).toPoint();
    QWidget* surface = history.childAt(day100);
    ASSERT_NE(surface, nullptr);
    QTest::mouseMove(surface, surface->mapFrom(&history, day100 + QPoint(0, 3)));
    chart::Label* label = history.label(QStringLiteral("OnBar"));
    EXPECT_EQ(label->text(), txt::numberText(history.value(1, 100)));
    EXPECT_EQ(label->point(), 100);
    EXPECT_TRUE(history.rect().contains(label->rect()));
    QTest::mouseMove(surface, surface->mapFrom(&history, day100 + QPoint(0, 60)));
    EXPECT_EQ(label->point(), 100);

    // The twin shows the same year as bars.
    twin.show();
    QApplication::processEvents();
    EXPECT_EQ(twin.pointCount(1), 365);
    EXPECT_NEAR(twin.pointPosition(1, 365).x(), twin.plotArea().right(), 2);
    saveShot(&history, QStringLiteral("chart_history"));
    saveShot(&twin, QStringLiteral("chart_history_twin"));
}
