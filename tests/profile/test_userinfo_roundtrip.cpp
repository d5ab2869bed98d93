// A new athlete fills every tab, saves, and finds every value again on the
// next opening, in both unit systems.

#include "shell/frmMain.h"
#include "base/globals.h"
#include "planner/frmSched2.h"
#include "platform/edits/timeedit.h"
#include "platform/text/numtext.h"
#include "userinfo_support.h"

#include <QPushButton>

using namespace userinfo_test;

namespace {

// One parameter set: the unit system plus four figures typed as text, so the stored weight can be
// compared with the very text that was typed.
struct Athlete {
    bool metric;
    const char *height, *weight, *goal, *weeklyLoss;
};

// When a parameter is printed, test output shows the unit system's name instead of the struct's
// raw bytes.
void PrintTo(const Athlete& a, std::ostream* os) { *os << (a.metric ? "Metric" : "US/Imperial"); }

class UserInfoRoundTrip : public AppTest, public ::testing::WithParamInterface<Athlete> {};

}  // namespace

TEST_P(UserInfoRoundTrip, EveryValueComesBackAsSaved) {
    const Athlete a = GetParam();
    // What the wizard leaves: name, sex and purpose.
    const qint64 id = addAthlete("Pat", "F");
    UserDb.exec("UPDATE User_Info SET Purpose = 'Weight Loss', Fitness_Goals = 'Weight Loss' WHERE User_ID = ?", {id});
    CurrentUserID = QString::number(id);
    frmMain::instance();
    // NewAthleteMode is set before instance(), so the window opens as for a new athlete, with the
    // unit choice and start date still editable as checked below.
    NewAthleteMode = true;
    expectNewUserNote(responders);
    frmUserInfo* w = frmUserInfo::instance();

    // A new athlete: units open to choose, US/Imperial, lifting in Metric,
    // today's start date, the typical diet and shares of 20 and 80.
    EXPECT_TRUE(w->optMetric[0]->isEnabled());
    // Index 1 of optMetric is US/Imperial and index 0 Metric, as the click below and the stored
    // "kg" confirm.
    EXPECT_TRUE(w->optMetric[1]->isChecked());
    EXPECT_TRUE(w->optWorkoutIn[1]->isChecked());
    EXPECT_TRUE(w->lblStartDate->isEnabled());
    EXPECT_EQ(w->lblStartDate->date(), QDate::currentDate());
    EXPECT_EQ(w->cboDiet->text(), "Typical Diet");
    EXPECT_EQ(w->txtCarbs->text(), "50");
    EXPECT_EQ(w->txtDietLoss->text(), "20");
    EXPECT_EQ(w->txtExerciseLoss->text(), "80");
    EXPECT_EQ(w->cboWeightLoss->listIndex(), -1);
    EXPECT_EQ(w->Combo1->text(), "Weight Loss");
    EXPECT_TRUE(w->optsex[1]->isChecked());

    // Personal
    if (a.metric) {
        w->optMetric[0]->click();
        EXPECT_EQ(w->Label1[5]->text(), "Starting Weight - kg");
    }
    type(w->txtName, "Patricia Lee");
    type(w->txtAge, "34");
    type(w->txtHeight, a.height);
    type(w->txtWeight2, a.weight);
    choose(w->cboFitness, "Good");
    leave(w->cboFitness);
    choose(w->Combo1, "Aerobic Training");
    choose(w->cboDiet, "The Zone (TM)");
    type(w->txtCarbs, "45");
    type(w->txtProtein, "30");
    type(w->txtFat, "25");
    // The pie takes carbs, fat, then protein, so the typed 45, 30 and 25 show as 45, 25, 30.
    EXPECT_EQ(pieValues(w), (std::array<double, 3>{45, 25, 30}));
    type(w->txtPoints, "25");

    // Weight
    type(w->txtTargetWeight, a.goal);
    choose(w->cboFrame, "Medium");  // computes the lean body mass at once
    EXPECT_FALSE(w->txtIdealWeight->text().isEmpty());
    w->cmdBMI->click();
    w->cmdBodyfat->click();
    type(w->txtBodyFatGoal, "24");
    choose(w->cboWeightLoss, a.weeklyLoss);
    type(w->txtDietLoss, "40");
    // The two loss shares are complements: typing 40 for diet leaves 100 - 40 = 60 for exercise.
    EXPECT_EQ(w->txtExerciseLoss->text(), "60");
    EXPECT_FALSE(w->lblCals->text().isEmpty());

    // Nutrition
    type(w->txtMeal, "Late Snack");
    w->txtMealStartTime->setText("9:30 PM");
    w->chkShowMeal->setChecked(true);
    w->cmdAddMeal->click();
    w->SSCommand2->click();  // goals from the RDA, then two of our own
    w->SS1->setText(2, 5, "35");
    w->SS1->setText(3, 4, "30");

    // Strength/Exercise
    choose(w->cboStrength, "Intermediate");
    w->optWorkoutIn[0]->click();
    w->chkPrefill->setChecked(true);
    type(w->txtInt[2], "2.5");

    // Heart Rate
    choose(w->cboHRM, "Polar");
    type(w->txtRHR, "60");
    type(w->txtMHR, "190");
    w->cmdCalculate->click();
    // With maximum 190 and resting 60 the reserve is 130: 130 × 0.52 + 60 = 127.6 shows as 128,
    // and Good's lower training rate is 130 × 0.70 + 60 = 151.
    EXPECT_EQ(w->txtZ1[1]->text(), "128");
    EXPECT_EQ(w->txtTrainingHR[0]->text(), "151");

    // Every shown value is snapshotted by name before saving, so the reopened window can be
    // compared field by field. The size check catches a snapshot that picked up only a few
    // controls.
    const QMap<QString, QString> before = shownValues(w);
    EXPECT_GT(before.size(), 140);
    for (const char* computed : {"txtBMR", "txtBMI", "txtIdealWeight", "txtBodyfat", "lblCals", "lblExercise"})
        EXPECT_NE(before.value(computed).toDouble(), 0.0) << computed;
    responders.expectMessage("New Athlete Information Saved.");
    // The first weigh-in follows, showing the one just written.
    responders.expectModal("frmWeighIn", [](QDialog* d) {
        EXPECT_TRUE(d->findChild<QPushButton*>("cmdDelete")->isEnabled());
        d->close();
        return int(QDialog::Accepted);
    });
    // A new athlete's save shows its message, then the first weigh-in dialog, then unloads this
    // window and loads the planner, as the checks after it confirm.
    w->cmdSave->click();
    EXPECT_FALSE(NewAthleteMode);
    EXPECT_FALSE(frmUserInfo::isLoaded());
    EXPECT_TRUE(frmSched2::isLoaded());
    EXPECT_EQ(CurrentUserName, "Patricia Lee");
    EXPECT_EQ(frmMain::instance()->windowTitle(), "Verbeno Patricia Lee");

    // The first weigh-in holds what was saved, dated today.
    const db::Rows weighIns = UserDb.select("SELECT * FROM WeighIn WHERE User_ID = ?", {QString::number(id)});
    ASSERT_EQ(weighIns.size(), 1);
    EXPECT_EQ(weighIns.first().text("Date"), txt::isoDate(QDate::currentDate()));
    EXPECT_EQ(weighIns.first().text("weight"), a.weight);
    EXPECT_EQ(weighIns.first().text("Condition"), "Good");
    const db::Rows users = UserDb.select("SELECT * FROM User_Info WHERE User_ID = ?", {id});
    const db::Row u = users.first();
    EXPECT_EQ(u.text("personal_measurements"), a.metric ? "kg" : "lbs");
    // optWorkoutIn[0] was clicked, so lifting is stored in "lbs" whichever system the body figures
    // use.
    EXPECT_EQ(u.text("Workout_In"), "lbs");
    // The stored calorie target is the BMR less the stored daily diet calories.
    EXPECT_EQ(u.integer("TargetCals"), u.integer("BMR") - u.integer("DietCalsPerDay"));

    // Open again, as from the Athlete menu.
    frmUserInfo* again = frmUserInfo::instance();
    // The saved window was unloaded, so instance() builds a new one that reads everything back
    // from the database.
    ASSERT_NE(again, w);
    const QMap<QString, QString> after = shownValues(again);
    for (auto it = before.begin(); it != before.end(); ++it)
        EXPECT_EQ(after.value(it.key()).toStdString(), it.value().toStdString()) << it.key().toStdString();
    // Once the first save is done, the unit choice and the start date are fixed.
    EXPECT_FALSE(again->optMetric[0]->isEnabled());
    EXPECT_FALSE(again->lblStartDate->isEnabled());
    // Seven slots: the six seeded ones plus the added one. Stored times come back zero-padded in
    // 12-hour form.
    EXPECT_EQ(again->lstMeals->listCount(), 7);
    EXPECT_EQ(again->lstMeals->list(6), "Late Snack\t09:30 PM\tYes");
    EXPECT_EQ(again->lstMeals->list(0), "Breakfast\t07:00 AM\tYes");
}

// The US run uses 66 and 150 with a weekly loss of 1, the metric run 168 and 68 with .5. The third
// argument names each run in the test list.
INSTANTIATE_TEST_SUITE_P(BothUnits, UserInfoRoundTrip,
                         ::testing::Values(Athlete{false, "66", "150", "140", "1"},
                                           Athlete{true, "168", "68", "63", ".5"}),
                         [](const auto& info) { return info.param.metric ? "Metric" : "USImperial"; });
