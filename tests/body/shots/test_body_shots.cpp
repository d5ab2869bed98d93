// Pictures of the weigh-in and wellness windows and their charts.

#include "base/globals.h"
#include "body/frmWeighIn.h"
#include "body/frmWellness.h"
#include "body/wellnessdata.h"
#include "harness.h"
#include "planner/planner.h"
#include "platform/chart/chart.h"
#include "platform/edits/dateedit.h"
#include "platform/lists/combobox.h"
#include "platform/tabs/tabstrip.h"
#include "shell/frmMain.h"

#include <QApplication>

// Seeds an athlete with two-weekly body data, then opens the weigh-in and wellness windows on
// their tabs and saves a picture of each view.
TEST_F(AppTest, BodyWindowPictures) {
    const qint64 id = addAthlete("Pat Lee", "F");
    UserDb.exec("UPDATE User_Info SET age = 34, Height = 166.5, personal_measurements = 'kg', TargetWeight = 60, "
                "IdealWeight = 48.5, Current_Condition = 'Very Good' WHERE User_ID = ?", {id});
    signIn(id);
    const QString user = QString::number(id);
    // d runs 0, 3, … 39, which gives 14 days; that is the point count both charts are expected to
    // show.
    for (int d = 0; d <= 39; d += 3) {
        body::WeighInEntry e;
        e.weight = 66 - d * 0.11;
        e.height = 166.5;
        e.girths = {35, 110.5, 96, 84, 80.5 - d * 0.1, 101, 29, 29.5, 25, 25.5, 58, 58.5, 37, 37.5};
        e.skinfolds = {12, 22.5, 18, 25, 15, 16, 11};
        e.bodyFat = 26.35;
        e.bmi = 23.787;
        e.vo2 = 41.5;
        e.bmrText = "1352";
        e.condition = "Very Good";
        e.bodyFatMethod = "Calipers";
        // Only the last weigh-in, on 9 April, carries a photo, and that is the day the windows
        // open on.
        e.photo = d == 39 ? file("WeighIn.jpg") : QString();
        body::saveWeighIn(UserDb, user, QDate(2025, 3, 1).addDays(d), e, {34, 105, 92, 80, 72, 98, 30, 30, 26, 26, 56, 56, 37, 37, 60, 22});
        body::WellnessRecord r;
        // feelWell follows the parity of d, and a reason is given only on the days it is false.
        r.feelWell = d % 2 == 0;
        r.feelWellReason = d % 2 ? "Sore legs after the long run" : "";
        r.accomplish = true;
        r.sleep = 6.5 + (d % 5) * 0.5;
        r.wakeup = "6:30 AM";
        body::saveWellness(UserDb, user, QDate(2025, 3, 1).addDays(d), r);
        body::WellnessEntry rhr;
        rhr.name = "Resting Heart Rate - bpm";
        rhr.time = "6:35 AM";
        rhr.value = 52 + d % 4;
        body::addEntry(UserDb, user, QDate(2025, 3, 1).addDays(d), rhr);
    }
    body::WellnessEntry bp;
    bp.name = "Blood Pressure - sys/dias";
    bp.time = "12:45 PM";
    bp.value = 118;
    body::addEntry(UserDb, user, QDate(2025, 4, 9), bp);
    body::WellnessEntry med;
    med.type = body::EntryType::Medication;
    med.name = "Ibuprofen";
    med.time = "10:00 PM";
    med.dose = "200 mg with food";
    body::addEntry(UserDb, user, QDate(2025, 4, 9), med);
    // 1 March plus 39 days is 9 April: the last weigh-in, and the day of the blood pressure and
    // medication entries.
    SetSelectedDay(QDate(2025, 4, 9));

    frmMain::instance()->show();
    frmWeighIn* w = frmWeighIn::instance();
    w->show();
    QApplication::processEvents();
    saveShot(w, "weighin_1_weighin");
    w->SSActiveTabs1->setSelectedTab(2);
    QApplication::processEvents();
    saveShot(w, "weighin_2_photo");
    w->SSActiveTabs1->setSelectedTab(3);
    w->cboGraph->setListIndex(7);  // Waist
    QApplication::processEvents();
    // Moving the pointer onto point 9 of series 1 brings up the value tip before the History
    // picture is taken.
    emit w->Graph1->mouseMoved(w->Graph1->pointPosition(1, 9).toPoint());
    QApplication::processEvents();
    saveShot(w, "weighin_3_history");
    EXPECT_EQ(w->Graph1->pointCount(1), 14);
    w->close();

    frmWellness* f = frmWellness::instance();
    f->show();
    QApplication::processEvents();
    saveShot(f, "wellness_1_wellness");
    f->Tab1->setSelectedTab(2);
    // Starting the range on 1 March takes in every seeded day, so all 14 resting heart rate
    // readings appear on the chart.
    f->txtStartDate->setValue(QDate(2025, 3, 1));
    f->cboGraph->setListIndex(11);  // resting heart rate
    QApplication::processEvents();
    emit f->Graph1->mouseMoved(f->Graph1->pointPosition(1, 4).toPoint());
    QApplication::processEvents();
    saveShot(f, "wellness_2_history");
    EXPECT_EQ(f->Graph1->pointCount(1), 14);
}
