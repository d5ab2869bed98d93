// The strength library's logic without windows: data records, the template
// sheet, the workout page reader and its import, templates, the catalogue
// and the goal rules.

#include "base/globals.h"
#include "dataharness.h"
#include "platform/db/database.h"
#include "strength/catalogue.h"
#include "strength/datatags.h"
#include "strength/goals.h"
#include "strength/templatesheet.h"
#include "strength/workoutimport.h"
#include "strength/workoutpage.h"
#include "strength/workouts.h"

#include <QDir>
#include <QFile>

using namespace strength;

namespace {

// A plain sheet the reader accepts, built by the writer itself.
TemplateSheet sampleSheet() {
    // The name has blanks around it and a slash in it, which the trimming and file-stem tests rely
    // on. Both rows are the same exercise.
    TemplateSheet s;
    s.name = QStringLiteral("  Legs / Day ");
    s.description = QStringLiteral("Heavy day");
    s.intermediate = true;
    s.unit = QStringLiteral("lbs");
    s.athlete = QStringLiteral("Ann");
    s.rows = {{"Quadriceps", "Squat", "1", "10", "135", "High", "Depth", "Belt"},
              {"Quadriceps", "Squat", "2", "8", "155", "High", "Depth", ""}};
    return s;
}

// Joins the sheet's lines with CRLF into one text for the reader.
QString pageOf(const TemplateSheet& s) { return templateSheetLines(s).join(QStringLiteral("\r\n")); }

}  // namespace

// tagField makes a value fit inside a <!--name~…~--> record: "~" becomes "-", and any "-->" or
// "<!--" is split by a space.
TEST(DataTags, FieldTextsCannotBreakTheRecord) {
    const struct {
        const char* in;
        const char* out;
    } cases[] = {
        {"plain", "plain"},
        {"a~b", "a-b"},
        {"end --> here", "end -- > here"},
        {"--->", "--- >"},
        {"<!--name~x", "<!- -name-x"},
        {"~->", "-- >"},  // the "~" turned "-" makes a new "-->"
    };
    for (const auto& c : cases) {
        const QString f = tagField(QString::fromUtf8(c.in));
        EXPECT_EQ(f, QString::fromUtf8(c.out)) << c.in;
        EXPECT_FALSE(f.contains(u'~') || f.contains(QStringLiteral("-->")) || f.contains(QStringLiteral("<!--")));
    }
    // dataTag passes each value through tagField. tagValues trims the values and, as asserted
    // below, restores the split "-->".
    const QString page = dataTag("exerciseinfo", {"x"}) + "\n" + dataTag("exercise", {" a ", "b~c", "", "d-->e"});
    // findTag matches the whole tag name, so "exercise" does not hit the exerciseinfo record on
    // the line before.
    const auto tag = findTag(page, "exercise");
    ASSERT_TRUE(tag);
    EXPECT_EQ(tagValues(tag->text), (QStringList{"a", "b-c", "", "d-->e"}));  // the marker whole again
    // A record with no values gives an empty list.
    EXPECT_EQ(tagValues(findTag("<!--set~-->", "set")->text), QStringList());
    // Without the closing "-->" there is no tag, and tag names are compared with case.
    EXPECT_FALSE(findTag("<!--set~1~", "set"));
    EXPECT_FALSE(findTag("<!--Set~1~-->", "set"));
}

// exerciseInfoFields finds the row regardless of case and returns 13 texts in column order: levels
// as Y/N, a NULL description as empty, numbers as text.
TEST_F(DataTest, ExerciseInfoRecordCarriesTheCatalogueRowInColumnOrder) {
    MainDb.exec("DELETE FROM strength_exercises");
    MainDb.exec("INSERT INTO strength_exercises (muscle_group, exercise, Beginner, Intermediate, Advanced, \"Type\", "
                "Description, Perc_Lift, lift, Instruction, Equipment, Image) "
                "VALUES ('Chest', 'Dip''s', -1, 0, -1, 'Free Weights', NULL, 60, 'Bench Press', 'Go', 'Bars', '')");
    // "DIP'S" finds "Dip's", so the lookup ignores case.
    const auto fields = exerciseInfoFields(MainDb, "DIP'S");
    ASSERT_TRUE(fields);
    ASSERT_EQ(fields->size(), 13);
    EXPECT_EQ(fields->mid(0, 9),
              (QStringList{"Chest", "Dip's", "Y", "N", "Y", "Free Weights", "", "60", "Bench Press"}));
    // An exercise the catalogue lacks: its own name and nothing else.
    const QString unknown = exerciseInfoTag(MainDb, "Zercher Squat");
    const QStringList v = tagValues(findTag(unknown, "exerciseinfo")->text);
    ASSERT_EQ(v.size(), 13);
    EXPECT_EQ(v[0], "");
    EXPECT_EQ(v[1], "Zercher Squat");
    EXPECT_EQ(v.mid(2, 3), (QStringList{"N", "N", "N"}));
    // A blank name is trimmed to an empty name field.
    EXPECT_EQ(tagValues(findTag(exerciseInfoTag(MainDb, " "), "exerciseinfo")->text)[1], "");
}

