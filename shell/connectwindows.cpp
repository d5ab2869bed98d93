#include "shell/connectwindows.h"

#include "body/frmWeighIn.h"
#include "body/frmWellness.h"
#include "endurance/frmExerciseLog.h"
#include "nutrition/frmNutrition.h"
#include "planner/activitywindows.h"
#include "shell/Calculator.h"
#include "strength/frmStrengthLog.h"

void ConnectWindows() {
    planner::ActivityWindows& w = planner::activityWindows();
    // One line per window.
    w.exerciseLog = [] { ShowExerciseLog(); };
    w.nutrition = [] { ShowNutrition(); };
    w.strengthLog = [] { ShowStrengthLog(); };
    w.weighIn = [] { ShowWeighIn(); };
    w.wellness = [] { ShowWellness(); };
    frmWeighIn::calculatorOpener() = [] { ShowCalculatorModal(); };
}
