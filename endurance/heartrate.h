#pragma once
// Heart-rate readings of one endurance workout: beats per minute taken at a
// fixed interval of seconds, kept as texts (as typed or as a monitor's file
// gives them; the numeric value is the text's leading number). Time in each
// of the athlete's five heart-rate zones, the average, the chart's elapsed
// minutes, and the stored row (table HRM, one per workout).

#include <QDate>
#include <QString>
#include <QStringList>
#include <array>
#include <optional>

namespace db { class Database; }

namespace endurance {

// The highest heart rate a box of the log takes, in beats per minute.
constexpr double MaxHeartRate = 250;

// Zones, average and storage need at least this many readings.
constexpr int MinHeartRateReadings = 2;

// A workout's stored readings: the interval text and the readings in time order.
struct HeartRateData {
    QString interval;
    QStringList readings;
    bool operator==(const HeartRateData&) const = default;
};

// Whose readings: athlete, day and calendar key; the workout's name is stored beside them.
struct HeartRateKey {
    QString userId;
    QDate day;
    QString name;
    QString key;
};

// The first stored row of the athlete, day and key.
std::optional<HeartRateData> loadHeartRate(const db::Database& user, const HeartRateKey& key);
// Replaces the rows of the athlete, day and key by one row (one transaction,
// nested in the caller's when there is one).
void saveHeartRate(db::Database& user, const HeartRateKey& key, const HeartRateData& data);

// The stored text: every reading followed by a TAB; and back (no empty
// reading for the closing TAB).
QString joinReadings(const QStringList& readings);
QStringList splitReadings(const QString& stored);

// The numeric value of a reading or of an interval text: its leading number,
// 0 without one or when it is beyond any heart rate or interval (above a billion).
constexpr double MaxReadingValue = 1e9;
double readingValue(const QString& text);
// A reading of 0 (or below) is a moment without signal, such as a strap that
// lost contact: it stays among the readings and on the chart, but is no heart rate.
constexpr bool hasSignal(double reading) { return reading > 0; }
// The text a typed reading is kept as: its numeric value ("072" is "72").
QString typedReading(const QString& text);

// Bounds of zones 1 to 5 in beats per minute, both included; a zone whose
// bound is missing counts nothing.
struct ZoneBounds {
    std::array<std::optional<double>, 5> lower, upper;
};
// The athlete's bounds; without a profile row every bound is 0.
ZoneBounds zoneBounds(const db::Database& user, const QString& userId);

// "hh:mm:ss" of `count` readings `interval` seconds apart (whole seconds,
// halves to even); hours of 100 or more keep all their digits; no time for an
// interval that is not above 0.
QString ConvertMin(double count, double interval);

// Time in each zone and the average of the readings with signal; readings
// without signal count in no zone, and the average of none is 0.
struct ZoneSummary {
    std::array<int, 5> counts{};  // readings in each zone (one reading may be in two)
    std::array<QString, 5> times;  // "hh:mm:ss"
    double average = 0;            // to 1 decimal, halves to even
};
ZoneSummary summarizeReadings(const QStringList& readings, double interval, const ZoneBounds& bounds);

// Labels of the chart's points, one per reading: the elapsed minutes (to 1
// decimal) under every 10th reading, or every 120th when there are more than
// 120; the others empty.
QStringList elapsedLabels(int count, double interval);

}  // namespace endurance
