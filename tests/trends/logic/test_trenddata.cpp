// The trend charts' series, lists, limits and box cleaning, on small logs of
// two athletes and on a generated month.

#include "base/globals.h"
#include "dataharness.h"
#include "platform/text/numtext.h"
#include "summary/fieldchoices.h"
#include "tools/generate/generator.h"
#include "trends/trenddata.h"

#include <ostream>

using trends::Range;
using trends::Series;

// Lets googletest print QString and QStringList values in failure messages, the list items joined
// by a bar.
inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }
inline void PrintTo(const QStringList& l, std::ostream* os) { *os << '[' << l.join("|").toStdString() << ']'; }

namespace {

// D3 skips a day after D2, so the series below show that a day without rows gives no point rather
// than a zero.
const QDate D1(2026, 3, 2), D2(2026, 3, 3), D3(2026, 3, 5);
// March is the range most tests read; the April rows written below lie outside it.
const Range March{QDate(2026, 3, 1), QDate(2026, 3, 31)};

// Ann and Bob share one database; most checks write rows for both and expect only Ann's to appear.
class TrendTest : public DataTest {
protected:
    void SetUp() override {
        DataTest::SetUp();
        ann = QString::number(addAthlete("Ann"));
        bob = QString::number(addAthlete("Bob"));
    }
    // Adds a shown meal slot for the athlete and returns its row id, the Meal_ID the food rows
    // then refer to.
    qint64 slot(const QString& user, const QString& meal) {
        UserDb.exec("INSERT INTO setup_meals (User_ID, meal, Show, \"Position\") VALUES (?, ?, -1, 1)",
                    {user.toLongLong(), meal});
        return UserDb.lastInsertId();
    }
    // Each food row is worth one point and 0.5 of Vit_B12; an empty sugar stays null, which the
    // Sugars series skips.
    void food(const QString& user, const QDate& day, qint64 meal, double calories, const QVariant& sugar = {}) {
        UserDb.exec("INSERT INTO daily_nutrition (User_ID, \"Date\", Meal_ID, calories, points, Sugar, Vit_B12) "
                    "VALUES (?, ?, ?, ?, 1, ?, 0.5)",
                    {user, txt::isoDate(day), meal, calories, sugar});
    }
    // cups may be an empty QVariant, storing a null that the water series leaves out.
    void water(const QString& user, const QDate& day, const QVariant& cups) {
        UserDb.exec("INSERT INTO daily_water (User_ID, \"Date\", water) VALUES (?, ?, ?)",
                    {user.toLongLong(), txt::isoDate(day), cups});
    }
    // EndHeart is always heart plus 30, Cals 100 and Intensity 5, which the MaximumHeartRate,
    // CaloriesBurned and ExerciseIntensity cases below rely on.
    void workout(const QString& user, const QDate& day, const QString& name, const QString& start, double heart,
                 const QVariant& distance, const QString& unit, const QString& duration,
                 const QVariant& planned = {}, const QString& plannedDuration = {}) {
        UserDb.exec("INSERT INTO Daily_Exercise (User_ID, \"Date\", Name, StartTime, StartHeart, EndHeart, Cals, "
                    "Distance, PlannedDistance, DistanceUnit, duration, PlannedDuration, Intensity) "
                    "VALUES (?, ?, ?, ?, ?, ?, 100, ?, ?, ?, ?, ?, 5)",
                    {user, txt::isoDate(day), name, start, heart, heart + 30, distance, planned, unit, duration,
                     plannedDuration});
    }
    // A strength workout: its calendar row and one set row per (group, exercise, reps, weight).
    void strength(const QString& user, const QDate& day, qint64 key, const QString& name, double cals,
                  const QString& duration, double intensity, bool complete,
                  const std::vector<std::tuple<QString, QString, int, double>>& sets, const QString& start = "09:00") {
        // Complete is stored as -1 for true and 0 for false.
        UserDb.exec("INSERT INTO calendar (User_ID, \"Date\", \"Key\", Name, WorkoutType, Cals, duration, Intensity, "
                    "Complete) VALUES (?, ?, ?, ?, 'Strength', ?, ?, ?, ?)",
                    {user, txt::isoDate(day), key, name, cals, duration, intensity, complete ? -1 : 0});
        // Each set row carries the workout's key as text and a start of that day at the given
        // time, which orders a day's workouts.
        for (const auto& [group, exercise, reps, weight] : sets)
            UserDb.exec("INSERT INTO Daily_Weights (User_ID, \"Date\", Name, \"Key\", StartTime, muscle_group, "
                        "exercise, Reps, weight) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)",
                        {user, txt::isoDate(day), name, QString::number(key),
                         txt::isoDate(day) + " " + start + ":00", group, exercise, reps, weight});
    }
    // Both yes or no answers use -1 and 0; an empty sleep or wakeup leaves a null.
    void wellness(const QString& user, const QDate& day, bool feel, bool accomplish, const QVariant& sleep,
                  const QVariant& wakeup) {
        UserDb.exec("INSERT INTO Wellness (User_ID, \"Date\", FeelWell, Accomplish, sleep, wakeup) VALUES (?, ?, ?, ?, ?, ?)",
                    {user, txt::isoDate(day), feel ? -1 : 0, accomplish ? -1 : 0, sleep, wakeup});
    }
    // In these tests type 0 rows are readings with a number in Value, and type 1 rows are
    // medications whose dose text may or may not be a number.
    void reading(const QString& user, const QDate& day, const QString& name, int type, const QVariant& value,
                 const QString& dose = {}) {
        UserDb.exec("INSERT INTO wellness_readings (User_ID, \"Date\", Reading, \"Type\", \"Value\", dose) "
                    "VALUES (?, ?, ?, ?, ?, ?)",
                    {user.toLongLong(), txt::isoDate(day), name, type, value, dose});
    }
    QString ann, bob;
};

// Copies a series's values so whole vectors compare in one EXPECT_EQ.
std::vector<double> values(const Series& s) { return s.values; }

}  // namespace

