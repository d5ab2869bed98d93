#include "platform/edits/dateedit.h"
#include "platform/edits/maskededit.h"
#include "platform/edits/numberedit.h"
#include "platform/edits/richtextbox.h"
#include "platform/edits/timeedit.h"
#include "support/harness.h"

#include <QAbstractItemView>
#include <QCalendarWidget>
#include <QClipboard>
#include <QFormLayout>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QLocale>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>
#include <cmath>
#include <functional>

using namespace edits;

// ---- number box ------------------------------------------------------------------

TEST(NumberEdit, ValuesWholeValuesAndNull) {
    NumberEdit box;
    QSignalSpy change(&box, &NumberEdit::change);
    EXPECT_TRUE(box.isNull());
    EXPECT_EQ(box.value(), 0);

    struct Case { double value; const char* shown; qint64 whole; };
    const Case cases[] = {{62.5, "62.5", 62}, {63.5, "63.5", 64}, {2.25, "2.25", 2},
                          {-0.5, "-0.5", 0},  {1800, "1800", 1800}, {0.1 + 0.2, "0.3", 0}};
    for (const Case& c : cases) {
        box.setValue(c.value);
        EXPECT_EQ(box.text().toStdString(), c.shown);
        EXPECT_EQ(box.wholeValue(), c.whole) << c.value;
        EXPECT_FALSE(box.isNull());
    }
    box.setValue(0.3);  // the same value again still runs change
    EXPECT_EQ(change.count(), int(std::size(cases)) + 1);

    box.setNull();
    EXPECT_TRUE(box.isNull());
    EXPECT_EQ(box.text(), "");
    EXPECT_EQ(change.count(), int(std::size(cases)) + 2);

    box.setDecimals(2);
    box.setValue(3);
    EXPECT_EQ(box.text(), "3.00");
}

// A dialog of two labelled boxes, a list and two buttons, OK the default;
// message boxes are answered by the responders.
class NumberBoxLeaving : public ::testing::Test {
protected:
    void SetUp() override {
        responders.install();
        auto* layout = new QFormLayout(&form);
        sleep = new NumberEdit;
        other = new NumberEdit;
        list = new QListWidget;
        list->addItems({QStringLiteral("a"), QStringLiteral("b")});
        ok = new QPushButton(QStringLiteral("OK"));
        ok->setDefault(true);
        cancel = new QPushButton(QStringLiteral("Cancel"));
        layout->addRow(QStringLiteral("&Sleep:"), sleep);
        layout->addRow(QStringLiteral("Other"), other);
        layout->addRow(list);
        layout->addRow(ok, cancel);
        sleep->setRange(0, 24);
        sleep->setSelectAllOnFocus(true);
        other->setSelectAllOnFocus(true);
        other->setText("5");
        form.show();
        QApplication::setActiveWindow(&form);
        QApplication::processEvents();
    }
    void TearDown() override {
        EXPECT_TRUE(responders.allUsed()) << "A scripted prompt was never shown";
        responders.uninstall();
    }
    // The box was refused: the typed text stands, selected, with the focus.
    void expectRefused(const char* typed) {
        EXPECT_TRUE(responders.allUsed());
        EXPECT_EQ(sleep->text(), typed);
        EXPECT_EQ(sleep->selectedText(), typed);
        EXPECT_EQ(QApplication::focusWidget(), sleep);
    }

    Responders responders;
    QDialog form;
    NumberEdit* sleep = nullptr;
    NumberEdit* other = nullptr;
    QListWidget* list = nullptr;
    QPushButton* ok = nullptr;
    QPushButton* cancel = nullptr;
};

TEST_F(NumberBoxLeaving, TypingKeepsToTheBoxsCharactersAndEnteringSelects) {
    QSignalSpy change(sleep, &NumberEdit::change);
    sleep->setFocus();
    QTest::keyClicks(sleep, QStringLiteral("3x0.5.1"));  // letters and a second point are refused
    EXPECT_EQ(sleep->text(), "30.51");
    EXPECT_EQ(change.count(), 5);
    sleep->setText("24");
    QTest::keyClicks(sleep, QStringLiteral("-"));  // no sign when the range has no negatives
    EXPECT_EQ(sleep->text(), "24");

    // Entering the box again selects its text, so typing replaces it.
    other->setFocus();
    sleep->setFocus();
    QApplication::processEvents();
    EXPECT_EQ(sleep->selectedText(), "24");
    QTest::keyClicks(sleep, QStringLiteral("7.5"));
    EXPECT_EQ(sleep->value(), 7.5);
}

