// Heart-rate readings without a window: zone times, the average, the chart's
// labels, the stored row, and the monitors' files.

#include "dataharness.h"
#include "endurance/heartrate.h"
#include "endurance/monitorfiles.h"
#include "platform/db/database.h"

#include "base/globals.h"

#include <QRegularExpression>

using namespace endurance;

inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }
inline void PrintTo(const QStringList& l, std::ostream* os) { *os << '[' << l.join("|").toStdString() << ']'; }

namespace {

const QDate Day(2026, 3, 10);


ZoneBounds bounds(std::initializer_list<std::optional<double>> b) {
    ZoneBounds z;
    auto it = b.begin();
    for (int k = 0; k < 5; ++k) {
        z.lower[k] = *it++;
        z.upper[k] = *it++;
    }
    return z;
}

MonitorFileRead readFixture(const QString& brand, const QString& name) {
    return monitorReader(brand)->read(readFile(fixture("hrm/" + name)));
}

}  // namespace

TEST(HeartRateTimes, CountsOfReadingsBecomeHoursMinutesAndSeconds) {
    const struct {
        double count, interval;
        const char* time;
    } cases[] = {{100, 5, "00:08:20"},  {800, 5, "01:06:40"},   {0, 5, "00:00:00"},     {720, 5, "01:00:00"},
                 {86400, 5, "120:00:00"}, {119, 0.5, "00:01:00"}, {121, 0.5, "00:01:00"}, {3, 2.5, "00:00:08"},
                 {50, 0, "00:00:00"},   {50, -5, "00:00:00"}};
    for (const auto& c : cases)
        EXPECT_EQ(ConvertMin(c.count, c.interval), c.time) << c.count << " x " << c.interval;
}

TEST(HeartRateZones, EachZoneCountsItsReadingsOnItsOwn) {
    // 140 is the top of zone 2 and the bottom of zone 3: it counts in both.
    const ZoneBounds z = bounds({100, 120, 121, 140, 140, 160, 161, 175, 176, 190});
    const ZoneSummary s = summarizeReadings({"95", "110", "140", "140 bpm", "150", "176", "191", "x"}, 5, z);
    EXPECT_EQ(s.counts, (std::array<int, 5>{1, 2, 3, 0, 1}));
    EXPECT_EQ(s.times[2], "00:00:15");
    EXPECT_EQ(s.times[3], "00:00:00");
    // Without a bound a zone counts nothing.
    EXPECT_EQ(summarizeReadings({"130", "130"}, 5, bounds({120, 140, {}, 140, 0, 0, 0, 0, 0, 0})).counts,
              (std::array<int, 5>{2, 0, 0, 0, 0}));
}

TEST(HeartRateZones, ReadingsWithoutSignalCountInNoZoneAndNotInTheAverage) {
    // A strap that lost contact for three readings of twenty around 130.
    QStringList dropout;
    for (int i = 0; i < 20; ++i) dropout << (i >= 8 && i < 11 ? "0" : i % 3 ? "130" : "131");
    ASSERT_EQ(dropout.count("131"), 6);
    const ZoneBounds z = bounds({100, 120, 121, 140, 140, 160, 161, 175, 176, 190});
    const ZoneSummary s = summarizeReadings(dropout, 5, z);
    EXPECT_DOUBLE_EQ(s.average, 130.4);  // 2216 over 17 readings, not over 20 (110.8)
    EXPECT_EQ(s.counts, (std::array<int, 5>{0, 17, 0, 0, 0}));
    EXPECT_EQ(s.times[1], "00:01:25");

    // Zones reaching down to 0 (or a profile without bounds, all of them 0) do
    // not count the moments without signal either.
    EXPECT_EQ(summarizeReadings({"0", "110", "0"}, 5, bounds({0, 120, 0, 0, 0, 0, 0, 0, 0, 0})).counts,
              (std::array<int, 5>{1, 0, 0, 0, 0}));
    EXPECT_EQ(summarizeReadings({"0", "130", "0"}, 5, bounds({0, 0, 0, 0, 0, 0, 0, 0, 0, 0})).times,
              (std::array<QString, 5>{"00:00:00", "00:00:00", "00:00:00", "00:00:00", "00:00:00"}));

    const struct {
        QStringList readings;
        double average;
    } averages[] = {{{"120", "121", "125"}, 122}, {{"120", "125"}, 122.5}, {{"120", "120", "125"}, 121.7},
                    {{"120", "abc"}, 120},        {{"0", "125", "0.0", "-4"}, 125}, {{"0", "0"}, 0},
                    {{}, 0}};
    for (const auto& a : averages)
        EXPECT_DOUBLE_EQ(summarizeReadings(a.readings, 5, z).average, a.average) << a.readings.join(' ').toStdString();
}

