// Pictures of the platform widgets as the windows use them, for review:
// `cmake --build build --target shots` writes them to build/shots.

#include "platform/buttons/floodbar.h"
#include "platform/buttons/togglegroup.h"
#include "platform/calendar/monthcalendar.h"
#include "platform/chart/chart.h"
#include "platform/dayview/dayview.h"
#include "platform/edits/dateedit.h"
#include "platform/edits/maskededit.h"
#include "platform/edits/numberedit.h"
#include "platform/edits/richtextbox.h"
#include "platform/edits/timeedit.h"
#include "platform/lists/combobox.h"
#include "platform/lists/listbox.h"
#include "platform/tabs/tabstrip.h"
#include "support/harness.h"

#include <QApplication>
#include <QCalendarWidget>
#include <QFormLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QTest>
#include <cmath>
#include <gtest/gtest.h>

using buttons::FloodBar;
using buttons::ToggleGroup;
using calendar::MonthCalendar;
using dayview::Appointment;
using dayview::DayView;
using lists::ComboBox;
using lists::ListBox;
using tabs::TabStrip;
using namespace edits;

namespace {

// One fixed day serves every appointment, so the pictures do not change with the day they are
// made.
const QDate Day(2026, 6, 14);

// Builds a time on Day unless another day is given: at(8) is 8:00 and at(9, 30) is 9:30.
QDateTime at(int hour, int minute = 0, const QDate& day = Day) { return QDateTime(day, QTime(hour, minute)); }

// A plain square of one colour with no frame, used as a list or box item picture.
QPixmap picture(const QColor& color) {
    QPixmap pm(18, 18);
    pm.fill(color);
    return pm;
}

// An 18 x 18 picture of one colour with a dark frame, like an entry marker.
QPixmap marker(const QColor& color) {
    QPixmap pm(18, 18);
    pm.fill(color);
    // With a one-pixel pen, drawRect(0, 0, 17, 17) covers pixels 0 through 17, which are the
    // outermost row and column of the 18-pixel square.
    QPainter p(&pm);
    p.setPen(Qt::black);
    p.drawRect(0, 0, 17, 17);
    return pm;
}

void click(MonthCalendar& cal, const QDate& day, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    // The click lands at the centre of the cell that dayRect reports for the day, so it hits that
    // day wherever the layout puts it.
    QTest::mouseClick(&cal, Qt::LeftButton, modifiers, cal.dayRect(day).center());
}

struct ShotCalendar : ::testing::Test {
    void SetUp() override {
        cal.resize(507, 408);  // the planner's calendar box
        // The days the month test marks and clicks all lie in March 2026, the month of this value.
        cal.setValue(QDate(2026, 3, 5));
        cal.show();
    }
    MonthCalendar cal;
};

// The planner's day view: whole day, half-hour slots, 6 AM on top.
struct ShotDay : ::testing::Test {
    void SetUp() override {
        view.resize(244, 321);
        view.setDate(Day);
        view.setTimeRange(QTime(0, 1), QTime(0, 0));
        view.setSlotSize(DayView::HalfHour);
        view.setFirstVisibleTime(QTime(6, 0));
        view.show();
        // Pending layout and paint events from show() and the setters run before a test adds
        // appointments or saves the view.
        QApplication::processEvents();
    }
    DayView view;
};

}  // namespace

TEST(Tabs, NutritionPicture) {
    QWidget form;
    form.resize(720, 300);
    // The four buttons get ids 0 to 3 in caption order, so setPressed(0) presses "Foods".
    ToggleGroup ribbons;
    const char* captions[] = {"Foods", "Meals", "Recipes", "Menus"};
    for (int i = 0; i < 4; ++i) {
        auto* b = new QPushButton(QString::fromUtf8(captions[i]), &form);
        // i % 2 picks the column (x 5 or 80) and i / 2 picks the row (y 5 or 35); for example, i =
        // 3 is placed at (80, 35).
        b->setGeometry(5 + (i % 2) * 75, 5 + (i / 2) * 30, 72, 26);
        ribbons.addButton(b, i);
    }
    ribbons.setPressed(0);

    auto* meals = new TabStrip(&form);
    meals->setGeometry(165, 5, 543, 230);  // the nutrition log's tab strip
    // The list is made without a parent and handed to the strip through setSharedContent before
    // the seven tabs are added.
    auto* foods = new lists::ListBox;
    // Four widths match the four titles; a width of 0 leaves the Food_ID column no room on screen.
    foods->setColumnWidths({0, 180, 87, 47});
    foods->setColumnTitles({QStringLiteral("Food_ID"), QStringLiteral("Food"), QStringLiteral("Amount"),
                            QStringLiteral("Calories")});
    // Columns in the item text are separated by tabs in title order, and the data value 12 repeats
    // the ID from the first column.
    foods->addItem(QStringLiteral("12\tApple\t1 medium\t81"), 12);
    foods->addItem(QStringLiteral("40\tBagel, plain\t1 each\t195"), 40);
    meals->setSharedContent(foods);
    for (const char* m : {"Breakfast", "Snack", "Lunch", "Snack 2", "Supper", "Snack 3", "Daily Totals"}) meals->addTab(QString::fromUtf8(m));

    auto* caption = new QLabel(QStringLiteral("Calorie Meter"), &form);
    caption->setGeometry(165, 240, 150, 20);
    auto* meter = new FloodBar(&form);
    meter->setGeometry(165, 262, 462, 13);
    meter->setFloodColor(QColor(255, 255, 0));
    // One bar is fully flooded in yellow; the other is half flooded and shows its percentage.
    meter->setFloodPercent(100);
    auto* half = new FloodBar(&form);
    half->setGeometry(5, 262, 140, 16);
    half->setFloodPercent(50);
    half->setShowPercent(true);
    form.show();
    // saveShot returns the path it wrote, and the check asks only that the file loads as an image.
    const QString path = saveShot(&form, QStringLiteral("tabs"));
    EXPECT_FALSE(QImage(path).isNull());
}

