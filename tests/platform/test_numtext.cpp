/*
 * Checks the txt helpers against fixed tables of cases. It covers half-to-even rounding,
 * whole-number conversion with clamping, reading the number at the start of text, number patterns,
 * shortest number text, and date, time and HTML-escape strings. Each failure prints the input that
 * caused it.
 */
#include "platform/text/numtext.h"

#include <gtest/gtest.h>
#include <limits>

using namespace txt;

// Ties go to the even neighbour: 62.5 gives 62, 63.5 gives 64 and -62.5 gives -62. Held as
// doubles, 1.005 and 0.285 sit just below the half, so they fall to 1.0 and 0.28. 62.51 is past
// the tie and rises to 63.
TEST(NumText, RoundHalfEven) {
    struct Case { double value; int decimals; double expected; };
    const Case cases[] = {
        {62.5, 0, 62},   {63.5, 0, 64},   {-62.5, 0, -62}, {0.125, 2, 0.12}, {0.135, 2, 0.14},
        {2.25, 1, 2.2},  {2.75, 1, 2.8},  {1.005, 2, 1.0}, {0.285, 2, 0.28}, {62.51, 0, 63},
        {1234.5678, 2, 1234.57}, {0.0, 2, 0.0}, {99.995, 2, 100.0},
    };
    for (const Case& c : cases)
        EXPECT_DOUBLE_EQ(roundHalfEven(c.value, c.decimals), c.expected) << c.value << " to " << c.decimals;
    // toWhole rounds the same way; 2.5000001 is not a tie, so it rises to 3.
    EXPECT_EQ(toWhole(62.5), 62);
    EXPECT_EQ(toWhole(63.5), 64);
    EXPECT_EQ(toWhole(-0.5), 0);
    EXPECT_EQ(toWhole(2.5000001), 3);
}

TEST(NumText, WholeNumbersBeyondTheRangeAreClamped) {
    constexpr qint64 most = std::numeric_limits<qint64>::max();
    constexpr qint64 least = std::numeric_limits<qint64>::min();
    struct Case { double value; qint64 expected; };
    // Values past either end of qint64, including 2 to the 63rd and the infinities, clamp to that
    // end, and NaN gives 0. 9007199254740993.0 cannot be held as a double and arrives as
    // 9007199254740992. The two .5 values near 2 to the 50th are exact ties and go to the even
    // neighbour.
    const Case cases[] = {
        {9.3e18, most},   {-9.3e18, least}, {9223372036854775808.0, most}, {-9223372036854775808.0, least},
        {1e300, most},    {-1e300, least},  {std::numeric_limits<double>::infinity(), most},
        {-std::numeric_limits<double>::infinity(), least}, {std::numeric_limits<double>::quiet_NaN(), 0},
        {9007199254740993.0, 9007199254740992}, {-4611686018427387904.0, -4611686018427387904},
        {1125899906842624.5, 1125899906842624}, {1125899906842625.5, 1125899906842626},
    };
    for (const Case& c : cases) EXPECT_EQ(toWhole(c.value), c.expected) << c.value;
}

TEST(NumText, LeadingNumberOfText) {
    struct Case { const char* text; double expected; };
    // Reading stops at the first character that cannot continue a number, so "1,234" gives 1 and
    // "1e3x" gives 1000; text with no number gives 0.
    const Case cases[] = {{"12.5kg", 12.5}, {"abc", 0}, {"", 0}, {" -3", -3}, {"1e3x", 1000},
                          {".5", 0.5},      {"7.", 7},  {"+4", 4}, {"1,234", 1}, {"-", 0}};
    for (const Case& c : cases) EXPECT_DOUBLE_EQ(val(QString::fromUtf8(c.text)), c.expected) << c.text;
}

TEST(NumText, NumberPatterns) {
    struct Case { double value; const char* pattern; const char* expected; };
    // Unlike roundHalfEven, these patterns round ties away from zero: 2.25 gives 2.3 and -7.5
    // gives -8. A pattern with no 0 shows nothing for a value that rounds to zero, "#,##0.#" keeps
    // its point when no decimal shows, and -0.04 loses its sign.
    const Case cases[] = {
        {35, "#,##0.#", "35."},          {1800, "#,##0.#", "1,800."},   {1234.56, "#,##0.#", "1,234.6"},
        {0, "#,##0.#", "0."},            {2.25, "#,##0.#", "2.3"},      {-1234.56, "#,##0.#", "-1,234.6"},
        {1234.5, "#,##0.0", "1,234.5"},  {3, "0.0", "3.0"},             {0.04, "0.0", "0.0"},
        {0.4, "#,###", ""},              {1234567, "#,###", "1,234,567"}, {5, "00", "05"},
        {123, "00", "123"},              {0.4, "#####", ""},            {12345.6, "#####", "12346"},
        {-7.5, "####0", "-8"},           {1.25, "0.00", "1.25"},        {7, "0000", "0007"},
        {-0.04, "0.0", "0.0"},           {1234.5, "Currency", "$1,234.50"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(format(c.value, QString::fromUtf8(c.pattern)).toStdString(), c.expected)
            << c.value << " with " << c.pattern;
}

TEST(NumText, ShortestNumberText) {
    struct Case { double value; const char* expected; };
    // Up to 15 significant digits are shown, so 0.1 + 0.2 prints 0.3 and a third prints fifteen
    // threes. 1e16 and 0.00001 switch to exponent form with a signed two-digit exponent.
    const Case cases[] = {{0, "0"},          {1.5, "1.5"},       {-2, "-2"},   {0.1 + 0.2, "0.3"},
                          {1.0 / 3, "0.333333333333333"}, {123456789012345.0, "123456789012345"},
                          {1e16, "1E+16"},   {0.00001, "1E-05"}, {2500.25, "2500.25"}};
    for (const Case& c : cases) EXPECT_EQ(numberText(c.value).toStdString(), c.expected) << c.value;
}

TEST(NumText, Dates) {
    const QDate d(2026, 12, 4);
    EXPECT_EQ(isoDate(d), "2026-12-04");
    EXPECT_EQ(parseIsoDate("2026-12-04"), d);
    EXPECT_FALSE(parseIsoDate("12/04/2026").isValid());
    EXPECT_FALSE(parseIsoDate("2026-13-40").isValid());
    // mediumDate pads the day to two digits while longDate and shortDate do not; dateTimeText
    // drops a midnight time.
    EXPECT_EQ(mediumDate(d), "Dec 04, 2026");
    EXPECT_EQ(longDate(d), "Friday, December 4, 2026");
    EXPECT_EQ(shortDate(d), "12/4/2026");
    EXPECT_EQ(longTime(QTime(9, 5, 0)), "9:05:00 AM");
    EXPECT_EQ(dateTimeText(QDateTime(d, QTime(0, 0))), "12/4/2026");
    EXPECT_EQ(dateTimeText(QDateTime(d, QTime(14, 30, 15))), "12/4/2026 2:30:15 PM");
    EXPECT_EQ(htmlEscape("O'Neil <b>&"), "O'Neil &lt;b&gt;&amp;");
}