TEST_F(NumberBoxLeaving, ANumberPastTheRangeIsRefusedNeverCut) {
    // Left by Enter, Tab, Shift+Tab, an access key or a click into another
    // field: refused with the range under the label's name, the text kept.
    QSignalSpy okClicks(ok, &QPushButton::clicked);
    QLabel* otherLabel = nullptr;
    for (QLabel* l : form.findChildren<QLabel*>())
        if (l->buddy() == other) otherLabel = l;
    ASSERT_TRUE(otherLabel);
    otherLabel->setText(QStringLiteral("&Other"));
    const std::function<void()> leaves[] = {
        [&] { QTest::keyClick(sleep, Qt::Key_Return); },
        [&] { QTest::keyClick(sleep, Qt::Key_Enter); },
        [&] { QTest::keyClick(sleep, Qt::Key_Tab); },
        [&] { QTest::keyClick(sleep, Qt::Key_Backtab, Qt::ShiftModifier); },
        [&] { QTest::keyClick(sleep, Qt::Key_O, Qt::AltModifier); },
        [&] { QTest::mouseClick(other, Qt::LeftButton); },
    };
    for (const char* typed : {"30.51", "99999999999999999999"}) {
        for (const auto& leave : leaves) {
            typeInto(sleep, QString::fromLatin1(typed));
            responders.expectMessage("Sleep takes a number from 0 to 24.");
            leave();
            QApplication::processEvents();
            expectRefused(typed);
            EXPECT_EQ(responders.messages().back().title, "Message");
            EXPECT_EQ(other->selectedText(), "");  // the field left only for a moment shows no selection
        }
    }
    EXPECT_EQ(okClicks.count(), 0);  // the refused Enter never reached the default button

    // A number that fits leaves as it is, by Enter too.
    typeInto(sleep, QStringLiteral("24"));
    QTest::keyClick(sleep, Qt::Key_Return);
    QTest::keyClick(sleep, Qt::Key_Tab);
    QApplication::processEvents();
    EXPECT_EQ(sleep->text(), "24");
    EXPECT_EQ(okClicks.count(), 1);
}

TEST_F(NumberBoxLeaving, AClickOnAButtonOrAListIsTheirsToAnswer) {
    // Cancel still cancels: the text stays as typed (never cut) and no
    // message comes between the athlete and the button.
    QSignalSpy cancelClicks(cancel, &QPushButton::clicked);
    for (QWidget* target : {static_cast<QWidget*>(cancel), static_cast<QWidget*>(list->viewport())}) {
        typeInto(sleep, QStringLiteral("25"));
        QTest::mouseClick(target, Qt::LeftButton, {}, target == cancel ? QPoint(5, 5) : QPoint(5, 5));
        QApplication::processEvents();
        EXPECT_EQ(sleep->text(), "25");
        EXPECT_FALSE(sleep->fits());
    }
    EXPECT_EQ(cancelClicks.count(), 1);
    // The button's handler refuses what it would store.
    responders.expectMessage("Sleep takes a number from 0 to 24.");
    EXPECT_FALSE(sleep->refuse());
    expectRefused("25");

    // Going to another window or a menu leaves the box as it was, unrefused.
    QFocusEvent away(QEvent::FocusOut, Qt::ActiveWindowFocusReason);
    QApplication::sendEvent(sleep, &away);
    QApplication::processEvents();
    EXPECT_EQ(sleep->text(), "25");
}

