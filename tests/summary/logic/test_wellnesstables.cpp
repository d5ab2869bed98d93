// The summary's wellness tables: the journal days with their answers, sleep
// and the average wake-up time; the readings and medication doses with their
// totals; the name lists of both.

#include "dataharness.h"
#include "summary/logic/summarylog.h"
#include "summary/wellnesstables.h"

using summary::Cells;

namespace {

// The first day of most ranges; it appears in the rows as "2026-04-06".
const QDate D1(2026, 4, 6);

// Every model is built for the first athlete. The second athlete's entries on the same days must
// never appear.
class WellnessTablesTest : public DataTest {
protected:
    void SetUp() override {
        DataTest::SetUp();
        log = std::make_unique<SummaryLog>(UserDb, addAthlete("Ann"));
        other = std::make_unique<SummaryLog>(UserDb, addAthlete("Bob"));
    }
    // The range runs from `from` to `to` inclusive, with no filters unless given.
    summary::Model build(const QDate& from, const QDate& to, const summary::Filters& f = {}) {
        return summary::buildModel(UserDb, log->user, {from, to}, f);
    }
    std::unique_ptr<SummaryLog> log, other;
};

// Sets both answers, so a day passes only when both of its answers match.
summary::Filters answers(bool feelWell, bool accomplish) {
    summary::Filters f;
    f.feelWell = feelWell;
    f.accomplish = accomplish;
    return f;
}

// An empty name leaves that filter unset, so named({}, "Vitamin D") narrows only the medications.
summary::Filters named(const QString& reading, const QString& medication = {}) {
    summary::Filters f;
    if (!reading.isEmpty()) f.reading = reading;
    if (!medication.isEmpty()) f.medication = medication;
    return f;
}

}  // namespace

// A bare answer ends in a period; a note follows after a comma.
TEST(WellnessTexts, AnswersAndWakeUpTimes) {
    EXPECT_EQ(summary::answerText(true, ""), "Yes.");
    EXPECT_EQ(summary::answerText(false, ""), "No.");
    EXPECT_EQ(summary::answerText(true, "Rested"), "Yes, Rested");
    EXPECT_EQ(summary::answerText(false, "Sore legs"), "No, Sore legs");

    // Each average is taken over the times that parse. 12 PM counts as noon, so 12:15 PM and 1:15
    // PM average to 12:45 PM. 12:30 AM shows its hour as "00". The rounding happens once on the
    // mean, so (419 + 4 × 420) / 5 = 419.8 minutes gives "07:00 AM". A mean of zero minutes shows
    // nothing.
    const struct {
        QStringList times;
        QString average;
    } cases[] = {
        {{"6:30 AM", "7:30 AM"}, "07:00 AM"},
        {{"10:00 PM"}, "10:00 PM"},
        {{"12:30 AM"}, "00:30 AM"},
        {{"12:15 PM"}, "12:15 PM"},
        // Minutes rounded once: never "06:60 AM".
        {{"6:59 AM", "7:00 AM", "7:00 AM", "7:00 AM", "7:00 AM"}, "07:00 AM"},
        // Noon and one o'clock are an hour apart.
        {{"12:15 PM", "1:15 PM"}, "12:45 PM"},
        {{"11:30 AM", "12:30 PM"}, "12:00 PM"},
        {{"11:45 PM", "11:15 PM"}, "11:30 PM"},
        // Midnight, and days without a usable time, show nothing.
        {{"12:00 AM"}, ""},
        {{"", "PM", "0:00 AM"}, ""},
        {{"", "9:05 AM"}, "09:05 AM"},
    };
    for (const auto& c : cases) {
        // Only times that parse add to the sum and the count, so {"", "9:05 AM"} is divided by 1.
        qint64 sum = 0, count = 0;
        for (const QString& t : c.times)
            if (const std::optional<int> m = summary::wakeupMinutes(t)) {
                sum += *m;
                ++count;
            }
        EXPECT_EQ(summary::averageWakeup(sum, count), c.average) << c.times.join(", ").toStdString();
    }

    // Seconds are added and 24-hour times turned into 12-hour ones; text that is not a time comes
    // back unchanged.
    EXPECT_EQ(summary::longTimeText("6:30 AM"), "6:30:00 AM");
    EXPECT_EQ(summary::longTimeText("9:05 PM"), "9:05:00 PM");
    EXPECT_EQ(summary::longTimeText("21:05"), "9:05:00 PM");
    EXPECT_EQ(summary::longTimeText(""), "");
    EXPECT_EQ(summary::longTimeText("after lunch"), "after lunch");

    // Only a plain decimal counts as a dose: spaces around it, a sign or a leading point are
    // allowed. Units, separators, exponents, nan, inf, two points and a lone sign all fail.
    const struct {
        const char* dose;
        bool numeric;
        double value;
    } doses[] = {{"200", true, 200},       {" 2.5 ", true, 2.5},  {"-1", true, -1},    {".5", true, 0.5},
                 {"200 mg", false, 0},     {"", false, 0},        {"1,000", false, 0}, {"1e3", false, 0},
                 {"nan", false, 0},        {"inf", false, 0},     {"1.2.3", false, 0}, {"+", false, 0}};
    for (const auto& d : doses) {
        double v = 0;
        EXPECT_EQ(summary::numericDose(QString::fromLatin1(d.dose), &v), d.numeric) << d.dose;
        // The value is checked only where the dose parses.
        if (d.numeric) {
            EXPECT_EQ(v, d.value) << d.dose;
        }
    }
}

