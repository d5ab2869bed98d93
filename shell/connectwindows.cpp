#include "shell/connectwindows.h"

#include "base/globals.h"
#include "body/frmWeighIn.h"
#include "body/weighindata.h"
#include "body/wellnessdata.h"
#include "body/frmWellness.h"
#include "endurance/exerciselibrary.h"
#include "endurance/frmExerciseLog.h"
#include "meals/frmMealLibrary.h"
#include "meals/frmMealSchedule.h"
#include "meals/frmShop.h"
#include "nutrition/frmGraphs.h"
#include "nutrition/frmNutSearch.h"
#include "nutrition/frmNutrition.h"
#include "nutrition/nutritiondata.h"
#include "nutrition/nutritionwindows.h"
#include "planner/activitywindows.h"
#include "planner/pictures.h"
#include "planner/planner.h"
#include "platform/edits/dateedit.h"
#include "profile/musclegroups.h"
#include "reports/frmPrint.h"
#include "reports/summaryreports.h"
#include "shell/Calculator.h"
#include "shell/frmMain.h"
#include "strength/frmStrengthLog.h"
#include "strength/workouts.h"
#include "summary/frmDailySummary.h"
#include "summary/totalsparts.h"
#include "trends/trendcharts.h"

namespace {

// A day item repeated once per row the part has on the day.
QList<planner::DayItem> repeated(int count, const QString& text, int picture) {
    return QList<planner::DayItem>(qMax(count, 0), planner::DayItem{text, 0, picture});
}

}  // namespace

void ConnectWindows() {
    // The logs that take longest to build keep a spare once an athlete is signed in.
    FormSlot<frmNutrition>::keepSpare();
    FormSlot<frmExerciseLog>::keepSpare();
    FormSlot<frmStrengthLog>::keepSpare();
    FormSlot<frmWeighIn>::keepSpare();
    // What each part has on the planner's day: weigh-ins, wellness entries, meal slots.
    planner::dayItemsSources() = {
        [](const QString& user, const QDate& day) {
            return repeated(body::weighInsOn(UserDb, user, day), QStringLiteral("Weigh In"), planner::PictureWeighIn);
        },
        [](const QString& user, const QDate& day) {
            return repeated(body::wellnessEntriesOn(UserDb, user, day), QStringLiteral("Wellness"),
                            planner::PictureWellness);
        },
        [](const QString& user, const QDate&) {
            QList<planner::DayItem> items;
            for (const nutrition::MealSlot& m : nutrition::shownMealSlots(UserDb, user))
                items.append({m.meal, m.mealId, planner::PictureMeal});
            return items;
        },
    };
    // The planner's activity lists: the endurance library's exercises, the strength library's workouts.
    planner::WorkoutSources& lists = planner::workoutSources();
    lists.exercises = [](const QString& category) {
        std::vector<planner::ListedExercise> items;
        for (const endurance::ListedExercise& e : endurance::listedExercises(MainDb, category))
            items.push_back({e.name, e.image});
        return items;
    };
    lists.exerciseDescription = [](const QString& name) { return endurance::exerciseDescription(MainDb, name); };
    lists.muscleGroups = [] { return profile::muscleGroups(MainDb); };
    lists.workouts = [](const QString& type, const QString& group) {
        return strength::workoutNames(MainDb, type, group);
    };
    lists.workoutDescription = [](const QString& name) { return strength::workoutDescription(MainDb, name); };

    planner::ActivityWindows& w = planner::activityWindows();
    // One line per window.
    w.exerciseLog = [] { ShowExerciseLog(); };
    w.nutrition = [] { ShowNutrition(); };
    w.strengthLog = [] { ShowStrengthLog(); };
    w.weighIn = [] { ShowWeighIn(); };
    w.wellness = [] { ShowWellness(); };
    frmWeighIn::calculatorOpener() = [] { ShowCalculatorModal(); };

    // What the nutrition log opens from its buttons and its pop-up menu.
    nutrition::NutritionWindows& n = nutrition::nutritionWindows();
    n.graphs = [] { ShowGraphs(); };
    n.search = [] { SearchFoods(); };
    n.print = [] { ShowNutritionPrint(frmNutrition::instance()->cboDate->value()); };
    // The meal on the log's selected tab and day.
    n.saveMeal = [] {
        frmNutrition* log = frmNutrition::instance();
        if (const std::optional<qint64> meal = log->selectedMealId())
            ShowMealLibrary(meals::LoggedMeal{log->GetLocalDate(), *meal});
    };
    n.copyMeal = [] { frmNutrition::instance()->mnuCopy_Click(); };
    n.pasteMeal = [] { frmNutrition::instance()->mnuPaste_Click(); };
    n.deleteMeal = [] { frmNutrition::instance()->mnuDelete_Click(); };
    n.mealCopied = [] { return frmNutrition::copiedMeal.has_value(); };

    // Nutrition > Meal Planner: the planned days count in the planner's balance of the selected day.
    frmMain::mealPlannerOpener = [] {
        ShowMealSchedule();
        UpdateDayBalance();
    };
    // Nutrition > Shopping List and the toolbar's Shop.
    frmMain::shoppingListOpener = [] { ShowShoppingList(); };

    // The daily summary from Athlete > Totals and the toolbar's Totals button.
    frmMain::totalsOpener = [] { ShowDailySummary(); };
    // Its own tables on the Nutrition and Wellness tabs, and Set Fields.
    summary::connectTotalsTables(summary::summaryWindows());
    trends::connectTrendCharts(summary::summaryWindows());
    // Its Log Book tab, Print and Export buttons.
    reports::ConnectSummaryReports();
}
