/*
 * Tests for the calculator in two layers. The engine tests drive calc::Engine through press(),
 * which turns a key string into engine calls, and check the parse, format and conversion helpers
 * without any window. The window tests use AppTest and ShowCalculator. They drive the Calculator
 * window through its named buttons, the keyboard, the conversion combo and the default locale.
 * Engine state carries over between press calls on the same engine, and several window tests rely
 * on the single Calculator instance.
 */
#include "shell/Calculator.h"
#include "shell/calculator_logic.h"
#include "shell/frmMain.h"
#include "base/globals.h"
#include "base/theme.h"
#include "harness.h"
#include "platform/lists/combobox.h"
#include "platform/messages/messages.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QTest>
#include <cmath>
#include <gtest/gtest.h>

namespace {
// Keys: digits, '.', + - x / =, '%', 'C' clear, 'E' clear entry, 'B' backspace.
// Returns the display after the keys and counts the divide-by-zero refusals.
QString press(calc::Engine& e, const char* keys, int* refusals = nullptr) {
    // Any character not listed goes to op(). Refusals are counted only when a counter pointer is
    // given.
    for (const char* k = keys; *k; ++k) {
        const char c = *k;
        if (c >= '0' && c <= '9') e.digit(c - '0');
        else if (c == '.') e.decimal();
        else if (c == '%') e.percent();
        else if (c == 'C') e.cancel();
        else if (c == 'E') e.cancelEntry();
        else if (c == 'B') e.backspace();
        else if (c == ' ') continue;
        else if (e.op(QChar(c)) == calc::Engine::Outcome::DivideByZero && refusals) ++*refusals;
    }
    return e.display();
}
}  // namespace

TEST(CalculatorEngine, KeySequences) {
    // Results are rounded to four decimals and shown without a trailing separator, while an entry
    // in progress keeps it, as in "007." or "0.". A repeated operator key keeps the last one:
    // "5+x3=" is 5 x 3 = 15.
    struct Case {
        const char* keys;
        const char* display;
    } cases[] = {
        {"", "0."},
        {"007", "007."},
        {"2/3=", "0.6667"},
        {"2/3=x3=", "2.0001"},  // after "=" the shown, rounded value goes on
        {"2/3x3=", "2"},        // in a chain the full precision goes on
        {"5++3=", "8"},
        {"5+x3=", "15"},
        {"5+3==", "8"},
        {"5+3===", "8"},
        {"5+-3=", "2"},
        {"-4+1=", "-3"},
        {"-.5+1=", "0.5"},
        {"50%", "0.5"},
        {"200+10%=", "20"},
        {"5+3E4=", "9"},
        {"5+3E=", "0."},
        {"1.5+1.5=", "3"},
        {"1..5", "1.5"},
        {"1.5.", "1.5"},
        {"12.34B", "12.3"},
        {"12B", "1."},
        {"1B", "0."},
        {"1.B", "0."},
        {"BB", "0."},
        {"5+3=4=", "4"},
        {"5+3C", "0."},
        {"5+3C2+2=", "4"},
        {"9-12=", "-3"},
        {"1/8=", "0.125"},
        {"2/3=", "0.6667"},
        {"1/16=", "0.0625"},
        {"1/32=", "0.0312"},  // 0.03125: the half goes to the even neighbour
        {"3/32=", "0.0938"},  // 0.09375
        {"%%%+5=", "5"},      // repeated percent keys leave the calculator usable
        {"5+-%", "-"},        // no number shown yet: the percent key does nothing
    };
    for (const Case& c : cases) {
        calc::Engine e;
        EXPECT_EQ(press(e, c.keys).toStdString(), c.display) << "keys: " << c.keys;
    }
}

TEST(CalculatorEngine, DivisionByZeroKeepsTheFirstOperand) {
    calc::Engine e;
    int refusals = 0;
    // The refusal comes from the "=" after "/0". The display keeps 7, and the next keys go on from
    // it: 7 + 1 = 8, with no new refusal.
    EXPECT_EQ(press(e, "7/0=", &refusals), "7");
    EXPECT_EQ(refusals, 1);
    EXPECT_EQ(press(e, "+1=", &refusals), "8");
    EXPECT_EQ(refusals, 1);
}

