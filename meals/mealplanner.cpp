/*
 * Turns library food rows into the planner's TAB-separated meal lines, points and per-meal
 * nutrient sums, and sums totals back from those lines by field position. plannedFoodLine and
 * plannedTotals must therefore agree on the field order. The database helpers only read.
 */
#include "meals/mealplanner.h"

#include "meals/meallibrary.h"
#include "platform/db/database.h"
#include "platform/text/numtext.h"
#include "profile/dietsplit.h"

#include <QSet>
#include <algorithm>

namespace meals {

namespace {

// Nutrient list rows of the values the points come from.
constexpr int CaloriesRow = 1;
constexpr int FatRow = 3;
constexpr int FiberRow = 5;

// Nutrient list row r is element r - 1 of row.nutrients. A row number below 1 or past the list's
// end reads as Null instead of indexing out of range.
std::optional<double> value(const nutrition::FoodRow& row, int r) {
    return r >= 1 && r <= int(row.nutrients.size()) ? row.nutrients[std::size_t(r - 1)] : std::nullopt;
}

QString optionalNumberText(const std::optional<double>& v) { return v ? txt::numberText(*v) : QString(); }

}  // namespace

// Example: 500 calories, 24 g fat and 10 g fiber give 500 / 50 + 24 / 12 - 10 / 5 = 10, made whole
// by txt::toWhole and returned as a double.
std::optional<double> plannedPoints(const nutrition::FoodRow& row) {
    const std::optional<double> calories = value(row, CaloriesRow);
    const std::optional<double> fat = value(row, FatRow);
    const std::optional<double> fiber = value(row, FiberRow);
    if (!calories || !fat || !fiber) return std::nullopt;
    return double(txt::toWhole(*calories / 50 + *fat / 12 - *fiber / 5));
}

QString plannedFoodLine(const nutrition::FoodRow& row) {
    QStringList fields{QString::number(row.foodId), row.name,
                       optionalNumberText(row.amount) + u' ' + row.measure};
    // Nutrient rows 1 to 4 fill fields 4 to 7, which is the order in which plannedTotals reads
    // them.
    for (int r = 1; r <= 4; ++r) fields << optionalNumberText(value(row, r));
    fields << optionalNumberText(plannedPoints(row));
    return fields.join(u'\t');
}

std::vector<double> mealAmounts(const std::vector<nutrition::FoodRow>& rows, int gridRows) {
    // A negative gridRows gives an empty vector, and the loop below then never runs.
    std::vector<double> amounts(std::size_t(std::max(gridRows, 0)), 0.0);
    for (const nutrition::FoodRow& row : rows)
        for (int r = 1; r <= gridRows; ++r)
            amounts[std::size_t(r - 1)] = nutrition::addToAmount(amounts[std::size_t(r - 1)], row.nutrient(r));
    return amounts;
}

PlannedTotals plannedTotals(const QStringList& lines) {
    PlannedTotals t;
    for (const QString& line : lines) {
        const QStringList f = line.split(u'\t');
        // Field n is f[n - 1]. A line with fewer than n fields counts 0 for field n, so a
        // five-field line adds only calories and protein.
        auto number = [&f](int n) { return n <= f.size() ? numberIn(f[n - 1]) : 0.0; };
        t.calories += number(4);
        t.protein += number(5);
        t.fat += number(6);
        t.carbs += number(7);
        t.points += number(8);
    }
    return t;
}

nutrition::GoalOverride plannerGoals(const nutrition::Targets& targets) {
    nutrition::GoalOverride g;
    // Without a calorie target the override stays default, so no goal is replaced.
    if (!targets.targetCals) return g;
    g.calories = txt::numberText(*targets.targetCals);
    // A macro share left unset goes in as 0.
    const profile::MacroGrams grams = profile::macroGrams(*targets.targetCals, targets.protein.value_or(0),
                                                          targets.fat.value_or(0), targets.carbs.value_or(0));
    g.grams = std::array<double, 3>{grams.protein, grams.fat, grams.carbs};
    return g;
}

QList<nutrition::MealSlot> plannerMeals(const db::Database& user, const QString& userId) {
    // Slots are ordered by Position, with rowid breaking ties so they keep their stored order.
    // userId is bound as a number, and text that toLongLong cannot read becomes 0.
    QList<nutrition::MealSlot> meals;
    const db::Rows rows = user.select(
        QStringLiteral("SELECT Meal_ID, meal FROM setup_meals WHERE User_ID = ? ORDER BY \"Position\", rowid"),
        {userId.toLongLong()});
    for (const db::Row r : rows) meals.append({r.integer(0), r.text(1).trimmed()});
    return meals;
}

QStringList daysToPlan(const QList<QDate>& selected, int year) {
    // Invalid days, days of other years and days selected twice are dropped before sorting.
    QList<QDate> days;
    for (const QDate& d : selected)
        if (d.isValid() && d.year() == year && !days.contains(d)) days << d;
    std::sort(days.begin(), days.end());
    QStringList texts;
    for (const QDate& d : days) texts << txt::isoDate(d);
    return texts;
}

QList<QDate> foodDays(const db::Database& user, const QString& userId, qint64 foodId) {
    // Neither DISTINCT nor ORDER BY: either would lead the engine to walk the
    // athlete's days through the day index instead of the food's few rows.
    QSet<QDate> seen;
    // Rows whose Meal_ID is SavedMealRows are skipped. Repeated days collapse in seen rather than
    // in SQL, and invalid dates are ignored.
    user.forEachRow(QStringLiteral("SELECT \"Date\" FROM daily_nutrition WHERE User_ID = ? AND Food_ID = ? "
                                   "AND Meal_ID <> ?"),
                    {userId, foodId, SavedMealRows}, [&seen](const db::RowCursor& r) {
                        const QDate d = r.date(0);
                        if (d.isValid()) seen.insert(d);
                    });
    // A QSet has no order, so the days are sorted after copying.
    QList<QDate> days(seen.begin(), seen.end());
    std::sort(days.begin(), days.end());
    return days;
}

}  // namespace meals
