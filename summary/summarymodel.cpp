/*
 * Reads one athlete's logs over a date range into a Model, lays them out as one row per day and
 * writes those rows to the tmpDate table. readModel runs a Builder in a fixed order. readSources
 * fills the Model's per-source lists, buildDays makes a DayRow for each day of the range and folds
 * the lists into it, and readUnit reads the measurement unit. The food rows with every nutrient
 * are read later, once, by readFoodRows. The listed methods apply the Model's filters to the
 * lists, and buildModel adds the write to the connection's temporary tmpDate.
 */
#include "summary/summarymodel.h"

#include "base/procedures.h"
#include "planner/calendarentries.h"
#include "platform/db/columns.h"
#include "summary/fieldchoices.h"
#include "platform/db/database.h"
#include "platform/text/numtext.h"

#include <QHash>
#include <QLocale>
#include <algorithm>
#include <cmath>
#include <limits>
#include <map>
#include <stdexcept>

namespace summary {

namespace {

// Foods logged under this slot are left out of both food queries, which bind it as their last
// parameter.
constexpr qint64 SavedMealRows = 9999;  // Meal_ID of the foods of saved meals

// The per-day table, in the user file (main) or in the connection's own
// temporary database (temp); the same columns in both.
QString createTmpDate(const char* schema) {
    // IF NOT EXISTS makes a repeated call harmless. The column order here is the order in which
    // InsertTmpDate's values are bound.
    return QStringLiteral("CREATE TABLE IF NOT EXISTS %1.tmpDate (dateS TEXT, feelwell INTEGER, sleep DOUBLE, "
                          "accomplish INTEGER, bmr DOUBLE, calories DOUBLE, difference DOUBLE, water DOUBLE, "
                          "eDuration TEXT, eCals INTEGER, eIntensity INTEGER, eComplete INTEGER, "
                          "sDuration TEXT, sCals DOUBLE, sIntensity INTEGER, sComplete INTEGER)")
        .arg(QString::fromLatin1(schema));
}
const QString InsertTmpDate =
    QStringLiteral("INSERT INTO temp.tmpDate VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)");

// The temporary table exists only after this connection's first write, so this also tells whether
// the first-build setup has run.
bool hasTemporaryTmpDate(const db::Database& user) {
    return user.scalar(QStringLiteral("SELECT count(*) FROM sqlite_temp_master WHERE type = 'table' AND "
                                      "name = 'tmpDate'"))
               .toInt() > 0;
}

// A number, none for a Null. A Null reads as 0, so only a 0 is asked
// further: every question to the cursor takes the connection's lock.
std::optional<double> optionalNumber(const db::RowCursor& r, int column) {
    const double v = r.number(column);
    if (v == 0 && r.isNull(column)) return std::nullopt;
    return v;
}

template <class T>
QVariant variant(const std::optional<T>& v) {
    return v ? QVariant(*v) : QVariant();
}

// A whole number as the log's integer columns are read: the number cut to its whole part.
qint64 whole(const db::RowCursor& r, int column) { return qint64(r.number(column)); }

// Filter names match regardless of case: "Lunch" lists the slot "lunch".
bool sameName(const QString& a, const QString& b) { return a.compare(b, Qt::CaseInsensitive) == 0; }

// The foods of a range, by day and meal slot (the order of the table's index,
// in which a day's calories are summed): with every value the nutrition
// tables show, or only their calories.
const QString& foodQuery(bool everyValue) {
    // Bound as athlete, first day, last day, then SavedMealRows. The rowid keeps the foods of one
    // slot in the order they were entered.
    static const QString where = QStringLiteral(" FROM daily_nutrition WHERE User_ID = ? AND \"Date\" BETWEEN ? AND ? "
                                                "AND Meal_ID <> ? ORDER BY \"Date\", Meal_ID, rowid");
    static const QString calories = QStringLiteral("SELECT \"Date\", calories") + where;
    // Built once. The nutrient columns follow the eleven fixed ones in field-number order, so
    // field k sits at column FoodNutrientColumn + k - 1.
    static const QString values = [] {
        QString s = QStringLiteral("SELECT \"Date\", Meal_ID, Name, Measure, amount, calories, protein, Fat, Carbs, "
                                   "points, Food_ID");
        for (int k = 1; k <= NutrientCount; ++k)
            s += QStringLiteral(", \"%1\"").arg(QString::fromLatin1(nutrientField(k).fieldName));
        return s + where;
    }();
    return everyValue ? values : calories;
}
constexpr int FoodNutrientColumn = 11;  // the first nutrient in foodQuery()

// Sums and averages of one day's workouts, Nulls skipped.
struct DayTotals {
    double hours = 0;
    std::optional<double> calories;
    double intensitySum = 0;
    int intensities = 0;
    double completeSum = 0;
    int completes = 0;