TEST(CalculatorEngine, OverflowLeavesTheDisplayAndGoesOn) {
    calc::Engine e;
    // Each "x" squares the shown value: 1e8, 1e16, 1e32 and so on. The sixth squaring passes the
    // double range, so the 40 presses run well past overflow. The display must still parse to a
    // finite number, and "C" must give a working calculator.
    press(e, "99999999x");
    for (int i = 0; i < 40; ++i) e.op(u'x');  // squares the shown value until it overflows
    EXPECT_TRUE(std::isfinite([&] {
        double v = 0;
        EXPECT_TRUE(calc::parseNumber(e.display(), ".", &v)) << e.display().toStdString();
        return v;
    }()));
    EXPECT_EQ(press(e, "C2+2="), "4");
}

TEST(CalculatorEngine, CommaSeparator) {
    // press still sends '.' to decimal(); the engine shows its own separator.
    calc::Engine e(",");
    EXPECT_EQ(e.display(), "0,");
    EXPECT_EQ(press(e, "1.5+1.5="), "3");
    EXPECT_EQ(press(e, "C2/3="), "0,6667");
    EXPECT_EQ(press(e, "C12.34B"), "12,3");
    calc::Engine none("");  // no regional separator: the full stop
    EXPECT_EQ(none.display(), "0.");
}

TEST(CalculatorEngine, ConversionsAreExact) {
    struct Case {
        const char* name;
        double x;
        const char* shown;
    } cases[] = {
        {"Inches to Centimeters", 10, "25.4"},
        {"Centimeters to Inches", 254, "100"},
        {"Kilojoules to KCal", 4184, "1000"},
        {"KCal to Kilojoules", 100, "418.4"},
        {"Kilometres to Miles", 1.609344, "1"},
        {"Miles to Kilometres", 26.2, "42.1648"},
        {"Pounds to Kg", 100, "45.3592"},
        {"Kg to Pounds", 45.359237, "100"},
        {"Ounces to Grams", 16, "453.5924"},
        {"Grams to Ounces", 28.349523125, "1"},
        {"Fluid Ounce to milliliters", 8, "236.5882"},
        {"Milliliters to Fluid Ounce", 29.5735295625, "1"},
        {"Grams to Kg", 1500, "1.5"},
        {"Kg to Grams", 1.5, "1500"},
        {"Fahrenheit to Celcius", 212, "100"},
        {"Fahrenheit to Celcius", 32, "0"},
        {"Fahrenheit to Celcius", -40, "-40"},
        {"Celcius to Fahrenheit", 100, "212"},
        {"Celcius to Fahrenheit", 37, "98.6"},
        {"Gallons(US) to Litres", 1, "3.7854"},
        {"Litres to Gallons(US)", 3.785411784, "1"},
    };
    const QStringList names = calc::conversionNames();
    ASSERT_EQ(names.size(), 18);
    for (const Case& c : cases) {
        // Entries are found by name, spelled as in the list, so the list order does not matter.
        const int entry = int(names.indexOf(c.name));
        ASSERT_GE(entry, 0) << c.name;
        EXPECT_EQ(calc::resultText(calc::convert(entry, c.x), ".").toStdString(), c.shown) << c.name << " " << c.x;
    }
    // Index 18 is one past the eighteen entries, and convert returns NaN.
    EXPECT_TRUE(std::isnan(calc::convert(18, 1)));
}

TEST(CalculatorEngine, ConversionActsOnTheShownNumberUntilADigitClearsIt) {
    const int inches = int(calc::conversionNames().indexOf("Inches to Centimeters"));
    const int fahrenheit = int(calc::conversionNames().indexOf("Fahrenheit to Celcius"));
    calc::Engine e;
    press(e, "212");
    // selectConversion returns true and replaces the display with the converted value.
    // conversion() reports the index until a digit resets it to -1.
    EXPECT_TRUE(e.selectConversion(fahrenheit));
    EXPECT_EQ(e.display(), "100");
    EXPECT_EQ(e.conversion(), fahrenheit);
    EXPECT_EQ(press(e, "4"), "4.");
    EXPECT_EQ(e.conversion(), -1);

    // The operands do not change: 5 + 10 (in to cm) = adds the converted value.
    EXPECT_EQ(press(e, "C5+10"), "10.");
    e.selectConversion(inches);
    // 5 + 25.4 = 30.4.
    EXPECT_EQ(press(e, "="), "30.4");

    // A display that is no number stays as it is.
    press(e, "C5+-");
    EXPECT_FALSE(e.selectConversion(inches));
    EXPECT_EQ(e.display(), "-");
}