// ---------------------------------------------------------------- frame

TEST(TrendFrame, LabelsAndAxisTop) {
    // An empty series and one whose largest point is below 1 both get an axis top of 1; at 50 the
    // top is 55, a tenth above the largest point.
    Series s;
    EXPECT_EQ(trends::axisTop(s), 1);
    s.add(0.8, D1);
    EXPECT_EQ(trends::axisTop(s), 1);
    s.add(50, D3);
    EXPECT_DOUBLE_EQ(trends::axisTop(s), 55);
    // A negative value added out of date order leaves largest at 50, and its label goes last, so
    // labels keep the order points were added.
    s.add(-3, D2);
    EXPECT_EQ(s.labels, QStringList({"02-03-26", "05-03-26", "03-03-26"}));
    EXPECT_EQ(s.largest, 50);
    // Labels written digit by digit read as the date's own "dd-MM-yy" form.
    for (const QDate day : {QDate(2000, 1, 9), QDate(1999, 12, 31), QDate(2026, 10, 1), QDate(105, 7, 4),
                            QDate(-44, 3, 15)})
        EXPECT_EQ(trends::pointLabel(day), day.toString(QStringLiteral("dd-MM-yy"))) << day.toString().toStdString();
    // A null date gives an empty label.
    EXPECT_EQ(trends::pointLabel(QDate()), QString());
}

// ---------------------------------------------------------------- nutrition

TEST_F(TrendTest, NutrientsByDayMealAndColumn) {
    // Nutrient columns are prepared before the entries are listed: 38 entries, the first seven in
    // a fixed order.
    summary::prepareNutrientColumns(UserDb);
    const QStringList entries = trends::nutrientEntries(UserDb);
    ASSERT_EQ(entries.size(), 38);
    EXPECT_EQ(entries.mid(0, 7), QStringList({"Points", "Calories", "Protein", "Fat", "Carbs", "Fiber", "Sodium"}));
    // Shown names map to column names, some renamed, such as Sugars to Sugar and Fat-Sat to
    // Fat-Saturated, and some unchanged.
    for (const auto& [entry, column] : {std::pair{"Sugars", "Sugar"}, {"Vit-B12", "Vit_B12"}, {"Points", "Points"},
                                        {"Fat-Sat", "Fat-Saturated"}, {"Pantothenic acid", "Pantothenic acid"}})
        EXPECT_EQ(trends::nutrientColumn(UserDb, entry), column) << entry;
    // Nothing outside the nutrient columns is ever summed.
    for (const char* bad : {"Name", "User_ID", "calories]) FROM daily_nutrition; --", ""})
        EXPECT_THROW(trends::nutrientColumn(UserDb, bad), std::exception) << bad;

    const qint64 annLunch = slot(ann, "Lunch"), bobLunch = slot(bob, "Lunch"), annBreakfast = slot(ann, "Breakfast");
    food(ann, D1, annLunch, 300, 4);
    food(ann, D1, annBreakfast, 200);
    food(ann, D1, 9999, 5000);  // a saved meal's row
    food(ann, D3, annLunch, 125.25, 2.25);
    food(bob, D1, bobLunch, 999);
    food(ann, QDate(2026, 4, 1), annLunch, 700);

    trends::NutritionChoice c;
    c.nutrient = "Calories";
    // Ann's March calories by day: 300 plus 200 on D1, with the 5000 of Meal_ID 9999 left out,
    // then 125.25 on D3 rounded half to even to 125.2; Bob's 999 and the April 700 stay out.
    Series all = trends::nutritionSeries(UserDb, ann, March, c);
    EXPECT_EQ(values(all), std::vector<double>({500, 125.2}));
    EXPECT_EQ(all.labels, QStringList({"02-03-26", "05-03-26"}));
    // Lunch narrows to the athlete's own Lunch slot; Bob's Lunch has a different slot id, so each
    // athlete gets only their own 300 or 999.
    c.meal = "Lunch";
    EXPECT_EQ(values(trends::nutritionSeries(UserDb, ann, March, c)), std::vector<double>({300, 125.2}));
    EXPECT_EQ(values(trends::nutritionSeries(UserDb, bob, March, c)), std::vector<double>({999}));
    // Sugars: D1 holds 4 and a null, summed to 4, and D3's 2.25 rounds to 2.2.
    c.nutrient = "Sugars";
    c.meal.reset();
    // A day whose foods hold no value of the nutrient gives no point... only days with one.
    EXPECT_EQ(values(trends::nutritionSeries(UserDb, ann, March, c)), std::vector<double>({4, 2.2}));
    c.meal = "Dinner";  // no such slot: nothing, not every meal
    EXPECT_TRUE(trends::nutritionSeries(UserDb, ann, March, c).values.empty());
    // A meal name with apostrophes is matched as a value and simply finds nothing.
    c.meal = "O'Brien's";
    EXPECT_TRUE(trends::nutritionSeries(UserDb, ann, March, c).values.empty());
    c.nutrient = "Sodium";
    c.meal.reset();
    // No row holds sodium, so the series is empty rather than a line of zeros.
    EXPECT_TRUE(trends::nutritionSeries(UserDb, ann, March, c).values.empty());

    // With the flag true All becomes All meals, and with it false the meal name stays; an empty
    // nutrient still leaves both separators.
    EXPECT_EQ(trends::nutritionTitle("Nutrients", "Calories", "All", true), "Nutrients - Calories - All meals");
    EXPECT_EQ(trends::nutritionTitle("Water Intake", "", "All", true), "Water Intake -  - All meals");
    EXPECT_EQ(trends::nutritionTitle("Water Intake", "", "Lunch", false), "Water Intake -  - Lunch");
}