TEST(TemplateSheet, LinesTagsAndLevels) {
    TemplateSheet s = sampleSheet();
    // The visible cell escapes the markup and keeps "~". The record keeps the markup and turns "~"
    // into "-".
    s.description = QStringLiteral("Go <b>hard</b> ~ twice");
    s.exerciseInfo = {"<!--exerciseinfo~A~-->", "<!--exerciseinfo~B~-->"};
    const QStringList lines = templateSheetLines(s);
    EXPECT_EQ(lines[0], "<html>");
    EXPECT_EQ(lines[2], "<title>Verbeno - Legs / Day</title>");
    // The title line uses the trimmed name, while the heading keeps the blanks around it.
    EXPECT_EQ(lines[10], "<h1 align=center><font size=\"3\">  Legs / Day  </h1>");
    EXPECT_EQ(lines[19], " Intermediate</td>");
    EXPECT_TRUE(lines.contains("<td valign=top colspan=4><font size=\"2\">Go &lt;b&gt;hard&lt;/b&gt; ~ twice</td>"));
    EXPECT_TRUE(lines.contains("<td width=20%><font size=\"2\" face=\"Arial\">Weight (lbs)</td>"));
    EXPECT_TRUE(lines.contains("<td width=20%><font size=\"2\" face=\"Arial\">Belt</td>"));
    // Each table row is followed by its exercise record.
    const int firstRow = static_cast<int>(lines.indexOf("<tr>", 30));
    EXPECT_EQ(lines[firstRow + 9], "<!--exerciseinfo~A~-->");
    EXPECT_EQ(lines[firstRow + 19], "<!--exerciseinfo~B~-->");
    // The sheet ends with the name record untrimmed, the levels as Y/N, one value per row in each
    // list record, then the closing tags.
    const QStringList tail = lines.mid(lines.size() - 13);
    EXPECT_EQ(tail, (QStringList{"<!--name~  Legs / Day ~-->", "<!--description~Go <b>hard</b> - twice~-->",
                                 "<!--beg~N~-->", "<!--int~Y~-->", "<!--adv~N~-->",
                                 "<!--exercise~Squat~Squat~-->", "<!--set~1~2~-->", "<!--reps~10~8~-->",
                                 "<!--weight~135~155~-->", "<!--goal~High~High~-->", "<!--comments~Depth~Depth~-->",
                                 "</body>", "</html>"}));
    // Set levels are joined by commas after a leading space; none set gives an empty text.
    EXPECT_EQ(levelText(true, true, true), " Beginner, Intermediate, Advanced");
    EXPECT_EQ(levelText(false, false, false), "");

    s.rows.clear();
    s.exerciseInfo.clear();
    const QStringList empty = templateSheetLines(s);
    EXPECT_TRUE(empty.contains("<!--exercise~-->"));
    EXPECT_TRUE(empty.contains("<!--comments~-->"));
    // Without rows the list records are empty, and only the header's <tr> remains.
    EXPECT_EQ(empty.count("<tr>"), 1);  // the header's only
}

