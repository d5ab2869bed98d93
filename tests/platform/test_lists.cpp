#include "platform/lists/combobox.h"
#include "platform/lists/entrymodel.h"
#include "platform/lists/listbox.h"
#include "support/harness.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLineEdit>
#include <QHelpEvent>
#include <QPainter>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>
#include <QToolTip>
#include <functional>
#include <gtest/gtest.h>
#include <string>

using lists::ComboBox;
using lists::ListBox;

namespace {

QPixmap picture(const QColor& color) {
    QPixmap pm(18, 18);
    pm.fill(color);
    return pm;
}

QString GetField(const QString& line, int n) { return line.split(QLatin1Char('\t')).value(n); }

QPoint entryPoint(ListBox& list, int index) {
    int column = 0;
    while (list.isColumnHidden(column)) ++column;
    return list.visualRect(list.entries()->index(index, column)).center();
}

// A food list: hidden id column, then name, amount and calories.
struct FoodList : ::testing::Test {
    void SetUp() override {
        list.resize(400, 200);
        list.setColumnWidths({0, 180, 110, 70});
        list.setColumnTitles({QStringLiteral("Food_ID"), QStringLiteral("Food"), QStringLiteral("Amount"),
                              QStringLiteral("Calories")});
        list.addItem(QStringLiteral("12\tApple\t1 medium\t81"), 12);
        list.addItem(QStringLiteral("40\tbagel, plain\t1 each\t195"), 40);
        list.addItem(QStringLiteral("7\tBanana\t1 medium\t105"), 7);
        list.show();
        QApplication::setActiveWindow(&list);
    }
    ListBox list;
};

}  // namespace

TEST_F(FoodList, ColumnsTitlesAndItemData) {
    EXPECT_EQ(list.listCount(), 3);
    EXPECT_EQ(list.list(1), "40\tbagel, plain\t1 each\t195");  // the whole line
    EXPECT_EQ(list.itemData(2), 7);
    EXPECT_TRUE(list.isColumnHidden(0));
    EXPECT_EQ(list.columnWidth(1), 180);
    EXPECT_FALSE(list.header()->isHidden());
    EXPECT_EQ(list.entries()->headerData(3, Qt::Horizontal).toString(), "Calories");
    EXPECT_EQ(list.entries()->index(2, 1).data().toString(), "Banana");
    EXPECT_EQ(list.listIndex(), -1);
    EXPECT_EQ(list.text(), "");

    // Refilling keeps the columns.
    list.clear();
    list.addItem(QStringLiteral("5\tCarrot\t1 medium\t25"), 5);
    EXPECT_TRUE(list.isColumnHidden(0));
    EXPECT_EQ(list.columnWidth(1), 180);
    EXPECT_FALSE(list.header()->isHidden());
}

TEST_F(FoodList, ALongNameIsCutInTheMiddleAndShownWholeAsATip) {
    const QString roasted = QStringLiteral("Chicken breast, meat and skin, roasted, with a long description");
    const QString fried = QStringLiteral("Chicken breast, meat and skin, fried, batter, with a long description");
    list.addItem(QStringLiteral("81\t%1\t0.5 each\t193").arg(roasted), 81);
    list.addItem(QStringLiteral("82\t%1\t0.5 each\t364").arg(fried), 82);
    QApplication::processEvents();
    EXPECT_EQ(list.textElideMode(), Qt::ElideMiddle);  // the ends differ, so the cut names do too
    const auto at = [this](int row, int column) {
        return list.visualRect(list.entries()->index(row, column)).center();
    };
    const struct {
        int row, column;
        QString whole;  // empty: the field shows whole
    } cases[] = {{3, 1, roasted}, {4, 1, fried}, {0, 1, {}}, {3, 2, {}}, {3, 3, {}}};
    for (const auto& c : cases) EXPECT_EQ(list.cutTextAt(at(c.row, c.column)), c.whole) << c.row << "," << c.column;
    EXPECT_EQ(list.cutTextAt(QPoint(5, list.viewport()->height() - 2)), "");  // below the entries

    // Pointing at the cut name shows it whole; a name that shows whole keeps the list's own tip.
    list.setToolTip(QStringLiteral("Select a food"));
    QHelpEvent onCut(QEvent::ToolTip, at(4, 1), list.viewport()->mapToGlobal(at(4, 1)));
    QApplication::sendEvent(list.viewport(), &onCut);
    EXPECT_EQ(QToolTip::text(), fried);
    QToolTip::hideText();
    QHelpEvent onWhole(QEvent::ToolTip, at(0, 1), list.viewport()->mapToGlobal(at(0, 1)));
    QApplication::sendEvent(list.viewport(), &onWhole);
    EXPECT_NE(QToolTip::text(), fried);
    QToolTip::hideText();

    // A wider column shows the name whole.
    list.setColumnWidth(1, list.fontMetrics().horizontalAdvance(fried) + 40);
    EXPECT_EQ(list.cutTextAt(at(4, 1)), "");
}

