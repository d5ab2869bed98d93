// The weigh-in's calculators: body-mass index, BMR and body fat.

#include "body/bodymeasures.h"
#include "body/historyscale.h"
#include "profile/bodycalc.h"

#include <gtest/gtest.h>

namespace {

TEST(WeighInCalculators, BodyMassIndex) {
    struct Case {
        double weight, height;
        bool pounds;
        std::optional<double> bmi;
    } cases[] = {
        {180, 70, true, 25.824},
        {80, 180, false, 24.691},
        {0, 70, true, std::nullopt},   // no weight: the box keeps its value
        {180, 0, true, std::nullopt},  // no profile height
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.weight << " / " << c.height);
        EXPECT_EQ(body::weighInBmi(c.weight, c.height, c.pounds), c.bmi);
    }
}

TEST(WeighInCalculators, BasalMetabolicRateText) {
    struct Case {
        double weight, age;
        bool female, kilograms;
        const char* condition;
        std::optional<QString> bmr;
    } cases[] = {
        {80, 30, false, true, "Good", QStringLiteral("2075")},          // P 176, V 1886.52
        {60, 40, true, true, "Fair", QStringLiteral("1297")},           // women take 2 %: V 1234.96
        {150, 35, true, false, "Sedentary", QStringLiteral("1307")},    // V 1452.5
        {150, 35, true, false, "", QStringLiteral("1453")},             // no condition: factor 1
        {150, 35, true, false, "sedentary", QStringLiteral("1453")},    // the level is compared exactly
        {4.1, 10, false, false, "Poor", QStringLiteral("")},            // rounds to 0: nothing shown
        {180, 0, false, false, "Superior", QStringLiteral("2592")},     // no age is no refusal here
        {0, 30, false, false, "Good", std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.weight << " " << c.condition);
        EXPECT_EQ(body::weighInBmr(c.weight, c.age, c.female, c.kilograms, QString::fromLatin1(c.condition)), c.bmr);
    }
    // The profile's own calculator keeps the women's 3 %.
    EXPECT_EQ(profile::basalMetabolicRate(60, 40, true, true, QStringLiteral("Fair")), 1281);
}

TEST(WeighInCalculators, BodyFatFromLeanMass) {
    EXPECT_EQ(body::weighInBodyFat(180, 150), 16.67);
    EXPECT_EQ(body::weighInBodyFat(180, 0), std::nullopt);
    EXPECT_EQ(body::weighInBodyFat(0, 150), std::nullopt);
    // A lean mass below 1 still counts here (the profile refuses it).
    EXPECT_EQ(body::weighInBodyFat(100, 0.5), 99.5);
}

}  // namespace

namespace {

std::vector<body::SeriesPoint> points(std::initializer_list<double> values) {
    std::vector<body::SeriesPoint> p;
    QDate d(2025, 3, 1);
    for (double v : values) p.push_back({d = d.addDays(1), v});
    return p;
}

TEST(HistoryScale, AxisEnds) {
    struct Case {
        std::vector<body::SeriesPoint> points;
        std::optional<double> weighInX, weighInY, wellnessX, wellnessY;
    } cases[] = {
        {points({170, 175.2, 180.4}), 4, 181, 3, 199.1},  // the top point stays on the plot
        {points({180.5}), 2, 181, 1, 199.1},              // a flat half-way series too
        {points({181.5}), 2, 182, 1, 200.2},
        {points({180.6, 180.9}), 3, 181, 2, 199.1},
        {points({0, 0}), 3, 0, 2, 0},
        {points({7.5, 8, 6.5}), 4, 8, 3, 8.8},
        {points({0.4}), 2, 1, 1, 1.1},                    // a small reading does not flatten the chart
        {points({}), std::nullopt, std::nullopt, std::nullopt, 0},  // no rows
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.points.size() << " points");
        const body::HistoryScale w = body::weighInScale(c.points);
        EXPECT_EQ(w.xMax, c.weighInX);
        EXPECT_EQ(w.yMax, c.weighInY);
        const body::HistoryScale s = body::wellnessScale(c.points);
        EXPECT_EQ(s.xMax, c.wellnessX);
        ASSERT_EQ(s.yMax.has_value(), c.wellnessY.has_value());
        EXPECT_DOUBLE_EQ(*s.yMax, *c.wellnessY);
    }
}

}  // namespace
