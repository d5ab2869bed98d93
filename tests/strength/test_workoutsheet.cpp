// The workout sheet page and its data tags, without a window.

#include "strength/datatags.h"
#include "strength/workoutsheet.h"
#include "harness.h"

#include <QDir>
#include <QFile>

using namespace strength;

namespace {

// A thirteen-value catalogue row; catalogue() returns a copy with field 1 set to the asked name
// for Squat and Farmer's Walk only, and nullopt for any other exercise, which the sheet treats as
// missing.
const QStringList SquatRecord{"Legs", "Squat", "Y", "N", "N", "Free Weights", "Knees bend", "100", "Squat",
                              "7",    "",      "Barbell", "squat.jpg"};

CatalogueRecord catalogue() {
    return [](const QString& exercise) -> std::optional<QStringList> {
        if (exercise == "Squat" || exercise == "Farmer's Walk") {
            QStringList r = SquatRecord;
            r[1] = exercise;
            return r;
        }
        return std::nullopt;
    };
}

// Three Squat sets differing only in set number and note; the slash in the name is there for the
// file name test.
WorkoutSheet legDay() {
    WorkoutSheet s;
    s.name = "Legs/Day";
    s.description = "Heavy";
    s.athlete = "Ann";
    s.day = "Tuesday, March 10, 2026";
    s.start = "9:00 AM";
    s.end = "9:29 AM";
    for (int i = 1; i <= 3; ++i)
        s.rows.push_back({"Legs", "Squat", QString::number(i), "10", "22.5", "7", "Depth", "note " + QString::number(i)});
    return s;
}

}  // namespace

TEST(DataTags, RecordsAreWrittenAndFoundByExactName) {
    // Each value is followed by a separator, so an empty list gives just the name, one separator
    // and the closing mark.
    EXPECT_EQ(tagRecord("set", {"1", "2", "3"}), "<!--set~1~2~3~-->");
    EXPECT_EQ(tagRecord("exercise", {}), "<!--exercise~-->");
    const QString page = tagRecord("exerciseinfo", {"a"}) + "\r\n" + tagRecord("exercise", {"Squat", " Row "}) +
                         "\r\n" + tagRecord("exerciseinfo", {"b"});
    // Found by exact name: the exerciseinfo record before it does not match.
    const auto ex = findTag(page, "exercise");
    ASSERT_TRUE(ex);
    // field(1) is the opening mark with the name, so values start at field(2).
    EXPECT_EQ(ex->field(1), "<!--exercise");
    EXPECT_EQ(ex->field(2), "Squat");
    EXPECT_EQ(ex->field(3), "Row");  // readers drop outer blanks
    EXPECT_EQ(ex->valueCount(), 2);
    const QList<FoundTag> infos = findTags(page, "exerciseinfo");
    ASSERT_EQ(infos.size(), 2);
    EXPECT_EQ(infos[1].field(2), "b");
    EXPECT_FALSE(findTag(page, "goal"));
    EXPECT_FALSE(findTag("<!--name~x~", "name"));  // no closing mark
}

// Each case shows how tagField rewrites a value so it can neither end its record nor open another,
// while the record still parses to the same two values; "~-->" turns its tilde into a dash and
// then gets the same space as "--->".
TEST(DataTags, NoValueCanBreakARecord) {
    struct Case {
        const char* value;
        const char* stored;
    } cases[] = {
        {"a~b", "a-b"},
        {"x-->y", "x-- >y"},
        {"--->", "--- >"},
        {"<!--set~1", "<!--set-1"},  // cannot pass for another record
        {"~-->", "--- >"},
    };
    for (const Case& c : cases) {
        const QString record = tagRecord("goal", {c.value, "next"});
        EXPECT_EQ(tagField(c.value), QString::fromUtf8(c.stored)) << c.value;
        const auto found = findTag(record, "goal");
        ASSERT_TRUE(found) << c.value;
        EXPECT_EQ(found->valueCount(), 2) << c.value;
        EXPECT_EQ(found->field(3), "next") << c.value;
        EXPECT_FALSE(findTag(record, "set")) << c.value;
    }
}

