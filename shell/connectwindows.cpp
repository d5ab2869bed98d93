#include "shell/connectwindows.h"

#include "body/frmWeighIn.h"
#include "body/frmWellness.h"
#include "planner/activitywindows.h"
#include "shell/Calculator.h"

void ConnectWindows() {
    [[maybe_unused]] planner::ActivityWindows& w = planner::activityWindows();
    // One line per window, e.g. w.nutrition = [] { ShowNutrition(); };
    w.weighIn = [] { ShowWeighIn(); };
    w.wellness = [] { ShowWellness(); };
    frmWeighIn::calculatorOpener() = [] { ShowCalculatorModal(); };
}
