/*
 * Works out the weigh-in's body-mass index, basal metabolic rate and body fat by handing the
 * weight and profile values to the profile calculators, giving nothing when a needed input is 0.
 */
#include "body/bodymeasures.h"

#include "platform/text/numtext.h"
#include "profile/bodycalc.h"

namespace body {

std::optional<double> weighInBmi(double weight, double profileHeight, bool pounds) {
    if (weight == 0 || profileHeight == 0) return std::nullopt;
    return profile::bodyMassIndex(weight, profileHeight, !pounds);
}

std::optional<QString> weighInBmr(double weight, double age, bool female, bool kilograms, const QString& condition) {
    if (weight == 0) return std::nullopt;
    // Kilograms become pounds at 2.2 per kilogram, so 70 kg goes in as 154 lb.
    const double pounds = kilograms ? weight * 2.2 : weight;
    return txt::format(profile::bmrEstimate(pounds, age, female, 0.02, condition), QStringLiteral("####"));
}

std::optional<double> weighInBodyFat(double weight, double leanMass) {
    if (!(weight > 0 && leanMass > 0)) return std::nullopt;
    return profile::fatPercentOf(weight, leanMass);
}

}  // namespace body
