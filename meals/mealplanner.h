#pragma once
// The meal planner's logic: a planned food is an ordinary daily_nutrition row
// (athlete, day, meal slot, the library food's values copied by position), so
// the nutrition log, the reports, the daily summary and the shopping list
// count it as logged. The planner keeps at most one row per food in a meal of
// a day (planning it again replaces the row: nutrition::planLibraryFood).
//
// Planned-meal lines (the planner's meal list) hold eight TAB-separated
// fields: 1 Food_ID, 2 name, 3 amount and measure joined by a blank,
// 4 calories, 5 protein, 6 fat, 7 carbohydrate, 8 points (calories / 50 +
// fat / 12 - fiber / 5 as a whole number), each number as stored in the
// regional number format; a Null value is an empty field (points too, when
// any of its three values is Null).
//
// Reading never writes: a Null value counts as 0 in every total.

#include "nutrition/nutritioncalc.h"
#include "nutrition/nutritiondata.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

namespace db {
class Database;
}

namespace meals {

// The points of a planned row; none when calories, fat or fiber is Null.
std::optional<double> plannedPoints(const nutrition::FoodRow& row);
QString plannedFoodLine(const nutrition::FoodRow& row);

// The nutrient grid's Amount column of a meal: entry r - 1 is grid row r
// (nutrient list row r) for r from 1 to `gridRows`, the rows' values added in
// order and rounded to 2 decimals at each addition. Every entry starts from 0,
// so a meal loaded again shows the same figures.
std::vector<double> mealAmounts(const std::vector<nutrition::FoodRow>& rows, int gridRows);

// The totals boxes of a meal: its lines' fields 4 to 8 summed (an empty or
// other text counts 0).
struct PlannedTotals {
    double calories = 0;
    double protein = 0;
    double fat = 0;
    double carbs = 0;
    double points = 0;
};
PlannedTotals plannedTotals(const QStringList& lines);

// The planner's daily goals of calories and the three macronutrients: the
// calorie target as it is, and the gram goals of the diet split for any
// target, 0 included; nothing (the nutrient goals stay) without a target.
nutrition::GoalOverride plannerGoals(const nutrition::Targets& targets);

// The athlete's meal slots by position, the hidden ones too (the planner
// plans any of them).
QList<nutrition::MealSlot> plannerMeals(const db::Database& user, const QString& userId);

// The days of a calendar year that a selection plans: the selected days that
// fall in `year`, in date order, as "YYYY-MM-DD".
QStringList daysToPlan(const QList<QDate>& selected, int year);

// The calendar marks of a food: every day on which the athlete has it planned
// or logged, in any meal and any year (saved meals' foods are no day's food),
// in date order, each day once.
QList<QDate> foodDays(const db::Database& user, const QString& userId, qint64 foodId);

}  // namespace meals