// The stem drops slashes and backslashes and trims the ends. An empty or dot-only name becomes
// "page", and certain names take " page" or " workout" appended.
TEST(TemplateSheet, FileStemIsSafeAndNeverAnotherPage) {
    const struct {
        const char* name;
        const char* stem;
    } cases[] = {
        {"  Legs / Day ", "Legs  Day"}, {"Upper/Lower", "UpperLower"}, {"", "page"},        {"..", "page"},
        {"helpfile", "helpfile page"}, {"Wellness", "Wellness workout"}, {"weigh in", "weigh in workout"},
        {"a\\b", "ab"},
    };
    for (const auto& c : cases) EXPECT_EQ(templateSheetStem(QString::fromUtf8(c.name)), QString::fromUtf8(c.stem)) << c.name;
}

TEST(WorkoutPage, ReadsWhatTheSheetWrites) {
    TemplateSheet s = sampleSheet();
    s.beginner = true;
    s.advanced = true;
    // The reader does not cut the 60-character text to 50; it is read back at full length below.
    s.rows[1].goal = QString(60, u'g');
    s.exerciseInfo = {dataTag("exerciseinfo", {"Legs", "SQUAT", "Y", "N", "Y", "Free Weights", "Deep", "85.5", "Squat"}),
                      dataTag("exerciseinfo", {"Legs", "Bench Press", "Y", "Y", "Y", "", "", "", ""})};
    const WorkoutPageRead r = parseWorkoutPage(pageOf(s).toUtf8());
    ASSERT_TRUE(r.ok()) << r.result.reason.toStdString();
    // The reader trims the name.
    EXPECT_EQ(r.value.name, "Legs / Day");
    EXPECT_EQ(r.value.description, "Heavy day");
    EXPECT_TRUE(r.value.beginner && r.value.intermediate && r.value.advanced);
    ASSERT_EQ(r.value.rows.size(), 2u);
    EXPECT_EQ(r.value.rows[0].exercise, "Squat");
    EXPECT_EQ(r.value.rows[1].set, "2");
    EXPECT_EQ(r.value.rows[1].goal, "High");
    EXPECT_EQ(r.value.rows[1].comments, QString(60, u'g'));
    // The first record names the row's exercise (as the database compares names).
    EXPECT_TRUE(r.value.rows[0].info.matches);
    EXPECT_EQ(r.value.rows[0].info.muscleGroup, "Legs");
    EXPECT_TRUE(r.value.rows[0].info.beginner && !r.value.rows[0].info.intermediate && r.value.rows[0].info.advanced);
    EXPECT_DOUBLE_EQ(r.value.rows[0].info.percLift, 85.5);
    // The second names another exercise: none of its data is taken.
    EXPECT_FALSE(r.value.rows[1].info.matches);
    EXPECT_EQ(r.value.rows[1].info.muscleGroup, "");
}

// Each case breaks one record. The reader must refuse, name that record in result.field and give a
// reason.
TEST(WorkoutPage, RefusesMalformedPagesNamingTheRecord) {
    const QString good = pageOf([] {
        TemplateSheet s = sampleSheet();
        // Two records, one per row, so the good page's counts match.
        s.exerciseInfo = {"<!--exerciseinfo~Legs~Squat~-->", "<!--exerciseinfo~Legs~Squat~-->"};
        return s;
    }());
    auto without = [&](const QString& what, const QString& with = {}) {
        QString p = good;
        p.replace(what, with);
        return p;
    };
    const struct {
        QString page;
        const char* field;
    } cases[] = {
        {without("<!--name~  Legs / Day ~-->"), "name"},
        {without("<!--beg~N~-->", "<!--beg~N~"), "beg"},
        {without("<!--name~  Legs / Day ~-->", "<!--name~   ~-->"), "name"},
        {without("<!--name~  Legs / Day ~-->", "<!--name~" + QString(51, u'x') + "~-->"), "name"},
        {without("<!--comments~Depth~Depth~-->"), "comments"},
        {without("<!--reps~10~8~-->", "<!--reps~10~-->"), "reps"},
        {without("<!--weight~135~155~-->", "<!--weight~135~155~1~-->"), "weight"},
        {without("<!--exercise~Squat~Squat~-->", "<!--exercise~Squat~" + QString(51, u'e') + "~-->"), "exercise"},
        {good.left(good.lastIndexOf("<!--exerciseinfo")) + good.mid(good.lastIndexOf("<!--exerciseinfo") + 31),
         "exerciseinfo"},
        {QString(), "name"},
    };
    for (const auto& c : cases) {
        const WorkoutPageRead r = parseWorkoutPage(c.page);
        EXPECT_FALSE(r.ok()) << c.field;
        EXPECT_EQ(r.result.field, QString::fromLatin1(c.field)) << r.result.reason.toStdString();
        EXPECT_FALSE(r.result.reason.isEmpty());
    }
    EXPECT_TRUE(parseWorkoutPage(good).ok());
    // Size and row limits.
    const WorkoutPageRead large = parseWorkoutPage(QByteArray(MaxWorkoutPageSize + 1, ' ') + good.toUtf8());
    EXPECT_EQ(large.result.field, "page");
    EXPECT_EQ(large.result.status, reader::Status::TooLarge);
    QString many = good;
    QString names, numbers;
    // i runs from 0 to MaxWorkoutPageRows inclusive, so the page holds one exercise more than the
    // limit and fails with TooMany.
    for (int i = 0; i <= MaxWorkoutPageRows; ++i) {
        names += "Squat~";
        numbers += "1~";
    }
    many.replace("<!--exercise~Squat~Squat~-->", "<!--exercise~" + names + "-->");
    EXPECT_EQ(parseWorkoutPage(many).result.field, "exercise");
    EXPECT_EQ(parseWorkoutPage(many).result.status, reader::Status::TooMany);
    // A level written "y" is not set.
    EXPECT_FALSE(parseWorkoutPage(without("<!--beg~N~-->", "<!--beg~y~-->")).value.beginner);
}

