/*
 * Loads and saves a workout's heart-rate row, and turns its readings into zone times, an average
 * and chart labels. Readings pass between the HRM column and a list through joinReadings and
 * splitReadings, as TAB-terminated text. readingValue turns each text into a number;
 * summarizeReadings checks those numbers against the bounds from zoneBounds, and ConvertMin turns
 * the per-zone counts into times.
 */
#include "endurance/heartrate.h"

#include "platform/db/database.h"
#include "platform/text/numtext.h"

#include <cmath>

namespace endurance {

std::optional<HeartRateData> loadHeartRate(const db::Database& user, const HeartRateKey& key) {
    // Only the first row by rowid is read, so extra rows for the same athlete, day and key do not
    // change the result.
    const db::Rows rows = user.select(QStringLiteral("SELECT Length_Interval, HRM FROM HRM WHERE User_ID = ? AND "
                                                     "HRM_Date = ? AND \"Key\" = ? ORDER BY rowid LIMIT 1"),
                                      {key.userId, txt::isoDate(key.day), key.key});
    if (rows.empty()) return std::nullopt;
    const db::Row r = rows.first();
    // A row without readings holds none (and no interval when it has none).
    return HeartRateData{r.isNull(0) ? QString() : r.text(0), splitReadings(r.text(1))};
}

void saveHeartRate(db::Database& user, const HeartRateKey& key, const HeartRateData& data) {
    const QString day = txt::isoDate(key.day);
    // Commit comes only after both the delete and the insert, so the two are made together.
    db::Transaction t = user.transaction();
    user.exec(QStringLiteral("DELETE FROM HRM WHERE User_ID = ? AND HRM_Date = ? AND \"Key\" = ?"),
              {key.userId, day, key.key});
    user.exec(QStringLiteral("INSERT INTO HRM (User_ID, HRM_Date, Length_Interval, sport, \"Key\", HRM) VALUES "
                             "(?, ?, ?, ?, ?, ?)"),
              {key.userId, day, data.interval, key.name, key.key, joinReadings(data.readings)});
    t.commit();
}

QString joinReadings(const QStringList& readings) {
    QString text;
    qsizetype size = 0;
    // Capacity is each reading's length plus one for its TAB; for example, "72" and "75" give 6
    // characters, "72\t75\t".
    for (const QString& r : readings) size += r.size() + 1;
    text.reserve(size);
    for (const QString& r : readings) {
        text += r;
        text += u'\t';
    }
    return text;
}

QStringList splitReadings(const QString& stored) {
    QStringList readings = stored.split(u'\t');
    // The TAB after the last reading leaves nothing behind it.
    if (!readings.isEmpty() && readings.last().isEmpty()) readings.removeLast();
    return readings;
}

double readingValue(const QString& text) {
    const double value = txt::val(text);
    // No heart rate or interval comes near this: such a number is no reading.
    return std::isfinite(value) && std::fabs(value) <= MaxReadingValue ? value : 0.0;
}

// With 'g' and 15 digits, "072" is kept as "72" and "72.50" as "72.5".
QString typedReading(const QString& text) { return QString::number(readingValue(text), 'g', 15); }

ZoneBounds zoneBounds(const db::Database& user, const QString& userId) {
    ZoneBounds b;
    const db::Rows rows = user.select(
        QStringLiteral("SELECT Z1Lower, Z1Upper, Z2Lower, Z2Upper, Z3Lower, Z3Upper, Z4Lower, Z4Upper, Z5Lower, "
                       "Z5Upper FROM hrm_info WHERE User_ID = ? ORDER BY rowid LIMIT 1"),
        {userId});
    // Without a profile row every bound is 0; with one, a NULL column leaves that bound empty, so
    // its zone counts nothing.
    for (int k = 0; k < 5; ++k) {
        if (rows.empty()) {
            b.lower[k] = b.upper[k] = 0.0;
            continue;
        }
        const db::Row r = rows.first();
        if (!r.isNull(2 * k)) b.lower[k] = r.number(2 * k);
        if (!r.isNull(2 * k + 1)) b.upper[k] = r.number(2 * k + 1);
    }
    return b;
}

QString ConvertMin(double count, double interval) {
    qint64 seconds = 0;
    const double s = count * interval;
    // The product is capped at 1e15 seconds; an interval of 0 or below, or a non-finite product,
    // gives "00:00:00". For example, 90 readings 2 seconds apart are 180 s, which is "00:03:00".
    if (interval > 0 && std::isfinite(s)) seconds = s < 1e15 ? txt::toWhole(txt::roundHalfEven(s, 2)) : qint64(1e15);
    const auto two = [](qint64 n) { return QStringLiteral("%1").arg(n, 2, 10, QChar(u'0')); };
    // Hours are not cut to two digits: 360000 s gives "100:00:00".
    return two(seconds / 3600) + u':' + two(seconds % 3600 / 60) + u':' + two(seconds % 60);
}

ZoneSummary summarizeReadings(const QStringList& readings, double interval, const ZoneBounds& bounds) {
    ZoneSummary s;
    double sum = 0;
    int beats = 0;
    for (const QString& reading : readings) {
        const double r = readingValue(reading);
        // A strap that lost contact writes 0: no heart rate was taken then, so
        // the moment counts neither in the average nor in any zone.
        if (!hasSignal(r)) continue;
        sum += r;
        ++beats;
        for (int k = 0; k < 5; ++k)
            if (bounds.lower[k] && bounds.upper[k] && r >= *bounds.lower[k] && r <= *bounds.upper[k]) ++s.counts[k];
    }
    for (int k = 0; k < 5; ++k) s.times[k] = ConvertMin(s.counts[k], interval);
    // For example, readings 70 and 71 average 70.5; readings without signal lower neither the sum
    // nor the count.
    if (beats > 0) s.average = txt::roundHalfEven(sum / double(beats), 1);
    return s;
}

QStringList elapsedLabels(int count, double interval) {
    QStringList labels;
    labels.reserve(count);
    // For example, 30 readings get labels at 0, 10 and 20; 200 readings 5 s apart get labels only
    // at 0 and 120, the latter reading "10".
    const int step = count > 120 ? 120 : 10;
    for (int k = 0; k < count; ++k)
        labels << (k % step == 0 ? txt::numberText(txt::roundHalfEven(k * interval / 60.0, 1)) : QString());
    return labels;
}

}  // namespace endurance
