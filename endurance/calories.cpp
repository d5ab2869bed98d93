/*
 * Turns intensity rates into thousandths and weights into pounds, then multiplies both with hours
 * into whole calories: 150 lb for 2 h at rate 1200 gives 360.
 */
#include "endurance/calories.h"

#include "platform/text/numtext.h"

namespace endurance {

qint64 rateThousandths(double rate) { return txt::toWhole(rate * 1000.0); }

double weightInPounds(double weight, bool kilograms) { return kilograms ? weight * PoundsPerKilogram : weight; }

qint64 caloriesBurned(double pounds, double hours, qint64 rate) {
    return txt::toWhole(pounds * hours * static_cast<double>(rate) / 1000.0);
}

}  // namespace endurance