TEST(HeartRateZones, TypedReadingsKeepTheirNumberAndLabelsMarkTheMinutes) {
    EXPECT_EQ(typedReading("072"), "72");
    EXPECT_EQ(typedReading("0"), "0");
    EXPECT_EQ(typedReading("1x5"), "1");
    // A number no heart rate comes near counts as none.
    EXPECT_EQ(readingValue("9e999"), 0);
    EXPECT_EQ(readingValue("2e9"), 0);
    EXPECT_EQ(ConvertMin(100000, 1e9), "27777777777:46:40");

    const QStringList ten = elapsedLabels(21, 5);
    EXPECT_EQ(ten[0], "0");
    EXPECT_EQ(ten[10], "0.8");  // 50 seconds
    EXPECT_EQ(ten[20], "1.7");
    EXPECT_EQ(ten[1], "");
    // From 121 readings on, every 120th.
    const QStringList many = elapsedLabels(121, 5);
    EXPECT_EQ(many.size(), 121);
    EXPECT_EQ(many.filter(QRegularExpression(".+")), QStringList({"0", "10"}));
    EXPECT_EQ(elapsedLabels(11, 0)[10], "0");
}

TEST_F(DataTest, HeartRateRowBelongsToAthleteDayAndKey) {
    const HeartRateKey run{"3", Day, "Farmer's walk", "7"};
    EXPECT_FALSE(loadHeartRate(UserDb, run));
    saveHeartRate(UserDb, run, {"5", {"120", "0", "125 bpm"}});
    // Another workout of the same name that day, and a leftover row without a key.
    saveHeartRate(UserDb, {"3", Day, "Farmer's walk", "8"}, {"1", {"90", "91"}});
    saveHeartRate(UserDb, {"3", Day, "Farmer's walk", ""}, {"1", {"60", "61"}});
    EXPECT_EQ(UserDb.scalar("SELECT HRM FROM HRM WHERE \"Key\" = '7'").toString(), "120\t0\t125 bpm\t");
    const db::Rows r = UserDb.select("SELECT * FROM HRM WHERE \"Key\" = '7'");
    EXPECT_EQ(r.first().text("HRM_Date"), "2026-03-10");
    EXPECT_EQ(r.first().text("sport"), "Farmer's walk");
    EXPECT_EQ(r.first().text("Length_Interval"), "5");

    // Saving again replaces that workout's row only.
    saveHeartRate(UserDb, run, {"2", {"130", "131"}});
    EXPECT_EQ(UserDb.scalar("SELECT count(*) FROM HRM").toInt(), 3);
    EXPECT_EQ(loadHeartRate(UserDb, run), (HeartRateData{"2", {"130", "131"}}));
    EXPECT_EQ(loadHeartRate(UserDb, {"3", Day, "", "8"})->readings, QStringList({"90", "91"}));
    EXPECT_FALSE(loadHeartRate(UserDb, {"4", Day, "", "7"}));
    EXPECT_FALSE(loadHeartRate(UserDb, {"3", Day.addDays(1), "", "7"}));

    // A row without readings or interval loads as an empty list.
    UserDb.exec("INSERT INTO HRM (User_ID, HRM_Date, \"Key\") VALUES ('3', '2026-03-11', '9')");
    EXPECT_EQ(loadHeartRate(UserDb, {"3", Day.addDays(1), "", "9"}), (HeartRateData{}));
    EXPECT_EQ(splitReadings("1\t2\t"), QStringList({"1", "2"}));
    EXPECT_EQ(splitReadings("1\t2"), QStringList({"1", "2"}));
    EXPECT_EQ(joinReadings({}), "");

    // Zone bounds of the athlete's profile row; a null bound stays missing.
    UserDb.exec("INSERT INTO hrm_info (User_ID, Z1Lower, Z1Upper, Z2Lower) VALUES ('3', 100, 120, 121)");
    const ZoneBounds z = zoneBounds(UserDb, "3");
    EXPECT_EQ(z.lower[0], 100);
    EXPECT_EQ(z.upper[0], 120);
    EXPECT_EQ(z.lower[1], 121);
    EXPECT_FALSE(z.upper[1]);
    EXPECT_EQ(zoneBounds(UserDb, "4").upper[4], 0);
}