TEST_F(NumberBoxLeaving, TheRefusalNamesTheBoxByItsCaption) {
    // A caption of its own before the label; a box without either is "This box".
    other->setRange(-5, 5);
    other->setText("6");
    responders.expectMessage("Other takes a number from -5 to 5.");
    EXPECT_FALSE(other->refuse());
    other->setCaption(QStringLiteral("Minutes late"));
    responders.expectMessage("Minutes late takes a number from -5 to 5.");
    EXPECT_FALSE(other->refuse());
    NumberEdit alone;
    alone.setRange(0, 1);
    alone.setText("2");
    responders.expectMessage("This box takes a number from 0 to 1.");
    EXPECT_FALSE(alone.refuse());
    EXPECT_EQ(rangeMessage(QStringLiteral("Waist"), 0, 120.5), "Waist takes a number from 0 to 120.5.");
    // An empty box or one that fits is never refused.
    alone.setNull();
    EXPECT_TRUE(alone.refuse());
    alone.setText("1");
    EXPECT_TRUE(alone.refuse());
}

TEST(NumberEdit, ValueIsAlwaysFiniteAndWithinTheRange) {
    // Texts reach a box typed, pasted or set from code; value() never leaves
    // the range, and fits() tells a save what it must refuse.
    struct Case { double min, max; QString text; double value; bool fits; };
    const QString digits400(400, u'9');
    const Case cases[] = {
        {0, 100000, "", 0, true},
        {0, 100000, "12.5", 12.5, true},
        {0, 100000, "100000", 100000, true},
        {0, 100000, "100001", 100000, false},              // the maximum + 1
        {0, 100000, digits400, 100000, false},             // past the double range
        {0, 100000, "99999999999999999999", 100000, false},
        {0, 100000, "1e20", 100000, false},
        {0, 100000, "-5", 0, false},
        {-1e15, 1e15, digits400, 1e15, false},             // the default range
        {20, 250, "", 20, true},                           // empty: the limit nearer to 0
        {20, 250, "5", 20, false},
    };
    for (const Case& c : cases) {
        NumberEdit box;
        box.setRange(c.min, c.max);
        box.setText(c.text);
        EXPECT_EQ(box.value(), c.value) << c.text.left(30).toStdString();
        EXPECT_EQ(box.fits(), c.fits) << c.text.left(30).toStdString();
        EXPECT_TRUE(std::isfinite(double(box.wholeValue())));
    }
}

TEST(NumberEdit, PastedTextKeepsToTheBoxsCharacters) {
    NumberEdit box;
    box.setRange(0, 100000);
    box.show();
    QApplication::setActiveWindow(&box);
    box.setFocus();
    box.setText("12");
    box.selectAll();
    QApplication::clipboard()->setText("1e20");  // no exponent in a number box
    box.paste();
    EXPECT_EQ(box.text(), "12");
    QApplication::clipboard()->setText("99999999999999999999");
    box.paste();
    EXPECT_FALSE(box.fits());
    EXPECT_EQ(box.value(), 100000);
}

// ---- date box ---------------------------------------------------------------------

TEST(DateEdit, ChangeFromCodeAndDateSelectedFromPicks) {
    DateEdit box;
    box.show();
    QSignalSpy change(&box, &DateEdit::change);
    QSignalSpy picked(&box, &DateEdit::dateSelected);

    box.setValue(QDate(2003, 1, 7));
    box.setValue(QDate(2003, 1, 7));
    EXPECT_EQ(change.count(), 2);
    EXPECT_EQ(picked.count(), 0);
    EXPECT_EQ(box.value(), QDate(2003, 1, 7));
    EXPECT_EQ(box.text(), "1/7/2003");

    // A day clicked in the drop-down calendar: the box has the date when the pick is reported.
    QDate seenInBox;
    QObject::connect(&box, &DateEdit::dateSelected, [&] { seenInBox = box.value(); });
    QCalendarWidget* calendar = box.calendarWidget();
    calendar->setSelectedDate(QDate(2003, 1, 20));
    emit calendar->clicked(QDate(2003, 1, 20));
    ASSERT_EQ(picked.count(), 1);
    EXPECT_EQ(picked.at(0).at(0).toDate(), QDate(2003, 1, 20));
    EXPECT_EQ(seenInBox, QDate(2003, 1, 20));
    EXPECT_EQ(change.count(), 3);

    // A step of the keyboard is a finished date: reported at once, and only once.
    box.setFocus();
    QTest::keyClick(&box, Qt::Key_Up);
    EXPECT_EQ(change.count(), 4);
    EXPECT_EQ(picked.count(), 2);
    emit box.editingFinished();  // nothing new picked
    EXPECT_EQ(picked.count(), 2);
    EXPECT_EQ(change.count(), 4);
}

