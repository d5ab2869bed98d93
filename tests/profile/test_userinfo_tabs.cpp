// The athlete information window's heart-rate tab, pulse countdown, burn
// rates, meal slots and muscle groups, driven through their controls.

#include "platform/edits/timeedit.h"
#include "platform/messages/messages.h"
#include "userinfo_support.h"

#include <QPushButton>
#include <QTimer>

using namespace userinfo_test;

TEST_F(UserInfoTest, HeartRateZonesFromCalculate) {
    athlete("age = 40, sex = 'M'");
    frmUserInfo* w = open();
    // No heart-rate row yet: default bounds, 220 - age, no resting rate.
    const char* defaults[] = {"115", "140", "141", "160", "161", "170", "171", "180", "181", "190"};
    for (int i = 0; i < 10; ++i) EXPECT_EQ(w->txtZ1[i]->text(), defaults[i]);
    EXPECT_EQ(w->txtMHR->text(), "180");
    // Calculate stays disabled until a resting rate is typed.
    EXPECT_FALSE(w->cmdCalculate->isEnabled());

    type(w->txtRHR, "60");
    EXPECT_TRUE(w->cmdCalculate->isEnabled());
    type(w->txtMHR, "190");
    choose(w->cboFitness, "Good");
    w->cmdCalculate->click();
    // The reserve is 190 - 60 = 130, and each bound is 130 × share + 60: 0.40 gives 112, 0.52
    // gives 127.6 → 128, 0.64 gives 143.2 → 143, 0.76 gives 158.8 → 159, 0.88 gives 174.4 → 174.
    // Each zone starts where the one below ends.
    const char* bounds[] = {"112", "128", "128", "143", "143", "159", "159", "174", "174", "190"};
    for (int i = 0; i < 10; ++i) EXPECT_EQ(w->txtZ1[i]->text(), bounds[i]) << i;
    const char* captions[] = {"(40-52%)", "(52-64%)", "(64-76%)", "(76-88%)", "(88-100%)"};
    for (int k = 0; k < 5; ++k) EXPECT_EQ(w->lblZone[k]->text(), captions[k]);
    // Good's training rates are 130 × 0.70 + 60 = 151 and 130 × 0.80 + 60 = 164.
    EXPECT_EQ(w->txtTrainingHR[0]->text(), "151");
    EXPECT_EQ(w->txtTrainingHR[1]->text(), "164");
    EXPECT_EQ(w->lblTrainingHR[0]->text(), "Lower - 70%");
    EXPECT_EQ(w->lblTrainingHR[1]->text(), "Upper - 80%");

    choose(w->cboFitness, "Poor");
    w->cmdCalculate->click();
    // Poor lowers the upper share to 65 %: 130 × 0.65 + 60 = 144.5, shown with its half.
    EXPECT_EQ(w->txtTrainingHR[1]->text(), "144.5");
    EXPECT_EQ(w->lblTrainingHR[1]->text(), "Upper - 65%");

    // Edited bounds relabel only their own zone; no lower limit above 100.
    type(w->txtZ1[0], "50");
    // A bound of 50 is below the resting rate; (50 - 60) / 130 is negative and the caption shows 0
    // %.
    EXPECT_EQ(w->lblZone[0]->text(), "(0-52%)");
    type(w->txtZ1[9], "197");
    // (197 - 60) / 130 = 1.054 is shown as 105 %, while the zone below keeps its caption.
    EXPECT_EQ(w->lblZone[4]->text(), "(88-105%)");
    EXPECT_EQ(w->lblZone[3]->text(), "(76-88%)");
    EXPECT_EQ(w->txtZ1[0]->toolTip(), "(Maximum Heart Rate - Resting Heart Rate) x  0.40 +  Resting Heart Rate");

    // Limits of the two rates; the training fields take no keys.
    type(w->txtRHR, "300");
    // Both rates are capped at 250.
    EXPECT_EQ(w->txtRHR->text(), "250");
    type(w->txtMHR, "300");
    EXPECT_EQ(w->txtMHR->text(), "250");
    QTest::keyClicks(w->txtTrainingHR[0], "9");
    EXPECT_EQ(w->txtTrainingHR[0]->text(), "125");
    type(w->txtRHR, "0");
    // A resting rate of 0 counts as none and disables Calculate again.
    EXPECT_FALSE(w->cmdCalculate->isEnabled());
}

