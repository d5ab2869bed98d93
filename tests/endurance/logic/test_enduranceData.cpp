// The endurance log's rows without a window: the questionnaire row, a
// workout's day, interval plans, field templates and the body weight used for
// calories.

#include "base/globals.h"
#include "dataharness.h"
#include "endurance/exerciselibrary.h"
#include "endurance/librarydata.h"
#include "endurance/questionnaire.h"
#include "endurance/selectionlists.h"
#include "endurance/workoutdata.h"

using namespace endurance;

// Lets gtest show QString and QStringList values in failure messages; a list is joined with "|" so
// each item stays apart.
inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }
inline void PrintTo(const QStringList& l, std::ostream* os) { *os << '[' << l.join("|").toStdString() << ']'; }

namespace {

// The workout day shared by the keys below; the questionnaire row stores it as ISO text.
const QDate Day(2026, 5, 13);

// Collects every column of a row as text, in column order, so a whole stored row is compared with
// one QStringList.
QStringList texts(const db::Row& r) {
    QStringList out;
    for (int c = 0; c < r.columnCount(); ++c) out << r.text(c);
    return out;
}

class EnduranceDataTest : public DataTest {
protected:
    // Builds a key of athlete "3", Day, the given exercise name and key "7"; the first four
    // Daily_Psych columns hold these four values in this order.
    PsychKey psychKey(const QString& name = QStringLiteral("Farmer's walk")) {
        return {QStringLiteral("3"), Day, name, QStringLiteral("7")};
    }
};

}  // namespace

TEST_F(EnduranceDataTest, QuestionnaireRowHoldsTheAnswersInTableOrder) {
    PsychAnswers a;
    a.goals = true;
    a.goalsText = "  legs tired  ";
    a.different = " eat earlier ";
    a.ratings = {"medium", "high", "low", "very high", "very low", "", "medium"};
    a.sleep = false;
    a.doubts = true;
    a.doubtText = "the hill ";
    a.controlLevel = " most ";
    a.vis = true;
    a.visText = " the finish";
    a.unexpected = true;
    a.unexpectedText = " rain ";
    a.rating = " 8 ";
    savePsych(UserDb, psychKey(), a, PsychLog::Endurance);
    const db::Rows r = UserDb.select("SELECT * FROM Daily_Psych");
    ASSERT_EQ(r.size(), 1);
    ASSERT_EQ(r.columnCount(), 23);
    // Texts are stored trimmed except the overall rating, kept as typed; the seven ratings fill
    // the Level columns in their table places around sleep, doubts and control; sleep, answered
    // No, reads 0 here.
    EXPECT_EQ(texts(r.first()),
              QStringList({"3", "2026-05-13", "Farmer's walk", "7", "-1", "legs tired", "eat earlier", "medium",
                           "high", "low", "very high", "0", "-1", "the hill", "very low", "", "most", "-1",
                           "the finish", "medium", "-1", "rain", " 8 "}));

    // Read back the same, but trimmed; a second save replaces the row.
    const std::optional<PsychAnswers> back = loadPsych(UserDb, psychKey(), PsychLog::Endurance);
    // Loading also trims the texts but keeps the rating's spaces; it returns an empty optional
    // when no row matches the key.
    ASSERT_TRUE(back);
    EXPECT_EQ(back->goalsText, "legs tired");
    EXPECT_EQ(back->ratings[4], "very low");
    EXPECT_EQ(back->rating, " 8 ");
    // Saving the same key again leaves one row, while a different exercise name adds a row of its
    // own; the count query escapes the apostrophe by doubling it.
    savePsych(UserDb, psychKey(), a, PsychLog::Endurance);
    savePsych(UserDb, psychKey("Running"), a, PsychLog::Endurance);
    EXPECT_EQ(UserDb.scalar("SELECT count(*) FROM Daily_Psych WHERE Name = 'Farmer''s walk'").toInt(), 1);
    EXPECT_FALSE(loadPsych(UserDb, {"3", Day.addDays(1), "Running", "7"}, PsychLog::Endurance));
}

