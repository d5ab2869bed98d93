#pragma once
// Calories burned in a workout from the athlete's body weight, the hours and
// the calorie rate of the chosen intensity level.
//
// The rates of the intensity table are calories per pound of body weight per
// hour; a weight kept in kilograms is turned into pounds first.

#include <QtGlobal>

namespace endurance {

constexpr double PoundsPerKilogram = 2.20462262184878;

// The rate as the intensity list carries it: thousandths, a whole number
// (half to even): 1.2 gives 1200.
qint64 rateThousandths(double rate);

// Body weight in pounds.
double weightInPounds(double weight, bool kilograms);

// weight (pounds) x hours x rate / 1000, to a whole number (half to even).
qint64 caloriesBurned(double pounds, double hours, qint64 rateThousandths);

}  // namespace endurance