    void add(double h, const std::optional<double>& cals, const std::optional<double>& intensity,
             const std::optional<double>& complete = std::nullopt) {
        hours += h;
        if (cals) calories = calories.value_or(0) + *cals;
        if (intensity) {
            intensitySum += *intensity;
            ++intensities;
        }
        if (complete) {
            completeSum += *complete;
            ++completes;
        }
    }
    // Averages only the workouts that have a value: intensities 3, Null and 5 give 4, and none at
    // all gives 0.
    double intensity() const { return intensities ? intensitySum / intensities : 0; }
    double complete() const { return completes ? completeSum / completes : 0; }
    // The hours as the table's text column keeps them.
    double storedHours() const { return storedNumber(hours).toDouble(); }
};

class Builder {
public:
    // The range's ends as ISO text, the form in which the queries compare the Date column.
    Builder(db::Database& user, Model& model) : user_(user), m_(model) {
        from_ = txt::isoDate(m_.range.start);
        to_ = txt::isoDate(m_.range.end);
    }

    // Each query reads its rows straight from the engine's cursor (no value
    // object per cell): ten years hold tens of thousands of rows.
    void readSources() {
        // The athlete is bound as text for Wellness, WeighIn and Daily_Exercise, and as a number
        // for daily_water and wellness_readings.
        const db::Params byText{m_.athlete, from_, to_};
        const db::Params byNumber{m_.athlete.toLongLong(), from_, to_};
        eachRowInRange(QStringLiteral("SELECT \"Date\", FeelWell, txtFeelWell, Accomplish, txtAccomplish, sleep, "
                                      "wakeup FROM Wellness WHERE User_ID = ? AND \"Date\" BETWEEN ? AND ? "
                                      "ORDER BY \"Date\""),
                       byText, [&](const QDate& day, const db::RowCursor& r) {
                           // FeelWell and Accomplish are true for any nonzero value; a Null sleep
                           // stays none.
                           m_.wellness.push_back({day, whole(r, 1) != 0, r.text(2), whole(r, 3) != 0, r.text(4),
                                                  optionalNumber(r, 5), r.text(6)});
                       });
        eachRowInRange(QStringLiteral("SELECT \"Date\", BMR FROM WeighIn WHERE User_ID = ? AND \"Date\" BETWEEN ? "
                                      "AND ? ORDER BY \"Date\""),
                       byText, [&](const QDate& day, const db::RowCursor& r) {
                           m_.weighIns.push_back({day, optionalNumber(r, 1)});
                       });
        // Only one FoodDay per day that has foods; the full food rows wait for readFoodRows.
        readDayCalories();
        // Meal slots carry no date: every slot of the athlete is read, in slot order.
        for (const db::Row r : user_.select(
                 QStringLiteral("SELECT Meal_ID, meal FROM setup_meals WHERE User_ID = ? "
                                "ORDER BY \"Position\", Meal_ID"),
                 {m_.athlete.toLongLong()}))
            m_.mealSlots.push_back({r.integer(0), r.text(1)});
        eachRowInRange(QStringLiteral("SELECT \"Date\", water FROM daily_water WHERE User_ID = ? AND \"Date\" "
                                      "BETWEEN ? AND ? ORDER BY \"Date\""),
                       byNumber, [&](const QDate& day, const db::RowCursor& r) {
                           m_.water.push_back({day, optionalNumber(r, 1)});
                       });
        eachRowInRange(QStringLiteral("SELECT \"Date\", Name, duration, Intensity, Cals FROM Daily_Exercise "
                                      "WHERE User_ID = ? AND \"Date\" BETWEEN ? AND ? ORDER BY \"Date\", Name"),
                       byText, [&](const QDate& day, const db::RowCursor& r) {
                           const QString duration = r.text(2);
                           m_.endurance.push_back({day, r.text(1), duration, optionalNumber(r, 3),
                                                   optionalNumber(r, 4), hoursOf(duration)});
                       });
        readStrength();
        eachRowInRange(QStringLiteral("SELECT \"Date\", \"time\", Reading, \"Value\", dose, \"Type\" FROM "
                                      "wellness_readings WHERE User_ID = ? AND \"Date\" BETWEEN ? AND ? "
                                      "ORDER BY \"Date\", rowid"),
                       byNumber, [&](const QDate& day, const db::RowCursor& r) {
                           // A Null type becomes -1, which neither listedReadings (type 0) nor
                           // listedMedications (type 1) lists.
                           m_.journal.push_back({day, r.text(1), r.text(2), optionalNumber(r, 3), r.text(4),
                                                 r.isNull(5) ? -1 : whole(r, 5)});
                       });
    }

