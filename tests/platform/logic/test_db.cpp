/*
 * Exercises the db layer's encrypted database wrapper against a real file in a temporary
 * directory. Each test gets a fresh DbTest fixture, whose create() opens the file with a key,
 * creating it if missing, and builds a people table. Tests write through bound parameters and read
 * back through select, scalar, forEachRow, Statement and texts. Transactions, Error contents and
 * escapeLike are checked by their visible effect on the stored rows.
 */
#include "platform/db/columns.h"
#include "platform/db/database.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {
class DbTest : public ::testing::Test {
protected:
    // The file sits in the fixture's own temporary directory, so each test starts without a
    // database and can reopen the same file by calling path() again.
    QString path() const { return QDir(dir.path()).filePath("t.db"); }
    db::Database create() {
        db::Database d = db::Database::open(path(), "secret", db::Database::OpenMode::CreateIfMissing);
        // The NOCASE collation on name is what the later case-insensitive equality, ordering and
        // comparison checks depend on.
        d.execScript("CREATE TABLE people (id INTEGER PRIMARY KEY AUTOINCREMENT, name TEXT COLLATE NOCASE, "
                     "weight DOUBLE, active INTEGER, born TEXT);");
        return d;
    }
    // QTemporaryDir removes its directory when the fixture is destroyed, so no test sees another's
    // file.
    QTemporaryDir dir;
};
}  // namespace

TEST_F(DbTest, FileIsEncryptedAndNeedsTheKey) {
    {
        // The inner scope ends d's lifetime before the raw file is read and reopened.
        db::Database d = create();
        d.exec("INSERT INTO people (name) VALUES (?)", {QString("Ann")});
    }
    QFile f(path());
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    // A plain SQLite file begins with this header, so its absence shows the stored bytes are
    // encrypted.
    EXPECT_FALSE(f.read(16).startsWith("SQLite format 3"));
    f.close();

    // A wrong key must fail when opening, not on a later query.
    EXPECT_THROW(db::Database::open(path(), "wrong"), db::Error);
    db::Database ok = db::Database::open(path(), "secret");
    EXPECT_EQ(ok.scalar("SELECT name FROM people").toString(), "Ann");
}

TEST_F(DbTest, AnEmptyKeyIsRefusedWithAMessageAndCreatesNothing) {
    try {
        db::Database::open(path(), QString(), db::Database::OpenMode::CreateIfMissing);
        ADD_FAILURE() << "opened without a key";
    } catch (const db::Error& e) {
        EXPECT_EQ(e.message(), "the database key is empty");  // not SQLCipher's "not an error"
    }
    // The key is refused before any file is made.
    EXPECT_FALSE(QFile::exists(path()));
}

TEST_F(DbTest, MissingFileIsNotCreatedWhenOpeningExisting) {
    // Without a mode argument, opening a missing file must fail and must not leave an empty file
    // behind.
    EXPECT_THROW(db::Database::open(QDir(dir.path()).filePath("none.db"), "secret"), db::Error);
    EXPECT_FALSE(QFile::exists(QDir(dir.path()).filePath("none.db")));
}

TEST_F(DbTest, BoundValuesRoundTripAndQuotesNeedNoDoubling) {
    db::Database d = create();
    d.exec("INSERT INTO people (name, weight, active, born) VALUES (?, ?, ?, ?)",
           {QString("O'Neil"), 72.5, true, QDate(1990, 3, 7)});
    const qint64 id = d.lastInsertId();
    d.exec("INSERT INTO people (name, weight, active, born) VALUES (?, ?, ?, ?)",
           {QString("x'); DROP TABLE people; --"), QVariant(), false, QVariant()});

    const db::Rows rows = d.select("SELECT * FROM people WHERE name = ?", {QString("o'neil")});
    ASSERT_EQ(rows.size(), 1);  // text compares without regard to case
    const db::Row r = rows.first();
    // Column lookup by name ignores case, so "ID" finds id.
    EXPECT_EQ(r.integer("ID"), id);
    EXPECT_EQ(r.text("name"), "O'Neil");
    // Index 2 is weight in the SELECT * column order.
    EXPECT_DOUBLE_EQ(r.number(2), 72.5);
    EXPECT_EQ(r.integer("active"), -1);  // True is stored as -1
    EXPECT_TRUE(r.flag("active"));
    // A QDate is stored as yyyy-MM-dd text.
    EXPECT_EQ(r.text("born"), "1990-03-07");
    EXPECT_EQ(rows.columnCount(), 5);
    EXPECT_EQ(rows.columnNames(), QStringList({"id", "name", "weight", "active", "born"}));

    const db::Rows other = d.select("SELECT weight, born FROM people WHERE active = 0");
    ASSERT_EQ(other.size(), 1);
    EXPECT_TRUE(other.first().isNull(0));
    EXPECT_EQ(other.first().text("born"), "");  // NULL reads as the empty text
    EXPECT_DOUBLE_EQ(other.first().number("weight"), 0.0);
    EXPECT_EQ(d.scalar("SELECT count(*) FROM people").toInt(), 2);
}