TEST(WorkoutPage, MalformedSamplesAreRefused) {
    QDir dir(fixture("workoutpages"));
    const QStringList bad = dir.entryList({"bad_*.htm"});
    // At least six bad samples are required, so an emptied fixture folder cannot pass.
    ASSERT_GE(bad.size(), 6);
    for (const QString& f : bad) {
        QFile file(dir.filePath(f));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        EXPECT_FALSE(parseWorkoutPage(file.readAll()).ok()) << f.toStdString();
    }
    QFile good(dir.filePath("good_upper.htm"));
    ASSERT_TRUE(good.open(QIODevice::ReadOnly));
    EXPECT_TRUE(parseWorkoutPage(good.readAll()).ok());
    // A page without a level record (a workout log's sheet has none) has that level unset.
    QFile levelless(dir.filePath("good_without_levels.htm"));
    ASSERT_TRUE(levelless.open(QIODevice::ReadOnly));
    const WorkoutPageRead r = parseWorkoutPage(levelless.readAll());
    EXPECT_TRUE(r.ok()) << r.result.reason.toStdString();
    EXPECT_FALSE(r.value.intermediate);
}

class StrengthData : public DataTest {
protected:
    qint64 exerciseId(const QString& name) {
        return MainDb.scalar("SELECT Exercise_ID FROM strength_exercises WHERE exercise = ?", {name}).toLongLong();
    }
    qint64 count(const QString& sql, const db::Params& p = {}) { return MainDb.scalar(sql, p).toLongLong(); }
};

