// Formulas of the athlete profile, checked against worked figures.

#include "profile/bodycalc.h"
#include "profile/dietsplit.h"
#include "profile/heartzones.h"
#include "profile/profilelists.h"
#include "profile/weeklygoal.h"

#include <gtest/gtest.h>

using namespace profile;

// Each expected value is the figure in its note, rounded half to even; condition words the code
// does not know fall back to the same factor as "Poor".
TEST(BodyCalc, BasalMetabolicRateInBothUnits) {
    struct Case {
        double weight, age;
        bool female, kg;
        const char* condition;
        qint64 expected;
    } cases[] = {
        {180, 30, false, false, "Good", 2126},     // 1.1 x (2160 - 86.4 - 141) = 2125.86
        {70, 40, true, true, "Poor", 1455},        // 1694 - 50.82 - 188 = 1455.18
        {180, 30, false, false, "Poor", 1933},     // 1932.6
        {180, 30, false, false, "", 1933},         // no condition: factor 1.0
        {180, 30, false, false, "Athletic", 1933}, // unknown text: factor 1.0
        {180, 30, false, false, "Sedentary", 1739},// 0.9 x 1932.6 = 1739.34
        {180, 30, false, true, "Poor", 4421},      // kilograms: x 2.2 = 396 lbs: 4752 - 190.08 - 141
        {100, 25, false, false, "Poor", 1034},     // 1200 - 48 - 117.5 = 1034.5, a half to even
        {100, 35, false, false, "Poor", 988},      // 1200 - 48 - 164.5 = 987.5, a half to even
    };
    for (const Case& c : cases) {
        const auto bmr = basalMetabolicRate(c.weight, c.age, c.female, c.kg, QString::fromLatin1(c.condition));
        ASSERT_TRUE(bmr.has_value()) << c.weight << " " << c.condition;
        EXPECT_EQ(*bmr, c.expected) << c.weight << " " << c.age << " " << c.condition;
    }
    // A zero weight or a zero age gives no value rather than a number.
    EXPECT_FALSE(basalMetabolicRate(0, 30, false, false, "Good"));
    EXPECT_FALSE(basalMetabolicRate(180, 0, false, false, "Good"));
}

TEST(BodyCalc, BodyMassIndexLeanMassAndBodyFat) {
    // Three decimals are kept: 70 kg over 1.75 m squared is 22.857142..., kept as 22.857. A zero
    // height or weight gives no value.
    EXPECT_DOUBLE_EQ(*bodyMassIndex(180, 70, false), 25.824);
    EXPECT_DOUBLE_EQ(*bodyMassIndex(70, 175, true), 22.857);
    EXPECT_FALSE(bodyMassIndex(180, 0, false));
    EXPECT_FALSE(bodyMassIndex(0, 70, false));

    // A man of 180 lbs and 70 in, medium frame: 70.443 kg, shown in pounds.
    EXPECT_DOUBLE_EQ(*leanBodyMass(180, 70, false, true, 1), 154.97);
    // The same man measured in kilograms and centimetres, small frame.
    EXPECT_DOUBLE_EQ(*leanBodyMass(81.818, 177.8, true, true, 0), 62.9);
    // A woman, large frame: (1.07 x 60 - 148 x 3600 / 27225) x 1.22 = 54.45
    EXPECT_DOUBLE_EQ(*leanBodyMass(60, 165, true, false, 2), 54.45);
    EXPECT_DOUBLE_EQ(*leanBodyMass(180, 70, false, true, -1), 0.0);  // no frame chosen
    EXPECT_FALSE(leanBodyMass(180, 0, false, true, 1));

    // 180 less 154.98 is 25.02, which is 13.9 percent of 180. A lean mass above the weight gives a
    // negative percent, a lean mass of 0.5 or 0 sets refused, and a zero weight gives no percent.
    EXPECT_DOUBLE_EQ(*bodyFatPercent(180, 154.98).percent, 13.9);
    EXPECT_DOUBLE_EQ(*bodyFatPercent(100, 110).percent, -10.0);  // shown as computed
    EXPECT_TRUE(bodyFatPercent(180, 0.5).refused);
    EXPECT_TRUE(bodyFatPercent(180, 0).refused);
    EXPECT_FALSE(bodyFatPercent(0, 150).percent);
}