TEST_F(UserInfoTest, MaximumRateRulesAndCalculateRefusals) {
    // Typing an age sets 220 - age at once; Calculate keeps a non-zero maximum.
    athlete("age = 52, sex = 'M'");
    frmUserInfo* w = open();
    type(w->txtAge, "40");
    EXPECT_EQ(w->txtMHR->text(), "180");
    type(w->txtRHR, "60");
    choose(w->cboFitness, "Fair");
    w->cmdCalculate->click();
    EXPECT_EQ(w->txtMHR->text(), "180");
    // A maximum of 0 takes the saved age (52), not the one on screen.
    type(w->txtAge, "30");
    type(w->txtMHR, "0");
    w->cmdCalculate->click();
    // 172 is neither 220 - 52 = 168 nor based on the 30 on screen, so Calculate works a zero
    // maximum out from the saved age by its own rule.
    EXPECT_EQ(w->txtMHR->text(), "172");
    w->close();

    struct Case {
        const char* sets;
        const char* sex;
        const char* expected;
    } women[] = {{"age = 25", "F", "192"}, {"age = 35", "F", "184"}};
    for (const Case& c : women) {
        athlete(c.sets, c.sex);
        w = open();
        type(w->txtRHR, "60");
        type(w->txtMHR, "0");
        choose(w->cboFitness, "Good");
        w->cmdCalculate->click();
        EXPECT_EQ(w->txtMHR->text(), c.expected) << c.sets;
        w->close();
    }

    athlete();  // no saved age
    w = open();
    type(w->txtRHR, "60");
    responders.expectMessage("In order to set up Heart Rate Zones, your age must be supplied.");
    w->cmdCalculate->click();
    // The age refusal is an OK-only box with the exclamation icon.
    EXPECT_EQ(responders.messages().back().buttons, msg::OkOnly | msg::Exclamation);
    type(w->txtAge, "30");
    w->txtRHR->setText(" ");
    // A resting rate of one space disables the button, so the handler is called directly to reach
    // its own check.
    EXPECT_FALSE(w->cmdCalculate->isEnabled());
    // The handler checks the resting rate itself as well.
    responders.expectMessage("In order to set up Heart Rate Zones, your resting heart rate must be supplied.");
    w->cmdCalculate_Click();
    type(w->txtRHR, "60");
    // Age and resting rate are present but no condition is chosen, so the refusal points to the
    // Personal tab.
    responders.expectMessage("Please select your condition from the Personal tab");
    w->cmdCalculate->click();
    EXPECT_EQ(w->txtZ1[0]->text(), "115");  // the zones stay
}

TEST_F(UserInfoTest, CountdownRunsDownBeepsOnceAndResets) {
    athlete();
    frmUserInfo* w = open();
    choose(w->cboSetTimer, "30 sec");
    EXPECT_EQ(w->lblCountDown->text(), "30");
    w->cmdGo[0]->click();
    EXPECT_TRUE(w->tmrHR->isActive());
    // The count steps once a second.
    EXPECT_EQ(w->tmrHR->interval(), 1000);
    EXPECT_TRUE(w->cmdGo[0]->isHidden());
    EXPECT_FALSE(w->cmdGo[1]->isHidden());
    // The handler is called directly for each tick. Thirty ticks bring 30 to 0 with no beep; the
    // next tick beeps once, resets the label to the chosen length and stops the timer.
    for (int i = 0; i < 30; ++i) w->tmrHR_Timer();
    EXPECT_EQ(w->lblCountDown->text(), "0");
    EXPECT_EQ(responders.beeps(), 0);
    w->tmrHR_Timer();
    EXPECT_EQ(responders.beeps(), 1);
    EXPECT_EQ(w->lblCountDown->text(), "30");
    EXPECT_FALSE(w->tmrHR->isActive());
    EXPECT_FALSE(w->cmdGo[1]->isHidden());  // "Stop" stays until clicked
    w->cmdGo[1]->click();
    EXPECT_FALSE(w->cmdGo[0]->isHidden());

    // Stop during a count, and a new length during a count.
    w->cmdGo[0]->click();
    for (int i = 0; i < 5; ++i) w->tmrHR_Timer();
    EXPECT_EQ(w->lblCountDown->text(), "25");
    // Choosing a new length mid-count restarts the count at 15 and keeps the timer running; Stop
    // then resets it to 15 without a beep.
    choose(w->cboSetTimer, "15 sec");
    EXPECT_EQ(w->lblCountDown->text(), "15");
    EXPECT_TRUE(w->tmrHR->isActive());
    w->tmrHR_Timer();
    EXPECT_EQ(w->lblCountDown->text(), "14");
    w->cmdGo[1]->click();
    EXPECT_EQ(w->lblCountDown->text(), "15");
    EXPECT_FALSE(w->tmrHR->isActive());
    EXPECT_EQ(responders.beeps(), 1);
}

