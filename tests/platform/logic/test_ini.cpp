/*
 * Checks ini::read, ini::write and ini::resolve against a temporary folder that SetUp makes the
 * program folder, so bare file names resolve into it. Reads of a missing file, section or key give
 * empty text. Section and key names match regardless of case, and values are trimmed and unquoted.
 * Writes use CRLF lines, update a section in place and leave other sections alone.
 */
#include "platform/ini/ini.h"
#include "platform/paths/paths.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {
class IniTest : public ::testing::Test {
protected:
    // SetUp and TearDown bracket each test, so the changed program folder never carries over into
    // other tests.
    void SetUp() override { paths::setProgramFolder(dir.path()); }
    void TearDown() override { paths::resetProgramFolder(); }
    // An unreadable file gives an empty array, so byte comparisons fail instead of throwing.
    QByteArray bytes(const QString& name) {
        QFile f(QDir(dir.path()).filePath(name));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    void put(const QString& name, const QByteArray& data) {
        QFile f(QDir(dir.path()).filePath(name));
        // ASSERT_TRUE here returns only from this helper, not from the test.
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(data);
    }
    QTemporaryDir dir;
};
}  // namespace

TEST_F(IniTest, MissingFileSectionOrKeyReadsEmpty) {
    EXPECT_EQ(ini::read("Program", "Path", "olmanda.ini"), "");
    put("olmanda.ini", "[Window]\r\nState=2\r\n");
    EXPECT_EQ(ini::read("Program", "Path", "olmanda.ini"), "");
    EXPECT_EQ(ini::read("Window", "Left", "olmanda.ini"), "");
}

TEST_F(IniTest, SectionsAndKeysIgnoreCaseAndValuesAreTrimmed) {
    // A line starting with ";" is skipped. Spaces around key and value are dropped, and
    // surrounding double quotes are removed from the value.
    put("olmanda.ini", "; comment\r\n[window]\r\n  STATE =  2  \r\nColor=\"10841658\"\r\n[Program]\r\nPath=/data/\r\n");
    EXPECT_EQ(ini::read("Window", "State", "olmanda.ini"), "2");
    EXPECT_EQ(ini::read("WINDOW", "color", "olmanda.ini"), "10841658");
    EXPECT_EQ(ini::read("program", "path", "olmanda.ini"), "/data/");
}

TEST_F(IniTest, WriteCreatesReplacesAndKeepsOtherLines) {
    ASSERT_TRUE(ini::write("Program", "Path", "/a/", "olmanda.ini"));
    // Writing to a file that does not exist creates it with a header and one CRLF-terminated line.
    EXPECT_EQ(bytes("olmanda.ini"), "[Program]\r\nPath=/a/\r\n");
    ASSERT_TRUE(ini::write("Window", "State", "0", "olmanda.ini"));
    ASSERT_TRUE(ini::write("program", "FirstDay", "1", "olmanda.ini"));
    ASSERT_TRUE(ini::write("PROGRAM", "path", "/b/", "olmanda.ini"));
    // The later writes reuse the first [Program] header as spelled. The key Path keeps its place
    // with the new value, and FirstDay goes after it, before [Window].
    EXPECT_EQ(bytes("olmanda.ini"), "[Program]\r\nPath=/b/\r\nFirstDay=1\r\n[Window]\r\nState=0\r\n");
}

TEST_F(IniTest, LongValuesAreCutAt2047Characters) {
    const QString longValue(3000, u'x');
    ASSERT_TRUE(ini::write("Program", "Long", longValue, "olmanda.ini"));
    // 3000 characters are written, and 2047 are read back.
    EXPECT_EQ(ini::read("Program", "Long", "olmanda.ini").size(), 2047);
}

TEST_F(IniTest, BareNameMeansProgramFolderAndAbsolutePathIsKept) {
    // A bare name lands in the program folder, while an absolute path is returned unchanged. A
    // value written to other.ini does not appear in olmanda.ini.
    EXPECT_EQ(ini::resolve("olmanda.ini"), QDir(dir.path()).filePath("olmanda.ini"));
    QTemporaryDir other;
    const QString full = QDir(other.path()).filePath("other.ini");
    EXPECT_EQ(ini::resolve(full), full);
    ASSERT_TRUE(ini::write("A", "k", "v", full));
    EXPECT_EQ(ini::read("A", "k", full), "v");
    EXPECT_EQ(ini::read("A", "k", "olmanda.ini"), "");
}

TEST_F(IniTest, WriteFailsWhereTheFileCannotBeWritten) {
    // No file can be created in a folder that does not exist under /proc, so write reports false.
    EXPECT_FALSE(ini::write("A", "k", "v", "/proc/verbeno-no-such/olmanda.ini"));
}

TEST_F(IniTest, ByteOrderMarksBeforeTheFirstSectionAreNoPartOfIt) {
    // One mark or two: the first section is read and written as the same one.
    for (const QByteArray& marks : {QByteArray("\xEF\xBB\xBF"), QByteArray("\xEF\xBB\xBF\xEF\xBB\xBF")}) {
        // With two [Window] sections, read takes the first and write changes only the first. The
        // rewritten file no longer starts with any byte order mark.
        put("olmanda.ini", marks + "[Window]\r\nState=2\r\n[Window]\r\nState=1\r\n");
        EXPECT_EQ(ini::read("Window", "State", "olmanda.ini"), "2");
        ASSERT_TRUE(ini::write("Window", "State", "0", "olmanda.ini"));
        EXPECT_EQ(ini::read("Window", "State", "olmanda.ini"), "0");
        EXPECT_EQ(bytes("olmanda.ini"), "[Window]\r\nState=0\r\n[Window]\r\nState=1\r\n");
    }
}
