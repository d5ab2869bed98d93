/*
 * Checks the planner's logic layer: parsing and writing of times, entry keys, calendar rows and
 * their marks, deleting, copying and moving entries together with their detail rows, the daily
 * calorie balance, water and log rows, schedule files and stored settings. Fixture tests add one
 * athlete, seed raw rows through the EntriesTest helpers, call one planner function and then count
 * or read rows back from UserDb. Table-driven tests run each input against its expected output and
 * print the input when a check fails.
 */
#include "base/globals.h"
#include "dataharness.h"
#include "planner/calendarentries.h"
#include "planner/daybalance.h"
#include "planner/dayentries.h"
#include "planner/daylog.h"
#include "planner/plannersettings.h"
#include "planner/schedulefile.h"

using namespace planner;

namespace {
// Shared entry date for the fixture tests; expected strings such as "2003-04-08 09:00:00" are
// built from it.
const QDate Day(2003, 4, 8);

// Fixture with one athlete plus raw-row helpers, so each test controls exactly which rows exist
// before it calls the planner.
class EntriesTest : public DataTest {
protected:
    // The base setup runs before any athlete is added.
    void SetUp() override {
        DataTest::SetUp();
        // The athlete id is kept as decimal text because every planner call and insert here takes
        // the user id as a string.
        user = QString::number(addAthlete("Ann"));
    }
    // Inserts one calendar row running 09:00 to 10:00 with duration '00:45:00' and intensity 3.
    // Image defaults to 0 and Cals to null. An empty userId means the fixture athlete, so passing
    // "999" files the row under a different athlete.
    void addCalendar(const QDate& day, qint64 key, const QString& name, const QString& type, QVariant image = 0,
                     QVariant cals = QVariant(), const QString& userId = {}) {
        UserDb.exec("INSERT INTO calendar (User_ID, \"Date\", \"Key\", Name, WorkoutType, StartTime, EndTime, Image, "
                    "Cals, duration, Intensity) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, '00:45:00', 3)",
                    {userId.isEmpty() ? user : userId, day.toString(Qt::ISODate), key, name, type,
                     day.toString(Qt::ISODate) + " 09:00:00", day.toString(Qt::ISODate) + " 10:00:00", image, cals});
    }
    // One row in each detail table for an entry.
    void addDetails(const QDate& day, qint64 key, const QString& name, int sets = 1) {
        // Detail tables receive the date and key as text, which is why the tests compare their Key
        // columns with quoted values such as '1'.
        const QString d = day.toString(Qt::ISODate);
        const QString k = QString::number(key);
        // Adds one Daily_Weights row per set, numbered from 1, each with 10 reps at 135.5; sets =
        // 3 gives rows with Sets 1, 2 and 3.
        for (int s = 1; s <= sets; ++s)
            UserDb.exec("INSERT INTO Daily_Weights (User_ID, \"Date\", Name, \"Key\", StartTime, EndTime, exercise, "
                        "Sets, Reps, weight) VALUES (?, ?, ?, ?, ?, ?, 'Squat', ?, 10, 135.5)",
                        {user, d, name, k, d + " 09:00:00", d + " 10:00:00", s});
        // The 'River' route lets the copy test find the copied endurance row.
        UserDb.exec("INSERT INTO Daily_Exercise (User_ID, \"Date\", Name, \"Key\", StartTime, EndTime, Distance, "
                    "Route) VALUES (?, ?, ?, ?, ?, ?, 5.5, 'River')",
                    {user, d, name, k, d + " 09:00:00", d + " 10:00:00"});
        UserDb.exec("INSERT INTO Daily_Intervals (User_ID, \"Date\", Name, \"Key\", \"Set\") VALUES (?, ?, ?, ?, '1')",
                    {user, d, name, k});
        // HRM stores its date in HRM_Date and the entry name in sport, unlike the other detail
        // tables.
        UserDb.exec("INSERT INTO HRM (User_ID, HRM_Date, sport, \"Key\", HRM) VALUES (?, ?, ?, ?, '120,130')",
                    {user, d, name, k});
        UserDb.exec("INSERT INTO Daily_Psych (User_ID, \"Date\", Name, \"Key\") VALUES (?, ?, ?, ?)", {user, d, name, k});
        UserDb.exec("INSERT INTO Daily_Templates (User_ID, \"Date\", Name, \"Key\", field_name) VALUES (?, ?, ?, ?, 'x')",
                    {user, d, name, k});
    }
    // Table and where are pasted into the SQL as written and only params are bound; the default
    // where "1" counts every row.
    int count(const QString& table, const QString& where = "1", const db::Params& params = {}) {
        return UserDb.scalar("SELECT count(*) FROM " + table + " WHERE " + where, params).toInt();
    }
    // Fixture athlete's id as text, set in SetUp.
    QString user;
};
}  // namespace

