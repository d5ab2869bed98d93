#include "shell/connectwindows.h"

#include "planner/activitywindows.h"
#include "strength/frmStrengthLog.h"

void ConnectWindows() {
    planner::ActivityWindows& w = planner::activityWindows();
    // One line per window, e.g. w.nutrition = [] { ShowNutrition(); };
    w.strengthLog = [] { ShowStrengthLog(); };
}
