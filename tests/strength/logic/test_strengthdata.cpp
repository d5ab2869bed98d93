// The strength log's rows, read and written without a window.

#include "strength/strengthdata.h"
#include "../strengthlog_rows.h"

using namespace strength;

namespace {
// The day that every saving test writes to and reads back.
const QDate Day(2026, 3, 10);
}

// The base fixture supplies the user id and the setUnits and addGoal helpers used below.
class StrengthLogData : public StrengthDataTest {};

// After Workout_In and Prefill are set to NULL, the unit falls back to kg even though
// personal_measurements reads "lbs", and prefill falls back to 0. An unknown id gives found=false
// with the same kg default.
TEST_F(StrengthLogData, AthleteSettings) {
    setUnits("lbs", "kg", -1);
    AthleteSettings s = athleteSettings(UserDb, user);
    EXPECT_TRUE(s.found);
    EXPECT_EQ(s.weightUnit, "lbs");
    EXPECT_EQ(s.prefill, -1);
    UserDb.exec("UPDATE User_Info SET Workout_In = NULL, Prefill = NULL, personal_measurements = 'lbs'");
    s = athleteSettings(UserDb, user);
    EXPECT_EQ(s.weightUnit, "kg");
    EXPECT_EQ(s.prefill, 0);
    s = athleteSettings(UserDb, "999");
    EXPECT_FALSE(s.found);
    EXPECT_EQ(s.weightUnit, "kg");
}

// Without prefill, a template's empty reps and weights come back as "0". With prefill, only those
// empty cells take the athlete's goals: row 2 keeps its own 8 reps but gets the 155 weight.
TEST_F(StrengthLogData, TemplatesWithAndWithoutGoals) {
    addGoal("Squat", 12, 135);
    addGoal("Bench Press", 6, 155);
    WorkoutTemplate t = loadTemplate(MainDb, UserDb, user, "Leg Day", false);
    ASSERT_TRUE(t.found);
    EXPECT_EQ(t.description, "Squats and presses");
    ASSERT_EQ(t.sets.size(), 3u);
    EXPECT_EQ(t.sets[0], (SetRow{"Legs", "Squat", "1", "10", "100", "6", "Depth", "warm up"}));
    EXPECT_EQ(t.sets[1].reps, "0");
    EXPECT_EQ(t.sets[1].weight, "0");

    t = loadTemplate(MainDb, UserDb, user, "Leg Day", true);
    EXPECT_EQ(t.sets[0].reps, "10");    // the template's own values stay
    EXPECT_EQ(t.sets[1].reps, "12");    // goal
    EXPECT_EQ(t.sets[1].weight, "135");
    EXPECT_EQ(t.sets[2].reps, "8");
    EXPECT_EQ(t.sets[2].weight, "155");

    // A template with no sets is found but empty; an unknown name is not found at all.
    EXPECT_TRUE(loadTemplate(MainDb, UserDb, user, "Empty Day", true).sets.empty());
    EXPECT_FALSE(loadTemplate(MainDb, UserDb, user, "Nothing", true).found);
}

TEST_F(StrengthLogData, MuscleGroupOfAnAddedExercise) {
    // An exercise the catalogue lacks is filed under "Total Body".
    EXPECT_EQ(catalogueMuscleGroup(MainDb, "Farmer's Walk"), "Back");
    EXPECT_EQ(catalogueMuscleGroup(MainDb, "Unknown"), "Total Body");
}