// Stores a parsed page: catalogue exercises and muscle associations it lacks, then the template
// and its rows. A second store of the same name writes nothing.
TEST_F(StrengthData, ImportAddsMissingExercisesAssociationsAndTheTemplate) {
    TemplateSheet s;
    s.name = "Imported Legs";
    s.description = "From the web";
    s.beginner = true;
    s.advanced = true;
    // Set "3a" is stored as 3, and set "" and reps "x" as 0. Ghost Row is not in the catalogue.
    s.rows = {{"", "Squat", "3a", "10", "100", "Hi", QString(60, u'g'), "note"},
              {"", "Sissy Squat", "", "x", "", "", "Slow", ""},
              {"", "Ghost Row", "1", "8", "50.5", "", "", ""}};
    // Three records for three rows. Squat's group differs from the catalogue's; Sissy Squat's
    // record has a lower-case "y" and an extra field; the third names Bench Press rather than
    // Ghost Row.
    s.exerciseInfo = {dataTag("exerciseinfo", {"Glutes", "Squat", "Y", "Y", "Y", "Free Weights", "", "99", "Squat"}),
                      dataTag("exerciseinfo", {"Quadriceps", "Sissy Squat", "Y", "N", "y", "Free Weights",
                                               "Lean back", "40.5", "Squat", "ignored"}),
                      dataTag("exerciseinfo", {"Chest", "Bench Press", "Y", "Y", "Y", "Free Weights", "x", "99", "Bench Press"})};
    const WorkoutPageRead parsed = parseWorkoutPage(pageOf(s));
    ASSERT_TRUE(parsed.ok()) << parsed.result.reason.toStdString();
    const ImportPlan plan = planWorkoutImport(MainDb, parsed.value);
    // The names the catalogue lacks, in row order.
    EXPECT_EQ(plan.newExercises, (QStringList{"Sissy Squat", "Ghost Row"}));
    EXPECT_TRUE(workoutImportQuestion(parsed.value, plan).contains("Imported Legs"));
    EXPECT_TRUE(workoutImportQuestion(parsed.value, plan).contains("Sissy Squat, Ghost Row"));

    const ImportResult r = storeWorkoutPage(MainDb, parsed.value);
    ASSERT_FALSE(r.nameExists);
    // The catalogue files Squat under Quadriceps: the page's group becomes an extra one.
    EXPECT_EQ(count("SELECT count(*) FROM muscle_associations WHERE exercise = 'Squat' AND muscle_group = 'Glutes'"), 1);
    const auto sissy = findExercise(MainDb, "Sissy Squat");
    ASSERT_TRUE(sissy);
    EXPECT_EQ(sissy->muscleGroup, "Quadriceps");
    // The lower-case "y" leaves advanced unset, as in the reader.
    EXPECT_TRUE(sissy->beginner && !sissy->intermediate && !sissy->advanced);
    EXPECT_EQ(sissy->percLift, "40.5");
    EXPECT_EQ(sissy->lift, "Squat");
    // The record carries no instruction, equipment or image, so these stay empty.
    EXPECT_EQ(sissy->instruction + sissy->equipment + sissy->image, "");
    // The record of "Ghost Row" names another exercise: the row's own name only.
    const auto ghost = findExercise(MainDb, "Ghost Row");
    ASSERT_TRUE(ghost);
    EXPECT_EQ(ghost->muscleGroup + ghost->type + ghost->description + ghost->lift, "");

    const auto header = loadTemplateHeader(MainDb, r.id);
    ASSERT_TRUE(header);
    // The template is stored with group "Total Body" and wtype "strength".
    EXPECT_EQ(header->muscleGroup, "Total Body");
    EXPECT_TRUE(header->beginner && !header->intermediate && header->advanced);
    EXPECT_EQ(MainDb.scalar("SELECT wtype FROM workouts WHERE Workout_ID = ?", {r.id}).toString(), "strength");
    const db::Rows rows = MainDb.select("SELECT muscle_group, exercise, Sets, Reps, weight, Intensity, Goal, Comments "
                                        "FROM Workout_exercises WHERE Workout_ID = ? ORDER BY rowid", {r.id});
    ASSERT_EQ(rows.size(), 3);
    // The row's blank group takes the catalogue's Quadriceps. Goal holds the 60-character text cut
    // to 50, and Intensity and Comments are stored empty.
    EXPECT_EQ(rows[0].text(0), "Quadriceps");
    EXPECT_EQ(rows[0].integer(2), 3);
    EXPECT_EQ(rows[0].text(6), QString(50, u'g'));
    EXPECT_EQ(rows[0].text(5) + rows[0].text(7), "");
    EXPECT_EQ(rows[1].integer(2), 0);
    EXPECT_EQ(rows[1].integer(3), 0);
    EXPECT_DOUBLE_EQ(rows[2].number(4), 50.5);

    // The same page again: the name exists, nothing more is written.
    const qint64 associations = count("SELECT count(*) FROM muscle_associations");
    const qint64 exercises = count("SELECT count(*) FROM strength_exercises");
    const ImportResult again = storeWorkoutPage(MainDb, parsed.value);
    EXPECT_TRUE(again.nameExists);
    // The existing template's rows are still returned as parsed, with the goal uncut.
    EXPECT_EQ(again.rows.size(), 3u);
    EXPECT_EQ(again.rows[0].goal, QString(60, u'g'));
    EXPECT_EQ(count("SELECT count(*) FROM muscle_associations"), associations);
    EXPECT_EQ(count("SELECT count(*) FROM strength_exercises"), exercises);
    EXPECT_EQ(count("SELECT count(*) FROM workouts WHERE Workout_Name = 'Imported Legs'"), 1);
}

