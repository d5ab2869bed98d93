/*
 * Builds the data behind the trend charts: each area's series, list entries, value-filter limits,
 * chart titles, and the rewriting of the typed filter boxes. A series function binds the user, the
 * date range and a choice into SQL, walks the rows with forEachRow, and adds one rounded point per
 * row or per day to a Series. Each point's label comes from pointLabel, and the Series tracks the
 * largest value for axisTop. Small thread-local caches in round1 and wakeupHourOf, plus the
 * per-walk RowUnits, avoid repeating decimal rounding and unit lookups across thousands of rows.
 * prepareStrengthDurations fills calendar.Duration2, which the strength Duration total sums.
 */
#include "trends/trenddata.h"

#include "base/procedures.h"
#include "platform/db/database.h"
#include "platform/text/numtext.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <unordered_map>

namespace trends {

namespace {

// The Meal_ID that the all-meals nutrition sum always leaves out; a chosen meal is matched by its
// own ID instead.
constexpr qint64 LibraryMealID = 9999;

QString iso(const QDate& d) { return txt::isoDate(d); }

// The hours of a stored duration column, read from its bytes when it holds text.
double durationHours(const db::RowCursor& r, int column) {
    // The byte view avoids building a QString per row; columns that do not hold text go through
    // the text() path instead.
    if (const std::optional<QByteArrayView> bytes = r.textBytes(column)) return DurationHours(*bytes);
    return DurationHours(r.text(column));
}

// ConvertUnits for the rows of one walk: the factors are looked up again only
// when a row names another unit than the row before.
class RowUnits {
public:
    explicit RowUnits(const QString& target) : target_(target) {}
    double convert(double value, const db::RowCursor& r, int unitColumn) {
        // A zero stays zero without any factor lookup, so rows with no distance never touch the
        // unit column.
        if (value == 0.0) return 0.0;
        const std::optional<QByteArrayView> bytes = r.textBytes(unitColumn);
        // Without a text view there is nothing to compare against, so each such row goes through
        // the full ConvertUnits call.
        if (!bytes) return ConvertUnits(value, r.text(unitColumn), target_);
        // Only a change of unit text between rows triggers a new lookup; a run of rows in one unit
        // shares one UnitFactors.
        if (!known_ || *bytes != QByteArrayView(unit_)) {
            unit_ = bytes->toByteArray();
            factors_ = ConversionFactors(QString::fromUtf8(unit_), target_);
            known_ = true;
        }
        // A unit pair with no known factors gives 0 for every row in that unit rather than
        // failing.
        return factors_ ? factors_->convert(value) : 0.0;
    }

private:
    QString target_;
    QByteArray unit_;
    std::optional<UnitFactors> factors_;
    bool known_ = false;
};

// Rounded to one decimal, half to even. The decimal rounding is slow and the
// values of a chart repeat (sums of a few durations, whole numbers), so the
// results of the last few thousand distinct values are kept.
double round1(double v) {
    // One cache per thread, so concurrent walks never share it; clearing all of it at 4096 entries
    // bounds its size without tracking age.
    thread_local std::unordered_map<double, double> known;
    if (const auto found = known.find(v); found != known.end()) return found->second;
    if (known.size() >= 4096) known.clear();
    // For example 2.25 rounds to 2.2 and 2.35 to 2.4 under half to even, and each result is stored
    // under its input.
    return known.emplace(v, txt::roundHalfEven(v, 1)).first->second;
}

// The columns of daily_nutrition that hold a nutrient; no other name is ever summed.
const QStringList& nutrientColumns() {
    // nutrientColumn returns only one of these spellings, and that name is pasted into the sum()
    // text rather than bound as a parameter.
    static const QStringList columns{
        "Points", "Calories", "Protein", "Fat", "Carbs", "Fiber", "Sodium", "Potassium", "Calcium", "Iron",
        "Cholesterol", "Sugar", "Caffeine", "Fat-Saturated", "Fat-Monounsaturated", "Fat-Polyunsaturated", "Folate",
        "Vit_A", "Vit_C", "Vit_D", "Vit_E", "Vit_K", "Vit_B6", "Vit_B12", "Niacin", "Thiamin", "Riboflavin",
        "Magnesium", "Zinc", "Phosphorus", "Copper", "Manganese", "Selenium", "Biotin", "Pantothenic acid",
        "Chromium", "Molybdenum", "Chloride"};
    return columns;
}

QString minuteText(int minutes) { return QStringLiteral("%1").arg(minutes, 2, 10, QLatin1Char('0')); }

// Whole minutes of an amount of hours, down or up (a hair of rounding noise ignored).
int wholeMinutes(double hours, bool up) {
    const double m = hours * 60.0;
    // The 1e-7 margin keeps values like 1.5 hours, which may come out as 89.99999 minutes, from
    // flooring to 89 or ceiling to 91.
    return int(up ? std::ceil(m - 1e-7) : std::floor(m + 1e-7));
}

}  // namespace

// Points and labels are pushed in step, so values[i] always pairs with labels[i].
void Series::add(double value, const QDate& day) {
    values.push_back(value);
    labels.append(pointLabel(day));
    largest = std::max(largest, value);
}

// The top leaves a tenth of headroom above the largest point, for example 55 for a largest value
// of 50; series peaking at 1 or less get a top of 1.
double axisTop(const Series& series) { return series.largest > 1 ? 1.1 * series.largest : 1.0; }

QString pointLabel(const QDate& day) {
    // An invalid date gives an empty label, not a formatted one.
    if (!day.isValid()) return {};
    int y = 0, m = 0, d = 0;
    day.getDate(&y, &m, &d);
    // Negative years take the slower Qt formatter, since the digit arithmetic below assumes
    // non-negative parts.
    if (y < 0) return day.toString(QStringLiteral("dd-MM-yy"));
    // Written digit by digit: a ten-year chart labels thousands of points.
    const char16_t label[8] = {char16_t(u'0' + d / 10), char16_t(u'0' + d % 10), u'-',
                               char16_t(u'0' + m / 10), char16_t(u'0' + m % 10), u'-',
                               char16_t(u'0' + y / 10 % 10), char16_t(u'0' + y % 10)};
    // Day, month and the last two digits of the year, two digits each and joined by dashes, which
    // matches the dd-MM-yy form of the fallback.
    return QString(reinterpret_cast<const QChar*>(label), 8);
}

// ---------------------------------------------------------------- nutrition

QStringList nutrientEntries(db::Database& user) {
    // These five come first and always appear; a user database without Nutrient_Display shows only
    // them.
    QStringList entries{"Points", "Calories", "Protein", "Fat", "Carbs"};
    if (!user.tableExists(QStringLiteral("Nutrient_Display"))) return entries;
    // Display names in fNumber order, with rowid breaking ties so the list order is stable.
    for (const db::Row r : user.select(QStringLiteral("SELECT name FROM Nutrient_Display ORDER BY fNumber, rowid")))
        entries << r.text(0);
    return entries;
}

QString nutrientColumn(db::Database& user, const QString& entry) {
    // With no Nutrient_Display row for the entry, the entry text itself is taken as the column
    // name.
    QString column = entry;
    if (user.tableExists(QStringLiteral("Nutrient_Display"))) {
        const QVariant field =
            user.scalar(QStringLiteral("SELECT fieldName FROM Nutrient_Display WHERE name = ?"), {entry});
        if (field.isValid()) column = field.toString();
    }
    for (const QString& c : nutrientColumns())
        if (c.compare(column, Qt::CaseInsensitive) == 0) return c;
    // An unknown column is an error rather than an empty series, so the caller's guard shows it.
    throw std::runtime_error(QStringLiteral("No nutrient is kept as \"%1\".").arg(column).toStdString());
}

Series nutritionSeries(db::Database& user, const QString& userId, const Range& range, const NutritionChoice& c) {
    Series s;
    auto point = [&s](const db::RowCursor& r) {
        // Days whose value or sum is null add no point, so gaps in the data stay gaps instead of
        // zeros.
        if (!r.isNull(1)) s.add(round1(r.number(1)), r.date(0));
    };
    if (c.water) {
        QString sql = QStringLiteral("SELECT \"Date\", water FROM daily_water WHERE User_ID = ? AND \"Date\" BETWEEN ? AND ? ");
        db::Params p{userId.toLongLong(), iso(range.start), iso(range.end)};
        // Each bound is applied only when the filter is on and that bound was given, so either end
        // can stay open.
        if (c.useFilter && c.lower) {
            sql += QStringLiteral("AND water >= ? ");
            p.push_back(*c.lower);
        }
        if (c.useFilter && c.upper) {
            sql += QStringLiteral("AND water <= ? ");
            p.push_back(*c.upper);
        }
        // Water is read one row per day as stored; it is not summed.
        user.forEachRow(sql + QStringLiteral("ORDER BY \"Date\""), p, point);
        return s;
    }
    // Resolved before building the SQL, so an unknown nutrient throws before any query runs.
    const QString column = nutrientColumn(user, c.nutrient);
    // Foods of one day are summed per date, giving one point per day.
    QString sql = QStringLiteral("SELECT \"Date\", sum(\"%1\") FROM daily_nutrition WHERE User_ID = ? ").arg(column);
    db::Params p{userId};
    if (c.meal) {
        // The athlete's own slot of that name; a slot that is gone finds no food.
        const QVariant meal = user.scalar(
            QStringLiteral("SELECT Meal_ID FROM setup_meals WHERE meal = ? AND User_ID = ?"), {*c.meal, userId.toLongLong()});
        sql += QStringLiteral("AND Meal_ID = ? ");
        // A slot that no longer exists binds 0, so the query still runs and simply matches
        // nothing.
        p.push_back(meal.isValid() ? meal.toLongLong() : qint64(0));
    } else {
        sql += QStringLiteral("AND Meal_ID <> ? ");
        p.push_back(LibraryMealID);
    }
    sql += QStringLiteral("AND \"Date\" BETWEEN ? AND ? GROUP BY \"Date\" ORDER BY \"Date\"");
    p.push_back(iso(range.start));
    p.push_back(iso(range.end));
    user.forEachRow(sql, p, point);
    return s;
}

Limits waterLimits(db::Database& user, const QString& userId, const Range& range) {
    const db::Rows r = user.select(
        QStringLiteral("SELECT min(water), max(water) FROM daily_water WHERE User_ID = ? AND \"Date\" BETWEEN ? AND ?"),
        {userId.toLongLong(), iso(range.start), iso(range.end)});
    auto text = [&](int column) {
        // No rows or a null aggregate (no water in range) gives "0" for that bound.
        return r.empty() || r.first().isNull(column) ? QStringLiteral("0") : txt::numberText(r.first().number(column));
    };
    return {text(0), text(1)};
}

QString nutritionTitle(const QString& measure, const QString& nutrient, const QString& meal, bool allMeals) {
    // For example measure "Total", nutrient "Protein" and allMeals give "Total - Protein - All
    // meals"; otherwise the meal name replaces the last part.
    return measure + QStringLiteral(" - ") + nutrient + (allMeals ? QStringLiteral(" - All meals") : QStringLiteral(" - ") + meal);
}

// ---------------------------------------------------------------- exercise

QStringList exerciseNames(db::Database& user, const QString& userId, const Range& range) {
    QStringList names;
    // Names come from calendar entries of type Exercise in the range, each once and sorted,
    // whether or not Daily_Exercise holds a row for them.
    user.forEachRow(QStringLiteral("SELECT DISTINCT Name FROM calendar WHERE User_ID = ? AND WorkoutType = 'Exercise' "
                                   "AND \"Date\" BETWEEN ? AND ? ORDER BY Name"),
                    {userId, iso(range.start), iso(range.end)}, [&](const db::RowCursor& r) { names << r.text(0); });
    return names;
}

bool measureHasUnit(int measure) {
    // Only distance and speed carry a unit; exerciseTitle appends the unit for exactly these
    // measures.
    return measure == PlannedDistance || measure == ActualDistance || measure == PlannedSpeed || measure == ActualSpeed;
}

Series exerciseSeries(db::Database& user, const QString& userId, const Range& range, const ExerciseChoice& c) {
    // Column positions matter: the switch below and RowUnits read them by index, with 6 holding
    // the unit of both distances.
    QString sql = QStringLiteral("SELECT \"Date\", StartHeart, EndHeart, Cals, Distance, PlannedDistance, DistanceUnit, "
                                 "duration, PlannedDuration, Intensity FROM Daily_Exercise WHERE User_ID = ? ");
    db::Params p{userId};
    // An empty exercise name means all exercises.
    if (!c.exercise.isEmpty()) {
        sql += QStringLiteral("AND Name = ? ");
        p.push_back(c.exercise);
    }
    // No grouping: each session is its own point, and sessions of one day follow their StartTime.
    sql += QStringLiteral("AND \"Date\" BETWEEN ? AND ? ORDER BY \"Date\", StartTime");
    p.push_back(iso(range.start));
    p.push_back(iso(range.end));
    Series s;
    RowUnits units(c.unit);
    // One RowUnits per walk, so consecutive rows in the same unit share their factors.
    user.forEachRow(sql, p, [&](const db::RowCursor& r) {
        auto converted = [&](int column) { return units.convert(r.number(column), r, 6); };
        auto speed = [&](int distance, int duration) {
            const double hours = durationHours(r, duration);
            // Speed is converted distance over hours, for example 10 km in 0.5 h gives 20; a zero
            // duration gives 0 instead of dividing by zero.
            return hours == 0 ? 0.0 : converted(distance) / hours;
        };
        double v = 0;
        switch (c.measure) {
        case AverageHeartRate: v = r.number(1); break;
        case CaloriesBurned: v = r.number(3); break;
        case PlannedDistance: v = converted(5); break;
        case ActualDistance: v = converted(4); break;
        case PlannedDuration: v = durationHours(r, 8); break;
        case ActualDuration: v = durationHours(r, 7); break;
        case ExerciseIntensity: v = r.number(9); break;
        case MaximumHeartRate: v = r.number(2); break;
        case PlannedSpeed: v = speed(5, 8); break;
        case ActualSpeed: v = speed(4, 7); break;
        // A measure outside the switch plots 0 for every session.
        default: break;
        }
        s.add(round1(v), r.date(0));
    });
    return s;
}

QString exerciseTitle(const QString& exercise, const QString& measure, const QString& unit, int measurePosition) {
    QString t = (exercise.isEmpty() ? QStringLiteral("All exercises") : exercise) + QStringLiteral(" - ") + measure;
    // For example an empty exercise with "Actual Distance" and "km" gives "All exercises - Actual
    // Distance (km)".
    if (measureHasUnit(measurePosition)) t += QStringLiteral(" (") + unit + u')';
    return t;
}

// ---------------------------------------------------------------- strength

QStringList strengthDetails(db::Database& user, const QString& userId, int measure, const QString& workout) {
    QString column;
    // Only the by-group and by-exercise measures have a detail list; every other measure returns
    // an empty list.
    if (measure == RepsByMuscleGroup || measure == WeightByMuscleGroup) column = QStringLiteral("muscle_group");
    else if (measure == RepsByExercise || measure == WeightByExercise) column = QStringLiteral("exercise");
    else return {};
    // The column is one of two fixed names, so only those can reach the SELECT text.
    QString sql = QStringLiteral("SELECT DISTINCT %1 FROM Daily_Weights WHERE User_ID = ? ").arg(column);
    db::Params p{userId};
    if (!workout.isEmpty()) {
        sql += QStringLiteral("AND Name = ? ");
        p.push_back(workout);
    }
    QStringList items;
    // Detail lists span all dates of the user (and of the workout when given), not just the
    // chart's range.
    user.forEachRow(sql + QStringLiteral("ORDER BY %1").arg(column), p, [&](const db::RowCursor& r) { items << r.text(0); });
    return items;
}

// The Duration measure sums Duration2, so that column must hold the hours of each strength entry
// in the range before the series is read.
void prepareStrengthDurations(db::Database& user, const QString& userId, const Range& range) {
    struct Entry {
        qint64 rowId;
        double hours;
    };
    std::vector<Entry> entries;
    user.forEachRow(QStringLiteral("SELECT rowid, duration, Duration2 FROM calendar WHERE User_ID = ? AND "
                                   "WorkoutType = 'Strength' AND \"Date\" BETWEEN ? AND ?"),
                    {userId, iso(range.start), iso(range.end)}, [&](const db::RowCursor& r) {
                        // The stored duration text is turned into hours here once, so the query
                        // can add them with sum().
                        const double hours = durationHours(r, 1);
                        // Only what changed is written.
                        if (r.isNull(2) || r.number(2) != hours) entries.push_back({qint64(r.number(0)), hours});
                    });
    // When nothing differs, no transaction is opened and nothing is written.
    if (entries.empty()) return;
    // Every update is written inside one transaction and committed together; the prepared
    // statement is reused for each row.
    db::Transaction t(user);
    db::Statement write(user, QStringLiteral("UPDATE calendar SET Duration2 = ? WHERE rowid = ?"));
    for (const Entry& e : entries) write.exec({e.hours, e.rowId});
    t.commit();
}

namespace {

// The per-day measures come first in the measure order; everything after them reads Daily_Weights.
bool perDay(int measure) { return measure <= StrengthIntensity; }

// The query of a strength measure: the day or workout total as column 1.
std::pair<QString, db::Params> strengthQuery(const QString& userId, const Range& range, const StrengthChoice& c) {
    QString sql;
    db::Params p;
    if (perDay(c.measure)) {
        // Indexed by the measure itself, so the first four measures must keep this order:
        // calories, completion, duration, intensity.
        static const char* const totals[] = {"sum(Cals)", "avg(Complete)", "sum(Duration2)", "avg(Intensity)"};
        sql = QStringLiteral("SELECT \"Date\", %1 FROM calendar WHERE WorkoutType = 'Strength' AND User_ID = ? ")
                  .arg(QLatin1String(totals[c.measure]));
        p.push_back(userId);
        // For Completed, a detail index of 1 keeps completed entries and 2 keeps the rest; any
        // other index keeps all.
        if (c.measure == Completed && c.detailIndex == 1) sql += QStringLiteral("AND Complete <> 0 ");
        if (c.measure == Completed && c.detailIndex == 2) sql += QStringLiteral("AND Complete = 0 ");
    } else {
        const bool reps = c.measure <= RepsByExercise;
        sql = QStringLiteral("SELECT \"Date\", %1 FROM Daily_Weights WHERE User_ID = ? ")
                  .arg(reps ? QStringLiteral("sum(Reps)") : QStringLiteral("sum(weight)"));
        p.push_back(userId);
        const int kind = (c.measure - RepsByWorkout) % 3;  // 0 workout, 1 muscle group, 2 exercise
        if (kind == 1) sql += QStringLiteral("AND muscle_group = ? ");
        if (kind == 2) sql += QStringLiteral("AND exercise = ? ");
        // The detail is bound only when a filter on muscle group or exercise was added, keeping
        // the parameters aligned with the placeholders.
        if (kind != 0) p.push_back(c.detail);
    }
    if (!c.workout.isEmpty()) {
        sql += QStringLiteral("AND Name = ? ");
        p.push_back(c.workout);
    }
    sql += QStringLiteral("AND \"Date\" BETWEEN ? AND ? ");
    p.push_back(iso(range.start));
    p.push_back(iso(range.end));
    // Workouts of one day in the order they were done.
    sql += perDay(c.measure) ? QStringLiteral("GROUP BY \"Date\" ORDER BY \"Date\"")
                             : QStringLiteral("GROUP BY \"Date\", \"Key\" ORDER BY \"Date\", min(StartTime), \"Key\"");
    return {sql, p};
}

}  // namespace

Series strengthSeries(db::Database& user, const QString& userId, const Range& range, const StrengthChoice& c) {
    const auto [sql, params] = strengthQuery(userId, range, c);
    // The caller's filter applies only to calories, intensity and duration; other measures ignore
    // the limits.
    const bool limited = c.useFilter && (c.measure == StrengthCalories || c.measure == StrengthIntensity);
    const bool timed = c.useFilter && c.measure == Duration;
    Series s;
    user.forEachRow(sql, params, [&](const db::RowCursor& r) {
        double v = r.number(1);
        if (c.measure == Completed) v = v < 0 ? 1 : 0;
        if (limited) {
            // With the filter on and neither limit set, no point is added.
            if (!c.lower && !c.upper) return;
            if (c.lower && v < *c.lower) return;
            if (c.upper && v > *c.upper) return;
        }
        if (timed && (v < c.lower.value_or(0) || v > c.upper.value_or(0))) return;
        // Each surviving row adds a point, which for the weight measures is one per day and Key.
        s.add(round1(v), r.date(0));
    });
    return s;
}

std::optional<Limits> strengthLimits(db::Database& user, const QString& userId, const Range& range, int measure,
                                     const QString& workout) {
    // Only the three filtered measures have limits; any other measure gives none.
    if (measure != StrengthCalories && measure != Duration && measure != StrengthIntensity) return std::nullopt;
    StrengthChoice c;
    c.measure = measure;
    c.workout = workout;
    const auto [sql, params] = strengthQuery(userId, range, c);
    // hi starts at 0 and lo starts high, so the first row sets both.
    double lo = measure == StrengthIntensity ? 10 : 1e9, hi = 0;
    bool any = false;
    user.forEachRow(sql, params, [&](const db::RowCursor& r) {
        const double v = r.number(1);
        lo = std::min(lo, v);
        hi = std::max(hi, v);
        any = true;
    });
    // Calories with no rows report 0 as the lower bound instead of the starting value.
    if (measure == StrengthCalories) return Limits{txt::numberText(any ? lo : 0), txt::numberText(hi)};
    if (measure == StrengthIntensity)
        return Limits{txt::numberText(std::floor(lo + 1e-9)), txt::numberText(std::ceil(hi - 1e-9))};
    auto box = [](double hours, bool up) {
        const int m = wholeMinutes(hours, up);
        // Duration bounds become HHMM box text, for example 1.5 hours gives 90 minutes and "0130";
        // the lower bound rounds down, the upper up.
        return minuteText(m / 60) + minuteText(m % 60);
    };
    return Limits{box(any ? lo : 0, false), box(hi, true)};
}

QString strengthTitle(const QString& workout, const QString& measure, int measurePosition, const QString& detail,
                      int detailIndex) {
    QString t = (workout.isEmpty() ? QStringLiteral("All strength workouts") : workout) + QStringLiteral(" - ") + measure;
    switch (measurePosition) {
    case StrengthCalories: return t + QStringLiteral(" - All Calories Burned");
    case Duration: return t + QStringLiteral(" - All Duration");
    case StrengthIntensity: return t + QStringLiteral(" - All Intensity");
    case Completed:
        // A Completed chart names its chosen answer only for indexes 1 and 2, matching the two
        // filters in strengthQuery.
        return t + QStringLiteral(" - ") + (detailIndex == 1 || detailIndex == 2 ? detail : QStringLiteral("Completed and uncompleted"));
    case RepsByMuscleGroup:
    case RepsByExercise:
    case WeightByMuscleGroup:
    // A negative detail index means no detail is chosen, so the title stops at the measure.
    case WeightByExercise: return detailIndex >= 0 ? t + QStringLiteral(" - ") + detail : t;
    default: return t;
    }
}

QString cleanDurationBox(const QString& text) {
    // The tens digit of the minutes is capped at 5, for example "0172" becomes "0152"; the hours
    // are rewritten as two digits.
    if (text.size() >= 3 && text[2] >= u'6' && text[2] <= u'9')
        return minuteText(int(txt::val(text.left(2)))) + u'5' + text.right(1);
    return text;
}

// The four-digit box text is split into "HH:MM" for TimeToHours, for example "0130" is passed as
// "01:30".
double durationBoxHours(const QString& text) { return TimeToHours(text.left(2) + u':' + text.right(2)); }

// ---------------------------------------------------------------- wellness

QString shortReadingName(const QString& stored) {
    // Keeps whatever follows the 16 characters of "Body Temperature" after the shorter name.
    if (stored.startsWith(QStringLiteral("Body Temperature"))) return QStringLiteral("Body Temp") + stored.mid(16);
    // Names beginning with "Resting" that are longer than 18 characters keep their text after the
    // 18th character behind "RHR"; shorter ones stay as stored.
    if (stored.startsWith(QStringLiteral("Resting")) && stored.size() > 18) return QStringLiteral("RHR") + stored.mid(18);
    return stored;
}

namespace {
QStringList readingNames(db::Database& user, const QString& userId, const Range& range, int type) {
    QStringList names;
    // Type 0 rows are readings and type 1 rows are medications; only names with rows in the range
    // are listed.
    user.forEachRow(QStringLiteral("SELECT DISTINCT Reading FROM wellness_readings WHERE \"Type\" = ? AND User_ID = ? "
                                   "AND \"Date\" BETWEEN ? AND ? ORDER BY Reading"),
                    {type, userId.toLongLong(), iso(range.start), iso(range.end)},
                    [&](const db::RowCursor& r) { names << r.text(0); });
    return names;
}
}  // namespace

std::vector<ReadingEntry> readingEntries(db::Database& user, const QString& userId, const Range& range) {
    std::vector<ReadingEntry> entries;
    // Each entry pairs the shown short name with the stored name, which is the one the queries
    // must bind.
    for (const QString& name : readingNames(user, userId, range, 0)) entries.push_back({shortReadingName(name), name});
    return entries;
}

QStringList medicationNames(db::Database& user, const QString& userId, const Range& range) {
    return readingNames(user, userId, range, 1);
}

namespace {
// "H:MM AM" or "HH:MM PM" (the form the journal stores): the hour and the
// minutes; none for any other form.
template <class Char>
std::optional<std::pair<int, int>> plainWakeup(const Char* t, qsizetype n) {
    // For example "7:05 AM" has 7 characters and gives (7, 5), and "10:30 PM" has 8 and gives (10,
    // 30); the checks run from the end so both lengths share them.
    if (n != 7 && n != 8) return std::nullopt;
    auto digit = [&](qsizetype i) { return t[i] >= '0' && t[i] <= '9' ? int(t[i] - '0') : -1; };
    if (t[n - 6] != ':' || t[n - 3] != ' ' || (t[n - 2] != 'A' && t[n - 2] != 'P') || t[n - 1] != 'M')
        return std::nullopt;
    const int h1 = digit(0), h2 = n == 8 ? digit(1) : 0, m1 = digit(n - 5), m2 = digit(n - 4);
    // A non-digit anywhere rejects the text, and the caller falls back to the general parse.
    if (h1 < 0 || h2 < 0 || m1 < 0 || m2 < 0) return std::nullopt;
    return std::pair(n == 8 ? h1 * 10 + h2 : h1, m1 * 10 + m2);
}

// The hour of the day of a plain wake-up time, as wakeupHour() computes it.
double wakeupHourOf(int hour, int minutes, bool pm) {
    // A journal repeats a few wake-up times, and the decimal rounding is the slow part.
    thread_local std::unordered_map<int, double> known;
    // The key packs hour, minutes and AM/PM; with two digits each, the cache can hold only a
    // bounded number of keys.
    const int key = (hour * 100 + minutes) * 2 + (pm ? 1 : 0);
    if (const auto found = known.find(key); found != known.end()) return found->second;
    double h = txt::roundHalfEven(double(hour) + double(minutes) / 60.0 + 0.0 / 3600.0, 2);
    // 12 PM stays 12 and 12 AM becomes 0; for example 7:05 PM gives 7.08 and then 19.08.
    if (pm && hour != 12) h += 12;
    if (!pm && hour == 12) h -= 12;
    return known.emplace(key, txt::roundHalfEven(h, 2)).first->second;
}

// The wake-up hour of a row's stored time, read from its bytes when it holds text.
std::optional<double> wakeupHour(const db::RowCursor& r, int column) {
    // Empty text has no wake-up time; any other text that fails the plain check is parsed from its
    // QString.
    if (const std::optional<QByteArrayView> bytes = r.textBytes(column)) {
        if (bytes->isEmpty()) return std::nullopt;
        if (const auto plain = plainWakeup(bytes->data(), bytes->size()))
            return wakeupHourOf(plain->first, plain->second, (*bytes)[bytes->size() - 2] == 'P');
    }
    return trends::wakeupHour(r.text(column));
}
}  // namespace

std::optional<double> wakeupHour(const QString& stored) {
    if (stored.isEmpty()) return std::nullopt;
    if (const auto plain = plainWakeup(stored.utf16(), stored.size()))
        return wakeupHourOf(plain->first, plain->second, stored[stored.size() - 2] == u'P');
    // The general form drops the last three characters (the space and AM or PM) and pads a
    // one-digit hour, so "7:05" becomes "07:05".
    QString t = stored.left(stored.size() - 3);
    if (t.size() == 4) t.prepend(u'0');
    double h = TimeToHours(t);
    // The hour before the colon decides the AM/PM shift, using the same rule as wakeupHourOf.
    const int hour = int(txt::val(stored.section(u':', 0, 0)));
    if (stored.endsWith(QStringLiteral("PM")) && hour != 12) h += 12;
    if (stored.endsWith(QStringLiteral("AM")) && hour == 12) h -= 12;
    return txt::roundHalfEven(h, 2);
}

double timeBoxHour(const QString& text) {
    const QString digits = text.left(4);
    // Box text is HHMM followed by A or P, for example "0705P" reads as 07:05 and then shifts to
    // 19:05.
    double h = TimeToHours(digits.left(2) + u':' + digits.mid(2, 2));
    const int hour = int(txt::val(digits.left(2)));
    if (text.endsWith(u'P') && hour != 12) h += 12;
    if (text.endsWith(u'A') && hour == 12) h -= 12;
    return h;
}

QString timeBoxText(double hours, bool up) {
    // For example 19.08 hours rounded up gives 1145 minutes, that is hour 19 and minute 5, written
    // as "0705P"; zero hours gives "1200A".
    const int m = wholeMinutes(hours, up);
    const int h = m / 60, minutes = m % 60;
    QString hour, letter;
    if (h == 0) hour = QStringLiteral("12"), letter = QStringLiteral("A");
    else if (h < 12) hour = minuteText(h), letter = QStringLiteral("A");
    else if (h == 12) hour = QStringLiteral("12"), letter = QStringLiteral("P");
    else hour = minuteText(h - 12), letter = QStringLiteral("P");
    return hour + minuteText(minutes) + letter;
}

QString cleanTimeBox(const QString& text) {
    // Each rewrite is judged again from the start, as the box's handler runs
    // again for the text it writes.
    QString t = text;
    // At most eight passes, and each pass ends early once a rewrite leaves the text unchanged.
    for (int guard = 0; guard < 8; ++guard) {
        const QString before = t;
        const QChar last = t.isEmpty() ? QChar() : t.back();
        if (last != u'A' && last != u'P') {
            // A missing or lower-case letter is replaced: "p" becomes "P" and anything else
            // becomes "A"; text beyond the first four characters is dropped.
            t = t.left(4) + (last == u'p' ? u'P' : u'A');
            continue;
        }
        const int hour = int(txt::val(t.left(2)));
        if (hour > 12) {
            // An hour above 12 starting with 2 to 9 loses its first digit and turns PM, for
            // example "2130A" becomes "1130P"; hours from 13 to 19 become "12" with their minutes
            // and PM.
            if (t[0] > u'1') t = u'1' + QStringLiteral("%1").arg(int(txt::val(t.mid(1, 3))), 3, 10, QLatin1Char('0')) + u'P';
            else t = QStringLiteral("12") + minuteText(int(txt::val(t.mid(2, 2)))) + u'P';
        } else if (hour == 0 && t.left(2).trimmed() == t.left(2) && txt::isNumeric(t.left(2))) {
            // A typed hour of 00 becomes 12 AM with the same minutes.
            t = QStringLiteral("12") + minuteText(int(txt::val(t.mid(2, 2)))) + u'A';
        } else if (t.size() >= 3 && t[2] >= u'6' && t[2] <= u'9') {
            // Minutes with a tens digit of 6 to 9 have that digit capped at 5, keeping the hour
            // and the letter.
            t = minuteText(hour) + u'5' + t.right(2);
        }
        if (t == before) break;
    }
    return t;
}

Series wellnessSeries(db::Database& user, const QString& userId, const Range& range, const WellnessChoice& c) {
    Series s;
    // Parameters follow the journal queries' placeholder order: the two dates, then the user.
    const db::Params journal{iso(range.start), iso(range.end), userId};
    if (c.group == FeelWellGroup) {
        if (c.measure == AccomplishGoals || c.measure == FeelWell) {
            const QString column = c.measure == AccomplishGoals ? QStringLiteral("Accomplish") : QStringLiteral("FeelWell");
            QString answer;
            // Detail 1 keeps the days answered yes and detail 2 the days answered no; each kept
            // day plots 1 or 0.
            if (c.detail == 1) answer = QStringLiteral("AND %1 <> 0 ").arg(column);
            if (c.detail == 2) answer = QStringLiteral("AND %1 = 0 ").arg(column);
            user.forEachRow(QStringLiteral("SELECT \"Date\", %1 FROM Wellness WHERE \"Date\" BETWEEN ? AND ? %2AND User_ID = ? "
                                           "ORDER BY \"Date\"").arg(column, answer),
                            journal, [&](const db::RowCursor& r) { s.add(r.number(1) != 0 ? 1 : 0, r.date(0)); });
        } else if (c.measure == HoursOfSleep) {
            QString sql = QStringLiteral("SELECT \"Date\", sleep FROM Wellness WHERE \"Date\" BETWEEN ? AND ? AND User_ID = ? ");
            db::Params p = journal;
            if (c.useFilter && c.sleepLower) {
                sql += QStringLiteral("AND sleep >= ? ");
                p.push_back(*c.sleepLower);
            }
            // An upper limit under the lower one is left out.
            if (c.useFilter && c.sleepUpper && (!c.sleepLower || *c.sleepLower <= *c.sleepUpper)) {
                sql += QStringLiteral("AND sleep <= ? ");
                p.push_back(*c.sleepUpper);
            }
            user.forEachRow(sql + QStringLiteral("ORDER BY \"Date\""), p, [&](const db::RowCursor& r) {
                const double v = r.number(1);
                // Nights stored as 0 sleep are skipped, matching sleepLimits, which also ignores
                // zeros.
                if (v != 0) s.add(v, r.date(0));
            });
        } else if (c.measure == WakeupTime) {
            user.forEachRow(
                QStringLiteral("SELECT \"Date\", wakeup FROM Wellness WHERE \"Date\" BETWEEN ? AND ? AND User_ID = ? ORDER BY \"Date\""),
                journal, [&](const db::RowCursor& r) {
                    const std::optional<double> h = wakeupHour(r, 1);
                    if (!h) return;
                    // An unparsable time is skipped before filtering; with the filter on, each
                    // given bound removes times outside it.
                    if (c.useFilter && ((c.wakeLower && *c.wakeLower > *h) || (c.wakeUpper && *c.wakeUpper < *h))) return;
                    s.add(*h, r.date(0));
                });
        }
        return s;
    }
    // The reading or medication is bound by its stored name, after the dates and the numeric user
    // ID.
    const db::Params entry{iso(range.start), iso(range.end), userId.toLongLong(), c.name};
    if (c.group == ReadingsGroup) {
        // Detail 1 adds a reading's values per day; any other detail plots each reading on its
        // own, in the order it was stored.
        const QString sql = c.detail == 1
            ? QStringLiteral("SELECT \"Date\", sum(\"Value\") FROM wellness_readings WHERE \"Date\" BETWEEN ? AND ? AND "
                             "User_ID = ? AND Reading = ? AND \"Type\" = 0 GROUP BY \"Date\" ORDER BY \"Date\"")
            : QStringLiteral("SELECT \"Date\", \"Value\" FROM wellness_readings WHERE \"Date\" BETWEEN ? AND ? AND "
                             "User_ID = ? AND Reading = ? AND \"Type\" = 0 ORDER BY \"Date\", rowid");
        user.forEachRow(sql, entry, [&](const db::RowCursor& r) { s.add(round1(r.number(1)), r.date(0)); });
        return s;
    }
    // Medications: the doses that are numbers, each, or added up per day.
    QDate day;
    double sum = 0;
    bool any = false;
    // Emits the day being summed, but only if at least one numeric dose was seen, then resets for
    // the next day.
    auto closeDay = [&] {
        if (any) s.add(round1(sum), day);
        sum = 0;
        any = false;
    };
    user.forEachRow(QStringLiteral("SELECT \"Date\", dose FROM wellness_readings WHERE \"Date\" BETWEEN ? AND ? AND "
                                   "User_ID = ? AND Reading = ? AND \"Type\" = 1 ORDER BY \"Date\", rowid"),
                    entry, [&](const db::RowCursor& r) {
                        const QString dose = r.text(1);
                        const QDate d = r.date(0);
                        if (c.detail != 1) {
                            // Without per-day sums, each numeric dose is its own point and
                            // non-numeric doses are skipped.
                            if (txt::isNumeric(dose)) s.add(round1(txt::val(dose.trimmed())), d);
                            return;
                        }
                        // Rows come ordered by date, so a change of date closes the previous day's
                        // sum.
                        if (d != day) closeDay();
                        day = d;
                        if (txt::isNumeric(dose)) {
                            sum += round1(txt::val(dose.trimmed()));
                            any = true;
                        }
                    });
    // The last day is still open after the walk and is closed here.
    if (c.detail == 1) closeDay();
    return s;
}

Limits sleepLimits(db::Database& user, const QString& userId, const Range& range) {
    // Zero nights are left out, so the lower bound is the shortest recorded sleep.
    const db::Rows r = user.select(QStringLiteral("SELECT min(sleep), max(sleep) FROM Wellness WHERE sleep <> 0 AND "
                                                  "\"Date\" BETWEEN ? AND ? AND User_ID = ?"),
                                   {iso(range.start), iso(range.end), userId});
    auto text = [&](int column) {
        return r.empty() || r.first().isNull(column) ? QStringLiteral("0") : txt::numberText(r.first().number(column));
    };
    return {text(0), text(1)};
}

Limits wakeupLimits(db::Database& user, const QString& userId, const Range& range) {
    double lo = 25, hi = 0;
    user.forEachRow(QStringLiteral("SELECT wakeup FROM Wellness WHERE \"Date\" BETWEEN ? AND ? AND User_ID = ?"),
                    {iso(range.start), iso(range.end), userId}, [&](const db::RowCursor& r) {
                        if (const std::optional<double> h = wakeupHour(r, 0)) {
                            lo = std::min(lo, *h);
                            hi = std::max(hi, *h);
                        }
                    });
    // The earliest time rounds down and the latest rounds up to whole minutes, as HHMM plus A or
    // P.
    return {timeBoxText(lo, false), timeBoxText(hi, true)};
}

QString wellnessTitle(const QString& group, const QString& measure, const std::optional<QString>& detail) {
    QString t = group + QStringLiteral(" - ") + measure;
    // A detail is appended only when one is given.
    if (detail) t += QStringLiteral(" - ") + *detail;
    return t;
}

// ---------------------------------------------------------------- value boxes

QString cleanValueBox(const QString& text, bool emptyWithoutDigits) {
    // Empty or already numeric text is returned unchanged.
    if (text.isEmpty() || txt::isNumeric(text)) return text;
    QString digits;
    for (const QChar ch : text)
        if (ch >= u'0' && ch <= u'9') digits += ch;
    // Otherwise only the digits are kept, for example "12a3" becomes "123".
    if (!digits.isEmpty()) return digits;
    // Text with no digits is cleared only when the caller asks for it; otherwise it is left as
    // typed.
    return emptyWithoutDigits ? QString() : text;
}

std::optional<double> boxNumber(const QString& text) {
    // Blank text means no limit, not zero.
    if (text.trimmed().isEmpty()) return std::nullopt;
    bool ok = false;
    const double v = QLocale().toDouble(text.trimmed(), &ok);
    // The current locale is tried first, and txt::val parses the text when the locale cannot.
    return ok ? v : txt::val(text);
}

}  // namespace trends