    void buildDays() {
        // Every day of the range gets a row, with start + i at index i, so at() can index by
        // offset; the sources hold only in-range days.
        const qint64 n = m_.range.days();
        m_.days.resize(std::size_t(n));
        for (qint64 i = 0; i < n; ++i) m_.days[std::size_t(i)].day = m_.range.start.addDays(i);

        for (const WellnessDay& w : m_.wellness) {
            DayRow& d = at(w.day);
            // Yes is stored as -1 and no as 0. Days without a wellness entry keep these fields as
            // the row was created.
            d.feelwell = w.feelWell ? -1 : 0;
            d.sleep = w.sleep.value_or(0);
            d.accomplish = w.accomplish ? -1 : 0;
        }
        // carryBmr must run before the difference below, which reads every day's BMR.
        carryBmr();
        for (const FoodDay& f : m_.foods) at(f.day).calories = f.calories.value_or(0);
        // A missing BMR or calorie count reads as 0: a BMR of 1800 with 2100 eaten gives -300.
        for (DayRow& d : m_.days) d.difference = d.bmr.value_or(0) - d.calories.value_or(0);
        for (const WaterDay& w : m_.water) at(w.day).water = w.water.value_or(0);

        // Keyed by day offset, so only days with workouts get workout columns. A day's workouts
        // are summed, and their intensities averaged.
        std::map<qint64, DayTotals> endurance, strength;
        for (const EnduranceWorkout& e : m_.endurance)
            endurance[offset(e.day)].add(e.hours, e.calories, e.intensity);
        for (const StrengthWorkout& s : m_.strength)
            strength[offset(s.day)].add(s.hours, s.calories, s.intensity, s.complete);
        for (const auto& [i, t] : endurance) {
            DayRow& d = m_.days[std::size_t(i)];
            d.eDuration = t.storedHours();
            d.eCals = txt::toWhole(t.calories.value_or(0));
            d.eIntensity = txt::toWhole(t.intensity());
        }
        for (const auto& [i, t] : strength) {
            DayRow& d = m_.days[std::size_t(i)];
            d.sDuration = t.storedHours();
            // Made whole like the endurance calories, but kept as a double, the type of the sCals
            // column.
            d.sCals = double(txt::toWhole(t.calories.value_or(0)));
            d.sIntensity = txt::toWhole(t.intensity());
            d.sComplete = txt::toWhole(t.complete());
        }
    }

