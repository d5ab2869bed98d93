/*
 * Tests for the athlete and team data functions, run on the DataTest databases. The first test
 * reads the user database schema and compares it with athletes::perAthleteTables(). The second
 * checks that athletes::remove clears one athlete's rows from both UserDb and MainDb while another
 * athlete's rows stay. The third checks that teams::add refuses a name that is already taken and
 * that teams::setTags replaces an athlete's tags as a whole.
 */
#include "base/globals.h"
#include "dataharness.h"
#include "shell/athletedata.h"
#include "shell/teamdata.h"

#include <map>

// Adds nothing to DataTest; it only names the test group.
class AthleteDataTest : public DataTest {};

// The removal list must name every table of the user database that holds
// per-athlete rows, with the key form its User_ID column has; a table added to
// the schema without joining the list would keep a removed athlete's rows.
TEST_F(AthleteDataTest, RemovalListMatchesThePerAthleteTablesOfTheSchema) {
    std::map<QString, bool> schema;  // lower-case name -> User_ID is text
    // Tables whose names start with sqlite_ belong to SQLite itself, such as sqlite_sequence, and
    // are left out.
    for (const db::Row t : UserDb.select("SELECT name FROM sqlite_master WHERE type = 'table'")) {
        const QString table = t.text(0);
        if (table.startsWith("sqlite_")) continue;
        for (const db::Row c : UserDb.select(QStringLiteral("PRAGMA table_info(\"%1\")").arg(table)))
            if (c.text("name").compare("User_ID", Qt::CaseInsensitive) == 0)
                schema[table.toLower()] = c.text("type").startsWith("TEXT", Qt::CaseInsensitive);
    }
    std::map<QString, bool> listed;
    // Both sides are lower-cased, so the list's spelling need not match the schema's. Comparing
    // the maps checks membership and key kind at once: a table missing on either side, or a
    // differing textKey, fails.
    for (const athletes::AthleteTable& t : athletes::perAthleteTables()) listed[t.name.toLower()] = t.textKey;
    // User_Info's own key is the athlete's number.
    EXPECT_EQ(listed, schema);
}

TEST_F(AthleteDataTest, RemoveTakesEveryRowOfOneAthleteAndNoneOfAnother) {
    // The two athletes differ only in name and sex, so the rows of each are told apart by id
    // alone.
    const qint64 ann = athletes::create(UserDb, "Ann", "Fitness", "F");
    const qint64 bob = athletes::create(UserDb, "Bob", "Fitness", "M");
    for (qint64 id : {ann, bob}) {
        // calendar gets the id as text and daily_water as a number, one of each key kind. The web
        // rows live in MainDb.
        UserDb.exec("INSERT INTO calendar (User_ID, Date, Key, Name) VALUES (?, '2026-12-01', 1, 'Run')",
                    {QString::number(id)});
        UserDb.exec("INSERT INTO daily_water (User_ID, Date) VALUES (?, '2026-12-01')", {id});
        MainDb.exec("INSERT INTO web (User_ID) VALUES (?)", {QString::number(id)});
    }
    // The tag gives Ann a user_associations row, which the count below expects to be gone.
    teams::add(UserDb, "Coach A");
    teams::setTags(UserDb, ann, {teams::listById(UserDb).front().id});

    athletes::remove(UserDb, MainDb, ann);

    for (const char* table : {"User_Info", "calendar", "daily_water", "user_associations"})
        EXPECT_EQ(UserDb.scalar(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE User_ID = ?").arg(table), {ann}).toInt(), 0)
            << table;
    EXPECT_EQ(MainDb.scalar("SELECT COUNT(*) FROM web WHERE User_ID = ?", {QString::number(ann)}).toInt(), 0);
    // Bob keeps exactly one row in a text-keyed table, a number-keyed table and the MainDb table.
    EXPECT_EQ(UserDb.scalar("SELECT COUNT(*) FROM calendar WHERE User_ID = ?", {QString::number(bob)}).toInt(), 1);
    EXPECT_EQ(UserDb.scalar("SELECT COUNT(*) FROM daily_water WHERE User_ID = ?", {bob}).toInt(), 1);
    EXPECT_EQ(MainDb.scalar("SELECT COUNT(*) FROM web WHERE User_ID = ?", {QString::number(bob)}).toInt(), 1);
}

TEST_F(AthleteDataTest, TeamTagsAreReplacedAsAWhole) {
    const qint64 ann = athletes::create(UserDb, "Ann", "Fitness", "F");
    EXPECT_TRUE(teams::add(UserDb, "Coach A"));
    EXPECT_TRUE(teams::add(UserDb, "Team B"));
    // A second add of an existing name returns false, so only two teams exist.
    EXPECT_FALSE(teams::add(UserDb, "Coach A"));
    const auto all = teams::listById(UserDb);
    ASSERT_EQ(all.size(), 2u);
    teams::setTags(UserDb, ann, {all[0].id, all[1].id});
    // The second call names only Team B; tagsOf then shows that the earlier pair was replaced
    // rather than merged.
    teams::setTags(UserDb, ann, {all[1].id});
    EXPECT_EQ(teams::tagsOf(UserDb, ann), std::vector<qint64>{all[1].id});
}
