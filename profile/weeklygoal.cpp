#include "profile/weeklygoal.h"

#include "platform/text/numtext.h"

namespace profile {

namespace {
// The summary's first line while the BMR is 0.
QString missingBmrText() {
    return QStringLiteral("an unknown number of calories to maintain your weight: no BMR yet. Press Calc beside Basal "
                          "Metabolic Rate (it needs your age and weight).");
}
}  // namespace

double weightDifference(double startingWeight, double goalWeight) {
    return txt::roundHalfEven(startingWeight - goalWeight, 2);
}

bool weeklyLossListUsable(double startingWeight, double goalWeight) {
    return txt::toWhole(startingWeight - goalWeight) > 0;
}

LossShares afterDietShareEdit(LossShares s) {
    if (txt::toWhole(s.diet) > 100) s.diet = 100;
    s.exercise = static_cast<double>(100 - txt::toWhole(s.diet));
    return s;
}

LossShares afterExerciseShareEdit(LossShares s) {
    if (txt::toWhole(s.diet) + txt::toWhole(s.exercise) > 100) s.exercise = 100 - s.diet;
    return s;
}

CalcLossResult calcLoss(const CalcLossInput& in) {
    CalcLossResult r;
    if (in.goalWeight < 10) return r;
    r.computed = true;

    // The weekly loss in pounds is held in single precision: 1.75 kg a week
    // are 3.8499999 lbs, so half of the day's 1925 calories is 962, not 963.
    float loss = static_cast<float>(txt::val(in.weeklyLossText));
    if (in.metric) loss = static_cast<float>(static_cast<double>(loss) * 2.2);
    const double perDay = static_cast<double>(loss) * 3500 / 7;
    if (in.dietShare > 0)
        r.dietCalories = QString::number(txt::toWhole(static_cast<double>(in.dietShare) / 100 * perDay));
    if (in.exerciseShare > 0)
        r.exerciseCalories = QString::number(txt::toWhole(static_cast<double>(in.exerciseShare) / 100 * perDay));

    const double pounds = txt::roundHalfEven((txt::val(r.dietCalories) + txt::val(r.exerciseCalories)) / 3500, 2);
    r.figuresVisible = pounds > 0;

    // Without a BMR there is no number to maintain the weight by ("0
    // calories"): the summary says what is missing and how to get it.
    r.maintainText = in.bmr > 0 ? QString::number(in.bmr) + QStringLiteral(" calories to maintain your weight.")
                                : missingBmrText();
    if (!in.listEnabled) {
        r.lessPerDayWords.clear();
    } else {
        // A goal with no weekly loss chosen says no more than a goal without the list ("To lose  lbs").
        if (!in.weeklyLossText.isEmpty())
            r.maintainText += QStringLiteral(" To lose ") + in.weeklyLossText + QStringLiteral(" ") + in.unitCaption +
                              QStringLiteral(" per week");
        r.lessPerDayWords = QStringLiteral("calories less per day and burn");
    }
    return r;
}

qint64 targetCalories(qint64 bmr, const QString& dietCaloriesCaption) {
    return bmr - txt::toWhole(txt::val(dietCaloriesCaption));
}

}  // namespace profile