TEST(HeartZones, MaximumRateByAgeAndBySex) {
    // Age is taken from 220, so 40 gives 180 and 0 gives 220.
    EXPECT_DOUBLE_EQ(maxHeartRateFromAge(40), 180);
    EXPECT_DOUBLE_EQ(maxHeartRateFromAge(0), 220);
    EXPECT_EQ(maxHeartRateBySex("F", 25), 192);  // 191.5 to even
    EXPECT_EQ(maxHeartRateBySex("F", 35), 184);  // 184.5 to even
    EXPECT_EQ(maxHeartRateBySex("M", 40), 182);
    EXPECT_EQ(maxHeartRateBySex("M", 52), 172);  // 172.4
    EXPECT_EQ(maxHeartRateBySex("", 40), 0);
}

TEST(HeartZones, ZonesAndTrainingRangeFromTheReserve) {
    // Each bound is the resting rate plus a share of the 130-beat reserve, rounded: 40% gives 112,
    // 52% gives 127.6 and so 128, and 88% gives 174.4 and so 174. Each zone's top equals the next
    // zone's bottom, while the fixed defaults leave a one-beat gap.
    const ZoneBounds z = zoneBounds(60, 190);
    const ZoneBounds expected{112, 128, 128, 143, 143, 159, 159, 174, 174, 190};
    EXPECT_EQ(z, expected);
    EXPECT_EQ(defaultZoneBounds(), (ZoneBounds{115, 140, 141, 160, 161, 170, 171, 180, 181, 190}));

    struct Case {
        const char* condition;
        float lower, upper;
        const char *lowerLabel, *upperLabel;
    } cases[] = {
        {"Sedentary", 125, 138, "Lower - 50%", "Upper - 60%"},
        {"Poor", 125, 144.5f, "Lower - 50%", "Upper - 65%"},
        {"Fair", 138, 151, "Lower - 60%", "Upper - 70%"},
        {"Good", 151, 164, "Lower - 70%", "Upper - 80%"},
        {"Very Good", 151, 177, "Lower - 70%", "Upper - 90%"},
        {"Excellent", 151, 177, "Lower - 70%", "Upper - 90%"},
        {"Superior", 151, 177, "Lower - 70%", "Upper - 90%"},
    };
    for (const Case& c : cases) {
        const auto f = trainingFractions(QString::fromLatin1(c.condition));
        ASSERT_TRUE(f) << c.condition;
        // The range uses the same reserve without rounding: Poor's 65% is 60 + 84.5 = 144.5. The
        // three best conditions share the 70 to 90% range.
        const auto range = trainingRange(60, 190, *f);
        EXPECT_FLOAT_EQ(range[0], c.lower) << c.condition;
        EXPECT_FLOAT_EQ(range[1], c.upper) << c.condition;
        EXPECT_EQ(f->lowerLabel, c.lowerLabel);
        EXPECT_EQ(f->upperLabel, c.upperLabel);
    }
    EXPECT_FALSE(trainingFractions(""));
}

