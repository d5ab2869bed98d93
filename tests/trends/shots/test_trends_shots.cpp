// Pictures of the trend charts over a generated year: each area's Graph
// sub-tab with a measure that shows its filter or detail list, one as bars,
// and the main Graph tab with the four twins.

#include "base/globals.h"
#include "harness.h"
#include "planner/planner.h"
#include "platform/edits/dateedit.h"
#include "platform/lists/combobox.h"
#include "platform/lists/listbox.h"
#include "platform/tabs/tabstrip.h"
#include "shell/frmMain.h"
#include "summary/frmDailySummary.h"
#include "tools/generate/generator.h"
#include "trends/trendcharts.h"

#include <QApplication>
#include <QToolButton>

TEST_F(AppTest, TrendChartPictures) {
    generate::Options o;
    o.home = folder();
    o.athletes = 1;
    o.years = 1;
    o.seed = 5;
    o.last = QDate(2026, 3, 31);
    o.libraryFoods = 0;
    generate::run(o);
    signIn(UserDb.scalar("SELECT max(User_ID) FROM User_Info").toLongLong());
    frmMain::instance();
    SetSelectedDay(o.last);
    responders.expectModal("frmDailySummary", [&](QDialog* d) {
        auto* f = static_cast<frmDailySummary*>(d);
        trends::TrendCharts* t = trends::TrendCharts::of(*f);
        for (int a = 0; a < 4; ++a) t->startBox[a]->setValue(QDate(2025, 4, 1));
        auto shot = [&](int mainTab, tabs::TabStrip* strip, int sub, const char* name) {
            f->TotalsTab->setSelectedTab(mainTab);
            if (strip) strip->setSelectedTab(sub);
            QApplication::processEvents();
            saveShot(f, QString::fromLatin1(name));
        };
        t->lstNutritionDetail->setListIndex(1);  // Calories
        shot(2, f->tabNutrition, 3, "trends_1_nutrition_calories");
        t->cboNutritionGraph->setListIndex(1);
        shot(2, f->tabNutrition, 3, "trends_1b_nutrition_water");
        t->lstExerciseDetail->setListIndex(9);  // Speed - Actual
        shot(3, f->tabExercise, 2, "trends_2_exercise_speed");
        f->cboStrengthChartType->setListIndex(0);  // bars
        shot(4, f->tabStrength, 2, "trends_3_strength_calories_bars");
        f->cboStrengthGraph->setListIndex(2);  // Duration
        shot(4, f->tabStrength, 2, "trends_3b_strength_duration_bars");
        f->cboWellnessGraph->setListIndex(3);  // Wakeup Time
        shot(5, f->tabWellness, 4, "trends_4_wellness_wakeup");
        f->cboWellness->setListIndex(1);  // Readings
        shot(5, f->tabWellness, 4, "trends_4b_wellness_readings");
        shot(6, nullptr, 0, "trends_5_graph_tab");
        // One day: its point as a marker; a day without entries says so.
        f->cboWellness->setListIndex(0);
        f->cboWellnessGraph->setListIndex(2);  // Hours of Sleep
        for (int a = 0; a < 4; ++a) t->startBox[a]->setValue(QDate(2026, 3, 31));
        shot(5, f->tabWellness, 4, "trends_6_wellness_one_day");
        f->cboStrengthChartType->setListIndex(1);
        for (int a = 0; a < 4; ++a) t->startBox[a]->setValue(QDate(2026, 4, 10));
        for (int a = 0; a < 4; ++a) t->endBox[a]->setValue(QDate(2026, 4, 20));
        shot(4, f->tabStrength, 2, "trends_7_strength_no_entries");
        shot(6, nullptr, 0, "trends_7b_graph_tab_no_entries");
        f->close();
        return int(QDialog::Accepted);
    });
    frmMain::instance()->toolButton(9)->click();
}