TEST_F(TrendTest, WaterWithFilterAndLimits) {
    water(ann, D1, 3);
    // The null on D2 gives no point.
    water(ann, D2, {});
    water(ann, D3, 6.5);
    water(bob, D2, 20);
    trends::NutritionChoice c;
    c.water = true;
    EXPECT_EQ(values(trends::nutritionSeries(UserDb, ann, March, c)), std::vector<double>({3, 6.5}));
    c.lower = 4;  // ignored while "Show All"
    EXPECT_EQ(trends::nutritionSeries(UserDb, ann, March, c).size(), 2);
    c.useFilter = true;
    // With the filter on, lower 4 drops the 3.
    EXPECT_EQ(values(trends::nutritionSeries(UserDb, ann, March, c)), std::vector<double>({6.5}));
    c.lower.reset();
    c.upper = 3;
    // Upper 3 keeps the 3, so the limit is inclusive.
    EXPECT_EQ(values(trends::nutritionSeries(UserDb, ann, March, c)), std::vector<double>({3}));
    // Limits are the smallest and largest stored cups as text; a range with no rows gives 0 and 0.
    const trends::Limits l = trends::waterLimits(UserDb, ann, March);
    EXPECT_EQ(l.lower, "3");
    EXPECT_EQ(l.upper, "6.5");
    const trends::Limits none = trends::waterLimits(UserDb, ann, {QDate(2025, 1, 1), QDate(2025, 1, 2)});
    EXPECT_EQ(none.lower, "0");
    EXPECT_EQ(none.upper, "0");
}

// ---------------------------------------------------------------- exercise

TEST_F(TrendTest, ExerciseMeasuresPerWorkout) {
    // Ann's Run has 6 planned over 0:45 and a space-padded planned duration; the Bike has no plan,
    // and the O'Hara Loop has neither unit nor duration.
    workout(ann, D1, "Run", "2026-03-02 18:00:00", 150, 5, "miles", "00:30:00", 6, " 0:45:00");
    workout(ann, D1, "Bike", "2026-03-02 07:00:00", 7.25, 10, "km", " 1:00:00");
    workout(ann, D2, "O'Hara Loop", "2026-03-03 07:00:00", 7.75, 3, "", "");
    workout(bob, D2, "Run", "2026-03-03 07:00:00", 99, 1, "miles", "00:10:00");
    EXPECT_EQ(trends::exerciseNames(UserDb, ann, March), QStringList());  // no calendar rows yet
    UserDb.exec("INSERT INTO calendar (User_ID, \"Date\", \"Key\", Name, WorkoutType) VALUES (?, ?, 1, 'Run', 'Exercise'),"
                " (?, ?, 2, 'Bike', 'Exercise'), (?, ?, 3, 'Legs', 'Strength')",
                {ann, txt::isoDate(D1), ann, txt::isoDate(D1), ann, txt::isoDate(D1)});
    // Only Exercise calendar rows count, sorted by name; the Strength Legs row is left out.
    EXPECT_EQ(trends::exerciseNames(UserDb, ann, March), QStringList({"Bike", "Run"}));

    trends::ExerciseChoice c;
    // With the default choice each workout is a point of its own, so D1 gives two points rather
    // than a day sum.
    Series heart = trends::exerciseSeries(UserDb, ann, March, c);
    // The earlier workout of a day first; halves to the even digit.
    EXPECT_EQ(values(heart), std::vector<double>({7.2, 150, 7.8}));
    EXPECT_EQ(heart.labels, QStringList({"02-03-26", "02-03-26", "03-03-26"}));
    // Worked: 10 km is 6.2 miles and 5 miles is 8 km; the Run's actual speed is about 8.05 km over
    // half an hour, 16.1, and its planned speed 6 miles over 0.75 hours, 8. A workout missing the
    // unit or a duration gives 0 rather than losing its point.
    const struct {
        int measure;
        QString unit;
        std::vector<double> expected;
    } cases[] = {
        {trends::ActualDistance, "miles", {6.2, 5, 0}},  // 10 km; no unit: 0
        {trends::ActualDistance, "km", {10, 8, 0}},
        {trends::PlannedSpeed, "miles", {0, 8, 0}},  // 6 in 0:45; no planned duration: 0
        {trends::ActualSpeed, "km", {10, 16.1, 0}},
        {trends::ActualDuration, "", {1, 0.5, 0}},
        {trends::PlannedDuration, "", {0, 0.8, 0}},
        {trends::MaximumHeartRate, "", {37.2, 180, 37.8}},
        {trends::CaloriesBurned, "", {100, 100, 100}},
        {trends::ExerciseIntensity, "", {5, 5, 5}},
    };
    for (const auto& k : cases) {
        c.measure = k.measure;
        c.unit = k.unit;
        EXPECT_EQ(values(trends::exerciseSeries(UserDb, ann, March, c)), k.expected) << k.measure;
    }
    // Naming one exercise keeps only its workout, whose 7.75 rounds to 7.8.
    c.exercise = "O'Hara Loop";
    c.measure = trends::AverageHeartRate;
    EXPECT_EQ(values(trends::exerciseSeries(UserDb, ann, March, c)), std::vector<double>({7.8}));
    // An empty exercise reads All exercises; the speed title carries the unit in brackets while
    // the intensity one drops it.
    EXPECT_EQ(trends::exerciseTitle("", "Speed - Actual", "km", trends::ActualSpeed), "All exercises - Speed - Actual (km)");
    EXPECT_EQ(trends::exerciseTitle("Run", "Intensity", "km", trends::ExerciseIntensity), "Run - Intensity");
}

// ---------------------------------------------------------------- strength

