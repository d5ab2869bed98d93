// Pictures of the five tabs of the athlete information window.

#include "shell/frmMain.h"
#include "base/globals.h"
#include "harness.h"
#include "platform/lists/combobox.h"
#include "platform/tabs/tabstrip.h"
#include "profile/frmUserInfo.h"

#include <QApplication>

TEST_F(AppTest, UserInfoTabsPictures) {
    const qint64 id = addAthlete("Pat Lee", "F");
    // The longest texts the summary and the fields take in practice.
    UserDb.exec("UPDATE User_Info SET age = 34, Height = 166.5, CurrentWeight = 150.25, TargetWeight = 140, "
                "WeightLossPerWeek = 1.75, Current_Condition = 'Very Good', FrameSize = 'Medium', BMR = 3456, "
                "BMI = 24.208, IdealWeight = 104.53, BodyFat = 20.25, TargetBodyFat = 18, DietLoss = 50, "
                "ExerciseLoss = 50, personal_measurements = 'kg', Purpose = 'Sports Training-Pro', "
                "StrengthLevel = 'Intermediate', TargetCals = 2000, DietName = 'Carbohydrate Addicts (TM)', "
                "Carbs = 40, protein = 40, Fat = 20 "
                "WHERE User_ID = ?", {id});
    UserDb.exec("INSERT INTO hrm_info (User_ID, hr_model, RESTING_HR, MAXIMUM_HR, traininglower, trainingupper, "
                "Z1Lower, Z1Upper, Z2Lower, Z2Upper, Z3Lower, Z3Upper, Z4Lower, Z4Upper, Z5Lower, Z5Upper) "
                "VALUES (?, 'Polar', 60, 190, 151, 164, 112, 128, 128, 143, 143, 159, 159, 174, 174, 190)",
                {QString::number(id)});
    signIn(id);
    frmMain::instance()->show();
    frmUserInfo* w = frmUserInfo::instance();
    w->show();
    QApplication::processEvents();
    const char* names[] = {"personal", "weight", "nutrition", "strength", "heartrate"};
    for (int tab = 1; tab <= 5; ++tab) {
        w->SSActiveTabs1->setSelectedTab(tab);
        QApplication::processEvents();
        saveShot(w, QStringLiteral("userinfo_%1_%2").arg(tab).arg(names[tab - 1]));
    }
    EXPECT_EQ(w->SSActiveTabs1->tabCount(), 5);
}

// The Weight tab of an athlete with a goal weight but no BMR and no weekly
// loss the list holds: the summary says the BMR is missing and how to get one.
TEST_F(AppTest, UserInfoWeightWithoutABmrPicture) {
    const qint64 id = addAthlete("Sam Reed");
    UserDb.exec("UPDATE User_Info SET age = 30, Height = 70, CurrentWeight = 180, TargetWeight = 170, "
                "WeightLossPerWeek = 3, DietLoss = 50, ExerciseLoss = 50 WHERE User_ID = ?",
                {id});
    signIn(id);
    frmMain::instance()->show();
    frmUserInfo* w = frmUserInfo::instance();
    w->show();
    w->SSActiveTabs1->setSelectedTab(2);
    QApplication::processEvents();
    saveShot(w, QStringLiteral("userinfo_2b_weight_no_bmr"));
    w->cboWeightLoss->setListIndex(6);  // "1.75", the longest entry
    QApplication::processEvents();
    saveShot(w, QStringLiteral("userinfo_2c_weight_no_bmr_weekly"));
    w->close();
}