TEST(MonitorFiles, BrandsNameTheirLayouts) {
    EXPECT_EQ(monitorBrands(), QStringList({"", "Mio", "Polar", "Acumen", "Timex", "Other"}));
    EXPECT_EQ(monitorReader(""), nullptr);
    EXPECT_EQ(monitorReader("polar"), nullptr);  // the list's own spelling
    EXPECT_TRUE(dynamic_cast<const PolarFileReader*>(monitorReader("Polar")));
    for (const char* brand : {"Mio", "Acumen", "Timex", "Other"})
        EXPECT_TRUE(dynamic_cast<const FixedColumnFileReader*>(monitorReader(QString::fromLatin1(brand)))) << brand;
}

TEST(MonitorFiles, SampleFilesOfEachLayout) {
    const struct {
        const char* brand;
        const char* file;
        reader::Status status;
        int readings;
        const char* first;
        const char* last;
        std::optional<QString> interval;
    } cases[] = {
        {"Polar", "polar_run.hrm", reader::Status::Ok, 60, "118", "127", "5"},
        // CR LF, a byte-order mark, a bare 0 among the readings, no final line end.
        {"Polar", "polar_run_windows.hrm", reader::Status::Ok, 61, "118", "127", "1"},
        {"Polar", "polar_notes_after_data.hrm", reader::Status::Ok, 3, "120", "125", "15"},
        {"Polar", "polar_no_data.hrm", reader::Status::Ok, 0, "", "", "5"},
        // A zero reading with further fields is a reading like any other.
        {"Polar", "polar_bad_interval.hrm", reader::Status::Ok, 2, "0", "120", std::nullopt},
        // 120 readings of four columns; three 0s where the strap lost contact.
        {"Polar", "polar_dropout.hrm", reader::Status::Ok, 120, "128", "148", "5"},
        {"Polar", "polar_binary.hrm", reader::Status::NotText, 0, "", "", std::nullopt},
        // CR line ends: a session line, then 48 readings; short lines give none.
        {"Mio", "fixed_run.txt", reader::Status::Ok, 48, "118 bpm", "101 bpm", std::nullopt},
        {"Timex", "fixed_mixed_ends.txt", reader::Status::Ok, 3, "131", "142", std::nullopt},
        {"Acumen", "fixed_short_lines.txt", reader::Status::Ok, 0, "", "", std::nullopt},
        {"Other", "fixed_one_reading.txt", reader::Status::Ok, 1, "131", "131", std::nullopt},
        // A Polar file read by the fixed columns: its one line long enough gives a reading.
        {"Mio", "polar_run.hrm", reader::Status::Ok, 1, "5.0", "5.0", std::nullopt},
        {"Other", "polar_binary.hrm", reader::Status::NotText, 0, "", "", std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.brand) + " " + c.file);
        const MonitorFileRead read = readFixture(c.brand, c.file);
        EXPECT_EQ(read.result.status, c.status);
        const MonitorFile& f = read.value;
        ASSERT_EQ(f.readings.size(), c.readings);
        if (c.readings) {
            EXPECT_EQ(f.readings.first(), c.first);
            EXPECT_EQ(f.readings.last(), c.last);
        }
        EXPECT_EQ(f.interval, c.interval);
    }
    EXPECT_EQ(readFixture("Polar", "polar_notes_after_data.hrm").value.readings, QStringList({"120", "0", "125"}));
    const QStringList dropout = readFixture("Polar", "polar_dropout.hrm").value.readings;
    EXPECT_EQ(dropout.mid(46, 6), QStringList({"119", "120", "0", "0", "0", "125"}));
    EXPECT_EQ(dropout.count("0"), 3);
}