TEST_F(FoodList, LookAlikeNamesCutStillReadDifferently) {
    // Both ends alike: cut in the middle, the two would read the same.
    const QStringList names = {QStringLiteral("Chicken breast, meat only, roasted"),
                               QStringLiteral("Chicken breast, meat and skin, fried"),
                               QStringLiteral("Chicken breast, meat and skin, roasted"),
                               QStringLiteral("Chicken breast, meat only, roasted")};  // the same food twice
    list.clear();
    for (int i = 0; i < names.size(); ++i) list.addItem(QStringLiteral("%1\t%2\t1 each\t100").arg(i).arg(names[i]), i);
    const QFontMetrics metrics = list.fontMetrics();
    // At some widths a plain cut in the middle reads the same for both (the fault this guards against)...
    int alike = 0;
    for (int room = 40; room < metrics.horizontalAdvance(names[0]); ++room)
        alike += metrics.elidedText(names[0], Qt::ElideMiddle, room) == metrics.elidedText(names[2], Qt::ElideMiddle, room);
    ASSERT_GT(alike, 0);
    // ...the list's never does, at any width of the column.
    QStringList shown;
    for (int width = list.columnWidthFor(QStringLiteral("Chicken")); width < list.columnWidthFor(names[2]); ++width) {
        list.setColumnWidth(1, width);
        shown.clear();
        for (int row = 0; row < names.size(); ++row) shown << list.shownText(row, 1);
        EXPECT_NE(shown[0], shown[2]) << width << ": " << shown[0].toStdString();
        EXPECT_NE(shown[1], shown[2]) << width << ": " << shown[1].toStdString();
        EXPECT_EQ(shown[0], shown[3]);  // one name reads one way
        for (const QString& s : shown) EXPECT_LE(metrics.horizontalAdvance(s), width) << s.toStdString();
    }
    const int narrow = list.columnWidthFor(QStringLiteral("Chicken br\u2026, roasted"));
    list.setColumnWidth(1, narrow);
    EXPECT_EQ(list.shownText(0, 2), "1 each");  // a field that fits shows whole

    // Widened, every name shows whole again; renamed, the list reads the new name.
    list.setColumnWidth(1, metrics.horizontalAdvance(names[2]) + 40);
    EXPECT_EQ(list.shownText(2, 1), names[2]);
    list.setColumnWidth(1, narrow);
    list.setList(2, QStringLiteral("2\tRice\t1 cup\t200"));
    ASSERT_FALSE(list.sorted());
    EXPECT_EQ(list.shownText(2, 1), "Rice");
}

