#pragma once
// Weekly weight goal: the difference between starting and goal weight, the
// state of the weekly-loss list, the split of the loss between diet and
// exercise, and CalcLoss, which turns the weekly loss into daily calories to
// eat less and to burn (3500 calories per pound) with the summary's text.

#include <QString>

namespace profile {

// Starting weight minus goal weight, to two decimals.
double weightDifference(double startingWeight, double goalWeight);
// The weekly-loss list is usable only while the goal lies below the starting
// weight by at least a rounded pound (or kilogram).
bool weeklyLossListUsable(double startingWeight, double goalWeight);

// The two shares of the weekly loss, as their fields hold them.
struct LossShares {
    double diet;
    double exercise;
};
// After an edit of the diet share: at most 100, and exercise takes the rest.
LossShares afterDietShareEdit(LossShares shares);
// After an edit of the exercise share: the two never add up to more than 100
// (lowering exercise does not raise diet).
LossShares afterExerciseShareEdit(LossShares shares);

struct CalcLossInput {
    double goalWeight = 0;        // T; below 10 nothing is computed
    QString weeklyLossText;       // the list's text, "" when no entry is chosen
    bool listEnabled = true;
    bool metric = false;          // entries are kilograms per week
    qint64 dietShare = 0;         // whole values of the two share fields
    qint64 exerciseShare = 0;
    qint64 bmr = 0;               // whole value of the BMR field
    QString unitCaption;          // "lbs" or "kg"
};
struct CalcLossResult {
    bool computed = false;        // false: leave every caption as it was
    QString dietCalories;         // caption of the calories to eat less ("" for none)
    QString exerciseCalories;     // caption of the calories to burn
    bool figuresVisible = false;
    QString maintainText;         // first line of the summary, after "With your conditioning level, it takes"
    QString lessPerDayWords;      // the words after the diet figure
};
CalcLossResult calcLoss(const CalcLossInput& in);

// The daily calorie target: the BMR less the calories to eat less.
qint64 targetCalories(qint64 bmr, const QString& dietCaloriesCaption);

}  // namespace profile
