/*
 * Seeds one athlete's logs for the summary tests, mostly through the logs' own save functions, so
 * the stored rows match what those modules write. The constructor sets the athlete's measurement
 * unit and inserts a Lunch meal slot, whose key becomes the default meal for food. foodRow, slot,
 * reading and medication write their tables with plain SQL instead. The two workout helpers first
 * make a calendar entry through the private entry helper, then store the workout under that
 * entry's key, so the calendar row and the workout rows share it.
 */
#pragma once
// Filling an athlete's logs for the summary tests through the logs' own data
// modules, so the summary reads exactly what the logs store.

#include "base/globals.h"
#include "body/weighindata.h"
#include "body/wellnessdata.h"
#include "endurance/workoutdata.h"
#include "nutrition/nutritiondata.h"
#include "planner/calendarentries.h"
#include "planner/daybalance.h"
#include "platform/db/database.h"
#include "platform/text/numtext.h"
#include "strength/strengthdata.h"

#include <QDateTime>
#include <QTime>
#include <map>
#include <ostream>
#include <vector>

// Gives GoogleTest failure messages readable text for QString and QStringList values; list
// elements are joined with '|', so an empty element shows as two adjacent bars.
inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }
inline void PrintTo(const QStringList& l, std::ostream* os) { *os << '[' << l.join("|").toStdString() << ']'; }

// Each instance is bound to one athlete, so tests can fill two athletes side by side on the same
// database and check that one athlete's rows never reach the other's summary.
struct SummaryLog {
    // Held by reference, so the Database must outlive this object.
    db::Database& db;
    // The athlete's id as decimal text, the form the data modules take; the helpers that bind SQL
    // themselves convert it back with toLongLong.
    QString user;
    // Set by the constructor to the key of its Lunch slot; food falls back to it when no meal is
    // given.
    qint64 mealId = 0;  // the athlete's meal slot

    SummaryLog(db::Database& database, qint64 userId, const QString& unit = QStringLiteral("lbs"))
        : db(database), user(QString::number(userId)) {
        db.exec("UPDATE User_Info SET personal_measurements = ? WHERE User_ID = ?", {unit, userId});
        // lastInsertId on the next line must read this insert's key, so no other insert may run
        // between the two.
        db.exec("INSERT INTO setup_meals (User_ID, meal, Show, \"Position\") VALUES (?, 'Lunch', -1, 1)", {userId});
        mealId = db.lastInsertId();
    }