// When a typed day, month or year can take no further digit, for the display
// format and the length of the month shown.
TEST(DateEdit, TypedSectionFinishedWhenNoDigitMayFollow) {
    using S = QDateTimeEdit::Section;
    struct Case { S section; const char* format; const char* text; int at; bool finished; };
    const Case cases[] = {
        {QDateTimeEdit::DaySection, "M/d/yyyy", "3/1/2025", 2, false},    // 10 to 19 may follow
        {QDateTimeEdit::DaySection, "M/d/yyyy", "3/17/2025", 3, true},
        {QDateTimeEdit::DaySection, "M/d/yyyy", "3/4/2025", 2, true},     // no 40th
        {QDateTimeEdit::DaySection, "M/d/yyyy", "3/3/2025", 2, false},    // March has a 30th
        {QDateTimeEdit::DaySection, "M/d/yyyy", "4/3/2025", 2, false},    // so has April
        {QDateTimeEdit::DaySection, "M/d/yyyy", "2/3/2025", 2, true},     // February has none
        {QDateTimeEdit::DaySection, "M/d/yyyy", "2/2/2024", 2, false},    // 20 to 29
        {QDateTimeEdit::DaySection, "M/d/yyyy", "3/0/2025", 2, false},
        {QDateTimeEdit::MonthSection, "M/d/yyyy", "1/5/2025", 0, false},  // 10 to 12 may follow
        {QDateTimeEdit::MonthSection, "M/d/yyyy", "2/5/2025", 0, true},
        {QDateTimeEdit::MonthSection, "M/d/yyyy", "12/5/2025", 1, true},
        {QDateTimeEdit::YearSection, "M/d/yyyy", "3/5/202", 6, false},
        {QDateTimeEdit::YearSection, "M/d/yyyy", "3/5/2025", 7, true},
        {QDateTimeEdit::YearSection, "M/d/yy", "3/5/25", 5, true},
        {QDateTimeEdit::DaySection, "dd.MM.yyyy", "1.03.2025", 0, false},
        {QDateTimeEdit::DaySection, "dd.MM.yyyy", "04.03.2025", 1, true},  // the box's own leading zero
        {QDateTimeEdit::MonthSection, "dd.MM.yyyy", "17.1.2025", 3, false},
        {QDateTimeEdit::MonthSection, "dddd, MMMM d, yyyy", "Wednesday, Jun 5, 2025", 13, false},
        {QDateTimeEdit::MonthSection, "dddd, MMMM d, yyyy", "Thursday, June 5, 2025", 13, true},
        {QDateTimeEdit::MonthSection, "MMM d, yyyy", "Sep 5, 2025", 2, true},
        {QDateTimeEdit::DaySection, "dddd, MMMM d, yyyy", "Wednesday, June 4, 2025", 16, true},
        {QDateTimeEdit::DaySection, "dddd, MMMM d, yyyy", "Saturday, March 1, 2025", 16, false},
    };
    const QLocale english(QLocale::English, QLocale::UnitedStates);
    for (const Case& c : cases)
        EXPECT_EQ(typedSectionFinished(c.section, c.text, c.at, c.format, english), c.finished)
            << c.format << " " << c.text << " at " << c.at;
}

