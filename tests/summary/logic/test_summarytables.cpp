// What the summary's grids show: the column choices and their grouped
// captions, the Summary grid's day rows and totals, the Exercise and
// Strength tables and the calorie balance.

#include "dataharness.h"
#include "base/globals.h"
#include "summary/logic/summarylog.h"
#include "summary/summarytables.h"

using summary::Cells;

using summary::ColumnGroup;
using summary::DisplayColumn;

namespace {

// Builds a model of `days` consecutive dates starting at `from`, with one default day entry per
// date. The range end is inclusive, so days = 3 from May 4 covers May 4 to May 6.
summary::Model modelOf(const QDate& from, int days) {
    summary::Model m;
    m.range = {from, from.addDays(days - 1)};
    m.days.resize(std::size_t(days));
    for (int i = 0; i < days; ++i) m.days[std::size_t(i)].day = from.addDays(i);
    return m;
}

// The first day of most models and the default workout date; it appears in the expected cells as
// "2026-05-04".
const QDate D1(2026, 5, 4);

// Derives the hours from the duration text with durationHours, so each case gives only the text.
// Two workouts of "01:30:00" and " 2:15:00" add up to 3.75 hours.
summary::EnduranceWorkout workout(const QString& name, const QString& duration, std::optional<double> intensity,
                                  std::optional<double> cals, const QDate& day = D1) {
    return {day, name, duration, intensity, cals, summary::durationHours(duration)};
}

// Strength counterpart of workout(): fields are set one by one and the hours are derived from the
// duration text in the same way.
summary::StrengthWorkout lift(const QString& name, const QString& duration, std::optional<double> intensity,
                              std::optional<double> cals, std::optional<double> reps, qint64 sets,
                              const QDate& day = D1) {
    summary::StrengthWorkout s;
    s.day = day;
    s.name = name;
    s.duration = duration;
    s.intensity = intensity;
    s.calories = cals;
    s.reps = reps;
    s.sets = sets;
    s.hours = summary::durationHours(duration);
    return s;
}

// Columns by position with the widths of a new column table.
std::vector<DisplayColumn> columnsOf(std::initializer_list<int> positions) {
    // Indexed by position, so every position passed must lie in 0..15. Names are left empty
    // because only positions and widths matter to these tests.
    const int widths[16] = {1000, 750, 1000, 1200, 1000, 1200, 850, 550, 750, 1200, 700, 1200, 750, 1200, 750, 1200};
    std::vector<DisplayColumn> c;
    for (int p : positions) c.push_back({p, QString(), double(widths[p])});
    return c;
}

}  // namespace

// Running prepareDisplayColumns again must neither add rows nor undo a hidden column. It must,
// however, hide column 11 again even after it was switched on.
TEST_F(DataTest, TheColumnTableIsMadeOnceAndTheEnduranceAnswerHiddenAtEveryOpening) {
    summary::prepareDisplayColumns(UserDb);
    // Columns by index: 1 name, 2 display, 3 width, 4 fname. Ordering by rowid makes rows[i] the
    // i-th row created.
    const db::Rows rows = UserDb.select("SELECT fNumber, name, display, width, fname FROM Summary_Display ORDER BY rowid");
    ASSERT_EQ(rows.size(), 16);
    EXPECT_EQ(rows[5].text(1), "Calories Eaten");
    EXPECT_EQ(rows[5].text(4), "calories");
    EXPECT_EQ(rows[0].text(4), "");
    EXPECT_EQ(rows[4].integer(3), 500);
    EXPECT_EQ(rows[11].integer(2), 0);
    EXPECT_EQ(rows[15].integer(2), -1);

    // Column 11 is shown and column 2 is hidden before reopening. Afterwards 11 is back at 0 while
    // 2 keeps the user's 0.
    UserDb.exec("UPDATE Summary_Display SET display = -1 WHERE fNumber = 11");
    UserDb.exec("UPDATE Summary_Display SET display = 0 WHERE fNumber = 2");
    summary::prepareDisplayColumns(UserDb);
    EXPECT_EQ(UserDb.scalar("SELECT count(*) FROM Summary_Display").toInt(), 16);
    EXPECT_EQ(UserDb.scalar("SELECT display FROM Summary_Display WHERE fNumber = 11").toInt(), 0);
    EXPECT_EQ(UserDb.scalar("SELECT display FROM Summary_Display WHERE fNumber = 2").toInt(), 0);

    // Rows nobody made are ignored; the date leads even when marked hidden.
    UserDb.exec("INSERT INTO Summary_Display VALUES (40, 'Bogus', -1, 500, 'x')");
    // A second row for position 5 must not yield a second Calories Eaten column, just as the
    // unknown position 40 yields none.
    UserDb.exec("INSERT INTO Summary_Display VALUES (5, 'Twice', -1, 500, 'calories')");
    UserDb.exec("UPDATE Summary_Display SET display = 0 WHERE fNumber = 0");
    // 16 positions minus hidden 2 and 11 leave 14. The date still counts despite display 0, and
    // with 2 gone shown[3] is position 4.
    const std::vector<DisplayColumn> shown = summary::shownColumns(UserDb);
    ASSERT_EQ(shown.size(), 14u);
    EXPECT_EQ(shown[0], (DisplayColumn{0, "Date", 1000}));
    EXPECT_EQ(shown[1], (DisplayColumn{1, "Feel Well", 750}));
    EXPECT_EQ(shown[3], (DisplayColumn{4, "BMR", 1000}));
    EXPECT_EQ(shown[4].name, "Calories Eaten");
    EXPECT_EQ(shown[13], (DisplayColumn{15, "Accomp Goals", 1200}));
}

