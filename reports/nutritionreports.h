#pragma once
// The two nutrition reports of a date range, written as pages of the program
// folder with the common report head:
//   DailyNutrition.htm: per day and meal slot a heading and a table of the
//     foods (amount, calories, protein, fat, carbohydrate, points), closed by
//     a "Meal Total" row;
//   DailyTotals.htm: one table with a row of totals per day and meal slot,
//     closed by a "Meals Total" row over the range.
// Days run in date order, the meal slots of a day by Meal_ID (the order the
// slots were made in), the foods of a meal as they were logged; totals add
// the foods up in that order. Foods of
// saved meals and foods whose meal slot no longer exists are left out. Values
// are shown as stored and totals unrounded (at most 15 significant digits);
// a Null value shows an empty cell and counts 0 in the totals. Names are
// HTML-escaped.

#include <QDate>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>
#include <vector>

namespace db {
class Database;
}

namespace reports {

// One logged food as the reports read it.
struct ReportFood {
    QString date;  // "YYYY-MM-DD"
    qint64 mealId = 0;
    QString meal;  // the meal slot's name
    QString name;
    std::optional<double> amount;
    QString measure;
    // calories, protein, fat, carbohydrate, points
    std::optional<double> values[5];
};

// The athlete's logged foods from `from` to `to` (both included), in report order.
std::vector<ReportFood> loadReportFoods(const db::Database& user, const QString& userId, const QDate& from,
                                        const QDate& to);

// The totals of one meal slot on one day.
struct MealTotals {
    QString date;  // "YYYY-MM-DD"
    qint64 mealId = 0;
    QString meal;
    double sums[5] = {0, 0, 0, 0, 0};  // calories, protein, fat, carbohydrate, points
};
// The totals of every day and meal slot of the range, in report order,
// summed as the foods were logged.
std::vector<MealTotals> loadMealTotals(const db::Database& user, const QString& userId, const QDate& from,
                                       const QDate& to);

// The page lines after the report head (the closing "</body></html>" included).
QStringList dailyNutritionBody(const std::vector<ReportFood>& foods);
QStringList dailyTotalsBody(const std::vector<MealTotals>& meals);

// Told now and then how far the writing of a page has come (foods or meals
// done of all); false stops it.
using ReportSteps = std::function<bool(int done, int total)>;

// Write the page of the signed-in athlete's range into the program folder and
// return its file name (also left in ReportFileName). `day` ("YYYY-MM-DD",
// the working day) goes into the head's "Date:" line. Stopped by `steps`,
// they return an empty name and leave the earlier page and ReportFileName as
// they were (no page half written). Throw when the page cannot be written or
// the rows cannot be read.
QString DailyNutritionReport(const db::Database& user, const QString& userId, const QDate& from, const QDate& to,
                             const QString& day, const ReportSteps& steps = {});
QString DailyTotalsReport(const db::Database& user, const QString& userId, const QDate& from, const QDate& to,
                          const QString& day, const ReportSteps& steps = {});

}  // namespace reports