// readDateTime accepts ISO form with or without seconds, a bare ISO date read as midnight, and
// month/day/year with a 12-hour clock, where "03" becomes 2003. Every other input gives an invalid
// QDateTime: empty text, words, 30 February, hour 25, PM after a 24-hour hour, and years of 0 or
// less.
TEST(PlannerTimes, StoredAndRegionalFormsReadBack) {
    const std::pair<const char*, QDateTime> cases[] = {
        {"2003-03-05 14:30:00", QDateTime(QDate(2003, 3, 5), QTime(14, 30))},
        {"2003-03-05 14:30", QDateTime(QDate(2003, 3, 5), QTime(14, 30))},
        {"2003-03-05", QDateTime(QDate(2003, 3, 5), QTime(0, 0))},
        {"3/5/2003 2:30:00 PM", QDateTime(QDate(2003, 3, 5), QTime(14, 30))},
        {"3/5/2003 12:00:00 AM", QDateTime(QDate(2003, 3, 5), QTime(0, 0))},
        {"3/5/03 12:15 PM", QDateTime(QDate(2003, 3, 5), QTime(12, 15))},
        {"", QDateTime()},
        {"soon", QDateTime()},
        {"2003-02-30 10:00:00", QDateTime()},
        {"2003-03-05 25:00", QDateTime()},
        {"2003-03-05 13:00 PM", QDateTime()},
        {"3/5/-2000", QDateTime()},  // no year before 1: it could not be stored and read back
        {"3/5/0 9:00 AM", QDateTime()},
    };
    for (const auto& [text, expected] : cases) EXPECT_EQ(readDateTime(text), expected) << text;
    // The stored form pads to two digits and includes seconds, so 9:05 is written as "09:05:00".
    EXPECT_EQ(storedDateTime(QDateTime(QDate(2003, 3, 5), QTime(9, 5))), "2003-03-05 09:05:00");
    EXPECT_EQ(readTime("9 am"), QTime(9, 0));
    // A bare hour with no am or pm is rejected, while "9 am" is read as 09:00.
    EXPECT_FALSE(readTime("9").isValid());
}

// The key starts at 1 for an athlete with no rows. Key 70 belongs to athlete "999" and is ignored,
// so 5 + 1 = 6.
TEST_F(EntriesTest, NewKeyIsLargestKeyOfTheAthleteInAnyTablePlusOne) {
    EXPECT_EQ(nextEntryKey(UserDb, user), 1);
    addCalendar(Day, 5, "Run", TypeExercise);
    addCalendar(Day, 70, "Other athlete", TypeExercise, 0, QVariant(), "999");
    EXPECT_EQ(nextEntryKey(UserDb, user), 6);
    // A set row whose calendar row is gone still holds its key.
    UserDb.exec("INSERT INTO Daily_Weights (User_ID, \"Date\", Name, \"Key\") VALUES (?, '2003-01-01', 'Legs', '9')",
                {user});
    // The orphan set row's text key '9' outranks calendar key 5, giving 10.
    EXPECT_EQ(nextEntryKey(UserDb, user), 10);
}

