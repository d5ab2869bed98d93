/*
 * Works out one athlete's calorie balance for a day and keeps the day's water count. The loaders
 * read the athlete's unit, calories eaten, weigh-in BMR and calendar entry calories from the
 * database, then hand them to computeDayBalance, which does no database work. computeDayBalance
 * rounds calories out and the BMR to whole numbers before the net is taken, and turns the net into
 * a weight figure. Water is kept as a single row per athlete and day, replaced on each save.
 */
#include "planner/daybalance.h"

#include "platform/db/database.h"
#include "platform/text/numtext.h"

#include <cmath>

namespace planner {

namespace {
constexpr double CaloriesPerPound = 3500.0;
constexpr double KilogramsPerPound = 0.45359237;
}  // namespace

// Rounding the running total after every entry keeps fractions from adding up: three entries of
// 0.4 give 0 at each step, where one sum would give 1.2 and round to 1.
qint64 caloriesOut(const std::vector<double>& entryCalories) {
    qint64 total = 0;
    for (double c : entryCalories) total = txt::toWhole(double(total) + c);
    return total;
}

QString DayBalance::caption() const {
    if (net < 0) return QStringLiteral("= Loss of ");
    if (net > 0) return QStringLiteral("= Gain of ");
    return QStringLiteral("= No Change");
}

DayBalance computeDayBalance(double caloriesIn, const std::vector<double>& entryCalories,
                             std::optional<double> bmr, const QString& unit) {
    DayBalance b;
    b.unit = unit;
    b.caloriesIn = caloriesIn;
    b.caloriesOut = caloriesOut(entryCalories);
    // An unknown BMR counts as 0, so the net is then eaten minus activity calories alone.
    b.bmr = bmr ? txt::toWhole(*bmr) : 0;
    // Worked numbers: eaten 2500, BMR 1800, out 500 gives net 200 and netCalories 200; 200 / 3500
    // = 0.0571 pounds, stored as 0.06, or 0.0571 × 0.45359237 = 0.0259, stored as 0.03 for a "kg"
    // athlete.
    b.net = caloriesIn - double(b.bmr + b.caloriesOut);
    b.netCalories = txt::toWhole(std::fabs(b.net));
    double pounds = std::fabs(b.net) / CaloriesPerPound;
    // The figure stands beside the athlete's unit, so a "kg" athlete sees kilograms.
    if (unit.compare(QStringLiteral("kg"), Qt::CaseInsensitive) == 0) pounds *= KilogramsPerPound;
    // The unit match ignores case, so "KG" also gives kilograms; an empty unit (athlete not found)
    // leaves pounds.
    b.weightChange = txt::roundHalfEven(pounds, 2);
    return b;
}

namespace {
std::vector<double> entryCalories(const db::Database& database, const QString& userId, const QDate& day) {
    std::vector<double> cals;
    const db::Rows rows = database.select(
        QStringLiteral("SELECT Cals FROM calendar WHERE User_ID = ? AND \"Date\" = ? ORDER BY rowid"),
        {userId, txt::isoDate(day)});
    for (const db::Row r : rows) cals.push_back(r.number(0));
    return cals;
}
}  // namespace

qint64 dayCaloriesOut(const db::Database& database, const QString& userId, const QDate& day) {
    return caloriesOut(entryCalories(database, userId, day));
}

DayBalance loadDayBalance(const db::Database& database, const QString& userId, const QDate& day) {
    const QString date = txt::isoDate(day);
    const db::Rows athlete = database.select(
        QStringLiteral("SELECT personal_measurements FROM User_Info WHERE User_ID = ?"), {userId.toLongLong()});

    // Saved meals keep their foods as rows of Meal_ID 9999: they were not eaten.
    const double eaten = database
                             .scalar(QStringLiteral("SELECT TOTAL(calories) FROM daily_nutrition WHERE User_ID = ? "
                                                    "AND \"Date\" = ? AND Meal_ID <> 9999"),
                                     {userId, date})
                             .toDouble();

    // TOTAL yields 0.0 rather than NULL when the day has no rows, so eaten is never undefined.
    // Between days with weigh-ins, the newest weigh-in on or before the day wins, and rowid breaks
    // ties on the same date.
    db::Rows weighIn = database.select(QStringLiteral("SELECT BMR FROM WeighIn WHERE User_ID = ? AND \"Date\" <= ? "
                                                      "ORDER BY \"Date\" DESC, rowid DESC LIMIT 1"),
                                       {userId, date});
    // A day before the first weigh-in still gets a BMR from the earliest one; a NULL BMR leaves
    // the optional empty.
    if (weighIn.empty())
        weighIn = database.select(
            QStringLiteral("SELECT BMR FROM WeighIn WHERE User_ID = ? ORDER BY \"Date\", rowid LIMIT 1"), {userId});
    std::optional<double> bmr;
    if (!weighIn.empty() && !weighIn.first().isNull(0)) bmr = weighIn.first().number(0);

    DayBalance b = computeDayBalance(eaten, entryCalories(database, userId, day), bmr,
                                     athlete.empty() ? QString() : athlete.first().text(0));
    b.unitKnown = !athlete.empty();
    return b;
}

double dayWater(const db::Database& database, const QString& userId, const QDate& day) {
    const QVariant v = database.scalar(
        QStringLiteral("SELECT water FROM daily_water WHERE User_ID = ? AND \"Date\" = ? ORDER BY rowid LIMIT 1"),
        {userId.toLongLong(), txt::isoDate(day)});
    // A day without a row reads as 0 glasses.
    return v.isValid() ? v.toDouble() : 0.0;
}

void saveDayWater(db::Database& database, const QString& userId, const QDate& day, double glasses) {
    // The delete and the insert sit in one transaction, so commit is reached only after both
    // statements have run.
    db::Transaction t(database);
    database.exec(QStringLiteral("DELETE FROM daily_water WHERE User_ID = ? AND \"Date\" = ?"),
                  {userId.toLongLong(), txt::isoDate(day)});
    database.exec(QStringLiteral("INSERT INTO daily_water (User_ID, \"Date\", water) VALUES (?, ?, ?)"),
                  {userId.toLongLong(), txt::isoDate(day), glasses});
    t.commit();
}

}  // namespace planner
