// The athlete information window: loading a record, the calculators, the
// weekly goal, the lists and options, the diet split and the nutrient grid.

#include "shell/frmMain.h"
#include "base/globals.h"
#include "userinfo_support.h"

#include <QKeyEvent>
#include <QPushButton>

using namespace userinfo_test;


TEST_F(UserInfoTest, StoredValuesWinOverWhatTheLoadHandlersSet) {
    const qint64 id = athlete("age = 40, TargetBodyFat = 18, IdealWeight = 150, FrameSize = 'Large', "
                              "CurrentWeight = 180, Height = 70, DietName = 'Atkins (TM)', Carbs = 35, "
                              "protein = 35, Fat = 30",
                              "F");
    UserDb.exec("INSERT INTO hrm_info (User_ID, MAXIMUM_HR, RESTING_HR) VALUES (?, 190, 58)", {QString::number(id)});
    frmUserInfo* w = open();
    EXPECT_EQ(w->txtBodyFatGoal->text(), "18");    // not the sex option's 22
    EXPECT_EQ(w->txtMHR->text(), "190");           // not 220 - 40
    EXPECT_EQ(w->txtIdealWeight->text(), "150");   // the frame size does not recompute it
    EXPECT_EQ(w->cboFrame->text(), "Large");
    EXPECT_EQ(w->cboDiet->text(), "Atkins (TM)");  // its 40/30/30 give way to the stored split
    EXPECT_EQ(w->txtCarbs->text(), "35");
    EXPECT_EQ(w->txtProtein->text(), "35");
    EXPECT_EQ(w->txtFat->text(), "30");
    EXPECT_EQ(pieValues(w), (std::array<double, 3>{35, 30, 35}));
    EXPECT_TRUE(w->cmdCalculate->isEnabled());
    EXPECT_FALSE(w->optMetric[0]->isEnabled());  // not a new athlete: units fixed
    EXPECT_FALSE(w->optMetric[1]->isEnabled());
    EXPECT_FALSE(StartupInProgress);
}

TEST_F(UserInfoTest, WeeklyGoalAndSharesOnLoading) {
    struct Case {
        const char* sets;
        const char* entry;
        bool enabled;
        const char* difference;
        const char *diet, *exercise;
    } cases[] = {
        {"WeightLossPerWeek = 0.5, CurrentWeight = 180, TargetWeight = 170", ".5", true, "10", "20", "80"},
        {"WeightLossPerWeek = 2, CurrentWeight = 180, TargetWeight = 179.4, DietLoss = 60, ExerciseLoss = 40", "2",
         true, "0.6", "60", "40"},
        {"WeightLossPerWeek = 3, CurrentWeight = 180, TargetWeight = 170", "", true, "10", "20", "80"},
        // The goal is not below the start: disabled, still showing the stored entry.
        {"WeightLossPerWeek = 1, CurrentWeight = 180, TargetWeight = 180.4", "1", false, "-0.4", "20", "80"},
    };
    for (const Case& c : cases) {
        athlete(c.sets);
        frmUserInfo* w = open();
        EXPECT_EQ(w->cboWeightLoss->text(), c.entry) << c.sets;
        EXPECT_EQ(w->cboWeightLoss->isEnabled(), c.enabled) << c.sets;
        EXPECT_EQ(w->lblDifference->text(), c.difference) << c.sets;
        EXPECT_EQ(w->txtDietLoss->text(), c.diet) << c.sets;
        EXPECT_EQ(w->txtExerciseLoss->text(), c.exercise) << c.sets;
        w->close();
    }
}

TEST_F(UserInfoTest, SummaryShowsStoredFiguresOnlyWithoutAGoalWeight) {
    athlete("DietCalsPerDay = 300, TargetExCals = 200, BMR = 2126, WeightLossPerWeek = 1, CurrentWeight = 180");
    frmUserInfo* w = open();
    EXPECT_EQ(w->lblCals->text(), "300");
    EXPECT_EQ(w->lblExercise->text(), "200");
    w->close();

    athlete("DietCalsPerDay = 300, TargetExCals = 200, BMR = 2126, WeightLossPerWeek = 1, CurrentWeight = 180, "
            "TargetWeight = 170, DietLoss = 50, ExerciseLoss = 50");
    w = open();
    EXPECT_EQ(w->lblCals->text(), "250");
    EXPECT_EQ(w->lblExercise->text(), "250");
    EXPECT_EQ(w->lblmaintain->text(), "2126 calories to maintain your weight. To lose 1 lbs per week");
    EXPECT_FALSE(w->lblCals->isHidden());
}