// Two writes with key 3 leave a single row, so writing replaces rather than adds. Image becomes 6
// and Cals is cleared. Changing only the workout type adds a second row, which shows the type is
// part of the row's identity.
TEST_F(EntriesTest, SavingAnEntryReplacesOnlyTheRowOfItsDayKeyAndType) {
    addCalendar(Day, 3, "Run", TypeExercise, 4, 300.0);
    // Image 6 here is the value read back from the Image column below.
    const CalendarEntry run{"Tempo Run", TypeExercise, Day, "2003-04-08 07:00:00", "2003-04-08 08:00:00", 6};
    writeCalendarEntry(UserDb, user, 3, run);
    writeCalendarEntry(UserDb, user, 3, run);
    ASSERT_EQ(count("calendar"), 1);
    const db::Rows rows = UserDb.select("SELECT * FROM calendar");
    const db::Row r = rows.first();
    EXPECT_EQ(r.text("Name"), "Tempo Run");
    EXPECT_EQ(r.text("StartTime"), "2003-04-08 07:00:00");
    EXPECT_EQ(r.integer("Image"), 6);
    EXPECT_TRUE(r.isNull("Cals"));  // filled again by the log that saves
    CalendarEntry other = run;
    other.workoutType = TypeStrength;
    // Same day and key but a strength type.
    writeCalendarEntry(UserDb, user, 3, other);
    EXPECT_EQ(count("calendar"), 2);
}

// dayMarks maps each date that has marks to its pictures in row order. Appointments give an Item
// mark with value 4 whatever their Image is, exercise rows use their Image value, and Image 99
// gives no mark. Competitions give none, so their date is left out of the map, which has 2 dates.
TEST_F(EntriesTest, DayMarksShowCountingEntriesInTheirOrder) {
    const QDate busy(2003, 4, 10), competition(2003, 4, 11), appointment(2003, 4, 12);
    addCalendar(busy, 1, "Dentist", TypeAppointment, 0);
    addCalendar(busy, 2, "Run", TypeExercise, 4);
    addCalendar(busy, 3, "Ride", TypeExercise, 6);
    addCalendar(busy, 4, "Odd", TypeExercise, 99);  // names no picture
    addCalendar(competition, 5, "Meet", TypeCompetition, 0);
    addCalendar(competition, 6, "Meet 2", TypeCompetition, QVariant());
    addCalendar(appointment, 7, "Coach", TypeAppointment, QVariant());
    const auto marks = dayMarks(UserDb, user);
    ASSERT_EQ(marks.size(), 2u);
    const std::vector<MarkPicture> expected{{MarkPicture::Item, 4}, {MarkPicture::Exercise, 4},
                                            {MarkPicture::Exercise, 6}};
    EXPECT_EQ(marks.at(busy), expected);
    EXPECT_EQ(marks.at(appointment), (std::vector<MarkPicture>{{MarkPicture::Item, 4}}));
    // The third argument limits the result to that one date.
    EXPECT_EQ(dayMarks(UserDb, user, appointment).size(), 1u);
    EXPECT_TRUE(dayMarks(UserDb, user, competition).empty());
}

TEST(PlannerBalance, WorkedCasesInPoundsAndKilograms) {
    struct Case {
        double in;
        std::vector<double> activities;
        std::optional<double> bmr;
        const char* unit;
        qint64 out, bmrShown, netShown;
        double weight;
        const char* caption;
    };
    const Case cases[] = {
        {0, {}, 1650, "lbs", 0, 1650, 1650, 0.47, "= Loss of "},
        {0, {}, 1650, "kg", 0, 1650, 1650, 0.21, "= Loss of "},
        {2500, {300, 200}, 1800, "lbs", 500, 1800, 200, 0.06, "= Gain of "},
        {2500, {300, 200}, 1800, "kg", 500, 1800, 200, 0.03, "= Gain of "},
        {2300, {300, 200}, 1800, "lbs", 500, 1800, 0, 0.0, "= No Change"},
        {16, {12.5, 3.5}, std::nullopt, "lbs", 16, 0, 0, 0.0, "= No Change"},
        {1816.5, {}, 1800, "lbs", 0, 1800, 16, 0.0, "= Gain of "},   // 16.5 -> 16
        {2237.5, {}, 1800, "lbs", 0, 1800, 438, 0.12, "= Gain of "}, // 437.5 -> 438; 0.125 -> 0.12
        {0, {}, 1650.5, "lbs", 0, 1650, 1650, 0.47, "= Loss of "},    // BMR 1650.5 -> 1650
    };
    for (const Case& c : cases) {
        const DayBalance b = computeDayBalance(c.in, c.activities, c.bmr, c.unit);
        // Labels each failure with its intake and unit.
        const std::string what = std::to_string(c.in) + " " + c.unit;
        EXPECT_EQ(b.caloriesOut, c.out) << what;
        EXPECT_EQ(b.bmr, c.bmrShown) << what;
        EXPECT_EQ(b.netCalories, c.netShown) << what;
        EXPECT_DOUBLE_EQ(b.weightChange, c.weight) << what;
        EXPECT_EQ(b.caption(), c.caption) << what;
    }
}