// Rows read one by one give the values a whole result gives.
TEST_F(DbTest, RowsReadAsTheyComeReadAsAWholeResult) {
    db::Database d = create();
    // The rows mix awkward values: text in weight and a date-time in born for row 2, then a
    // computed double, an integer for active and free text in born for row 3. This way the cursor
    // and whole-result conversions are compared where they are most likely to differ.
    d.exec("INSERT INTO people (name, weight, active, born) VALUES (?, ?, ?, ?), (?, ?, ?, ?), (?, ?, ?, ?)",
           {QString("Ann"), 72.5, true, QDate(1990, 3, 7), QString("12 kg"), QVariant(), false,
            QString("1990-03-07 10:15:00"), QVariant(), 0.1 + 0.2, 3, QString("7 March")});
    const QString sql = "SELECT name, weight, active, born FROM people ORDER BY id";
    const db::Rows whole = d.select(sql);
    int n = 0;
    d.forEachRow(sql, {}, [&](const db::RowCursor& r) {
        // n is incremented before the checks, so failure messages and the date check below see the
        // 1-based row number.
        const db::Row w = whole[n++];
        ASSERT_EQ(r.columnCount(), 4);
        for (int c = 0; c < 4; ++c) {
            EXPECT_EQ(r.isNull(c), w.isNull(c)) << n << "," << c;
            EXPECT_EQ(r.text(c), w.text(c)) << n << "," << c;
            EXPECT_DOUBLE_EQ(r.number(c), w.number(c)) << n << "," << c;
        }
        // Row 1's date and row 2's date-time both read as 7 March 1990, while row 3's free text
        // gives an invalid QDate.
        EXPECT_EQ(r.date(3), n < 3 ? QDate(1990, 3, 7) : QDate()) << n;
    });
    EXPECT_EQ(n, 3);
    EXPECT_EQ(whole[1].number(0), 12);  // a text's leading number

    int none = 0;
    d.forEachRow("SELECT name FROM people WHERE name = ?", {QString("nobody")}, [&](const db::RowCursor&) { ++none; });
    EXPECT_EQ(none, 0);
    // An unknown column and a missing bound value must both throw, not yield zero rows.
    EXPECT_THROW(d.forEachRow("SELECT nope FROM people", {}, [](const db::RowCursor&) {}), db::Error);
    EXPECT_THROW(d.forEachRow("SELECT name FROM people WHERE id = ?", {}, [](const db::RowCursor&) {}), db::Error);
}

TEST_F(DbTest, ErrorsCarryTheDatabaseMessage) {
    db::Database d = create();
    try {
        d.select("SELECT nope FROM people");
        FAIL() << "no error";
    } catch (const db::Error& e) {
        // The message carries the database's own text naming the column, and sql() keeps the
        // failing statement.
        EXPECT_TRUE(e.message().contains("nope")) << e.message().toStdString();
        EXPECT_EQ(e.sql(), "SELECT nope FROM people");
    }
    EXPECT_THROW(d.exec("INSERT INTO people (name) VALUES (?)", {}), db::Error);
    // An unknown column name throws instead of giving a null QVariant.
    EXPECT_THROW(d.select("SELECT 1").first().value("missing"), db::Error);
}

TEST_F(DbTest, TransactionRollsBackUnlessCommittedAndNests) {
    db::Database d = create();
    try {
        // t is destroyed during unwinding without commit, so the insert of 'a' is undone.
        db::Transaction t = d.transaction();
        d.exec("INSERT INTO people (name) VALUES ('a')");
        throw std::runtime_error("failure in the middle of a save");
    } catch (const std::runtime_error&) {
    }
    EXPECT_EQ(d.scalar("SELECT count(*) FROM people").toInt(), 0);

    {
        db::Transaction outer = d.transaction();
        d.exec("INSERT INTO people (name) VALUES ('b')");
        {
            // Left uncommitted, the inner transaction undoes only 'c'; the outer commit still
            // keeps 'b'.
            db::Transaction inner = d.transaction();
            d.exec("INSERT INTO people (name) VALUES ('c')");
        }  // inner rolled back
        outer.commit();
    }
    EXPECT_EQ(d.scalar("SELECT group_concat(name) FROM people").toString(), "b");
}