TEST_F(TrendTest, StrengthMeasuresPerDayAndPerWorkout) {
    using Set = std::tuple<QString, QString, int, double>;
    // Ann's D1 holds two workouts out of time order: Legs at 17:00 with 200 calories, intensity 4,
    // not complete, and Arms at 08:00 with 150, 5, complete; D3 has one Legs workout.
    strength(ann, D1, 1, "Legs", 200, "01:30:00", 4, false, {Set{"Legs", "Squat", 10, 100}, Set{"Legs", "Lunge", 8, 40}},
             "17:00");
    strength(ann, D1, 2, "Arms", 150, " 0:15:00", 5, true, {Set{"Arms", "Curl", 12, 20}}, "08:00");
    strength(ann, D3, 3, "Legs", 275, "00:15:00", 7, false, {Set{"Legs", "Squat", 5, 120}});
    strength(bob, D1, 4, "Legs", 999, "03:00:00", 9, true, {Set{"Legs", "Squat", 50, 500}});

    trends::StrengthChoice c;
    // The default measure sums calories per day: 200 plus 150 gives 350, then 275; Bob's 999 is
    // left out.
    EXPECT_EQ(values(trends::strengthSeries(UserDb, ann, March, c)), std::vector<double>({350, 275}));
    c.measure = trends::Completed;
    // Completed counts the complete workouts of each day: one on D1, none on D3.
    EXPECT_EQ(values(trends::strengthSeries(UserDb, ann, March, c)), std::vector<double>({1, 0}));
    c.detailIndex = 2;  // only uncompleted
    EXPECT_EQ(values(trends::strengthSeries(UserDb, ann, March, c)), std::vector<double>({0, 0}));
    c.measure = trends::StrengthIntensity;
    // Intensity averages a day's workouts: (4 + 5) / 2 = 4.5 on D1.
    EXPECT_EQ(values(trends::strengthSeries(UserDb, ann, March, c)), std::vector<double>({4.5, 7}));
    // Per workout: a day's two workouts in the order they were done.
    c.measure = trends::RepsByWorkout;
    Series reps = trends::strengthSeries(UserDb, ann, March, c);
    // Arms at 08:00 gives 12, Legs at 17:00 gives 10 + 8 = 18, then D3 gives 5.
    EXPECT_EQ(values(reps), std::vector<double>({12, 18, 5}));
    EXPECT_EQ(reps.labels, QStringList({"02-03-26", "02-03-26", "05-03-26"}));
    c.measure = trends::WeightByExercise;
    c.detail = "Squat";
    // Squat's weight per day: 100 on D1, 120 on D3.
    EXPECT_EQ(values(trends::strengthSeries(UserDb, ann, March, c)), std::vector<double>({100, 120}));
    c.measure = trends::RepsByMuscleGroup;
    c.detail = "Legs";
    c.workout = "Legs";
    // Legs reps per day within Legs workouts: 18, then 5.
    EXPECT_EQ(values(trends::strengthSeries(UserDb, ann, March, c)), std::vector<double>({18, 5}));

    // Details list the athlete's exercises sorted, the muscle group measure with Arms lists just
    // Arms, and the per workout measure has none.
    EXPECT_EQ(trends::strengthDetails(UserDb, ann, trends::RepsByExercise, {}), QStringList({"Curl", "Lunge", "Squat"}));
    EXPECT_EQ(trends::strengthDetails(UserDb, ann, trends::WeightByMuscleGroup, "Arms"), QStringList({"Arms"}));
    EXPECT_TRUE(trends::strengthDetails(UserDb, ann, trends::RepsByWorkout, {}).isEmpty());

    // Value filters: only the upper box, both, neither.
    c = {};
    // Back to the default calories measure: upper 275 alone drops the 350 day, lower 300 above
    // upper 275 leaves nothing, and the filter on with both boxes empty also leaves nothing.
    c.useFilter = true;
    c.upper = 275;
    EXPECT_EQ(values(trends::strengthSeries(UserDb, ann, March, c)), std::vector<double>({275}));
    c.lower = 300;
    EXPECT_TRUE(trends::strengthSeries(UserDb, ann, March, c).values.empty());
    c.lower.reset();
    c.upper.reset();
    EXPECT_TRUE(trends::strengthSeries(UserDb, ann, March, c).values.empty());

    // Calorie limits come from day sums, 275 and 350, while intensity limits come from single
    // workouts, 4 and 7, not the 4.5 day average.
    const std::optional<trends::Limits> cals = trends::strengthLimits(UserDb, ann, March, trends::StrengthCalories, {});
    ASSERT_TRUE(cals);
    EXPECT_EQ(cals->lower, "275");
    EXPECT_EQ(cals->upper, "350");
    const std::optional<trends::Limits> intensity = trends::strengthLimits(UserDb, ann, March, trends::StrengthIntensity, {});
    EXPECT_EQ(intensity->lower, "4");
    EXPECT_EQ(intensity->upper, "7");
    // A range with no workouts gives a calories lower of 0 and an intensity lower of 10.
    const Range empty{QDate(2025, 1, 1), QDate(2025, 1, 1)};
    EXPECT_EQ(trends::strengthLimits(UserDb, ann, empty, trends::StrengthCalories, {})->lower, "0");
    EXPECT_EQ(trends::strengthLimits(UserDb, ann, empty, trends::StrengthIntensity, {})->lower, "10");
    // Per workout measures have no limits at all.
    EXPECT_FALSE(trends::strengthLimits(UserDb, ann, March, trends::RepsByWorkout, {}));
    // An empty workout name reads All strength workouts; what follows the measure depends on the
    // measure, detail index and detail given.
    EXPECT_EQ(trends::strengthTitle("", "Calories Burned", 0, "", -1), "All strength workouts - Calories Burned - All Calories Burned");
    EXPECT_EQ(trends::strengthTitle("Legs", "Completed", 1, "All", 0), "Legs - Completed - Completed and uncompleted");
    EXPECT_EQ(trends::strengthTitle("Legs", "Total Reps by Exer", 6, "Squat", 0), "Legs - Total Reps by Exer - Squat");
    EXPECT_EQ(trends::strengthTitle("Legs", "Total Reps by Workout", 4, "", -1), "Legs - Total Reps by Workout");
}