TEST(HeartZones, ZoneCaptionsFollowTheBounds) {
    // Calculated bounds give the designed percentages back.
    const ZoneBounds z = zoneBounds(60, 190);
    const int lowers[] = {40, 52, 64, 76, 88};
    // Even indices hold each zone's lower bound and index 9 holds the top; 112 gives (112 - 60) /
    // 130 = 40%.
    for (int k = 0; k < 5; ++k) EXPECT_EQ(*reservePercent(z[2 * k], 60, 190, true), lowers[k]);
    EXPECT_EQ(*reservePercent(z[9], 60, 190, true), 100);

    // With the last argument true, rates below rest clamp to 0. With it false, -10 / 130 (about
    // -7.7) rounds to -8. A resting rate equal to the maximum leaves no reserve and gives no
    // value.
    EXPECT_EQ(*reservePercent(50, 60, 190, true), 0);     // below the resting rate
    EXPECT_EQ(*reservePercent(50, 60, 190, false), -8);   // training labels keep the sign
    EXPECT_EQ(*reservePercent(197, 60, 190, true), 105);  // no upper limit
    EXPECT_FALSE(reservePercent(100, 60, 60, true));

    // The caption's lower number is swapped when the flag is true and its upper number when false.
    // Spaces inside are accepted and dropped from the result, and text without parentheses gives
    // no value.
    EXPECT_EQ(*zoneCaption("(88-100%)", false, 105), "(88-105%)");
    EXPECT_EQ(*zoneCaption("(40-52%)", true, 0), "(0-52%)");
    EXPECT_EQ(*zoneCaption("( 40 - 52 %)", true, 41), "(41-52%)");
    EXPECT_FALSE(zoneCaption("40-52", true, 41));

    // Field indices run 0 to 9 over the ten bounds: index 4 is the third zone's lower bound at
    // 0.64, and index 9 is the top at 1.0. The text must match down to each space.
    EXPECT_EQ(zoneFieldTip(0), "(Maximum Heart Rate - Resting Heart Rate) x  0.40 +  Resting Heart Rate");
    EXPECT_EQ(zoneFieldTip(4), "(Maximum Heart Rate - Resting Heart Rate) x 0.64 +  Resting Heart Rate");
    EXPECT_EQ(zoneFieldTip(9), "(Maximum Heart Rate - Resting Heart Rate) x 1.0 +  Resting Heart Rate");
}

TEST(WeeklyGoal, DifferenceAndListState) {
    // The difference is start less goal, so a goal above the start gives a negative value.
    EXPECT_DOUBLE_EQ(weightDifference(180, 180.4), -0.4);
    EXPECT_DOUBLE_EQ(weightDifference(200, 187.5), 12.5);
    struct Case {
        double start, goal;
        bool usable;
    } cases[] = {{181, 180.5, false}, {181, 180.4, true}, {181.5, 180, true},
                 {182.5, 180, true},  {180, 180.4, false}, {180, 179.4, true}, {180, 200, false}};
    // By these cases, the weekly list needs the start to exceed the goal by more than 0.5: 181 to
    // 180.5 is refused and 181 to 180.4 is allowed.
    for (const Case& c : cases)
        EXPECT_EQ(weeklyLossListUsable(c.start, c.goal), c.usable) << c.start << " " << c.goal;
}

TEST(WeeklyGoal, ShareRules) {
    // Shares are {diet, exercise}. A diet edit clamps diet to 100 and sets exercise to the rest.
    // An exercise edit caps exercise at 100 less diet and leaves diet alone.
    LossShares s = afterDietShareEdit({150, 20});
    EXPECT_DOUBLE_EQ(s.diet, 100);
    EXPECT_DOUBLE_EQ(s.exercise, 0);
    s = afterDietShareEdit({30, 20});
    EXPECT_DOUBLE_EQ(s.exercise, 70);
    s = afterExerciseShareEdit({50, 70});
    EXPECT_DOUBLE_EQ(s.exercise, 50);
    s = afterExerciseShareEdit({50, 30});  // lowering exercise does not raise diet
    EXPECT_DOUBLE_EQ(s.diet, 50);
    EXPECT_DOUBLE_EQ(s.exercise, 30);
}

