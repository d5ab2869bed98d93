// The summary's per-day table: the logs' figures of every day of a range,
// the BMR carried between weigh-ins, and the table `tmpDate` written from it.

#include "base/databases.h"
#include "dataharness.h"
#include "platform/db/database.h"
#include "summary/logic/summarylog.h"
#include "summary/summarymodel.h"

#include <stdexcept>

using summary::DayRow;
using summary::Range;

namespace {

const QDate D1(2026, 3, 1);

class SummaryModelTest : public DataTest {
protected:
    void SetUp() override {
        DataTest::SetUp();
        userId = addAthlete("Ann");
        log = std::make_unique<SummaryLog>(UserDb, userId);
        otherId = addAthlete("Bob");
        other = std::make_unique<SummaryLog>(UserDb, otherId, "kg");
    }
    summary::Model build(const QDate& from, const QDate& to, const summary::Filters& f = {}) {
        return summary::buildModel(UserDb, log->user, Range{from, to}, f);
    }
    static std::vector<double> bmrs(const summary::Model& m) {
        std::vector<double> v;
        for (const DayRow& d : m.days) v.push_back(d.bmr.value_or(-1));
        return v;
    }

    qint64 userId = 0, otherId = 0;
    std::unique_ptr<SummaryLog> log, other;
};

}  // namespace

TEST_F(SummaryModelTest, EveryDayOfTheRangeGetsTheLogsFigures) {
    const QDate d2 = D1.addDays(1), d3 = D1.addDays(2);
    log->weighIn(D1, "1800");
    log->wellness(D1, true, false, 7.5);
    log->wellness(d2, false, true, 0);  // no sleep given
    log->food(D1, 500);
    log->food(D1, 700);
    log->food(D1, 2000, LibraryMealID);  // a saved meal's row counts nowhere
    log->water(D1, 8);
    log->water(d3, 0);
    log->endurance(d2, "Run", "00:45:00", 5, 301);
    log->endurance(d2, "Swim", "01:30:00", 8, 250);
    log->strength(d3, "Upper", "01:00:00", 6, 150.5, true, {10, 8});
    log->strength(d3, "Lower", "00:30:00", 3, 100, false, {12});
    // Another athlete's rows on the same days change nothing.
    other->weighIn(D1, "2500");
    other->food(D1, 900);
    other->water(D1, 3);
    other->endurance(D1, "Run", "02:00:00", 9, 999);
    other->strength(d3, "Upper", "02:00:00", 9, 999, true, {50});

    const summary::Model m = build(D1, d3);
    ASSERT_EQ(m.days.size(), 3u);
    const DayRow &a = m.days[0], &b = m.days[1], &c = m.days[2];
    EXPECT_EQ(a.day, D1);
    EXPECT_EQ(a.feelwell, -1);
    EXPECT_EQ(a.accomplish, 0);
    EXPECT_EQ(a.sleep, 7.5);
    EXPECT_EQ(b.sleep, 0.0);  // a wellness row without sleep: 0, not empty
    EXPECT_FALSE(c.feelwell);
    EXPECT_FALSE(c.sleep);
    EXPECT_EQ(a.calories, 1200.0);
    EXPECT_FALSE(b.calories);
    EXPECT_EQ(a.bmr, 1800.0);
    EXPECT_EQ(c.bmr, 1800.0);
    EXPECT_EQ(a.difference, 600.0);
    EXPECT_EQ(b.difference, 1800.0);
    EXPECT_EQ(a.water, 8.0);
    EXPECT_FALSE(b.water);
    EXPECT_EQ(c.water, 0.0);
    // Two endurance workouts: hours summed, calories summed, intensities averaged and rounded.
    EXPECT_EQ(b.eDuration, 2.25);
    EXPECT_EQ(b.eCals, 551);
    EXPECT_EQ(b.eIntensity, 6);  // 6.5 to the even neighbour
    EXPECT_FALSE(a.eDuration);
    EXPECT_EQ(a.eComplete, 2);
    EXPECT_EQ(b.eComplete, 2);
    // Two strength entries, one complete: the average -0.5 rounds to 0.
    EXPECT_EQ(c.sDuration, 1.5);
    EXPECT_EQ(c.sCals, 250.0);  // 250.5 to the even neighbour
    EXPECT_EQ(c.sIntensity, 4);  // 4.5
    EXPECT_EQ(c.sComplete, 0);
    EXPECT_EQ(a.sComplete, 2);
    EXPECT_FALSE(a.sCals);
    EXPECT_EQ(m.bmrNotFound, 0);
    EXPECT_EQ(m.measurementUnit, "lbs");

    // The workouts with their sets, in date and name order.
    ASSERT_EQ(m.strength.size(), 2u);
    EXPECT_EQ(m.strength[0].name, "Lower");
    EXPECT_EQ(m.strength[0].reps, 12.0);
    EXPECT_EQ(m.strength[0].sets, 1);
    EXPECT_EQ(m.strength[1].reps, 18.0);
    EXPECT_EQ(m.strength[1].sets, 2);
    EXPECT_EQ(m.exerciseCalories(), 301 + 250 + 150.5 + 100);
    EXPECT_DOUBLE_EQ(m.exerciseHours(), 0.75 + 1.5 + 1 + 0.5);
    EXPECT_EQ(m.caloriesEaten(), 1200.0);

    // The table holds the same, one row per day.
    const db::Rows rows = UserDb.select("SELECT * FROM tmpDate ORDER BY dateS");
    ASSERT_EQ(rows.size(), 3);
    EXPECT_EQ(rows.columnNames(),
              QStringList({"dateS", "feelwell", "sleep", "accomplish", "bmr", "calories", "difference", "water",
                           "eDuration", "eCals", "eIntensity", "eComplete", "sDuration", "sCals", "sIntensity",
                           "sComplete"}));
    EXPECT_EQ(rows[0].text(0), "2026-03-01");
    EXPECT_EQ(rows[1].text(8), "2.25");
    EXPECT_EQ(rows[2].text(12), "1.5");
    EXPECT_TRUE(rows[0].isNull(8));
    EXPECT_EQ(rows[2].integer(15), 0);
    EXPECT_EQ(rows[0].integer(15), 2);
    EXPECT_TRUE(rows[1].isNull(7));
}