// The day's intake is 2000 + 500 = 2500; the Meal_ID 9999 food and the next day's food are left
// out. Calendar Cals give 300 + 200 = 500, and the appointment's null adds nothing. The BMR comes
// from the latest weigh-in on or before the day, 1800 from 04-01, so the net is 2500 - 500 - 1800
// = 200 in kilograms.
TEST_F(EntriesTest, BalanceReadsTheDayLeavingSavedMealsOutAndTakesTheRightWeighIn) {
    // The unit for the weight change is taken from the athlete's personal_measurements setting.
    UserDb.exec("UPDATE User_Info SET personal_measurements = 'kg' WHERE User_ID = ?", {user.toLongLong()});
    auto food = [this](const QDate& d, int meal, double cals) {
        UserDb.exec("INSERT INTO daily_nutrition (User_ID, \"Date\", Meal_ID, \"Type\", Food_ID, Name, calories) "
                    "VALUES (?, ?, ?, '', 1, 'Food', ?)",
                    {user, d.toString(Qt::ISODate), meal, cals});
    };
    food(Day, 1, 2000);
    food(Day, 2, 500);
    food(Day, 9999, 800);           // a saved meal's food: not eaten
    food(Day.addDays(1), 1, 700);   // another day
    addCalendar(Day, 1, "Run", TypeExercise, 4, 300.0);
    addCalendar(Day, 2, "Lift", TypeStrength, 2, 200.0);
    addCalendar(Day, 3, "Coach", TypeAppointment, 0, QVariant());
    auto weighIn = [this](const char* date, QVariant bmr) {
        UserDb.exec("INSERT INTO WeighIn (User_ID, \"Date\", weight, BMR) VALUES (?, ?, 80, ?)", {user, date, bmr});
    };
    // Weigh-ins are added out of date order, so picking by insertion order would fail.
    weighIn("2003-04-01", 1800);
    weighIn("2003-04-20", 1500);
    weighIn("2003-03-01", 1700);

    DayBalance b = loadDayBalance(UserDb, user, Day);
    EXPECT_DOUBLE_EQ(b.caloriesIn, 2500);
    EXPECT_EQ(b.caloriesOut, 500);
    EXPECT_EQ(b.bmr, 1800);
    EXPECT_EQ(b.netCalories, 200);
    EXPECT_EQ(b.unit, "kg");
    EXPECT_DOUBLE_EQ(b.weightChange, 0.03);
    // dayCaloriesOut gives the same activity total on its own.
    EXPECT_EQ(dayCaloriesOut(UserDb, user, Day), 500);

    // Before the first weigh-in: the first one's BMR; a weigh-in without BMR gives 0.
    EXPECT_EQ(loadDayBalance(UserDb, user, QDate(2003, 1, 1)).bmr, 1700);
    // A weigh-in on the day itself outranks 04-01, and its null BMR counts as 0.
    weighIn("2003-04-08", QVariant());
    EXPECT_EQ(loadDayBalance(UserDb, user, Day).bmr, 0);
}

// A day with no row reads as 0 and reading adds no row. Saving 0 still creates a row, and a second
// save updates that row. The date is stored in ISO form.
TEST_F(EntriesTest, WaterIsZeroWithoutARowAndOneRowPerDay) {
    EXPECT_EQ(dayWater(UserDb, user, Day), 0.0);
    EXPECT_EQ(count("daily_water"), 0);
    saveDayWater(UserDb, user, Day, 0);
    EXPECT_EQ(count("daily_water"), 1);
    saveDayWater(UserDb, user, Day, 6.5);
    EXPECT_EQ(count("daily_water"), 1);
    EXPECT_EQ(dayWater(UserDb, user, Day), 6.5);
    EXPECT_EQ(UserDb.scalar("SELECT \"Date\" FROM daily_water").toString(), "2003-04-08");
}

