// Calculations of the strength log against worked figures.

#include "strength/strengthcalc.h"

#include <QLocale>
#include <gtest/gtest.h>

using namespace strength;

TEST(StrengthCalc, TemplateValuesTakeGoalsOnlyWhenEmptyAndPrefilled) {
    EXPECT_EQ(templateValue(0, true, 12.0), 12.0);
    EXPECT_EQ(templateValue(0, false, 12.0), 0.0);
    EXPECT_EQ(templateValue(0, true, std::nullopt), 0.0);
    EXPECT_EQ(templateValue(8, true, 12.0), 8.0);  // the template's own value stays
}

TEST(StrengthCalc, SetNumbersAndTheLimit) {
    struct Case {
        const char* last;
        const char* next;
        bool limit;
    } cases[] = {
        {"3", "4", false}, {"29", "30", false}, {"30", "31", true}, {"45", "46", true},
        {"2a", "3", false},     // leading number
        {"abc", "1", false},    // no number: 0
        {"", "1", false},       {" 7", "8", false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(nextSetText(c.last), QString::fromLatin1(c.next)) << c.last;
        EXPECT_EQ(setLimitReached(c.last), c.limit) << c.last;
    }
}

TEST(StrengthCalc, ExerciseBlocks) {
    const QStringList rows{"Squat", "Squat", "Squat", "Bench", "Squat", "squat"};
    EXPECT_EQ(blockEnd(rows, 1), 3);
    EXPECT_EQ(blockEnd(rows, 2), 3);  // rows above the given row do not matter
    EXPECT_EQ(blockEnd(rows, 4), 4);
    EXPECT_EQ(blockEnd(rows, 5), 5);  // compared exactly: "squat" is another block
    EXPECT_EQ(firstRowOf(rows, "Squat"), 1);
    EXPECT_EQ(firstRowOf(rows, "squat"), 6);
    EXPECT_EQ(firstRowOf(rows, "Curl"), 0);
}

TEST(StrengthCalc, ReportsAndTitles) {
    EXPECT_EQ(reportTexts().size(), 6);
    EXPECT_EQ(reportTitle(0, "x"), "Weight Lifted by Workout");
    EXPECT_EQ(reportTitle(5, "Squat"), "Total Reps by Exercise(Squat)");
    EXPECT_EQ(reportTitle(1, ""), "Weight Lifted by Muscle Group()");
    EXPECT_TRUE(isWeightReport(2));
    EXPECT_FALSE(isWeightReport(3));
    EXPECT_EQ(reportFilter(4), 1);
    EXPECT_EQ(reportFilter(3), 0);
}

TEST(StrengthCalc, DayTotalsOfWeightAndRepetitions) {
    const QDate d1(2026, 3, 2), d2(2026, 3, 4);
    // Three sets of 10 at 22.5: 675 lifted, 30 repetitions.
    std::vector<SetSample> sets{{d1, 10, 22.5}, {d1, 10, 22.5}, {d1, 10, 22.5}};
    EXPECT_EQ(dayTotals(sets, true), (std::vector<DayTotal>{{d1, 675}}));
    EXPECT_EQ(dayTotals(sets, false), (std::vector<DayTotal>{{d1, 30}}));

    // Three sets of 5 at 10.5: the running total is rounded after each set:
    // 52.5 -> 52, 104.5 -> 104, 156.5 -> 156.
    sets = {{d1, 5, 10.5}, {d1, 5, 10.5}, {d1, 5, 10.5}};
    EXPECT_EQ(dayTotals(sets, true).front().total, 156);

    // A body-weight set counts for repetitions only; empty and negative values
    // are left out of the weight, empty repetitions out of the sum.
    sets = {{d1, 12, 0}, {d1, 5, 100}, {d2, std::nullopt, 50}, {d2, 8, std::nullopt}, {d2, -3, 40}};
    EXPECT_EQ(dayTotals(sets, true), (std::vector<DayTotal>{{d1, 500}, {d2, 0}}));
    EXPECT_EQ(dayTotals(sets, false), (std::vector<DayTotal>{{d1, 17}, {d2, 5}}));
    EXPECT_TRUE(dayTotals({}, true).empty());

    // Halves go to the even neighbour, also from products that are not exact in binary.
    struct Case {
        double reps, weight;
        qint64 total;
    } cases[] = {{1, 2.5, 2}, {1, 3.5, 4}, {3, 0.1, 0}, {5, 0.1, 0}, {7, 0.5, 4}, {3, 1.15, 3}, {1, 10.4999, 10},
                 {1, 10.5001, 11}, {2, 0.75, 2}, {10, 0.15, 2}};
    for (const Case& c : cases)
        EXPECT_EQ(dayTotals({{d1, c.reps, c.weight}}, true).front().total, c.total) << c.reps << " x " << c.weight;
}

TEST(StrengthCalc, ChartCeiling) {
    const QDate d(2026, 1, 1);
    EXPECT_EQ(chartCeiling({{d, 500}, {d, 300}, {d, 505}}), 505);
    EXPECT_EQ(chartCeiling({{d, 500}, {d, 506}}), 511);
    EXPECT_EQ(chartCeiling({{d, 0}}), 1);
    EXPECT_EQ(chartCeiling({}), 1);
}

TEST(StrengthCalc, TipTexts) {
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    EXPECT_EQ(tipText(675), "675");
    EXPECT_EQ(tipText(0.4), "");
    EXPECT_EQ(tipText(0), "");
    EXPECT_EQ(tipText(12345.6), "12346");
    EXPECT_EQ(tipText(-20), "-20");
}