// The athlete typing over a date: the box acts once the date is finished, not
// on each key.
TEST(DateEdit, TypedDateReportedOnceFinished) {
    QWidget window;
    auto* box = new DateEdit(&window);
    auto* other = new QLineEdit(&window);
    other->move(0, 40);
    auto* save = new QPushButton(QStringLiteral("&Save"), &window);
    save->move(0, 80);
    window.show();
    QApplication::setActiveWindow(&window);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    box->setValue(QDate(2025, 3, 5));
    QSignalSpy change(box, &DateEdit::change);
    QSignalSpy picked(box, &DateEdit::dateSelected);
    box->setFocus();
    const auto type = [&](QDateTimeEdit::Section section, const QString& keys) {
        QTest::keyClick(box, Qt::Key_Home);  // from the first section, as a click would leave it
        box->setSelectedSection(section);
        ASSERT_EQ(box->currentSection(), section);
        QTest::keyClicks(box, keys);
    };

    // "1" over the day may still become 10 to 19: nothing yet; "7" finishes it.
    type(QDateTimeEdit::DaySection, "1");
    EXPECT_EQ(box->text(), "3/1/2025");
    EXPECT_EQ(change.count(), 0);
    EXPECT_EQ(box->value(), QDate(2025, 3, 5));
    QTest::keyClicks(box, "7");
    ASSERT_EQ(change.count(), 1);
    ASSERT_EQ(picked.count(), 1);
    EXPECT_EQ(picked.at(0).at(0).toDate(), QDate(2025, 3, 17));
    EXPECT_EQ(box->value(), QDate(2025, 3, 17));

    // "3" may become 30 or 31 in March: Enter finishes it.
    type(QDateTimeEdit::DaySection, "3");
    EXPECT_EQ(change.count(), 1);
    QTest::keyClick(box, Qt::Key_Return);
    EXPECT_EQ(change.count(), 2);
    EXPECT_EQ(box->value(), QDate(2025, 3, 3));

    // In February nothing follows a "3"; a year waits for its four digits.
    box->setValue(QDate(2025, 2, 10));
    change.clear();
    picked.clear();
    type(QDateTimeEdit::DaySection, "3");
    EXPECT_EQ(change.count(), 1);
    EXPECT_EQ(box->value(), QDate(2025, 2, 3));
    type(QDateTimeEdit::YearSection, "202");
    EXPECT_EQ(change.count(), 1);
    QTest::keyClicks(box, "4");
    EXPECT_EQ(change.count(), 2);
    EXPECT_EQ(box->value(), QDate(2024, 2, 3));

    // A month of "1" waits; moving on to the day takes nothing, leaving the box does.
    type(QDateTimeEdit::MonthSection, "1");
    QTest::keyClick(box, Qt::Key_Tab);
    EXPECT_EQ(change.count(), 2);
    EXPECT_EQ(box->value(), QDate(2024, 2, 3));
    other->setFocus();
    EXPECT_EQ(change.count(), 3);
    EXPECT_EQ(box->value(), QDate(2024, 1, 3));
    other->setFocus();  // nothing new
    EXPECT_EQ(change.count(), 3);

    // A button's shortcut pressed while typing acts on the date typed.
    box->setFocus();
    QDate seenBySave;
    QObject::connect(save, &QPushButton::clicked, [&] { seenBySave = box->value(); });
    type(QDateTimeEdit::DaySection, "2");
    EXPECT_EQ(change.count(), 3);
    QTest::keyClick(box, Qt::Key_S, Qt::AltModifier);
    EXPECT_TRUE(QTest::qWaitFor([&] { return seenBySave.isValid(); }));  // the button clicks a moment later
    EXPECT_EQ(seenBySave, QDate(2024, 1, 2));
    EXPECT_EQ(change.count(), 4);

    // The arrows step at once, each step reported.
    box->setSelectedSection(QDateTimeEdit::DaySection);
    QTest::keyClick(box, Qt::Key_Up);
    QTest::keyClick(box, Qt::Key_Up);
    EXPECT_EQ(change.count(), 6);
    EXPECT_EQ(box->value(), QDate(2024, 1, 4));
    EXPECT_EQ(picked.count(), 6);

    // With the weekday shown, "1" over Wednesday the 18th makes it "Sunday,
    // March 1": a shorter name before the day, and the "7" still goes to the day.
    box->setDisplayFormat(QStringLiteral("dddd, MMMM d, yyyy"));
    box->setValue(QDate(2026, 3, 18));
    change.clear();
    for (Qt::Key key : {Qt::Key_Home, Qt::Key_Tab, Qt::Key_Tab}) QTest::keyClick(box, key);
    QTest::keyClicks(box, "1");
    EXPECT_EQ(box->text(), "Sunday, March 1, 2026");
    EXPECT_EQ(change.count(), 0);
    QTest::keyClicks(box, "7");
    EXPECT_EQ(box->text(), "Tuesday, March 17, 2026");
    EXPECT_EQ(change.count(), 1);
    EXPECT_EQ(box->value(), QDate(2026, 3, 17));
}

