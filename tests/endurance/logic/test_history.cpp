// The History tab's figures without a window: the rows of a range, the
// totals in one unit, the chart series and its title.

#include "base/globals.h"
#include "base/procedures.h"
#include "dataharness.h"
#include "endurance/history.h"
#include "platform/text/numtext.h"

#include <cmath>

using namespace endurance;

// Used by googletest when a failed check shows a QString: the text is printed between double
// quotes instead of as raw bytes.
inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }
// A QStringList is printed in brackets with its items joined by "|", so an empty item shows as two
// bars side by side.
inline void PrintTo(const QStringList& l, std::ostream* os) { *os << '[' << l.join("|").toStdString() << ']'; }

namespace {

// Every row in these tests hangs from this one day, and ranges are built from it with addDays.
const QDate Day(2026, 5, 13);

class HistoryTest : public DataTest {
protected:
    // Inserts one Daily_Exercise row for the user. StartTime is the ISO date, a space and the
    // given clock time, which is what lets rows of the same day be ordered by start. Key is always
    // '1'. The distance is a QVariant so a test can pass a null one.
    void add(const QString& user, const QString& name, const QDate& day, const QString& start, QVariant distance,
             const QString& unit, const QString& duration, int intensity = 0, int heart = 0) {
        UserDb.exec("INSERT INTO Daily_Exercise (User_ID, \"Date\", Name, \"Key\", StartTime, Distance, DistanceUnit, "
                    "duration, Intensity, StartHeart) VALUES (?, ?, ?, '1', ?, ?, ?, ?, ?, ?)",
                    {user, day, name, day.toString(Qt::ISODate) + " " + start, distance, unit, duration, intensity,
                     heart});
    }
    // Builds the conversion that the history functions take. Each call turns a distance from its
    // row's unit into `unit` through ConvertUnits. With an empty target, every result here is 0.
    static DistanceConversion into(const QString& unit) {
        return [unit](double d, const QString& from) { return ConvertUnits(d, from, unit); };
    }
};

}  // namespace

TEST_F(HistoryTest, RowsOfTheRangeAreTheAthletesOfThatExerciseByDayAndStart) {
    add("1", "Tempo's run", Day, "18:00:00", 5, "km", "00:25:00");
    add("1", "Tempo's run", Day, "07:00:00", 3, "miles", "00:30:00");
    add("1", "Tempo's run", Day.addDays(2), "07:00:00", 1, "miles", "00:10:00");  // the end day
    add("1", "Tempo's run", Day.addDays(3), "07:00:00", 9, "miles", "01:00:00");  // after the range
    add("1", "Swim", Day, "07:00:00", 9, "miles", "01:00:00");
    add("2", "Tempo's run", Day, "07:00:00", 9, "miles", "01:00:00");
    // Six rows exist, but only the first three match: user "1", the exercise name matched without
    // regard to case, and a range that includes its end day. The later day, the other exercise and
    // the other user are left out.
    const auto rows = historyRows(UserDb, "1", "tempo's RUN", Day, Day.addDays(2));
    ASSERT_EQ(rows.size(), 3u);
    // Rows of one day come in start order: the 07:00 miles row is placed before the 18:00 km row,
    // even though it was inserted second.
    EXPECT_EQ(rows[0].distanceUnit, "miles");  // the earlier start first
    EXPECT_EQ(rows[1].distanceUnit, "km");
    EXPECT_EQ(rows[2].date, Day.addDays(2));
    // Start after end: nothing.
    EXPECT_TRUE(historyRows(UserDb, "1", "Tempo's run", Day.addDays(2), Day).empty());
    // Units the athlete used for the exercise at any day, once each, never the empty one.
    add("1", "Tempo's run", Day.addDays(9), "07:00:00", 2, "", "00:10:00");
    // After these two rows, the units used are km and miles; the empty unit is dropped. The
    // expected order puts km first, although miles has the earlier start on the first day.
    add("1", "Tempo's run", Day.addDays(9), "08:00:00", 2, "km", "00:10:00");
    EXPECT_EQ(historyUnits(UserDb, "1", "Tempo's run"), QStringList({"km", "miles"}));
    // An exercise that was never logged gives an empty list, not an error.
    EXPECT_TRUE(historyUnits(UserDb, "1", "Rowing").isEmpty());
}

