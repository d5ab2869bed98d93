/*
 * Checks the test-data generator: equal options give equal databases, the requested sizes and
 * per-day shapes come out, and a stop between its commits leaves the library written with no user
 * records. Each test generates into temporary folders and reads both databases back with SQL
 * counts and digests.
 */
#include "platform/db/database.h"
#include "tools/generate/generator.h"

#include <QCryptographicHash>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

const QDate Last(2025, 6, 30);

// A small fixed run: seed 7, one year up to Last and 1500 library foods. Tests change single
// options on top of it.
generate::Options smallRun(const QString& home, int athletes = 1) {
    generate::Options o;
    o.home = home;
    o.athletes = athletes;
    o.years = 1;
    o.seed = 7;
    o.last = Last;
    o.libraryFoods = 1500;
    return o;
}

// A digest of every row of a table, in row order.
QByteArray digest(const QString& file, const QString& table) {
    db::Database d = db::Database::open(file, "plumbago");
    QCryptographicHash hash(QCryptographicHash::Sha256);
    // Each value ends with a 0x1F separator, so rows "ab","c" and "a","bc" hash differently. Rowid
    // order makes the digest follow the rows as stored.
    for (const db::Row r : d.select("SELECT * FROM " + table + " ORDER BY rowid"))
        for (int c = 0; c < r.columnCount(); ++c) hash.addData((r.text(c) + u'\x1f').toUtf8());
    return hash.result().toHex();
}

}  // namespace

TEST(Generator, TheSameOptionsGiveTheSameData) {
    QTemporaryDir a, b;
    const generate::Report first = generate::run(smallRun(a.path()));
    const generate::Report second = generate::run(smallRun(b.path()));
    EXPECT_EQ(first.rows, second.rows);
    EXPECT_EQ(first.athletes, second.athletes);
    for (const char* table : {"daily_nutrition", "calendar", "Daily_Weights", "WeighIn", "wellness_readings"})
        EXPECT_EQ(digest(a.filePath("verbenouser.mdb"), table), digest(b.filePath("verbenouser.mdb"), table)) << table;
    EXPECT_EQ(digest(a.filePath("verbeno.mdb"), "foods"), digest(b.filePath("verbeno.mdb"), "foods"));

    // A year of an athlete's days: every kind of record is there.
    for (const char* table : {"daily_nutrition", "daily_water", "calendar", "Daily_Exercise", "Daily_Intervals",
                              "Daily_Weights", "WeighIn", "Wellness", "wellness_readings", "daily_log"})
        EXPECT_GT(first.rows.at(table), 0) << table;
    // 365 × 6 = 2190, so this asks for at least six food rows a day on average.
    EXPECT_GE(first.rows.at("daily_nutrition"), 365 * 6);
    // The year after Last.addYears(-1) has 365 days here, which is 52 weeks and one day, so a
    // weekday falls 53 times only when it is the first day. The expected count is 53 when that
    // first day is a Monday, and 52 otherwise.
    EXPECT_EQ(first.rows.at("WeighIn"), 52 + (Last.addYears(-1).addDays(1).dayOfWeek() == 1 ? 1 : 0));

    // Another seed, other data.
    QTemporaryDir c;
    generate::Options other = smallRun(c.path());
    // Only the seed differs, so any changed rows come from the seed.
    other.seed = 8;
    generate::run(other);
    EXPECT_NE(digest(a.filePath("verbenouser.mdb"), "daily_nutrition"),
              digest(c.filePath("verbenouser.mdb"), "daily_nutrition"));
}