TEST_F(StrengthData, TemplatesSaveInOneGoAndRefuseBadHeaders) {
    TemplateHeader h{"  Push Day ", " desc ", "Chest", true, false, true};
    const std::vector<SetRow> rows = {{"Chest", "Bench Press", "1", "10", "", "", "g", "n"},
                                           {"Chest", "Bench Press", "2", "8", "95.5", "", "", ""}};
    const CreateOutcome made = createTemplate(MainDb, h, true, {});
    ASSERT_EQ(made.refusal, TemplateRefusal::None);
    // On creation the name is trimmed but the description is kept as given.
    EXPECT_EQ(MainDb.scalar("SELECT Workout_Name || '|' || workout_desc || '|' || wtype || '|' || Beginner || "
                            "Intermediate || Advanced FROM workouts WHERE Workout_ID = ?", {made.id}).toString(),
              "Push Day| desc |sports|YY");
    // Names compare without case, so "push day" is already taken.
    EXPECT_EQ(createTemplate(MainDb, {"push day", "", "Chest"}, false, {}).refusal, TemplateRefusal::NameExists);
    // A missing muscle group and a name of only blanks are each refused.
    EXPECT_EQ(createTemplate(MainDb, {"Other", "", ""}, false, {}).refusal, TemplateRefusal::NoMuscleGroup);
    EXPECT_EQ(createTemplate(MainDb, {"   ", "", "Chest"}, false, {}).refusal, TemplateRefusal::NoName);

    // Unlike creation, the update trims the description, as read back below.
    ASSERT_EQ(updateTemplate(MainDb, made.id, {"Push Day", " trimmed ", "Chest"}, rows), TemplateRefusal::None);
    const auto loaded = loadTemplateRows(MainDb, made.id);
    ASSERT_EQ(loaded.size(), 2u);
    // An empty weight is stored as 0 and read back as "0".
    EXPECT_EQ(loaded[0].weight, "0");
    EXPECT_EQ(loaded[1].weight, "95.5");
    EXPECT_EQ(loaded[1].set, "2");
    EXPECT_EQ(loadTemplateHeader(MainDb, made.id)->description, "trimmed");
    EXPECT_EQ(MainDb.scalar("SELECT wtype FROM workouts WHERE Workout_ID = ?", {made.id}).toString(), "sports");
    // An empty grid empties the template; an empty name changes nothing.
    EXPECT_EQ(updateTemplate(MainDb, made.id, {"", "", "Chest"}, {}), TemplateRefusal::NoName);
    EXPECT_EQ(loadTemplateRows(MainDb, made.id).size(), 2u);
    ASSERT_EQ(updateTemplate(MainDb, made.id, {"Push Day", "", "Chest"}, {}), TemplateRefusal::None);
    EXPECT_TRUE(loadTemplateRows(MainDb, made.id).empty());
    deleteTemplate(MainDb, made.id);
    EXPECT_FALSE(loadTemplateHeader(MainDb, made.id));

    const struct {
        const char* text;
        qint64 whole;
        double weight;
    } numbers[] = {{"3a", 3, 3}, {"", 0, 0}, {"ab", 0, 0}, {"2.5", 2, 2.5}, {"1e999", 0, 0}, {"99999999999", 2147483647, 99999999999}};
    for (const auto& n : numbers) {
        EXPECT_EQ(storedWhole(n.text), n.whole) << n.text;
        EXPECT_DOUBLE_EQ(storedWeight(n.text), n.weight) << n.text;
    }
    // Cut to 50 characters, then trailing blanks removed: 45 "a" plus 5 blanks become 45 "a".
    EXPECT_EQ(storedNote(QString(45, u'a') + "      bcdef"), QString(45, u'a'));
}