// A window closed while a date is half typed goes without acting on it; a box
// whose page is put away in a window that stays was left, and acts on it.
TEST(DateEdit, HalfTypedDateDroppedOnlyWhenTheWindowCloses) {
    struct Case { const char* away; bool windowCloses; int changes; QDate value; };
    const Case cases[] = {
        {"window closed", true, 0, QDate(2025, 3, 5)},
        {"page hidden", false, 1, QDate(2025, 3, 1)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.away);
        QDialog window;
        auto* page = new QWidget(&window);
        auto* box = new DateEdit(page);
        new QLineEdit(&window);  // where the focus goes from the hidden page
        window.show();
        QApplication::setActiveWindow(&window);
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
        box->setValue(QDate(2025, 3, 5));
        QSignalSpy change(box, &DateEdit::change);
        box->setFocus();
        QTest::keyClick(box, Qt::Key_Home);
        box->setSelectedSection(QDateTimeEdit::DaySection);
        QTest::keyClicks(box, "1");
        ASSERT_EQ(change.count(), 0);
        if (c.windowCloses)
            QTest::keyClick(box, Qt::Key_Escape);
        else
            page->hide();
        QApplication::processEvents();
        EXPECT_EQ(window.isVisible(), !c.windowCloses);
        EXPECT_FALSE(box->hasFocus());
        EXPECT_EQ(change.count(), c.changes);
        EXPECT_EQ(box->value(), c.value);
    }
}

// The calendar is made only when the box drops it down; a day clicked in it is a pick.
TEST(DateEdit, DropDownCalendarMadeOnFirstUseReportsThePick) {
    DateEdit box;
    box.resize(160, 26);
    box.setValue(QDate(2026, 3, 10));
    box.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&box));
    EXPECT_EQ(box.findChild<QCalendarWidget*>(), nullptr);
    QSignalSpy picked(&box, &DateEdit::dateSelected);

    QTest::mouseClick(&box, Qt::LeftButton, {}, QPoint(box.width() - 6, box.height() / 2));  // the arrow
    QCalendarWidget* calendar = box.findChild<QCalendarWidget*>();
    ASSERT_NE(calendar, nullptr);
    ASSERT_TRUE(calendar->isVisible());
    // The day's cell: the calendar's table, found by the day it shows.
    QAbstractItemView* days = calendar->findChild<QAbstractItemView*>();
    ASSERT_NE(days, nullptr);
    QModelIndex cell;
    for (int r = 0; r < days->model()->rowCount() && !cell.isValid(); ++r)
        for (int c = 0; c < days->model()->columnCount(); ++c) {
            const QModelIndex i = days->model()->index(r, c);
            if (r > 0 && i.data().toInt() == 20 && days->model()->flags(i) & Qt::ItemIsEnabled) cell = i;
        }
    ASSERT_TRUE(cell.isValid());
    const QPoint at = days->visualRect(cell).center();
    QTest::mousePress(days->viewport(), Qt::LeftButton, {}, at);
    QTest::mouseRelease(days->viewport(), Qt::LeftButton, {}, at);
    ASSERT_EQ(picked.count(), 1);
    EXPECT_EQ(box.value(), QDate(2026, 3, 20));
}

// ---- time box -------------------------------------------------------------------------

TEST(TimeEdit, ReadsAndWritesTwelveHourTimes) {
    struct Case { const char* typed; const char* shown; };
    const Case cases[] = {
        {"9:00 AM", "9:00 AM"}, {"9:00AM", "9:00 AM"},   {"9 am", "9:00 AM"},    {"930p", "9:30 PM"},
        {"21:30", "9:30 PM"},   {"12:00 AM", "12:00 AM"}, {"12:15 pm", "12:15 PM"}, {"0:05", "12:05 AM"},
        {"9:29:59 AM", "9:29 AM"}, {"", ""},             {"13:00 PM", ""},        {"9:75", ""},
        {"abc", ""},
    };
    TimeEdit box;
    QSignalSpy change(&box, &TimeEdit::change);
    for (const Case& c : cases) {
        box.setText(QString::fromUtf8(c.typed));
        EXPECT_EQ(box.text().toStdString(), c.shown) << c.typed;
    }
    EXPECT_EQ(change.count(), int(std::size(cases)));

    box.setTime(QTime(0, 0));
    EXPECT_EQ(box.text(), "12:00 AM");
    EXPECT_EQ(box.time(), QTime(0, 0));
    box.setTime(QTime());
    EXPECT_EQ(box.text(), "");
    EXPECT_FALSE(box.time().isValid());
    box.setShowSeconds(true);
    box.setTime(QTime(9, 29, 59));
    EXPECT_EQ(box.text(), "9:29:59 AM");
}

