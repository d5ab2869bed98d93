#pragma once
// Calculations of the nutrition log, free of windows and databases: the
// macronutrient split of the pies, the calorie meter, the "% RDA" column, the
// goal column, the amount change of a logged food and the list lines that
// carry a logged food between windows.

#include <QDate>
#include <QString>
#include <array>
#include <optional>
#include <vector>

namespace nutrition {

// Energy per gram of the three macronutrients.
constexpr double ProteinKcalPerGram = 4;
constexpr double FatKcalPerGram = 9;
constexpr double CarbKcalPerGram = 4;

// One food row in the layout that daily_nutrition (from position 5) and foods
// (from position 2) share: name, amount, measure, points, then one value per
// row of the library's nutrient list (calories, protein, fat, carbohydrate, ...).
// An empty optional is a Null column.
struct FoodRow {
    qint64 rowId = 0;   // the stored row (daily_nutrition's rowid; a food's Food_ID)
    qint64 foodId = 0;
    QString name;
    std::optional<double> amount;
    QString measure;
    std::optional<double> points;
    std::vector<std::optional<double>> nutrients;  // nutrient list row r at index r - 1

    // Value of nutrient list row r (from 1); a Null or missing value counts 0.
    double nutrient(int r) const;
    double calories() const { return nutrient(1); }
    double protein() const { return nutrient(2); }
    double fat() const { return nutrient(3); }
    double carbs() const { return nutrient(4); }
};

// ---- pies

// Shares of the macronutrient energy in percent, unrounded. None when the
// grams hold no energy (the food pie then stays empty).
struct MacroPercent {
    double protein = 0;
    double fat = 0;
    double carbs = 0;
};
std::optional<MacroPercent> macroSplit(double proteinGrams, double fatGrams, double carbGrams);

// The three values of a macronutrient pie in series order (1 carbohydrate,
// 2 fat, 3 protein), each a whole percent (a half to the even neighbour);
// all 0 without a split.
std::array<double, 3> pieValues(const std::optional<MacroPercent>& split);

// The actual pie of a meal or day from its summed grams: each sum above 0
// becomes its share of the macronutrient energy; whole percent, series order.
std::array<double, 3> actualPieValues(double proteinGrams, double fatGrams, double carbGrams);

// ---- totals

// The calorie meter of a meal or day against its target (meterTarget):
// green up to the target, yellow when over it by at most 10 %, red beyond.
enum class MeterColour { Unchanged, Green, Yellow, Red };
struct Meter {
    int percent = 0;  // 0 to 100
    MeterColour colour = MeterColour::Unchanged;
};
Meter calorieMeter(double calories, double target);

// The whole-number percentage of the recommended daily amount; none unless
// both the amount and the RDA are above 0.
std::optional<qint64> rdaPercent(double amount, double rda);

// A running total of the Amount column: rounded to 2 decimals at each addition.
double addToAmount(double total, double value);

// ---- the foods library's editor

// A food's pie: the carbohydrate, fat and protein shares of its macronutrient
// energy in series order, whole percent; a macronutrient of 0 or less keeps
// 0, and a food without calories (or without macronutrient energy) shows 0, 0, 0.
std::array<double, 3> foodPieValues(double calories, double proteinGrams, double fatGrams, double carbGrams);

// The editor's "Percent of RDA": amount / RDA x 100 to 2 decimals; none unless
// both are above 0. And back: RDA x percent / 100 to 2 decimals.
std::optional<double> rdaShare(double amount, double rda);
std::optional<double> amountFromRdaShare(double percent, double rda);

// Kilojoules typed into the energy field, as calories to 2 decimals.
double kilojoulesToCalories(double kilojoules);

// ---- goal column

struct Targets {
    std::optional<double> targetCals;
    std::optional<double> protein;  // percentages of the calories
    std::optional<double> fat;
    std::optional<double> carbs;
};
// The goals the athlete's record gives the first four rows of the grid
// (calories, protein, fat, carbohydrate): the calorie row shows the target as
// it is (none when Null), the gram rows follow from the diet split only when
// the target is above 0 (none: keep the nutrient goals).
struct GoalOverride {
    std::optional<QString> calories;
    std::optional<std::array<double, 3>> grams;  // protein, fat, carbohydrate
};
GoalOverride goalsFromTargets(const Targets& targets);

// The target the calorie meter measures a meal or the day against, in whole
// calories (a half to the even number): the basal metabolic rate of the latest
// weigh-in. It is not the calorie goal of the grid's "Daily Goal" column, which
// shows the profile's target. No weigh-in, or a latest one without a BMR,
// gives 0: the meter stays empty whatever was eaten.
double meterTarget(const std::optional<double>& latestBmr);

// ---- list lines

// The logged-food line: Food_ID, name, amount and measure joined by a blank,
// calories, protein, fat, carbohydrate, points, TAB-separated. A Null
// nutrient shows as 0. With `round2` the five numbers are rounded to 2 decimals.
QString loggedFoodLine(const FoodRow& row, bool round2 = false);

// The line handed back by the amount change: the logged-food line's eight
// fields, each followed by a TAB, then the nutrient values from daily_nutrition
// position 13 (fiber) to the last, each followed by a TAB; Nulls are empty.
QString changedFoodLine(const FoodRow& row);

// Field 3 of a logged-food line split at its first blank into the amount and
// the measure. A field that starts with a blank (a Null amount) or with
// anything a number cannot start with is the measure alone; a number without
// a blank is the amount alone.
struct AmountAndMeasure {
    QString amount;
    QString measure;
};
AmountAndMeasure splitAmountField(const QString& field);
// True when the field's first word starts as a number the line writes does
// (a digit, ".", a sign, "inf" or "nan").
bool startsLikeAmount(const QString& field);

// A name as it may be stored: list lines carry names between windows in
// TAB-separated fields, so TAB, CR and LF are dropped.
QString storedName(const QString& name);

// A date handed over as text: "YYYY-MM-DD" or the regional short date.
QDate parseDateText(const QString& text);

// ---- amount change

// The quantities before and after a change, each an amount times the factor
// of its unit. None unless both are finite and above 0.
struct QuantityChange {
    double newQuantity = 1;
    double oldQuantity = 1;
};
std::optional<QuantityChange> quantityChange(double newAmount, double newFactor, double oldAmount, double oldFactor);
// A stored value times new quantity / old quantity, rounded to 2 decimals; a
// Null stays Null and a value that would not stay finite keeps its number.
std::optional<double> scaleValue(const std::optional<double>& value, const QuantityChange& change);

}  // namespace nutrition
