#include "platform/text/numtext.h"

#include <QLocale>
#include <QRegularExpression>
#include <cmath>
#include <limits>

namespace txt {

namespace {

// Digits of |value| at 15 significant digits, as a plain decimal text
// ("1234.5", "0.000125"): the value the user sees, free of binary noise.
QString plainDecimal(double value) {
    QString s = QString::number(std::fabs(value), 'f', 15);
    // 'f' with 15 decimals may carry noise; rebuild from 15 significant digits.
    const QString g = QString::number(std::fabs(value), 'g', 15);
    if (g.contains(u'e')) {
        const double back = g.toDouble();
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

QString groupDigits(const QString& digits, const QString& separator) {
    QString out;
    const int n = digits.size();
    for (int i = 0; i < n; ++i) {
        if (i > 0 && (n - i) % 3 == 0) out += separator;
        out += digits[i];
    }
    return out;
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

QString format(double value, const QString& pattern) {
    const QLocale loc;
    if (pattern.compare(QStringLiteral("Currency"), Qt::CaseInsensitive) == 0)
        return loc.toCurrencyString(roundHalfEven(value, 2));
    if (pattern.compare(QStringLiteral("Fixed"), Qt::CaseInsensitive) == 0) return format(value, QStringLiteral("0.00"));
    if (pattern.compare(QStringLiteral("Standard"), Qt::CaseInsensitive) == 0)
        return format(value, QStringLiteral("#,##0.00"));
    if (pattern.compare(QStringLiteral("Percent"), Qt::CaseInsensitive) == 0)
        return format(value * 100.0, QStringLiteral("0.00")) + u'%';
    if (pattern.isEmpty() || pattern.compare(QStringLiteral("General Number"), Qt::CaseInsensitive) == 0)
        return numberText(value);

    // Numeric pattern: [prefix literal] integer placeholders [. decimal placeholders] [suffix literal]
    const int firstPh = pattern.indexOf(QRegularExpression(QStringLiteral("[0#.,]")));
    if (firstPh < 0) return pattern;
    int lastPh = firstPh;
    for (int i = firstPh; i < pattern.size(); ++i) {
        const QChar c = pattern[i];
        if (c == u'0' || c == u'#' || c == u'.' || c == u',') lastPh = i; else break;
    }
    const QString prefix = pattern.left(firstPh);
    const QString suffix = pattern.mid(lastPh + 1);
    const QString body = pattern.mid(firstPh, lastPh - firstPh + 1);
    const int dot = body.indexOf(u'.');
    const QString intPat = dot >= 0 ? body.left(dot) : body;
    const QString fracPat = dot >= 0 ? body.mid(dot + 1) : QString();
    const bool grouping = intPat.contains(u',');
    const int minInt = intPat.count(u'0');
    const int decimals = fracPat.count(u'0') + fracPat.count(u'#');
    const int minFrac = [&] {
        int n = 0;  // mandatory decimals: up to the last '0'
        for (int i = 0; i < fracPat.size(); ++i)
            if (fracPat[i] == u'0') n = fracPat.left(i + 1).count(u'0') + fracPat.left(i + 1).count(u'#');
        return n;
    }();

    const QString rounded = roundDecimalText(plainDecimal(value), decimals, false);
    QString intDigits = rounded.section(u'.', 0, 0);
    QString fracDigits = decimals > 0 ? rounded.section(u'.', 1) : QString();
    while (fracDigits.size() > minFrac && fracDigits.endsWith(u'0')) fracDigits.chop(1);

    // Leading zeros: the integer part shows at least minInt digits; "#" patterns drop a lone 0.
    intDigits.remove(QRegularExpression(QStringLiteral("^0+")));
    if (intDigits.size() < minInt) intDigits = intDigits.rightJustified(minInt, u'0');

    const bool isZero = !rounded.contains(QRegularExpression(QStringLiteral("[1-9]")));
    QString out = grouping ? groupDigits(intDigits, loc.groupSeparator()) : intDigits;
    if (dot >= 0) out += loc.decimalPoint() + fracDigits;
    if (value < 0 && !isZero) out.prepend(loc.negativeSign());
    return prefix + out + suffix;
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
        exp.remove(QRegularExpression(QStringLiteral("^0+")));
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

QDate parseIsoDate(const QString& text) {
    static const QRegularExpression re(QStringLiteral("^\\d{4}-\\d{2}-\\d{2}$"));
    const QString t = text.trimmed().left(10);
    if (!re.match(t).hasMatch()) return {};
    return QDate::fromString(t, QStringLiteral("yyyy-MM-dd"));
}

QString mediumDate(const QDate& date) {
    return QLocale().toString(date, QStringLiteral("MMM dd, yyyy"));
}

QString longDate(const QDate& date) { return QLocale().toString(date, QLocale::LongFormat); }

QString shortDate(const QDate& date) {
    QString f = QLocale().dateFormat(QLocale::ShortFormat);
    if (!f.contains(QStringLiteral("yyyy"))) f.replace(QStringLiteral("yy"), QStringLiteral("yyyy"));
    return QLocale().toString(date, f);
}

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

}  // namespace txt
