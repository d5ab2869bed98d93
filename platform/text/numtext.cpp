#include "platform/text/numtext.h"

#include <QLocale>
#include <QRegularExpression>
#include <optional>
#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>
#include <limits>

namespace txt {

namespace {

// Digits of |value| at 15 significant digits, as a plain decimal text
// ("1234.5", "0.000125"): the value the user sees, free of binary noise.
QString plainDecimal(double value) {
    // 'f' with 15 decimals may carry noise: the text is built from 15 significant digits.
    const QString g = QString::number(std::fabs(value), 'g', 15);
    QString s;
    if (g.contains(u'e')) {
        double back = g.toDouble();
        // Near the largest double the 15-digit rounding overflows: keep the value.
        if (!std::isfinite(back)) back = std::fabs(value);
        int exp = static_cast<int>(std::floor(std::log10(back)));
        int decimals = std::max(0, 14 - exp);
        s = QString::number(back, 'f', std::min(decimals, 340));
    } else {
        s = g;
    }
    return s;
}

// Rounds the plain decimal text `digits` (no sign) to `decimals` places.
// halfEven selects banker's rounding, else a half goes away from zero.
QString roundDecimalText(const QString& digits, int decimals, bool halfEven) {
    QString intPart = digits.section(u'.', 0, 0);
    QString frac = digits.contains(u'.') ? digits.section(u'.', 1) : QString();
    if (intPart.isEmpty()) intPart = QStringLiteral("0");
    if (frac.size() <= decimals) return intPart + (decimals > 0 ? u'.' + frac.leftJustified(decimals, u'0') : QString());

    QString kept = intPart + frac.left(decimals);
    const QString rest = frac.mid(decimals);
    bool up;
    if (rest[0] > u'5') {
        up = true;
    } else if (rest[0] < u'5') {
        up = false;
    } else {
        bool beyond = false;
        for (int i = 1; i < rest.size(); ++i)
            if (rest[i] != u'0') beyond = true;
        if (beyond || !halfEven) {
            up = true;
        } else {
            const int last = kept.isEmpty() ? 0 : kept.back().digitValue();
            up = (last % 2) == 1;
        }
    }
    if (up) {
        int i = kept.size() - 1;
        while (i >= 0) {
            if (kept[i] == u'9') {
                kept[i] = u'0';
                --i;
            } else {
                kept[i] = QChar(kept[i].unicode() + 1);
                break;
            }
        }
        if (i < 0) kept.prepend(u'1');
    }
    const int intLen = kept.size() - decimals;
    QString result = kept.left(intLen);
    if (result.isEmpty()) result = QStringLiteral("0");
    if (decimals > 0) result += u'.' + kept.mid(intLen);
    return result;
}

}  // namespace

double roundHalfEven(double value, int decimals) {
    if (!std::isfinite(value)) return value;
    if (decimals < 0) decimals = 0;
    const QString rounded = roundDecimalText(plainDecimal(value), decimals, true);
    const double r = rounded.toDouble();
    return value < 0 ? -r : r;
}

qint64 toWhole(double value) {
    // Beyond the 64-bit range (or no number at all) a cast would be undefined:
    // such values take the nearest end of the range, and NaN gives 0.
    constexpr double limit = 9223372036854775808.0;  // 2^63
    if (std::isnan(value)) return 0;
    if (value >= limit) return std::numeric_limits<qint64>::max();
    if (value <= -limit) return std::numeric_limits<qint64>::min();
    // From 15 digits on the value has no shown decimals to round by: its own
    // nearest whole number (a half to even) is exact.
    if (std::fabs(value) >= 1e15) return static_cast<qint64>(std::nearbyint(value));
    return static_cast<qint64>(roundHalfEven(value, 0));
}

double val(const QString& text) {
    const QString s = text.trimmed();
    int end = 0;
    if (end < s.size() && (s[end] == u'-' || s[end] == u'+')) ++end;
    bool digits = false;
    while (end < s.size() && s[end].isDigit()) { ++end; digits = true; }
    if (end < s.size() && s[end] == u'.') {
        ++end;
        while (end < s.size() && s[end].isDigit()) { ++end; digits = true; }
    }
    if (!digits) return 0.0;
    if (end < s.size() && (s[end] == u'e' || s[end] == u'E')) {
        int e = end + 1;
        if (e < s.size() && (s[e] == u'-' || s[e] == u'+')) ++e;
        if (e < s.size() && s[e].isDigit()) {
            while (e < s.size() && s[e].isDigit()) ++e;
            end = e;
        }
    }
    return s.left(end).toDouble();
}

bool isNumeric(const QString& text) {
    bool ok = false;
    const QString s = text.trimmed();
    if (s.isEmpty()) return false;
    s.toDouble(&ok);
    if (ok) return true;
    QLocale().toDouble(s, &ok);
    return ok;
}

namespace {

// A number pattern taken apart once: [prefix] integer placeholders
// [. decimal placeholders] [suffix].
struct NumberPattern {
    enum Kind { Number, Literal, Currency, General } kind = Number;
    double scale = 1;  // "Percent" shows a hundred times the value
    QString prefix;
    QString suffix;
    bool grouping = false;
    bool hasDot = false;
    int minInt = 0;    // integer digits always written ("0" placeholders)
    int decimals = 0;  // decimal places rounded to
    int minFrac = 0;   // decimal places always written
};

bool isPlaceholder(QChar c) { return c == u'0' || c == u'#' || c == u'.' || c == u','; }

NumberPattern parsePattern(const QString& pattern) {
    NumberPattern p;
    auto named = [&](const char* name) { return pattern.compare(QLatin1String(name), Qt::CaseInsensitive) == 0; };
    if (named("Currency")) {
        p.kind = NumberPattern::Currency;
        return p;
    }
    if (pattern.isEmpty() || named("General Number")) {
        p.kind = NumberPattern::General;
        return p;
    }
    if (named("Fixed")) return parsePattern(QStringLiteral("0.00"));
    if (named("Standard")) return parsePattern(QStringLiteral("#,##0.00"));
    if (named("Percent")) {
        p = parsePattern(QStringLiteral("0.00"));
        p.scale = 100;
        p.suffix += u'%';
        return p;
    }

    qsizetype firstPh = 0;
    while (firstPh < pattern.size() && !isPlaceholder(pattern[firstPh])) ++firstPh;
    if (firstPh == pattern.size()) {
        p.kind = NumberPattern::Literal;
        p.prefix = pattern;
        return p;
    }
    qsizetype lastPh = firstPh;
    while (lastPh + 1 < pattern.size() && isPlaceholder(pattern[lastPh + 1])) ++lastPh;
    p.prefix = pattern.left(firstPh);
    p.suffix = pattern.mid(lastPh + 1);
    const QString body = pattern.mid(firstPh, lastPh - firstPh + 1);
    const qsizetype dot = body.indexOf(u'.');
    const QString intPat = dot >= 0 ? body.left(dot) : body;
    const QString fracPat = dot >= 0 ? body.mid(dot + 1) : QString();
    p.hasDot = dot >= 0;
    p.grouping = intPat.contains(u',');
    p.minInt = int(intPat.count(u'0'));
    p.decimals = int(fracPat.count(u'0') + fracPat.count(u'#'));
    // Mandatory decimals: the placeholders up to the last '0'.
    for (qsizetype i = 0; i < fracPat.size(); ++i)
        if (fracPat[i] == u'0') p.minFrac = int(fracPat.left(i + 1).count(u'0') + fracPat.left(i + 1).count(u'#'));
    return p;
}

// Patterns come from a handful of places in the code, so each is taken apart
// once per thread and kept.
const NumberPattern& cachedPattern(const QString& pattern) {
    // The last patterns used: a caller passes the same few again and again.
    struct Recent {
        QString text;
        NumberPattern pattern;
    };
    thread_local Recent recent[4];
    thread_local unsigned next = 0;
    const QStringView wanted(pattern);
    for (const Recent& r : recent)
        if (r.text.size() == wanted.size() && !r.text.isNull() && QStringView(r.text) == wanted) return r.pattern;

    // Every pattern seen: a few dozen at most, so a plain list is quicker than hashing.
    thread_local std::vector<Recent> known;
    auto it = std::find_if(known.begin(), known.end(), [&](const Recent& r) {
        return r.text.size() == wanted.size() && QStringView(r.text) == wanted;
    });
    if (it == known.end()) {
        if (known.size() >= 64) known.clear();  // not a pattern of the code's own: don't grow without end
        known.push_back({pattern, parsePattern(pattern)});
        it = known.end() - 1;
    }
    Recent& slot = recent[next++ % 4];
    slot = *it;
    return slot.pattern;
}

struct NumberSymbols {
    QLocale locale;
    QString decimal;
    QString group;
    QString minus;
};

// The regional symbols, fetched again only when the default locale changed.
const NumberSymbols& currentSymbols() {
    thread_local NumberSymbols symbols{QLocale::c(), {}, {}, {}};
    thread_local bool filled = false;
    const QLocale now;
    if (!filled || !(now == symbols.locale)) {
        symbols = {now, now.decimalPoint(), now.groupSeparator(), now.negativeSign()};
        filled = true;
    }
    return symbols;
}

using u128 = unsigned __int128;

constexpr quint64 kPow10[20] = {1ull,
                                10ull,
                                100ull,
                                1000ull,
                                10000ull,
                                100000ull,
                                1000000ull,
                                10000000ull,
                                100000000ull,
                                1000000000ull,
                                10000000000ull,
                                100000000000ull,
                                1000000000000ull,
                                10000000000000ull,
                                100000000000000ull,
                                1000000000000000ull,
                                10000000000000000ull,
                                100000000000000000ull,
                                1000000000000000000ull,
                                10000000000000000000ull};

// |value| at 15 significant digits (a half up), rounded to `decimals` places
// (a half away from zero), as the whole number value * 10^decimals. Exact
// integer arithmetic on the binary value: the same digits plainDecimal() and
// roundDecimalText() give, without building any text. False outside
// 1e-4 <= |value| < 1e15 (and 0), where the slower text route is taken.
bool scaledDigits(double magnitude, int decimals, u128* scaled) {
    if (magnitude == 0) {
        *scaled = 0;
        return true;
    }
    if (!(magnitude >= 1e-4 && magnitude < 1e15) || decimals < 0 || decimals > 18) return false;
    // The doubles nearest to the negative powers of ten lie above them, so
    // these comparisons decide the decimal exponent exactly.
    static constexpr double bounds[] = {1e-4, 1e-3, 1e-2, 1e-1, 1e0,  1e1,  1e2,  1e3,  1e4, 1e5,
                                        1e6,  1e7,  1e8,  1e9,  1e10, 1e11, 1e12, 1e13, 1e14};
    int p = 14;
    while (magnitude < bounds[p + 4]) --p;
    int k = 14 - p;  // decimal places that keep 15 significant digits

    quint64 bits;
    std::memcpy(&bits, &magnitude, sizeof bits);
    const int e2 = int((bits >> 52) & 0x7ff) - 1075;
    const quint64 m = (bits & ((quint64(1) << 52) - 1)) | (quint64(1) << 52);
    if (e2 >= 0 || e2 < -120) return false;  // not in this range; kept for safety
    const int shift = -e2;
    const u128 num = u128(m) * kPow10[k];
    u128 n = (num + (u128(1) << (shift - 1))) >> shift;  // 15 digits, a half up
    if (n >= kPow10[15]) {                                // 999...95 carried into a 16th digit
        n /= 10;
        --k;
    }
    if (decimals >= k) {
        *scaled = n * kPow10[decimals - k];
    } else {
        const quint64 div = kPow10[k - decimals];
        *scaled = (n + div / 2) / div;
    }
    return true;
}

// Writes the pattern's text from the rounded digits: `intDigits` and
// `fracDigits` as plain decimal digits.
QString assemble(const NumberPattern& p, const NumberSymbols& sym, QStringView intDigits, QStringView fracDigits,
                 bool negative) {
    QString out;
    out.reserve(p.prefix.size() + p.suffix.size() + intDigits.size() * 2 + fracDigits.size() + 4);
    out += p.prefix;
    if (negative) out += sym.minus;
    const qsizetype n = intDigits.size();
    if (p.grouping) {
        for (qsizetype i = 0; i < n; ++i) {
            if (i > 0 && (n - i) % 3 == 0) out += sym.group;
            out += intDigits[i];
        }
    } else {
        out += intDigits;
    }
    if (p.hasDot) {
        out += sym.decimal;
        out += fracDigits;
    }
    out += p.suffix;
    return out;
}

QString formatNumber(double value, const NumberPattern& p, const NumberSymbols& sym) {
    u128 scaled;
    if (scaledDigits(std::fabs(value), p.decimals, &scaled)) {
        char16_t buffer[48];
        int len = 0;
        char16_t reversed[48];
        while (scaled > u128(~quint64(0))) {
            reversed[len++] = char16_t(u'0' + int(scaled % 10));
            scaled /= 10;
        }
        quint64 small = quint64(scaled);  // 64-bit division from here: much cheaper
        do {
            reversed[len++] = char16_t(u'0' + int(small % 10));
            small /= 10;
        } while (small != 0);
        const bool isZero = len == 1 && reversed[0] == u'0';
        // At least one integer digit and all the decimals.
        while (len < p.decimals + 1) reversed[len++] = u'0';
        for (int i = 0; i < len; ++i) buffer[i] = reversed[len - 1 - i];
        const int intLen = len - p.decimals;
        int intStart = 0;
        while (intStart < intLen && buffer[intStart] == u'0') ++intStart;  // "#" patterns drop a lone 0
        int fracLen = p.decimals;
        while (fracLen > p.minFrac && buffer[intLen + fracLen - 1] == u'0') --fracLen;
        QStringView intDigits(buffer + intStart, intLen - intStart);
        char16_t padded[48];
        if (intDigits.size() < p.minInt) {
            const int pad = p.minInt - int(intDigits.size());
            for (int i = 0; i < pad; ++i) padded[i] = u'0';
            for (qsizetype i = 0; i < intDigits.size(); ++i) padded[pad + i] = intDigits[i].unicode();
            intDigits = QStringView(padded, p.minInt);
        }
        return assemble(p, sym, intDigits, QStringView(buffer + intLen, fracLen), value < 0 && !isZero);
    }

    // Very small or very large values (and no number at all): the text route.
    const QString rounded = roundDecimalText(plainDecimal(value), p.decimals, false);
    QString intDigits = rounded.section(u'.', 0, 0);
    QString fracDigits = p.decimals > 0 ? rounded.section(u'.', 1) : QString();
    while (fracDigits.size() > p.minFrac && fracDigits.endsWith(u'0')) fracDigits.chop(1);
    qsizetype zeros = 0;
    while (zeros < intDigits.size() && intDigits[zeros] == u'0') ++zeros;
    intDigits.remove(0, zeros);
    if (intDigits.size() < p.minInt) intDigits = intDigits.rightJustified(p.minInt, u'0');
    bool isZero = true;
    for (const QChar c : rounded)
        if (c >= u'1' && c <= u'9') isZero = false;
    return assemble(p, sym, intDigits, fracDigits, value < 0 && !isZero);
}

}  // namespace

QString format(double value, const QString& pattern) {
    const NumberPattern& p = cachedPattern(pattern);
    switch (p.kind) {
    case NumberPattern::Literal: return p.prefix;
    case NumberPattern::General: return numberText(value);
    case NumberPattern::Currency: return QLocale().toCurrencyString(roundHalfEven(value, 2));
    case NumberPattern::Number: break;
    }
    return formatNumber(value * p.scale, p, currentSymbols());
}

QString numberText(double value) {
    if (!std::isfinite(value)) return QString::number(value);
    if (value == 0.0) return QStringLiteral("0");
    const double a = std::fabs(value);
    QString s;
    if (a >= 1e15 || a < 1e-4) {
        s = QString::number(value, 'E', 14);
        // Trim the mantissa's trailing zeros: 1.50000000000000E+16 -> 1.5E+16
        const int e = s.indexOf(u'E');
        QString mant = s.left(e);
        QString exp = s.mid(e + 1);
        if (mant.contains(u'.')) {
            while (mant.endsWith(u'0')) mant.chop(1);
            if (mant.endsWith(u'.')) mant.chop(1);
        }
        const QChar sign = exp[0];
        exp = exp.mid(1);
        qsizetype zeros = 0;
        while (zeros < exp.size() && exp[zeros] == u'0') ++zeros;
        exp.remove(0, zeros);
        if (exp.size() < 2) exp = exp.rightJustified(2, u'0');
        s = mant + u'E' + sign + exp;
    } else {
        s = plainDecimal(value);
        if (s.contains(u'.')) {
            while (s.endsWith(u'0')) s.chop(1);
            if (s.endsWith(u'.')) s.chop(1);
        }
        if (value < 0) s.prepend(u'-');
    }
    const QString dp = QLocale().decimalPoint();
    if (dp != QStringLiteral(".")) s.replace(u'.', dp);
    return s;
}

QString isoDate(const QDate& date) { return date.toString(QStringLiteral("yyyy-MM-dd")); }

namespace {
// "YYYY-MM-DD" in ASCII digits, read without any pattern matching (the
// histories read thousands of them); nullopt when the text holds anything
// else, which the general reading then decides on.
template <class Char>
std::optional<QDate> asciiIsoDate(const Char* c, qsizetype size) {
    if (size != 10 || c[4] != '-' || c[7] != '-') return std::nullopt;
    int fields[3] = {0, 0, 0};
    const int starts[3] = {0, 5, 8}, ends[3] = {4, 7, 10};
    for (int f = 0; f < 3; ++f)
        for (int i = starts[f]; i < ends[f]; ++i) {
            if (c[i] < '0' || c[i] > '9') return std::nullopt;
            fields[f] = fields[f] * 10 + (c[i] - '0');
        }
    const QDate d(fields[0], fields[1], fields[2]);
    return d.isValid() ? d : QDate();
}

QDate generalIsoDate(const QString& t) {
    static const QRegularExpression re(QStringLiteral("^\\d{4}-\\d{2}-\\d{2}$"));
    if (!re.match(t).hasMatch()) return {};
    return QDate::fromString(t, QStringLiteral("yyyy-MM-dd"));
}
}  // namespace

QDate parseIsoDate(QStringView text) {
    const QStringView t = text.trimmed().left(10);
    if (const std::optional<QDate> d = asciiIsoDate(t.utf16(), t.size())) return *d;
    return generalIsoDate(t.toString());
}

QDate parseIsoDate(QByteArrayView utf8) {
    QByteArrayView t = utf8.trimmed();
    t = t.first(std::min<qsizetype>(t.size(), 10));
    if (const std::optional<QDate> d = asciiIsoDate(t.data(), t.size())) return *d;
    return parseIsoDate(QString::fromUtf8(utf8));
}

QString mediumDate(const QDate& date) {
    return QLocale().toString(date, QStringLiteral("MMM dd, yyyy"));
}

QString longDate(const QDate& date) { return QLocale().toString(date, QLocale::LongFormat); }

namespace {
QString timeFormatWithoutZone(QLocale::FormatType type) {
    QString f = QLocale().timeFormat(type);
    f.remove(QRegularExpression(QStringLiteral("\\s*t+")));
    return f.trimmed();
}
}  // namespace

QString longTime(const QTime& time) {
    QString f = timeFormatWithoutZone(QLocale::LongFormat);
    if (!f.contains(QStringLiteral("ss"))) f = timeFormatWithoutZone(QLocale::ShortFormat) + QStringLiteral(":ss");
    return QLocale().toString(time, f);
}

QString shortTime(const QTime& time) {
    return QLocale().toString(time, timeFormatWithoutZone(QLocale::ShortFormat));
}

QString dateTimeText(const QDateTime& moment) {
    const QString d = shortDate(moment.date());
    if (moment.time() == QTime(0, 0)) return d;
    return d + u' ' + longTime(moment.time());
}

QString htmlEscape(const QString& text) { return text.toHtmlEscaped(); }

QString trimBlanks(const QString& text) {
    qsizetype b = 0, e = text.size();
    while (b < e && text[b] == u' ') ++b;
    while (e > b && text[e - 1] == u' ') --e;
    return text.mid(b, e - b);
}

}  // namespace txt