TEST_F(FoodList, CutAtTheEndNamesKeepTheirBeginningAndStillReadDifferently) {
    // Cut at the end, a name reads from its beginning; two that share a long
    // beginning keep the words where they differ instead.
    const QStringList names = {QStringLiteral("Chicken breast tenders, breaded, cooked"),
                               QStringLiteral("Chicken breast tenders, breaded, raw"),
                               QStringLiteral("Rice, white, long-grain, cooked"),
                               QStringLiteral("Chicken breast tenders, breaded, cooked"),  // the same food twice
                               // One name the next only goes on from, twice over; two
                               // such that end alike ("Blue Lake…Breast" twice, once).
                               QStringLiteral("Chicken breast tenders"), QStringLiteral("Chicken breast tenders, baked"),
                               QStringLiteral("Chicken breast tenders, baked, sliced"),
                               QStringLiteral("Blue Lake Chicken Breast"), QStringLiteral("Blue Lake Chicken Breast, baked"),
                               QStringLiteral("Blue Lake Homestyle Chicken Breast"),
                               QStringLiteral("Blue Lake Homestyle Chicken Breast, grilled")};
    list.clear();
    list.setTextElideMode(Qt::ElideRight);
    for (int i = 0; i < names.size(); ++i) list.addItem(QStringLiteral("%1\t%2\t1 each\t100").arg(i).arg(names[i]), i);
    const QFontMetrics metrics = list.fontMetrics();
    const QString dots = QStringLiteral("\u2026");
    int fromBeginning = 0, toldApart = 0;
    // From about the narrowest room the nutrition log's food list leaves its names.
    for (int width = list.columnWidthFor(QStringLiteral("Chicken breast")); width < list.columnWidthFor(names[0]);
         ++width) {
        list.setColumnWidth(1, width);
        QStringList shown;
        for (int row = 0; row < names.size(); ++row) shown << list.shownText(row, 1);
        EXPECT_EQ(shown[0], shown[3]);  // one name reads one way
        for (int i = 0; i < names.size(); ++i)
            for (int j = i + 1; j < names.size(); ++j)
                if (names[i] != names[j]) EXPECT_NE(shown[i], shown[j]) << width << ": " << shown[i].toStdString();
        for (const QString& s : shown) EXPECT_LE(metrics.horizontalAdvance(s), width) << s.toStdString();
        // A name with no look-alike is its beginning and the dots.
        if (shown[2] != names[2]) {
            EXPECT_TRUE(shown[2].endsWith(dots) && names[2].startsWith(shown[2].chopped(1))) << shown[2].toStdString();
        }
        // The look-alikes read from their beginning where that tells them
        // apart, and keep the word that does ("…cooked") where it does not.
        if (shown[0] == names[0]) continue;
        if (shown[0].endsWith(dots) && names[0].startsWith(shown[0].chopped(1))) ++fromBeginning;
        else if (shown[0].contains(dots + u'c')) ++toldApart;
        else ADD_FAILURE() << width << ": " << shown[0].toStdString();
    }
    EXPECT_GT(fromBeginning, 0);
    EXPECT_GT(toldApart, 0);
}

TEST_F(FoodList, LookAlikeNamesCutInsideAPairOfCodeUnitsKeepTheCharacterWhole) {
    // Names that differ inside a character written as two code units (one
    // emoji against another of its block) keep that character whole.
    const QStringList pictures = {QStringLiteral("Smoothie bowl, berries \U0001F353 and banana, blended"),
                                  QStringLiteral("Smoothie bowl, berries \U0001F352 and banana, blended")};
    list.clear();
    for (int i = 0; i < pictures.size(); ++i) list.addItem(QStringLiteral("%1\t%2\t1 each\t100").arg(i).arg(pictures[i]), i);
    for (int width = list.columnWidthFor(QStringLiteral("Smoothie")); width < list.columnWidthFor(pictures[0]); ++width) {
        list.setColumnWidth(1, width);
        for (int row = 0; row < pictures.size(); ++row)
            EXPECT_TRUE(list.shownText(row, 1).isValidUtf16()) << width << ": row " << row;
    }
}

TEST_F(FoodList, FittedColumnsStayInsideTheList) {
    list.setColumnWidths({0, 300, 200, 200});  // set wider than the list
    for (int i = 0; i < 20; ++i) list.addItem(QStringLiteral("%1\tPear %1\t1 medium\t101").arg(i), i);  // scrolls
    list.fitColumns(1);
    QApplication::processEvents();
    const int used = list.columnWidth(1) + list.columnWidth(2) + list.columnWidth(3);
    EXPECT_LE(used, list.viewport()->width());
    EXPECT_EQ(list.horizontalScrollBar()->maximum(), 0);
    EXPECT_GE(list.columnWidth(1), list.viewport()->width() / 2);  // the names keep the most room
    EXPECT_EQ(list.shownText(0, 2), "1 medium");  // short fields show whole
    EXPECT_EQ(list.shownText(0, 3), "81");

    // Fields too wide for the room left are cut, last column first, not pushed out of sight.
    list.addItem(QStringLiteral("99\tFig\t%1\t%1").arg(QString(60, QLatin1Char('9'))), 99);
    list.fitColumns(1);
    QApplication::processEvents();
    EXPECT_EQ(list.horizontalScrollBar()->maximum(), 0);
    EXPECT_LE(list.columnWidth(2) + list.columnWidth(3), list.viewport()->width() / 2);
    EXPECT_LT(list.columnWidth(3), list.columnWidth(2));  // the last gave way first

    // A column with no fields (foods listed without their group) gives its room to the names.
    list.clear();
    list.addItem(QStringLiteral("1\tPear\t1 medium\t"), 1);
    list.fitColumns(1);
    QApplication::processEvents();  // the scroll bar goes
    EXPECT_TRUE(list.isColumnHidden(3));
    EXPECT_EQ(list.columnWidth(1) + list.columnWidth(2), list.viewport()->width());
}

