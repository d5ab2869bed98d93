/*
 * Drives the tab strip, the toggle group and the flood bar through real widgets, clicks and
 * grabbed pixels. For the tab strip, the tests check its 1-based tab numbers against the 0-based
 * QTabBar, the order of beforeTabChange (which may cancel) and click, and one widget shared by
 * every tab. For the toggle group, they check that a change is reported as a release followed by a
 * press. For the flood bar, they check its fill against the clamped percentage.
 */
#include "platform/buttons/floodbar.h"
#include "platform/buttons/togglegroup.h"
#include "platform/lists/listbox.h"
#include "platform/tabs/tabstrip.h"
#include "support/harness.h"

#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QTabBar>
#include <QTest>
#include <gtest/gtest.h>

using buttons::FloodBar;
using buttons::ToggleGroup;
using tabs::TabStrip;

// ---- tab strip -----------------------------------------------------------------------

TEST(TabStrip, PagesNumbersEventsAndCancel) {
    TabStrip strip;
    strip.resize(300, 200);
    auto* schedule = new QLabel(QStringLiteral("schedule"));
    auto* log = new QLabel(QStringLiteral("log"));
    strip.addTab(QStringLiteral("Schedule"), schedule);
    strip.addTab(QStringLiteral("Strength Training"), new QLabel(QStringLiteral("strength")));
    strip.addTab(QStringLiteral("Exercise/Sports"), new QLabel(QStringLiteral("exercise")));
    // Tabs are numbered from 1: addTab returns the new tab's number, and the first tab starts
    // selected.
    EXPECT_EQ(strip.addTab(QStringLiteral("Log Book"), log), 4);
    strip.show();
    EXPECT_EQ(strip.selectedTab(), 1);
    EXPECT_TRUE(schedule->isVisible());

    std::vector<std::pair<int, int>> before;  // (tab being left, new tab)
    bool refuse = false;
    // The handler reads selectedTab before the change lands, so it records the tab being left;
    // setting *cancel to true refuses the change.
    QObject::connect(&strip, &TabStrip::beforeTabChange, [&](int newTab, bool* cancel) {
        before.push_back({strip.selectedTab(), newTab});
        *cancel = refuse;
    });
    QSignalSpy click(&strip, &TabStrip::click);

    strip.setSelectedTab(4);
    EXPECT_EQ(strip.selectedTab(), 4);
    EXPECT_EQ(strip.selectedCaption(), "Log Book");
    EXPECT_TRUE(log->isVisible());
    EXPECT_FALSE(schedule->isVisible());
    strip.setSelectedTab(4);  // the same tab: click, no before-change
    EXPECT_EQ(click.count(), 2);
    ASSERT_EQ(before.size(), 1u);
    // (4 - 3, 4) is (1, 4): the move from the first tab to the Log Book.
    EXPECT_EQ(before[0], std::make_pair(4 - 3, 4));

    // The user's click on a tab.
    QTabBar* bar = strip.tabBar();
    // The QTabBar counts from 0, so its index 1 is tab 2.
    QTest::mouseClick(bar, Qt::LeftButton, Qt::NoModifier, bar->tabRect(1).center());
    EXPECT_EQ(strip.selectedTab(), 2);
    EXPECT_EQ(click.count(), 3);
    EXPECT_EQ(before.back(), std::make_pair(4, 2));

    // A refused change keeps the tab.
    refuse = true;
    // When refused, the bar itself returns to index 1 and no click is sent. A change made from
    // code is refused the same way.
    QTest::mouseClick(bar, Qt::LeftButton, Qt::NoModifier, bar->tabRect(2).center());
    EXPECT_EQ(strip.selectedTab(), 2);
    EXPECT_EQ(bar->currentIndex(), 1);
    EXPECT_EQ(click.count(), 3);
    strip.setSelectedTab(3);
    EXPECT_EQ(strip.selectedTab(), 2);

    strip.setSelectedTab(9);  // no such tab
    EXPECT_EQ(strip.selectedTab(), 2);
}

