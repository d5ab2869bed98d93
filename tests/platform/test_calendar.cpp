#include "platform/calendar/monthcalendar.h"
#include "support/harness.h"

#include <QPainter>
#include <QSignalSpy>
#include <QTest>
#include <cmath>
#include <gtest/gtest.h>

using calendar::MonthCalendar;

namespace {

// An 18 x 18 picture of one colour with a dark frame, like an entry marker.
QPixmap marker(const QColor& color) {
    QPixmap pm(18, 18);
    pm.fill(color);
    QPainter p(&pm);
    p.setPen(Qt::black);
    p.drawRect(0, 0, 17, 17);
    return pm;
}

void click(MonthCalendar& cal, const QDate& day, Qt::KeyboardModifiers modifiers = Qt::NoModifier,
           Qt::MouseButton button = Qt::LeftButton) {
    const QRect cell = cal.dayRect(day);
    ASSERT_FALSE(cell.isEmpty()) << day.toString().toStdString();
    QTest::mouseClick(&cal, button, modifiers, cell.center());
}

struct PlannerCalendar : ::testing::Test {
    void SetUp() override {
        cal.resize(507, 408);  // the planner's calendar box
        cal.setValue(QDate(2026, 3, 5));
        cal.show();
    }
    MonthCalendar cal;
};

}  // namespace

TEST_F(PlannerCalendar, CodeAndClicksRaiseBeforeChangeWhileOldDayIsValue) {
    std::vector<std::pair<QDate, QDate>> seen;  // (value during beforeChange, newDay)
    int changes = 0;
    QObject::connect(&cal, &MonthCalendar::beforeChange, [&](const QDate& oldDay, const QDate& newDay) {
        EXPECT_EQ(oldDay, cal.value());
        seen.push_back({cal.value(), newDay});
    });
    QObject::connect(&cal, &MonthCalendar::changed, [&] { ++changes; });

    cal.setValue(QDate(2026, 3, 9));
    cal.setValue(QDate(2026, 3, 9));  // the same day from code still runs both
    click(cal, QDate(2026, 3, 12));
    click(cal, QDate(2026, 3, 12));   // a click on the one selected day changes nothing

    ASSERT_EQ(seen.size(), 3u);
    EXPECT_EQ(seen[0], std::make_pair(QDate(2026, 3, 5), QDate(2026, 3, 9)));
    EXPECT_EQ(seen[1], std::make_pair(QDate(2026, 3, 9), QDate(2026, 3, 9)));
    EXPECT_EQ(seen[2], std::make_pair(QDate(2026, 3, 9), QDate(2026, 3, 12)));
    EXPECT_EQ(changes, 3);
    EXPECT_EQ(cal.value(), QDate(2026, 3, 12));

    // Setting a day of another month shows that month.
    cal.setValue(QDate(2026, 11, 20));
    EXPECT_EQ(cal.firstShownMonth(), QDate(2026, 11, 1));
    EXPECT_FALSE(cal.dayRect(QDate(2026, 11, 20)).isEmpty());
}

TEST_F(PlannerCalendar, SeveralDaysSelectedWithCtrlAndShift) {
    click(cal, QDate(2026, 3, 2));
    click(cal, QDate(2026, 3, 4), Qt::ControlModifier);
    click(cal, QDate(2026, 3, 16), Qt::ControlModifier);
    click(cal, QDate(2026, 3, 4), Qt::ControlModifier);  // taken out again
    EXPECT_EQ(cal.selectedDays(), (QList<QDate>{QDate(2026, 3, 2), QDate(2026, 3, 16)}));
    EXPECT_EQ(cal.value(), QDate(2026, 3, 16));
    EXPECT_TRUE(cal.isSelected(QDate(2026, 3, 2)));
    EXPECT_FALSE(cal.isSelected(QDate(2026, 3, 4)));

    click(cal, QDate(2026, 3, 20), Qt::ShiftModifier);  // 16..20 added
    EXPECT_EQ(cal.selectedDays().size(), 6);
    EXPECT_TRUE(cal.isSelected(QDate(2026, 3, 18)));

    // Asking day by day over the year, as a save for every selected day does.
    QList<QDate> found;
    for (QDate d(2026, 1, 1); d.year() == 2026; d = d.addDays(1))
        if (cal.isSelected(d)) found.append(d);
    EXPECT_EQ(found, cal.selectedDays());

    // Taking out the value moves it to the nearest selected day; a plain click collapses.
    cal.setSelected(QDate(2026, 3, 20), false);
    EXPECT_EQ(cal.value(), QDate(2026, 3, 19));
    click(cal, QDate(2026, 3, 25));
    EXPECT_EQ(cal.selectedDays(), QList<QDate>{QDate(2026, 3, 25)});
    cal.setSelected(QDate(2026, 3, 25), false);  // the only selected day stays
    EXPECT_TRUE(cal.isSelected(QDate(2026, 3, 25)));
}