TEST_F(EnduranceDataTest, YesNoAnswersAreWrittenAndReadPerLog) {
    // A default the program never writes shows which answers are left unwritten.
    UserDb.exec("DROP TABLE Daily_Psych");
    // The table is rebuilt with a default of 99 for AccomplishGoals and sleep, a value the save
    // never writes, so 99 after a save means the answer was left unwritten.
    UserDb.exec("CREATE TABLE Daily_Psych (User_ID TEXT, \"Date\" TEXT, Name TEXT, \"Key\" TEXT, "
                "AccomplishGoals INTEGER DEFAULT 99, AccompishText TEXT, AccomplishDifferent TEXT, Levelbefore TEXT, "
                "Levelafter TEXT, Levelfocus TEXT, LevelConfidence TEXT, sleep INTEGER DEFAULT 99, Doubts INTEGER, "
                "DoubtText TEXT, LevelActivation TEXT, LevelStress TEXT, LevelControl TEXT, Vis INTEGER, VisTExt TEXT, "
                "LevelCommitted TEXT, Unexpected INTEGER, UnexpectedTExt TEXT, LevelRating TEXT)");
    struct Case {
        PsychLog log;
        std::optional<bool> goals;
        const char* stored;       // AccomplishGoals after the save
        int loadedGoals;          // -1 none, 0 No, 1 Yes
    };
    // Endurance writes only a Yes, as -1, leaving No and no answer unwritten; Strength writes -1
    // for Yes and 0 for both No and no answer, so a Strength No reads back as No.
    const Case cases[] = {
        {PsychLog::Endurance, true, "-1", 1},   {PsychLog::Endurance, false, "99", -1},
        {PsychLog::Endurance, {}, "99", -1},    {PsychLog::Strength, true, "-1", 1},
        {PsychLog::Strength, false, "0", 0},    {PsychLog::Strength, {}, "0", 0},
    };
    // Each pass saves over the same key and so reuses one row; sleep is No every time and stays 99
    // in both logs.
    for (const Case& c : cases) {
        PsychAnswers a;
        a.goals = c.goals;
        a.sleep = false;
        savePsych(UserDb, psychKey(), a, c.log);
        EXPECT_EQ(UserDb.scalar("SELECT AccomplishGoals FROM Daily_Psych").toString(), c.stored) << int(c.log);
        EXPECT_EQ(UserDb.scalar("SELECT sleep FROM Daily_Psych").toString(), "99");  // a No is never written
        const auto back = loadPsych(UserDb, psychKey(), c.log);
        ASSERT_TRUE(back);
        EXPECT_EQ(back->goals ? int(*back->goals) : -1, c.loadedGoals) << int(c.log);
        // The loaded sleep is neither Yes nor No, because 99 is not one of the stored forms -1 and
        // 0.
        EXPECT_FALSE(back->sleep.has_value());  // 99 is neither Yes nor No
    }
    // Stored -1, 0 and NULL as each log reads them.
    for (const auto& [stored, endurance, strength] :
         std::vector<std::tuple<QVariant, int, int>>{{-1, 1, 1}, {0, 0, 0}, {QVariant(), -1, 0}}) {
        // Each pass sets goals and doubts to one stored value: -1 reads Yes and 0 reads No in both
        // logs; NULL is no answer for Endurance but No for Strength's goals, while doubts reads
        // NULL as no answer in both.
        UserDb.exec("UPDATE Daily_Psych SET AccomplishGoals = ?, Doubts = ?", {stored, stored});
        const auto e = loadPsych(UserDb, psychKey(), PsychLog::Endurance);
        const auto s = loadPsych(UserDb, psychKey(), PsychLog::Strength);
        EXPECT_EQ(e->goals ? int(*e->goals) : -1, endurance) << stored.toString().toStdString();
        EXPECT_EQ(s->goals ? int(*s->goals) : -1, strength) << stored.toString().toStdString();
        EXPECT_EQ(s->doubts ? int(*s->doubts) : -1, endurance);  // the other questions read alike in both
    }
}

TEST_F(EnduranceDataTest, QuestionnaireSaveBelongsToTheCallersTransaction) {
    PsychAnswers a;
    a.rating = "6";
    savePsych(UserDb, psychKey(), a, PsychLog::Strength);
    {
        // The scope ends without a commit, so the save made inside it is undone; the later checks
        // show savePsych wrote into this transaction rather than committing on its own.
        db::Transaction t = UserDb.transaction();
        a.rating = "2";
        savePsych(UserDb, psychKey(), a, PsychLog::Strength);
    }  // the caller gives up: its row goes back to the earlier one
    EXPECT_EQ(UserDb.scalar("SELECT LevelRating FROM Daily_Psych").toString(), "6");
    EXPECT_EQ(UserDb.scalar("SELECT count(*) FROM Daily_Psych").toInt(), 1);
}

