/*
 * Checks the shared helpers: fields out of delimited and tab text, tag values out of PassedText,
 * hours out of typed and stored durations, popped tokens, list selection, unit conversion through
 * a cached read of the units table, and the file and ini helpers that work in the program folder.
 * The database cases run on the AppTest fixture with MainDb; the text cases need no fixture.
 */
#include "base/databases.h"
#include "base/procedures.h"
#include "base/forms.h"
#include "base/globals.h"
#include "harness.h"
#include "platform/lists/combobox.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>
#include <sqlcipher/sqlite3.h>

TEST(GlobalText, DelimitedFields) {
    // Fields count from 1; field 0 or one past the last gives an empty string, a delimiter at the
    // very start stays part of the first field, and a field loses the blanks around it.
    struct Case { const char* text; int n; const char* delim; const char* expected; };
    const Case cases[] = {
        {"a~b~c", 3, "~", "c"},     {"a~b~c", 4, "~", ""},     {"a~b~c", 0, "~", ""},
        {"~a~b", 1, "~", "~a"},     {"~a~b", 2, "~", "a"},     {"a~b~c", 1, "~", "a"},
        {" a ~ b ~", 2, "~", "b"},  {"a, b", 1, ", ", "a"},    {"a, b", 2, ", ", "b"},
        {"solo", 1, "~", "solo"},   {"solo", 2, "~", ""},      {"a~~c", 2, "~", ""},
        {"Bench\t12\tkg   ", 3, "\t", "kg"},                    {"Bench\t12", 2, "\t", "12"},
        {"\tx", 1, "\t", "\tx"},    {"  a~b", 2, "~", ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(GetDelimitedField(QString::fromUtf8(c.text), c.n, QString::fromUtf8(c.delim)).toStdString(),
                  c.expected)
            << c.text << " field " << c.n;
    EXPECT_EQ(GetTabField("Run\t5\tmiles  ", 3), "miles");  // the last field loses its trailing blanks
    EXPECT_EQ(GetTabField("Run \t 5", 1), "Run");
}

TEST(GlobalText, TagValuesComeFromPassedText) {
    // The tag's fields split on "~" with the tag itself as field 1, so "Leg Day" is field 2,
    // "Squat" field 3, and the empty field between two tildes gives "".
    PassedText = "<html><!--name~Leg Day~--><!--exerciseinfo~Legs~Squat~Y~~Y~-->";
    EXPECT_EQ(GetTagValue("name", 2), "Leg Day");
    EXPECT_EQ(GetTagValue("name", 3), "");
    EXPECT_EQ(GetTagValue("exerciseinfo", 1), "<!--exerciseinfo");
    EXPECT_EQ(GetTagValue("exerciseinfo", 3), "Squat");
    EXPECT_EQ(GetTagValue("exerciseinfo", 5), "");
    EXPECT_EQ(GetTagValue("missing", 2), "");
    PassedText = "<!--name~unterminated";
    // A tag with no closing "-->" yields nothing rather than the rest of the text.
    EXPECT_EQ(GetTagValue("name", 2), "");
    // PassedText is global, so it is cleared for the tests that follow.
    PassedText.clear();
}

TEST(GlobalText, TimeToHoursAndTimeOfDate) {
    EXPECT_DOUBLE_EQ(TimeToHours("01:30"), 1.5);
    // 36 seconds are 36/3600 = 0.01 hours, and 20 minutes, 0.333..., are expected as 0.33, so
    // hours come rounded to two places.
    EXPECT_DOUBLE_EQ(TimeToHours("00:00:36"), 0.01);
    EXPECT_DOUBLE_EQ(TimeToHours("02:15:00"), 2.25);
    EXPECT_DOUBLE_EQ(TimeToHours("ab:cd"), 0.0);
    EXPECT_DOUBLE_EQ(TimeToHours(""), 0.0);
    EXPECT_DOUBLE_EQ(TimeToHours("00:20:00"), 0.33);
    EXPECT_EQ(TimeOfDate(QDateTime(QDate(2026, 5, 1), QTime(0, 0))), "");
    EXPECT_EQ(TimeOfDate(QDateTime(QDate(2026, 5, 1), QTime(9, 0))), "9:00:00 AM");
}

// The direct read of stored durations gives what blanks-as-zeros and
// TimeToHours give, in the usual forms and in odd ones.
TEST(GlobalText, DurationHoursReadsAsTimeToHours) {
    for (const QString stored : {"01:30:00", " 1:05:00", "  :45:00", "00:58:00", "00:00:36", "12:34:5 ", "99:99:99",
                                 "01:30", " 1:3 ", "", "1:30:00", "01-30-00", "+1:30:00", "ab:cd:ef", "01:30:00 ",
                                 "0 :5", "\u0661\u0662:30:00", "1.5:00:00"}) {
        // Expected hours come from blanks turned into zeros, then TimeToHours, so DurationHours
        // must agree with that route for each odd form, Arabic-Indic digits, signs and a decimal
        // point among them.
        QString zeros = stored;
        zeros.replace(u' ', u'0');
        const double expected = TimeToHours(zeros);
        EXPECT_EQ(DurationHours(stored), expected) << stored.toStdString();
        EXPECT_EQ(DurationHours(QByteArrayView(stored.toUtf8())), expected) << stored.toStdString();
    }
}

TEST(GlobalText, StoredDurationsHaveTwoDigitsInEveryPart) {
    const struct {
        const char* shown;
        const char* stored;
    } cases[] = {
        {"0 :50:  ", "00:50:00"},   // "0:50" typed into "##:##:##"
        {"5 :30:  ", "05:30:00"},
        {" 1: 5: 9", "01:05:09"},
        {"  :  :  ", "00:00:00"},
        {"01:30:00", "01:30:00"},
        {"1 :30", "01:30"},         // the strength log's "##:##"
        {"101:00:00", "101:00:00"}, // no box text: as it is
        {"ab:cd:ef", "ab:cd:ef"},
        {"", ""},
    };
    // Each part of the masked box text is filled to two digits with zeros on the left, "5 "
    // becoming "05"; a part of three digits or of letters leaves the whole text as typed.
    for (const auto& c : cases) EXPECT_EQ(StoredDuration(c.shown).toStdString(), c.stored) << c.shown;
}

TEST(GlobalText, PopToken) {
    QString text = "a, b";
    // PopToken returns the text before the first delimiter and leaves what follows it in its
    // argument; with no delimiter it returns everything and empties the argument.
    EXPECT_EQ(PopToken(text, ", "), "a");
    EXPECT_EQ(text, "b");
    text = "abc";
    EXPECT_EQ(PopToken(text, ","), "abc");
    EXPECT_EQ(text, "");
    text = "x||y||z";
    EXPECT_EQ(PopToken(text, "||"), "x");
    EXPECT_EQ(text, "y||z");
}

TEST(GlobalText, RegionalSettings) {
    EXPECT_EQ(GetIntlSetting("sDecimal"), ".");
    EXPECT_EQ(GetIntlSetting("sCurrency"), "$");
    EXPECT_EQ(GetIntlSetting("nothing"), "");
}

TEST(GlobalLists, SelectListItemMatchesExactlyAndClicksEachChange) {
    lists::ComboBox combo;
    for (const char* s : {"Walk", "Run", "run", "Swim"}) combo.addItem(s);
    int clicks = 0;
    QObject::connect(&combo, &lists::ComboBox::click, [&] { ++clicks; });
    // The match is exact and case-sensitive, so "run" selects index 2 and not "Run" at index 1.
    SelectListItem(&combo, "run");
    EXPECT_EQ(combo.listIndex(), 2);
    EXPECT_EQ(clicks, 2);  // cleared, then the match
    SelectListItem(&combo, "Cycle");
    EXPECT_EQ(combo.listIndex(), -1);
}

class GlobalDbTest : public AppTest {};

TEST_F(GlobalDbTest, UnitConversions) {
    MainDb.exec("DELETE FROM units");
    // Factors are relative to mile; a NULL factor and a zero factor cover the edge cases.
    MainDb.exec("INSERT INTO units (Name, type, Conversion) VALUES ('mile', 'distance', 1), "
                "('km', 'distance', 0.621371), ('cup', 'volume', 236.6), ('blank', 'volume', NULL), "
                "('zero', 'distance', 0)");
    EXPECT_DOUBLE_EQ(ConvertUnits(0, "mile", "km"), 0.0);
    EXPECT_DOUBLE_EQ(ConvertUnits(5, "", "km"), 0.0);
    EXPECT_DOUBLE_EQ(ConvertUnits(5, "parsec", "km"), 0.0);
    // The result is the amount times the from factor over the to factor: 10 km times 0.621371 over
    // 1 gives 6.21371 miles.
    EXPECT_NEAR(ConvertUnits(10, "km", "mile"), 6.21371, 1e-9);
    EXPECT_NEAR(ConvertUnits(6.21371, "mile", "km"), 10.0, 1e-9);
    EXPECT_NEAR(ConvertUnits(10, "mile", "mph"), 10.0, 1e-12);
    EXPECT_NEAR(ConvertUnits(10, "mile", "kph"), 16.0934, 1e-3);  // 10 mph is 16.09 kph
    EXPECT_NEAR(ConvertUnits(10, "km", "kph"), 10.0, 1e-9);
    EXPECT_DOUBLE_EQ(ConvertUnits(3, "mile", "nowhere"), 0.0);
    // A zero target factor gives 0 instead of a division by zero.
    EXPECT_DOUBLE_EQ(ConvertUnits(3, "mile", "zero"), 0.0);

    EXPECT_DOUBLE_EQ(GetUnitConversion("cup"), 236.6);
    EXPECT_DOUBLE_EQ(GetUnitConversion("parsec"), 1.0);
    EXPECT_DOUBLE_EQ(GetUnitConversion("blank"), 1.0);
}

TEST_F(GlobalDbTest, UnitFactorsAreReadOnceAndAgainOnlyAfterTheLibraryChanges) {
    // Counts the statements that read `units` on the library connection.
    static int unitReads;
    // Reset here because a static keeps its count between runs of the test.
    unitReads = 0;
    // The callback captures nothing so it converts to the C function pointer sqlite3_trace takes,
    // which is why the counter is a static rather than a captured local.
    sqlite3_trace(
        MainDb.handle(),
        [](void*, const char* sql) {
            if (QByteArray(sql).contains("FROM units")) ++unitReads;
        },
        nullptr);
    MainDb.exec("INSERT OR REPLACE INTO units (Name, type, Conversion) VALUES ('mile', 'distance', 1), "
                "('km', 'distance', 0.621371), ('cup', 'volume', 236.6)");
    for (int i = 0; i < 1000; ++i) {
        // Unit names match whatever their case, and these 2000 lookups make a single read of the
        // table.
        ASSERT_NEAR(ConvertUnits(10, "KM", "Mile"), 6.21371, 1e-9);
        ASSERT_DOUBLE_EQ(GetUnitConversion("cup"), 236.6);
    }
    EXPECT_EQ(unitReads, 1);

    // A change through the library connection is seen at once.
    MainDb.exec("UPDATE units SET Conversion = 240 WHERE Name = 'cup'");
    // After a change made through MainDb the next lookup reads the table again, the second read.
    EXPECT_DOUBLE_EQ(GetUnitConversion("cup"), 240.0);
    EXPECT_EQ(unitReads, 2);

    // A change made by another connection, once the cache is told to forget.
    {
        // A second connection's change alone does not reach the cache; ForgetUnitConversions drops
        // the cached factors.
        db::Database other = db::Database::open(MainDbPath, DatabasePassword());
        other.exec("UPDATE units SET Conversion = 250 WHERE Name = 'cup'");
    }
    ForgetUnitConversions();
    EXPECT_DOUBLE_EQ(GetUnitConversion("cup"), 250.0);
    sqlite3_trace(MainDb.handle(), nullptr, nullptr);

    // Opening the databases again (another library, say) reads the factors afresh.
    MainDb.exec("UPDATE units SET Conversion = 260 WHERE Name = 'cup'");
    ASSERT_DOUBLE_EQ(GetUnitConversion("cup"), 260.0);
    {
        db::Database other = db::Database::open(MainDbPath, DatabasePassword());
        other.exec("UPDATE units SET Conversion = 270 WHERE Name = 'cup'");
    }
    // Opening the databases again drops the cache too, so the other connection's 270 is read.
    OpenDatabases();
    EXPECT_DOUBLE_EQ(GetUnitConversion("cup"), 270.0);
}

TEST_F(GlobalDbTest, FileExistsOnlyForVisibleFiles) {
    QFile(file("page.htm")).open(QIODevice::WriteOnly);
    QFile(file(".hidden")).open(QIODevice::WriteOnly);
    QDir(folder()).mkdir("sub");
    EXPECT_TRUE(FileExists(file("page.htm")));
    // Names starting with a dot, folders, missing files and the empty path all count as absent.
    EXPECT_FALSE(FileExists(file(".hidden")));
    EXPECT_FALSE(FileExists(file("sub")));
    EXPECT_FALSE(FileExists(file("none.htm")));
    EXPECT_FALSE(FileExists(""));
}

TEST_F(GlobalDbTest, IniProceduresResolveTheProgramFolder) {
    QString name = "olmanda.ini";
    EXPECT_EQ(ReadIni("Program", "Nothing", name), "");
    // ReadIni takes the name by reference and rewrites it to the file's full path in the program
    // folder.
    EXPECT_EQ(name, file("olmanda.ini"));  // the caller's variable holds the full path
    EXPECT_TRUE(WriteIni("Program", "FirstDay", "1"));
    EXPECT_EQ(ReadIni("Program", "FirstDay"), "1");
}
