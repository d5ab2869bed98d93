// Speed, duration and calorie figures of the endurance log, without a window.

#include "endurance/calories.h"
#include "endurance/duration.h"
#include "endurance/speed.h"

#include <QString>
#include <gtest/gtest.h>

using namespace endurance;

TEST(EnduranceCalc, GethoursReadsEveryForm) {
    struct Case {
        const char* text;
        double hours;
    };
    const Case cases[] = {
        {"01:15:00", 1.25},
        {"  :30:  ", 0.5},         // only the minutes typed
        {"00:75:00", 1.25},        // minutes past 59
        {"01:30:45", 1.5125},      // not rounded
        {"02:00:00", 2.0},
        {"  :  :  ", 0.0},
        {"", 0.0},                 // an empty text
        {"1", 1.0 + 1.0 / 3600},   // a short text: hours and seconds read from the same character
        {"ab:cd:ef", 0.0},         // no part is a number
        {"01:xx:30", 1.0 + 30.0 / 3600},
        {"5 :30:  ", 5.5},          // "5:30" typed: the hour keeps its value
        {"0 :50:  ", 50.0 / 60},
        {" 5: 3:  ", 5.05},
    };
    for (const Case& c : cases) EXPECT_DOUBLE_EQ(gethours(QString::fromLatin1(c.text)), c.hours) << c.text;
}

TEST(EnduranceCalc, AverageSpeedRoundsHalvesToEven) {
    struct Case {
        double distance, hours, speed;
    };
    const Case cases[] = {
        {10, 1.25, 8},                 // 10 miles in 01:15:00
        {10 / 0.621371, 1, 16.09},     // the same 10 miles as kilometres per hour
        {0.125, 1, 0.12},              // a half goes to the even digit
        {0.375, 1, 0.38},
        {5, 0, 0},                     // no time: no speed
    };
    for (const Case& c : cases) EXPECT_DOUBLE_EQ(averageSpeed(c.distance, c.hours), c.speed) << c.distance;
}

TEST(EnduranceCalc, SpeedButtonFollowsTheColumnThatChanged) {
    struct Case {
        SpeedEvent event;
        bool actual, planned, unit, enabled;
    };
    const Case cases[] = {
        {SpeedEvent::Actual, true, false, true, true},
        {SpeedEvent::Actual, false, true, true, false},   // the complete planned column does not count
        {SpeedEvent::Planned, false, true, true, true},
        {SpeedEvent::Planned, true, false, true, false},
        {SpeedEvent::DistanceUnit, false, true, true, true},
        {SpeedEvent::DistanceUnit, false, false, true, false},
        {SpeedEvent::Actual, true, true, false, false},   // no distance unit chosen
    };
    for (const Case& c : cases)
        EXPECT_EQ(speedCalcEnabled(c.event, c.actual, c.planned, c.unit), c.enabled) << int(c.event);
    EXPECT_TRUE(columnComplete(1, 0.1));
    EXPECT_FALSE(columnComplete(0, 1));
    EXPECT_FALSE(columnComplete(1, 0));
}

TEST(EnduranceCalc, CaloriesFromWeightHoursAndRate) {
    EXPECT_EQ(rateThousandths(1.2), 1200);
    EXPECT_EQ(rateThousandths(5.7), 5700);
    EXPECT_EQ(rateThousandths(5.2), 5200);
    struct Case {
        double weight;
        bool kilograms;
        const char* duration;
        qint64 rate, calories;
    };
    const Case cases[] = {
        {150, false, "01:30:00", 5200, 1170},
        {68.0388555, true, "01:30:00", 5200, 1170},  // the same athlete weighing in kilograms
        {68, false, "01:30:00", 5200, 530},          // kilograms taken as pounds would give 45 %
        {150, false, "00:00:00", 5200, 0},           // no time, no calories
        {125, false, "01:00:00", 4500, 562},         // 562.5: half to even
        {1125, false, "01:00:00", 1500, 1688},       // 1687.5
    };
    for (const Case& c : cases)
        EXPECT_EQ(caloriesBurned(weightInPounds(c.weight, c.kilograms), gethours(QString::fromLatin1(c.duration)),
                                 c.rate),
                  c.calories)
            << c.weight << " " << c.duration;
}