    void readUnit() {
        const db::Rows rows = user_.select(
            QStringLiteral("SELECT personal_measurements FROM User_Info WHERE User_ID = ?"), {m_.athlete.toLongLong()});
        // Without a User_Info row, the unit is left as it was.
        if (!rows.empty()) m_.measurementUnit = rows.first().text(0);
    }

private:
    // Negative for days before the range's start; at() needs an in-range day.
    qint64 offset(const QDate& day) const { return m_.range.start.daysTo(day); }
    // Runs a query whose first column is the date and hands each row dated in
    // the range to `add` with its day: a date stored in another form counts
    // nowhere.
    template <class Add>
    void eachRowInRange(const QString& sql, const db::Params& params, Add&& add) {
        user_.forEachRow(sql, params, [&](const db::RowCursor& r) {
            const QDate day = r.date(0);
            // A date that does not parse, or parses outside the range, is dropped.
            if (day.isValid() && day >= m_.range.start && day <= m_.range.end) add(day, r);
        });
    }
    // Workouts of years repeat a few dozen durations.
    double hoursOf(const QString& duration) {
        const auto found = hours_.constFind(duration);
        if (found != hours_.constEnd()) return *found;
        return *hours_.insert(duration, durationHours(duration));
    }
    DayRow& at(const QDate& day) { return m_.days[std::size_t(offset(day))]; }

    // A day's calories are the sum of its foods', added in the order of the
    // table's index as the log's day total adds them.
    void readDayCalories() {
        // Rows come ordered by date, so a new FoodDay starts whenever the day changes: rows dated
        // d, d and d+1 make two FoodDays. A day whose rows all lack calories keeps calories none.
        // foodRowCount counts every row read, so that readFoodRows can reserve for them.
        eachRowInRange(foodQuery(false), {m_.athlete, from_, to_, SavedMealRows},
                       [&](const QDate& day, const db::RowCursor& r) {
                           ++m_.foodRowCount;
                           if (m_.foods.empty() || m_.foods.back().day != day) m_.foods.push_back({day, std::nullopt});
                           if (const std::optional<double> calories = optionalNumber(r, 1))
                               m_.foods.back().calories = m_.foods.back().calories.value_or(0) + *calories;
                       });
    }

    void readStrength() {
        // The sets of a workout are found by athlete, day and key: keys are unique per athlete only.
        std::map<std::pair<QDate, QString>, std::pair<std::optional<double>, qint64>> sets;
        // Per date and key: sum(Reps), which is none when every rep is Null, and the count of
        // non-Null Sets. These rows skip the range check of eachRowInRange; only the pairs
        // matching a listed workout are used.
        user_.forEachRow(QStringLiteral("SELECT \"Date\", \"Key\", sum(Reps), count(Sets) FROM Daily_Weights "
                                        "WHERE User_ID = ? AND \"Date\" BETWEEN ? AND ? GROUP BY \"Date\", \"Key\""),
                         {m_.athlete, from_, to_}, [&](const db::RowCursor& r) {
                             sets[{r.date(0), r.text(1)}] = {optionalNumber(r, 2), whole(r, 3)};
                         });
        eachRowInRange(QStringLiteral("SELECT \"Date\", \"Key\", Name, duration, Intensity, Cals, Complete FROM "
                                      "calendar WHERE User_ID = ? AND \"Date\" BETWEEN ? AND ? AND WorkoutType = ? "
                                      "ORDER BY \"Date\", Name"),
                       {m_.athlete, from_, to_, planner::TypeStrength}, [&](const QDate& day, const db::RowCursor& r) {
                           StrengthWorkout s;
                           s.day = day;
                           s.key = whole(r, 1);
                           s.name = r.text(2);
                           s.duration = r.text(3);
                           s.intensity = optionalNumber(r, 4);
                           s.calories = optionalNumber(r, 5);
                           s.complete = optionalNumber(r, 6);
                           s.hours = hoursOf(s.duration);
                           // The calendar key is read as a whole number and looked up as its text,
                           // so the workout with key 42 finds the sets stored under "42". Without
                           // a match, its reps and sets stay at their defaults.
                           const auto found = sets.find({s.day, QString::number(s.key)});
                           if (found != sets.end()) {
                               s.reps = found->second.first;
                               s.sets = found->second.second;
                           }
                           m_.strength.push_back(std::move(s));
                       });
    }