TEST_F(SummaryModelTest, TheBmrIsCarriedIntoDaysWithoutAWeighIn) {
    // Weigh-ins on the 3rd and the 10th of a range from the 1st to the 15th.
    log->weighIn(D1.addDays(2), "1700");
    log->weighIn(D1.addDays(9), "1650");
    const summary::Model m = build(D1, D1.addDays(14));
    std::vector<double> want(15, 1700);
    for (int i = 9; i < 15; ++i) want[std::size_t(i)] = 1650;
    EXPECT_EQ(bmrs(m), want);
    EXPECT_EQ(m.bmrNotFound, 0);
}

TEST_F(SummaryModelTest, BmrOfARangeWithoutWeighIns) {
    struct Case {
        const char* what;
        std::vector<std::pair<int, QString>> weighIns;  // day offsets from D1 and BMR texts
        double bmr;
        int notFound;
    };
    const std::vector<Case> cases = {
        {"before and after: the first one after", {{-10, "1500"}, {20, "1600"}, {30, "1700"}}, 1600, 0},
        {"only before: the last one before", {{-20, "1400"}, {-10, "1500"}}, 1500, 0},
        {"after, the first without a BMR: the next with one", {{20, ""}, {25, "1650"}}, 1650, 0},
        {"never weighed in", {}, 0, 1},
        {"only weigh-ins without a BMR", {{-3, ""}}, 0, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        UserDb.exec("DELETE FROM WeighIn");
        for (const auto& [offset, bmr] : c.weighIns) log->weighIn(D1.addDays(offset), bmr);
        other->weighIn(D1.addDays(5), "3000");  // another athlete's never counts
        const summary::Model m = build(D1, D1.addDays(6));
        EXPECT_EQ(bmrs(m), std::vector<double>(7, c.bmr));
        EXPECT_EQ(m.bmrNotFound, c.notFound);
        for (const DayRow& d : m.days) EXPECT_EQ(d.difference, c.bmr);
    }
}

TEST_F(SummaryModelTest, AWeighInWithoutBmrCarriesZeroToTheNextWeighIn) {
    log->weighIn(D1.addDays(-5), "1900");  // before the range
    log->weighIn(D1.addDays(1), "");
    log->weighIn(D1.addDays(4), "1750");
    log->food(D1.addDays(2), 400);
    const summary::Model m = build(D1, D1.addDays(5));
    // The day before the range's first weigh-in takes the first BMR on or after it.
    EXPECT_EQ(bmrs(m), (std::vector<double>{1750, 0, 0, 0, 1750, 1750}));
    EXPECT_EQ(m.days[2].difference, -400.0);
}

TEST_F(SummaryModelTest, OneDayAndEmptyRanges) {
    log->weighIn(D1, "1800");
    summary::Model m = build(D1, D1);
    ASSERT_EQ(m.days.size(), 1u);
    EXPECT_EQ(m.days[0].bmr, 1800.0);

    // Nothing logged in the range: one row per day all the same.
    m = build(D1.addDays(40), D1.addDays(43));
    ASSERT_EQ(m.days.size(), 4u);
    for (const DayRow& d : m.days) {
        EXPECT_EQ(d.bmr, 1800.0);
        EXPECT_EQ(d.difference, 1800.0);
        EXPECT_EQ(d.eComplete, 2);
        EXPECT_EQ(d.sComplete, 2);
        EXPECT_FALSE(d.calories || d.water || d.sleep || d.eDuration || d.sDuration);
    }
    EXPECT_EQ(UserDb.scalar("SELECT count(*) FROM tmpDate").toInt(), 4);
}

TEST_F(SummaryModelTest, EachBuildReplacesTheTableAndClosingEmptiesIt) {
    log->food(D1, 300);
    build(D1, D1.addDays(9));
    build(D1, D1.addDays(2));
    EXPECT_EQ(UserDb.scalar("SELECT count(*) FROM tmpDate").toInt(), 3);
    EXPECT_EQ(UserDb.scalar("SELECT min(dateS) || ' ' || max(dateS) FROM tmpDate").toString(),
              "2026-03-01 2026-03-03");
    summary::clearTmpDate(UserDb);
    EXPECT_EQ(UserDb.scalar("SELECT count(*) FROM tmpDate").toInt(), 0);
}

// The table is the connection's own: the file keeps a table of that name and
// columns, empty, and a second connection (another window or program on the
// same file) neither sees nor disturbs the first one's rows.
TEST_F(SummaryModelTest, TheTableIsTheConnectionsOwnAndTheFileKeepsAnEmptyOne) {
    log->food(D1, 300);
    build(D1, D1.addDays(2));
    ASSERT_TRUE(UserDb.tableExists("tmpDate"));
    EXPECT_EQ(UserDb.scalar("SELECT count(*) FROM main.tmpDate").toInt(), 0);
    auto columns = [](const char* schema) {
        QStringList c;
        for (const db::Row r : UserDb.select(QStringLiteral("PRAGMA %1.table_info(tmpDate)").arg(schema)))
            c << r.text(1) + " " + r.text(2);
        return c;
    };
    EXPECT_EQ(columns("main"), columns("temp"));
    EXPECT_EQ(columns("main").size(), 16);
    EXPECT_EQ(UserDb.scalar("SELECT count(*) FROM tmpDate").toInt(), 3);

    // Rows an earlier program left in the file are removed by the next connection's first build.
    UserDb.exec("INSERT INTO main.tmpDate (dateS, bmr) VALUES ('2020-01-01', 2500)");
    db::Database second = db::Database::open(UserDb.path(), DatabasePassword());
    summary::buildModel(second, other->user, Range{D1, D1});
    EXPECT_EQ(second.scalar("SELECT count(*) FROM main.tmpDate").toInt(), 0);
    EXPECT_EQ(second.scalar("SELECT count(*) FROM tmpDate").toInt(), 1);
    EXPECT_EQ(UserDb.scalar("SELECT count(*) FROM tmpDate").toInt(), 3);
    summary::clearTmpDate(UserDb);
    EXPECT_EQ(second.scalar("SELECT count(*) FROM tmpDate").toInt(), 1);
}

TEST_F(SummaryModelTest, AReversedRangeIsRefusedBeforeAnyRead) {
    build(D1, D1);
    EXPECT_THROW(build(D1, D1.addDays(-1)), std::invalid_argument);
    EXPECT_EQ(UserDb.scalar("SELECT count(*) FROM tmpDate").toInt(), 1);
}

TEST_F(SummaryModelTest, SetsAreCountedByAthleteDayAndKey) {
    const qint64 key = log->strength(D1, "Upper", "01:00:00", 5, 100, true, {10, 10});
    // Another athlete's sets under the same key, and the athlete's own sets of
    // that key on another day, belong to other workouts.
    UserDb.exec("INSERT INTO Daily_Weights (User_ID, \"Date\", Name, \"Key\", Sets, Reps) VALUES (?, ?, 'Upper', ?, 1, 99)",
                {other->user, txt::isoDate(D1), QString::number(key)});
    UserDb.exec("INSERT INTO Daily_Weights (User_ID, \"Date\", Name, \"Key\", Sets, Reps) VALUES (?, ?, 'Upper', ?, 1, 77)",
                {log->user, txt::isoDate(D1.addDays(1)), QString::number(key)});
    const summary::Model m = build(D1, D1);
    ASSERT_EQ(m.strength.size(), 1u);
    EXPECT_EQ(m.strength[0].reps, 20.0);
    EXPECT_EQ(m.strength[0].sets, 2);

    // A workout without set rows has no repetitions and no sets.
    UserDb.exec("DELETE FROM Daily_Weights WHERE User_ID = ?", {log->user});
    const summary::Model bare = build(D1, D1);
    EXPECT_FALSE(bare.strength[0].reps);
    EXPECT_EQ(bare.strength[0].sets, 0);
}

TEST_F(SummaryModelTest, FiltersNarrowTheListedWorkoutsWithoutARead) {
    log->endurance(D1, "Run", "01:00:00", 5, 400);
    log->endurance(D1, "Swim", "00:30:00", 5, 200);
    log->strength(D1, "Upper", "01:00:00", 5, 100, true, {10});
    summary::Model m = build(D1, D1);
    m.filters.exercise = "run";  // names compare without regard to case
    UserDb.exec("DELETE FROM Daily_Exercise");
    ASSERT_EQ(m.listedEndurance().size(), 1u);
    EXPECT_EQ(m.listedEndurance()[0]->name, "Run");
    EXPECT_EQ(m.exerciseCalories(), 500.0);
    EXPECT_EQ(m.exerciseHours(), 2.0);
    m.filters.strength = "Lower";
    EXPECT_TRUE(m.listedStrength().empty());
    EXPECT_EQ(m.exerciseCalories(), 400.0);
    // The per-day table keeps every workout.
    EXPECT_EQ(m.days[0].eCals, 600);
}

TEST(SummaryDurations, BlanksReadAsZeros) {
    EXPECT_EQ(summary::durationHours(" 1:05:00"), 1.08);
    EXPECT_EQ(summary::durationHours("  :45:00"), 0.75);
    EXPECT_EQ(summary::durationHours(""), 0.0);
    EXPECT_EQ(summary::durationHours("00:58:00"), 0.97);
    EXPECT_EQ(summary::storedNumber(2.25), "2.25");
    EXPECT_EQ(summary::storedNumber(0.1 + 0.2), "0.3");
    EXPECT_EQ(summary::storedNumber(3), "3");
}
