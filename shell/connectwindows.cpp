#include "shell/connectwindows.h"

#include "endurance/frmExerciseLog.h"
#include "planner/activitywindows.h"
#include "strength/frmStrengthLog.h"

void ConnectWindows() {
    planner::ActivityWindows& w = planner::activityWindows();
    // One line per window, e.g. w.nutrition = [] { ShowNutrition(); };
    w.exerciseLog = [] { ShowExerciseLog(); };
    w.strengthLog = [] { ShowStrengthLog(); };
}