TEST_F(HistoryTest, TotalsAddTimeAndConvertedDistance) {
    // One workout of 10 miles in an hour, read in miles.
    add("1", "Run", Day, "07:00:00", 10, "miles", "01:00:00", 3);
    // One row: 1 workout, 1 hour, 10 miles, 10 / 1 = 10 miles per hour, intensity 3. Each text
    // shows a whole number without decimals.
    TotalsTexts t = totalsTexts(historyTotals(historyRows(UserDb, "1", "Run", Day, Day), into("miles")));
    EXPECT_EQ(t.workouts, "1");
    EXPECT_EQ(t.hours, "1");
    EXPECT_EQ(t.distance, "10");
    EXPECT_EQ(t.averageSpeed, "10");
    EXPECT_EQ(t.averageIntensity, "3");

    // Miles and kilometres together, read in either; a workout without a unit adds time only.
    add("1", "Run", Day, "08:00:00", 10, "km", "00:30:00", 4);
    add("1", "Run", Day, "09:00:00", 4, "", "00:20:00", 4);
    // This row has a null distance and an empty duration. It still counts as a workout, and its
    // intensity 0 still counts toward the average.
    add("1", "Run", Day, "10:00:00", QVariant(), "miles", "", 0);  // no distance at all: counts as 0
    const auto rows = historyRows(UserDb, "1", "Run", Day, Day);
    HistoryTotals miles = historyTotals(rows, into("miles"));
    EXPECT_EQ(miles.workouts, 4);
    // 60 + 30 + 20 minutes in hours. The empty duration adds nothing.
    EXPECT_DOUBLE_EQ(miles.hours, 1 + 0.5 + 1.0 / 3);
    // 10 miles, plus 10 km times 0.621371 = 6.21371 miles. The unitless 4 converts to nothing.
    EXPECT_NEAR(miles.distance, 10 + 6.21371, 1e-9);
    // The average speed is total distance over total hours, rounded half-to-even to two places:
    // 16.21371 / 1.8333 ≈ 8.84.
    EXPECT_DOUBLE_EQ(*miles.averageSpeed, txt::roundHalfEven(miles.distance / miles.hours, 2));
    EXPECT_EQ(*miles.averageIntensity, 3);  // 11 / 4 = 2.75
    HistoryTotals km = historyTotals(rows, into("km"));
    // Read in km instead: 10 miles / 0.621371 ≈ 16.09 km, plus the 10 km row.
    EXPECT_NEAR(km.distance, 10 / 0.621371 + 10, 1e-9);
    // A unit unknown to the library converts nothing.
    EXPECT_EQ(historyTotals(rows, into("")).distance, 0);
    EXPECT_FALSE(historyTotals(rows, into("")).averageSpeed);
}

TEST_F(HistoryTest, AveragesRoundHalvesToEvenAndEmptyRangesShowZeros) {
    const struct {
        std::vector<int> intensities;
        QString average;
    } cases[] = {{{3, 4, 4}, "4"}, {{3, 4}, "4"}, {{2, 3}, "2"}, {{0, 0}, ""}};
    for (const auto& c : cases) {
        std::vector<HistoryRow> rows;
        // Rows are built positionally: day, distance, unit, duration text, intensity, then heart
        // rate.
        for (int i : c.intensities) rows.push_back({Day, 0, "miles", "00:30:00", double(i), 0});
        EXPECT_EQ(totalsTexts(historyTotals(rows, into("miles"))).averageIntensity, c.average) << c.average.toStdString();
    }
    // 30 and 20 minutes: five sixths of an hour, not rounded.
    std::vector<HistoryRow> two = {{Day, 1, "miles", "00:30:00", 0, 0}, {Day, 1, "miles", "00:20:00", 0, 0}};
    // Each row is 1 mile, so the two rows give 2 miles over 50 minutes.
    const HistoryTotals t = historyTotals(two, into("miles"));
    EXPECT_DOUBLE_EQ(t.hours, 5.0 / 6);
    // The hours text is not cut to two places; it keeps all fifteen significant digits of 5 / 6.
    EXPECT_EQ(totalsTexts(t).hours, "0.833333333333333");
    // 2 miles / (5 / 6) hours = 2.4.
    EXPECT_EQ(totalsTexts(t).averageSpeed, "2.4");
    // 0.125 miles an hour shows as 0.12.
    EXPECT_EQ(totalsTexts(historyTotals({{Day, 0.125, "miles", "01:00:00", 0, 0}}, into("miles"))).averageSpeed,
              "0.12");

    // With no rows, the counts and sums show "0" and both averages are empty, because there is
    // nothing to divide.
    const TotalsTexts none = totalsTexts(historyTotals({}, into("miles")));
    EXPECT_EQ(QStringList({none.workouts, none.hours, none.distance, none.averageSpeed, none.averageIntensity}),
              QStringList({"0", "0", "0", "", ""}));
}