TEST_F(FoodList, ClicksFromCodeMouseAndKeyboard) {
    QSignalSpy click(&list, &ListBox::click);
    list.setListIndex(1);
    list.setListIndex(1);  // the same index still clicks
    EXPECT_EQ(click.count(), 2);
    EXPECT_EQ(list.listIndex(), 1);
    EXPECT_EQ(list.text().split(QLatin1Char('\t')).at(1), "bagel, plain");

    QTest::mouseClick(list.viewport(), Qt::LeftButton, Qt::NoModifier, entryPoint(list, 2));
    EXPECT_EQ(list.listIndex(), 2);
    EXPECT_EQ(click.count(), 3);
    QTest::mouseClick(list.viewport(), Qt::LeftButton, Qt::NoModifier, entryPoint(list, 2));
    EXPECT_EQ(click.count(), 4);  // a click on the selected entry is a click

    QTest::keyClick(list.viewport(), Qt::Key_Up);
    EXPECT_EQ(list.listIndex(), 1);
    EXPECT_EQ(click.count(), 5);

    QSignalSpy dbl(&list, &ListBox::dblClick);
    QTest::mouseDClick(list.viewport(), Qt::LeftButton, Qt::NoModifier, entryPoint(list, 0));
    EXPECT_EQ(dbl.count(), 1);
    EXPECT_EQ(list.listIndex(), 0);

    list.setListIndex(-1);
    EXPECT_EQ(list.listIndex(), -1);
    EXPECT_EQ(list.text(), "");
}

TEST_F(FoodList, ReplaceRemovePicturesAndSearch) {
    list.setItemPicture(0, picture(Qt::red));
    list.setListIndex(0);
    list.setList(0, QStringLiteral("12\tApple, raw\t1 medium\t81"));
    EXPECT_EQ(list.list(0), "12\tApple, raw\t1 medium\t81");
    EXPECT_EQ(list.itemData(0), 12);
    EXPECT_FALSE(list.itemPicture(0).isNull());
    EXPECT_EQ(list.listIndex(), 0);

    list.removeItem(1);
    EXPECT_EQ(list.listCount(), 2);
    EXPECT_EQ(list.itemData(1), 7);

    // The owner's own search: from after searchIndex, ignoring case, wrapping round.
    list.addItem(QStringLiteral("9\tBroccoli\t1 cup\t31"), 9);
    list.setSearchIndex(-1);
    list.setSearchText(QStringLiteral("9"));
    EXPECT_EQ(list.searchIndex(), 2);
    list.setSearchText(QStringLiteral("x"));
    EXPECT_EQ(list.searchIndex(), -1);

    // Typing moves to the next entry starting with the letter (of its first shown field).
    ListBox names;
    for (const char* name : {"Apple", "banana", "Blueberries", "cherries"}) names.addItem(QString::fromUtf8(name));
    names.show();
    QSignalSpy click(&names, &ListBox::click);
    QTest::keyClick(names.viewport(), Qt::Key_B);
    EXPECT_EQ(names.listIndex(), 1);
    QTest::keyClick(names.viewport(), Qt::Key_B);  // the next entry with B
    EXPECT_EQ(names.listIndex(), 2);
    EXPECT_EQ(click.count(), 2);

    // In the food list the hidden id column plays no part.
    QTest::keyClick(list.viewport(), Qt::Key_B);
    EXPECT_EQ(GetField(list.text(), 1), "Banana");
}