TEST_F(UserInfoTest, SummaryWithoutABmrSaysHowToGetOne) {
    // A goal weight, no weekly loss that the list holds, and no BMR: the
    // summary read "it takes 0 calories to maintain your weight. To lose  lbs per week".
    athlete("age = 30, CurrentWeight = 180, TargetWeight = 170, WeightLossPerWeek = 3, DietLoss = 50, "
            "ExerciseLoss = 50");
    frmUserInfo* w = open();
    const QString missing = "an unknown number of calories to maintain your weight: no BMR yet. Press Calc beside "
                            "Basal Metabolic Rate (it needs your age and weight).";
    EXPECT_EQ(w->txtBMR->text(), "0");
    EXPECT_EQ(w->lblmaintain->text(), missing);
    choose(w->cboWeightLoss, "1");
    EXPECT_EQ(w->lblmaintain->text(), missing + " To lose 1 lbs per week");
    EXPECT_FALSE(w->lblCals->isHidden());
    // Doing what it says gives the sentence its number.
    w->calcBMR->click();
    ASSERT_NE(w->txtBMR->text(), "0");
    EXPECT_EQ(w->lblmaintain->text(), w->txtBMR->text() + " calories to maintain your weight. To lose 1 lbs per week");
    w->close();
}

TEST_F(UserInfoTest, CalculatorsReadTheFieldsOnScreen) {
    athlete();
    frmUserInfo* w = open(true);
    type(w->txtAge, "30");
    choose(w->cboFitness, "Good");
    EXPECT_EQ(w->txtBMR->text(), "0");  // a condition alone recomputes nothing
    type(w->txtHeight, "70");
    type(w->txtWeight2, "180");         // leaving the weight computes the BMR
    EXPECT_EQ(w->txtBMR->text(), "2126");
    EXPECT_EQ(w->txtweight->text(), "180");
    choose(w->cboFitness, "Sedentary");
    leave(w->cboFitness);
    EXPECT_EQ(w->txtBMR->text(), "1739");
    w->cmdBMI->click();
    EXPECT_EQ(w->txtBMI->text(), "25.824");
    choose(w->cboFrame, "Medium");
    EXPECT_EQ(w->txtIdealWeight->text(), "154.97");
    w->cmdBodyfat->click();
    EXPECT_EQ(w->txtBodyfat->text(), "13.91");

    // Kilograms: the captions change, the values stay, the BMR reads kilograms.
    w->optMetric[0]->click();
    EXPECT_EQ(w->Label1[9]->text(), "Height - cm");
    EXPECT_EQ(w->lblkg[3]->text(), "kg");
    EXPECT_EQ(w->txtWeight2->text(), "180");
    type(w->txtWeight2, "70");
    type(w->txtAge, "40");
    choose(w->cboFitness, "Poor");
    w->optsex[1]->click();
    w->calcBMR->click();
    EXPECT_EQ(w->txtBMR->text(), "1455");
    w->optMetric[1]->click();
    EXPECT_EQ(w->Label1[5]->text(), "Starting Weight - lbs");

    // No frame size: no lean mass, and the body fat asks for one.
    w->cboFrame->setListIndex(-1);
    w->cmdLBM->click();
    EXPECT_EQ(w->txtIdealWeight->text(), "0");
    responders.expectMessage("Please enter a lean body mass.");
    w->cmdBodyfat->click();
    // A height of 0 leaves BMI alone.
    type(w->txtHeight, "0");
    w->cmdBMI->click();
    EXPECT_EQ(w->txtBMI->text(), "25.824");
}

TEST_F(UserInfoTest, WeeklyGoalFollowsTheWeightsAndShares) {
    athlete("BMR = 2126, age = 30, CurrentWeight = 181, TargetWeight = 170, WeightLossPerWeek = 1");
    frmUserInfo* w = open();
    type(w->txtTargetWeight, "180.5");  // 0.5 rounds to 0
    EXPECT_FALSE(w->cboWeightLoss->isEnabled());
    EXPECT_EQ(w->cboWeightLoss->text(), "");
    EXPECT_EQ(w->lblmaintain->text(), "2126 calories to maintain your weight.");
    EXPECT_TRUE(w->lblCals->isHidden());
    type(w->txtTargetWeight, "180.4", false);  // nothing until the field is left
    EXPECT_EQ(w->lblDifference->text(), "0.5");
    leave(w->txtTargetWeight);
    EXPECT_TRUE(w->cboWeightLoss->isEnabled());
    EXPECT_EQ(w->lblDifference->text(), "0.6");
    choose(w->cboWeightLoss, ".25");
    type(w->txtDietLoss, "50");
    EXPECT_EQ(w->txtExerciseLoss->text(), "50");
    EXPECT_EQ(w->lblCals->text(), "62");  // 62.5 to even
    type(w->txtExerciseLoss, "70");
    EXPECT_EQ(w->txtExerciseLoss->text(), "50");
    type(w->txtDietLoss, "150");
    EXPECT_EQ(w->txtDietLoss->text(), "100");
    EXPECT_EQ(w->txtExerciseLoss->text(), "0");
    EXPECT_EQ(w->lblExercise->text(), "");
    // A starting weight updates the difference at each keystroke.
    type(w->txtWeight2, "190", false);
    EXPECT_EQ(w->lblDifference->text(), "9.6");
}

