// Wellness records, readings and medications, their copy and the chart's series.

#include "base/globals.h"
#include "body/wellnessdata.h"
#include "dataharness.h"

namespace {

// Fixture for the wellness data tests: each test gets a fresh athlete "Kim", and every call below
// uses that athlete's id as text and one fixed day.
class WellnessData : public DataTest {
protected:
    void SetUp() override {
        DataTest::SetUp();
        // addAthlete returns a number, kept here as text because the body functions take the id as
        // a QString; the column check further down converts it back with toLongLong.
        id = QString::number(addAthlete(QStringLiteral("Kim")));
    }
    // Builds a Reading entry that carries a value and leaves the dose at its default.
    body::WellnessEntry reading(const QString& kind, const QString& time, double value) {
        body::WellnessEntry e;
        e.type = body::EntryType::Reading;
        e.name = kind;
        e.time = time;
        e.value = value;
        return e;
    }
    // Builds a Medication entry that carries a dose and no value; the stored row's Value column is
    // then expected to be NULL.
    body::WellnessEntry medication(const QString& name, const QString& time, const QString& dose) {
        body::WellnessEntry e;
        e.type = body::EntryType::Medication;
        e.name = name;
        e.time = time;
        e.dose = dose;
        return e;
    }
    QString id;
    const QDate day{2025, 5, 10};
};

TEST_F(WellnessData, OneRowPerDayChangedInPlace) {
    body::WellnessRecord r;
    r.feelWell = false;
    r.feelWellReason = QStringLiteral("  a cold  ");
    r.accomplish = true;
    r.sleep = 7.5;
    r.wakeup = QStringLiteral("6:30 AM ");
    // The first save stores the reason and the wake-up time trimmed, as the reads below expect "a
    // cold" and "6:30 AM".
    body::saveWellness(UserDb, id, day, r);
    r.sleep = 8;
    r.feelWell.reset();  // an empty answer leaves the stored one
    body::saveWellness(UserDb, id, day, r);
    // A single row after two saves: the second save on the same day updates the stored row instead
    // of adding one.
    EXPECT_EQ(UserDb.scalar("SELECT count(*) FROM Wellness").toInt(), 1);

    const auto w = body::loadWellness(UserDb, id, day);
    ASSERT_TRUE(w);
    EXPECT_EQ(w->feelWell, false);
    EXPECT_EQ(w->feelWellReason, "a cold");
    EXPECT_EQ(w->accomplish, true);
    EXPECT_EQ(w->sleep, 8);
    EXPECT_EQ(w->wakeup, "6:30 AM");
    // A true answer is expected in the Accomplish column as -1, not 1.
    EXPECT_EQ(UserDb.scalar("SELECT Accomplish FROM Wellness").toInt(), -1);
    EXPECT_EQ(body::latestWellnessDate(UserDb, id), day);

    // deleteWellness returns the number of rows it removed, and with no row left there is no
    // latest date either.
    EXPECT_EQ(body::deleteWellness(UserDb, id, day), 1);
    EXPECT_FALSE(body::loadWellness(UserDb, id, day));
    EXPECT_EQ(body::latestWellnessDate(UserDb, id), std::nullopt);
}

TEST_F(WellnessData, EntriesKeepTheirRows) {
    // Two readings of one kind and time: changing or deleting one leaves the other.
    const qint64 a = body::addEntry(UserDb, id, day, reading("Blood Pressure - systolic", "8:00 AM", 120));
    // b has the same kind, time and value as a, so only the row id tells the two apart.
    const qint64 b = body::addEntry(UserDb, id, day, reading("Blood Pressure - systolic", "8:00 AM", 120));
    body::addEntry(UserDb, id, day, reading("Blood Pressure - diastolic", "8:00 AM", 80));
    body::addEntry(UserDb, id, day, medication("Vitamin D", "9:00 AM", "1 tablet"));

    body::WellnessEntry changed = reading("Blood Pressure - systolic", "8:00 AM", 125);
    changed.id = a;
    // changeEntry finds the row by changed.id, which is a's id, so b is left as it was.
    EXPECT_TRUE(body::changeEntry(UserDb, day, changed));
    EXPECT_TRUE(body::deleteEntry(UserDb, b));
    // A second delete of the same id returns false because the row is already gone.
    EXPECT_FALSE(body::deleteEntry(UserDb, b));

    const auto readings = body::dayEntries(UserDb, id, day, body::EntryType::Reading);
    ASSERT_EQ(readings.size(), 2u);  // by kind: diastolic before systolic
    // line() joins name, time and value with tabs, and the value 80 prints without decimals.
    EXPECT_EQ(readings[0].line(), "Blood Pressure - diastolic\t8:00 AM\t80");
    EXPECT_EQ(readings[1].line(), "Blood Pressure - systolic\t8:00 AM\t125");
    EXPECT_EQ(readings[1].id, a);
    const auto meds = body::dayEntries(UserDb, id, day, body::EntryType::Medication);
    ASSERT_EQ(meds.size(), 1u);
    EXPECT_EQ(meds[0].line(), "Vitamin D\t9:00 AM\t1 tablet");
    // Stored as the table has it: readings carry a value, medications a dose.
    const db::Rows rows = UserDb.select("SELECT User_ID, \"Value\", dose, \"Type\" FROM wellness_readings "
                                        "WHERE Reading = 'Vitamin D'");
    EXPECT_EQ(rows.first().integer(0), id.toLongLong());
    EXPECT_TRUE(rows.first().isNull(1));
    EXPECT_EQ(rows.first().text(2), "1 tablet");
    // Type 1 marks a medication; the index query further down selects readings with Type = 0.
    EXPECT_EQ(rows.first().integer(3), 1);
}

TEST_F(WellnessData, CopySkipsKindsTheDayHas) {
    // The source day is the day before the fixture's day.
    const QDate latest(2025, 5, 9);
    body::addEntry(UserDb, id, latest, reading("Glucose - mmol/l", "8:00 AM", 5.2));
    body::addEntry(UserDb, id, latest, reading("Glucose - mmol/l", "6:00 PM", 6.1));
    body::addEntry(UserDb, id, latest, reading("Weight - kg", "7:00 AM", 71.5));
    body::addEntry(UserDb, id, latest, medication("O'Brien's tonic", "9:00 AM", "10 ml"));
    // The target day already has a Weight reading, so Weight is not copied from the source day.
    body::addEntry(UserDb, id, day, reading("Weight - kg", "6:45 AM", 71));

    // One glucose (the first of the kind in list order) and the tonic; the day's weight stays alone.
    EXPECT_EQ(body::copyEntries(UserDb, id, latest, day), 2);
    const auto readings = body::dayEntries(UserDb, id, day, body::EntryType::Reading);
    ASSERT_EQ(readings.size(), 2u);
    // Times sort as text, so "6:00 PM" comes before "8:00 AM", and the 6:00 PM glucose is the one
    // copied.
    EXPECT_EQ(readings[0].line(), "Glucose - mmol/l\t6:00 PM\t6.1");  // times sort as texts
    EXPECT_EQ(readings[1].line(), "Weight - kg\t6:45 AM\t71");
    EXPECT_EQ(body::dayEntries(UserDb, id, day, body::EntryType::Medication).size(), 1u);
    // Copying again, or a day onto itself, adds nothing.
    EXPECT_EQ(body::copyEntries(UserDb, id, latest, day), 0);
    // Every kind on a day is already present on that same day, so copying it onto itself adds
    // nothing.
    EXPECT_EQ(body::copyEntries(UserDb, id, day, day), 0);
}

TEST_F(WellnessData, RestingHeartRateOnlyIntoAnExistingRow) {
    // With no hrm_info row for the athlete, the call returns false and does not create a row.
    EXPECT_FALSE(body::setRestingHeartRate(UserDb, id, 52));
    EXPECT_EQ(UserDb.scalar("SELECT count(*) FROM hrm_info").toInt(), 0);
    UserDb.exec("INSERT INTO hrm_info (User_ID, RESTING_HR) VALUES (?, 60)", {id});
    EXPECT_TRUE(body::setRestingHeartRate(UserDb, id, 52));
    EXPECT_EQ(UserDb.scalar("SELECT RESTING_HR FROM hrm_info").toInt(), 52);
}

TEST_F(WellnessData, OnlyAPulseBecomesTheRestingHeartRate) {
    UserDb.exec("INSERT INTO hrm_info (User_ID, RESTING_HR) VALUES (?, 60)", {id});
    const struct {
        double reading;
        bool taken;
    } cases[] = {{300, false}, {5, false}, {-40, false}, {19.9, false}, {250.5, false}, {1e300, false},
                 {20, true},   {250, true}, {48, true}};
    for (const auto& c : cases) {
        // Resetting to 60 on each pass lets a refused reading be checked against 60 rather than
        // against an earlier case's value.
        UserDb.exec("UPDATE hrm_info SET RESTING_HR = 60");
        EXPECT_EQ(body::setRestingHeartRate(UserDb, id, c.reading), c.taken) << c.reading;
        EXPECT_EQ(UserDb.scalar("SELECT RESTING_HR FROM hrm_info").toDouble(), c.taken ? c.reading : 60) << c.reading;
    }
}

TEST_F(WellnessData, ChartSeries) {
    // The days are saved out of order; their sleep values are 6.3, 6.9, 7.0 and 6.1.
    for (int d : {3, 9, 10, 1}) {
        body::WellnessRecord r;
        r.sleep = 6 + d / 10.0;
        body::saveWellness(UserDb, id, QDate(2025, 5, d), r);
    }
    // The range 3 to 10 May keeps three of the days, 1 May drops out, and the series is in date
    // order, so sleep[2] is 10 May with 6 + 10 / 10 = 7.
    const auto sleep = body::sleepSeries(UserDb, id, QDate(2025, 5, 3), QDate(2025, 5, 10));
    ASSERT_EQ(sleep.size(), 3u);
    EXPECT_EQ(sleep[0].date, QDate(2025, 5, 3));
    EXPECT_DOUBLE_EQ(sleep[2].value, 7);

    body::addEntry(UserDb, id, day, reading("PSA", "8:00 AM", 1.5));
    body::addEntry(UserDb, id, day, reading("PSA", "9:00 AM", 1.7));
    // 1 April lies outside the May range, so of all the entries only the two May readings make the
    // series.
    body::addEntry(UserDb, id, QDate(2025, 4, 1), reading("PSA", "9:00 AM", 1.1));
    body::addEntry(UserDb, id, day, medication("PSA", "9:00 AM", "oops"));  // a medication of that name
    const auto psa = body::readingSeries(UserDb, id, QStringLiteral("PSA"), QDate(2025, 5, 1), QDate(2025, 5, 31));
    ASSERT_EQ(psa.size(), 2u);
    EXPECT_EQ(psa[0].date, day);
    EXPECT_EQ(psa[1].date, day);
    EXPECT_TRUE(body::readingSeries(UserDb, id, QStringLiteral("Uric Acid"), QDate(2025, 5, 1), QDate(2025, 5, 31)).empty());
    // readingKinds has 17 names, and the one at index 2 is spelled as the test shows.
    EXPECT_EQ(body::readingKinds().size(), 17);
    EXPECT_EQ(body::readingKinds()[2], "Body Temperature - Celcius");
}

TEST_F(WellnessData, ReadingChartUsesItsIndex) {
    const db::Rows plan = UserDb.select("EXPLAIN QUERY PLAN SELECT \"Date\", \"Value\" FROM wellness_readings "
                                        "WHERE User_ID = ? AND Reading = ? AND \"Date\" BETWEEN ? AND ? "
                                        "AND \"Type\" = 0 ORDER BY \"Date\"",
                                        {1, "PSA", "2025-01-01", "2025-12-31"});
    QString detail;
    // The last column of each EXPLAIN QUERY PLAN row holds the detail text; the rows are joined so
    // one search covers the whole plan.
    for (const db::Row r : plan) detail += r.text(plan.columnCount() - 1);
    EXPECT_TRUE(detail.contains("idx_wellness_readings_User_Reading")) << detail.toStdString();
    // No TEMP B-TREE means the ORDER BY on Date is served by the index, with no separate sort
    // step.
    EXPECT_FALSE(detail.contains("TEMP B-TREE")) << detail.toStdString();
}

}  // namespace