TEST_F(StrengthData, CatalogueSavesDeletesAndFindsPictures) {
    ExerciseForm f;
    f.name = " Dip ";
    f.muscleGroup = "Triceps";
    f.type = "Free Weights";
    f.percLift = "7a";
    f.equipment = QString(60, u'e');
    f.advanced = true;
    EXPECT_EQ(checkExercise(f), ExerciseRefusal::None);
    // No id inserts. The name is trimmed, percLift keeps its leading integer, equipment is cut to
    // 50, and the main group is written as an association.
    const qint64 id = saveExercise(MainDb, std::nullopt, f);
    const auto saved = findExercise(MainDb, "Dip");
    ASSERT_TRUE(saved);
    EXPECT_EQ(saved->percLift, "7");
    EXPECT_EQ(saved->equipment.size(), 50);
    EXPECT_EQ(associatedGroups(MainDb, "Dip"), QStringList{"Triceps"});
    f.name = "Bench Dip";
    // With an id the exercise is renamed; association rows under the old name are left as they
    // are.
    saveExercise(MainDb, id, f);
    EXPECT_FALSE(findExercise(MainDb, "Dip"));
    EXPECT_EQ(associatedGroups(MainDb, "Dip"), QStringList{"Triceps"});  // renaming keeps the old rows
    setAssociatedGroups(MainDb, "Bench Dip", {"Chest", "Shoulders"});
    EXPECT_EQ(associatedGroups(MainDb, "Bench Dip"), (QStringList{"Chest", "Shoulders"}));
    // Deleting removes the catalogue row and the associations of the given name.
    deleteExercise(MainDb, id, "Bench Dip");
    EXPECT_FALSE(findExercise(MainDb, "Bench Dip"));
    EXPECT_TRUE(associatedGroups(MainDb, "Bench Dip").isEmpty());

    f.name = " ";
    EXPECT_EQ(checkExercise(f), ExerciseRefusal::NoName);
    f.name = "x";
    f.advanced = false;
    // An exercise with no level set is refused.
    EXPECT_EQ(checkExercise(f), ExerciseRefusal::NoLevel);

    // A shipped picture lies in the Images folder; any other text is taken as a path.
    EXPECT_EQ(exercisePicturePath("squat.jpg", folder()), QDir(folder()).filePath("Images/squat.jpg"));
    EXPECT_EQ(exercisePicturePath("/elsewhere/me.gif", folder()), "/elsewhere/me.gif");
    EXPECT_EQ(exercisePicturePath("", folder()), "");
    // Only typed exercises are listed; stretches apart.
    MainDb.exec("INSERT INTO strength_exercises (exercise, \"Type\") VALUES ('Typeless', NULL)");
    EXPECT_FALSE(pickerExercises(MainDb, false).contains("Typeless"));
    EXPECT_FALSE(pickerExercises(MainDb, true).contains("Typeless"));
    // The true flag gives a separate list, holding 6 entries in the test catalogue.
    EXPECT_EQ(pickerExercises(MainDb, true).size(), 6);
    EXPECT_TRUE(pickerExercises(MainDb, false).contains("Bench Press"));
}

TEST(StrengthGoals, RepsByPurposeLevelAndStretchClass) {
    const struct {
        int purpose;
        const char* level;
        const char* cls;
        const char* type;
        double reps;
    } cases[] = {
        {0, "Intermediate", "", "Free Weights", 12}, {1, "Advanced", "", "Machine", 8},
        {3, "Beginner", "", "", 10},                 {3, "Advanced", "", "", 10},
        {0, "", "Weak", "Free Weights", 0},          {0, "Beginner", "Strong", "Stretching", 35},
        {1, "", "", "Stretching", 0},                {2, "Beginner", "", "", 15},
    };
    // The goal depends on purpose, level, strength class and exercise type.
    for (const auto& c : cases)
        EXPECT_EQ(repsGoal(c.purpose, c.level, c.cls, c.type), c.reps) << c.purpose << c.level << c.cls << c.type;
}

