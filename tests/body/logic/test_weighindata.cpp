// Weigh-in rows, goals, dates, the calorie target and the chart's series.

#include "base/databases.h"
#include "base/globals.h"
#include "body/weighindata.h"
#include "platform/db/database.h"
#include "dataharness.h"

#include <functional>

namespace {

// The fixture keeps the new athlete's number as a string, which is the id form the body functions
// take.
class WeighInData : public DataTest {
protected:
    void SetUp() override {
        DataTest::SetUp();
        id = QString::number(addAthlete(QStringLiteral("Kim")));
    }
    // Fills a sparse entry: two girths, one skinfold, a BMR given as text and a photo path with
    // spaces around it. The load checks that the path comes back trimmed.
    body::WeighInEntry entry(double weight) {
        body::WeighInEntry e;
        e.weight = weight;
        e.girths[0] = 15.5;   // Neck
        e.girths[13] = 14;    // Calf_Right
        e.skinfolds[6] = 9;   // sf7
        e.bmrText = QStringLiteral("1850");
        e.condition = QStringLiteral("Good");
        e.bodyFatMethod = QStringLiteral("Calipers");
        e.photo = QStringLiteral("  /home/kim/me.jpg ");
        return e;
    }
    // Only three goal slots are set and the rest stay zero. Slot 14 takes the weight passed in.
    std::array<double, body::GoalCount> goals(double weight) {
        std::array<double, body::GoalCount> g{};
        g[4] = 32;  // Waist
        g[14] = weight;
        g[15] = 12;
        return g;
    }
    QString id;
};

// saveWeighIn returns true when it adds a day's row and false when it changes an existing one. The
// unchanged rowid shows the second save updates in place rather than deleting and inserting again.
TEST_F(WeighInData, SaveAddsOnceThenChangesInPlace) {
    const QDate day(2025, 3, 1);
    EXPECT_TRUE(body::saveWeighIn(UserDb, id, day, entry(180), goals(170)));
    const qint64 rowid = UserDb.scalar("SELECT rowid FROM WeighIn").toLongLong();
    EXPECT_FALSE(body::saveWeighIn(UserDb, id, day, entry(179.5), goals(168)));
    EXPECT_EQ(UserDb.scalar("SELECT count(*) FROM WeighIn").toInt(), 1);
    EXPECT_EQ(UserDb.scalar("SELECT rowid FROM WeighIn").toLongLong(), rowid);
    EXPECT_EQ(UserDb.scalar("SELECT count(*) FROM WeighIn_Goals").toInt(), 1);

    const auto w = body::loadWeighIn(UserDb, id, day);
    ASSERT_TRUE(w);
    EXPECT_EQ(w->date, "2025-03-01");
    EXPECT_EQ(w->weight, 179.5);
    EXPECT_EQ(w->girths[0], 15.5);
    EXPECT_EQ(w->girths[13], 14);
    EXPECT_EQ(w->skinfolds[6], 9);
    EXPECT_EQ(w->bmr, 1850);
    EXPECT_EQ(w->condition, "Good");
    EXPECT_EQ(w->bodyFatMethod, "Calipers");
    EXPECT_EQ(w->photo, "/home/kim/me.jpg");
    // The girths sit at positions 2 to 15, the goals at 1 to 16.
    const db::Rows row = UserDb.select("SELECT * FROM WeighIn");
    // Girth i sits in column i + 2 and goal i in column i + 1. So girths[13] is read from column
    // 15, and goal 15 from column 16.
    EXPECT_EQ(row.first().number(2), 15.5);
    EXPECT_EQ(row.first().number(15), 14);
    const auto g = body::loadGoals(UserDb, id);
    ASSERT_TRUE(g);
    EXPECT_EQ((*g)[4], 32);
    EXPECT_EQ((*g)[14], 168);
    EXPECT_EQ((*g)[15], 12);
    EXPECT_EQ(UserDb.select("SELECT * FROM WeighIn_Goals").first().number(16), 12);
}

// BMR text made only of spaces is stored as NULL and loads as no value.
TEST_F(WeighInData, BlankBmrIsStoredAsNoValue) {
    body::WeighInEntry e = entry(150);
    e.bmrText = QStringLiteral("    ");
    body::saveWeighIn(UserDb, id, QDate(2025, 3, 1), e, goals(0));
    EXPECT_TRUE(UserDb.select("SELECT BMR FROM WeighIn").first().isNull(0));
    EXPECT_EQ(body::loadWeighIn(UserDb, id, QDate(2025, 3, 1))->bmr, std::nullopt);
}

// The days are saved out of order (1, 20, 2) but listed newest first. Another athlete's row is
// never included. A delete reports one removed row and leaves the goals row alone.
TEST_F(WeighInData, DatesNewestFirstAndDeleteKeepsGoals) {
    for (int d : {1, 20, 2}) body::saveWeighIn(UserDb, id, QDate(2025, 3, d), entry(180 + d), goals(170));
    const QString other = QString::number(addAthlete(QStringLiteral("Lee")));
    body::saveWeighIn(UserDb, other, QDate(2025, 4, 1), entry(150), goals(140));

    EXPECT_EQ(body::weighInDates(UserDb, id), QStringList({"2025-03-20", "2025-03-02", "2025-03-01"}));
    EXPECT_EQ(body::latestWeighInDate(UserDb, id), QDate(2025, 3, 20));
    EXPECT_EQ(body::weighInCount(UserDb, id), 3);
    EXPECT_EQ(body::deleteWeighIn(UserDb, id, QDate(2025, 3, 2)), 1);
    EXPECT_EQ(body::weighInDates(UserDb, id), QStringList({"2025-03-20", "2025-03-01"}));
    EXPECT_TRUE(body::loadGoals(UserDb, id));
    EXPECT_EQ(body::weighInCount(UserDb, other), 1);
    EXPECT_EQ(body::latestWeighInDate(UserDb, QStringLiteral("999")), std::nullopt);
}

// The mark by which the window keeps its list of dates: still while no
// weigh-in changes, moved by every change, whoever makes it.
TEST_F(WeighInData, MarkMovesWithEveryChangeOfTheWeighIns) {
    body::saveWeighIn(UserDb, id, QDate(2025, 3, 1), entry(180), goals(170));
    const auto mark = [this] { return body::weighInsMark(UserDb, id); };
    body::WeighInsMark before = mark();
    // Reading, and writing other tables, leave it.
    body::weighInDates(UserDb, id);
    body::updateTargetCalories(UserDb, id);
    UserDb.exec("UPDATE WeighIn_Goals SET Neck = 3");
    EXPECT_EQ(mark(), before);
    // An athlete with no rows still gets a mark different from the first athlete's.
    EXPECT_NE(body::weighInsMark(UserDb, QString::number(addAthlete("Lee"))), before) << "another athlete";

    // Some changes go through raw SQL, a rebuilt table or a second connection, not through the
    // body functions. The mark has to move for each of them.
    const std::pair<const char*, std::function<void()>> changes[] = {
        {"a new day saved", [&] { body::saveWeighIn(UserDb, id, QDate(2025, 3, 2), entry(181), goals(170)); }},
        {"a day saved again", [&] { body::saveWeighIn(UserDb, id, QDate(2025, 3, 2), entry(182), goals(170)); }},
        {"a day deleted", [&] { body::deleteWeighIn(UserDb, id, QDate(2025, 3, 2)); }},
        {"a row added elsewhere", [&] { UserDb.exec("INSERT INTO WeighIn (User_ID, \"Date\") VALUES (?, '2025-03-05')", {id}); }},
        {"a date changed elsewhere", [&] { UserDb.exec("UPDATE WeighIn SET \"Date\" = '2025-03-06' WHERE \"Date\" = '2025-03-05'"); }},
        {"rows deleted elsewhere", [&] { UserDb.exec("DELETE FROM WeighIn WHERE \"Date\" = '2025-03-06'"); }},
        {"the table made anew", [&] {
             // The copy holds the same rows, yet dropping and renaming the table must still move
             // the mark.
             UserDb.exec("CREATE TABLE WeighIn_copy AS SELECT * FROM WeighIn");
             UserDb.exec("DROP TABLE WeighIn");
             UserDb.exec("ALTER TABLE WeighIn_copy RENAME TO WeighIn");
         }},
        {"a row added to the new table", [&] { UserDb.exec("INSERT INTO WeighIn (User_ID, \"Date\") VALUES (?, '2025-03-07')", {id}); }},
        {"another connection's change", [&] {
             // Opens a separate connection to the same file with the same password. Its delete
             // must move the mark read through UserDb.
             db::Database other = db::Database::open(UserDbPath, DatabasePassword());
             other.exec("DELETE FROM WeighIn WHERE \"Date\" = '2025-03-07'");
         }},
    };
    // Each mark is compared with the one just before it, and reading it a second time must give
    // the same value.
    for (const auto& [what, change] : changes) {
        change();
        const body::WeighInsMark after = mark();
        EXPECT_NE(after, before) << what;
        EXPECT_EQ(mark(), after) << what << ": still again";
        before = after;
    }
    // Only March 1 remains: day 2 was deleted, the row for day 5 was moved to day 6 and then
    // deleted, and the row for day 7 was deleted.
    EXPECT_EQ(body::weighInDates(UserDb, id), QStringList({"2025-03-01"}));

    // A connection opened anew never gives a mark of the one before.
    UserDb.close();
    // Reopening moves the mark even though no data changed.
    UserDb = db::Database::open(UserDbPath, DatabasePassword());
    EXPECT_NE(mark(), before);
}

TEST_F(WeighInData, ProfileValuesAndUnit) {
    UserDb.exec("UPDATE User_Info SET personal_measurements = 'kg', Height = 180, age = 30, IdealWeight = 65, "
                "TargetWeight = 75, Current_Condition = 'Fair' WHERE User_ID = ?", {id.toLongLong()});
    // The unit 'kg' clears pounds, and IdealWeight is read as the lean mass. No body fat target is
    // set, so it loads as none.
    const body::BodyProfile p = body::loadBodyProfile(UserDb, id);
    EXPECT_TRUE(p.found);
    EXPECT_FALSE(p.pounds);
    EXPECT_EQ(p.height, 180);
    EXPECT_EQ(p.age, 30);
    EXPECT_EQ(p.leanMass, 65);
    EXPECT_EQ(p.targetWeight, 75);
    EXPECT_EQ(p.targetBodyFat, std::nullopt);
    EXPECT_EQ(p.condition, "Fair");
    EXPECT_FALSE(body::loadBodyProfile(UserDb, QStringLiteral("999")).found);
}

TEST_F(WeighInData, TargetCaloriesFollowTheLatestBmrAboveZero) {
    const auto target = [&] { return UserDb.scalar("SELECT TargetCals FROM User_Info WHERE User_ID = ?", {id.toLongLong()}); };
    UserDb.exec("UPDATE User_Info SET DietCalsPerDay = 500, TargetCals = 1234 WHERE User_ID = ?", {id.toLongLong()});
    // No weigh-in: nothing is written.
    EXPECT_EQ(body::updateTargetCalories(UserDb, id), std::nullopt);
    EXPECT_EQ(target().toInt(), 1234);

    body::WeighInEntry e = entry(180);
    e.bmrText = QStringLiteral("2100");
    body::saveWeighIn(UserDb, id, QDate(2025, 3, 1), e, goals(0));
    e.bmrText = QStringLiteral("0000");  // the latest weigh-in has no BMR
    body::saveWeighIn(UserDb, id, QDate(2025, 3, 5), e, goals(0));
    // The target is the newest BMR above zero minus DietCalsPerDay. The 3/5 row is skipped, so
    // 2100 from 3/1 minus 500 gives 1600.
    EXPECT_EQ(body::updateTargetCalories(UserDb, id), 1600);
    EXPECT_EQ(target().toInt(), 1600);

    // A diet larger than the BMR gives no negative target.
    UserDb.exec("UPDATE User_Info SET DietCalsPerDay = 2500 WHERE User_ID = ?", {id.toLongLong()});
    // 2100 - 2500 = -400, which is raised to 0 and written.
    EXPECT_EQ(body::updateTargetCalories(UserDb, id), 0);
    EXPECT_EQ(target().toInt(), 0);
}

TEST_F(WeighInData, ChartSeriesOfOneMeasureOverARange) {
    for (int d : {20, 1, 2, 25}) {
        // The weight is 180 + d / 10, so the 3/20 day weighs 182. Its waist is 30 + d.
        body::WeighInEntry e = entry(180 + d / 10.0);
        e.girths[4] = 30 + d;  // Waist
        body::saveWeighIn(UserDb, id, QDate(2025, 3, d), e, goals(0));
    }
    // A weigh-in without a waist (as the profile writes one) gives no point.
    UserDb.exec("UPDATE WeighIn SET Waist = NULL WHERE \"Date\" = '2025-03-02'");

    // The range includes both end days and leaves out 3/25. Points come out in date order even
    // though they were saved as 20, 1, 2.
    const auto weight = body::weighInSeries(UserDb, id, QStringLiteral("Weight"), QDate(2025, 3, 1), QDate(2025, 3, 20));
    ASSERT_EQ(weight.size(), 3u);
    EXPECT_EQ(weight[0].date, QDate(2025, 3, 1));
    EXPECT_EQ(weight[1].date, QDate(2025, 3, 2));
    EXPECT_EQ(weight[2].date, QDate(2025, 3, 20));
    EXPECT_DOUBLE_EQ(weight[2].value, 182);

    const auto waist = body::weighInSeries(UserDb, id, QStringLiteral("Waist"), QDate(2025, 1, 1), QDate(2025, 12, 31));
    ASSERT_EQ(waist.size(), 3u);
    // The NULL on 3/2 drops that point, so the first point is 3/1 with 30 + 1 = 31.
    EXPECT_EQ(waist[0].value, 31);

    // "BMI" and a name that carries SQL text both give an empty series.
    EXPECT_TRUE(body::weighInSeries(UserDb, id, QStringLiteral("BMI"), QDate(2025, 1, 1), QDate(2025, 12, 31)).empty());
    EXPECT_TRUE(body::weighInSeries(UserDb, id, QStringLiteral("weight FROM WeighIn; --"), QDate(2025, 1, 1),
                                    QDate(2025, 12, 31)).empty());
    EXPECT_EQ(body::chartMeasures().size(), 17);
    EXPECT_EQ(body::chartMeasures()[3], "Neck");
}

}  // namespace
