/*
 * Reads one exercise's workouts from Daily_Exercise and derives the History tab's totals, chart
 * series and title from them. historyRows feeds both historyTotals, whose result totalsTexts
 * formats, and historySeries. Both take a DistanceConversion, so every row's distance ends up in
 * the one chosen unit, and both turn durations into hours through gethours.
 */
#include "endurance/history.h"

#include "endurance/duration.h"
#include "platform/db/columns.h"
#include "platform/db/database.h"
#include "platform/text/numtext.h"

#include <algorithm>

namespace endurance {

namespace {
// "DD-MM-YY" as QDate::toString gives it, without reading the pattern anew
// for each of thousands of workouts.
QString dayLabel(const QDate& d) {
    // Invalid dates and negative years go to QDate's own formatting; the fast path below is used
    // only for years of 0 or more.
    if (!d.isValid() || d.year() < 0) return d.toString(QStringLiteral("dd-MM-yy"));
    const int parts[3] = {d.day(), d.month(), d.year() % 100};
    // The text is pre-filled with dashes and the digits go to positions 0, 1, 3, 4, 6 and 7; for
    // example, 5 March 2024 gives "05-03-24".
    QString text(8, u'-');
    for (int i = 0; i < 3; ++i) {
        text[3 * i] = QChar(u'0' + parts[i] / 10);
        text[3 * i + 1] = QChar(u'0' + parts[i] % 10);
    }
    return text;
}
}  // namespace

std::vector<HistoryRow> historyRows(const db::Database& user, const QString& userId, const QString& exerciseName,
                                    const QDate& from, const QDate& to) {
    std::vector<HistoryRow> out;
    // Dates are passed as ISO text, so BETWEEN includes both ends in calendar order; rows of one
    // day follow StartTime.
    user.forEachRow(
        QStringLiteral("SELECT \"Date\", Distance, DistanceUnit, duration, Intensity, StartHeart FROM Daily_Exercise "
                       "WHERE User_ID = ? AND Name = ? AND \"Date\" BETWEEN ? AND ? ORDER BY \"Date\", StartTime"),
        {userId, exerciseName, txt::isoDate(from), txt::isoDate(to)}, [&out](const db::RowCursor& r) {
            out.push_back({r.date(0), r.number(1), r.text(2), r.text(3), r.number(4), r.number(5)});
        });
    return out;
}

QStringList historyUnits(const db::Database& user, const QString& userId, const QString& exerciseName) {
    return db::texts(user,
                     QStringLiteral("SELECT DISTINCT DistanceUnit FROM Daily_Exercise WHERE User_ID = ? "
                                    "AND Name = ? AND DistanceUnit <> '' ORDER BY DistanceUnit"),
                     {userId, exerciseName});
}

HistoryTotals historyTotals(const std::vector<HistoryRow>& rows, const DistanceConversion& convert) {
    HistoryTotals t;
    t.workouts = int(rows.size());
    double intensity = 0;
    for (const HistoryRow& r : rows) {
        // Each row is converted before it is added, so workouts logged in different units add up
        // in the one chosen unit.
        t.distance += convert(r.distance, r.distanceUnit);
        t.hours += gethours(r.duration);
        intensity += r.intensity;
    }
    // For example, 20 km in 1.5 hours gives an average speed of 13.33.
    if (t.distance != 0 && t.hours != 0) t.averageSpeed = txt::roundHalfEven(t.distance / t.hours, 2);
    // The average divides by every workout, including those with intensity 0; for example, 3, 4
    // and 0 give 7/3 before toWhole.
    if (intensity != 0 && t.workouts > 0) t.averageIntensity = txt::toWhole(intensity / t.workouts);
    return t;
}

TotalsTexts totalsTexts(const HistoryTotals& t) {
    TotalsTexts out;
    out.workouts = QString::number(t.workouts);
    out.hours = txt::numberText(t.hours);
    out.distance = txt::numberText(t.distance);
    if (t.averageSpeed) out.averageSpeed = txt::numberText(*t.averageSpeed);
    if (t.averageIntensity) out.averageIntensity = QString::number(*t.averageIntensity);
    return out;
}

HistorySeries historySeries(const std::vector<HistoryRow>& rows, HistoryMeasure measure,
                            const DistanceConversion& convert) {
    HistorySeries s;
    s.values.reserve(rows.size());
    double largest = 0;
    for (const HistoryRow& r : rows) {
        std::optional<double> value;
        switch (measure) {
        case HistoryMeasure::Distance:
            value = convert(r.distance, r.distanceUnit);
            break;
        case HistoryMeasure::Speed: {
            const double hours = gethours(r.duration);
            // A workout without time gets no Speed value, so no division by zero happens.
            if (hours != 0) value = convert(r.distance, r.distanceUnit) / hours;
            break;
        }
        case HistoryMeasure::Duration:
            value = gethours(r.duration);
            break;
        case HistoryMeasure::Intensity:
            value = r.intensity;
            break;
        case HistoryMeasure::AverageHeartRate:
            value = r.startHeart;
            break;
        }
        // largest starts at 0, so negative values never raise it.
        if (value) largest = std::max(largest, *value);
        s.values.push_back(value);
        s.labels << dayLabel(r.date);
    }
    // For example, a largest value of 10 gives a yMax of 11; a largest value of 0.8 leaves yMax at
    // 1.
    if (largest > 1) s.yMax = largest * 1.1;
    return s;
}

QString historyTitle(const QString& exerciseName, HistoryMeasure measure, const QString& distanceUnit,
                     const QString& speedUnit) {
    // The name is looked up by the enum's position, so HistoryMeasureNames must keep the enum's
    // order; for example, "Run - Distance(km)".
    QString title = exerciseName + QStringLiteral(" - ") + HistoryMeasureNames[int(measure)];
    if (measure == HistoryMeasure::Distance) title += u'(' + distanceUnit + u')';
    if (measure == HistoryMeasure::Speed) title += u'(' + speedUnit + u')';
    return title;
}

}  // namespace endurance
