#pragma once
// Small shared procedures used by the forms of every subsystem: list-line and
// data-record splitting, the settings file, regional settings, unit
// conversion, time texts and file tests.

#include <QByteArrayView>
#include <QDateTime>
#include <QString>
#include <optional>

// Field n (from 1) of a text whose fields are separated by `delimiter`, with
// outer blanks removed. A delimiter in the first character belongs to field 1.
QString GetDelimitedField(const QString& text, int n, const QString& delimiter);
// Field n of a TAB-separated list line.
QString GetTabField(const QString& text, int n);
// Field n of the data record "<!--key~v1~v2~...-->" held in PassedText; field 1
// is "<!--key", the record's first value is field 2. Empty when there is no record.
QString GetTagValue(const QString& key, int n);
// "hh:mm" or "hh:mm:ss" as hours, rounded to 2 decimals.
double TimeToHours(const QString& time);
// A stored duration ("hh:mm:ss", blanks read as zeros: "  :45:00" is 0.75)
// as hours, as TimeToHours gives them. The stored bytes of the usual forms
// are read straight, without making a text: charts read one per row.
double DurationHours(const QString& stored);
double DurationHours(QByteArrayView stored);
// A duration box's text ("0 :50:  ", "##:##:##" or "##:##" with blanks where
// nothing was typed) as it is stored: every part two digits, the digits typed
// keeping their value ("00:50:00"). A text with a part that is no whole number
// of at most two digits comes back unchanged.
QString StoredDuration(const QString& shown);
// The time part of a moment's default text form; empty at midnight.
QString TimeOfDate(const QDateTime& moment);
// Converts between two `units` rows; "kph" and "mph" are speed targets.
double ConvertUnits(double value, const QString& fromUnit, const QString& toUnit);
// The two factors of a conversion, for converting many values of one pair:
// convert(v) is ConvertUnits(v, from, to). None when the pair gives 0 for every value.
struct UnitFactors {
    double from = 1, to = 1;
    double convert(double value) const { return from * value / to; }
};
std::optional<UnitFactors> ConversionFactors(const QString& fromUnit, const QString& toUnit);
// Conversion factor of one unit; 1 when the unit is unknown or has none.
double GetUnitConversion(const QString& unit);
// The two above read the library's `units` once and keep the factors while the
// library connection stays the same and writes nothing. A change made to
// `units` another way (another connection or program) takes effect after this.
void ForgetUnitConversions();
// True when the path names an ordinary, visible file.
bool FileExists(const QString& path);
// Returns the text before the first delimiter and leaves the rest in `text`.
QString PopToken(QString& text, const QString& delimiter);
// Settings file access; a bare file name lies in the program folder, and the
// caller's variable holds the full path afterwards.
QString ReadIni(const QString& section, const QString& key, QString& file);
bool WriteIni(const QString& section, const QString& key, const QString& value, QString& file);
QString ReadIni(const QString& section, const QString& key, const QString& file = QStringLiteral("olmanda.ini"));
bool WriteIni(const QString& section, const QString& key, const QString& value,
              const QString& file = QStringLiteral("olmanda.ini"));
// Regional setting: "sDecimal" (decimal separator), "sCurrency" (currency symbol).
QString GetIntlSetting(const QString& key);
// Twips are the stored unit of window geometry: 15 twips per pixel.
constexpr int TwipsPerPixel = 15;
inline int twips(int pixels) { return pixels * TwipsPerPixel; }
inline int pixels(int twipValue) { return twipValue / TwipsPerPixel; }
