/*
 * Pins the txt helpers: roundHalfEven and toWhole (ties to even, clamping to qint64), val (leading
 * number of a text), format (digit patterns and named formats), numberText, the ISO and locale
 * date texts, htmlEscape, trimBlanks and ShortDateWriter. format rounds halves away from zero and
 * works to 15 significant digits, unlike roundHalfEven. Most expectations assume the default
 * locale uses comma grouping, a dot decimal and a dollar currency. The two tests that change the
 * default locale set it back before they end.
 */
#include "platform/text/numtext.h"
#include "platform/text/shortdates.h"

#include <QLocale>
#include <array>
#include <cmath>
#include <gtest/gtest.h>
#include <limits>
#include <utility>

using namespace txt;

TEST(NumText, RoundHalfEven) {
    struct Case { double value; int decimals; double expected; };
    // Exact halves go to the even neighbour: 62.5 gives 62, 63.5 gives 64, 0.125 gives 0.12 and
    // 2.25 gives 2.2. Values past the half round up, as 62.51 gives 63. 99.995 to two decimals
    // carries to 100.0.
    const Case cases[] = {
        {62.5, 0, 62},   {63.5, 0, 64},   {-62.5, 0, -62}, {0.125, 2, 0.12}, {0.135, 2, 0.14},
        {2.25, 1, 2.2},  {2.75, 1, 2.8},  {1.005, 2, 1.0}, {0.285, 2, 0.28}, {62.51, 0, 63},
        {1234.5678, 2, 1234.57}, {0.0, 2, 0.0}, {99.995, 2, 100.0},
    };
    for (const Case& c : cases)
        EXPECT_DOUBLE_EQ(roundHalfEven(c.value, c.decimals), c.expected) << c.value << " to " << c.decimals;
    // toWhole also ties to even, so -0.5 gives 0. Anything above a half, such as 2.5000001, goes
    // up to 3.
    EXPECT_EQ(toWhole(62.5), 62);
    EXPECT_EQ(toWhole(63.5), 64);
    EXPECT_EQ(toWhole(-0.5), 0);
    EXPECT_EQ(toWhole(2.5000001), 3);
}

TEST(NumText, WholeNumbersBeyondTheRangeAreClamped) {
    constexpr qint64 most = std::numeric_limits<qint64>::max();
    constexpr qint64 least = std::numeric_limits<qint64>::min();
    struct Case { double value; qint64 expected; };
    // Values beyond qint64, and the infinities, clamp to max or min, and NaN gives 0. 2^53 + 1 is
    // not a double, so that literal is already 9007199254740992. Near 2^50 halves are
    // representable: ...624.5 goes to the even 624 and ...625.5 to 626.
    const Case cases[] = {
        {9.3e18, most},   {-9.3e18, least}, {9223372036854775808.0, most}, {-9223372036854775808.0, least},
        {1e300, most},    {-1e300, least},  {std::numeric_limits<double>::infinity(), most},
        {-std::numeric_limits<double>::infinity(), least}, {std::numeric_limits<double>::quiet_NaN(), 0},
        {9007199254740993.0, 9007199254740992}, {-4611686018427387904.0, -4611686018427387904},
        {1125899906842624.5, 1125899906842624}, {1125899906842625.5, 1125899906842626},
    };
    for (const Case& c : cases) EXPECT_EQ(toWhole(c.value), c.expected) << c.value;

    // The largest doubles round to 15 digits beyond the range: they stay themselves.
    constexpr double largest = std::numeric_limits<double>::max();
    EXPECT_EQ(roundHalfEven(largest, 0), largest);
    EXPECT_EQ(roundHalfEven(-largest, 2), -largest);
    // Grouping applies to every digit of the largest double, and the text keeps its minus sign.
    EXPECT_TRUE(format(-largest, QStringLiteral("#,##0.0")).startsWith("-179,769,313,486,231,570,"));
}

TEST(NumText, LeadingNumberOfText) {
    struct Case { const char* text; double expected; };
    // val reads as many leading characters as form a number. "1,234" stops at the comma and gives
    // 1, "1e3x" takes the exponent and gives 1000, and "abc", "" and "-" give 0.
    const Case cases[] = {{"12.5kg", 12.5}, {"abc", 0}, {"", 0}, {" -3", -3}, {"1e3x", 1000},
                          {".5", 0.5},      {"7.", 7},  {"+4", 4}, {"1,234", 1}, {"-", 0}};
    for (const Case& c : cases) EXPECT_DOUBLE_EQ(val(QString::fromUtf8(c.text)), c.expected) << c.text;
}