// What is deleted depends on the type. Strength removes the sets, calendar, HRM and questionnaire
// rows for key 1. Exercise removes the endurance, interval, HRM, questionnaire and template rows.
// An appointment has only its calendar row. Rows of the same key in tables outside the type's set
// stay.
TEST_F(EntriesTest, DeletingAnEntryRemovesExactlyItsRows) {
    addCalendar(Day, 1, "Legs", TypeStrength, 2);
    addDetails(Day, 1, "Legs", 3);
    // The apostrophe in the name checks that names are quoted correctly in the delete statements.
    addCalendar(Day, 2, "O'Brien Loop", TypeExercise, 4);
    addDetails(Day, 2, "O'Brien Loop");
    addCalendar(Day, 3, "Coach", TypeAppointment, 0);

    deleteEntry(UserDb, user, Day, TypeStrength, 1, "Legs");
    EXPECT_EQ(count("Daily_Weights", "\"Key\" = '1'"), 0);
    EXPECT_EQ(count("calendar", "\"Key\" = 1"), 0);
    EXPECT_EQ(count("HRM", "\"Key\" = '1'"), 0);
    EXPECT_EQ(count("Daily_Psych", "\"Key\" = '1'"), 0);
    // A strength entry has no endurance rows of its own to delete.
    EXPECT_EQ(count("Daily_Exercise", "\"Key\" = '1'"), 1);
    EXPECT_EQ(count("Daily_Intervals", "\"Key\" = '1'"), 1);

    deleteEntry(UserDb, user, Day, TypeExercise, 2, "O'Brien Loop");
    for (const char* table : {"Daily_Exercise", "Daily_Intervals", "HRM", "Daily_Psych", "Daily_Templates"})
        EXPECT_EQ(count(table, "\"Key\" = '2'"), 0) << table;
    EXPECT_EQ(count("Daily_Weights", "\"Key\" = '2'"), 1);  // not an exercise row
    EXPECT_EQ(count("calendar"), 1);

    deleteEntry(UserDb, user, Day, TypeAppointment, 3, "Coach");
    EXPECT_EQ(count("calendar"), 0);
}

// With Daily_Psych dropped, the delete throws partway through, and every other row of the entry is
// still there, so the deletions must be undone as a group.
TEST_F(EntriesTest, AFailingDeleteLeavesTheWholeEntry) {
    addCalendar(Day, 1, "Run", TypeExercise, 4);
    addDetails(Day, 1, "Run");
    UserDb.exec("DROP TABLE Daily_Psych");
    EXPECT_THROW(deleteEntry(UserDb, user, Day, TypeExercise, 1, "Run"), db::Error);
    EXPECT_EQ(count("calendar"), 1);
    EXPECT_EQ(count("Daily_Exercise"), 1);
    EXPECT_EQ(count("Daily_Intervals"), 1);
    EXPECT_EQ(count("HRM"), 1);
}

// dayEntries returns Legs then Run here. The strength copy takes all three sets under key 7 and
// the exercise copy takes its Daily_Exercise row under key 8. Both copies take the new date and
// times, and the calendar row keeps Cals, duration, type and Image.
TEST_F(EntriesTest, CopyingAnEntryTakesItsSetsOrWorkoutUnderTheNewKeyAndTimes) {
    addCalendar(Day, 1, "Legs", TypeStrength, 2, 250.0);
    addDetails(Day, 1, "Legs", 3);
    addCalendar(Day, 2, "Run", TypeExercise, 4, 300.0);
    addDetails(Day, 2, "Run");
    const QDate to(2003, 4, 10);
    const auto entries = dayEntries(UserDb, user, Day);
    ASSERT_EQ(entries.size(), 2u);
    copyEntry(UserDb, user, Day, entries[0], to, 7, QDateTime(to, QTime(9, 0)), QDateTime(to, QTime(10, 0)));
    copyEntry(UserDb, user, Day, entries[1], to, 8, QDateTime(to, QTime(9, 0)), QDateTime(to, QTime(10, 0)));

    const db::Rows sets = UserDb.select("SELECT * FROM Daily_Weights WHERE \"Date\" = '2003-04-10' ORDER BY Sets");
    ASSERT_EQ(sets.size(), 3);
    // Each set keeps its weight and name and receives the new key and times.
    for (const db::Row s : sets) {
        EXPECT_EQ(s.text("Key"), "7");
        EXPECT_EQ(s.text("StartTime"), "2003-04-10 09:00:00");
        EXPECT_EQ(s.text("EndTime"), "2003-04-10 10:00:00");
        EXPECT_EQ(s.number("weight"), 135.5);
        EXPECT_EQ(s.text("Name"), "Legs");
    }
    EXPECT_EQ(count("Daily_Exercise", "\"Date\" = '2003-04-10' AND \"Key\" = '8' AND Route = 'River'"), 1);
    // Intervals, questionnaires, recordings and field sheets stay behind.
    for (const char* table : {"Daily_Intervals", "Daily_Psych", "Daily_Templates"})
        EXPECT_EQ(count(table, "\"Date\" = '2003-04-10'"), 0) << table;
    EXPECT_EQ(count("HRM", "HRM_Date = '2003-04-10'"), 0);

    const db::Rows legsRows = UserDb.select("SELECT * FROM calendar WHERE \"Key\" = 7");
    ASSERT_EQ(legsRows.size(), 1);
    const db::Row legs = legsRows.first();
    EXPECT_EQ(legs.text("Date"), "2003-04-10");
    EXPECT_EQ(legs.number("Cals"), 250);
    EXPECT_EQ(legs.text("duration"), "00:45:00");
    EXPECT_EQ(legs.text("WorkoutType"), "Strength");
    EXPECT_EQ(legs.integer("Image"), 2);
    EXPECT_EQ(count("calendar", "\"Date\" = '2003-04-08'"), 2);  // the copied day keeps its own
}