TEST(WeeklyGoal, CalcLossInPoundsAndKilograms) {
    CalcLossInput in;
    in.goalWeight = 170;
    in.weeklyLossText = "1";
    in.dietShare = 50;
    in.exerciseShare = 50;
    in.bmr = 2126;
    in.unitCaption = "lbs";
    // Here each pound a week is 500 calories a day, split by the shares: 50% of 500 gives 250
    // each. targetCalories subtracts the diet figure from the BMR (2126 - 250 = 1876); an empty
    // figure leaves the BMR unchanged.
    CalcLossResult r = calcLoss(in);
    EXPECT_TRUE(r.computed);
    EXPECT_EQ(r.dietCalories, "250");
    EXPECT_EQ(r.exerciseCalories, "250");
    EXPECT_TRUE(r.figuresVisible);
    EXPECT_EQ(r.maintainText, "2126 calories to maintain your weight. To lose 1 lbs per week");
    EXPECT_EQ(r.lessPerDayWords, "calories less per day and burn");
    EXPECT_EQ(targetCalories(2126, r.dietCalories), 1876);
    EXPECT_EQ(targetCalories(2126, ""), 2126);

    in.weeklyLossText = ".25";
    EXPECT_EQ(calcLoss(in).dietCalories, "62");  // 62.5 to even

    in.metric = true;
    in.unitCaption = "kg";
    in.weeklyLossText = ".5";
    in.dietShare = 20;
    in.exerciseShare = 80;
    // Kilograms become pounds first: 0.5 kg is 1.1 lbs, or 550 calories a day, split 20/80 into
    // 110 and 440. The entry is echoed as typed.
    r = calcLoss(in);
    EXPECT_EQ(r.dietCalories, "110");
    EXPECT_EQ(r.exerciseCalories, "440");
    EXPECT_TRUE(r.maintainText.endsWith(".5 kg per week"));

    in.weeklyLossText = "1.75";  // 3.85 lbs held in single precision: 3.8499999
    in.dietShare = 50;
    in.exerciseShare = 50;
    EXPECT_EQ(calcLoss(in).dietCalories, "962");

    in.dietShare = 0;  // no diet share: no diet figure
    EXPECT_EQ(calcLoss(in).dietCalories, "");

    in.listEnabled = false;
    in.weeklyLossText = "";
    r = calcLoss(in);
    EXPECT_EQ(r.maintainText, "2126 calories to maintain your weight.");
    EXPECT_EQ(r.lessPerDayWords, "");
    EXPECT_FALSE(r.figuresVisible);

    in.goalWeight = 9.9;  // no goal yet: nothing changes
    EXPECT_FALSE(calcLoss(in).computed);
}

TEST(WeeklyGoal, SummaryWithoutABmrOrAWeeklyLossSaysWhatIsMissing) {
    const QString missing = "an unknown number of calories to maintain your weight: no BMR yet. Press Calc beside "
                            "Basal Metabolic Rate (it needs your age and weight).";
    const struct {
        qint64 bmr;
        const char* entry;
        bool enabled;
        QString text;
    } cases[] = {
        {0, "1", true, missing + " To lose 1 lbs per week"},        // was "0 calories to maintain ..."
        {0, "", true, missing},                                     // was "... To lose  lbs per week"
        {0, "", false, missing},                                    // no weight to lose
        {2126, "", true, "2126 calories to maintain your weight."},  // a goal with no weekly loss chosen
        {2126, ".5", true, "2126 calories to maintain your weight. To lose .5 lbs per week"},
    };
    // Every case keeps a 170 lbs goal and a 50/50 split, and varies only the BMR, the entry and
    // whether the list is on.
    for (const auto& c : cases) {
        CalcLossInput in;
        in.goalWeight = 170;
        in.weeklyLossText = c.entry;
        in.listEnabled = c.enabled;
        in.dietShare = 50;
        in.exerciseShare = 50;
        in.bmr = c.bmr;
        in.unitCaption = "lbs";
        const CalcLossResult r = calcLoss(in);
        EXPECT_EQ(r.maintainText, c.text) << c.bmr << " " << c.entry;
        // The daily figures do not hang on the BMR.
        EXPECT_EQ(r.figuresVisible, QString(c.entry) == "1" || QString(c.entry) == ".5") << c.bmr << " " << c.entry;
    }
}

