#pragma once
// The day's calorie balance: calories eaten against the basal metabolic rate
// plus the calories spent in the day's activities, and the net as a change of
// body weight (3500 calories to the pound).

#include <QDate>
#include <QString>
#include <optional>
#include <vector>

namespace db {
class Database;
}

namespace planner {

// Calories out of the day's activities: the running total is taken to a whole
// number (a half to the even neighbour) after each entry, as the balance
// always has (12.5 then 3.5 gives 16).
qint64 caloriesOut(const std::vector<double>& entryCalories);

struct DayBalance {
    double caloriesIn = 0;  // eaten, saved-meal rows left out
    qint64 caloriesOut = 0;
    qint64 bmr = 0;
    double net = 0;          // eaten - (BMR + out)
    qint64 netCalories = 0;  // |net| as a whole number
    double weightChange = 0; // |net| as pounds, or kilograms for a "kg" athlete, 2 decimals
    QString unit;            // the athlete's body unit, "lbs" or "kg"
    bool unitKnown = true;   // false when the athlete's row was not found
    QString caption() const; // "= Loss of ", "= No Change", "= Gain of "
};

// Pure calculation. `bmr` empty: no BMR known (counts 0).
DayBalance computeDayBalance(double caloriesIn, const std::vector<double>& entryCalories,
                             std::optional<double> bmr, const QString& unit);

// Reads the day's rows of one athlete and computes the balance. The BMR is that
// of the newest weigh-in on or before the day, else of the first weigh-in.
DayBalance loadDayBalance(const db::Database& database, const QString& userId, const QDate& day);

// Calories of the day's calendar entries (GetDayCaloriesOut).
qint64 dayCaloriesOut(const db::Database& database, const QString& userId, const QDate& day);

// Glasses of water of a day (0 without a row), and storing them (one row per day).
double dayWater(const db::Database& database, const QString& userId, const QDate& day);
void saveDayWater(db::Database& database, const QString& userId, const QDate& day, double glasses);

}  // namespace planner