// Only the entry with key 4 is moved: its three sets and its calendar row take 10:30 to 11:30, and
// entry 5 keeps 09:00. The name contains an apostrophe.
TEST_F(EntriesTest, MovingAnEntryRewritesItsSetsAndCalendarRow) {
    addCalendar(Day, 4, "Mike's Legs", TypeStrength, 2);
    addDetails(Day, 4, "Mike's Legs", 3);
    addCalendar(Day, 5, "Other", TypeStrength, 2);
    addDetails(Day, 5, "Other", 1);
    moveEntry(UserDb, user, Day, TypeStrength, 4, "Mike's Legs", QDateTime(Day, QTime(10, 30)),
              QDateTime(Day, QTime(11, 30)));
    EXPECT_EQ(count("Daily_Weights", "\"Key\" = '4' AND StartTime = '2003-04-08 10:30:00' "
                                     "AND EndTime = '2003-04-08 11:30:00'"),
              3);
    EXPECT_EQ(count("calendar", "\"Key\" = 4 AND StartTime = '2003-04-08 10:30:00'"), 1);
    EXPECT_EQ(count("Daily_Weights", "\"Key\" = '5' AND StartTime = '2003-04-08 09:00:00'"), 1);
}

TEST(PlannerSchedule, GoodFileGivesEveryCompetition) {
    const ScheduleRead read = readSchedule(
        "VerbenoSchedule\r\n"
        "Spring 10K\tRoad race\t2003-06-14\t9:00 AM\t10:30 AM\r\n"
        "  Club Meet \tx\t6/21/2003\t1:00 PM\t5:00 PM\tignored\r\n\r\n");
    ASSERT_TRUE(read.ok());
    const Schedule& s = read.value;
    ASSERT_EQ(s.competitions.size(), 2u);
    EXPECT_EQ(s.competitions[0].name, "Spring 10K");
    EXPECT_EQ(s.competitions[0].start, QDateTime(QDate(2003, 6, 14), QTime(9, 0)));
    EXPECT_EQ(s.competitions[0].end, QDateTime(QDate(2003, 6, 14), QTime(10, 30)));
    EXPECT_EQ(s.competitions[1].name, "Club Meet");
    EXPECT_EQ(s.competitions[1].date, QDate(2003, 6, 21));
    EXPECT_EQ(s.competitions[1].line, 3);
}