// Three journal days for the first athlete and one for the second on D1. The second athlete's row
// must be missing from the table.
TEST_F(WellnessTablesTest, JournalDaysUnderTheirSleepAndWakeUpAverages) {
    log->wellness(D1, true, false, 8, "6:30 AM", "", "Ran out of time");
    log->wellness(D1.addDays(1), false, true, 6, "7:30 AM", "Sore legs");
    log->wellness(D1.addDays(2), true, true, 0, "");
    // Clears the stored sleep so the third day has no sleep value at all rather than 0.
    UserDb.exec("UPDATE Wellness SET sleep = NULL WHERE \"Date\" = ?", {txt::isoDate(D1.addDays(2))});
    other->wellness(D1, false, false, 12, "11:00 AM");

    const summary::FeelWellTable t = summary::feelWellTable(build(D1, D1.addDays(6)));
    ASSERT_EQ(t.rows.size(), 3u);
    EXPECT_EQ(t.rows[0], Cells({"2026-04-06", "Yes.", "No, Ran out of time", "8", "6:30:00 AM"}));
    EXPECT_EQ(t.rows[1], Cells({"2026-04-07", "No, Sore legs", "Yes.", "6", "7:30:00 AM"}));
    EXPECT_EQ(t.rows[2], Cells({"2026-04-08", "Yes.", "Yes.", "0", ""}));
    // The day without sleep is left out of the divisor.
    EXPECT_EQ(t.totalSleep, "14 hours");
    EXPECT_EQ(t.averageSleep, "7 hours");
    EXPECT_EQ(t.averageWakeup, "07:00 AM");

    // Both answers filter together.
    const summary::FeelWellTable yesNo =
        summary::feelWellTable(build(D1, D1.addDays(6), answers(true, false)));
    // Only D1 answered Yes to feeling well and No to the second question.
    ASSERT_EQ(yesNo.rows.size(), 1u);
    EXPECT_EQ(yesNo.rows[0][0], "2026-04-06");
    const summary::FeelWellTable none = summary::feelWellTable(build(D1, D1.addDays(6), answers(false, false)));
    // No day has two No answers. The empty table still shows "0 hours" for its sleep, but an empty
    // wake-up time.
    EXPECT_TRUE(none.rows.empty());
    EXPECT_EQ(none.totalSleep, "0 hours");
    EXPECT_EQ(none.averageSleep, "0 hours");
    EXPECT_EQ(none.averageWakeup, "");
}

// "hour" is singular while the sleep lies strictly between 0.5 and 1.5: 1.46 shows "1.5 hour", but
// exactly 1.5 and 0.5 are plural.
TEST_F(WellnessTablesTest, AnAverageNearOneHourIsSingular) {
    const struct {
        double sleep;
        const char* average;
    } cases[] = {{1.2, "1.2 hour"}, {0.6, "0.6 hour"}, {0.5, "0.5 hours"}, {1.5, "1.5 hours"}, {1.46, "1.5 hour"},
                 {2.25, "2.2 hours"}};
    int day = 0;
    for (const auto& c : cases) {
        // Each case gets its own day 10 apart and a one-day range, so the average is that day's
        // sleep alone.
        const QDate d = D1.addDays(10 * day++);
        log->wellness(d, true, true, c.sleep);
        EXPECT_EQ(summary::feelWellTable(build(d, d)).averageSleep, c.average) << c.sleep;
    }
}

