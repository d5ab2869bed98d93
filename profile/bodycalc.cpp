/*
 * Turns plain numbers into the profile's body figures: unit-dependent measure ranges, a BMR from
 * bmrEstimate scaled by conditionFactor, BMI, a lean body mass scaled by frameFactor, and body fat
 * from that lean mass. Results are rounded by txt::roundHalfEven or txt::toWhole.
 */
#include "profile/bodycalc.h"

#include "platform/text/numtext.h"

namespace profile {

BodyRanges bodyRanges(bool pounds) {
    // The heaviest and tallest people on record stay inside; body fat is a
    // share. Calipers read millimetres, and athletes who keep inches type
    // skinfolds in millimetres too: both take up to 200.
    if (pounds) return {{0, 1400}, {0, 110}, {0, 120}, {0, 200}, {0, 100}, {0, 250}, {0, 120}};
    // Metric ranges are up to 640 kg, 280 cm of height and 305 cm of girth; the other four ranges
    // match the pound ones.
    return {{0, 640}, {0, 280}, {0, 305}, {0, 200}, {0, 100}, {0, 250}, {0, 120}};
}

double conditionFactor(const QString& condition) {
    static const struct {
        const char* name;
        double factor;
    } factors[] = {{"Sedentary", 0.9}, {"Poor", 1.0},       {"Fair", 1.05},     {"Good", 1.1},
                   {"Very Good", 1.15}, {"Excellent", 1.2}, {"Superior", 1.25}};
    // The match is exact and case-sensitive, so "good" falls through to 1.0.
    for (const auto& f : factors)
        if (condition == QLatin1String(f.name)) return f.factor;
    return 1.0;
}

double bmrEstimate(double pounds, double age, bool female, double femaleShare, const QString& condition) {
    const double a = female ? 11.0 : 12.0;
    const double b = female ? femaleShare : 0.04;
    const double base = pounds * a;
    // Example: a man of 200 lb, 30 years, "Good": base 2400, less 96, less 141, is 2163, and times
    // 1.1 that is 2379.3.
    return conditionFactor(condition) * (base - base * b - 4.7 * age);
}

std::optional<qint64> basalMetabolicRate(double weight, double age, bool female, bool weightInKg,
                                         const QString& condition) {
    if (weight == 0 || age == 0) return std::nullopt;
    // Only exactly 0 refuses. A weight of 90 kg becomes 198 lb, and a woman's share is fixed here
    // at 3 %.
    const double pounds = weightInKg ? weight * 2.2 : weight;
    return txt::toWhole(bmrEstimate(pounds, age, female, 0.03, condition));
}

std::optional<double> bodyMassIndex(double weight, double height, bool metric) {
    if (!(weight > 0 && height > 0)) return std::nullopt;
    // Example: 70 kg and 175 cm give 70 / 175 / 175 × 10000 = 22.857…, rounded to 22.857.
    const double bmi = metric ? weight / height / height * 10000 : weight / height / height * 703;
    return txt::roundHalfEven(bmi, 3);
}

double frameFactor(int frameIndex) {
    switch (frameIndex) {
    case 0: return 1.0;
    case 1: return 1.12;
    case 2: return 1.22;
    // No frame gives a lean mass of 0, which bodyFatPercent then refuses.
    default: return 0.0;
    }
}

std::optional<double> leanBodyMass(double weight, double height, bool metric, bool male, int frameIndex) {
    if (weight == 0 || height == 0) return std::nullopt;
    const double kg = metric ? weight : weight / 2.2;
    const double cm = metric ? height * 0.01 * 100 : height * 2.54 * 0.01 * 100;
    // Example: a man of 80 kg and 180 cm gives 88 − 128 × 6400 / 32400 ≈ 62.72. Times 1.12 for a
    // medium frame, that is ≈ 70.24.
    double lean = male ? 1.1 * kg - 128 * (kg * kg) / (cm * cm) : 1.07 * kg - 148 * (kg * kg) / (cm * cm);
    lean *= frameFactor(frameIndex);
    // Imperial input was divided by 2.2 above, so the result goes back to pounds.
    if (!metric) lean *= 2.2;
    return txt::roundHalfEven(lean, 2);
}

BodyFatResult bodyFatPercent(double weight, double leanMass) {
    BodyFatResult r;
    if (leanMass < 1) {
        r.refused = true;
        return r;
    }
    // A weight of 0 leaves the percent empty rather than dividing by it in fatPercentOf.
    if (weight != 0) r.percent = fatPercentOf(weight, leanMass);
    return r;
}

double fatPercentOf(double weight, double leanMass) {
    // Example: 80 and 70.24 give 9.76 / 80 × 100 = 12.2.
    return txt::roundHalfEven((weight - leanMass) / weight * 100, 2);
}

}  // namespace profile
