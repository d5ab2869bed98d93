/*
 * Keeps a fixed table of diets and their percentage splits, checks the split boxes' texts against
 * a total of 100, and turns percentages into gram goals.
 */
#include "profile/dietsplit.h"

#include "platform/text/numtext.h"

namespace profile {

namespace {
struct Diet {
    const char* name;
    DietShares shares;
};
// Shares follow DietShares' field order of carbs, protein, fat: "Typical Diet" is 50 %
// carbohydrate, 20 % protein and 30 % fat.
const Diet Diets[] = {
    {"Typical Diet", {50, 20, 30}},         {"Atkins (TM)", {40, 30, 30}},
    {"Carbohydrate Addicts (TM)", {40, 40, 20}}, {"Macrobiotics (TM)", {60, 30, 10}},
    {"Protein Power (TM)", {40, 40, 20}},   {"Weight Watchers (TM)", {50, 30, 20}},
    {"The Zone (TM)", {40, 30, 30}},
};
}  // namespace

QStringList dietNames() {
    QStringList names;
    for (const Diet& d : Diets) names << QString::fromLatin1(d.name);
    return names;
}

std::optional<DietShares> dietShares(int index) {
    if (index < 0 || index >= static_cast<int>(std::size(Diets))) return std::nullopt;
    return Diets[index].shares;
}

std::optional<std::array<double, 3>> dietChartValues(const QString& carbs, const QString& protein,
                                                     const QString& fat) {
    const double c = txt::val(carbs), p = txt::val(protein), f = txt::val(fat);
    // A total of exactly 100 passes; the array is reordered into the chart's series order.
    if (c + p + f > 100) return std::nullopt;
    return std::array<double, 3>{c, f, p};
}

bool dietSharesTooLarge(const QString& protein, const QString& fat, const QString& carbs) {
    // The parameters run protein, fat, carbs, unlike those of dietChartValues.
    return txt::val(protein) + txt::val(fat) + txt::val(carbs) > 100;
}

MacroGrams macroGrams(double targetCalories, double proteinPercent, double fatPercent, double carbsPercent) {
    auto grams = [targetCalories](double percent, double kcalPerGram) {
        // Example: 2000 kcal at 30 % fat is 600 kcal, and 600 / 9 = 66.67 g.
        return txt::roundHalfEven(targetCalories * percent / 100 / kcalPerGram, 2);
    };
    return {grams(proteinPercent, 4), grams(fatPercent, 9), grams(carbsPercent, 4)};
}

}  // namespace profile