    // A weigh-in; an empty BMR text stores none.
    void weighIn(const QDate& day, const QString& bmr) {
        // Only the BMR text varies; the weight is always 150.
        body::WeighInEntry e;
        e.weight = 150;
        e.bmrText = bmr;
        body::saveWeighIn(db, user, day, e, {});
    }
    void wellness(const QDate& day, bool feelWell, bool accomplish, double sleep, const QString& wakeup = {},
                  const QString& feelWellReason = {}, const QString& accomplishReason = {}) {
        body::WellnessRecord r;
        r.feelWell = feelWell;
        r.feelWellReason = feelWellReason;
        r.accomplish = accomplish;
        r.accomplishReason = accomplishReason;
        r.sleep = sleep;
        r.wakeup = wakeup;
        body::saveWellness(db, user, day, r);
    }
    // Whatever planner::saveDayWater stores for the day is what the summary later reads.
    void water(const QDate& day, double glasses) { planner::saveDayWater(db, user, day, glasses); }
    // A food of the given calories in the athlete's slot, or in `meal` (9999: a saved meal's row).
    void food(const QDate& day, double calories, qint64 meal = 0) {
        nutrition::FoodRow f;
        f.foodId = 7;
        // The counter is per instance, so one athlete's foods are named Food 1, Food 2 and so on
        // in call order.
        f.name = QStringLiteral("Food %1").arg(++foods_);
        f.amount = 1;
        f.measure = QStringLiteral("cup");
        // All 37 slots start as none; only the first two get values, calories and a fixed 10.0.
        f.nutrients.assign(37, std::nullopt);  // the nutrient list, calories first
        f.nutrients[0] = calories;
        f.nutrients[1] = 10.0;
        // A meal of 0 means the default slot, so a key of 0 cannot be chosen explicitly.
        nutrition::logLibraryFood(db, user, txt::isoDate(day), meal ? meal : mealId, f);
    }
    // Another meal slot of the athlete; returns its key.
    qint64 slot(const QString& meal, int position) {
        db.exec("INSERT INTO setup_meals (User_ID, meal, Show, \"Position\") VALUES (?, ?, -1, ?)",
                {user.toLongLong(), meal, position});
        return db.lastInsertId();
    }
    // A food row as stored, Nulls where a value is none: calories, protein,
    // fat, carbohydrate and points, then nutrients by field number.
    void foodRow(const QDate& day, qint64 meal, const QVariant& name, const QVariant& amount, const QVariant& measure,
                 const std::vector<QVariant>& values, const QVariant& foodId = 7,
                 const std::map<int, QVariant>& nutrients = {}) {
        // Nutrient number k goes to the column at position 12 + k of daily_nutrition, the same
        // mapping the nutrient display table is tested against.
        QStringList columns{"User_ID", "\"Date\"", "Meal_ID", "Name", "amount", "Measure", "calories", "protein", "Fat",
                            "Carbs", "points", "Food_ID"};
        db::Params params{user, txt::isoDate(day), meal, name, amount, measure};
        // Pads the five figures to exactly five: missing ones bind as SQL NULL and extras are
        // ignored, so {200} stores calories 200 and four Nulls.
        for (std::size_t i = 0; i < 5; ++i) params.push_back(i < values.size() ? values[i] : QVariant());
        params.push_back(foodId);
        const QStringList all = db.columnNames("daily_nutrition");
        // std::map walks keys in ascending order, so each column name and its value are appended
        // at the same position.
        for (const auto& [k, v] : nutrients) {
            columns << "\"" + all[12 + k] + "\"";
            params.push_back(v);
        }
        // One "?" per column, so three extra nutrients give fifteen placeholders.
        db.exec("INSERT INTO daily_nutrition (" + columns.join(", ") + ") VALUES (" +
                    QStringList(QList<QString>(columns.size(), "?")).join(", ") + ")",
                params);
    }
    // A reading or a medication dose of the wellness journal.
    void reading(const QDate& day, const QString& time, const QString& name, const QVariant& value) {
        // Readings are stored with Type 0 and their value in Value; medication uses Type 1 and the
        // dose column.
        db.exec("INSERT INTO wellness_readings (User_ID, \"Date\", \"time\", Reading, \"Value\", \"Type\") "
                "VALUES (?, ?, ?, ?, ?, 0)",
                {user.toLongLong(), txt::isoDate(day), time, name, value});
    }
    void medication(const QDate& day, const QString& time, const QString& name, const QString& dose) {
        db.exec("INSERT INTO wellness_readings (User_ID, \"Date\", \"time\", Reading, dose, \"Type\") "
                "VALUES (?, ?, ?, ?, ?, 1)",
                {user.toLongLong(), txt::isoDate(day), time, name, dose});
    }
    // An endurance workout with its calendar entry; returns the entry's key.
    qint64 endurance(const QDate& day, const QString& name, const QString& duration, qint64 intensity, qint64 cals) {
        // The entry is made first because its key becomes the last part of the workout's key.
        const qint64 key = entry(day, name, planner::TypeExercise);
        endurance::WorkoutDay w;
        w.key = {user, day, name, QString::number(key)};
        w.workout.duration = duration;
        w.workout.intensity = intensity;
        w.workout.cals = cals;
        w.workout.distanceUnit = QStringLiteral("miles");
        endurance::writeWorkoutDay(db, w);
        return key;
    }
    // A strength workout with its calendar entry and one set per repetition count.
    qint64 strength(const QDate& day, const QString& name, const QString& duration, double intensity, double cals,
                    bool complete, const std::vector<int>& reps) {
        const qint64 key = entry(day, name, planner::TypeStrength);
        strength::WorkoutDay w;
        w.day = day;
        w.name = name;
        w.key = QString::number(key);
        w.duration = duration;
        w.intensity = intensity;
        w.calories = cals;
        w.complete = complete;
        int set = 0;
        // Sets are numbered from 1 in the order of reps, all Chest / Bench Press at 100; {10, 8}
        // gives set "1" of 10 repetitions and set "2" of 8.
        for (int r : reps)
            w.sets.push_back({QStringLiteral("Chest"), QStringLiteral("Bench Press"), QString::number(++set),
                              QString::number(r), QStringLiteral("100"), QString(), QString(), QString()});
        strength::saveWorkoutDay(db, user, w);
        return key;
    }

private:
    qint64 entry(const QDate& day, const QString& name, const QString& type) {
        // The key comes from the planner's own counter, so it matches what the application would
        // assign.
        const qint64 key = planner::nextEntryKey(db, user);
        // Each entry starts at 7:00 and ends an hour later (3600 s).
        const QDateTime start(day, QTime(7, 0));
        planner::writeCalendarEntry(db, user, key,
                                    {name, type, day, planner::storedDateTime(start),
                                     planner::storedDateTime(start.addSecs(3600)), 1});
        return key;
    }
    // Feeds the food names; starts at 0, so the first food is "Food 1".
    int foods_ = 0;
};