TEST_F(EnduranceDataTest, WorkoutDayKeepsItsStoredFieldsWithoutASheetAndReadsBack) {
    // The calendar row exists before the save; the checks at the end find its Cals, duration and
    // Intensity filled in by writeWorkoutDay.
    UserDb.exec("INSERT INTO calendar (User_ID, \"Date\", \"Key\", Name, WorkoutType) "
                "VALUES ('3', '2026-05-13', 7, 'Farmer''s walk', 'Exercise')");
    WorkoutDay d;
    d.key = {"3", Day, "Farmer's walk", "7"};
    d.workout.duration = "01:00:00";
    d.workout.cals = 420;
    d.workout.intensity = 6;
    // joinLapTimes ends every time with "~", as the stored "5:30~5:45~" shows; splitLapTimes reads
    // the text with or without that last "~" and gives an empty list for an empty text.
    d.workout.lapTimes = joinLapTimes({"5:30", "5:45"});
    // A type of 70 and a plan name of 60 characters read back cut to their first 50.
    d.workout.type = QString(70, 't');
    d.planName = QString(60, 'p');
    // The second interval line is all empty yet is stored and loaded like the first.
    d.intervals = {{"1", "1 km", "", "", ""}, {"", "", "", "", ""}};
    // Field names are trimmed on save: " Load " reads back as "Load".
    d.fields = {{" Load ", "40", "", "kg"}, {"Total", "", "B1*2", ""}};
    writeWorkoutDay(UserDb, d);
    // A save with no field rows keeps the two stored ones instead of clearing them.
    d.fields.clear();  // a second save without a sheet keeps the stored one
    writeWorkoutDay(UserDb, d);

    const std::optional<WorkoutRecord> w = loadWorkout(UserDb, d.key);
    ASSERT_TRUE(w);
    EXPECT_EQ(w->lapTimes, "5:30~5:45~");
    EXPECT_EQ(splitLapTimes(w->lapTimes), QStringList({"5:30", "5:45"}));
    EXPECT_EQ(splitLapTimes("5:30~5:45"), QStringList({"5:30", "5:45"}));
    EXPECT_TRUE(splitLapTimes("").isEmpty());
    EXPECT_EQ(w->type.size(), 50);
    QString plan;
    const std::vector<IntervalRow> intervals = loadWorkoutIntervals(UserDb, d.key, &plan);
    EXPECT_EQ(intervals.size(), 2u);  // empty lines too
    EXPECT_EQ(plan, QString(50, 'p'));
    const std::vector<FieldRow> fields = loadWorkoutFields(UserDb, d.key);
    ASSERT_EQ(fields.size(), 2u);
    EXPECT_EQ(fields[0], (FieldRow{"Load", "40", "", "kg"}));
    EXPECT_EQ(fields[1], (FieldRow{"Total", "", "B1*2", ""}));
    EXPECT_EQ(texts(UserDb.select("SELECT Cals, duration, Intensity FROM calendar").first()),
              QStringList({"420", "01:00:00", "6"}));
    // After two saves there is one Daily_Exercise row and one Daily_Psych row, so writeWorkoutDay
    // replaces rows and also writes the questionnaire row.
    EXPECT_EQ(UserDb.scalar("SELECT count(*) FROM Daily_Exercise").toInt(), 1);
    EXPECT_EQ(UserDb.scalar("SELECT count(*) FROM Daily_Psych").toInt(), 1);
}