TEST(WorkoutSheetPage, LinesOfAWorkoutOfThreeSets) {
    const QStringList lines = workoutSheetLines(legDay(), catalogue());
    // 21 head lines, 10 per row (the row's open and close tags, seven cells and one exerciseinfo
    // record), 2 closing the table, 8 records and 2 closing the page: 63 here.
    ASSERT_EQ(lines.size(), 21 + 3 * 10 + 2 + 8 + 2);
    EXPECT_EQ(lines[0], "<html>");
    EXPECT_EQ(lines[3], "<div align=center> <img src=\"zodazevod.jpg\">");
    EXPECT_EQ(lines[4], "<h2 align=center>Legs/Day </h2>");  // the shown name keeps the slash
    EXPECT_EQ(lines[7], "<tr><td valign=top><b>Workout for: </td><td valign=top colspan=4>Ann</b></td></tr>");
    EXPECT_EQ(lines[8],
              "<tr><td valign=top><b>Scheduled on: </td><td valign=top colspan=4>Tuesday, March 10, 2026</b></td></tr>");
    EXPECT_EQ(lines[9], "<tr><td valign=top><b>Scheduled for: </td><td valign=top colspan=4>9:00 AM to 9:29 AM</b></td></tr>");
    EXPECT_EQ(lines[13], "<td width=25%><b><font face=\"Arial\" size=\"2\">Exercise</td></b>");
    EXPECT_EQ(lines[18], "<td align=center width=30%><font face=\"Arial\" size=\"2\"><b>Goal</b></td>");
    EXPECT_EQ(lines[20], "</tr>");
    // First row: seven cells and its exerciseinfo record.
    EXPECT_EQ(lines[21], "<tr>");
    EXPECT_EQ(lines[22], "<td width=25%><font face=\"Arial\" size=\"2\">Squat</td>");
    EXPECT_EQ(lines[26], "<td width=20% align=center><font face=\"Arial\" size=\"2\">7</td>");
    EXPECT_EQ(lines[28], "<td width=30%><font face=\"Arial\" size=\"2\">note 1</td>");
    EXPECT_EQ(lines[29], "</tr>");
    EXPECT_EQ(lines[30], "<!--exerciseinfo~Legs~Squat~Y~N~N~Free Weights~Knees bend~100~Squat~7~~Barbell~squat.jpg~-->");
    // Index of the entry after the third row's record.
    const int after = 21 + 30;
    EXPECT_EQ(lines[after], "</table>");
    EXPECT_EQ(lines[after + 1], "</font><p>");
    EXPECT_EQ(lines[after + 2], "<!--name~Legs/Day~-->");
    EXPECT_EQ(lines[after + 3], "<!--description~Heavy~-->");
    EXPECT_EQ(lines[after + 4], "<!--exercise~Squat~Squat~Squat~-->");
    EXPECT_EQ(lines[after + 5], "<!--set~1~2~3~-->");
    EXPECT_EQ(lines[after + 6], "<!--reps~10~10~10~-->");
    EXPECT_EQ(lines[after + 7], "<!--weight~22.5~22.5~22.5~-->");
    EXPECT_EQ(lines[after + 8], "<!--intensity~7~7~7~-->");
    EXPECT_EQ(lines[after + 9], "<!--goal~Depth~Depth~Depth~-->");
    EXPECT_EQ(lines.last(), "</html>");
    // Each row gets its own exerciseinfo record, even for a repeated exercise.
    EXPECT_EQ(findTags(lines.join("\r\n"), "exerciseinfo").size(), 3);
}

