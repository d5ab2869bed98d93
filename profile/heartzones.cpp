/*
 * Works out the heart-rate figures of the athlete profile from plain numbers and texts, touching
 * no store. Maximum heart rate comes from age, or from sex and age. The zone bounds and the
 * training range both add fractions of the reserve (maximum minus resting) to the resting rate.
 * reservePercent turns a rate back into a share of the reserve, and zoneCaption writes that share
 * into one side of a zone caption.
 */
#include "profile/heartzones.h"

#include "platform/text/numtext.h"

namespace profile {

double maxHeartRateFromAge(double age) { return 220 - age; }

qint64 maxHeartRateBySex(const QString& sex, qint64 age) {
    // Age 40 gives 214 - 32 = 182 for "M" and 209 - 28 = 181 for "F"; the comparison is
    // case-sensitive, so "m" gives 0.
    if (sex == QLatin1String("M")) return txt::toWhole(214 - 0.8 * static_cast<double>(age));
    if (sex == QLatin1String("F")) return txt::toWhole(209 - 0.7 * static_cast<double>(age));
    return 0;
}

ZoneBounds zoneBounds(qint64 resting, qint64 maximum) {
    // The reserve is a 16-bit whole number, as the rates are.
    const auto reserve = static_cast<qint16>(maximum - resting);
    // Fractions at the zone boundaries: the lower bound of zone 1, then each boundary two
    // neighbouring zones share; the top of zone 5 is the maximum itself.
    const double fractions[] = {0.40, 0.52, 0.64, 0.76, 0.88};
    ZoneBounds b{};
    for (int k = 0; k < 5; ++k) {
        const qint64 bound = txt::toWhole(static_cast<double>(resting) + reserve * fractions[k]);
        // Example: resting 60 and maximum 190 give a reserve of 130, so field 0 is 112, fields 1
        // and 2 are 127.6 rounded to 128, then 143, 159 and 174 in pairs, and field 9 is 190.
        if (k == 0) {
            b[0] = bound;
        } else {
            b[2 * k - 1] = bound;
            b[2 * k] = bound;
        }
    }
    b[9] = maximum;
    return b;
}

ZoneBounds defaultZoneBounds() { return {115, 140, 141, 160, 161, 170, 171, 180, 181, 190}; }

std::optional<TrainingFractions> trainingFractions(const QString& condition) {
    auto make = [](float lo, float up, int loPct, int upPct) {
        return TrainingFractions{lo, up, QStringLiteral("Lower - %1%").arg(loPct),
                                 QStringLiteral("Upper - %1%").arg(upPct)};
    };
    if (condition == QLatin1String("Sedentary")) return make(0.50f, 0.60f, 50, 60);
    if (condition == QLatin1String("Poor")) return make(0.50f, 0.65f, 50, 65);
    if (condition == QLatin1String("Fair")) return make(0.60f, 0.70f, 60, 70);
    if (condition == QLatin1String("Good")) return make(0.70f, 0.80f, 70, 80);
    // The three highest conditions share one 70-90% range.
    if (condition == QLatin1String("Very Good") || condition == QLatin1String("Excellent") ||
        condition == QLatin1String("Superior"))
        return make(0.70f, 0.90f, 70, 90);
    return std::nullopt;
}

std::array<float, 2> trainingRange(qint64 resting, qint64 maximum, const TrainingFractions& f) {
    const auto reserve = static_cast<qint16>(maximum - resting);
    // Single precision on purpose: the range keeps the halves it is known for.
    const float r = static_cast<float>(resting);
    // Example: Sedentary with resting 60 and maximum 189 gives 60 + 129 × 0.5 = 124.5 as the lower
    // rate.
    const float lower = r + static_cast<float>(reserve) * f.lower;
    const float upper = r + static_cast<float>(reserve) * f.upper;
    return {lower, upper};
}

std::optional<qint64> reservePercent(double rate, double resting, double maximum, bool floorAtZero) {
    // Equal rates would divide by zero, so no percentage is given.
    if (maximum == resting) return std::nullopt;
    // Example: rate 150, resting 60, maximum 190 gives 90 / 130 × 100 = 69.2, so 69; a rate of 50
    // gives -8, or 0 with floorAtZero.
    qint64 p = txt::toWhole((rate - resting) / (maximum - resting) * 100);
    if (floorAtZero && p < 0) p = 0;
    return p;
}

std::optional<QString> zoneCaption(const QString& caption, bool lowerBound, qint64 percent) {
    const int open = caption.indexOf(u'(');
    const int dash = caption.indexOf(u'-');
    const int pct = caption.indexOf(u'%');
    if (open < 0 || dash < 0 || pct < 0) return std::nullopt;
    const QString p = QString::number(percent);
    // Example: "(40-52%)" with 45 keeps "52" between the dash and "%" and gives "(45-52%)".
    if (lowerBound) {
        if (pct < dash) return std::nullopt;
        const QString upper = caption.mid(dash + 1, pct - dash - 1).trimmed();
        return QStringLiteral("(") + p + QStringLiteral("-") + upper + QStringLiteral("%)");
    }
    // For an upper bound the text between "(" and "-" is kept: "(40-52%)" with 55 gives
    // "(40-55%)".
    if (dash < open) return std::nullopt;
    const QString lower = caption.mid(open + 1, dash - open - 1).trimmed();
    return QStringLiteral("(") + lower + QStringLiteral("-") + p + QStringLiteral("%)");
}

QString zoneFieldTip(int index) {
    static const char* factors[] = {" 0.40", "0.52", "0.52", "0.64", "0.64", "0.76", "0.76", "0.88", "0.88", "1.0"};
    // An index outside 0..9 gives the formula with an empty factor.
    const QString factor = index >= 0 && index < 10 ? QString::fromLatin1(factors[index]) : QString();
    return QStringLiteral("(Maximum Heart Rate - Resting Heart Rate) x ") + factor +
           QStringLiteral(" +  Resting Heart Rate");
}

QString designedZoneCaption(int zone) {
    static const char* captions[] = {"(40-52%)", "(52-64%)", "(64-76%)", "(76-88%)", "(88-100%)"};
    return zone >= 0 && zone < 5 ? QString::fromLatin1(captions[zone]) : QString();
}

}  // namespace profile