// Each group is {first grid column, column count, caption, dark}, with the grid column counted
// from 1 for the date. In the default case Wellness starts at 2 and spans positions 1 to 3, and
// Nutrition starts at 5. Captions shrink to fit the group's summed width in characters. BMR alone
// is 1000 / 120 ≈ 8.3 characters, so "Nutrition" becomes "Nutrit". Positions 9 and 10 give 1900 /
// 120 ≈ 15.8 characters, enough for "E/S (Average)". The dark flag starts true on the first group
// shown and then alternates.
TEST(SummaryColumns, GroupCaptionsFollowTheGroupsWidth) {
    struct Case {
        const char* what;
        std::vector<DisplayColumn> columns;
        std::vector<ColumnGroup> groups;
    };
    const std::vector<Case> cases = {
        {"default: four groups, alternately dark and light",
         columnsOf({0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 12, 13, 14, 15}),
         {{2, 3, "Wellness", true},
          {5, 4, "Nutrition", false},
          {9, 3, "Exercise/Sports (Average)", true},
          {12, 4, "Strength Training (Average)", false}}},
        {"one wellness column of 6 characters", columnsOf({0, 1}), {{2, 1, "Well", true}}},
        {"BMR alone", columnsOf({0, 4, 9}), {{2, 1, "Nutrit", true}, {3, 1, "E/S (Avg)", false}}},
        {"one strength column of 10 characters", columnsOf({0, 13}), {{2, 1, "ST (Avg)", true}}},
        {"medium exercise and strength groups", columnsOf({0, 9, 10, 13, 15}),
         {{2, 2, "E/S (Average)", true}, {4, 2, "ST (Average)", false}}},
        {"only the date", columnsOf({0}), {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(summary::columnGroups(c.columns), c.groups);
    }
    // One character is 120 width units: 750 / 120 = 6.25.
    EXPECT_FLOAT_EQ(summary::charWidth(750), 6.25f);
}

TEST(SummaryGridText, DayCellsAndTheirTotals) {
    summary::Model m = modelOf(D1, 3);
    m.days[0].water = 8;
    m.days[1].water = 0;
    m.days[0].feelwell = -1;
    m.days[1].feelwell = 0;
    m.days[0].bmr = 1800;
    m.days[0].calories = 2300.5;  // more than the BMR: the difference shows 0
    m.days[0].difference = -500.5;
    m.days[1].difference = 1234.25;
    m.days[2].eDuration = 1.5;
    m.days[2].sComplete = -1;
    const summary::SummaryGrid g = summary::summaryGrid(m, columnsOf({0, 1, 4, 5, 6, 7, 8, 11, 15}));
    ASSERT_EQ(g.days.size(), 3u);
    EXPECT_EQ(g.days[0], (Cells{"2026-05-04", "Yes", "1800", "2300.5", "0", "8", "0", "", ""}));
    EXPECT_EQ(g.days[1], (Cells{"2026-05-05", "No", "0", "0", "1234.25", "0", "0", "", ""}));
    EXPECT_EQ(g.days[2], (Cells{"2026-05-06", "", "0", "0", "0", "0", "1.5", "", "Yes"}));
    EXPECT_EQ(g.total, (Cells{"Total", "", "1,800.", "2,300.5", "1,234.3", "8.", "1.5", "", ""}));
    EXPECT_EQ(g.average, (Cells{"Average", "", "600.", "766.8", "411.4", "2.7", "0.5", "", ""}));

    // One day: total and average agree; only the date: no totals at all.
    const summary::Model one = modelOf(D1, 1);
    // With a single day the average divides by 1, so it reads the same as the total.
    const summary::SummaryGrid g1 = summary::summaryGrid(one, columnsOf({0, 2}));
    EXPECT_EQ(g1.total[1], g1.average[1]);
    // With only the date shown, the totals row holds nothing but its caption.
    const summary::SummaryGrid g2 = summary::summaryGrid(one, columnsOf({0}));
    EXPECT_EQ(g2.days[0], Cells{"2026-05-04"});
    EXPECT_EQ(g2.total, Cells{"Total"});
}

// totals[0] holds the sums, totals[1] the averages per day and totals[2] the averages per workout.
// Hours read "1 hour" only when exactly one. "0.97 hours" (58 / 60) rounds to "1 hours" and stays
// plural. In the week case, 3.75 / 7 ≈ 0.54 shows "0.5 hours", 11 / 7 ≈ 1.57 shows "1.6", and 1200
// / 7 ≈ 171.4 shows "171". A calorie average of 1 / 3 leaves its cell empty, while an average of
// exactly 0 shows "0".
TEST(SummaryExerciseTable, RowsAndTotals) {
    struct Case {
        const char* what;
        int days;
        std::vector<summary::EnduranceWorkout> workouts;
        std::array<Cells, 3> totals;
    };
    const std::vector<Case> cases = {
        {"no workouts", 7, {}, {{{"0 hours", "0", "0."}, {"0 hours", "0", "0"}, {"0 hours", "0", "0"}}}},
        {"one hour on one day", 1, {workout("Run", "01:00:00", 5, 350)},
         {{{"1 hour", "5", "350."}, {"1 hour", "5", "350"}, {"1 hour", "5", "350"}}}},
        {"58 minutes: the quotients are not exactly one", 1, {workout("Run", "00:58:00", 5, 1)},
         {{{"0.97 hours", "5", "1."}, {"1 hours", "5", "1"}, {"1 hours", "5", "1"}}}},
        {"an average below one half is empty", 3, {workout("Walk", "00:20:00", std::nullopt, 1)},
         {{{"0.33 hours", "0", "1."}, {"0.1 hours", "0", ""}, {"0.3 hours", "0", "1"}}}},
        {"two workouts over a week", 7, {workout("Run", "01:30:00", 7, 1200), workout("Bike", " 2:15:00", 4, std::nullopt)},
         {{{"3.75 hours", "11", "1,200."}, {"0.5 hours", "1.6", "171"}, {"1.9 hours", "5.5", "600"}}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        summary::Model m = modelOf(D1, c.days);
        m.endurance = c.workouts;
        const summary::AreaTable t = summary::exerciseTable(m);
        EXPECT_EQ(t.totals[0], c.totals[0]);
        EXPECT_EQ(t.totals[1], c.totals[1]);
        EXPECT_EQ(t.totals[2], c.totals[2]);
        // One table row per workout passing the filters.
        EXPECT_EQ(t.rows.size(), c.workouts.size());
    }
    summary::Model m = modelOf(D1, 2);
    m.endurance = {workout("Bike", " 2:15:00", std::nullopt, std::nullopt), workout("Run", "01:30:00", 7, 1234.56)};
    const summary::AreaTable t = summary::exerciseTable(m);
    // The duration as stored, missing values as 0.
    EXPECT_EQ(t.rows[0], (Cells{"2026-05-04", "Bike", " 2:15:00", "0", "0."}));
    // 1234.56 calories become "1,234.6" in a row, while a whole value keeps its trailing point, as
    // in "0.".
    EXPECT_EQ(t.rows[1], (Cells{"2026-05-04", "Run", "01:30:00", "7", "1,234.6"}));
    // The exercise filter ignores case: "bike" keeps the "Bike" row.
    m.filters.exercise = "bike";
    ASSERT_EQ(summary::exerciseTable(m).rows.size(), 1u);
    // A filter matching nothing leaves zeros in the per-day row rather than empty cells.
    m.filters.exercise = "Swim";
    EXPECT_EQ(summary::exerciseTable(m).totals[1], (Cells{"0 hours", "0", "0"}));
}

TEST(SummaryStrengthTable, RowsAndTotals) {
    struct Case {
        const char* what;
        int days;
        std::vector<summary::StrengthWorkout> workouts;
        std::array<Cells, 3> totals;
    };
    // Strength cells run hours, intensity, reps, sets, calories. Unlike the exercise table, its
    // calorie averages keep one decimal, as in 300 / 7 ≈ 42.86 giving "42.9".
    const std::vector<Case> cases = {
        {"no workouts", 3, {}, {{{"0 hours", "0", "0.", "0.", "0."}, {"0 hours", "0", "0", "0", "0"},
                                 {"0 hours", "0", "0", "0", "0"}}}},
        {"one hour in a week", 7, {lift("Upper", "01:00:00", 6, 300, 30, 3)},
         {{{"1 hour", "6", "30.", "3.", "300."}, {"0.1 hours", "0.9", "4.3", "0.4", "42.9"},
           {"1 hours", "6", "30", "3", "300"}}}},
        {"three half hours in one day", 1,
         {lift("A", "00:30:00", 2.5, 100.5, 10, 1), lift("B", "00:30:00", 1.5, 0.5, std::nullopt, 0),
          lift("C", "00:30:00", std::nullopt, std::nullopt, 5, 2)},
         // Whole-number totals rounded at each addition: 2.5 -> 2, +1.5 -> 4; 100.5 -> 100, +0.5 -> 100.
         {{{"1.5 hours", "4", "15.", "3.", "100."}, {"1.5 hours", "4", "15", "3", "100"},
           {"0.5 hours", "1.3", "5", "1", "33.3"}}}},
    };
    // In the one-day case the per-day row matches the totals without their trailing points. The
    // per-workout row divides by 3: 4 / 3 shows "1.3" and 100 / 3 shows "33.3".
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        summary::Model m = modelOf(D1, c.days);
        m.strength = c.workouts;
        const summary::AreaTable t = summary::strengthTable(m);
        EXPECT_EQ(t.totals[0], c.totals[0]);
        EXPECT_EQ(t.totals[1], c.totals[1]);
        EXPECT_EQ(t.totals[2], c.totals[2]);
    }
    summary::Model m = modelOf(D1, 1);
    m.strength = {lift("Upper", " 1:30:00", std::nullopt, 250, 1234, 12), lift("Core", "", 3, std::nullopt, std::nullopt, 0)};
    const summary::AreaTable t = summary::strengthTable(m);
    // Reps and sets are shown like totals, "1,234." and "12."; a missing intensity shows "0".
    EXPECT_EQ(t.rows[0], (Cells{"2026-05-04", "Upper", " 1:30:00", "0", "1,234.", "12.", "250."}));
    // Missing reps leave the cell empty, unlike missing calories, which show "0.". An empty
    // duration is shown as is.
    EXPECT_EQ(t.rows[1], (Cells{"2026-05-04", "Core", "", "3", "", "0.", "0."}));
    // The empty duration adds no hours, so only " 1:30:00" counts, with its leading space.
    EXPECT_EQ(t.totals[0][0], "1.5 hours");
}

// got[0] is the totals row and got[1] the per-day row. Cells run exercise calories, BMR, their
// sum, eaten, sum minus eaten, weight change and exercise hours. A net of 3,500 gives a weight
// change of 1 in pounds and 0.5 in kilograms. The pounds totals row drops the decimal ("1", "-2")
// where kilograms keeps it. In the week case, 700 / 7 gives "100.0" and 14000.04 / 7 gives
// "2,000.0". The per-day weight change, -100 / 3500 ≈ -0.03, shows "0.0" without a sign.
TEST(SummaryBalance, NetCaloriesAndWeight) {
    struct Case {
        const char* what;
        double exCals, exHours;
        qint64 days;
        double bmrTotal, bmrAverage, eaten;
        bool kilograms;
        summary::BalanceCells cells;
    };
    const std::vector<Case> cases = {
        {"nothing logged, pounds", 0, 0, 1, 0, 0, 0, false,
         {{{"0.0", "0.0", "0.0", "0.0", "0.0", "0", "0.0 hours"}, {"0.0", "0.0", "0.0", "0.0", "0.0", "0.0", "0.0 hours"}}}},
        {"nothing logged, kilograms", 0, 0, 1, 0, 0, 0, true,
         {{{"0.0", "0.0", "0.0", "0.0", "0.0", "0.0", "0.0 hours"}, {"0.0", "0.0", "0.0", "0.0", "0.0", "0.0", "0.0 hours"}}}},
        {"one hour in one day", 500, 1, 1, 0, 0, 0, false,
         {{{"500.0", "0.0", "500.0", "0.0", "500.0", "0.1", "1 hour"}, {"500.0", "0.0", "500.0", "0.0", "500.0", "0.1", "1.0 hour"}}}},
        {"a net loss of 3,500 in pounds", 1000, 1.5, 1, 2500, 2500, 0, false,
         {{{"1,000.0", "2,500.0", "3,500.0", "0.0", "3,500.0", "1", "1.5 hours"},
           {"1,000.0", "2,500.0", "3,500.0", "0.0", "3,500.0", "1.0", "1.5 hours"}}}},
        {"a net loss of 3,500 in kilograms", 1000, 1.5, 1, 2500, 2500, 0, true,
         {{{"1,000.0", "2,500.0", "3,500.0", "0.0", "3,500.0", "0.5", "1.5 hours"},
           {"1,000.0", "2,500.0", "3,500.0", "0.0", "3,500.0", "0.5", "1.5 hours"}}}},
        {"a gain of 7,000 in pounds", 0, 0, 2, 3000, 1500, 10000, false,
         {{{"0.0", "3,000.0", "3,000.0", "10,000.0", "-7,000.0", "-2", "0.0 hours"},
           {"0.0", "1,500.0", "1,500.0", "5,000.0", "-3,500.0", "-1.0", "0.0 hours"}}}},
        {"a gain of 7,000 in kilograms", 0, 0, 2, 3000, 1500, 10000, true,
         {{{"0.0", "3,000.0", "3,000.0", "10,000.0", "-7,000.0", "-0.9", "0.0 hours"},
           {"0.0", "1,500.0", "1,500.0", "5,000.0", "-3,500.0", "-0.5", "0.0 hours"}}}},
        {"endurance calories averaged over a week", 700, 2, 7, 12600, 1800, 14000.04, false,
         {{{"700.0", "12,600.0", "13,300.0", "14,000.0", "-700.0", "-0.2", "2.0 hours"},
           {"100.0", "1,800.0", "1,900.0", "2,000.0", "-100.0", "0.0", "0.3 hours"}}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const summary::BalanceCells got =
            summary::calorieBalance(c.exCals, c.exHours, c.days, c.bmrTotal, c.bmrAverage, c.eaten, c.kilograms);
        EXPECT_EQ(QStringList(got[0].begin(), got[0].end()), QStringList(c.cells[0].begin(), c.cells[0].end()));
        EXPECT_EQ(QStringList(got[1].begin(), got[1].end()), QStringList(c.cells[1].begin(), c.cells[1].end()));
    }
}

// Formatted totals parse back to numbers, including the thousands comma and the trailing point.
// Text and empty cells fail.
TEST(SummaryNumbers, CellsReadBackWithRegionalSeparators) {
    double v = 0;
    EXPECT_TRUE(summary::readNumber("1,800.", &v));
    EXPECT_EQ(v, 1800);
    EXPECT_TRUE(summary::readNumber("-7,000.0", &v));
    EXPECT_EQ(v, -7000);
    EXPECT_FALSE(summary::readNumber("Yes", &v));
    EXPECT_FALSE(summary::readNumber("", &v));
}
