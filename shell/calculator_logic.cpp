/*
 * Implements the pocket calculator apart from its window: a table of unit conversions, number
 * parsing and formatting with a regional decimal separator, and Engine, a state machine driven one
 * key at a time. Engine keeps the display text, up to two operands, the pending operator and an
 * Input state. digit and decimal build the display, and op folds the pending operation once two
 * operands exist. percent, cancel, cancelEntry, backspace and selectConversion rewrite the display
 * and state around them. Computed results pass through resultText, so they show four decimals at
 * most, in the regional format.
 */
#include "shell/calculator_logic.h"

#include "platform/text/numtext.h"

#include <QRegularExpression>
#include <cmath>
#include <limits>

namespace calc {

namespace {
constexpr double CmPerInch = 2.54;
constexpr double KjPerKcal = 4.184;
constexpr double KmPerMile = 1.609344;
constexpr double KgPerPound = 0.45359237;
constexpr double GramsPerOunce = 28.349523125;
constexpr double MlPerFluidOunce = 29.5735295625;  // US fluid ounce
constexpr double LitresPerGallon = 3.785411784;    // US gallon

// A list entry: its display name and a captureless lambda that converts to a plain function
// pointer, so the table can be a constant array.
struct Conversion {
    const char* name;
    double (*apply)(double);
};

const Conversion Conversions[] = {
    {"Inches to Centimeters", [](double x) { return x * CmPerInch; }},
    {"Centimeters to Inches", [](double x) { return x / CmPerInch; }},
    {"Kilojoules to KCal", [](double x) { return x / KjPerKcal; }},
    {"KCal to Kilojoules", [](double x) { return x * KjPerKcal; }},
    {"Kilometres to Miles", [](double x) { return x / KmPerMile; }},
    {"Miles to Kilometres", [](double x) { return x * KmPerMile; }},
    {"Pounds to Kg", [](double x) { return x * KgPerPound; }},
    {"Kg to Pounds", [](double x) { return x / KgPerPound; }},
    {"Ounces to Grams", [](double x) { return x * GramsPerOunce; }},
    {"Grams to Ounces", [](double x) { return x / GramsPerOunce; }},
    {"Fluid Ounce to milliliters", [](double x) { return x * MlPerFluidOunce; }},
    {"Milliliters to Fluid Ounce", [](double x) { return x / MlPerFluidOunce; }},
    {"Grams to Kg", [](double x) { return x / 1000; }},
    {"Kg to Grams", [](double x) { return x * 1000; }},
    {"Fahrenheit to Celcius", [](double x) { return (x - 32) * 5 / 9; }},
    {"Celcius to Fahrenheit", [](double x) { return x * 9 / 5 + 32; }},
    {"Gallons(US) to Litres", [](double x) { return x * LitresPerGallon; }},
    {"Litres to Gallons(US)", [](double x) { return x / LitresPerGallon; }},
};
// Derived from the array, so a new row also widens the bound check in convert.
constexpr int ConversionCount = int(sizeof(Conversions) / sizeof(Conversions[0]));
}  // namespace

QStringList conversionNames() {
    QStringList names;
    for (const Conversion& c : Conversions) names << QString::fromLatin1(c.name);
    return names;
}

double convert(int entry, double x) {
    // Out-of-range entries give NaN, which selectConversion rejects through its isfinite check.
    if (entry < 0 || entry >= ConversionCount) return std::numeric_limits<double>::quiet_NaN();
    return Conversions[entry].apply(x);
}

bool parseNumber(const QString& text, const QString& sep, double* value) {
    QString t = text.trimmed();
    // With a comma separator, a dot in the text is refused rather than read, so "1.5" fails while
    // "1,5" becomes 1.5.
    if (!sep.isEmpty() && sep != QStringLiteral(".")) {
        if (t.contains(u'.')) return false;
        t.replace(sep, QStringLiteral("."));
    }
    // Accepts an optional sign, digits with an optional trailing point ("12."), or a leading point
    // (".5"), and then an optional exponent. "" and a lone "-" do not match.
    static const QRegularExpression number(QStringLiteral(R"(^[-+]?(\d+\.?\d*|\.\d+)([eE][-+]?\d+)?$)"));
    if (!number.match(t).hasMatch()) return false;
    bool ok = false;
    const double v = t.toDouble(&ok);
    // Text that overflows, such as "1e999", is rejected.
    if (!ok || !std::isfinite(v)) return false;
    *value = v;
    return true;
}

QString plainText(double value, const QString& sep) {
    if (value == 0) return QStringLiteral("0");  // never "-0"
    // Fifteen significant digits hide binary noise: 0.1 + 0.2 shows as 0.3.
    QString s = QString::number(value, 'g', 15);
    const int e = s.indexOf(u'e');
    if (e >= 0) {
        // 1e+20 -> 1E+20, 1e-06 -> 1E-06
        QString exponent = s.mid(e + 2);
        while (exponent.size() < 2) exponent.prepend(u'0');
        s = s.left(e) + u'E' + s[e + 1] + exponent;
    }
    if (sep != QStringLiteral(".") && !sep.isEmpty()) s.replace(u'.', sep);
    return s;
}

QString resultText(double value, const QString& sep) { return plainText(txt::roundHalfEven(value, 4), sep); }

// The display starts as "0" plus the separator, the form a whole number keeps while it is typed.
Engine::Engine(QString sep) : sep_(sep.isEmpty() ? QStringLiteral(".") : std::move(sep)) {
    display_ = QStringLiteral("0") + sep_;
}

bool Engine::valueOf(const Operand& o, double* v) const {
    if (!o.isText) {
        *v = o.number;
        return true;
    }
    return parseNumber(o.text, sep_, v);
}

void Engine::digit(int d) {
    // A digit after an operator, a clear or a shown conversion starts a new number instead of
    // extending the old one.
    if (input_ != Input::Nums || conversion_ >= 0) {
        conversion_ = -1;
        display_ = QStringLiteral("0");
        fractionEntry_ = false;
    }
    if (fractionEntry_) {
        display_ += QString::number(d);
    } else {
        // Digits build up in front of a trailing separator: 7. then 73.
        const int p = display_.indexOf(sep_);
        // After the reset above, "0" has no separator, so whole is empty and the zero is dropped:
        // 7 gives "7.", then 3 gives "73.".
        const QString whole = p >= 0 ? display_.left(p) : QString();
        display_ = whole + QString::number(d) + sep_;
    }
    // A pending minus is put back in front, giving "-7.".
    if (input_ == Input::Neg) display_.prepend(u'-');
    input_ = Input::Nums;
}

void Engine::decimal() {
    // Starting a fraction after an operator or a clear resets the display to "0." (or "-0." after
    // a minus). Later digits then append behind the separator.
    if (input_ == Input::Neg)
        display_ = QStringLiteral("-0") + sep_;
    else if (input_ != Input::Nums)
        display_ = QStringLiteral("0") + sep_;
    fractionEntry_ = true;
    input_ = Input::Nums;
}

Engine::Outcome Engine::op(QChar o) {
    Outcome outcome = Outcome::Done;
    readoutCopy_ = display_;
    // A count above 2 would leave the calculation stuck until C.
    if (input_ == Input::Nums) operandCount_ = std::min(operandCount_ + 1, 2);

    switch (operandCount_) {
    case 0:
        if (o == u'-' && input_ != Input::Neg) {  // a negative first number
            display_.prepend(u'-');
            input_ = Input::Neg;
        }
        break;
    case 1:
        first_ = fromText(display_);
        // A minus right after an operator (but not after =) starts a negative second number
        // instead of replacing the operator.
        if (o == u'-' && input_ != Input::Nums && pending_ != u'=') {  // a negative second number
            display_ = QStringLiteral("-");
            input_ = Input::Neg;
        }
        break;
    case 2: {
        // readoutCopy_ holds the display as it was when this key was pressed, that is, the second
        // number just entered.
        second_ = fromText(readoutCopy_);
        double a = 0, b = 0;
        if (!valueOf(first_, &a) || !valueOf(second_, &b)) break;  // no number: the step is skipped
        double result = a;
        bool keepFirst = false;
        switch (pending_.unicode()) {
        case '+': result = a + b; break;
        case '-': result = a - b; break;
        case 'x':
        // '%' multiplies because percent has already divided the display by 100, so 200 x 5 % =
        // gives 200 × 0.05 = 10.
        case '%': result = a * b; break;
        case '/':
            // The first operand is kept and shown again, and the caller is told about the division
            // by zero.
            if (b == 0) {
                outcome = Outcome::DivideByZero;
                keepFirst = true;
            } else
                result = a / b;
            break;
        // When '=' is pending, a number typed after a result replaces that result.
        case '=': result = b; break;
        default: keepFirst = true; break;  // no operator pending
        }
        if (!std::isfinite(result)) break;  // too large: the step is skipped
        if (!keepFirst) first_ = fromNumber(result);
        display_ = resultText(result, sep_);
        // The result becomes the only operand, so operators chain: 2 + 3 + shows 5 and waits for
        // the next number.
        operandCount_ = 1;
        break;
    }
    default: break;
    }

    // While a minus is pending, the key is not recorded, so the earlier operator stays in force.
    if (input_ != Input::Neg) {
        input_ = Input::Ops;
        pending_ = o;
    }
    return outcome;
}

void Engine::percent() {
    double v = 0;
    if (!parseNumber(display_, sep_, &v)) return;  // a lone "-": nothing to take a percentage of
    // For example, 5 becomes 0.05 and then counts as an operand.
    display_ = plainText(v / 100, sep_);
    input_ = Input::Ops;
    pending_ = u'%';
    fractionEntry_ = true;
    operandCount_ = std::min(operandCount_ + 1, 2);
}

void Engine::cancel() {
    display_ = QStringLiteral("0") + sep_;
    first_ = fromNumber(0);
    second_ = fromNumber(0);
    fractionEntry_ = false;
    operandCount_ = 0;
    input_ = Input::None;
    pending_ = u' ';
    conversion_ = -1;
}

void Engine::cancelEntry() {
    // Only the display is cleared. Operands, count and pending operator remain, so the next number
    // replaces just the last entry.
    display_ = QStringLiteral("0") + sep_;
    fractionEntry_ = false;
    input_ = Input::ClearEntry;
    conversion_ = -1;
}

bool Engine::selectConversion(int entry) {
    // The entry stays selected even when the display is no number.
    conversion_ = entry;
    double x = 0;
    if (!parseNumber(display_, sep_, &x)) return false;
    const double r = convert(entry, x);
    if (!std::isfinite(r)) return false;
    display_ = resultText(r, sep_);
    return true;
}

void Engine::backspace() {
    if (display_.isEmpty() || display_ == sep_) return;
    // A fraction loses its last digit ("1.25" becomes "1.2"). A whole number loses the digit
    // before the separator ("73." becomes "7.").
    if (!display_.endsWith(sep_)) {
        display_.chop(1);
    } else {
        QString whole = display_.left(display_.size() - sep_.size());
        whole.chop(1);
        display_ = whole + sep_;
    }
    // A display left without any digit returns to "0.".
    if (display_.isEmpty() || display_ == QStringLiteral("-") || display_ == sep_ ||
        display_ == QStringLiteral("-") + sep_)
        display_ = QStringLiteral("0") + sep_;
}

}  // namespace calc