TEST(Edits, FormPicture) {
    // The edits side by side as an appointment dialog would place them.
    QWidget form;
    auto* layout = new QFormLayout(&form);
    auto* date = new DateEdit;
    date->setValue(QDate(2026, 6, 14));
    auto* start = new TimeEdit;
    start->setText(QStringLiteral("9:00 AM"));
    auto* number = new NumberEdit;
    number->setValue(7.5);
    auto* duration = new MaskedEdit(QStringLiteral("##:##:##"));
    duration->setText(QStringLiteral("01:30:00"));
    auto* wake = new MaskedEdit(QStringLiteral("##:## *M"));
    // The four digits fill the # places, the mask supplies the colon and the blank, and 'A' fills
    // '*' before the literal M, giving the "06:45 AM" checked at the end.
    wake->setText(QStringLiteral("0645A"));
    layout->addRow(QStringLiteral("Date"), date);
    layout->addRow(QStringLiteral("Start"), start);
    layout->addRow(QStringLiteral("Sleep"), number);
    layout->addRow(QStringLiteral("hh:mm:ss"), duration);
    layout->addRow(QStringLiteral("Wake up"), wake);
    form.resize(260, 180);
    form.show();
    const QString path = saveShot(&form, QStringLiteral("edits"));
    EXPECT_FALSE(QImage(path).isNull());
    EXPECT_EQ(wake->text(), "06:45 AM");
}

TEST(Lists, Picture) {
    QWidget form;
    form.resize(430, 330);
    auto* list = new ListBox(&form);
    list->setGeometry(5, 5, 420, 150);
    // There are five widths for five titles, and again Food_ID gets 0.
    list->setColumnWidths({0, 170, 100, 70, 60});
    list->setColumnTitles({QStringLiteral("Food_ID"), QStringLiteral("Food"), QStringLiteral("Amount"),
                           QStringLiteral("Calories"), QStringLiteral("Fat(g)")});
    list->addItem(QStringLiteral("12\tApple\t1 medium\t81\t0.5"), 12);
    list->addItem(QStringLiteral("40\tBagel, plain\t1 each\t195\t1.1"), 40);
    list->addItem(QStringLiteral("7\tBanana\t1 medium\t105\t0.6"), 7);
    // Index 1 selects the "Bagel, plain" row.
    list->setListIndex(1);

    auto* items = new ListBox(&form);
    items->setGeometry(5, 160, 200, 120);
    // There is one colour per name, and only "Weigh In" differs from the meals.
    const QColor colors[] = {Qt::darkYellow, Qt::darkCyan, Qt::darkCyan, Qt::darkCyan};
    const char* names[] = {"Weigh In", "Breakfast", "Lunch", "Supper"};
    for (int i = 0; i < 4; ++i) {
        items->addItem(QString::fromUtf8(names[i]), i);
        items->setItemPicture(i, picture(colors[i]));
    }

    auto* muscles = new ListBox(&form);
    muscles->setGeometry(215, 160, 210, 120);
    // In Simple mode, setSelected marks rows 1 and 3, "Biceps" and "Triceps", together.
    muscles->setMultiSelect(ListBox::Simple);
    for (const char* g : {"Abdominals", "Biceps", "Chest", "Triceps"}) muscles->addItem(QString::fromUtf8(g));
    muscles->setSelected(1, true);
    muscles->setSelected(3, true);

    auto* combo = new ComboBox(&form);
    combo->setGeometry(5, 290, 200, 28);
    combo->addItem(QStringLiteral("Search All Groups"));
    // The first item has no data or picture, while the second carries 9 and a picture, and
    // setListIndex(1) shows it.
    combo->addItem(QStringLiteral("Fruits"), 9);
    combo->setItemPicture(1, picture(Qt::darkGreen));
    combo->setListIndex(1);
    form.show();
    const QString path = saveShot(&form, QStringLiteral("lists"));
    EXPECT_FALSE(QImage(path).isNull());
}