TEST(MonitorFiles, PolarRulesLineByLine) {
    const PolarFileReader polar;
    const auto read = [&](const QByteArray& text) { return polar.read(text).value; };
    // A reading is read whatever its value, 0 TAB 0 and 0.0 too; a leading TAB belongs to the first field.
    EXPECT_EQ(read("[HRData]\n120\t0\n0\t0\n125\n").readings, QStringList({"120", "0", "125"}));
    EXPECT_EQ(read("[HRData]\n0\t0\t0\t212\n00 \n0.0\n.5\n+7\n130x\n").readings,
              QStringList({"0", "00", "0.0", ".5", "+7", "130x"}));
    EXPECT_EQ(read("[hrdata]\n 0 \n\t130\t2\n-4\n99\n").readings, QStringList({"0", "130"}));
    // The readings end at an empty line, or a line whose first field is no number.
    EXPECT_EQ(read("[HRData]\n120\n\t\t5\n130\n").readings, QStringList({"120"}));
    for (const char* end : {"", "  ", "[IntTimes]", "x5", "-0", ".", "+"})
        EXPECT_EQ(read(QByteArray("[HRData]\n120\n") + end + "\n130\n").readings, QStringList({"120"})) << end;
    // The interval's text is its number; the last one given counts; a line without "=" changes nothing.
    EXPECT_EQ(read("Interval=05.50\n").interval, "5.5");
    EXPECT_EQ(read("Interval=5\nINTERVAL 9\n").interval, "5");
    EXPECT_EQ(read("Interval=5\ninterval=0\n").interval, "5");
    EXPECT_FALSE(read("Interval=-2\n").interval);
    EXPECT_FALSE(read("Interval=1e999\n").interval);
    // The HRDATA line itself is never a reading, and a second one is passed over.
    EXPECT_EQ(read("HRDATA 100\n101\nHRData\n102").readings, QStringList({"101", "102"}));
}

TEST(MonitorFiles, FixedColumnRulesLineByLine) {
    const FixedColumnFileReader fixed;
    const auto read = [&](const char* text) { return fixed.read(QByteArray(text)).value.readings; };
    const QByteArray pad(17, 'x');
    EXPECT_EQ(read(pad + "148 bpm"), QStringList({"148 bpm"}));
    EXPECT_EQ(read(pad + "\n" + pad + "   \n" + QByteArray(16, 'y') + "9"), QStringList());
    // A session line is replaced by the next, which is read without a further test.
    EXPECT_EQ(read("Session one\n" + pad + "session 2"), QStringList({"session 2"}));
    EXPECT_EQ(read(pad + "1\nSESSION\n" + pad + "2\n"), QStringList({"1", "2"}));
    EXPECT_EQ(read(pad + "1\r\n" + pad + "SESSION"), QStringList({"1"}));
    // A reading ends at a TAB.
    EXPECT_EQ(read(pad + "150\t151\n"), QStringList({"150"}));
}

TEST(MonitorFiles, LimitsRefuseTheWholeFile) {
    const PolarFileReader polar;
    const FixedColumnFileReader fixed;
    QByteArray many = "[HRData]\n";
    for (int i = 0; i < MaxMonitorReadings; ++i) many += "120\n";
    EXPECT_EQ(polar.read(many).value.readings.size(), MaxMonitorReadings);
    many += "121\n";
    const MonitorFileRead tooMany = polar.read(many);
    EXPECT_EQ(tooMany.result.status, reader::Status::TooMany);
    EXPECT_TRUE(tooMany.value.readings.isEmpty());
    EXPECT_EQ(tooMany.result.reason,
              "The file holds more than 100,000 heart rate readings. No readings were imported.");

    QByteArray big(MaxMonitorFileBytes, ' ');
    EXPECT_TRUE(fixed.read(big).ok());
    big += ' ';
    EXPECT_EQ(fixed.read(big).result.status, reader::Status::TooLarge);
    EXPECT_EQ(polar.read(big).result.status, reader::Status::TooLarge);
    EXPECT_EQ(polar.read(big).result.reason,
              "The file is larger than 10 MB, too large for a heart rate monitor file. No readings were imported.");
    const MonitorFileRead binary = fixed.read(QByteArray("x\0y", 3));
    EXPECT_EQ(binary.result.status, reader::Status::NotText);
    EXPECT_EQ(binary.result.reason, "The file is not a text file. No readings were imported.");
    // Empty files and lone line ends have no readings and are no fault.
    for (const char* text : {"", "\r", "\n", "\r\n\r\n", "\xEF\xBB\xBF"}) {
        EXPECT_TRUE(polar.read(text).ok());
        EXPECT_TRUE(fixed.read(text).value.readings.isEmpty());
    }
}