TEST(ListBox, MultiSelectTogglesWithClicks) {
    ListBox groups;
    groups.resize(200, 200);
    groups.setMultiSelect(ListBox::Simple);
    for (const char* g : {"Abdominals", "Biceps", "Chest", "Triceps"}) groups.addItem(QString::fromUtf8(g));
    groups.show();
    QSignalSpy click(&groups, &ListBox::click);

    QTest::mouseClick(groups.viewport(), Qt::LeftButton, Qt::NoModifier, entryPoint(groups, 1));
    QTest::mouseClick(groups.viewport(), Qt::LeftButton, Qt::NoModifier, entryPoint(groups, 3));
    EXPECT_TRUE(groups.selected(1));
    EXPECT_TRUE(groups.selected(3));
    EXPECT_EQ(groups.selCount(), 2);
    EXPECT_EQ(groups.listIndex(), 3);  // the current entry
    QTest::mouseClick(groups.viewport(), Qt::LeftButton, Qt::NoModifier, entryPoint(groups, 1));
    EXPECT_FALSE(groups.selected(1));
    EXPECT_EQ(click.count(), 3);

    // Selecting from code runs click each time, as the list's owner expects.
    groups.setSelected(0, true);
    groups.setSelected(3, false);
    EXPECT_EQ(click.count(), 5);
    QList<int> chosen;
    for (int i = 0; i < groups.listCount(); ++i)
        if (groups.selected(i)) chosen.append(i);
    EXPECT_EQ(chosen, QList<int>{0});
}

TEST(ListBox, SortedIgnoringCaseAndLongListsFillQuickly) {
    ListBox list;
    list.setSorted(true);
    for (const char* p : {"Personal Training", "aerobic Training", "Nutrition", "Aerobic Training"})
        list.addItem(QString::fromUtf8(p));
    EXPECT_EQ(list.list(0), "aerobic Training");
    EXPECT_EQ(list.list(1), "Aerobic Training");  // equal ones keep their order
    EXPECT_EQ(list.list(2), "Nutrition");
    EXPECT_EQ(list.list(3), "Personal Training");
    list.setList(0, QStringLiteral("Zone training"));  // a replaced entry moves to its place
    EXPECT_EQ(list.list(3), "Zone training");

    ListBox unsorted;
    unsorted.addItem(QStringLiteral("b"));
    unsorted.addItem(QStringLiteral("A"));
    unsorted.setSorted(true);
    EXPECT_EQ(unsorted.list(0), "A");

    // A whole food library in a shown list.
    ListBox foods;
    foods.resize(300, 400);
    foods.show();
    QElapsedTimer timer;
    timer.start();
    for (int i = 0; i < 20000; ++i)
        foods.addItem(QStringLiteral("Food %1\t1 cup\t%2").arg(i).arg(i % 500), i);
    QApplication::processEvents();
    EXPECT_LT(timer.elapsed(), 3000);
    EXPECT_EQ(foods.listCount(), 20000);
    EXPECT_EQ(foods.itemData(19999), 19999);
}

// ---- combo box -------------------------------------------------------------------

TEST(ComboBox, ClassicListIndexAndClick) {
    ComboBox combo;
    QSignalSpy click(&combo, &ComboBox::click);
    combo.addItem(QStringLiteral("Search All Groups"));
    combo.addItem(QStringLiteral("Beverages"), 3);
    combo.addItem(QStringLiteral("Dairy"), 5);
    EXPECT_EQ(combo.listIndex(), -1);  // nothing selected until someone selects
    EXPECT_EQ(combo.text(), "");
    EXPECT_EQ(click.count(), 0);

    combo.setListIndex(2);
    combo.setListIndex(2);
    EXPECT_EQ(click.count(), 2);
    EXPECT_EQ(combo.text(), "Dairy");
    EXPECT_EQ(combo.itemData(combo.listIndex()), 5);
    combo.setListIndex(7);
    EXPECT_EQ(combo.listIndex(), -1);

    combo.setList(1, QStringLiteral("Drinks"));
    EXPECT_EQ(combo.list(1), "Drinks");
    EXPECT_EQ(combo.itemData(1), 3);
    combo.removeItem(0);
    EXPECT_EQ(combo.listCount(), 2);
    combo.setItemPicture(0, picture(Qt::green));
    EXPECT_FALSE(combo.itemPicture(0).isNull());
    combo.clear();
    EXPECT_EQ(combo.listCount(), 0);
    EXPECT_EQ(combo.listIndex(), -1);
    combo.addItem(QStringLiteral("again"));
    EXPECT_EQ(combo.listIndex(), -1);
}

