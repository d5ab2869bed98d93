// The data export's categories: which rows of which athlete, under which
// field names, with which cell texts.

#include "base/globals.h"
#include "dataharness.h"
#include "reports/dataexport.h"
#include "summary/logic/summarylog.h"

namespace {

const QDate Mon(2026, 3, 2);
const QDate Tue(2026, 3, 3);

class DataExportTest : public DataTest {
protected:
    void SetUp() override {
        DataTest::SetUp();
        annId = addAthlete("Ann");
        bobId = addAthlete("Bob");
        ann = std::make_unique<SummaryLog>(UserDb, annId);
        bob = std::make_unique<SummaryLog>(UserDb, bobId);
    }
    reports::ExportRows load(int category, const QDate& from = Mon, const QDate& to = Tue) {
        return reports::loadExportRows(UserDb, category, QString::number(annId), from, to);
    }
    void psych(qint64 user, const QDate& day, const QString& name, qint64 key, int accomplished) {
        UserDb.exec("INSERT INTO Daily_Psych (User_ID, \"Date\", Name, \"Key\", AccomplishGoals) VALUES (?, ?, ?, ?, ?)",
                    {QString::number(user), txt::isoDate(day), name, QString::number(key), accomplished});
    }
    void reading(qint64 user, const QDate& day, const QString& name, int type, const QVariant& value,
                 const QVariant& dose) {
        UserDb.exec("INSERT INTO wellness_readings (User_ID, \"Date\", \"time\", Reading, \"Value\", dose, \"Type\") "
                    "VALUES (?, ?, '8:00 AM', ?, ?, ?, ?)",
                    {user, txt::isoDate(day), name, value, dose, type});
    }
    static QStringList column(const reports::ExportRows& r, int c) {
        QStringList l;
        for (const QStringList& row : r.rows) l << row.value(c);
        return l;
    }
    qint64 annId = 0, bobId = 0;
    std::unique_ptr<SummaryLog> ann, bob;
};

TEST_F(DataExportTest, NineCategoriesInListOrder) {
    EXPECT_EQ(reports::exportCategories(),
              QStringList({"Exercise/Sports", "Exercise/Sports Psychology", "Nutrition", "Strength Training",
                           "Strength Psychology", "Weigh-in", "Wellness - Feel Well", "Wellness - Medication",
                           "Wellness - Readings"}));
}

TEST_F(DataExportTest, WholeTablesLeaveOutTheAthleteColumnAndOthersRows) {
    ann->endurance(Tue, "Swim", "00:45:00", 4, 400);
    ann->endurance(Mon, "Run", "00:30:00", 5, 300);
    ann->endurance(QDate(2026, 3, 4), "Late", "00:10:00", 1, 10);
    bob->endurance(Mon, "Bob's ride", "01:00:00", 3, 500);
    const reports::ExportRows e = load(0);
    EXPECT_EQ(e.fields, UserDb.columnNames("Daily_Exercise").mid(1));
    EXPECT_EQ(e.fields.mid(0, 2), QStringList({"Date", "Name"}));
    EXPECT_EQ(e.frozen, 2);
    EXPECT_EQ(column(e, 0), QStringList({"3/2/2026", "3/3/2026"}));  // dates in the short form
    EXPECT_EQ(column(e, 1), QStringList({"Run", "Swim"}));
    EXPECT_EQ(column(e, e.fields.indexOf("Cals")), QStringList({"300", "400"}));

    ann->wellness(Mon, true, false, 7.5);
    const reports::ExportRows w = load(6);
    EXPECT_EQ(w.frozen, 1);
    ASSERT_EQ(w.rows.size(), 1u);
    EXPECT_EQ(w.rows[0][w.fields.indexOf("FeelWell")], "True");
    EXPECT_EQ(w.rows[0][w.fields.indexOf("Accomplish")], "False");
    EXPECT_EQ(w.rows[0][w.fields.indexOf("sleep")], "7.5");
    EXPECT_EQ(w.rows[0][w.fields.indexOf("notes")], "");  // Null

    // A start after the end: the names, no rows.
    const reports::ExportRows none = load(0, Tue, Mon);
    EXPECT_EQ(none.fields, e.fields);
    EXPECT_TRUE(none.rows.empty());
}

TEST_F(DataExportTest, QuestionnairesOfTheAthletesOwnWorkoutsOfTheType) {
    const qint64 run = ann->endurance(Mon, "Run", "00:30:00", 5, 300);
    const qint64 lift = ann->strength(Mon, "Legs", "00:40:00", 5, 200, true, {10});
    UserDb.exec("DELETE FROM Daily_Psych");  // only the answers below
    psych(annId, Mon, "Run", run, -1);
    psych(annId, Mon, "Legs", lift, 0);
    psych(annId, Mon, "Orphan", 999, 0);
    // Bob's calendar has an endurance entry under the key of Ann's strength workout.
    UserDb.exec("INSERT INTO calendar (User_ID, \"Date\", \"Key\", Name, WorkoutType) VALUES (?, ?, ?, 'x', 'Exercise')",
                {QString::number(bobId), txt::isoDate(Mon), lift});
    const reports::ExportRows exercise = load(1);
    EXPECT_EQ(column(exercise, 1), QStringList({"Run"}));
    EXPECT_EQ(exercise.rows[0][exercise.fields.indexOf("AccomplishGoals")], "True");
    EXPECT_EQ(column(load(4), 1), QStringList({"Legs"}));
}

TEST_F(DataExportTest, NutritionJoinsTheSlotAndLeavesOutSavedMealsAndDeletedSlots) {
    ann->food(Mon, 300);
    ann->food(Mon, 50, 9999);  // a saved meal's row
    UserDb.exec("INSERT INTO setup_meals (User_ID, meal, Show, \"Position\") VALUES (?, 'Brunch', -1, 2)", {annId});
    const qint64 brunch = UserDb.lastInsertId();
    ann->food(Mon, 200, brunch);
    ann->food(Mon, 100, brunch);
    UserDb.exec("DELETE FROM setup_meals WHERE Meal_ID = ?", {brunch});
    ann->food(Tue, 120);
    const reports::ExportRows n = load(2);
    EXPECT_EQ(n.fields.mid(0, 4), QStringList({"Date", "Meal", "Type", "Food_ID"}));
    EXPECT_EQ(n.fields.mid(2), UserDb.columnNames("daily_nutrition").mid(3));
    EXPECT_TRUE(n.fields.contains("Fat-Saturated") && n.fields.contains("Pantothenic acid"));
    EXPECT_EQ(n.frozen, 2);
    EXPECT_EQ(column(n, 1), QStringList({"Lunch", "Lunch"}));
    EXPECT_EQ(column(n, n.fields.indexOf("calories")), QStringList({"300", "120"}));
}

TEST_F(DataExportTest, MedicationAndReadingsHaveFourColumnsOfTheirType) {
    reading(annId, Mon, "Aspirin", 1, QVariant(), "100 mg");
    reading(annId, Mon, "Pulse", 0, 62.5, QVariant());
    reading(annId, Mon, "Blood sugar", 0, 5.1, QVariant());
    reading(bobId, Mon, "Bob's pill", 1, QVariant(), "1");
    const reports::ExportRows m = load(7);
    EXPECT_EQ(m.fields, QStringList({"Date", "Time", "Reading", "Dose"}));
    EXPECT_EQ(m.frozen, 1);
    ASSERT_EQ(m.rows.size(), 1u);
    EXPECT_EQ(m.rows[0], QStringList({"3/2/2026", "8:00 AM", "Aspirin", "100 mg"}));
    const reports::ExportRows r = load(8);
    EXPECT_EQ(r.fields, QStringList({"Date", "Time", "Reading", "Value"}));
    EXPECT_EQ(column(r, 2), QStringList({"Blood sugar", "Pulse"}));
    EXPECT_EQ(column(r, 3), QStringList({"5.1", "62.5"}));
}


// Each field says what its cells hold, so that a workbook can hold them as
// such; the start and end of a workout read as the short date and the time of
// day, and every Yes/No answer of a questionnaire as "True" or "False".
TEST_F(DataExportTest, FieldsTellTheirKindAndMomentsAndAnswersReadAsSuch) {
    using K = reports::FieldKind;
    const qint64 run = ann->endurance(Mon, "Run", "00:30:00", 5, 300);
    UserDb.exec("UPDATE Daily_Exercise SET StartTime = '2026-03-02 21:00:00', EndTime = '2026-03-03 00:00:00', "
                "Zone1 = '00:06:00'");
    const reports::ExportRows e = load(0);
    auto kind = [](const reports::ExportRows& r, const char* field) { return r.kinds.at(std::size_t(r.fields.indexOf(field))); };
    ASSERT_EQ(e.kinds.size(), std::size_t(e.fields.size()));
    EXPECT_EQ(kind(e, "Date"), K::Date);
    EXPECT_EQ(kind(e, "StartTime"), K::DateTime);
    EXPECT_EQ(kind(e, "duration"), K::Duration);
    EXPECT_EQ(kind(e, "Zone1"), K::Duration);
    EXPECT_EQ(kind(e, "TimetoRHR"), K::Duration);
    EXPECT_EQ(kind(e, "Cals"), K::General);
    EXPECT_EQ(kind(e, "Name"), K::General);
    EXPECT_EQ(e.rows[0][e.fields.indexOf("StartTime")], "3/2/2026 9:00:00 PM");
    EXPECT_EQ(e.rows[0][e.fields.indexOf("EndTime")], "3/3/2026");  // midnight: the day alone
    EXPECT_EQ(e.rows[0][e.fields.indexOf("Zone1")], "00:06:00");

    UserDb.exec("DELETE FROM Daily_Psych");
    UserDb.exec("INSERT INTO Daily_Psych (User_ID, \"Date\", Name, \"Key\", AccomplishGoals, sleep, Doubts, Vis, "
                "Unexpected, Levelbefore) VALUES (?, ?, 'Run', ?, -1, -1, 0, -1, 0, '7')",
                {QString::number(annId), txt::isoDate(Mon), QString::number(run)});
    const reports::ExportRows p = load(1);
    ASSERT_EQ(p.rows.size(), 1u);
    for (const char* answer : {"AccomplishGoals", "sleep", "Doubts", "Vis", "Unexpected"})
        EXPECT_EQ(kind(p, answer), K::YesNo) << answer;
    EXPECT_EQ(p.rows[0][p.fields.indexOf("sleep")], "True");
    EXPECT_EQ(p.rows[0][p.fields.indexOf("Doubts")], "False");
    EXPECT_EQ(p.rows[0][p.fields.indexOf("Levelbefore")], "7");

    ann->wellness(Mon, true, false, 7.5, "6:30 AM");
    const reports::ExportRows w = load(6);
    EXPECT_EQ(kind(w, "FeelWell"), K::YesNo);
    EXPECT_EQ(kind(w, "sleep"), K::General);  // hours of sleep, a number
    EXPECT_EQ(kind(w, "wakeup"), K::Time);
    EXPECT_EQ(load(8).kinds, std::vector<K>({K::Date, K::Time, K::General, K::General}));
}

// A long reading reports the days it has reached and stops when told: no
// rows then, and nothing else changed.
TEST_F(DataExportTest, ReadingReportsTheDaysReachedAndStopsWhenTold) {
    ann->food(Mon, 100);
    // The same food on the 599 days after.
    QStringList columns = UserDb.columnNames("daily_nutrition");
    QStringList copied = columns;
    for (QString& c : columns) c = '"' + c + '"';
    for (QString& c : copied) c = c == "Date" ? "date(\"Date\", '+' || i || ' days')" : '"' + c + '"';
    UserDb.exec("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 599) INSERT INTO "
                "daily_nutrition (" + columns.join(", ") + ") SELECT " + copied.join(", ") + " FROM daily_nutrition, n");
    std::vector<int> reached;
    const reports::ExportRows all = reports::loadExportRows(UserDb, 2, QString::number(annId), Mon, Mon.addDays(999),
                                                            [&](int done, int days) {
                                                                EXPECT_EQ(days, 1000);
                                                                reached.push_back(done);
                                                                return true;
                                                            });
    EXPECT_EQ(all.rows.size(), 600u);
    EXPECT_FALSE(all.cancelled);
    ASSERT_EQ(reached.size(), 3u);  // at the start and every 256 rows
    EXPECT_EQ(reached, std::vector<int>({0, 255, 511}));

    int calls = 0;
    const reports::ExportRows stopped = reports::loadExportRows(UserDb, 2, QString::number(annId), Mon,
                                                                Mon.addDays(999), [&](int, int) { return ++calls < 2; });
    EXPECT_TRUE(stopped.cancelled);
    EXPECT_TRUE(stopped.rows.empty());
    EXPECT_EQ(stopped.fields, all.fields);
}

}  // namespace