TEST_F(PlannerCalendar, PictureStripsAndDayColours) {
    const QPixmap clock = marker(Qt::yellow), run = marker(Qt::red), lift = marker(Qt::blue);
    cal.setDayPictures(QDate(2026, 3, 10), {clock, run, lift});
    EXPECT_TRUE(cal.hasPicture(QDate(2026, 3, 10)));
    EXPECT_FALSE(cal.hasPicture(QDate(2026, 3, 11)));

    const QImage strip = cal.dayPicture(QDate(2026, 3, 10)).toImage();
    EXPECT_EQ(strip.size(), QSize(87, 24));
    EXPECT_EQ(QColor(strip.pixel(9, 9)), QColor(Qt::yellow));
    EXPECT_EQ(QColor(strip.pixel(18 + 9, 9)), QColor(Qt::red));
    EXPECT_EQ(QColor(strip.pixel(36 + 9, 9)), QColor(Qt::blue));
    EXPECT_EQ(qAlpha(strip.pixel(60, 9)), 0);

    // Six entries: the strip holds four whole pictures and part of a fifth.
    const QImage six = calendar::pictureStrip({run, run, run, run, lift, lift}).toImage();
    EXPECT_EQ(QColor(six.pixel(72 + 9, 9)), QColor(Qt::blue));
    EXPECT_EQ(six.width(), 87);

    cal.clearDayPicture(QDate(2026, 3, 10));
    EXPECT_FALSE(cal.hasPicture(QDate(2026, 3, 10)));

    cal.setDayColor(QDate(2026, 3, 3), QColor(Qt::cyan));
    EXPECT_EQ(cal.dayColor(QDate(2026, 3, 3)), QColor(Qt::cyan));
    const QImage shot = cal.grab().toImage();
    const QRect cell = cal.dayRect(QDate(2026, 3, 3));
    EXPECT_EQ(QColor(shot.pixel(cell.right() - 4, cell.bottom() - 4)), QColor(Qt::cyan));
    cal.setDayColor(QDate(2026, 3, 3), QColor());
    EXPECT_FALSE(cal.dayColor(QDate(2026, 3, 3)).isValid());
}

TEST_F(PlannerCalendar, FirstDayOfWeekMovesTheColumns) {
    const QDate sunday(2026, 3, 1);
    cal.setFirstDayOfWeek(0);
    const int sundayFirst = cal.dayRect(sunday).left();
    cal.setFirstDayOfWeek(1);  // Monday first: Sunday goes to the last column
    EXPECT_GT(cal.dayRect(sunday).left(), sundayFirst);
    EXPECT_EQ(cal.dayAt(cal.dayRect(sunday).center()), sunday);
    cal.setFirstDayOfWeek(9);
    EXPECT_EQ(cal.firstDayOfWeek(), 6);
}

TEST_F(PlannerCalendar, SeveralMonthsView) {
    EXPECT_EQ(cal.monthsShown(), 1);
    cal.setView(MonthCalendar::MultiMonth);
    EXPECT_EQ(cal.view(), 3);
    EXPECT_GE(cal.monthsShown(), 2);
    const QDate nextMonth = cal.firstShownMonth().addMonths(1).addDays(14);
    click(cal, nextMonth);
    EXPECT_EQ(cal.value(), nextMonth);
    cal.setView(7);  // anything else is the single month
    EXPECT_EQ(cal.view(), 0);
    EXPECT_EQ(cal.monthsShown(), 1);
}