TEST_F(UserInfoTest, BurnRatesAreSeededOnFirstOpeningAndSavedOnlyBySave) {
    const qint64 id = athlete("age = 30, CurrentWeight = 180");
    frmUserInfo* w = open();
    // The first opening seeds ten rates, from 1.2 for the first to 5.7 for the tenth.
    EXPECT_EQ(count("SELECT count(*) FROM Intensity WHERE User_ID = ?", {id}), 10);
    EXPECT_EQ(w->txtInt[0]->text(), "1.2");
    EXPECT_EQ(w->txtInt[9]->text(), "5.7");
    type(w->txtInt[3], "-3");
    // A negative rate is clamped to 0.
    EXPECT_EQ(w->txtInt[3]->text(), "0");
    type(w->txtInt[4], "9");
    w->close();  // unsaved: the stored rates stay
    EXPECT_DOUBLE_EQ(UserDb.scalar("SELECT \"Value\" FROM Intensity WHERE User_ID = ? AND Intensity = 5", {id})
                         .toDouble(),
                     3.2);
    EXPECT_EQ(count("SELECT count(*) FROM Intensity WHERE User_ID = ?", {id}), 10);

    w = open();
    type(w->txtInt[4], "9");
    // SSCommand1 puts the stored 3.2 back in place of the unsaved 9.
    w->SSCommand1->click();
    EXPECT_EQ(w->txtInt[4]->text(), "3.2");
    type(w->txtInt[0], "1.5");
    responders.expectMessage("Information Saved.");
    w->cmdSave->click();
    // Only the save writes the edited rate of 1.5.
    EXPECT_DOUBLE_EQ(UserDb.scalar("SELECT \"Value\" FROM Intensity WHERE User_ID = ? AND Intensity = 1", {id})
                         .toDouble(),
                     1.5);
}

TEST_F(UserInfoTest, MealSlotsAddUpdateMoveAndDeleteAtOnce) {
    const qint64 id = athlete();
    frmUserInfo* w = open();
    ASSERT_EQ(w->lstMeals->listCount(), 6);
    EXPECT_EQ(w->lstMeals->list(0), "Breakfast\t7:00AM\tYes");  // as written on seeding
    EXPECT_FALSE(w->cmdDelMeal->isEnabled());
    EXPECT_FALSE(w->cmdAddMeal->isEnabled());

    type(w->txtMeal, "   ");
    w->txtMealStartTime->setText("9:30 PM");
    EXPECT_FALSE(w->cmdAddMeal->isEnabled());  // blanks are no name
    type(w->txtMeal, " Late ");
    EXPECT_TRUE(w->cmdAddMeal->isEnabled());
    w->cmdAddMeal->click();
    ASSERT_EQ(w->lstMeals->listCount(), 7);
    // The name is trimmed, the time kept as typed, and the slot shows "No" because chkShowMeal was
    // not ticked.
    EXPECT_EQ(w->lstMeals->list(6), "Late\t9:30 PM\tNo");
    const qint64 lateId = w->lstMeals->itemData(6);
    // The new slot is stored at position 6, the value this query returns.
    EXPECT_EQ(count("SELECT \"Position\" FROM setup_meals WHERE Meal_ID = ? AND meal = 'Late'", {lateId}), 6);
    EXPECT_FALSE(w->cmdAddMeal->isEnabled());
    EXPECT_EQ(w->txtMeal->text(), "");

    // Selecting loads the fields; Add/Update rewrites the row in place.
    w->lstMeals->setListIndex(2);
    EXPECT_EQ(w->txtMeal->text(), "Lunch");
    EXPECT_TRUE(w->chkShowMeal->isChecked());
    EXPECT_TRUE(w->cmdMealUp->isEnabled());
    const qint64 lunchId = w->lstMeals->itemData(2);
    type(w->txtMeal, "Dinner");
    w->chkShowMeal->setChecked(false);
    w->cmdAddMeal->click();
    EXPECT_EQ(w->lstMeals->list(2), "Dinner\t12:00 PM\tNo");
    // Updating keeps the slot's Meal_ID and its place in the list.
    EXPECT_EQ(w->lstMeals->itemData(2), lunchId);
    EXPECT_EQ(UserDb.scalar("SELECT meal FROM setup_meals WHERE Meal_ID = ?", {lunchId}).toString(), "Dinner");

    // Delete a middle slot (a gap stays), then a move renumbers every slot.
    w->lstMeals->setListIndex(3);
    w->cmdDelMeal->click();
    EXPECT_EQ(w->lstMeals->listCount(), 6);
    EXPECT_FALSE(w->cmdDelMeal->isEnabled());
    // Deleting slot 3 leaves no row at position 3; the gap stays until a move.
    EXPECT_EQ(count("SELECT count(*) FROM setup_meals WHERE User_ID = ? AND \"Position\" = 3", {id}), 0);
    w->lstMeals->setListIndex(5);
    // Down is disabled on the last slot.
    EXPECT_FALSE(w->cmdMealDown->isEnabled());
    w->cmdMealUp->click();
    // Moving up keeps the slot selected one place higher. Afterwards positions run 0 to 5 in list
    // order, matching each item's Meal_ID.
    EXPECT_EQ(w->lstMeals->listIndex(), 4);
    EXPECT_EQ(w->lstMeals->itemData(4), lateId);
    const db::Rows rows =
        UserDb.select("SELECT Meal_ID, \"Position\" FROM setup_meals WHERE User_ID = ? ORDER BY \"Position\"", {id});
    ASSERT_EQ(rows.size(), 6);
    for (int k = 0; k < 6; ++k) {
        EXPECT_EQ(rows[k].integer(1), k);
        EXPECT_EQ(rows[k].integer(0), w->lstMeals->itemData(k));
    }

    // Refusals: a slot with foods, and the last slot.
    UserDb.exec("INSERT INTO daily_nutrition (User_ID, \"Date\", Meal_ID) VALUES (?, '2024-01-01', ?)",
                {QString::number(id), lateId});
    w->lstMeals->setListIndex(4);
    responders.expectMessage("This meal has foods saved with it.  Please delete the foods before removing this meal.");
    // A slot that daily_nutrition refers to is refused, and the list keeps its six slots.
    w->cmdDelMeal->click();
    EXPECT_EQ(w->lstMeals->listCount(), 6);
    // Only the Late slot is left, so the last-slot refusal can be reached after reopening.
    UserDb.exec("DELETE FROM setup_meals WHERE User_ID = ? AND Meal_ID <> ?", {id, lateId});
    w->close();
    w = open();
    ASSERT_EQ(w->lstMeals->listCount(), 1);
    EXPECT_EQ(w->lstMeals->list(0), "Late\t09:30 PM\tNo");  // stored times in the 12-hour form
    w->lstMeals->setListIndex(0);
    responders.expectMessage("You must have at least one meal per day.");
    w->cmdDelMeal->click();
}