// A reading without a value counts as 0 and as an item: 60 + 62 + 64 + 0 = 186. Divided by the 7
// days that gives 26.57, shown as "26.6"; divided by the 4 items it gives "46.5".
TEST_F(WellnessTablesTest, ReadingsAndMedicationsWithTheirTotals) {
    log->reading(D1, "6:00 AM", "Resting Heart Rate - bpm", 60);
    log->reading(D1.addDays(2), "6:00 AM", "Resting Heart Rate - bpm", 62);
    log->reading(D1.addDays(4), "6:00 AM", "Resting Heart Rate - bpm", 64);
    log->reading(D1.addDays(4), "7:00 PM", "Temp's", QVariant());  // no value: 0, and still an item
    log->medication(D1, "8:00 AM", "Vitamin D", "1000 IU");
    log->medication(D1, "9:00 PM", "Ibuprofen", "200");
    log->medication(D1.addDays(1), "9:00 PM", "Ibuprofen", "");
    other->reading(D1, "6:00 AM", "Resting Heart Rate - bpm", 99);

    const summary::Model week = build(D1, D1.addDays(6));
    const summary::EntryTable r = summary::readingsTable(week);
    ASSERT_EQ(r.rows.size(), 4u);
    EXPECT_EQ(r.rows[0], Cells({"2026-04-06", "6:00:00 AM", "Resting Heart Rate - bpm", "60"}));
    EXPECT_EQ(r.rows[3], Cells({"2026-04-10", "7:00:00 PM", "Temp's", "0"}));
    EXPECT_EQ(r.total, "186");
    EXPECT_EQ(r.perDay, "26.6");
    EXPECT_EQ(r.perItem, "46.5");

    // One name, a quote in it or not; the summary rows cover it alone.
    const summary::EntryTable heart =
        summary::readingsTable(build(D1, D1.addDays(6), named("resting heart rate - BPM")));
    // The name filter ignores case. It keeps the three heart-rate rows, whose average is 186 / 3 =
    // 62.
    EXPECT_EQ(heart.rows.size(), 3u);
    EXPECT_EQ(heart.perItem, "62");
    // A name containing an apostrophe still matches itself.
    EXPECT_EQ(summary::readingsTable(build(D1, D1.addDays(6), named("Temp's"))).rows.size(), 1u);

    const summary::EntryTable m = summary::medicationTable(week);
    ASSERT_EQ(m.rows.size(), 3u);
    EXPECT_EQ(m.rows[0], Cells({"2026-04-06", "8:00:00 AM", "Vitamin D", "1000 IU"}));
    EXPECT_EQ(m.rows[2][3], "");
    // Only the one numeric dose counts, as a number and as an item.
    EXPECT_EQ(m.total, "200");
    EXPECT_EQ(m.perDay, "28.6");
    EXPECT_EQ(m.perItem, "200");
    const summary::EntryTable vitamins =
        summary::medicationTable(build(D1, D1.addDays(6), named({}, "Vitamin D")));
    EXPECT_EQ(vitamins.rows.size(), 1u);
    // With no numeric dose the per-item figure is "0" rather than a division by zero.
    EXPECT_EQ(QStringList({vitamins.total, vitamins.perDay, vitamins.perItem}), QStringList({"0", "0", "0"}));

    // A day with two entries of 5 and 6; a range without entries.
    log->reading(D1.addDays(20), "", "Pain", 5);
    log->reading(D1.addDays(20), "", "Pain", 6);
    const summary::EntryTable day = summary::readingsTable(build(D1.addDays(20), D1.addDays(20)));
    // Two readings on one day: 11 in total, 11 / 1 per day and 11 / 2 = 5.5 per item.
    EXPECT_EQ(QStringList({day.total, day.perDay, day.perItem}), QStringList({"11", "11", "5.5"}));
    const summary::EntryTable empty = summary::readingsTable(build(D1.addDays(30), D1.addDays(31)));
    EXPECT_TRUE(empty.rows.empty());
    EXPECT_EQ(QStringList({empty.total, empty.perDay, empty.perItem}), QStringList({"0", "0", "0"}));
}

// Names come sorted and distinct for the given user alone, and they are not limited to any date
// range. A name can appear under both kinds, as Aspirin does.
TEST_F(WellnessTablesTest, NameListsHoldEachNameOncePerKind) {
    EXPECT_EQ(summary::entryNames(UserDb, log->user).readings, QStringList());
    log->reading(D1, "", "Weight - lbs", 150);
    log->reading(D1.addDays(1), "", "Weight - lbs", 151);
    log->reading(D1, "", "Blood Pressure - systolic", 120);
    log->reading(D1, "", "Aspirin", 1);
    log->medication(D1, "", "Aspirin", "100");
    log->medication(D1.addDays(400), "", "Zinc", "1");
    // An extra Zinc row with Type 2; Zinc must still appear once, and only among the medications.
    UserDb.exec("INSERT INTO wellness_readings (User_ID, \"Date\", Reading, \"Type\") VALUES (?, ?, 'Zinc', 2)",
                {log->user.toLongLong(), txt::isoDate(D1)});
    other->reading(D1, "", "Glucose", 5);
    const summary::EntryNames names = summary::entryNames(UserDb, log->user);
    EXPECT_EQ(names.readings, QStringList({"Aspirin", "Blood Pressure - systolic", "Weight - lbs"}));
    EXPECT_EQ(names.medications, QStringList({"Aspirin", "Zinc"}));
}