TEST(Generator, TheLibraryGrowsToTheFoodsAskedForAndSavedMealsKeepTheirRows) {
    QTemporaryDir home;
    generate::Options o = smallRun(home.path(), 2);
    o.libraryFoods = 20000;
    generate::run(o);
    db::Database library = db::Database::open(home.filePath("verbeno.mdb"), "plumbago");
    db::Database user = db::Database::open(home.filePath("verbenouser.mdb"), "plumbago");
    // Group 65 holds saved meals, so the 20000 counts only the other foods.
    EXPECT_EQ(library.scalar("SELECT count(*) FROM foods WHERE Group_ID <> 65").toInt(), 20000);
    // Equal counts mean no food name repeats.
    EXPECT_EQ(library.scalar("SELECT count(DISTINCT Name) FROM foods").toInt(),
              library.scalar("SELECT count(*) FROM foods").toInt());
    // Foods that carry their label's main figures only.
    EXPECT_GT(library.scalar("SELECT count(*) FROM foods WHERE Fiber IS NULL AND calories IS NOT NULL").toInt(), 0);

    // One athlete in pounds, one in kilograms.
    const db::Rows athletes = user.select("SELECT personal_measurements, Workout_In FROM User_Info ORDER BY User_ID");
    ASSERT_EQ(athletes.size(), 2);
    EXPECT_EQ(athletes[0].text(0), "lbs");
    EXPECT_EQ(athletes[1].text(0), "kg");
    EXPECT_EQ(athletes[1].text(1), "kg");

    // A saved meal: a foods row of group 65, its foods under Meal_ID 9999 keyed by its Food_ID.
    const db::Rows saved = library.select("SELECT Food_ID, calories FROM foods WHERE Group_ID = 65");
    ASSERT_FALSE(saved.empty());
    // Each saved meal must match, within one calorie, the sum of the rows under Meal_ID 9999 whose
    // Type holds its Food_ID. TOTAL gives 0.0 when there are no rows, so a meal without rows fails
    // unless its calories are near zero.
    for (const db::Row meal : saved) {
        const double calories =
            user.scalar("SELECT TOTAL(calories) FROM daily_nutrition WHERE Meal_ID = 9999 AND \"Type\" = ?",
                        {meal.text(0)})
                .toDouble();
        EXPECT_NEAR(calories, meal.number(1), 1.0) << meal.text(0).toStdString();
    }
    // Each workout's detail rows carry its calendar key.
    EXPECT_EQ(user.scalar("SELECT count(*) FROM Daily_Weights w WHERE NOT EXISTS (SELECT 1 FROM calendar c WHERE "
                          "c.User_ID = w.User_ID AND c.\"Key\" = CAST(w.\"Key\" AS INTEGER) AND c.WorkoutType = "
                          "'Strength')")
                  .toInt(),
              0);
    // Each exercise row needs a calendar row with the same user, key and date; the CAST compares
    // the keys as integers.
    EXPECT_EQ(user.scalar("SELECT count(*) FROM Daily_Exercise e WHERE NOT EXISTS (SELECT 1 FROM calendar c WHERE "
                          "c.User_ID = e.User_ID AND c.\"Key\" = CAST(e.\"Key\" AS INTEGER) AND c.\"Date\" = "
                          "e.\"Date\")")
                  .toInt(),
              0);
}

TEST(Generator, AStopBetweenTheCommitsLeavesNoRecordWithoutItsLibraryRow) {
    QTemporaryDir home;
    generate::Options o = smallRun(home.path());
    // No days to generate keeps this run short.
    o.years = 0;
    o.libraryFoods = 2000;
    // The hook throws between the two commits. It is global, so it is cleared straight after;
    // otherwise every later run in the process would stop too.
    generate::setBetweenCommits([] { throw std::runtime_error("stopped"); });
    EXPECT_THROW(generate::run(o), std::runtime_error);
    generate::setBetweenCommits({});
    db::Database library = db::Database::open(home.filePath("verbeno.mdb"), "plumbago");
    db::Database user = db::Database::open(home.filePath("verbenouser.mdb"), "plumbago");
    // The library's rows stand; the records that would name them never came.
    EXPECT_EQ(library.scalar("SELECT count(*) FROM foods WHERE Group_ID <> 65").toInt(), 2000);
    // Empty user tables show that the user records are committed only after the hook.
    EXPECT_EQ(user.scalar("SELECT count(*) FROM User_Info").toInt(), 0);
    EXPECT_EQ(user.scalar("SELECT count(*) FROM daily_nutrition").toInt(), 0);
}