TEST(TabStrip, TabsSharingOneContent) {
    // Meal tabs over one food list: captions and tags from the meal slots, and a totals tab.
    TabStrip meals;
    meals.resize(400, 220);
    auto* foods = new lists::ListBox;
    // Tabs added with no page of their own all show this one widget, which the click handler
    // refills for the chosen tab.
    meals.setSharedContent(foods);
    const char* mealSlots[] = {"Breakfast", "Lunch", "Supper"};
    for (int i = 0; i < 3; ++i) {
        const int tab = meals.addTab(QString::fromUtf8(mealSlots[i]));
        meals.setTabTag(tab, QString::number(i + 1));
    }
    meals.addTab(QStringLiteral("Daily Totals"));
    meals.show();

    QString loadedTag;
    QObject::connect(&meals, &TabStrip::click, [&] {
        loadedTag = meals.tabTag(meals.selectedTab());
        foods->clear();
        foods->addItem(meals.selectedCaption() + QStringLiteral(" food"));
    });
    // Each setSelectedTab sends click, so after the loop the last load came from the untagged
    // totals tab.
    for (int tab = 1; tab <= meals.tabCount(); ++tab) {
        meals.setSelectedTab(tab);
        EXPECT_TRUE(foods->isVisible()) << tab;
    }
    EXPECT_EQ(loadedTag, "");  // the totals tab has no tag
    meals.setSelectedTab(2);
    EXPECT_EQ(loadedTag, "2");
    EXPECT_EQ(foods->list(0), "Lunch food");

    meals.setTabCaption(1, QStringLiteral("Early"));
    EXPECT_EQ(meals.tabCaption(1), "Early");
    meals.removeTab(4);
    EXPECT_EQ(meals.tabCount(), 3);
}

// ---- toggle group ------------------------------------------------------------------

TEST(ToggleGroup, ReportsReleasedThenPressed) {
    QWidget form;
    ToggleGroup ribbons;
    const char* captions[] = {"Foods", "Meals", "Recipes", "Menus"};
    QPushButton* button[4];
    for (int i = 0; i < 4; ++i) {
        button[i] = new QPushButton(QString::fromUtf8(captions[i]), &form);
        button[i]->setGeometry(5 + (i % 2) * 90, 5 + (i / 2) * 30, 85, 26);
        ribbons.addButton(button[i], i);
    }
    ribbons.setPressed(0);
    form.show();

    std::vector<std::tuple<int, bool, int>> events;  // (index, value, pressed at the time)
    // pressedIndex is read inside the handler, which shows that the group already holds the new
    // index when it reports the release.
    QObject::connect(&ribbons, &ToggleGroup::click,
                     [&](int index, bool value) { events.emplace_back(index, value, ribbons.pressedIndex()); });

    // A click on a new button sends two events: the old button's release, then the new button's
    // press.
    QTest::mouseClick(button[2], Qt::LeftButton);
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[0], std::make_tuple(0, false, 2));
    EXPECT_EQ(events[1], std::make_tuple(2, true, 2));
    EXPECT_TRUE(button[2]->isChecked());
    EXPECT_FALSE(button[0]->isChecked());

    QTest::mouseClick(button[2], Qt::LeftButton);  // already pressed: stays, reports nothing
    EXPECT_TRUE(button[2]->isChecked());
    EXPECT_EQ(events.size(), 2u);

    ribbons.setPressed(2);  // from code: reported even when already pressed
    EXPECT_EQ(events.size(), 3u);
    EXPECT_EQ(events.back(), std::make_tuple(2, true, 2));
    // Moving from 2 to 1 adds two events, a release then a press.
    ribbons.setPressed(1);
    EXPECT_EQ(events.size(), 5u);
    EXPECT_TRUE(ribbons.value(1));
    EXPECT_FALSE(ribbons.value(2));
    // Releasing by code leaves no button pressed and still reports the release.
    ribbons.setPressed(1, false);
    EXPECT_EQ(ribbons.pressedIndex(), -1);
    EXPECT_EQ(events.back(), std::make_tuple(1, false, -1));
}

// ---- flood bar ------------------------------------------------------------------------

TEST(FloodBar, FillsToThePercentage) {
    FloodBar meter;
    meter.resize(202, 14);
    meter.setFloodColor(QColor(0, 255, 0));
    meter.setFloodPercent(75);
    meter.show();
    // The meter is 202 pixels wide, and three quarters of that is about 151, so x 140 lies in the
    // fill and x 170 lies beyond it.
    QImage image = meter.grab().toImage();
    const int y = image.height() / 2;
    EXPECT_EQ(QColor(image.pixel(20, y)), QColor(0, 255, 0));
    EXPECT_EQ(QColor(image.pixel(140, y)), QColor(0, 255, 0));
    EXPECT_NE(QColor(image.pixel(170, y)), QColor(0, 255, 0));

    // Percentages are clamped to 0 through 100, and at 100 the fill reaches x 195.
    meter.setFloodPercent(140);
    EXPECT_EQ(meter.floodPercent(), 100);
    meter.setFloodColor(QColor(255, 0, 0));
    image = meter.grab().toImage();
    EXPECT_EQ(QColor(image.pixel(195, y)), QColor(255, 0, 0));
    meter.setFloodPercent(-5);
    EXPECT_EQ(meter.floodPercent(), 0);
}