TEST(WeeklyGoal, TinyFiguresAreHidden) {
    // 17 calories a day round to 0.00 lbs and hide the figures; 18 show them.
    CalcLossInput in;
    in.goalWeight = 100;
    in.weeklyLossText = ".25";
    in.unitCaption = "lbs";
    in.dietShare = 14;  // 14% of 125 = 17.5 -> 18
    EXPECT_TRUE(calcLoss(in).figuresVisible);
    in.dietShare = 13;  // 16.25 -> 16
    EXPECT_FALSE(calcLoss(in).figuresVisible);
}

TEST(DietSplit, DietsChartAndGramGoals) {
    // There are seven diets, numbered 0 to 6, so 7 gives no shares.
    EXPECT_EQ(dietNames().size(), 7);
    EXPECT_EQ(dietNames().first(), "Typical Diet");
    const auto macro = dietShares(3);  // Macrobiotics
    ASSERT_TRUE(macro);
    EXPECT_EQ(macro->carbs, 60);
    EXPECT_EQ(macro->protein, 30);
    EXPECT_EQ(macro->fat, 10);
    EXPECT_FALSE(dietShares(7));

    // Inputs come as carbohydrate, protein and fat, but the chart lists carbohydrate, fat and
    // protein. Shares summing past 100 give no chart, while all empty is accepted.
    const auto chart = dietChartValues("60", "30", "10");
    ASSERT_TRUE(chart);
    EXPECT_EQ(*chart, (std::array<double, 3>{60, 10, 30}));  // carbohydrate, fat, protein
    EXPECT_FALSE(dietChartValues("70", "20", "30"));
    EXPECT_TRUE(dietChartValues("", "", ""));

    // A sum of exactly 100 is allowed; 101 is too large.
    EXPECT_FALSE(dietSharesTooLarge("30", "30", "40"));
    EXPECT_TRUE(dietSharesTooLarge("30", "31", "40"));

    // Shares are of the calories, turned to grams at 4 per gram for protein and carbohydrate and 9
    // for fat: 600 / 9 = 66.666..., kept to two decimals as 66.67.
    const MacroGrams g = macroGrams(2000, 20, 30, 50);
    EXPECT_DOUBLE_EQ(g.protein, 100);
    EXPECT_DOUBLE_EQ(g.fat, 66.67);
    EXPECT_DOUBLE_EQ(g.carbs, 250);
    // 1850 x 25 / 100 / 4 = 115.625 -> 115.62 (a half to even)
    EXPECT_DOUBLE_EQ(macroGrams(1850, 25, 0, 0).protein, 115.62);
}

TEST(ProfileLists, NameKeysPointsAndDefaults) {
    // Letters, digits, space and backspace (8) pass. Characters next to the letter and digit
    // ranges, such as '@', '[', '`', '{', '/' and ':', fail, as do accented letters and Enter
    // (13).
    for (QChar c : QStringLiteral("aZ09 ")) EXPECT_TRUE(nameKeyPasses(c.unicode())) << int(c.unicode());
    EXPECT_TRUE(nameKeyPasses(8));
    for (QChar c : QStringLiteral("'-.:@[`{~/")) EXPECT_FALSE(nameKeyPasses(c.unicode())) << int(c.unicode());
    EXPECT_FALSE(nameKeyPasses(0xE9));  // accented letter
    EXPECT_FALSE(nameKeyPasses(13));
    // A second argument of 46 lets '.' and '/' pass, though both fail alone.
    EXPECT_TRUE(nameKeyPasses('.', 46));
    EXPECT_TRUE(nameKeyPasses('/', 46));

    // Points are clamped to 0 through 300.
    EXPECT_EQ(pointsInRange(450), 300);
    EXPECT_EQ(pointsInRange(-5), 0);
    EXPECT_EQ(pointsInRange(300), 300);

    const auto rates = defaultIntensityRates();
    // Ten rates rise from 1.2 in steps of 0.5, up to 5.7; intensityLabel numbers the index from 1.
    for (int i = 0; i < 10; ++i) EXPECT_NEAR(rates[i], 1.2 + 0.5 * i, 1e-12);
    EXPECT_EQ(intensityExample(8), "Running Hills/Stairs");
    EXPECT_EQ(intensityLabel(9), "Intensity Level 10");
}
