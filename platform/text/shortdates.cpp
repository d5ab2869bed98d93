#include "platform/text/shortdates.h"

#include "platform/text/numtext.h"

#include <QLocale>
#include <QVarLengthArray>
#include <vector>

namespace txt {

namespace {

// A short date pattern of numbers only (d, dd, M, MM, yyyy and separators), as
// pieces: a field letter with its width, or a separator (letter 0). Empty when
// the pattern holds anything else (names, eras, quoted text): those dates are
// left to QLocale.
struct DatePiece {
    char16_t field = 0;
    int width = 0;
    QString separator;
};

std::vector<DatePiece> numericDatePieces(const QString& pattern) {
    std::vector<DatePiece> pieces;
    for (qsizetype i = 0; i < pattern.size();) {
        const QChar c = pattern[i];
        qsizetype run = 1;
        while (i + run < pattern.size() && pattern[i + run] == c) ++run;
        if (c == u'd' || c == u'M') {
            if (run > 2) return {};
            pieces.push_back({c.unicode(), int(run), {}});
        } else if (c == u'y') {
            if (run != 4) return {};
            pieces.push_back({c.unicode(), 4, {}});
        } else if (c.isLetter() || c == u'\'') {
            return {};
        } else {
            if (pieces.empty() || pieces.back().field != 0) pieces.push_back({});
            pieces.back().separator += pattern.mid(i, run);
        }
        i += run;
    }
    return pieces;
}

// The text is put together in a buffer and appended once.
using DateText = QVarLengthArray<char16_t, 32>;

void appendNumber(DateText& out, int n, int width) {
    // Days and months (most of what is written) digit by digit.
    if (n >= 0 && n < 100 && width <= 2) {
        if (n >= 10 || width == 2) out.append(char16_t(u'0' + n / 10));
        out.append(char16_t(u'0' + n % 10));
        return;
    }
    char digits[8];
    int count = 0;
    do {
        digits[count++] = char('0' + n % 10);
        n /= 10;
    } while (n > 0 && count < 8);
    for (int k = count; k < width; ++k) out.append(u'0');
    while (count > 0) out.append(char16_t(digits[--count]));
}

}  // namespace

// The pattern of the regional short date, worked out once per locale. A
// pattern of numbers in ASCII digits is filled in by hand, the same text
// QLocale gives, without its general formatter.
struct ShortDateWriter::Pattern {
    QLocale locale;
    QString pattern;
    std::vector<DatePiece> pieces;  // empty: QLocale writes the dates
};

ShortDateWriter::ShortDateWriter() {
    thread_local std::shared_ptr<const Pattern> current;
    const QLocale locale;
    if (!current || locale != current->locale) {
        auto p = std::make_shared<Pattern>();
        p->locale = locale;
        p->pattern = locale.dateFormat(QLocale::ShortFormat);
        if (!p->pattern.contains(QStringLiteral("yyyy")))
            p->pattern.replace(QStringLiteral("yy"), QStringLiteral("yyyy"));
        if (locale.zeroDigit() == QStringLiteral("0")) p->pieces = numericDatePieces(p->pattern);
        current = std::move(p);
    }
    pattern_ = current;
}

ShortDateWriter::~ShortDateWriter() = default;

void ShortDateWriter::append(QString& out, const QDate& date) const {
    int year = 0, month = 0, day = 0;
    date.getDate(&year, &month, &day);  // all 0 for an invalid date
    if (pattern_->pieces.empty() || year < 1000 || year > 9999) {
        out += pattern_->locale.toString(date, pattern_->pattern);
        return;
    }
    DateText text;
    for (const DatePiece& p : pattern_->pieces) {
        switch (p.field) {
        case u'd': appendNumber(text, day, p.width); break;
        case u'M': appendNumber(text, month, p.width); break;
        case u'y': appendNumber(text, year, 4); break;
        default: text.append(reinterpret_cast<const char16_t*>(p.separator.constData()), p.separator.size());
        }
    }
    out.append(reinterpret_cast<const QChar*>(text.constData()), text.size());
}

QDate ShortDateWriter::read(const QString& text) const {
    return pattern_->locale.toDate(text.trimmed(), pattern_->pattern);
}

QString shortDate(const QDate& date) {
    QString text;
    ShortDateWriter().append(text, date);
    return text;
}

}  // namespace txt