TEST_F(DbTest, LikeEscapingKeepsWildcardsLiteral) {
    db::Database d = create();
    for (const char* n : {"100% juice", "100 juice", "a_b", "axb"})
        d.exec("INSERT INTO people (name) VALUES (?)", {QString(n)});
    auto count = [&](const QString& typed) {
        // The typed text is escaped and wrapped in % to match anywhere, with backslash declared as
        // the escape character. So count("100%") finds only "100% juice", whereas an unescaped %
        // would also match "100 juice".
        return d.scalar("SELECT count(*) FROM people WHERE name LIKE ? ESCAPE '\\'",
                        {"%" + db::escapeLike(typed) + "%"}).toInt();
    };
    EXPECT_EQ(count("100%"), 1);
    EXPECT_EQ(count("a_b"), 1);
    EXPECT_EQ(count("JUICE"), 2);
}

TEST_F(DbTest, APreparedStatementRunsManyTimesAndSurvivesAFailedRun) {
    db::Database d = db::Database::open(path(), "secret", db::Database::OpenMode::CreateIfMissing);
    d.exec("CREATE TABLE t (id INTEGER PRIMARY KEY, name TEXT COLLATE NOCASE, amount DOUBLE)");
    // The statement is prepared once and run repeatedly with different bound values.
    db::Statement insert(d, "INSERT INTO t (id, name, amount) VALUES (?, ?, ?)");
    {
        db::Transaction tx(d);
        // Each run reports one changed row, and amount is i/4, so row 8 holds 2.0.
        for (int i = 1; i <= 100; ++i) EXPECT_EQ(insert.exec({i, QString("food %1").arg(i), i / 4.0}), 1);
        tx.commit();
    }
    // The duplicate key and the short value list must not spoil the statement: the next full run
    // still inserts.
    EXPECT_THROW(insert.exec({1, "taken", 0.0}), db::Error);  // the key is taken
    EXPECT_THROW(insert.exec({101, "too few"}), db::Error);
    EXPECT_EQ(insert.exec({101, "after the failures", QVariant()}), 1);

    db::Statement byName(d, "SELECT id, amount FROM t WHERE name = ?");
    // "FOOD 8" matches "food 8" through the column's NOCASE collation.
    const db::Rows first = byName.select({"FOOD 8"});
    ASSERT_EQ(first.size(), 1);
    EXPECT_EQ(first[0].integer(0), 8);
    EXPECT_DOUBLE_EQ(first[0].number("amount"), 2.0);
    EXPECT_TRUE(byName.select({"none"}).empty());
    EXPECT_TRUE(byName.select({"after the failures"})[0].isNull(1));
    EXPECT_EQ(d.scalar("SELECT count(*) FROM t").toInt(), 101);
}

TEST_F(DbTest, AConnectionKeepsSixtyFourMegabytesOfPages) {
    db::Database d = create();
    // A negative cache_size counts KiB, so -65536 is 64 MiB.
    EXPECT_EQ(d.scalar("PRAGMA cache_size").toLongLong(), -65536);  // in KiB
}

TEST_F(DbTest, OneColumnReadsIntoAListInTheQueryOrder) {
    db::Database d = create();
    for (const QVariant& name :
         {QVariant(QString("Ann")), QVariant(), QVariant(QString("bob")), QVariant(QString("Cy"))})
        d.exec("INSERT INTO people (name, weight) VALUES (?, ?)", {name, 70.5});
    // A Null keeps its place as an empty text, or is left out.
    EXPECT_EQ(db::texts(d, "SELECT name FROM people ORDER BY id"), QStringList({"Ann", "", "bob", "Cy"}));
    // Nulls::Skipped drops the NULL row instead of keeping an empty text in its place.
    EXPECT_EQ(db::texts(d, "SELECT name FROM people ORDER BY id", {}, db::Nulls::Skipped),
              QStringList({"Ann", "bob", "Cy"}));
    // Bound values, and the column's own comparison (no case).
    EXPECT_EQ(db::texts(d, "SELECT name FROM people WHERE name > ? ORDER BY name DESC", {QString("B")}),
              QStringList({"Cy", "bob"}));
    // A number reads as a row reads it; no row gives an empty list.
    const db::Rows weight = d.select("SELECT weight FROM people WHERE id = 1");
    // The expected text comes from Row::text, which pins texts to the same number conversion a row
    // uses, without fixing its format.
    EXPECT_EQ(db::texts(d, "SELECT weight FROM people WHERE id = 1"), QStringList({weight.first().text(0)}));
    EXPECT_TRUE(db::texts(d, "SELECT name FROM people WHERE id < 0").isEmpty());
}