TEST_F(StrengthLogData, SavingADayReplacesItsSetsAndWritesTheCalendarFields) {
    UserDb.exec("INSERT INTO calendar (User_ID, \"Date\", \"Key\", Name, WorkoutType) VALUES (?, ?, 7, ?, 'Strength')",
                {user, "2026-03-10", "Ann's Day"});
    WorkoutDay w;
    w.day = Day;
    w.name = "Ann's Day";
    w.key = "7";
    w.start = "2026-03-10 09:00:00";
    w.end = "2026-03-10 09:29:59";
    // Row 1 tests the trimming: "10abc" keeps its leading 10, the intensity is cut to 10
    // characters, and the 62-character goal to 50. Row 2 has empty numbers, stored as 0, and a
    // 55-character comment cut to 50.
    w.sets = {{"Legs", "Squat", "1", "10abc", "22.5", "heavy-intensity", QString(60, 'g') + "  ", "note"},
              {"Legs", "Squat", "2", "", "", "", "", QString(55, 'n')}};
    // A completed day is stored as -1 in calendar.Complete, checked below.
    w.complete = true;
    w.duration = "01:30";
    w.calories = 336;
    w.intensity = 5;
    saveWorkoutDay(UserDb, user, w);

    // worder numbers the saved rows from 1 in grid order.
    db::Rows rows = UserDb.select("SELECT * FROM Daily_Weights ORDER BY worder");
    ASSERT_EQ(rows.size(), 2);
    db::Row r = rows[0];
    EXPECT_EQ(r.text("User_ID"), user);
    EXPECT_EQ(r.text("Date"), "2026-03-10");
    EXPECT_EQ(r.text("Key"), "7");
    EXPECT_EQ(r.text("StartTime"), "2026-03-10 09:00:00");
    EXPECT_EQ(r.text("Sets"), "1");
    EXPECT_EQ(r.value("Reps").toLongLong(), 10);
    EXPECT_EQ(r.number("weight"), 22.5);
    EXPECT_EQ(r.text("Intensity"), "heavy-inte");
    EXPECT_EQ(r.text("Goal"), QString(50, 'g'));
    EXPECT_EQ(r.value("worder").toLongLong(), 1);
    EXPECT_EQ(rows[1].number("weight"), 0);
    EXPECT_EQ(rows[1].text("Comments"), QString(50, 'n'));
    const db::Rows cal = UserDb.select("SELECT Complete, duration, Cals, Intensity FROM calendar");
    const db::Row c = cal.first();
    EXPECT_EQ(c.integer(0), -1);
    EXPECT_EQ(c.text(1), "01:30");
    EXPECT_EQ(c.number(2), 336);
    EXPECT_EQ(c.integer(3), 5);

    const LoggedSets logged = loadLoggedSets(UserDb, user, Day, "Ann's Day", "7");
    EXPECT_EQ(logged.name, "Ann's Day");
    ASSERT_EQ(logged.sets.size(), 2u);
    // Reps stored from "10abc" read back as "10"; the empty reps of row 2 read back as "0".
    EXPECT_EQ(logged.sets[0].reps, "10");
    EXPECT_EQ(logged.sets[1].reps, "0");
    const auto fields = loadCalendarFields(UserDb, user, Day, "Ann's Day", "7");
    ASSERT_TRUE(fields);
    EXPECT_TRUE(fields->complete);
    // The calendar intensity comes back as text.
    EXPECT_EQ(fields->intensity, "5");

    // Saving again with one row left renumbers and removes; other keys stay.
    UserDb.exec("INSERT INTO Daily_Weights (User_ID, \"Date\", Name, \"Key\", exercise) VALUES (?, ?, ?, '8', 'Curl')",
                {user, "2026-03-10", "Ann's Day"});
    // With the first row removed, the old set "2" is saved at worder 1. The day's key-7 rows are
    // replaced, while the key-8 row inserted just above is kept.
    w.sets.erase(w.sets.begin());
    w.complete = false;
    w.intensity = 0;
    saveWorkoutDay(UserDb, user, w);
    rows = UserDb.select("SELECT Sets, worder FROM Daily_Weights WHERE \"Key\" = '7'");
    ASSERT_EQ(rows.size(), 1);
    EXPECT_EQ(rows[0].text(0), "2");
    EXPECT_EQ(rows[0].integer(1), 1);
    EXPECT_EQ(UserDb.scalar("SELECT count(*) FROM Daily_Weights WHERE \"Key\" = '8'").toInt(), 1);
    // An incomplete day is stored as 0.
    EXPECT_EQ(UserDb.scalar("SELECT Complete FROM calendar").toInt(), 0);
    EXPECT_EQ(UserDb.scalar("SELECT Intensity FROM calendar").toInt(), 0);
}

TEST_F(StrengthLogData, HistoryRowsByFilter) {
    auto add = [&](const QString& who, const char* date, const char* group, const char* exercise, QVariant reps,
                   QVariant weight) {
        UserDb.exec("INSERT INTO Daily_Weights (User_ID, \"Date\", Name, \"Key\", muscle_group, exercise, Reps, weight) "
                    "VALUES (?, ?, 'W', '1', ?, ?, ?, ?)",
                    {who, date, group, exercise, reps, weight});
    };
    add(user, "2026-03-02", "Legs", "Squat", 10, 100);
    // A NULL weight: the set still belongs to the day, with its weight empty.
    add(user, "2026-03-01", "Back", "Farmer's Walk", 5, QVariant());
    add(user, "2026-03-02", "Back", "Farmer's Walk", 5, 50);
    add(user, "2026-04-01", "Legs", "Squat", 10, 100);
    // Another athlete's row, left out of historySets but counted by the name lists below.
    add("99", "2026-03-03", "Arms", "Curl", 1, 1);

    std::vector<SetSample> sets = historySets(UserDb, user, QDate(2026, 3, 1), QDate(2026, 3, 31), 0, {});
    ASSERT_EQ(sets.size(), 3u);
    EXPECT_EQ(sets[0].day, QDate(2026, 3, 1));
    EXPECT_FALSE(sets[0].weight);
    // 2 March: 10×100 + 5×50 = 1250. 1 March has only the weightless set, so its total is 0. The
    // April row falls outside the range.
    EXPECT_EQ(dayTotals(sets, true), (std::vector<DayTotal>{{QDate(2026, 3, 1), 0}, {QDate(2026, 3, 2), 1250}}));
    // Filter 2 selects by exercise name.
    sets = historySets(UserDb, user, QDate(2026, 3, 1), QDate(2026, 3, 31), 2, "farmer's walk");
    EXPECT_EQ(sets.size(), 2u);  // names compare without case, apostrophe and all
    // Filter 1 selects by muscle group; the range now reaches April, so both Squat rows count.
    sets = historySets(UserDb, user, QDate(2026, 3, 1), QDate(2026, 4, 30), 1, "Legs");
    EXPECT_EQ(sets.size(), 2u);
    // A start after the end gives no rows.
    EXPECT_TRUE(historySets(UserDb, user, QDate(2026, 4, 30), QDate(2026, 3, 1), 0, {}).empty());
    // The lists hold every athlete's names.
    EXPECT_TRUE(loggedExercises(UserDb).contains("Curl"));
    // Legs, Back and the other athlete's Arms.
    EXPECT_EQ(loggedMuscleGroups(UserDb).size(), 3);
}
