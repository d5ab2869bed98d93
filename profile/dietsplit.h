#pragma once
// Diet split (the shares of the day's calories from carbohydrate, protein and
// fat) and the gram goals that follow from it and the daily calorie target.

#include <QString>
#include <QStringList>
#include <array>
#include <optional>

namespace profile {

struct DietShares {
    int carbs;
    int protein;
    int fat;
};

// The diets offered, in list order ("Typical Diet" first).
QStringList dietNames();
// Percentages of the diet at list position `index`; none outside the list.
std::optional<DietShares> dietShares(int index);

// Values of the split chart in series order: carbohydrate, fat, protein, taken
// from the three boxes' texts. None when they add up to more than 100: the
// chart then keeps what it showed.
std::optional<std::array<double, 3>> dietChartValues(const QString& carbs, const QString& protein,
                                                     const QString& fat);

// True when the three percentages add up to more than 100 (the save refuses).
bool dietSharesTooLarge(const QString& protein, const QString& fat, const QString& carbs);

// Gram goals of protein (4 kcal/g), fat (9 kcal/g) and carbohydrate (4 kcal/g)
// from the daily calorie target and the percentages, to two decimals.
struct MacroGrams {
    double protein;
    double fat;
    double carbs;
};
MacroGrams macroGrams(double targetCalories, double proteinPercent, double fatPercent, double carbsPercent);

}  // namespace profile