// D1 lasts 1:30, D3 a space-padded 0:15, an April workout lies outside March, and Bob's row
// already holds Duration2 7.
TEST_F(TrendTest, DurationsTouchOnlyTheAthletesRangeAndFilterByTime) {
    strength(ann, D1, 1, "Legs", 200, "01:30:00", 4, false, {});
    strength(ann, D3, 2, "Legs", 200, " 0:15:00", 4, false, {});
    strength(ann, QDate(2026, 4, 9), 3, "Legs", 200, "02:00:00", 4, false, {});
    strength(bob, D1, 4, "Legs", 999, "03:00:00", 9, true, {});
    UserDb.exec("UPDATE calendar SET Duration2 = 7 WHERE User_ID = ?", {bob});
    // changeCount is read after Bob's update, so only the preparing call's writes count: Ann's two
    // March rows.
    const qint64 changes = UserDb.changeCount();
    trends::prepareStrengthDurations(UserDb, ann, March);
    EXPECT_EQ(UserDb.changeCount() - changes, 2);
    auto hours = [](const QString& user) {
        QList<QVariant> h;
        for (const db::Row r : UserDb.select("SELECT Duration2 FROM calendar WHERE User_ID = ? ORDER BY \"Date\"", {user}))
            h << r.value(0);
        return h;
    };
    // 1:30 becomes 1.5 hours and 0:15 becomes 0.25; the April row stays null and Bob keeps 7.
    EXPECT_EQ(hours(ann), QList<QVariant>({1.5, 0.25, QVariant()}));
    EXPECT_EQ(hours(bob), QList<QVariant>({7.0}));
    trends::prepareStrengthDurations(UserDb, ann, March);  // nothing changed: nothing written
    EXPECT_EQ(UserDb.changeCount() - changes, 2);

    trends::StrengthChoice c;
    c.measure = trends::Duration;
    // The series rounds 0.25 half to even to 0.2.
    EXPECT_EQ(values(trends::strengthSeries(UserDb, ann, March, c)), std::vector<double>({1.5, 0.2}));
    const std::optional<trends::Limits> l = trends::strengthLimits(UserDb, ann, March, trends::Duration, {});
    // Duration limits come back as HHMM text.
    EXPECT_EQ(l->lower, "0015");
    EXPECT_EQ(l->upper, "0130");
    // The box limits keep both ends.
    c.useFilter = true;
    // Boxes 0130 and 0200 read as 1.5 and 2 hours; 1.5 stays in because both ends are kept.
    c.lower = trends::durationBoxHours("0130");
    c.upper = trends::durationBoxHours("0200");
    EXPECT_EQ(values(trends::strengthSeries(UserDb, ann, March, c)), std::vector<double>({1.5}));
    // The longest day of 1.999 hours: the upper limit rounds up to 02:00, never dropping it.
    UserDb.exec("UPDATE calendar SET duration = '01:59:56' WHERE \"Key\" = 1");
    trends::prepareStrengthDurations(UserDb, ann, March);
    // Duration2 is overwritten with 1.999 after preparing, so the limit is worked out from that
    // exact value.
    UserDb.exec("UPDATE calendar SET Duration2 = 1.999 WHERE \"Key\" = 1");
    const std::optional<trends::Limits> top = trends::strengthLimits(UserDb, ann, March, trends::Duration, {});
    EXPECT_EQ(top->lower, "0015");
    EXPECT_EQ(top->upper, "0200");
}

// ---------------------------------------------------------------- wellness