TEST_F(UserInfoTest, ListsOptionsNameKeysAndPoints) {
    athlete();
    frmUserInfo* w = open(true);
    EXPECT_EQ(w->cboFitness->listCount(), 7);
    EXPECT_EQ(w->cboHRM->list(0), "");
    EXPECT_EQ(w->cboHRM->listCount(), 6);
    EXPECT_EQ(w->Combo1->list(0), "Aerobic Training");  // sorted
    EXPECT_EQ(w->Combo1->list(7), "Weight Loss");
    EXPECT_EQ(w->cboSetTimer->text(), "60 sec");
    EXPECT_EQ(w->lblCountDown->text(), "60");
    EXPECT_EQ(w->cboDiet->listCount(), 7);

    type(w->txtBodyFatGoal, "18");
    w->optsex[1]->click();
    EXPECT_EQ(w->txtBodyFatGoal->text(), "22");
    w->optsex[0]->click();
    EXPECT_EQ(w->txtBodyFatGoal->text(), "15");

    w->txtName->clear();
    QTest::keyClicks(w->txtName, "a'b-c.d ");
    QKeyEvent accented(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QStringLiteral("\u00e9"));
    QApplication::sendEvent(w->txtName, &accented);
    QTest::keyClicks(w->txtName, "E9");
    EXPECT_EQ(w->txtName->text(), "abcd E9");
    QTest::keyClick(w->txtName, Qt::Key_Home);
    QTest::keyClick(w->txtName, Qt::Key_Delete);  // editing keys still work
    QTest::keyClick(w->txtName, Qt::Key_Return);  // Enter is no character of a name
    EXPECT_EQ(w->txtName->text(), "bcd E9");
    type(w->txtAge, "3x4.");
    EXPECT_EQ(w->txtAge->text(), "34");

    type(w->txtPoints, "450");
    EXPECT_EQ(w->txtPoints->text(), "300");
    w->txtPoints->setValue(-5);
    EXPECT_EQ(w->txtPoints->text(), "0");

    choose(w->cboDiet, "Macrobiotics (TM)");
    EXPECT_EQ(pieValues(w), (std::array<double, 3>{60, 10, 30}));
    w->txtCarbs->setText("70");  // 110 in all: the chart keeps what it drew
    EXPECT_EQ(pieValues(w), (std::array<double, 3>{60, 10, 30}));
    type(w->txtProtein, "20");
    EXPECT_EQ(pieValues(w), (std::array<double, 3>{70, 10, 20}));
}

TEST_F(UserInfoTest, NutrientGoalsFollowTheStoredTargetAndSplit) {
    const qint64 id = athlete("TargetCals = 2000, Carbs = 50, protein = 20, Fat = 30");
    frmUserInfo* w = open();
    EXPECT_EQ(w->SS1->maxRows(), 36);
    EXPECT_EQ(w->SS1->text(1, 1), "Protein (g)");
    EXPECT_EQ(w->SS1->text(2, 1), "100");
    EXPECT_EQ(w->SS1->text(2, 2), "66.67");
    EXPECT_EQ(w->SS1->text(2, 3), "250");
    EXPECT_EQ(w->SS1->text(2, 4), "");
    EXPECT_EQ(w->SS1->colWidth(0), 0);
    // Every nutrient's name fits its cell (3 pixels in from each side), the
    // longest ones ("Monounsaturated Fat (g)") included.
    const QFontMetrics names(w->SS1->font());
    for (int r = 1; r <= w->SS1->maxRows(); ++r)
        EXPECT_GE(w->SS1->colWidth(1) / 15, names.horizontalAdvance(w->SS1->text(1, r)) + 6)
            << w->SS1->text(1, r).toStdString();
    w->close();

    UserDb.exec("INSERT INTO Nutrient_Goals (User_ID, protein) VALUES (?, 120)", {QString::number(id)});
    w = open();
    EXPECT_EQ(w->SS1->text(2, 1), "120");  // a stored goal stays
    EXPECT_EQ(w->SS1->text(2, 2), "66.67");
    w->SSCommand3->click();
    EXPECT_EQ(w->SS1->text(2, 1), "100");
    w->SSCommand2->click();
    EXPECT_EQ(w->SS1->text(2, 1), "56");
    EXPECT_EQ(w->SS1->text(2, 11), "0");  // caffeine has no RDA
}
