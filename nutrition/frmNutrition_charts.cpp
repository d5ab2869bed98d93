// The pies of the nutrition log: the selected library food's split, and the
// value tips of the three pies.

#include "nutrition/frmNutrition.h"

#include "base/failure.h"
#include "base/globals.h"
#include "nutrition/nutrientgrid.h"
#include "nutrition/nutritiondata.h"
#include "platform/buttons/togglegroup.h"
#include "platform/chart/chart.h"
#include "platform/chart/charttip.h"
#include "platform/lists/listbox.h"
#include "platform/text/numtext.h"

#include <QPushButton>
#include <QTimer>

void frmNutrition::ShowFoodPie() {
    if (dailyTotalsSelected() || list1->listIndex() < 0) {
        cmdAdd->setEnabled(false);
        return;
    }
    cmdAdd->setEnabled(true);
    const bool savedMeals = ribbons_->value(1);
    cmdDelMeal->setEnabled(savedMeals);
    nutrition::setMacroPie(Chart, {chart::Hole, chart::Hole, chart::Hole});
    // A saved meal has no split of its own.
    if (savedMeals) return;
    try {
        if (const auto pie = nutrition::libraryFoodPie(MainDb, list1->itemData(list1->listIndex())))
            nutrition::setMacroPie(Chart, *pie);
    } catch (const std::exception& e) {
        ShowFailure(e);
    }
}

void frmNutrition::ShowChartTip(chart::Chart* pie, QTimer* timer, int anchorCode, const QPoint& pos) {
    chart::showTip(pie, timer, pos, {.anchorCode = anchorCode});
}

void frmNutrition::HideChartTip(chart::Chart* pie, QTimer* timer) { chart::hideTip(pie, timer); }