TEST_F(EnduranceDataTest, BodyWeightOfTheDayOrTheEarliestAfterIt) {
    // The weigh-in without a weight lies between two with one, so a lookup must pass over it.
    for (const auto& [date, weight] : std::vector<std::pair<const char*, QVariant>>{
             {"2026-03-01", 150}, {"2026-03-05", QVariant()}, {"2026-03-11", 200}, {"2026-04-01", 210}})
        UserDb.exec("INSERT INTO WeighIn (User_ID, \"Date\", weight) VALUES ('3', ?, ?)", {date, weight});
    struct Case {
        QDate day;
        std::optional<double> weight;
    };
    // The results show the latest weigh-in with a weight on or before the day, and only when there
    // is none the earliest after it.
    const Case cases[] = {{QDate(2026, 3, 10), 150},  // the weigh-in without a weight is passed over
                          {QDate(2026, 3, 11), 200},
                          {QDate(2026, 2, 1), 150},   // only later ones: the earliest
                          {QDate(2027, 1, 1), 210}};
    for (const Case& c : cases) EXPECT_EQ(bodyWeight(UserDb, "3", c.day), c.weight) << c.day.toString().toStdString();
    // An athlete without any weigh-in gets an empty optional.
    EXPECT_FALSE(bodyWeight(UserDb, "4", Day));
    const qint64 kg = addAthlete("Kim");
    UserDb.exec("UPDATE User_Info SET personal_measurements = 'kg' WHERE User_ID = ?", {kg});
    // weighsInKilograms answers true only for the athlete whose personal_measurements is 'kg'; a
    // new athlete without that setting answers false.
    EXPECT_TRUE(weighsInKilograms(UserDb, QString::number(kg)));
    EXPECT_FALSE(weighsInKilograms(UserDb, QString::number(addAthlete("Lou"))));
}

TEST_F(EnduranceDataTest, IntervalPlansKeepOneNameOfFiftyCharacters) {
    // The three plans of a new installation come in this order.
    EXPECT_EQ(intervalPlanNames(MainDb),
              QStringList({"8 x 400 m", "Pyramid 200-400-800-400-200 m", "Hill repeats 6 x 60 s"}));
    EXPECT_EQ(intervalPlan(MainDb, "8 x 400 m").size(), 8u);
    // A name of 51 characters is stored, found and deleted as its first 50, never mixing with another plan.
    const QString fifty = "Coach's " + QString(42, 'x');
    const QString longer = fifty + "y";
    EXPECT_EQ(saveIntervalPlan(MainDb, fifty, {{"1", "a", "", "", ""}}), 1);
    // Both names cut to the same 50 characters, so this save replaces the first plan; its line
    // with an empty first column is not stored, leaving one row.
    EXPECT_EQ(saveIntervalPlan(MainDb, longer, {{"1", "b", "", "", ""}, {"", "skipped", "", "", ""}}), 1);
    const std::vector<IntervalRow> rows = intervalPlan(MainDb, fifty);
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].description, "b");
    EXPECT_EQ(intervalPlanNames(MainDb).count(fifty), 1);
    // Deleting by the 51-character name removes the 50-character plan.
    deleteIntervalPlan(MainDb, longer);
    EXPECT_TRUE(intervalPlan(MainDb, fifty).empty());
}

TEST_F(EnduranceDataTest, NewInstallationOffersFieldTemplatesWithTheirLists) {
    // The template's formula keeps its leading "=", and selectionItems gives the choices listed
    // under a field name.
    const std::vector<TemplateRow> swim = exerciseTemplate(MainDb, "Swimming");
    ASSERT_EQ(swim.size(), 4u);
    EXPECT_EQ(swim[2].fieldName, "Total distance");
    EXPECT_EQ(swim[2].formula, "=B1*B2");
    EXPECT_EQ(selectionItems(MainDb, "Stroke").first(), "Freestyle");
    // The library's editor reads the same rows: values as values, the formula as a formula.
    const std::vector<TemplateField> edited = loadFieldTemplate(MainDb, "Swimming", CategoryTraining);
    ASSERT_EQ(edited.size(), 4u);
    EXPECT_EQ(edited[0].value, "25");
    EXPECT_EQ(edited[2].value, "=B1*B2");
    for (const char* exercise : {"Running", "Cycling"}) {
        const std::vector<TemplateRow> fields = exerciseTemplate(MainDb, exercise);
        ASSERT_EQ(fields.size(), 4u) << exercise;
        EXPECT_FALSE(selectionItems(MainDb, fields[0].fieldName).isEmpty()) << exercise;
        EXPECT_FALSE(selectionItems(MainDb, fields[1].fieldName).isEmpty()) << exercise;
    }
    // NULL units are dropped from a field's list, and the other items keep the order they were
    // inserted in.
    MainDb.exec("INSERT INTO DefaultUnits (name, unit) VALUES ('Grip', 'Easy'), ('Grip', NULL), ('Grip', 'Hard')");
    EXPECT_EQ(selectionItems(MainDb, "Grip"), QStringList({"Easy", "Hard"}));
    // An exercise without a template gives an empty vector.
    EXPECT_TRUE(exerciseTemplate(MainDb, "Tennis").empty());
}

