#pragma once
// Every query of the nutrition log: the nutrient list and the athlete's
// goals, meal slots, food groups and foods of the library, and the logged
// foods of a day (daily_nutrition). Rows of daily_nutrition and foods are read
// and written by column position, in the layout FoodRow describes; a change
// of several rows runs in one transaction.
//
// Saved meals are foods of group 65 whose own foods are daily_nutrition rows
// with Meal_ID 9999 and Type = the saved meal's Food_ID as text; no day's
// reading ever counts them.

#include "nutrition/nutritioncalc.h"

#include <QList>
#include <QString>
#include <optional>
#include <vector>

namespace db {
class Database;
}

namespace nutrition {

// Positions of the shared food layout: nutrient list row r lies at
// daily_nutrition position r + 8 and foods position r + 5.
constexpr int DailyNutrientOffset = 8;
constexpr int FoodsNutrientOffset = 5;
constexpr int DailyNameColumn = 5;  // daily_nutrition position of Name
constexpr int FoodsNameColumn = 2;  // foods position of Name

// ---- library

struct Nutrient {
    QString name;     // "Protein"
    QString measure;  // "g"
    std::optional<double> rda;
};
// The nutrient list in Nutrient_ID order.
QList<Nutrient> loadNutrients(const db::Database& library);

struct FoodGroup {
    qint64 groupId = 0;
    QString group;
};
// The food groups of a type ('Foods', 'Meals', 'Recipes', 'Menus') by name.
QList<FoodGroup> loadFoodGroups(const db::Database& library, const QString& type);

// The foods of a group by name, as library list lines: name, TAB, amount and
// measure joined by a blank; item data the Food_ID.
struct FoodListEntry {
    qint64 foodId = 0;
    QString line;
};
QList<FoodListEntry> loadFoodList(const db::Database& library, qint64 groupId);

// One food of the library with all its values; none when it no longer exists.
std::optional<FoodRow> loadLibraryFood(const db::Database& library, qint64 foodId);
// The macronutrient pie of a library food (pieValues of its split); none when
// the food no longer exists or has no split.
std::optional<std::array<double, 3>> libraryFoodPie(const db::Database& library, qint64 foodId);

// Deletes a saved meal from the library (its foods row, found by Food_ID in
// the saved meals' group, and ingredient rows of recipe 0 under its name) and
// its food rows from the user database.
void deleteSavedMeal(db::Database& library, db::Database& user, qint64 foodId, const QString& name);

// The kind of a unit (its `type`), "" when the unit is not listed; and the
// units of one kind in table order.
QString unitKind(const db::Database& library, const QString& unit);
QStringList unitsOfKind(const db::Database& library, const QString& kind);

// ---- the athlete

// The goal of each nutrient list row r at index r (index 0 unused); none where
// Null. Empty without a goal row.
std::vector<std::optional<double>> loadNutrientGoals(const db::Database& user, const QString& userId);

// Calorie target and diet split of the athlete's record; none without a record.
std::optional<Targets> loadTargets(const db::Database& user, const QString& userId);

struct MealSlot {
    qint64 mealId = 0;
    QString meal;  // trimmed
};
// The shown meal slots by position, names as stored.
QList<MealSlot> shownMealSlots(const db::Database& user, const QString& userId);
// The shown meal slots by position, or every slot when none is shown.
QList<MealSlot> loadMealTabs(const db::Database& user, const QString& userId);

// BMR of the latest weigh-in; none without a weigh-in or when its BMR is Null.
std::optional<double> latestBmr(const db::Database& user, const QString& userId);

// ---- the day's foods (date "YYYY-MM-DD"; no meal id: the whole day)

std::vector<FoodRow> loadMealFoods(const db::Database& user, const QString& userId, const QString& date,
                                   std::optional<qint64> mealId);

struct MacroSums {
    double calories = 0;
    double protein = 0;
    double fat = 0;
    double carbs = 0;
};
MacroSums sumMealFoods(const db::Database& user, const QString& userId, const QString& date,
                       std::optional<qint64> mealId);

// The first stored row of a food in a meal (or anywhere in the day).
std::optional<FoodRow> loadLoggedFood(const db::Database& user, const QString& userId, const QString& date,
                                      std::optional<qint64> mealId, qint64 foodId);

// Logs a library food into a meal: a row of the same name already stored in
// that meal of that day is replaced. Returns the stored row.
FoodRow logLibraryFood(db::Database& user, const QString& userId, const QString& date, qint64 mealId,
                       const FoodRow& food);

// Plans a library food into a meal on each of the days ("YYYY-MM-DD"), as the
// meal planner does: a row of the same food (Food_ID) already in that meal of
// that day is replaced, whatever its amount. One transaction.
void planLibraryFood(db::Database& user, const QString& userId, const QStringList& dates, qint64 mealId,
                     const FoodRow& food);

// Logs the foods of a saved meal into a meal, in stored order. Returns them.
std::vector<FoodRow> logSavedMeal(db::Database& user, const QString& userId, const QString& date, qint64 mealId,
                                  qint64 savedMealId);

// Removes every row of one food in a meal of a day, or the whole meal.
int deleteLoggedFood(db::Database& user, const QString& userId, const QString& date, qint64 mealId, qint64 foodId);
int deleteMealFoods(db::Database& user, const QString& userId, const QString& date, qint64 mealId);

// Appends copies of one meal's foods, as that meal holds them now, to a meal
// of a day (the same meal too), in stored order and in one transaction.
// Returns the rows added.
std::vector<FoodRow> pasteMealFoods(db::Database& user, const QString& userId, const QString& fromDate,
                                    qint64 fromMealId, const QString& toDate, qint64 toMealId);

// ---- graphs

// The daily_nutrition columns a graph may show (positions 8 to 41), in table order.
QStringList graphColumns(const db::Database& user);
// Whether the athlete has any daily_nutrition row.
bool hasLoggedFoods(const db::Database& user, const QString& userId);

// The day's totals of some columns, for every day from `from` to `to`
// ("YYYY-MM-DD", both included) that holds a logged food; saved-meal rows are
// left out. In date order. Columns are names of graphColumns (others throw
// std::invalid_argument).
struct DaySums {
    QString date;
    std::vector<double> sums;
};
std::vector<DaySums> dailyColumnSums(const db::Database& user, const QString& userId, const QString& from,
                                     const QString& to, const QStringList& columns);

// ---- amount change

// The row whose amount changes: the athlete's logged food (day and meal) or a
// food of a saved meal (savedMeal set: the saved meal's key as text, no day;
// whoever stored it).
struct AmountTarget {
    QString userId;
    qint64 foodId = 0;
    qint64 mealId = 0;  // logged food
    QString date;       // logged food, "YYYY-MM-DD"
    std::optional<QString> savedMeal;
};
std::optional<FoodRow> findAmountRow(const db::Database& user, const AmountTarget& target);
// Stores the new amount and measure and scales points, calories and every
// nutrient of the row; returns the row as stored.
FoodRow saveAmountChange(db::Database& user, const FoodRow& row, double newAmount, const QString& newMeasure,
                         const QuantityChange& change);

}  // namespace nutrition