TEST_F(PlannerCalendar, DoubleClickRightClickAndMousePress) {
    QSignalSpy dbl(&cal, &MonthCalendar::dblClick);
    QSignalSpy menu(&cal, &MonthCalendar::contextMenuRequested);
    QSignalSpy press(&cal, &MonthCalendar::mouseDown);

    QTest::mouseDClick(&cal, Qt::LeftButton, Qt::NoModifier, cal.dayRect(QDate(2026, 3, 18)).center());
    ASSERT_EQ(dbl.count(), 1);
    EXPECT_EQ(dbl.at(0).at(0).toDate(), QDate(2026, 3, 18));

    // A right click on a day not selected selects it before the menu is asked for.
    QDate valueAtPress;
    QObject::connect(&cal, &MonthCalendar::mouseDown,
                     [&](Qt::MouseButton b, Qt::KeyboardModifiers, const QPoint&) {
                         if (b == Qt::RightButton) valueAtPress = cal.value();
                     });
    click(cal, QDate(2026, 3, 24), Qt::NoModifier, Qt::RightButton);
    EXPECT_EQ(valueAtPress, QDate(2026, 3, 24));
    ASSERT_EQ(menu.count(), 1);
    EXPECT_EQ(menu.at(0).at(0).toDate(), QDate(2026, 3, 24));
    EXPECT_EQ(press.last().at(0).value<Qt::MouseButton>(), Qt::RightButton);

    // Arrow keys move the value.
    QTest::keyClick(&cal, Qt::Key_Right);
    EXPECT_EQ(cal.value(), QDate(2026, 3, 25));
    QTest::keyClick(&cal, Qt::Key_PageDown);
    EXPECT_EQ(cal.value(), QDate(2026, 4, 25));
}

namespace {

// Rows of the day's cell in which the picture's colour shows.
int pictureRows(MonthCalendar& cal, const QDate& day, const QColor& color) {
    const QImage shot = cal.grab().toImage();
    const QRect cell = cal.dayRect(day);
    int rows = 0;
    for (int y = cell.top(); y <= cell.bottom(); ++y) {
        bool found = false;
        for (int x = cell.left(); x <= cell.right() && !found; ++x) found = shot.pixelColor(x, y) == color;
        rows += found;
    }
    return rows;
}

double relativeLuminance(const QColor& c) {
    auto ch = [](double v) { return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
    return 0.2126 * ch(c.redF()) + 0.7152 * ch(c.greenF()) + 0.0722 * ch(c.blueF());
}

}  // namespace

TEST_F(PlannerCalendar, SeveralMonthsKeepPicturesLegible) {
    cal.setDayPictures(QDate(2026, 3, 12), {marker(Qt::red), marker(Qt::blue)});
    EXPECT_GE(pictureRows(cal, QDate(2026, 3, 12), Qt::red), 16);
    cal.setView(MonthCalendar::MultiMonth);
    EXPECT_GE(cal.monthsShown(), 2);
    EXPECT_GE(pictureRows(cal, QDate(2026, 3, 12), Qt::red), 16);
    // A larger calendar shows more months, each still with full-size pictures.
    cal.resize(1000, 800);
    EXPECT_GE(cal.monthsShown(), 4);
    EXPECT_GE(pictureRows(cal, QDate(2026, 3, 12), Qt::red), 16);
    // A small one shrinks them only down to a legible size.
    cal.setView(MonthCalendar::SingleMonth);
    cal.resize(250, 170);
    EXPECT_GE(pictureRows(cal, QDate(2026, 3, 12), Qt::red), 12);
}

TEST_F(PlannerCalendar, SelectedDayNumbersStandOut) {
    click(cal, QDate(2026, 3, 9));
    click(cal, QDate(2026, 3, 11), Qt::ControlModifier);  // 9 stays selected, 11 is the value
    cal.setDayColor(QDate(2026, 3, 16), QColor(255, 230, 150));
    click(cal, QDate(2026, 3, 16), Qt::ControlModifier);
    const QImage shot = cal.grab().toImage();
    for (const QDate& day : {QDate(2026, 3, 9), QDate(2026, 3, 16)}) {
        const QRect cell = cal.dayRect(day);
        const QColor background = shot.pixelColor(cell.center());
        // The number's strongest pixel against the cell: at least the 4.5 to 1
        // contrast asked of normal text.
        double best = 1;
        const QRect number(cell.left() + 4, cell.top() + 2, cal.fontMetrics().horizontalAdvance("16"),
                           cal.fontMetrics().height() - 2);
        for (int y = number.top(); y <= number.bottom(); ++y)
            for (int x = number.left(); x <= number.right(); ++x) {
                const double a = relativeLuminance(shot.pixelColor(x, y)), b = relativeLuminance(background);
                best = std::max(best, (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05));
            }
        EXPECT_GE(best, 4.5) << day.toString().toStdString();
    }
}