TEST(TimeEdit, TypingKeepsTheLastGoodTimeAndStepsWithArrows) {
    QWidget form;
    auto* layout = new QFormLayout(&form);
    auto* start = new TimeEdit;
    auto* end = new TimeEdit;
    layout->addRow(QStringLiteral("Start"), start);
    layout->addRow(QStringLiteral("End"), end);
    form.show();
    QApplication::setActiveWindow(&form);
    start->setText(QStringLiteral("9:00 AM"));
    QSignalSpy change(start, &TimeEdit::change);

    start->setFocus();
    start->selectAll();
    QTest::keyClicks(start, QStringLiteral("230p"));
    EXPECT_EQ(change.count(), 0);  // taken when the box is left
    end->setFocus();
    EXPECT_EQ(start->text(), "2:30 PM");
    EXPECT_EQ(change.count(), 1);

    start->setFocus();
    start->selectAll();
    QTest::keyClicks(start, QStringLiteral("99"));
    QTest::keyClick(start, Qt::Key_Return);
    EXPECT_EQ(start->text(), "2:30 PM");  // no time: the last good one stays
    EXPECT_EQ(change.count(), 1);

    start->setCursorPosition(0);
    QTest::keyClick(start, Qt::Key_Up);  // hour
    EXPECT_EQ(start->text(), "3:30 PM");
    start->setCursorPosition(3);
    QTest::keyClick(start, Qt::Key_Down);  // minutes
    EXPECT_EQ(start->text(), "3:29 PM");
    start->setCursorPosition(6);
    QTest::keyClick(start, Qt::Key_Up);  // AM/PM
    EXPECT_EQ(start->text(), "3:29 AM");
    EXPECT_EQ(change.count(), 4);
}

// ---- masked box -------------------------------------------------------------------------

TEST(MaskedEdit, TextsAndRawTexts) {
    struct Case { const char* mask; const char* written; const char* shown; const char* raw; };
    const Case cases[] = {
        {"##:##:##", "01:30:00", "01:30:00", "013000"},
        {"##:##:##", "013000", "01:30:00", "013000"},
        {"##:##:##", "", "  :  :  ", "      "},
        {"##:##:##", "01:  :05", "01:  :05", "01  05"},
        {"##:##", "1230", "12:30", "1230"},
        {"##:##", "12:3", "12:3 ", "123 "},
        {"##:## *M", "0645AM", "06:45 AM", "0645A"},
        {"##:## *M", "0930p", "09:30 PM", "0930P"},
        {"##:## *M", "1300PM", "13:00 PM", "1300P"},
        {"##:## *M", "06:45 AM", "06:45 AM", "0645A"},
        {"##:## *M", "0000A", "00:00 AM", "0000A"},
    };
    for (const Case& c : cases) {
        MaskedEdit box(QString::fromUtf8(c.mask));
        QSignalSpy change(&box, &MaskedEdit::change);
        box.setText(QString::fromUtf8(c.written));
        EXPECT_EQ(box.text().toStdString(), c.shown) << c.mask << " <- " << c.written;
        EXPECT_EQ(box.rawText().toStdString(), c.raw) << c.mask << " <- " << c.written;
        EXPECT_EQ(change.count(), 1);
    }
}

TEST(MaskedEdit, TypingFillsThePositions) {
    MaskedEdit box(QStringLiteral("##:## *M"));
    box.show();
    QApplication::setActiveWindow(&box);
    box.setFocus();
    QSignalSpy change(&box, &MaskedEdit::change);
    box.setCursorPosition(0);
    QTest::keyClicks(&box, QStringLiteral("0730p"));
    EXPECT_EQ(box.text(), "07:30 PM");
    EXPECT_EQ(box.rawText(), "0730P");
    EXPECT_GE(change.count(), 5);

    MaskedEdit duration(QStringLiteral("##:##:##"));
    duration.show();
    QApplication::setActiveWindow(&duration);
    duration.setFocus();
    duration.setCursorPosition(0);
    QTest::keyClicks(&duration, QStringLiteral("1x2"));  // letters are refused
    EXPECT_EQ(duration.text(), "12:  :  ");
}

