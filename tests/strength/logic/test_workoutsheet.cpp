// The workout sheet page and its data tags, without a window.

#include "strength/datatags.h"
#include "strength/workoutpage.h"
#include "strength/workoutsheet.h"
#include "base/globals.h"
#include "dataharness.h"

#include <QDir>
#include <QFile>

using namespace strength;

namespace {

// A full 13-field catalogue record in the order the page writes it into an exerciseinfo tag: field
// 0 is the muscle group, 1 the exercise, 5 the type and 12 the picture file name.
const QStringList SquatRecord{"Legs", "Squat", "Y", "N", "N", "Free Weights", "Knees bend", "100", "Squat",
                              "7",    "",      "Barbell", "squat.jpg"};

// A catalogue of two exercises; any other gets its own group and name.
CatalogueRecord catalogue() {
    // Only Squat and Farmer's Walk count as known: both get SquatRecord with field 1 replaced by
    // the row's exercise, so Farmer's Walk also reports Free Weights at field 5.
    return [](const SetRow& row) {
        QStringList r = SquatRecord;
        if (row.exercise == "Squat" || row.exercise == "Farmer's Walk") {
            r[1] = row.exercise;
            return r;
        }
        // Clearing keeps all 13 fields, so an unknown exercise still yields a full-length record
        // with only its group and name filled in.
        for (QString& v : r) v.clear();
        r[0] = row.muscleGroup;
        r[1] = row.exercise;
        return r;
    };
}

// Each search starts at the end of the tag found before it, so every tag is collected once and the
// loop stops when findTag finds no more.
QList<FoundTag> findTags(const QString& page, const QString& name) {
    QList<FoundTag> tags;
    qsizetype from = 0;
    while (const std::optional<FoundTag> t = findTag(page, name, from)) {
        tags << *t;
        from = t->end;
    }
    return tags;
}
// Reads the values of the first tag with that name only.
QStringList valuesOf(const QString& page, const QString& name) { return tagValues(findTag(page, name)->text); }

// Three Squat sets that differ only in set number and note; the slash in the name is what the
// file-name test strips.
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

TEST(WorkoutSheetPage, LinesOfAWorkoutOfThreeSets) {
    const QStringList lines = workoutSheetLines(legDay(), catalogue());
    // 21 header lines, ten lines per set (open row, seven cells, close row, exerciseinfo), two
    // lines closing the table, eight data tags and the closing body and html lines: 21 + 30 + 2 +
    // 8 + 2 = 63.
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
    // The header plus three sets of ten lines.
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
    // Joined with CRLF as in the written file, the page holds one exerciseinfo tag per set.
    EXPECT_EQ(findTags(lines.join("\r\n"), "exerciseinfo").size(), 3);
}

TEST(WorkoutSheetPage, EmptyWorkoutAndNoDescription) {
    WorkoutSheet s = legDay();
    s.rows.clear();
    s.description.clear();
    const QStringList lines = workoutSheetLines(s, catalogue());
    // With no sets only the 21 header lines, the table close, the eight tags and the page end
    // remain.
    ASSERT_EQ(lines.size(), 21 + 2 + 8 + 2);
    // The Description row is still written, with an empty cell.
    EXPECT_EQ(lines[10], "<tr><td valign=top><b>Description: </td><td valign=top colspan=4></b></td></tr>");
    EXPECT_EQ(lines[21], "</table>");
    EXPECT_EQ(lines[24], "<!--description~~-->");
    for (int i = 25; i <= 30; ++i) EXPECT_TRUE(tagValues(lines[i]).isEmpty() && lines[i].endsWith("~-->")) << lines[i].toStdString();
    EXPECT_FALSE(lines.join("\n").contains("exerciseinfo"));
}

TEST(WorkoutSheetPage, UserTextsAreEscapedAndMissingExercisesKeepThePairing) {
    WorkoutSheet s = legDay();
    // An ampersand and angle brackets in the name, a tilde in a goal and a comment closer in a
    // note, each of which would break the HTML or a tag.
    s.name = "Tom & <Jerry>";
    s.rows = {{"Arms", "Mystery <curl>", "1", "8", "", "", "a~b", "x-->y"},
              {"Legs", "Farmer's Walk", "1", "", "40", "", "", ""}};
    const QStringList lines = workoutSheetLines(s, catalogue());
    const QString page = lines.join("\r\n");
    // The heading shows the name HTML-escaped.
    EXPECT_EQ(lines[4], "<h2 align=center>Tom &amp; &lt;Jerry&gt; </h2>");
    EXPECT_TRUE(page.contains("<font face=\"Arial\" size=\"2\">Mystery &lt;curl&gt;</td>"));
    // In the note cell only the closing bracket needs escaping for the comment closer to become
    // harmless.
    EXPECT_TRUE(page.contains("<font face=\"Arial\" size=\"2\">x--&gt;y</td>"));
    // Values that would break a record are made safe; names stay as typed.
    const QList<FoundTag> infos = findTags(page, "exerciseinfo");
    ASSERT_EQ(infos.size(), 2);
    // The record keeps the exercise name as typed, brackets and all.
    EXPECT_EQ(tagValues(infos[0].text).mid(0, 2), (QStringList{"Arms", "Mystery <curl>"}));
    // The second set keeps its own record: Farmer's Walk is known, so its type field is filled.
    EXPECT_EQ(tagValues(infos[1].text)[5], "Free Weights");
    // The tilde in the first goal becomes a hyphen so it cannot split the value, and the second
    // set's empty goal still holds its place.
    EXPECT_EQ(valuesOf(page, "goal"), (QStringList{"a-b", ""}));
    // The name tag keeps the raw text, unescaped.
    EXPECT_EQ(valuesOf(page, "name"), QStringList{"Tom & <Jerry>"});
}

// Tests that need the database or a folder on disk.
class WorkoutSheetFile : public DataTest {};

TEST_F(WorkoutSheetFile, CatalogueRecordsOfKnownAndUnknownExercises) {
    // Empty the table so the single inserted exercise is the only one to match.
    MainDb.exec("DELETE FROM strength_exercises");
    // Beginner is -1 and the other levels 0, which the record shows as Y and N; Perc_Lift 0.5
    // comes back as "0.5".
    MainDb.exec("INSERT INTO strength_exercises (muscle_group, exercise, Beginner, Intermediate, Advanced, \"Type\", "
                "Description, Perc_Lift, lift, Instruction, Equipment, Image) "
                "VALUES ('Back', 'Farmer''s Walk', -1, 0, 0, 'Free Weights', 'Carry', 0.5, '', 'Walk', 'Dumbbells', '')");
    // Lookup ignores case and the row's muscle group: the record reports the catalogue's Back, not
    // the row's Legs.
    const QStringList known = catalogueRecord(MainDb, {.muscleGroup = "Legs", .exercise = "farmer's walk"});
    ASSERT_EQ(known.size(), 13);
    EXPECT_EQ(known.mid(0, 9), (QStringList{"Back", "Farmer's Walk", "Y", "N", "N", "Free Weights", "Carry", "0.5", ""}));
    // An unknown exercise takes group and name from the row, a Beginner field of N, and empty
    // fields from index 5 on.
    const QStringList unknown = catalogueRecord(MainDb, {.muscleGroup = "Arms", .exercise = "Mystery Curl"});
    ASSERT_EQ(unknown.size(), 13);
    EXPECT_EQ(unknown.mid(0, 3), (QStringList{"Arms", "Mystery Curl", "N"}));
    EXPECT_EQ(unknown.mid(5).join(""), "");

    // A picture goes onto the page by its file name alone, from either kind of path.
    for (const char* path : {"/home/coach/private/squat.jpg", "C:\\Coach\\Private\\squat.jpg", "squat.jpg"}) {
        // No WHERE clause: the table holds one exercise, so this changes its picture.
        MainDb.exec("UPDATE strength_exercises SET Image = ?", {QString::fromLatin1(path)});
        EXPECT_EQ(catalogueRecord(MainDb, {"Legs", "farmer's walk"}).at(12), "squat.jpg") << path;
    }
}

TEST_F(WorkoutSheetFile, FileNameDropsSlashesAndLinesEndWithCrLf) {
    // The sheet is written from the same lines, and the returned name drops the slash of Legs/Day.
    const QString name = writeWorkoutSheet(folder(), legDay(), catalogue());
    EXPECT_EQ(name, "LegsDay.htm");
    const QByteArray bytes = readFile(file(name));
    // The written file starts with a charset line ahead of the html line, and every line, the last
    // included, ends in CRLF.
    EXPECT_TRUE(bytes.startsWith("<meta charset=\"utf-8\">\r\n<html>\r\n<body bgcolor=\"#ffffff\">\r\n"));
    EXPECT_TRUE(bytes.endsWith("</body>\r\n</html>\r\n"));
    EXPECT_EQ(workoutSheetFileName("a\\b/c"), "abc.htm");
    // A name that is nothing but slashes falls back to page.htm.
    EXPECT_EQ(workoutSheetFileName("/"), "page.htm");
}

// A log's sheet, shared on the web exchange, comes back through the library's
// page reader: its rows, its Intensity and Goal columns, and no levels set.
TEST(WorkoutSheetPage, ReadsBackThroughTheWorkoutPageReader) {
    // The page as written to the file, CRLF-joined.
    const QString page = workoutSheetLines(legDay(), catalogue()).join("\r\n");
    const WorkoutPageRead r = parseWorkoutPage(page);
    ASSERT_TRUE(r.ok()) << r.result.field.toStdString() << ": " << r.result.reason.toStdString();
    EXPECT_EQ(r.value.name, "Legs/Day");
    EXPECT_FALSE(r.value.beginner || r.value.intermediate || r.value.advanced);
    ASSERT_EQ(r.value.rows.size(), 3u);
    EXPECT_EQ(r.value.rows[1].exercise, "Squat");
    EXPECT_EQ(r.value.rows[1].set, "2");
    EXPECT_EQ(r.value.rows[1].weight, "22.5");
    // The reader takes the sheet's Intensity column as its goal and the Goal column as its
    // comments.
    EXPECT_EQ(r.value.rows[1].goal, "7");          // the Intensity column
    EXPECT_EQ(r.value.rows[1].comments, "Depth");  // the Goal column
    // The row's exerciseinfo record is seen as matching.
    EXPECT_TRUE(r.value.rows[1].info.matches);
}