TEST_F(TrendTest, JournalAnswersSleepAndWakeUp) {
    // Ann: D1 feels well with 6.5 hours and 6:45 AM, D2 accomplishes with 0 hours and no time, D3
    // does both with 8 and 12:10 AM, and the 9th does neither with no hours and 1:30 PM.
    wellness(ann, D1, true, false, 6.5, "6:45 AM");
    wellness(ann, D2, false, true, 0, "");
    wellness(ann, D3, true, true, 8, "12:10 AM");
    wellness(ann, QDate(2026, 3, 9), false, false, {}, "1:30 PM");
    wellness(bob, D1, false, false, 12, "8:01 AM");
    trends::WellnessChoice c;
    c.measure = trends::FeelWell;
    // FeelWell gives 1 or 0 per day; detail 1 keeps only the yes days, and detail 2 only the no
    // days.
    EXPECT_EQ(values(trends::wellnessSeries(UserDb, ann, March, c)), std::vector<double>({1, 0, 1, 0}));
    c.detail = 1;
    EXPECT_EQ(values(trends::wellnessSeries(UserDb, ann, March, c)), std::vector<double>({1, 1}));
    c.measure = trends::AccomplishGoals;
    c.detail = 2;
    Series no = trends::wellnessSeries(UserDb, ann, March, c);
    // The two no answers to Accomplish fall on D1 and the 9th.
    EXPECT_EQ(no.labels, QStringList({"02-03-26", "09-03-26"}));

    c.measure = trends::HoursOfSleep;
    Series sleep = trends::wellnessSeries(UserDb, ann, March, c);
    EXPECT_EQ(values(sleep), std::vector<double>({6.5, 8}));  // days of 0 or no hours leave no gap
    c.useFilter = true;
    // Lower 9 above upper 6 empties the series; upper 6 alone also does, since 6.5 is above it,
    // and upper 7 keeps 6.5.
    c.sleepLower = 9;
    c.sleepUpper = 6;  // under the lower: left out
    EXPECT_TRUE(trends::wellnessSeries(UserDb, ann, March, c).values.empty());
    c.sleepLower.reset();
    EXPECT_EQ(values(trends::wellnessSeries(UserDb, ann, March, c)), std::vector<double>({}));
    c.sleepUpper = 7;
    EXPECT_EQ(values(trends::wellnessSeries(UserDb, ann, March, c)), std::vector<double>({6.5}));
    // Sleep limits skip the 0 and the null; D2 alone, holding 0, gives an upper of 0.
    EXPECT_EQ(trends::sleepLimits(UserDb, ann, March).lower, "6.5");
    EXPECT_EQ(trends::sleepLimits(UserDb, ann, March).upper, "8");
    EXPECT_EQ(trends::sleepLimits(UserDb, ann, {D2, D2}).upper, "0");

    c.measure = trends::WakeupTime;
    c.useFilter = false;
    // 6:45 AM is 6.75, 12:10 AM is 10/60 = 0.17 after midnight and 1:30 PM is 13.5; D2's empty
    // time gives no point.
    EXPECT_EQ(values(trends::wellnessSeries(UserDb, ann, March, c)), std::vector<double>({6.75, 0.17, 13.5}));
    const trends::Limits wake = trends::wakeupLimits(UserDb, ann, March);
    // In box form the earliest time is 1210A and the latest 0130P; with no times the lower cleans
    // to 1200P and the upper is 1200A.
    EXPECT_EQ(wake.lower, "1210A");
    EXPECT_EQ(wake.upper, "0130P");
    const trends::Limits none = trends::wakeupLimits(UserDb, ann, {D2, D2});
    EXPECT_EQ(trends::cleanTimeBox(none.lower), "1200P");
    EXPECT_EQ(none.upper, "1200A");
    // 06:00 AM to 08:00 AM keeps 8:00 and drops 8:01.
    wellness(bob, D2, false, false, 12, "8:00 AM");
    wellness(bob, D3, false, false, 12, "6:00 AM");
    c.useFilter = true;
    c.wakeLower = trends::timeBoxHour("0600A");
    c.wakeUpper = trends::timeBoxHour("0800A");
    // Bob's 8:01 is about 8.017, above 8 and dropped; 8:00 on D2 and 6:00 on D3 stay, in date
    // order.
    EXPECT_EQ(values(trends::wellnessSeries(UserDb, bob, March, c)), std::vector<double>({8, 6}));
    EXPECT_EQ(trends::wellnessTitle("Feel Well", "Hours of sleep", std::nullopt), "Feel Well - Hours of sleep");
    // A given last part is appended, while nullopt leaves two parts.
    EXPECT_EQ(trends::wellnessTitle("Readings", "RHR - bpm", QString("Sum")), "Readings - RHR - bpm - Sum");
}

TEST_F(TrendTest, ReadingsAndMedications) {
    reading(ann, D1, "Resting Heart Rate - bpm", 0, 52);
    reading(ann, D1, "Resting Heart Rate - bpm", 0, 55.25);
    reading(ann, D2, "Resting Heart Rate - bpm", 0, {});
    reading(ann, D1, "Body Temperature - Farenheit", 0, 98.6);
    reading(ann, D1, "Glucose - mmol/l", 0, 5);
    reading(ann, D1, "body temperature", 0, 97);
    reading(bob, D1, "Zinc level", 0, 1);
    reading(ann, D1, "Aspirin", 1, {}, "200");
    reading(ann, D1, "Aspirin", 1, {}, "100");
    reading(ann, D2, "Aspirin", 1, {}, "50");
    reading(ann, D2, "Aspirin", 1, {}, "1 tablet");  // the day's last dose is no number: the day still counts
    reading(ann, D3, "Aspirin", 1, {}, "1 tablet");
    reading(ann, QDate(2026, 4, 1), "Ibuprofen", 1, {}, "1");

    QStringList shown, stored;
    // Only Ann's type 0 readings in March are listed; Bob's Zinc level and the medications are
    // not.
    for (const trends::ReadingEntry& e : trends::readingEntries(UserDb, ann, March)) {
        shown << e.shown;
        stored << e.stored;
    }
    // In name order; each entry keeps the name it stands for.
    EXPECT_EQ(shown, QStringList({"body temperature", "Body Temp - Farenheit", "Glucose - mmol/l", "RHR - bpm"}));
    EXPECT_EQ(stored, QStringList({"body temperature", "Body Temperature - Farenheit", "Glucose - mmol/l",
                                   "Resting Heart Rate - bpm"}));
    // Long names are shortened as the entries above show, Resting Heart Rate to RHR; other names
    // stay as they are.
    EXPECT_EQ(trends::shortReadingName("Resting Heart Rate - bpm"), "RHR - bpm");
    EXPECT_EQ(trends::shortReadingName("Resting HR"), "Resting HR");
    EXPECT_EQ(trends::shortReadingName("body temperature"), "body temperature");
    // Only medications in March are named, so the April Ibuprofen is absent.
    EXPECT_EQ(trends::medicationNames(UserDb, ann, March), QStringList({"Aspirin"}));

    trends::WellnessChoice c;
    c.group = trends::ReadingsGroup;
    c.name = "Resting Heart Rate - bpm";
    // Per reading: 52, then 55.25 rounded to 55.2, then D2's null reading as 0.
    EXPECT_EQ(values(trends::wellnessSeries(UserDb, ann, March, c)), std::vector<double>({52, 55.2, 0}));
    c.detail = 1;
    // Detail 1 sums a day: 52 + 55.25 = 107.25, rounded half to even to 107.2; D2 gives 0.
    EXPECT_EQ(values(trends::wellnessSeries(UserDb, ann, March, c)), std::vector<double>({107.2, 0}));
    c.group = trends::MedicationGroup;
    c.name = "Aspirin";
    c.detail = 0;
    // Per dose only numeric doses become points, 200, 100 and 50, and each 1 tablet is skipped.
    EXPECT_EQ(values(trends::wellnessSeries(UserDb, ann, March, c)), std::vector<double>({200, 100, 50}));
    c.detail = 1;
    Series sums = trends::wellnessSeries(UserDb, ann, March, c);
    // Daily sums give 300 on D1 and 50 on D2; D3 has only a non-number and so no point.
    EXPECT_EQ(values(sums), std::vector<double>({300, 50}));
    EXPECT_EQ(sums.labels, QStringList({"02-03-26", "03-03-26"}));
    c.name = "Ibuprofen";
    // Ibuprofen's one dose is in April, outside the range.
    EXPECT_TRUE(trends::wellnessSeries(UserDb, ann, March, c).values.empty());
}