TEST(NumText, NumberPatterns) {
    struct Case { double value; const char* pattern; const char* expected; };
    // "#" shows nothing for a zero whole part (0.4 with "#,###" gives an empty text), while "0"
    // forces a digit (5 with "00" gives "05"). A trailing "." stays when no decimal follows (35
    // gives "35."). Halves round away from zero: 2.25 gives "2.3" and -7.5 gives "-8". Negatives
    // that round to zero lose their sign.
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

// Every pattern in use against awkward values: halves, carries into a new
// digit, values too small to show, and values beyond 15 digits.
TEST(NumText, PatternTable) {
    // Each row's expected array follows these eight patterns in order. Standard and Percent are
    // named formats with two decimals, and literal text around a pattern, as in "Total ... kcal",
    // stays.
    const char* patterns[] = {"#,##0.#", "#,##0.0", "0.0", "#,###", "Standard", "Percent", "00.##", "Total #,##0 kcal"};
    struct Row {
        double value;
        std::array<const char*, 8> expected;
    };
    // The results match rounding the 15-significant-digit form half away from zero:
    // 1.0049999999999999 reads as 1.005, so Standard gives "1.01". 4503599627370495.5 becomes
    // 450359962737050 with trailing zeros.
    const Row rows[] = {
        {0, {"0.", "0.0", "0.0", "", "0.00", "0.00%", "00.", "Total 0 kcal"}},
        {-0, {"0.", "0.0", "0.0", "", "0.00", "0.00%", "00.", "Total 0 kcal"}},
        {0.050000000000000003, {"0.1", "0.1", "0.1", "", "0.05", "5.00%", "00.05", "Total 0 kcal"}},
        {-0.050000000000000003, {"-0.1", "-0.1", "-0.1", "", "-0.05", "-5.00%", "-00.05", "Total 0 kcal"}},
        {0.04999, {"0.", "0.0", "0.0", "", "0.05", "5.00%", "00.05", "Total 0 kcal"}},
        {0.25, {"0.3", "0.3", "0.3", "", "0.25", "25.00%", "00.25", "Total 0 kcal"}},
        {0.34999999999999998, {"0.4", "0.4", "0.4", "", "0.35", "35.00%", "00.35", "Total 0 kcal"}},
        {1.0049999999999999, {"1.", "1.0", "1.0", "1", "1.01", "100.50%", "01.01", "Total 1 kcal"}},
        {2.25, {"2.3", "2.3", "2.3", "2", "2.25", "225.00%", "02.25", "Total 2 kcal"}},
        {-2.25, {"-2.3", "-2.3", "-2.3", "-2", "-2.25", "-225.00%", "-02.25", "Total -2 kcal"}},
        {35, {"35.", "35.0", "35.0", "35", "35.00", "3500.00%", "35.", "Total 35 kcal"}},
        {999.95000000000005, {"1,000.", "1,000.0", "1000.0", "1,000", "999.95", "99995.00%", "999.95", "Total 1,000 kcal"}},
        {1234.5678, {"1,234.6", "1,234.6", "1234.6", "1,235", "1,234.57", "123456.78%", "1234.57", "Total 1,235 kcal"}},
        {99999.949999999997, {"100,000.", "100,000.0", "100000.0", "100,000", "99,999.95", "9999995.00%", "99999.95", "Total 100,000 kcal"}},
        {0.00012344999999999999, {"0.", "0.0", "0.0", "", "0.00", "0.01%", "00.", "Total 0 kcal"}},
        {1.0000000000000001e-05, {"0.", "0.0", "0.0", "", "0.00", "0.00%", "00.", "Total 0 kcal"}},
        {-4.0000000000000003e-05, {"0.", "0.0", "0.0", "", "0.00", "0.00%", "00.", "Total 0 kcal"}},
        {123456789012345.67, {"123,456,789,012,346.", "123,456,789,012,346.0", "123456789012346.0", "123,456,789,012,346", "123,456,789,012,346.00", "12345678901234600.00%", "123456789012346.", "Total 123,456,789,012,346 kcal"}},
        {999999999999999.88, {"1,000,000,000,000,000.", "1,000,000,000,000,000.0", "1000000000000000.0", "1,000,000,000,000,000", "1,000,000,000,000,000.00", "100000000000000000.00%", "1000000000000000.", "Total 1,000,000,000,000,000 kcal"}},
        {1000000000000000, {"1,000,000,000,000,000.", "1,000,000,000,000,000.0", "1000000000000000.0", "1,000,000,000,000,000", "1,000,000,000,000,000.00", "100000000000000000.00%", "1000000000000000.", "Total 1,000,000,000,000,000 kcal"}},
        {25000000000000000, {"25,000,000,000,000,000.", "25,000,000,000,000,000.0", "25000000000000000.0", "25,000,000,000,000,000", "25,000,000,000,000,000.00", "2500000000000000000.00%", "25000000000000000.", "Total 25,000,000,000,000,000 kcal"}},
        {-1e+20, {"-100,000,000,000,000,000,000.", "-100,000,000,000,000,000,000.0", "-100000000000000000000.0", "-100,000,000,000,000,000,000", "-100,000,000,000,000,000,000.00", "-10000000000000000000000.00%", "-100000000000000000000.", "Total -100,000,000,000,000,000,000 kcal"}},
        {100000000000000.5, {"100,000,000,000,001.", "100,000,000,000,001.0", "100000000000001.0", "100,000,000,000,001", "100,000,000,000,001.00", "10000000000000100.00%", "100000000000001.", "Total 100,000,000,000,001 kcal"}},
        {4503599627370495.5, {"4,503,599,627,370,500.", "4,503,599,627,370,500.0", "4503599627370500.0", "4,503,599,627,370,500", "4,503,599,627,370,500.00", "450359962737049984.00%", "4503599627370500.", "Total 4,503,599,627,370,500 kcal"}},
        {0.30000000000000004, {"0.3", "0.3", "0.3", "", "0.30", "30.00%", "00.3", "Total 0 kcal"}},
        {0.33333333333333331, {"0.3", "0.3", "0.3", "", "0.33", "33.33%", "00.33", "Total 0 kcal"}},
    };
    for (const Row& r : rows)
        for (size_t i = 0; i < r.expected.size(); ++i)
            EXPECT_EQ(format(r.value, QString::fromLatin1(patterns[i])).toStdString(), r.expected[i])
                << r.value << " with " << patterns[i];
    // NaN is only required to format the same way each time; no particular text is expected.
    EXPECT_EQ(format(std::nan(""), QStringLiteral("0.0")), format(std::nan(""), QStringLiteral("0.0")));
    EXPECT_EQ(format(7, QStringLiteral("kcal")), "kcal");  // no placeholder: the text as it stands
}

TEST(NumText, PatternsFollowTheRegionalSettings) {
    EXPECT_EQ(format(1234.56, QStringLiteral("#,##0.0")), "1,234.6");
    // Under German regional settings the group separator becomes "." and the decimal mark ",", in
    // numberText too. The default is set back to US English afterwards.
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    EXPECT_EQ(format(1234.56, QStringLiteral("#,##0.0")), "1.234,6");
    EXPECT_EQ(format(-0.5, QStringLiteral("0.0")), "-0,5");
    EXPECT_EQ(numberText(2.5), "2,5");
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    EXPECT_EQ(format(1234.56, QStringLiteral("#,##0.0")), "1,234.6");
    // The same pattern text held in another string reads the same.
    QString pattern = QStringLiteral("#,##0.");
    pattern += u'#';
    EXPECT_EQ(format(1800, pattern), "1,800.");
    // Changing the last character to "0" makes the decimal place forced, so 1800 now gives
    // "1,800.0".
    pattern[pattern.size() - 1] = u'0';
    EXPECT_EQ(format(1800, pattern), "1,800.0");
}

TEST(NumText, ShortestNumberText) {
    struct Case { double value; const char* expected; };
    // numberText keeps at most 15 significant digits (1/3 gives fifteen threes), and 0.1 + 0.2
    // prints as "0.3". Large and small values switch to exponent form with a sign and at least two
    // exponent digits, as in "1E+16" and "1E-05".
    const Case cases[] = {{0, "0"},          {1.5, "1.5"},       {-2, "-2"},   {0.1 + 0.2, "0.3"},
                          {1.0 / 3, "0.333333333333333"}, {123456789012345.0, "123456789012345"},
                          {1e16, "1E+16"},   {0.00001, "1E-05"}, {2500.25, "2500.25"}};
    for (const Case& c : cases) EXPECT_EQ(numberText(c.value).toStdString(), c.expected) << c.value;
}

TEST(NumText, Dates) {
    const QDate d(2026, 12, 4);
    // isoDate zero-pads month and day. parseIsoDate accepts only that dashed four-digit-year form.
    EXPECT_EQ(isoDate(d), "2026-12-04");
    EXPECT_EQ(parseIsoDate("2026-12-04"), d);
    EXPECT_FALSE(parseIsoDate("12/04/2026").isValid());
    EXPECT_FALSE(parseIsoDate("2026-13-40").isValid());
    // Stored texts, read as texts and as their UTF-8 bytes alike.
    const struct {
        const char* stored;
        QDate date;
    } stored[] = {{" 2026-12-04 ", d},           {"2026-12-04 07:30:00", d}, {"2026-02-29", QDate()},
                  {"2024-02-29", QDate(2024, 2, 29)}, {"2026-2-04", QDate()},  {"0000-01-01", QDate()},
                  {"2026/12/04", QDate()},      {"", QDate()},              {"2026-12-0x", QDate()}};
    // Both parseIsoDate overloads must agree. Outer spaces and a trailing time are accepted. An
    // unpadded month, a slash, a non-digit, year 0000, and 29 February of a non-leap year all give
    // an invalid date.
    for (const auto& c : stored) {
        EXPECT_EQ(parseIsoDate(QString::fromUtf8(c.stored)), c.date) << c.stored;
        EXPECT_EQ(parseIsoDate(QByteArrayView(c.stored)), c.date) << c.stored;
    }
    // These texts follow the US default: a medium date with padded day, a long date with the
    // weekday, and a short date without padding.
    EXPECT_EQ(mediumDate(d), "Dec 04, 2026");
    EXPECT_EQ(longDate(d), "Friday, December 4, 2026");
    EXPECT_EQ(shortDate(d), "12/4/2026");
    EXPECT_EQ(longTime(QTime(9, 5, 0)), "9:05:00 AM");
    // dateTimeText leaves out a midnight time and otherwise adds a 12-hour time.
    EXPECT_EQ(dateTimeText(QDateTime(d, QTime(0, 0))), "12/4/2026");
    EXPECT_EQ(dateTimeText(QDateTime(d, QTime(14, 30, 15))), "12/4/2026 2:30:15 PM");
    // htmlEscape replaces <, > and & but leaves the apostrophe as it is.
    EXPECT_EQ(htmlEscape("O'Neil <b>&"), "O'Neil &lt;b&gt;&amp;");
}

// Only the space character is trimmed: the TABs that separate stored fields and
// line breaks at either end are part of the text.
TEST(NumText, TrimBlanksTakesOnlyOuterSpaces) {
    // Only spaces are removed, so tabs and line breaks at either end survive, and a text of spaces
    // only becomes empty.
    const std::pair<const char*, const char*> cases[] = {
        {"  proxy.example  ", "proxy.example"}, {"", ""},          {"   ", ""},
        {" a b ", "a b"},                        {"\tx\t ", "\tx\t"}, {" \nline\n ", "\nline\n"},
    };
    for (const auto& [in, out] : cases) EXPECT_EQ(trimBlanks(QString::fromUtf8(in)), QString::fromUtf8(out)) << in;
}

// The short date is filled in by hand for patterns of numbers: it must read
// exactly as the locale's own formatter, four-digit year and all, in every
// region (patterns with names or other digits go through the locale).
TEST(NumText, ShortDateReadsAsTheLocaleWritesIt) {
    // Holds the default locale found at the start, so it can be restored after the loop.
    const QLocale before;
    const char* regions[] = {"en_US", "en_GB", "de_DE", "fr_FR", "nl_NL", "hu_HU", "ko_KR", "ja_JP", "zh_CN",
                             "bg_BG", "fi_FI", "ar_EG", "fa_IR", "hi_IN", "he_IL", "th_TH", "C"};
    // The days cover a year under 1000, a five-digit year, a negative year and an invalid date, so
    // padding and sign handling must match the locale's output.
    const QDate days[] = {QDate(2026, 12, 4), QDate(2026, 1, 9), QDate(1000, 10, 31), QDate(999, 5, 5),
                          QDate(10000, 1, 1), QDate(-44, 3, 15), QDate()};
    for (const char* region : regions) {
        const QLocale locale{QString::fromLatin1(region)};
        QLocale::setDefault(locale);
        QString pattern = locale.dateFormat(QLocale::ShortFormat);
        // Two-digit-year patterns are widened to four, so shortDate is compared against four-digit
        // years in every region.
        if (!pattern.contains(QStringLiteral("yyyy"))) pattern.replace(QStringLiteral("yy"), QStringLiteral("yyyy"));
        // Many dates into one text (a chart's labels) read the same, one after another.
        const ShortDateWriter writer;
        QString all, expected;
        for (const QDate& day : days) {
            EXPECT_EQ(shortDate(day), locale.toString(day, pattern)) << region << " " << day.toString().toStdString();
            writer.append(all, day);
            expected += locale.toString(day, pattern);
        }
        EXPECT_EQ(all, expected) << region;
    }
    QLocale::setDefault(before);
}