    // Days without a weigh-in take the BMR of the latest weigh-in before them
    // in the range; days before the range's first weigh-in, and a range
    // without one, take the first BMR the athlete recorded on or after that
    // day, failing that the last one before it, failing both 0.
    void carryBmr() {
        const qint64 n = qint64(m_.days.size());
        std::vector<qint64> weighDays;  // offsets, ascending
        for (const WeighInDay& w : m_.weighIns) {
            const qint64 i = offset(w.day);
            // A second weigh-in on the same day adds no second offset, and its BMR replaces the
            // first.
            if (!m_.days[std::size_t(i)].bmr) weighDays.push_back(i);
            m_.days[std::size_t(i)].bmr = w.bmr.value_or(0);  // a weigh-in without a BMR counts 0
        }
        std::sort(weighDays.begin(), weighDays.end());
        // With ownDay, a weigh-in day gives its own BMR. Otherwise the lookup takes the BMR of the
        // latest weigh-in strictly before day i, and with none before it, asks the database.
        auto lookup = [&](qint64 i, bool ownDay) -> double {
            if (ownDay && std::binary_search(weighDays.begin(), weighDays.end(), i))
                return *m_.days[std::size_t(i)].bmr;
            const auto earlier = std::lower_bound(weighDays.begin(), weighDays.end(), i);
            if (earlier != weighDays.begin()) return *m_.days[std::size_t(*(earlier - 1))].bmr;
            const QString day = txt::isoDate(m_.days[std::size_t(i)].day);
            // Reached only for the range's first weigh-in day, or for a range without weigh-ins,
            // so at most once per build. These queries skip Null BMRs, while a weigh-in in the
            // range with a Null BMR counts 0.
            for (const QString& sql :
                 {QStringLiteral("SELECT BMR FROM WeighIn WHERE User_ID = ? AND BMR IS NOT NULL AND \"Date\" >= ? "
                                 "ORDER BY \"Date\" LIMIT 1"),
                  QStringLiteral("SELECT BMR FROM WeighIn WHERE User_ID = ? AND BMR IS NOT NULL AND \"Date\" <= ? "
                                 "ORDER BY \"Date\" DESC LIMIT 1")}) {
                const QVariant v = user_.scalar(sql, {m_.athlete, day});
                if (v.isValid()) return v.isNull() ? 0 : v.toDouble();
            }
            ++m_.bmrNotFound;
            return 0;
        };
        // Walks backwards. Take five days with weigh-ins at offsets 1 (BMR 1700) and 3 (BMR 1750):
        // the walk starts with 1750, so day 4 gets 1750. At day 3 it switches to 1700, which day 2
        // takes. At day 1 it asks the database, and day 0 takes the answer.
        double current = lookup(n - 1, true);
        for (qint64 i = n - 1; i >= 0; --i) {
            if (std::binary_search(weighDays.begin(), weighDays.end(), i))
                current = lookup(i, false);
            else
                m_.days[std::size_t(i)].bmr = current;
        }
    }