TEST_F(HistoryTest, SeriesHoldsOneValuePerWorkoutWithItsDay) {
    // Three rows: 10 km in 50 minutes, 2 miles in no time at all, and 5 with no unit in 30
    // minutes. Their heart rates are 142, 0 and 151.
    const std::vector<HistoryRow> rows = {{Day, 10, "km", "00:50:00", 3, 142},
                                          {Day, 2, "miles", "00:00:00", 4, 0},
                                          {Day.addDays(1), 5, "", "00:30:00", 0, 151}};
    // Flattens a series into plain numbers, with -1 standing for a value the series leaves empty.
    const auto values = [&](HistoryMeasure m, const QString& unit) {
        std::vector<double> out;
        for (const auto& v : historySeries(rows, m, into(unit)).values) out.push_back(v.value_or(-1));
        return out;
    };
    const std::vector<double> distance = values(HistoryMeasure::Distance, "km");
    EXPECT_DOUBLE_EQ(distance[0], 10);
    // The miles row is converted into the chosen unit: 2 / 0.621371 km.
    EXPECT_NEAR(distance[1], 2 / 0.621371, 1e-9);
    EXPECT_EQ(distance[2], 0);  // no unit: 0
    const std::vector<double> speed = values(HistoryMeasure::Speed, "km");
    // 10 km over 50 / 60 hours = 12 km/h.
    EXPECT_DOUBLE_EQ(speed[0], 12);
    EXPECT_EQ(speed[1], -1);  // no time: no point
    // The unitless row has distance 0 over 0.5 hours, so its speed is a real point of 0, unlike
    // the zero-time row, which has no point.
    EXPECT_EQ(speed[2], 0);
    // Duration is in hours for every row, whatever its unit.
    EXPECT_EQ(values(HistoryMeasure::Duration, "km"), std::vector<double>({50.0 / 60, 0, 0.5}));
    EXPECT_EQ(values(HistoryMeasure::Intensity, "km"), std::vector<double>({3, 4, 0}));
    // Heart rates are taken as stored, and 0 is kept as a point.
    EXPECT_EQ(values(HistoryMeasure::AverageHeartRate, "km"), std::vector<double>({142, 0, 151}));
    // Every distance is 0 while no unit is chosen.
    EXPECT_EQ(values(HistoryMeasure::Distance, ""), std::vector<double>({0, 0, 0}));

    const HistorySeries s = historySeries(rows, HistoryMeasure::AverageHeartRate, into("km"));
    // There is one label per value, written as day, month and two-digit year, so two workouts on
    // one day repeat their label.
    EXPECT_EQ(s.labels, QStringList({"13-05-26", "13-05-26", "14-05-26"}));
    // The top of the chart is 10% above the largest value: 151 × 1.1 = 166.1.
    EXPECT_NEAR(s.yMax, 151 * 1.1, 1e-9);
    // The top stays 1 up to a largest value of 1; an empty range has no points.
    EXPECT_EQ(historySeries({{Day, 0, "", "00:48:00", 0, 0}}, HistoryMeasure::Duration, into("km")).yMax, 1);
    EXPECT_EQ(historySeries({}, HistoryMeasure::Distance, into("km")).values.size(), 0u);
    // 40 × 1.1 = 44, which is above 1, so the scaled value is used.
    EXPECT_NEAR(historySeries({{Day, 40, "km", "", 0, 0}}, HistoryMeasure::Distance, into("km")).yMax, 44, 1e-9);
}

TEST_F(HistoryTest, TitleCarriesTheUnitOfDistanceAndSpeedOnly) {
    // The title is the exercise name, " - ", and the measure. Distance adds the distance unit in
    // parentheses and Speed adds the speed unit.
    EXPECT_EQ(historyTitle("Run", HistoryMeasure::Distance, "km", "km/h"), "Run - Distance(km)");
    EXPECT_EQ(historyTitle("Run", HistoryMeasure::Speed, "km", "km/h"), "Run - Speed(km/h)");
    // Duration always reads "(hours)" whatever units are passed, and heart rate shows no unit.
    EXPECT_EQ(historyTitle("Run", HistoryMeasure::Duration, "km", "km/h"), "Run - Duration(hours)");
    EXPECT_EQ(historyTitle("Run", HistoryMeasure::AverageHeartRate, "km", "km/h"), "Run - Average Heart Rate");
}
