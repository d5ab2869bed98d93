// Number and date texts: the leading number of a text, whether a text is a
// number, ISO dates, whole numbers and number patterns.
// Input: 8 bytes of a double, a pattern text up to a NUL, then a text to read.

#include "fuzzinput.h"
#include "platform/text/numtext.h"

#include <QLocale>
#include <cmath>
#include <limits>

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::Input in(data, size);
    const double value = in.real();
    const QString pattern = in.text(24);
    const QString text = QString::fromUtf8(in.rest());

    const double leading = txt::val(text);
    (void)txt::isNumeric(text);
    const QDate date = txt::parseIsoDate(text);
    if (date.isValid()) FUZZ_EXPECT(txt::parseIsoDate(txt::isoDate(date)) == date);

    const qint64 whole = txt::toWhole(value);
    if (std::isnan(value)) FUZZ_EXPECT(whole == 0);
    if (value >= 9.3e18) FUZZ_EXPECT(whole == std::numeric_limits<qint64>::max());
    // Whole numbers come from the 15 digits shown: at most a half away, plus
    // what rounding to 15 digits moved the value first.
    if (std::isfinite(value) && std::fabs(value) < 1e15)
        FUZZ_EXPECT(std::fabs(double(whole) - value) <= 0.5 + 5e-15 * std::fabs(value));
    (void)txt::toWhole(leading);
    (void)txt::roundHalfEven(value, in.number(-2, 20));

    (void)txt::format(value, pattern);
    (void)txt::numberText(value);
    // A number written with three decimals reads back as itself, rounded.
    if (std::isfinite(value) && std::fabs(value) < 1e12) {
        const QString shown = txt::format(value, QStringLiteral("0.000"));
        FUZZ_EXPECT(std::fabs(txt::val(shown) - value) <= 0.0005 + 1e-12 * std::fabs(value));
        QString grouped = txt::format(value, QStringLiteral("#,##0.#"));
        FUZZ_EXPECT(grouped.contains(u'.'));  // the decimal separator is always written
        grouped.remove(u',');
        FUZZ_EXPECT(std::fabs(txt::val(grouped) - value) <= 0.05 + 1e-12 * std::fabs(value));
    }
    return 0;
}
