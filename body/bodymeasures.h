#pragma once
// The weigh-in's three calculators: body-mass index, basal metabolic rate and
// body fat, from the weight on the weigh-in and the athlete's profile. Pure
// calculations; each gives nothing when it has nothing to go on, so the
// weigh-in keeps what it shows.

#include <QString>
#include <optional>

namespace body {

// Body-mass index to three decimals from the weight shown and the profile's
// height: pounds and inches when `pounds`, else kilograms and centimetres.
// None when either is 0.
std::optional<double> weighInBmi(double weight, double profileHeight, bool pounds);

// Basal metabolic rate as the BMR box shows it: a whole number without
// leading zeros, empty when it comes to 0. The weight is in kilograms when
// `kilograms`, else pounds; the condition is the weigh-in's fitness level.
// Women's share here is 2 %, not the profile's 3 %. None when the weight is 0.
std::optional<QString> weighInBmr(double weight, double age, bool female, bool kilograms, const QString& condition);

// Body fat in percent to two decimals: the share of the weight that is not
// the profile's lean body mass. None unless both are above 0.
std::optional<double> weighInBodyFat(double weight, double leanMass);

}  // namespace body
