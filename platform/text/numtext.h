#pragma once
// Number and text helpers with the program's classic conventions:
// rounding to decimals or to whole numbers takes a half to the even neighbour,
// the numeric value of a text is its leading number ("." as decimal point),
// and number patterns ("#,##0.#", "0.0", "#,###", "00", ...) format as the
// classic toolkit did (half away from zero, the decimal separator always
// written when the pattern has a decimal part, "#" patterns leave 0 empty).

#include <QDate>
#include <QDateTime>
#include <QString>
#include <QTime>

namespace txt {

// Round to `decimals` places, a half to the even digit (62.5 -> 62, 0.125 -> 0.12).
double roundHalfEven(double value, int decimals = 0);
// Whole number, a half to the even neighbour (the conversion of a number to a whole number).
// Values beyond the 64-bit range give its nearest end; NaN gives 0.
qint64 toWhole(double value);

// Leading number of a text: "12.5kg" -> 12.5, "abc" -> 0, " -3" -> -3.
double val(const QString& text);
// True when the whole text (trimmed) is a number.
bool isNumeric(const QString& text);

// Formats with a number pattern, or the named formats "Currency", "Fixed",
// "Standard", "General Number", "Percent". Uses the regional separators.
QString format(double value, const QString& pattern);

// Shortest decimal text of a number with at most 15 significant digits and the
// regional decimal separator (what a number turns into when shown as text).
QString numberText(double value);

// Dates and times.
QString isoDate(const QDate& date);                  // "YYYY-MM-DD"
QDate parseIsoDate(QStringView text);                // invalid date when not "YYYY-MM-DD"
QDate parseIsoDate(QByteArrayView utf8);             // the same, of stored UTF-8 bytes
QString mediumDate(const QDate& date);               // "MMM DD, YYYY", e.g. "Dec 04, 2026"
QString longDate(const QDate& date);                 // regional long date
QString shortDate(const QDate& date);                // regional short date, four-digit year
QString longTime(const QTime& time);                 // regional long time, e.g. "9:05:00 AM"
QString shortTime(const QTime& time);                // e.g. "9:05 AM"
// Default text form of a moment: short date, and the long time unless it is midnight.
QString dateTimeText(const QDateTime& moment);

// Escapes a text for an HTML page.
QString htmlEscape(const QString& text);

// The text without its leading and trailing spaces; only the space character
// counts, so TABs between fields and line breaks at either end stay.
QString trimBlanks(const QString& text);

}  // namespace txt