TEST_F(UserInfoTest, MuscleGroupsAreSharedAndGuarded) {
    athlete();
    frmUserInfo* w = open();
    const int listed = w->lstGroups->listCount();
    EXPECT_GT(listed, 5);
    EXPECT_FALSE(w->cmdAddMuscleGroup->isEnabled());
    type(w->txtMuscleGroup, "  ");
    EXPECT_TRUE(w->cmdAddMuscleGroup->isEnabled());  // blanks count
    type(w->txtMuscleGroup, "  Adductors ");
    responders.expectMessage("Muscle Group Added.");
    w->cmdAddMuscleGroup->click();
    // The group is stored trimmed and shown at once at its alphabetical place, index 1 here.
    EXPECT_EQ(w->lstGroups->list(1), "Adductors");  // at its alphabetical place at once
    EXPECT_EQ(w->txtMuscleGroup->text(), "");
    EXPECT_FALSE(w->cmdAddMuscleGroup->isEnabled());
    EXPECT_EQ(MainDb.scalar("SELECT count(*) FROM muscle_groups WHERE \"Group\" = 'Adductors'").toInt(), 1);

    type(w->txtMuscleGroup, "adductors");
    responders.expectMessage("This Muscle Group already exists.");
    // The duplicate check ignores case, and the refused text stays in the box.
    w->cmdAddMuscleGroup->click();
    EXPECT_EQ(w->txtMuscleGroup->text(), "adductors");

    MainDb.exec("INSERT INTO strength_exercises (muscle_group, exercise) VALUES ('Adductors', 'Side Lunge')");
    w->lstGroups->setListIndex(1);
    EXPECT_TRUE(w->cmdDelMuscleGroup->isEnabled());
    responders.expectMessage("This Muscle Group is currently associated with an exercise.");
    // A group named by any strength exercise is refused, and the list keeps its length.
    w->cmdDelMuscleGroup->click();
    EXPECT_EQ(w->lstGroups->listCount(), listed + 1);

    MainDb.exec("DELETE FROM strength_exercises");
    w->lstGroups->setListIndex(1);
    w->cmdDelMuscleGroup->click();
    EXPECT_EQ(w->lstGroups->listCount(), listed);
    // After a deletion no group is selected and Delete is disabled.
    EXPECT_EQ(w->lstGroups->listIndex(), -1);
    EXPECT_FALSE(w->cmdDelMuscleGroup->isEnabled());
    EXPECT_EQ(MainDb.scalar("SELECT count(*) FROM muscle_groups WHERE \"Group\" = 'Adductors'").toInt(), 0);
}