TEST(CalculatorEngine, NumberTexts) {
    struct Case {
        const char* text;
        bool ok;
        double value;
    } cases[] = {
        {"12.", true, 12}, {"-0.", true, 0}, {"0.5", true, 0.5}, {"1E+20", true, 1e20}, {"-", false, 0},
        {"", false, 0},    {".", false, 0},  {"1.2.3", false, 0}, {"abc", false, 0},
    };
    for (const Case& c : cases) {
        double v = -1;
        EXPECT_EQ(calc::parseNumber(c.text, ".", &v), c.ok) << c.text;
        if (c.ok) {
            EXPECT_DOUBLE_EQ(v, c.value) << c.text;
        }
    }
    EXPECT_EQ(calc::plainText(1e20, "."), "1E+20");
    EXPECT_EQ(calc::plainText(0.000001, ","), "1E-06");
    EXPECT_EQ(calc::plainText(-0.0, "."), "0");
    EXPECT_EQ(calc::plainText(-3.5, ","), "-3,5");
}

// ---- The window


namespace {
// The helpers find keys and the readout by objectName. click() asserts that each named key exists.
class CalculatorWindow : public AppTest {
protected:
    QPushButton* key(Calculator* c, const char* name) { return c->findChild<QPushButton*>(name); }
    // Clicks the named keys: "Number_1 Operator_1 ..." as the user would.
    void click(Calculator* c, const QString& names) {
        for (const QString& n : names.split(' ', Qt::SkipEmptyParts)) {
            QPushButton* b = c->findChild<QPushButton*>(n);
            ASSERT_NE(b, nullptr) << n.toStdString();
            QTest::mouseClick(b, Qt::LeftButton);
        }
    }
    QString shown(Calculator* c) { return c->findChild<QLineEdit*>("Readout")->text(); }
};
}  // namespace

TEST_F(CalculatorWindow, KeysCaptionsAndLayout) {
    frmMain::instance();     // its load reads the theme from the settings
    FormBackColor = 721814;  // Burgundy
    ShowCalculator();
    Calculator* c = Calculator::instance();
    EXPECT_EQ(c->windowTitle(), "Calculator");
    EXPECT_EQ(shown(c), "0.");
    const std::pair<const char*, const char*> captions[] = {
        {"Number_7", "7"}, {"Number_0", "0"}, {"Cancel", "C"},   {"CancelEntry", "CE"}, {"Operator_0", "/"},
        {"Operator_1", "+"}, {"Operator_2", "x"}, {"Operator_3", "-"}, {"Operator_4", "="}, {"Percent", "%"},
        {"cmdDecimal", "."},
    };
    for (const auto& [name, caption] : captions) {
        QPushButton* b = key(c, name);
        ASSERT_NE(b, nullptr) << name;
        EXPECT_EQ(b->text(), caption) << name;
        // Every key must lie inside the window's rectangle.
        EXPECT_TRUE(c->rect().contains(b->geometry())) << name;
    }
    // As the default button, "=" is what Return presses.
    EXPECT_TRUE(key(c, "Operator_4")->isDefault());
    EXPECT_EQ(c->findChild<QLabel*>("Label1")->text(), "Conversions");
    auto* combo = c->findChild<lists::ComboBox*>("Combo1");
    EXPECT_EQ(combo->listCount(), 18);
    EXPECT_EQ(combo->listIndex(), -1);
    EXPECT_EQ(c->palette().color(QPalette::Window), oleColor(721814));
    EXPECT_TRUE(c->rect().contains(combo->geometry()));
    saveShot(c, "Calculator");
}

TEST_F(CalculatorWindow, ClickingKeysAndTheDivideByZeroMessage) {
    ShowCalculator();
    Calculator* c = Calculator::instance();
    // The same key sequences as in the engine test, clicked with the mouse, give the same
    // displays.
    click(c, "Number_2 Operator_0 Number_3 Operator_4");
    EXPECT_EQ(shown(c), "0.6667");
    click(c, "Operator_2 Number_3 Operator_4");
    EXPECT_EQ(shown(c), "2.0001");
    click(c, "Cancel Number_2 Number_0 Number_0 Operator_1 Number_1 Number_0 Percent Operator_4");
    EXPECT_EQ(shown(c), "20");

    responders.expectMessage("Can't divide by zero");
    // The refusal is shown once, with the title "Calculator" and OkOnly | Exclamation.
    click(c, "Cancel Number_7 Operator_0 Number_0 Operator_4");
    EXPECT_EQ(shown(c), "7");
    ASSERT_EQ(responders.messages().size(), 1u);
    EXPECT_EQ(responders.messages()[0].title, "Calculator");
    EXPECT_EQ(responders.messages()[0].buttons, msg::OkOnly | msg::Exclamation);
}