// Empty text gives Empty, and a header alone is Ok with no competitions. A header differing in
// case or with a trailing space gives NotThisKind. The first bad line is reported, whether it has
// an impossible date, minute 75, an end before its start, no end column, a blank line before data
// or an empty name. Any failure keeps no competitions and gives a reason.
TEST(PlannerSchedule, EveryLineIsCheckedAndABadOneRefusesTheFile) {
    struct Case {
        QByteArray text;
        reader::Status status;
        int badLine;
    };
    const QByteArray good = "Meet\t\t2003-06-14\t9:00 AM\t10:00 AM\n";
    const Case cases[] = {
        {"", reader::Status::Empty, 0},
        {"VerbenoSchedule\n", reader::Status::Ok, 0},
        {"verbenoschedule\n" + good, reader::Status::NotThisKind, 0},
        {"VerbenoSchedule \n" + good, reader::Status::NotThisKind, 0},
        {"VerbenoSchedule\n" + good + "Meet\t\t2003-06-31\t9:00 AM\t10:00 AM\n", reader::Status::Bad, 3},
        {"VerbenoSchedule\n" + good + good + "Meet\t\t2003-06-14\t9:75 AM\t10:00 AM\n", reader::Status::Bad, 4},
        {"VerbenoSchedule\nMeet\t\t2003-06-14\t11:00 AM\t10:00 AM\n", reader::Status::Bad, 2},
        {"VerbenoSchedule\nMeet\t\t2003-06-14\t9:00 AM\n", reader::Status::Bad, 2},
        {"VerbenoSchedule\n\n" + good, reader::Status::Bad, 2},
        {"VerbenoSchedule\n\t\t2003-06-14\t9:00 AM\t10:00 AM\n", reader::Status::Bad, 2},
    };
    for (const Case& c : cases) {
        const ScheduleRead read = readSchedule(c.text);
        EXPECT_EQ(read.result.status, c.status) << c.text.toStdString();
        EXPECT_EQ(read.result.line, c.badLine) << c.text.toStdString();
        if (c.status != reader::Status::Ok) {
            EXPECT_TRUE(read.value.competitions.empty());
            EXPECT_FALSE(read.result.reason.isEmpty());
        }
    }
    // The reason names the line and quotes the field that could not be read.
    EXPECT_EQ(readSchedule("VerbenoSchedule\nMeet\t\tJune\t9:00 AM\t10:00 AM\n").result.reason,
              "Line 2 of the schedule file is not valid: \"June\" is not a date. Nothing was imported.");
    EXPECT_EQ(readSchedule("Schedule\n").result.reason, "This file is not a recognised schedule.");
}

// All four readers parse the same stored text. The tab keeps 1 to 4 and otherwise gives 1. The
// first day is clamped into 0 to 6, even for values beyond the 64-bit range. The calendar view
// keeps 0 and 3 in these cases and otherwise gives 0. The interval keeps 0 to 4, and out-of-range
// numbers give 1.
TEST(PlannerSettings, ValuesOutOfRangeFallBackToDefaults) {
    const std::tuple<const char*, int, int, int, int> cases[] = {
        // stored, Tab, FirstDay, Cal, Interval
        {"", 1, 0, 0, 1},       {"0", 1, 0, 0, 0},     {"4", 4, 4, 0, 4},   {"3", 3, 3, 3, 3},
        {"9", 1, 6, 0, 1},      {"-2", 1, 0, 0, 1},    {"2\\", 2, 2, 0, 2}, {"abc", 1, 0, 0, 0},
        {"5", 1, 5, 0, 1},      {"9.3e18", 1, 6, 0, 1}, {"-9.3e18", 1, 0, 0, 1}, {"1e400", 1, 6, 0, 1},
    };
    for (const auto& [stored, tab, firstDay, cal, interval] : cases) {
        EXPECT_EQ(tabSetting(stored), tab) << stored;
        EXPECT_EQ(firstDaySetting(stored), firstDay) << stored;
        EXPECT_EQ(calendarViewSetting(stored), cal) << stored;
        EXPECT_EQ(intervalSetting(stored), interval) << stored;
    }
    // The second argument replaces the default used for empty text.
    EXPECT_EQ(calendarViewSetting("", 3), 3);
}

// A missing row gives no value at all, which differs from an empty log. Saving empty text keeps
// the day's single row and empties it.
TEST_F(EntriesTest, DayLogIsOneRowPerDay) {
    EXPECT_FALSE(loadDayLog(UserDb, user, Day).has_value());
    saveDayLog(UserDb, user, Day, "<p>first</p>");
    saveDayLog(UserDb, user, Day, "");
    EXPECT_EQ(count("daily_log"), 1);
    EXPECT_EQ(loadDayLog(UserDb, user, Day).value_or("x"), "");
}
