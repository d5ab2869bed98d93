#pragma once
// Body composition figures of the athlete profile: basal metabolic rate,
// body-mass index, lean body mass and body fat. Pure calculations on plain
// numbers; every rounding takes a half to the even neighbour.

#include <QString>
#include <optional>

namespace profile {

// What a human body can measure, in the athlete's units: pounds and inches
// when `pounds`, else kilograms, centimetres and (skinfolds) millimetres. The
// body figures of the profile and of the weigh-in take these ranges; nothing
// is negative.
struct MeasureRange {
    double minimum = 0, maximum = 0;
};
struct BodyRanges {
    MeasureRange weight, height, girth, skinfold, bodyFat, bmi, vo2;
};
BodyRanges bodyRanges(bool pounds);
// A BMR has four digits at most.
constexpr MeasureRange BmrRange{0, 9999};

// Factor of a conditioning level for the BMR ("Sedentary" 0.9 ... "Superior"
// 1.25); any other text, also none, gives 1.0.
double conditionFactor(const QString& condition);

// The BMR formula before any rounding, on a weight in pounds: the pounds
// times 12 for a man (11 for a woman), less 4 % of that for a man (the
// caller's `femaleShare` for a woman), less 4.7 per year of age, times the
// condition's factor.
double bmrEstimate(double pounds, double age, bool female, double femaleShare, const QString& condition);

// Kilocalories per day, a whole number. `weightInKg` multiplies the weight by
// 2.2 (the formula works in pounds). None when the weight or the age is 0.
std::optional<qint64> basalMetabolicRate(double weight, double age, bool female, bool weightInKg,
                                         const QString& condition);

// Body-mass index to three decimals: kilograms and centimetres when `metric`,
// else pounds and inches. None unless both weight and height are above 0.
std::optional<double> bodyMassIndex(double weight, double height, bool metric);

// Frame factor of the frame-size list position: 0 "Small" 1.0, 1 "Medium"
// 1.12, 2 "Large" 1.22; no frame chosen gives 0.
double frameFactor(int frameIndex);

// Lean body mass to two decimals, in the athlete's body unit. None when the
// weight or the height is 0.
std::optional<double> leanBodyMass(double weight, double height, bool metric, bool male, int frameIndex);

// The share of the weight that is not lean mass, in percent to two decimals.
// The weight must not be 0.
double fatPercentOf(double weight, double leanMass);

// Body fat in percent to two decimals.
struct BodyFatResult {
    bool refused = false;          // lean body mass below 1: the athlete must enter one
    std::optional<double> percent; // none when the weight is 0
};
BodyFatResult bodyFatPercent(double weight, double leanMass);

}  // namespace profile
