#pragma once
// Saved meals: every query of the meal library. A saved meal is stored twice
// over: as a food of the saved meals' category (group 65) named after the
// meal, amount 1 "meal(s)", whose value columns hold the meal's totals, and
// as one daily_nutrition row per food of the meal with Meal_ID 9999 and Type =
// the meal's Food_ID written as digits. The item rows are found by Meal_ID and
// Type alone: every athlete sees and changes the same saved meals, and the
// rows carry the athlete and day of whoever stored them last.
//
// The meal library window holds a meal's foods as item lines: fields, each
// followed by a TAB (the last one too): 1 Food_ID, 2 name, 3 amount and
// measure joined by a blank, 4 calories, 5 protein, 6 fat, 7 carbohydrate,
// 8 points, 9 to 41 the other nutrients in nutrient list order.
//
// Every change that writes both databases runs in one transaction on each:
// when the second fails, the first is rolled back too.

#include "base/globals.h"
#include "nutrition/nutritioncalc.h"

#include <QList>
#include <QString>
#include <optional>
#include <vector>

namespace db {
class Database;
}

namespace meals {

constexpr qint64 SavedMealRows = LibraryMealID;      // Meal_ID of the item rows
constexpr qint64 SavedMealGroup = LibraryMealGroupID; // Group_ID of the meal records
constexpr int NameLength = 50;          // a meal's name is cut to this

// ---- item lines

struct ItemLine {
    qint64 foodId = 0;
    QString line;
};

// The line of a stored item row, its values as stored (a Null is an empty field).
QString itemLine(const nutrition::FoodRow& row);
// The line of a library food added to a meal: calories, protein, fat,
// carbohydrate and points rounded to 2 decimals, the other nutrients as stored.
QString addedItemLine(const nutrition::FoodRow& food);
// The number a field of a line or a grid cell holds: the regional number it
// shows, else the number written at its start; an empty or other text is 0.
double numberIn(const QString& text);

// The macronutrient grams of the item lines summed (fields 5, 6 and 7).
struct MacroGrams {
    double protein = 0;
    double fat = 0;
    double carbs = 0;
};
MacroGrams itemMacros(const QList<ItemLine>& items);

// A running total of one nutrient: rounded to 2 decimals at each addition
// (the grid's Amount column as Add and the logged-meal save build it).
std::vector<double> addToTotals(const std::vector<double>& totals, const nutrition::FoodRow& food);

// ---- reading

struct SavedMeal {
    qint64 key = 0;  // the meal record's Food_ID
    QString name;
};
// The saved meals by name.
QList<SavedMeal> loadSavedMeals(const db::Database& library);
// The meal record of a key; none when it no longer exists.
std::optional<nutrition::FoodRow> loadMealRecord(const db::Database& library, qint64 key);
// The meal's item rows, whoever stored them, in stored order.
std::vector<nutrition::FoodRow> loadMealItems(const db::Database& user, qint64 key);
// The totals of the stored items: entry r - 1 for nutrient list row r, `rows`
// entries (a row beyond the table's columns totals 0; a Null counts 0).
std::vector<double> itemTotals(const db::Database& user, qint64 key, int rows);

// ---- writing

// Adds an empty meal record and returns its key.
qint64 createMealRecord(db::Database& library, const QString& name);

// Writes the totals (entry r - 1 into the value of nutrient list row r) and
// points 0 into the meal record; false when the record no longer exists.
bool storeMealTotals(db::Database& library, qint64 key, const std::vector<double>& totals);

// What a save writes: the record's name and the items, dated and signed as
// stored by this athlete on this day ("YYYY-MM-DD").
struct MealSave {
    qint64 key = 0;
    QString name;
    QString userId;
    QString day;
    QList<ItemLine> items;
};

// Save: the record gets the name, amount 1 "meal(s)" and the totals, and the
// meal's item rows are replaced by the lines. False (and nothing written)
// when the record no longer exists.
bool saveMeal(db::Database& library, db::Database& user, const MealSave& meal, const std::vector<double>& totals);

// Removing a food: the item rows are replaced by the remaining lines, and the
// record takes the name and the totals of those rows. Returns the totals of
// the stored items `rows` long; when the record no longer exists nothing is
// written and they are the totals of the items as they were.
std::vector<double> saveRemainingItems(db::Database& library, db::Database& user, const MealSave& meal, int rows);

// Adding a food: its item row with the food's own values and the new totals.
// False when the record no longer exists (the item row is added all the same).
bool addMealItem(db::Database& library, db::Database& user, const MealSave& meal, const nutrition::FoodRow& food,
                 const std::vector<double>& totals);

// Deletes the meal record (by key and name) and every item row of the meal.
// Foods that a day's log took from the meal stay logged.
void deleteMeal(db::Database& library, db::Database& user, qint64 key, const QString& name);

// The foods the nutrition log shows on one meal tab of one day.
struct LoggedMeal {
    QString date;  // "YYYY-MM-DD"
    qint64 mealId = 0;
};
// Stores the athlete's logged meal as a new saved meal named `name`: its
// record with the meal's totals, and one item row per logged food, dated
// `day`. Returns the new meal's key.
qint64 saveLoggedMeal(db::Database& library, db::Database& user, const QString& name, const QString& userId,
                      const LoggedMeal& from, const QString& day, int rows);

}  // namespace meals