TEST(WorkoutSheetPage, EmptyWorkoutAndNoDescription) {
    WorkoutSheet s = legDay();
    s.rows.clear();
    s.description.clear();
    const QStringList lines = workoutSheetLines(s, catalogue());
    // No rows removes every 10-line row block: 21 + 2 + 8 + 2 = 33 lines.
    ASSERT_EQ(lines.size(), 21 + 2 + 8 + 2);
    EXPECT_EQ(lines[10], "<tr><td valign=top><b>Description: </td><td valign=top colspan=4></b></td></tr>");
    EXPECT_EQ(lines[21], "</table>");
    EXPECT_EQ(lines[24], "<!--description~~-->");
    // Entries 25 to 30 are the six value records; with no rows each holds only the separator after
    // its name.
    for (int i = 25; i <= 30; ++i) EXPECT_TRUE(lines[i].endsWith("~-->") && lines[i].count(QChar(0x7e)) == 1) << lines[i].toStdString();
    EXPECT_FALSE(lines.join("\n").contains("exerciseinfo"));
}

// HTML cells get escaped text while tag records keep the raw text apart from tagField's rewriting;
// an uncatalogued exercise still gets a record, so records stay paired with rows.
TEST(WorkoutSheetPage, UserTextsAreEscapedAndMissingExercisesKeepThePairing) {
    WorkoutSheet s = legDay();
    s.name = "Tom & <Jerry>";
    s.rows = {{"Arms", "Mystery <curl>", "1", "8", "", "", "a~b", "x-->y"},
              {"Legs", "Farmer's Walk", "1", "", "40", "", "", ""}};
    const QStringList lines = workoutSheetLines(s, catalogue());
    const QString page = lines.join("\r\n");
    EXPECT_EQ(lines[4], "<h2 align=center>Tom &amp; &lt;Jerry&gt; </h2>");
    EXPECT_TRUE(page.contains("<font face=\"Arial\" size=\"2\">Mystery &lt;curl&gt;</td>"));
    EXPECT_TRUE(page.contains("<font face=\"Arial\" size=\"2\">x--&gt;y</td>"));
    // The missing exercise has a record of its own; the second set's record is the apostrophe's catalogue row.
    const QList<FoundTag> infos = findTags(page, "exerciseinfo");
    ASSERT_EQ(infos.size(), 2);
    // The missing exercise's record has as many values as a catalogue row, with group and name
    // first and the rest empty.
    EXPECT_EQ(infos[0].valueCount(), CatalogueColumns);
    EXPECT_EQ(infos[0].field(2), "Arms");
    EXPECT_EQ(infos[0].field(3), "Mystery <curl>");
    EXPECT_EQ(infos[0].field(4), "");
    EXPECT_EQ(infos[1].field(3), "Farmer's Walk");
    // field(7) is the sixth value, the catalogue's "Free Weights".
    EXPECT_EQ(infos[1].field(7), "Free Weights");
    const auto goal = findTag(page, "goal");
    ASSERT_TRUE(goal);
    // Two rows give two goal values, the first rewritten from "a~b".
    EXPECT_EQ(goal->valueCount(), 2);
    EXPECT_EQ(goal->field(2), "a-b");
    EXPECT_EQ(findTag(page, "name")->field(2), "Tom & <Jerry>");
}

// Uses the AppTest fixture for folder() and file().
class WorkoutSheetFile : public AppTest {};

// Slashes and backslashes are dropped from the name, and a name with nothing left becomes
// "page.htm"; every line, the last included, ends in CR LF.
TEST_F(WorkoutSheetFile, FileNameDropsSlashesAndLinesEndWithCrLf) {
    const QString name = writeWorkoutSheet(folder(), legDay(), catalogue());
    EXPECT_EQ(name, "LegsDay.htm");
    const QByteArray bytes = readFile(file(name));
    EXPECT_TRUE(bytes.startsWith("<html>\r\n<body bgcolor=\"#ffffff\">\r\n"));
    EXPECT_TRUE(bytes.endsWith("</body>\r\n</html>\r\n"));
    EXPECT_EQ(workoutSheetFileName("a\\b/c"), "abc.htm");
    EXPECT_EQ(workoutSheetFileName("/"), "page.htm");
}