TEST(Generator, HeavierUsersGetTheShapesAskedFor) {
    QTemporaryDir home;
    generate::Options o = smallRun(home.path());
    o.ingredientFoods = 300;
    o.foodsPerDay = 20;
    o.strengthDaysPerWeek = 4;
    o.strengthSets = 23;
    o.weighInsPerWeek = 7;
    o.readingsPerDay = 13;
    o.strengthExercises = 100;
    o.strengthGoals = true;
    generate::run(o);
    db::Database library = db::Database::open(home.filePath("verbeno.mdb"), "plumbago");
    db::Database user = db::Database::open(home.filePath("verbenouser.mdb"), "plumbago");
    int mondayToThursday = 0;
    // Counts the year's Mondays to Thursdays (dayOfWeek 1 to 4), which are the four strength days
    // a week.
    for (QDate d = Last.addYears(-1).addDays(1); d <= Last; d = d.addDays(1)) mondayToThursday += d.dayOfWeek() <= 4;

    // One category of the asked size; the whole library still the size asked for.
    EXPECT_EQ(library.scalar("SELECT count(*) FROM foods WHERE Group_ID = 9").toInt(), 300);
    // Group 9 got the 300 ingredient foods, within the same total of 1500.
    EXPECT_EQ(library.scalar("SELECT count(*) FROM foods WHERE Group_ID <> 65").toInt(), 1500);

    // Each of the year's 365 days: the foods, a weigh-in, and on wellness days the readings.
    struct PerDay {
        const char* what;
        QString sql;
        int days, least, most;
    };
    // Each entry groups rows by day or by workout key. The number of groups must equal days, and
    // each group's count must lie between least and most. Readings fall only on Wellness days, so
    // their day count is that table's row count.
    const PerDay perDay[] = {
        {"foods", "SELECT count(*) FROM daily_nutrition WHERE Meal_ID <> 9999 GROUP BY \"Date\"", 365, 20, 20},
        {"weigh-ins", "SELECT count(*) FROM WeighIn GROUP BY \"Date\"", 365, 1, 1},
        {"readings", "SELECT count(*) FROM wellness_readings GROUP BY \"Date\"",
         user.scalar("SELECT count(*) FROM Wellness").toInt(), 13, 13},
        // Monday to Thursday, 23 sets: four exercises of five and one of three.
        {"sets", "SELECT count(*) FROM Daily_Weights GROUP BY \"Key\"", mondayToThursday, 23, 23},
        {"strength days", "SELECT count(*) FROM calendar WHERE WorkoutType = 'Strength' GROUP BY \"Date\"",
         mondayToThursday, 1, 1},
    };
    for (const PerDay& p : perDay) {
        const db::Rows rows = user.select(p.sql);
        EXPECT_EQ(rows.size(), p.days) << p.what;
        for (const db::Row r : rows) {
            EXPECT_GE(r.integer(0), p.least) << p.what;
            EXPECT_LE(r.integer(0), p.most) << p.what;
        }
    }
    EXPECT_GT(user.scalar("SELECT count(*) FROM Wellness").toInt(), 300);
    // Five sets at most, which matches 23 as 5+5+5+5+3.
    EXPECT_EQ(user.scalar("SELECT max(Sets) FROM Daily_Weights").toInt(), 5);
    // Girths at the first weigh-in of each month.
    EXPECT_EQ(user.scalar("SELECT count(*) FROM WeighIn WHERE Neck IS NOT NULL").toInt(), 12);
    // With a weigh-in every day, each month's first weigh-in is on its 1st, so all 12 girth rows
    // carry day 01.
    EXPECT_EQ(user.scalar("SELECT count(*) FROM WeighIn WHERE Neck IS NOT NULL AND strftime('%d', \"Date\") = '01'")
                  .toInt(),
              12);

    // The catalogue grown to 100 distinct exercises; a goal for each listed one, in the athlete's unit.
    EXPECT_EQ(library.scalar("SELECT count(DISTINCT exercise) FROM strength_exercises").toInt(), 100);
    // NOT LIKE without wildcards excludes the Stretch and Isometric rows, ignoring ASCII case;
    // each remaining exercise needs one goal.
    const int listed = library.scalar("SELECT count(*) FROM strength_exercises WHERE \"Type\" NOT LIKE 'Stretch' "
                                      "AND \"Type\" NOT LIKE 'Isometric'")
                           .toInt();
    EXPECT_EQ(user.scalar("SELECT count(*) FROM strength_goals").toInt(), listed);
    EXPECT_EQ(user.scalar("SELECT count(*) FROM strength_goals WHERE weight_unit = 'lbs' AND Reps > 0 AND weight "
                          "BETWEEN 4 AND 99999")
                  .toInt(),
              listed);
    EXPECT_GT(user.scalar("SELECT benchpress FROM User_Info").toDouble(), 0);

    // Days of the week run from 0 to 7.
    QTemporaryDir other;
    generate::Options wrong = smallRun(other.path());
    // Eight weigh-ins a week is out of range, so run() must throw.
    wrong.weighInsPerWeek = 8;
    EXPECT_THROW(generate::run(wrong), std::runtime_error);
}
