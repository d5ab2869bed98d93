#pragma once
// The texts of the daily summary's Nutrition and Nutrients grids, from the
// foods the model lists under its meal filter: one row per food, in date
// order, under a Total, an Average/Day and an Average/Item row. Numbers follow
// the pattern "#,##0.#" with the regional separators; averages are rounded to
// one decimal, a half to the even digit, before they are written.

#include "summary/fieldchoices.h"
#include "summary/summarymodel.h"
#include "summary/summarytables.h"

#include <array>
#include <vector>

namespace db {
class Database;
}

namespace summary {

struct NutritionTable {
    // Rows 1 to 3, columns 4 to 8: calories, protein, fat, carbohydrate, points.
    std::array<Cells, 3> totals;
    // Rows 5 on, columns 1 to 9: day (short date), food, amount, the five
    // values and the food's key.
    std::vector<Cells> rows;
    double calories = 0;  // the calories of the listed foods, for the balance
};
NutritionTable nutritionTable(const Model& model);

// The amount cell: the amount in its plain form, a blank and the measure; an
// amount without a measure is a number and takes the pattern.
QString amountText(const std::optional<double>& amount, const QString& measure);

struct NutrientsTable {
    // Rows 1 to 3 from column 2: the label, then one total per shown nutrient.
    std::array<Cells, 3> totals;
    // Rows 5 on from column 1: date, food, then the shown nutrients.
    std::vector<Cells> rows;
};
// The footers add what the cells show: a value counts rounded as it is written.
NutrientsTable nutrientsTable(const Model& model, const std::vector<FieldChoice>& shown);

// Names of the athlete's meal slots for the filters: by name (the meal
// filter) or in the slots' order (the chart's list). Throws db::Error.
QStringList mealNames(const db::Database& user, const QString& athlete, bool byPosition);

}  // namespace summary
