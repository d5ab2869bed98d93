#include "shell/connectwindows.h"

#include "planner/activitywindows.h"

void ConnectWindows() {
    [[maybe_unused]] planner::ActivityWindows& w = planner::activityWindows();
    // One line per window, e.g. w.nutrition = [] { ShowNutrition(); };
}