TEST_F(CalculatorWindow, KeyboardEntryReachesTheCalculatorFromAnyControl) {
    ShowCalculator();
    Calculator* c = Calculator::instance();
    auto* combo = c->findChild<lists::ComboBox*>("Combo1");
    combo->setFocus();
    // Typed into the combo, the keys still reach the calculator: '*' acts as x, and Return
    // evaluates 12 x 3 = 36.
    QTest::keyClicks(combo, "12*3");
    QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : c, Qt::Key_Return);
    EXPECT_EQ(shown(c), "36");
    EXPECT_EQ(combo->listIndex(), -1);  // digits typed in the list did not pick a conversion
    // Under the default locale, a typed comma is also taken as the decimal separator, so "1,25"
    // shows "1.25".
    QTest::keyClicks(c->findChild<QLineEdit*>("Readout"), "1,25");
    EXPECT_EQ(shown(c), "1.25");
    QTest::keyClick(c, Qt::Key_Backspace);
    EXPECT_EQ(shown(c), "1.2");
    QTest::keyClick(c, Qt::Key_Escape);  // "C", and the window stays open
    EXPECT_EQ(shown(c), "0.");
    EXPECT_TRUE(c->isVisible());
    QTest::keyClicks(c, "5-2=");  // '=' typed as a character has no binding
    EXPECT_EQ(shown(c), "2.");
    QTest::keyClick(c, Qt::Key_Enter);
    EXPECT_EQ(shown(c), "3");
}

TEST_F(CalculatorWindow, ConversionListActsOnTheDisplay) {
    ShowCalculator();
    Calculator* c = Calculator::instance();
    auto* combo = c->findChild<lists::ComboBox*>("Combo1");
    click(c, "Number_2 Number_1 Number_2");
    combo->setListIndex(combo->findText("Fahrenheit to Celcius"));
    EXPECT_EQ(shown(c), "100");
    click(c, "Number_4");
    EXPECT_EQ(combo->listIndex(), -1);
    EXPECT_EQ(shown(c), "4.");
    combo->setListIndex(combo->findText("Miles to Kilometres"));
    // 4 miles x 1.609344 = 6.437376, shown rounded as 6.4374.
    EXPECT_EQ(shown(c), "6.4374");
}

TEST_F(CalculatorWindow, ClosingForgetsEverythingAndASecondShowBringsTheSameWindowBack) {
    ShowCalculator();
    Calculator* first = Calculator::instance();
    click(first, "Number_9 Operator_1");
    // A second ShowCalculator reuses the open window, which is parented to frmMain.
    ShowCalculator();
    EXPECT_EQ(Calculator::instance(), first);
    EXPECT_EQ(first->parentWidget(), frmMain::instance());
    first->close();
    // Posted deletions are flushed so that the closed window is really gone; the next show starts
    // from "0.".
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(Calculator::isLoaded());
    ShowCalculator();
    EXPECT_EQ(shown(Calculator::instance()), "0.");
}

TEST_F(CalculatorWindow, ModalRequestWhileOpenModelessKeepsTheState) {
    ShowCalculator();
    click(Calculator::instance(), "Number_4 Number_2");
    // The modal request reuses the open modeless window, now modal and still holding "42.". Once
    // closed, it is deleted.
    responders.expectModal("Calculator", [this](QDialog* d) {
        auto* c = static_cast<Calculator*>(d);
        EXPECT_TRUE(c->isModal());
        EXPECT_EQ(shown(c), "42.");
        d->close();
        return int(QDialog::Rejected);
    });
    ShowCalculatorModal();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(Calculator::isLoaded());
}

TEST_F(CalculatorWindow, CommaAsRegionalSeparator) {
    // German sets "," as the separator, yet a typed "." still works as one. Only EXPECTs come
    // before the reset, so it always runs and later tests see the full stop.
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    ShowCalculator();
    Calculator* c = Calculator::instance();
    EXPECT_EQ(key(c, "cmdDecimal")->text(), ",");
    EXPECT_EQ(shown(c), "0,");
    QTest::keyClicks(c, "1,5+1.5");
    QTest::keyClick(c, Qt::Key_Return);
    EXPECT_EQ(shown(c), "3");
    click(c, "Number_2 Operator_0 Number_3 Operator_4");
    EXPECT_EQ(shown(c), "0,6667");
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
}