// ---------------------------------------------------------------- boxes

TEST(TrendBoxes, ValueTimeAndDurationBoxes) {
    // By default a value that reads as a number is kept whole, otherwise every non-digit goes, so
    // 2.5a and 2.5. both give 25. With false, text holding no digit is kept as typed instead of
    // emptied.
    for (const auto& [typed, kept, kept2] :
         {std::tuple{"12", "12", "12"}, {"2.5", "2.5", "2.5"}, {"-3", "-3", "-3"}, {"1e3", "1e3", "1e3"},
          {"2.5a", "25", "25"}, {"x7y", "7", "7"}, {"7x5", "75", "75"}, {"abc", "", "abc"}, {"-", "", "-"},
          {"", "", ""}, {"2.5.", "25", "25"}})
    {
        EXPECT_EQ(trends::cleanValueBox(typed), kept) << typed;
        EXPECT_EQ(trends::cleanValueBox(typed, false), kept2) << typed;
    }
    // Minutes with a tens digit above 5 drop to 5 (75 to 55, and 60 to 50 for durations), a lower
    // case p is raised, any other letter becomes A, and hours out of range end at 1200P or wrap as
    // the cases show.
    for (const auto& [typed, kept] : {std::pair{"2130A", "1130P"}, {"1545A", "1245P"}, {"0030P", "1230A"},
                                      {"0775A", "0755A"}, {"0730p", "0730P"}, {"0730x", "0730A"}, {"9300A", "1200P"},
                                      {"1300P", "1200P"}, {"0645A", "0645A"}})
        EXPECT_EQ(trends::cleanTimeBox(typed), kept) << typed;
    for (const auto& [typed, kept] : {std::pair{"0175", "0155"}, {"0130", "0130"}, {"0160", "0150"}})
        EXPECT_EQ(trends::cleanDurationBox(typed), kept) << typed;
    // 12.17 hours is 12:10.2, so down gives 1210P and up 1211P; 0.08 is 4.8 minutes past midnight,
    // 1204A or 1205A; 11.999 down is 1159A and up reaches 1200P.
    for (const auto& [hours, down, up] :
         {std::tuple{6.75, "0645A", "0645A"}, {12.17, "1210P", "1211P"}, {0.08, "1204A", "1205A"},
          {19.5, "0730P", "0730P"}, {7.08, "0704A", "0705A"}, {11.999, "1159A", "1200P"}})
    {
        EXPECT_EQ(trends::timeBoxText(hours, false), down) << hours;
        EXPECT_EQ(trends::timeBoxText(hours, true), up) << hours;
    }
    // 1210A is 10 minutes after midnight, 0.17 at two places; 0130P is 13.5.
    EXPECT_DOUBLE_EQ(trends::timeBoxHour("1210A"), 0.17);
    EXPECT_DOUBLE_EQ(trends::timeBoxHour("1210P"), 12.17);
    EXPECT_DOUBLE_EQ(trends::timeBoxHour("0130P"), 13.5);
    // 12:15 PM stays 12.25, and 7:05 PM is 19 + 5/60 = 19.08 at two places.
    EXPECT_EQ(trends::wakeupHour("12:15 PM"), 12.25);
    EXPECT_EQ(trends::wakeupHour("7:05 PM"), 19.08);
    // The stored form read directly and the odd forms read the long way agree.
    for (const auto& [stored, hour] : {std::pair{"12:05 AM", 0.08}, {"07:30 AM", 7.5}, {"12:59 PM", 12.98},
                                       {"11:20 PM", 23.33}, {"6:45 AM", 6.75}, {"6:45 am", 6.75}, {"06:45AM", 0.0},
                                       {" 6:45 AM", 6.75}})
        EXPECT_DOUBLE_EQ(trends::wakeupHour(stored).value_or(-1), hour) << stored;
    // An empty wakeup has no hour, while 06:45AM without its space reads as 0 in the loop above.
    EXPECT_FALSE(trends::wakeupHour(""));
    EXPECT_DOUBLE_EQ(trends::durationBoxHours("0130"), 1.5);
    // boxNumber reads 07.50 as 7.5 and an empty box as nothing.
    EXPECT_EQ(trends::boxNumber("07.50"), 7.5);
    EXPECT_FALSE(trends::boxNumber(""));
}

// ---------------------------------------------------------------- a generated month

