#include "body/bodymeasures.h"

#include "platform/text/numtext.h"
#include "profile/bodycalc.h"

namespace body {

WeighInRanges weighInRanges(bool pounds) {
    // The heaviest and tallest people on record stay inside; body fat is a
    // share. Calipers read millimetres, and athletes who keep inches type
    // skinfolds in millimetres too: both take up to 200.
    if (pounds) return {{0, 1400}, {0, 110}, {0, 120}, {0, 200}, {0, 100}, {0, 250}, {0, 120}};
    return {{0, 640}, {0, 280}, {0, 305}, {0, 200}, {0, 100}, {0, 250}, {0, 120}};
}

std::optional<double> weighInBmi(double weight, double profileHeight, bool pounds) {
    if (weight == 0 || profileHeight == 0) return std::nullopt;
    return profile::bodyMassIndex(weight, profileHeight, !pounds);
}

std::optional<QString> weighInBmr(double weight, double age, bool female, bool kilograms, const QString& condition) {
    if (weight == 0) return std::nullopt;
    const double pounds = kilograms ? weight * 2.2 : weight;
    return txt::format(profile::bmrEstimate(pounds, age, female, 0.02, condition), QStringLiteral("####"));
}

std::optional<double> weighInBodyFat(double weight, double leanMass) {
    if (!(weight > 0 && leanMass > 0)) return std::nullopt;
    return profile::fatPercentOf(weight, leanMass);
}

}  // namespace body