// Ten years of daily values as bars and as a line: more points than pixels,
// each pixel column drawn from its lowest to its highest point.
TEST(Chart, TenYearsOfDailyPointsPicture) {
    QWidget form;
    form.resize(600, 520);
    // Point p gets the label first.addDays(p - 1), so point 1 is 7/1/2016 and 3652 points span
    // about ten years.
    const QDate first(2016, 7, 1);
    // k = 0 is the bar chart and k = 1 the line chart, placed 258 pixels apart.
    for (int k = 0; k < 2; ++k) {
        auto* c = new chart::Chart(&form);
        c->setGeometry(5, 5 + k * 258, 590, 252);
        c->setKind(k == 0 ? chart::Kind::Bar : chart::Kind::Line);
        c->setSeriesColor(1, QColor(58, 110, 165));
        // Batching is on from before the 3652 values and labels until the setBatched(false) call
        // after them.
        c->setBatched(true);
        c->setSeriesCount(1);
        c->setTitle(k == 0 ? QStringLiteral("Calories - bars") : QStringLiteral("Weight - lbs"));
        c->setPointCount(1, 3652);
        for (int p = 1; p <= 3652; ++p) {
            // The sine has period 2π·58, about 364 points, and amplitude 12, and every seventh
            // point adds 9; p = 7 gives about 1.44 + 9 = 10.44.
            const double seasonal = std::sin(p / 58.0) * 12 + (p % 7 == 0 ? 9 : 0);
            // Bars stay between about 2040 and 3030 (2400 plus 30 times -12 to 21); the line falls
            // from 180 by 1 every 300 points, ending near 167.8, plus a quarter of the seasonal
            // value.
            c->setValue(1, p, (k == 0 ? 2400 + seasonal * 30 : 180 - p / 300.0 + seasonal / 4));
            c->addPointLabel(first.addDays(p - 1).toString(QStringLiteral("M/d/yyyy")));
        }
        // Point 2000 is overwritten with 3600 or 205, both above every other value of its chart.
        c->setValue(1, 2000, k == 0 ? 3600 : 205);  // one day apart from all others
        c->setXLabelStyle(90, QFont(QStringLiteral("Arial"), 7));
        c->setBatched(false);
    }
    form.show();
    const QString path = saveShot(&form, QStringLiteral("chart_ten_years"));
    EXPECT_FALSE(QImage(path).isNull());
}

TEST_F(ShotDay, PlannerDayView) {
    // "Upper Body" from 8:00 to 9:30 overlaps both "Stretching" and "Team meeting", and
    // "Stretching" ends at 9:00 just as "Team meeting" starts.
    view.add(QStringLiteral("Morning run"), at(6, 30), at(7, 30))->setBarColor(QColor(0x80, 0x80, 0xc0));
    view.add(QStringLiteral("Upper Body"), at(8), at(9, 30))->setBarColor(QColor(0x80, 0x80, 0xc0));
    view.add(QStringLiteral("Stretching"), at(8, 30), at(9))->setBarColor(QColor(0x80, 0x80, 0xc0));
    view.add(QStringLiteral("Team meeting"), at(9), at(10))->setBarColor(QColor(0x80, 0x80, 0xc0));
    // add returns the new appointment, which is kept here so it can be selected.
    Appointment* swim = view.add(QStringLiteral("Swim"), at(11), at(12));
    swim->setBarColor(QColor(0x80, 0x80, 0xc0));
    view.setSelected(swim);
    const QString path = saveShot(&view, QStringLiteral("dayview"));
    EXPECT_FALSE(QImage(path).isNull());
}

TEST_F(ShotCalendar, PlannerMonth) {
    // A planner month as a user sees it: marks on training days, several days
    // selected for a new workout, one day coloured.
    cal.setThemeColor(QColor(0x80, 0x80, 0xc0));
    cal.setFirstDayOfWeek(1);
    const QPixmap clock = marker(Qt::yellow), run = marker(Qt::red), lift = marker(Qt::blue);
    cal.setDayPictures(QDate(2026, 3, 3), {run});
    cal.setDayPictures(QDate(2026, 3, 5), {clock, run, lift});
    // Six pictures on one day, against one or three elsewhere, fill this cell more than any other.
    cal.setDayPictures(QDate(2026, 3, 12), {run, run, run, run, lift, lift});
    cal.setDayColor(QDate(2026, 3, 27), QColor(255, 230, 150));
    // A plain click picks 9 March, and the two clicks with Control add 11 and 13 March.
    click(cal, QDate(2026, 3, 9));
    click(cal, QDate(2026, 3, 11), Qt::ControlModifier);
    click(cal, QDate(2026, 3, 13), Qt::ControlModifier);
    const QString single = saveShot(&cal, QStringLiteral("calendar_single"));
    // The multi-month picture is taken from the same calendar, with its marks, colour and
    // selection still in place.
    cal.setView(MonthCalendar::MultiMonth);
    const QString multi = saveShot(&cal, QStringLiteral("calendar_multi"));
    EXPECT_FALSE(QImage(single).isNull());
    EXPECT_FALSE(QImage(multi).isNull());
}
