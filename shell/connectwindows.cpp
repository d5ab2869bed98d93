#include "shell/connectwindows.h"

#include "nutrition/frmNutrition.h"
#include "planner/activitywindows.h"

void ConnectWindows() {
    planner::ActivityWindows& w = planner::activityWindows();
    // One line per window.
    w.nutrition = [] { ShowNutrition(); };
}