TEST_F(EnduranceDataTest, ListsOfTheWindow) {
    const qint64 id = addAthlete("Ann");
    // Levels are inserted 2 before 1 but come back ordered by level, each value in thousandths:
    // 1.2 becomes 1200.
    UserDb.exec("INSERT INTO Intensity (User_ID, Intensity, \"Value\") VALUES (?, 2, 5.7), (?, 1, 1.2)", {id, id});
    const auto levels = intensityLevels(UserDb, QString::number(id));
    ASSERT_EQ(levels.size(), 2u);
    EXPECT_EQ(levels[0], std::make_pair(QString("1"), qint64(1200)));
    EXPECT_EQ(levels[1], std::make_pair(QString("2"), qint64(5700)));
    EXPECT_EQ(distanceUnits(MainDb), QStringList({"miles", "km", "meters", "yards", "feet"}));
    // An unknown name gives 0, while a known exercise with a NULL Image gives an empty optional.
    EXPECT_EQ(ExercisePictures::read(MainDb).of("Running"), 4);
    EXPECT_EQ(ExercisePictures::read(MainDb).of("No such sport"), 0);
    MainDb.exec("INSERT INTO endurance_exercises (exercise, Image) VALUES ('Farmer''s walk', NULL)");
    EXPECT_FALSE(ExercisePictures::read(MainDb).of("Farmer's walk"));
    UserDb.exec("INSERT INTO Daily_Exercise (User_ID, Name, Route) VALUES ('1', 'Farmer''s walk', 'Quarry'), "
                "('2', 'Farmer''s walk', 'Park'), ('2', 'Farmer''s walk', ''), ('2', 'Running', 'Track')");
    // Routes of every athlete for that exercise, without empty ones or those of other exercises,
    // come back sorted: Park before Quarry though inserted after it.
    EXPECT_EQ(earlierTexts(UserDb, EarlierText::Route, "Farmer's walk"), QStringList({"Park", "Quarry"}));
    // No limits are stored for athlete "1", so the optional is empty.
    EXPECT_FALSE(heartRateLimits(UserDb, "1"));
}

// The window reads every picture number ahead; names are matched as the
// library's case-blind column matches them, the first row of a name winning.
TEST_F(EnduranceDataTest, PicturesReadAheadMatchNamesAsTheLibraryDoes) {
    // The rows cover a name differing only in ASCII case, letters beyond ASCII, a text image, a
    // real number, a NULL name and an empty name.
    MainDb.exec("INSERT INTO endurance_exercises (exercise, Image) VALUES ('running', 9), ('Farmer''s walk', NULL), "
                "('\u00c9clair run', 12), ('\u00e9clair run', 13), ('Kite', 'x'), ('kite', 7), ('Skate', 2.6), "
                "(NULL, 5), ('', 3)");
    const ExercisePictures pictures = ExercisePictures::read(MainDb);
    const struct {
        const char* name;
        std::optional<int> picture;  // 0: no such exercise; nothing: no picture number
    } cases[] = {
        {"Running", 4},  // the first row of the name, not the later 'running'
        {"RUNNING", 4},
        {"running", 4},
        {" Running", 0},
        {"No such sport", 0},
        {"Farmer's walk", std::nullopt},
        {"FARMER'S WALK", std::nullopt},
        {"\u00c9clair run", 12},
        {"\u00e9clair run", 13},  // a letter beyond ASCII is only itself
        {"\u00c9CLAIR RUN", 12},
        {"Kite", std::nullopt},  // its first row holds no number
        {"KITE", std::nullopt},
        {"Skate", 3},  // rounded to a whole number
        {"", 3},
    };
    // Each case also asks SQL for that one name: the query finds no row exactly when of() gives 0,
    // so the read-ahead matches names as the library's column does; "Skate" shows 2.6 rounded to
    // 3, and "" finds the empty-named row's 3.
    for (const auto& c : cases) {
        const QString n = QString::fromUtf8(c.name);
        EXPECT_EQ(pictures.of(n), c.picture) << c.name;
        // The library, asked for that one name, finds the same row.
        const db::Rows row = MainDb.select(
            "SELECT Image FROM endurance_exercises WHERE exercise = ? ORDER BY rowid LIMIT 1", {n});
        EXPECT_EQ(row.empty(), c.picture == 0) << c.name;
    }
}
