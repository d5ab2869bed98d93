// Pictures of the five tabs of the athlete information window.

#include "core/frmMain.h"
#include "core/globals.h"
#include "harness.h"
#include "platform/tabs/tabstrip.h"
#include "profile/frmUserInfo.h"

#include <QApplication>

// Gives a signed-in athlete enough stored figures for every tab to show values. It then selects
// tabs 1 to 5 in turn, letting events run, and saves a picture of each, named by its number and
// the matching entry of names.
TEST_F(AppTest, UserInfoTabsPictures) {
    const qint64 id = addAthlete("Pat Lee", "F");
    UserDb.exec("UPDATE User_Info SET age = 34, Height = 66, CurrentWeight = 150, TargetWeight = 140, "
                "WeightLossPerWeek = 1, Current_Condition = 'Good', FrameSize = 'Medium', BMR = 1500 "
                "WHERE User_ID = ?", {id});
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