// A list filled on first use: untouched until the box takes the focus or drops
// down, then filled once, the typed text kept.
TEST(ComboBox, FilledOnFirstFocusOrDropDownKeepingTheTypedText) {
    for (const bool byFocus : {true, false}) {
        QWidget window;
        auto* other = new QLineEdit(&window);
        auto* combo = new ComboBox(&window);
        combo->setEditable(true);
        combo->addItem(QString());
        int fills = 0;
        combo->fillOnFirstUse([&] {
            ++fills;
            combo->addItem(QStringLiteral("Quarry road"));
            combo->addItem(QStringLiteral("River loop"));
        });
        combo->setEditText(QStringLiteral("Hill"));
        window.show();
        other->setFocus();
        QApplication::setActiveWindow(&window);
        QApplication::processEvents();
        EXPECT_EQ(fills, 0);
        EXPECT_EQ(combo->listCount(), 1);
        if (byFocus) {
            combo->setFocus();
            QApplication::processEvents();
        } else {
            combo->showPopup();
            combo->hidePopup();
        }
        EXPECT_EQ(fills, 1) << byFocus;
        EXPECT_EQ(combo->listCount(), 3);
        EXPECT_EQ(combo->currentText(), "Hill");
        combo->showPopup();
        combo->hidePopup();
        combo->fillNow();
        EXPECT_EQ(fills, 1);
    }
}

TEST(ComboBox, SortedAndColumns) {
    ComboBox combo;
    combo.setSorted(true);
    combo.addItem(QStringLiteral("Nutrition"));
    combo.addItem(QStringLiteral("aerobic Training"));
    combo.addItem(QStringLiteral("Personal"));
    EXPECT_EQ(combo.list(0), "aerobic Training");
    EXPECT_EQ(combo.list(2), "Personal");

    ComboBox foods;
    foods.setColumnWidths({140, 90, 60});
    foods.setColumnTitles({QStringLiteral("Food"), QStringLiteral("Amount"), QStringLiteral("Group")});
    foods.addItem(QStringLiteral("Apple\t1 medium\tFruits"), 12);
    foods.addItem(QStringLiteral("Bagel\t1 each\tBreads"), 40);
    foods.setListIndex(1);
    EXPECT_EQ(foods.text(), "Bagel\t1 each\tBreads");
    EXPECT_EQ(foods.currentText(), "Bagel");  // the closed box shows the first field
    EXPECT_EQ(foods.entries()->columnCount(), 3);
}


// A box measured ahead (as a spare window's boxes are) shows as wide as one
// measured when it first shows, whatever happened to its entries in between;
// unchanged, its showing does not lay the window out again.
TEST(ComboBox, MeasuredAheadItShowsAsWideAsMeasuredAtItsFirstShowing) {
    struct LayoutRequests : QObject {
        int count = 0;
        bool eventFilter(QObject*, QEvent* e) override {
            if (e->type() == QEvent::LayoutRequest) ++count;
            return false;
        }
    };
    struct Case {
        const char* name;
        std::function<void(lists::ComboBox*)> between;  // after measuring, before showing
    } cases[] = {
        {"unchanged", [](lists::ComboBox*) {}},
        {"a longer entry added", [](lists::ComboBox* b) { b->addItem(QStringLiteral("Stationary bicycle, hills")); }},
        {"emptied", [](lists::ComboBox* b) { b->clear(); }},
        {"an entry made longer", [](lists::ComboBox* b) { b->setList(0, QStringLiteral("Running, trail and road")); }},
        {"an entry removed", [](lists::ComboBox* b) { b->removeItem(1); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        struct Window {
            QWidget top;
            lists::ComboBox* box = new lists::ComboBox;
            LayoutRequests requests;
            Window() {
                auto* row = new QHBoxLayout(&top);
                row->addWidget(box);
                row->addStretch(1);
                box->addItem(QStringLiteral("Run"));
                box->addItem(QStringLiteral("Swimming laps"));
                box->setListIndex(0);
                top.installEventFilter(&requests);
            }
        } ahead, plain;
        ahead.top.ensurePolished();
        ahead.box->measureAhead();
        for (Window* w : {&ahead, &plain}) {
            w->top.layout()->activate();
            QApplication::processEvents();
            c.between(w->box);
            w->requests.count = 0;
            w->top.show();
            QApplication::processEvents();
        }
        EXPECT_EQ(ahead.box->sizeHint(), plain.box->sizeHint());
        EXPECT_EQ(ahead.box->geometry(), plain.box->geometry());
        if (std::string(c.name) == "unchanged") {
            EXPECT_EQ(ahead.requests.count, 0) << "laid out again";
            EXPECT_GT(plain.requests.count, 0) << "the plain box no longer lays out on showing";
        }
    }
}