// ---- rich text box ------------------------------------------------------------------------

TEST(RichTextBox, SelectionFormattingAndMixedSelections) {
    RichTextBox box;
    QSignalSpy change(&box, &RichTextBox::change);
    QSignalSpy sel(&box, &RichTextBox::selChange);
    box.setText(QStringLiteral("Easy run\r\nlegs heavy"));
    EXPECT_EQ(change.count(), 1);
    EXPECT_EQ(box.text(), "Easy run\r\nlegs heavy");

    box.setSel(0, 4);  // "Easy"
    EXPECT_GE(sel.count(), 1);
    EXPECT_EQ(box.selText(), "Easy");
    box.setSelBold(true);
    box.setSelColor(QColor(255, 0, 0));
    box.setSelFontSize(14);
    box.setSelFontName(QStringLiteral("DejaVu Serif"));
    EXPECT_TRUE(box.selBold());
    EXPECT_EQ(box.selColor(), QColor(255, 0, 0));
    EXPECT_EQ(box.selFontSize(), 14);
    EXPECT_EQ(box.selFontName(), "DejaVu Serif");
    EXPECT_EQ(change.count(), 1);  // formatting is no change of the text

    box.setSel(0, 8);  // "Easy run": half red and bold, half not
    EXPECT_FALSE(box.selBold());
    EXPECT_FALSE(box.selColor().isValid());
    EXPECT_EQ(box.selFontSize(), 0);
    EXPECT_EQ(box.selFontName(), "");

    box.setSel(0, 8);
    box.setSelBold(true);
    EXPECT_TRUE(box.selBold());
    box.setSelBold(false);
    EXPECT_FALSE(box.selBold());
    box.setSelItalic(true);
    box.setSelUnderline(true);
    EXPECT_TRUE(box.selItalic());
    EXPECT_TRUE(box.selUnderline());

    box.setSel(10, 4);
    box.setSelAlignment(Qt::AlignHCenter);
    EXPECT_EQ(box.selAlignment(), Qt::AlignHCenter);
    box.setSel(0, 15);  // both paragraphs: left and centred
    EXPECT_EQ(box.selAlignment(), Qt::Alignment());
    box.setSel(0, 0);
    EXPECT_EQ(box.selAlignment(), Qt::AlignLeft);

    // The rich text keeps it all; loading it again runs change once.
    const QString stored = box.richText();
    RichTextBox other;
    QSignalSpy otherChange(&other, &RichTextBox::change);
    other.setRichText(stored);
    EXPECT_EQ(otherChange.count(), 1);
    EXPECT_EQ(other.text(), box.text());
    other.setSel(0, 4);
    EXPECT_EQ(other.selColor(), QColor(255, 0, 0));
    EXPECT_EQ(other.selFontSize(), 14);
    other.setSel(10, 2);
    EXPECT_EQ(other.selAlignment(), Qt::AlignHCenter);

    other.setRichText(QString());
    EXPECT_EQ(other.text(), "");
    EXPECT_EQ(otherChange.count(), 2);
}

TEST(RichTextBox, TypingRunsChangeAndUsesTheInsertionFormat) {
    RichTextBox box;
    box.resize(300, 200);
    box.show();
    QApplication::setActiveWindow(&box);
    box.setFocus();
    QSignalSpy change(&box, &RichTextBox::change);
    box.setSelColor(QColor(0, 0, 255));
    box.setSelBold(true);
    QTest::keyClicks(box.viewport(), QStringLiteral("PB!"));
    EXPECT_EQ(change.count(), 3);
    box.setSel(0, 3);
    EXPECT_EQ(box.selColor(), QColor(0, 0, 255));
    EXPECT_TRUE(box.selBold());

    // A look at the box with mixed formatting.
    box.setSel(3, 0);
    box.setSelBold(false);
    box.setSelColor(Qt::black);
    QTest::keyClicks(box.viewport(), QStringLiteral(" 10 km in 41:20, legs fine."));
    const QString path = saveShot(&box, QStringLiteral("richtext"));
    EXPECT_FALSE(QImage(path).isNull());
}