    // References: the Builder must not outlive the Database or the Model it fills.
    db::Database& user_;
    Model& m_;
    QString from_;
    QString to_;
    QHash<QString, double> hours_;
};

}  // namespace

void readFoodRows(const db::Database& user, Model& model) {
    // Read once per Model: later calls keep the first rows, even if the logs have changed since.
    if (model.foodRowsRead) return;
    // NaN marks a nutrient with no value; FoodRow::nutrient turns it back into none.
    constexpr double Null = std::numeric_limits<double>::quiet_NaN();
    std::vector<FoodRow> rows;
    rows.reserve(model.foodRowCount);  // the same rows, unless the logs changed since the build
    user.forEachRow(foodQuery(true), {model.athlete, txt::isoDate(model.range.start), txt::isoDate(model.range.end),
                                      SavedMealRows},
                    [&](const db::RowCursor& r) {
                        const QDate day = r.date(0);
                        // The same date check as eachRowInRange, so these rows cover the same days
                        // as the FoodDays.
                        if (!day.isValid() || day < model.range.start || day > model.range.end) return;
                        FoodRow f;
                        f.day = day;
                        f.mealId = qint64(r.number(1));
                        f.name = r.text(2);
                        f.measure = r.text(3);
                        f.amount = optionalNumber(r, 4);
                        f.calories = optionalNumber(r, 5);
                        f.protein = optionalNumber(r, 6);
                        f.fat = optionalNumber(r, 7);
                        f.carbs = optionalNumber(r, 8);
                        f.points = optionalNumber(r, 9);
                        if (!r.isNull(10)) f.foodId = qint64(r.number(10));
                        for (int k = 0; k < NutrientCount; ++k) {
                            const int c = FoodNutrientColumn + k;
                            double& v = f.nutrients[std::size_t(k)];
                            // A nutrient held as text is converted as Qt reads a number's text:
                            // text that is not a number gives 0, not none.
                            if (const std::optional<QByteArrayView> text = r.textBytes(c))
                                v = QVariant(QString::fromUtf8(*text)).toDouble();  // a number kept as text
                            else
                                v = optionalNumber(r, c).value_or(Null);
                        }
                        rows.push_back(std::move(f));
                    });
    // The flag is set only after the rows are in place, so an exception during the query leaves it
    // unset.
    model.foodRows = std::move(rows);
    model.foodRowsRead = true;
}

std::optional<double> FoodRow::nutrient(int fNumber) const {
    // Field numbers start at 1 and must not exceed NutrientCount; the array is indexed from 0.
    const double v = nutrients[std::size_t(fNumber - 1)];
    if (std::isnan(v)) return std::nullopt;
    return v;
}

// The positions of feelwell, accomplish, eComplete and sComplete in DayRow::value's numbering.
bool isAnswerColumn(int position) { return position == 1 || position == 3 || position == 11 || position == 15; }

std::optional<double> DayRow::value(int position) const {
    auto d = [](const std::optional<qint64>& v) { return v ? std::optional<double>(double(*v)) : std::nullopt; };
    // Positions 1 to 15 follow tmpDate's columns after dateS. Positions 6, 11 and 15 always give a
    // value, and any position outside 1 to 15 gives none.
    switch (position) {
    case 1: return d(feelwell);
    case 2: return sleep;
    case 3: return d(accomplish);
    case 4: return bmr;
    case 5: return calories;
    case 6: return difference;
    case 7: return water;
    case 8: return eDuration;
    case 9: return d(eCals);
    case 10: return d(eIntensity);
    case 11: return double(eComplete);
    case 12: return sDuration;
    case 13: return sCals;
    case 14: return d(sIntensity);
    case 15: return double(sComplete);
    default: return std::nullopt;
    }
}

std::vector<const EnduranceWorkout*> Model::listedEndurance() const {
    // Each listing keeps the order of the rows as read; with its filter unset, it lists
    // everything.
    std::vector<const EnduranceWorkout*> listed;
    for (const EnduranceWorkout& e : endurance)
        if (!filters.exercise || sameName(e.name, *filters.exercise)) listed.push_back(&e);
    return listed;
}

std::vector<const StrengthWorkout*> Model::listedStrength() const {
    std::vector<const StrengthWorkout*> listed;
    for (const StrengthWorkout& s : strength)
        if (!filters.strength || sameName(s.name, *filters.strength)) listed.push_back(&s);
    return listed;
}

std::vector<const FoodRow*> Model::listedFoods() const {
    std::vector<const FoodRow*> listed;
    listed.reserve(foodRows.size());
    if (!filters.meal) {
        for (const FoodRow& f : foodRows) listed.push_back(&f);
        return listed;
    }
    // Every slot of that name: an athlete may have given two slots one name.
    std::vector<qint64> ids;
    // If no slot has that name, no food is listed.
    for (const MealSlot& s : mealSlots)
        if (sameName(s.meal, *filters.meal)) ids.push_back(s.mealId);
    for (const FoodRow& f : foodRows)
        if (std::find(ids.begin(), ids.end(), f.mealId) != ids.end()) listed.push_back(&f);
    return listed;
}

std::vector<const WellnessDay*> Model::listedWellness() const {
    std::vector<const WellnessDay*> listed;
    // Both filters must hold, and an unset one passes every day.
    for (const WellnessDay& w : wellness)
        if ((!filters.feelWell || w.feelWell == *filters.feelWell) &&
            (!filters.accomplish || w.accomplish == *filters.accomplish))
            listed.push_back(&w);
    return listed;
}

namespace {
std::vector<const JournalEntry*> listedEntries(const std::vector<JournalEntry>& journal, qint64 type,
                                               const std::optional<QString>& name) {
    std::vector<const JournalEntry*> listed;
    // The name filter applies only within the type asked for.
    for (const JournalEntry& e : journal)
        if (e.type == type && (!name || sameName(e.name, *name))) listed.push_back(&e);
    return listed;
}
}  // namespace

std::vector<const JournalEntry*> Model::listedReadings() const { return listedEntries(journal, 0, filters.reading); }

std::vector<const JournalEntry*> Model::listedMedications() const {
    return listedEntries(journal, 1, filters.medication);
}

double Model::exerciseCalories() const {
    double sum = 0;
    // Both sums follow the exercise and strength filters; a Null calorie count adds 0.
    for (const EnduranceWorkout* e : listedEndurance()) sum += e->calories.value_or(0);
    for (const StrengthWorkout* s : listedStrength()) sum += s->calories.value_or(0);
    return sum;
}

double Model::exerciseHours() const {
    double sum = 0;
    for (const EnduranceWorkout* e : listedEndurance()) sum += e->hours;
    for (const StrengthWorkout* s : listedStrength()) sum += s->hours;
    return sum;
}

double Model::caloriesEaten() const {
    double sum = 0;
    // Every food day of the range with the meal filter ignored, unlike NutritionTable::calories.
    for (const FoodDay& f : foods) sum += f.calories.value_or(0);
    return sum;
}

Model readModel(db::Database& user, const QString& athlete, const Range& range, const Filters& filters) {
    // Throws before anything is read. The steps run in this order because buildDays folds the
    // lists that readSources fills.
    if (!range.valid()) throw std::invalid_argument("the summary's range must start on or before its end");
    Model m;
    m.athlete = athlete;
    m.range = range;
    m.filters = filters;
    Builder b(user, m);
    b.readSources();
    b.buildDays();
    b.readUnit();
    return m;
}

// The table is rewritten by every build and read through this connection
// only, so it lives in the connection's temporary database (kept in
// memory, never synced to the file, gone when the connection closes).
// Unqualified names find a temporary table before the file's, so every
// `tmpDate` read through this connection reads it. The file keeps its own
// table of that name and columns as before; the first build of a
// connection creates it when missing and empties it of rows an earlier
// program left there, so no other athlete's figures stay in the file.
void writeTmpDate(db::Database& user, const Model& m) {
    db::Transaction t(user);
    // Only the first build on a connection creates the file's table if it is missing, empties it,
    // and creates the temporary one; later builds go straight to the delete below.
    if (!hasTemporaryTmpDate(user)) {
        user.exec(createTmpDate("main"));
        // Emptied only when it holds rows, so a file without leftovers gets no write.
        if (user.scalar(QStringLiteral("SELECT EXISTS (SELECT 1 FROM main.tmpDate)")).toInt() != 0)
            user.exec(QStringLiteral("DELETE FROM main.tmpDate"));
        user.exec(createTmpDate("temp"));
    }
    // Inside one transaction, the previous build's days are replaced by this build's, one row per
    // day of the range.
    user.exec(QStringLiteral("DELETE FROM temp.tmpDate"));
    db::Statement insert(user, InsertTmpDate);
    // Durations go in as text in storedNumber's form, and a missing one as Null.
    auto text = [](const std::optional<double>& hours) {
        return hours ? QVariant(storedNumber(*hours)) : QVariant();
    };
    for (const DayRow& d : m.days)
        insert.exec({txt::isoDate(d.day), variant(d.feelwell), variant(d.sleep), variant(d.accomplish),
                     variant(d.bmr), variant(d.calories), d.difference, variant(d.water), text(d.eDuration),
                     variant(d.eCals), variant(d.eIntensity), d.eComplete, text(d.sDuration), variant(d.sCals),
                     variant(d.sIntensity), d.sComplete});
    t.commit();
}

// Reads first, then writes; the returned Model is the one written.
Model buildModel(db::Database& user, const QString& athlete, const Range& range, const Filters& filters) {
    Model m = readModel(user, athlete, range, filters);
    writeTmpDate(user, m);
    return m;
}

void clearTmpDate(db::Database& user) {
    // Without a temporary table, nothing is deleted or created, and the file's table is left
    // alone.
    if (hasTemporaryTmpDate(user)) user.exec(QStringLiteral("DELETE FROM temp.tmpDate"));
}

// hoursOf caches this per distinct duration text.
double durationHours(const QString& duration) { return DurationHours(duration); }

QString storedNumber(double value) {
    // Stored with a '.' point whatever the locale: where the point is ',', the text "1,5" becomes
    // "1.5".
    QString text = txt::numberText(value);
    const QString point = QLocale().decimalPoint();
    if (point != QStringLiteral(".")) text.replace(point, QStringLiteral("."));
    return text;
}

QStringList entryNames(const db::Database& user, const QString& athlete, const QString& workoutType) {
    // Names from every date of the athlete's calendar for that type, each listed once, in
    // alphabetical order.
    return db::texts(user,
                     QStringLiteral("SELECT DISTINCT Name FROM calendar WHERE User_ID = ? AND "
                                    "WorkoutType = ? ORDER BY Name"),
                     {athlete, workoutType});
}

QStringList entryNames(const db::Database& user, const QString& athlete, const QString& workoutType,
                       const Range& range) {
    // An invalid range gives no names and runs no query.
    if (!range.valid()) return {};
    return db::texts(user,
                     QStringLiteral("SELECT DISTINCT Name FROM calendar WHERE User_ID = ? AND WorkoutType = ? AND "
                                    "\"Date\" BETWEEN ? AND ? ORDER BY Name"),
                     {athlete, workoutType, txt::isoDate(range.start), txt::isoDate(range.end)});
}

QStringList distanceUnits(const db::Database& user) {
    QStringList units;
    // Units from every user's endurance log, with no athlete filter; empty texts are skipped.
    for (const db::Row r :
         user.select(QStringLiteral("SELECT DISTINCT DistanceUnit FROM Daily_Exercise ORDER BY DistanceUnit")))
        if (!r.text(0).isEmpty()) units << r.text(0);
    return units;
}

}  // namespace summary