// Every measure of every area over a generated month: each point is what a
// plain aggregate of the stored rows gives, and nothing of the other athlete
// enters or changes.
TEST_F(TrendTest, EveryMeasureOfAGeneratedMonthAgreesWithTheStoredRows) {
    // Two athletes over a year ending on the last day of March, seed 7 and no library foods; id is
    // the first of the two and other the second.
    generate::Options o;
    o.home = folder();
    o.athletes = 2;
    o.years = 1;
    o.seed = 7;
    o.last = QDate(2026, 3, 31);
    o.libraryFoods = 0;
    generate::run(o);
    db::Database& user = UserDb;
    const QString id = user.scalar("SELECT max(User_ID) - 1 FROM User_Info").toString();
    const QString other = user.scalar("SELECT max(User_ID) FROM User_Info").toString();
    summary::prepareNutrientColumns(user);
    // snapshot turns every column of the other athlete's calendar rows into text; it is taken
    // before the trend calls and compared after them, so none of them may write to that athlete.
    auto snapshot = [&] {
        QStringList rows;
        for (const db::Row r : user.select("SELECT * FROM calendar WHERE User_ID = ? ORDER BY rowid", {other}))
            for (int c = 0; c < r.columnCount(); ++c) rows << r.text(c);
        return rows;
    };
    const QStringList before = snapshot();
    const db::Params month{id, "2026-03-01", "2026-03-31"};
    // sums runs a plain query over the month, for id unless other params are given, and rounds
    // each value half to even to one place, as the series do.
    auto sums = [&](const QString& sql, const db::Params& p = {}) {
        std::vector<double> v;
        for (const db::Row r : user.select(sql, p.empty() ? month : p)) v.push_back(txt::roundHalfEven(r.number(0), 1));
        return v;
    };

    trends::NutritionChoice n;
    n.nutrient = "Protein";
    // Protein per day, with saved-meal rows of Meal_ID 9999 left out and all-null days dropped; 31
    // points means every March day has some.
    EXPECT_EQ(trends::nutritionSeries(user, id, March, n).values,
              sums("SELECT sum(protein) FROM daily_nutrition WHERE User_ID = ? AND \"Date\" BETWEEN ? AND ? AND "
                   "Meal_ID <> 9999 GROUP BY \"Date\" HAVING sum(protein) IS NOT NULL ORDER BY \"Date\""));
    EXPECT_EQ(trends::nutritionSeries(user, id, March, n).size(), 31);
    n.water = true;
    // Water is one row per day taken as stored, with nulls left out; the id is bound as a number
    // here.
    EXPECT_EQ(trends::nutritionSeries(user, id, March, n).values,
              sums("SELECT water FROM daily_water WHERE User_ID = ? AND \"Date\" BETWEEN ? AND ? AND water IS NOT NULL "
                   "ORDER BY \"Date\"", {id.toLongLong(), "2026-03-01", "2026-03-31"}));

    trends::ExerciseChoice e;
    e.measure = trends::CaloriesBurned;
    const Series burned = trends::exerciseSeries(user, id, March, e);
    EXPECT_GT(burned.size(), 8);
    // Calories burned give one point per workout, in date order and then start time order.
    EXPECT_EQ(burned.values, sums("SELECT Cals FROM Daily_Exercise WHERE User_ID = ? AND \"Date\" BETWEEN ? AND ? "
                                  "ORDER BY \"Date\", StartTime"));
    // Each measure from AverageHeartRate to ActualSpeed gives one point per workout, zeros
    // included, so each count matches burned.
    for (int m = trends::AverageHeartRate; m <= trends::ActualSpeed; ++m) {
        e.measure = m;
        e.unit = "km";
        EXPECT_EQ(trends::exerciseSeries(user, id, March, e).size(), burned.size()) << m;
    }

    trends::StrengthChoice s;
    const Series cals = trends::strengthSeries(user, id, March, s);
    EXPECT_GT(cals.size(), 4);
    EXPECT_EQ(cals.values, sums("SELECT sum(Cals) FROM calendar WHERE User_ID = ? AND WorkoutType = 'Strength' AND "
                                "\"Date\" BETWEEN ? AND ? GROUP BY \"Date\" ORDER BY \"Date\""));
    // Durations are prepared before the measures are looped, so the Duration measure has Duration2
    // to read.
    trends::prepareStrengthDurations(user, id, March);
    // Each measure takes its first detail, or index -1 when it has none, and must give at least
    // one point.
    for (int m = trends::StrengthCalories; m <= trends::WeightByExercise; ++m) {
        s.measure = m;
        const QStringList details = trends::strengthDetails(user, id, m, {});
        s.detail = details.value(0);
        s.detailIndex = details.isEmpty() ? -1 : 0;
        EXPECT_GT(trends::strengthSeries(user, id, March, s).size(), 0) << m;
    }
    s.measure = trends::RepsByWorkout;
    // Per workout reps group by day and key, ordered by each workout's earliest set.
    EXPECT_EQ(trends::strengthSeries(user, id, March, s).values,
              sums("SELECT sum(Reps) FROM Daily_Weights WHERE User_ID = ? AND \"Date\" BETWEEN ? AND ? "
                   "GROUP BY \"Date\", \"Key\" ORDER BY \"Date\", min(StartTime)"));

    trends::WellnessChoice w;
    // Every measure from AccomplishGoals to WakeupTime gives more than ten points.
    for (int m = trends::AccomplishGoals; m <= trends::WakeupTime; ++m) {
        w.measure = m;
        EXPECT_GT(trends::wellnessSeries(user, id, March, w).size(), 10) << m;
    }
    w.group = trends::ReadingsGroup;
    const std::vector<trends::ReadingEntry> kinds = trends::readingEntries(user, id, March);
    ASSERT_FALSE(kinds.empty());
    // The first listed reading is charted by its stored name, not its shortened one.
    w.name = kinds[0].stored;
    EXPECT_GT(trends::wellnessSeries(user, id, March, w).size(), 0);
    w.group = trends::MedicationGroup;
    const QStringList meds = trends::medicationNames(user, id, March);
    ASSERT_FALSE(meds.isEmpty());
    // The generated doses carry their unit ("1000 IU"): no number, no point.
    w.name = meds[0];
    w.detail = 1;
    EXPECT_EQ(trends::wellnessSeries(user, id, March, w).size(), 0);

    // The other athlete's calendar is unchanged after every call above, prepareStrengthDurations
    // included.
    EXPECT_EQ(snapshot(), before);
}