TEST(StrengthGoals, WeightRule) {
    const struct {
        const char* level;
        const char* cls;
        bool female;
        bool kg;
        double bench;
        double perc;
        const char* lift;
        double weight;
    } cases[] = {
        {"Beginner", "Weak", false, false, 185, 60, "Bench Press", 95},
        {"Intermediate", "Weak", false, false, 185, 60, "bench press", 95},
        {"Advanced", "Weak", false, false, 185, 60, "Bench Press", 100},
        {"", "Weak", false, false, 185, 60, "Bench Press", 96},
        {"Beginner", "Weak", true, false, 185, 60, "Bench Press", 75},
        {"Advanced", "Weak", true, false, 185, 60, "Bench Press", 80},
        {"Beginner", "Weak", false, false, 185, 60, "", 15},
        {"Beginner", "Weak", true, false, 185, 60, "", 10},
        {"", "Weak", false, false, 185, 60, "", 4},
        {"", "Weak", false, false, 50, 5, "Bench Press", 4},
        // Kilograms: 84 kg is taken as 184.8 lb, the result converted back once.
        {"Beginner", "Weak", false, true, 84, 60, "Bench Press", 43},
        // The percentage is clamped to 0..99, the result to 4..99999.
        {"", "", false, false, 100, 150, "Bench Press", 99},
        {"", "", false, false, 1e9, 99, "Bench Press", 99999},
        {"", "Normal", false, false, 100, 50, "Bench Press", 50},
    };
    for (const auto& c : cases) {
        WeightRule rule;
        rule.level = c.level;
        rule.strengthClass = c.cls;
        rule.female = c.female;
        rule.kg = c.kg;
        // Only the bench lift is set; squat and deadlift are 0.
        rule.lifts = {c.bench, 0, 0};
        EXPECT_EQ(weightGoal(rule, c.perc, c.lift), c.weight) << c.level << " " << c.cls << " " << c.bench;
    }
    WeightRule older;
    older.strengthClass = "Normal";
    older.ageAmount = false;
    older.lifts = {100, 0, 0};
    // With ageAmount false the same Normal case gives 40 instead of the 50 above.
    EXPECT_EQ(weightGoal(older, 50, "Bench Press"), 40);

    // Per-class reference lifts; an unknown class gives no value.
    EXPECT_EQ(classLifts("Very Strong", true)->bench, 102);
    EXPECT_EQ(classLifts("Very Strong", true)->deadlift, 170);
    EXPECT_EQ(classLifts("Very Strong", true)->squat, 136);
    EXPECT_EQ(classLifts("Normal", false)->squat, 120);
    EXPECT_FALSE(classLifts("Mighty", false));
}

TEST_F(StrengthData, GoalsLoadAndSaveOnePerListedExercise) {
    const qint64 user = addAthlete("Lee");
    const QString id = QString::number(user);
    const std::vector<GoalLine> lines = loadGoalLines(MainDb, UserDb, id);
    EXPECT_EQ(lines.size(), 29u);  // neither stretches nor isometric
    for (const GoalLine& l : lines) EXPECT_FALSE(l.hasGoal);
    GoalSave save;
    save.level = "Beginner";
    save.purpose = "Bodybuilding";
    save.bench = "185";
    save.prefill = true;
    save.unit = "lbs";
    // The second row has empty reps and weight. It is still saved, and its weight reads back as
    // "0".
    save.rows = {{QString::number(lines[0].exerciseId), lines[0].exercise, "12", "95"},
                 {QString::number(lines[1].exerciseId), lines[1].exercise, "", ""}};
    saveGoals(UserDb, id, save);
    // Prefill true is stored as -1.
    EXPECT_EQ(UserDb.scalar("SELECT Prefill FROM User_Info WHERE User_ID = ?", {user}).toLongLong(), -1);
    EXPECT_EQ(UserDb.scalar("SELECT benchpress FROM User_Info WHERE User_ID = ?", {user}).toDouble(), 185);
    const std::vector<GoalLine> again = loadGoalLines(MainDb, UserDb, id);
    EXPECT_TRUE(again[0].hasGoal);
    EXPECT_EQ(again[0].reps, "12");
    EXPECT_EQ(again[0].weight, "95");
    EXPECT_EQ(again[1].weight, "0");
    EXPECT_FALSE(again[2].hasGoal);
    EXPECT_EQ(UserDb.scalar("SELECT count(*) FROM strength_goals WHERE User_ID = ? AND weight_unit = 'lbs'", {user})
                  .toLongLong(),
              2);
    // Saving with one row leaves one goal, so a save replaces the athlete's goals.
    save.rows.pop_back();
    saveGoals(UserDb, id, save);
    EXPECT_EQ(UserDb.scalar("SELECT count(*) FROM strength_goals WHERE User_ID = ?", {user}).toLongLong(), 1);
    const auto settings = loadGoalSettings(UserDb, id);
    ASSERT_TRUE(settings);
    EXPECT_EQ(settings->bench, "185");
    EXPECT_EQ(*settings->purpose, "Bodybuilding");
    EXPECT_EQ(*settings->prefill, -1);
}
