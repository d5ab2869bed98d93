// The planned meal: choosing the day and the meal slot, loading its foods and
// totals, the goals, a planned food's own values, Add, Amount and Delete.

#include "meals/frmMealSchedule.h"

#include "base/failure.h"
#include "base/globals.h"
#include "base/procedures.h"
#include "meals/meallibrary.h"
#include "meals/mealplanner.h"
#include "nutrition/nutritiondata.h"
#include "nutrition/nutritionwindows.h"
#include "platform/calendar/monthcalendar.h"
#include "platform/chart/chart.h"
#include "platform/grid/grid.h"
#include "platform/lists/combobox.h"
#include "platform/lists/listbox.h"
#include "platform/messages/messages.h"
#include "platform/text/numtext.h"

#include <QLineEdit>
#include <QPushButton>

// ---- choosing the day and the meal

void frmMealSchedule::cboMeal_Click() {
    // The chosen food's pie and marks first: clearform then lets go of the choice.
    if (list1->listIndex() >= 0) list1_Click();
    // clearform zeroes the grid amounts and the food pie, releases the list1 choice and disables
    // Amount and Delete before the meal reloads. Add and Delete also call this handler to refresh
    // the meal.
    clearform();
    try {
        // A failed load is shown to the user, and the form stays open with whatever was loaded so
        // far.
        LoadTodayFoods();
    } catch (const std::exception& e) {
        ShowFailure(e);
    }
}

// Runs the same reload for a new day. Unlike cboMeal_Click, it does not redraw the chosen food's
// pie and marks first.
void frmMealSchedule::CalView_Change() {
    clearform();
    try {
        LoadTodayFoods();
    } catch (const std::exception& e) {
        ShowFailure(e);
    }
}

void frmMealSchedule::clearform() {
    // The empty vector writes 0 into every amount row of the grid.
    showAmounts({});
    setPie(Chart, {0, 0, 0});
    list1->setListIndex(-1);
    cmdChange->setEnabled(false);
    cmdDelete->setEnabled(false);
}

// ---- the meal and its figures

void frmMealSchedule::showAmounts(const std::vector<double>& amounts) {
    // Rows past the vector's end get 0. For example, amounts {120, 4} on a three-row grid give
    // 120, 4, 0.
    for (int r = 1; r <= SS1->maxRows(); ++r)
        SS1->setText(2, r, txt::numberText(r <= int(amounts.size()) ? amounts[std::size_t(r - 1)] : 0.0));
}

std::vector<double> frmMealSchedule::gridAmounts() const {
    std::vector<double> amounts;
    // Each row's column-2 text goes through numberIn, so the vector has exactly maxRows entries.
    for (int r = 1; r <= SS1->maxRows(); ++r) amounts.push_back(meals::numberIn(SS1->text(2, r)));
    return amounts;
}

void frmMealSchedule::LoadTodayFoods() {
    // Every row starts from 0 again, however often the meal is loaded.
    showAmounts({});
    const std::optional<qint64> meal = selectedMealId();
    if (!meal) return;
    List2->clear();
    const std::vector<nutrition::FoodRow> rows = nutrition::loadMealFoods(UserDb, CurrentUserID, GetLocalDate(), *meal);
    List2->setUpdatesEnabled(false);
    // Each line carries its Food_ID as item data. List2 repaints once after all lines are in.
    for (const nutrition::FoodRow& row : rows) List2->addItem(meals::plannedFoodLine(row), row.foodId);
    List2->setUpdatesEnabled(true);
    // mealAmounts is sized by the grid's row count, so each nutrient row gets the meal's sum.
    showAmounts(meals::mealAmounts(rows, SS1->maxRows()));
    TotalNutrients();
}

void frmMealSchedule::TotalNutrients() {
    QStringList lines;
    // The totals are parsed from List2's line text, not read from the database. A line rewritten
    // by cmdChange_Click is therefore counted as shown.
    for (int i = 0; i < List2->listCount(); ++i) lines << List2->list(i);
    const meals::PlannedTotals t = meals::plannedTotals(lines);
    const double totals[5] = {t.calories, t.protein, t.fat, t.carbs, t.points};
    for (int i = 0; i < 5; ++i) txtTotal[std::size_t(i)]->setText(txt::numberText(totals[i]));
    setPie(Chart2, nutrition::actualPieValues(t.protein, t.fat, t.carbs));
    for (int r = 1; r <= SS1->maxRows(); ++r) {
        // Row r reads rda_[r] and counts as 0 past the end of rda_. When rdaPercent gives nothing,
        // the cell is left blank.
        const std::optional<qint64> pct = nutrition::rdaPercent(meals::numberIn(SS1->text(2, r)),
                                                                r < int(rda_.size()) ? rda_[std::size_t(r)] : 0);
        SS1->setText(4, r, pct ? QString::number(*pct) : QString());
    }
}

void frmMealSchedule::SetTotals() {
    const std::optional<nutrition::Targets> targets = nutrition::loadTargets(UserDb, CurrentUserID);
    // Without a targets row, no goals are written.
    if (!targets) return;
    const nutrition::GoalOverride goals = meals::plannerGoals(*targets);
    // Calories go to row 1 of column 3. Gram goals go to rows 2 to 4, as far as the grid has rows;
    // with three rows, only rows 2 and 3 are filled.
    if (goals.calories && SS1->maxRows() >= 1) SS1->setText(3, 1, *goals.calories);
    if (goals.grams)
        for (int i = 0; i < 3 && i + 2 <= SS1->maxRows(); ++i)
            SS1->setText(3, i + 2, txt::numberText((*goals.grams)[std::size_t(i)]));
}

void frmMealSchedule::List2_Click() {
    const int i = List2->listIndex();
    // Losing the row choice disables Amount and Delete and leaves the grid and pie untouched.
    if (i < 0) {
        cmdChange->setEnabled(false);
        cmdDelete->setEnabled(false);
        return;
    }
    cmdDelete->setEnabled(true);
    // The food pie is zeroed before the load, so a food without a macro split shows an empty pie.
    setPie(Chart, {0, 0, 0});
    cmdChange->setEnabled(true);
    const std::optional<qint64> meal = selectedMealId();
    if (!meal) return;
    try {
        // The food id comes from the line's tab field 1, the hidden Food_ID column.
        const std::optional<nutrition::FoodRow> row = nutrition::loadLoggedFood(
            UserDb, CurrentUserID, GetLocalDate(), *meal, GetTabField(List2->list(i), 1).toLongLong());
        if (row) {
            // The one food's own values (a Null shows 0).
            for (int r = 1; r <= SS1->maxRows(); ++r) SS1->setText(2, r, txt::numberText(row->nutrient(r)));
            if (const std::optional<nutrition::MacroPercent> split =
                    nutrition::macroSplit(row->protein(), row->fat(), row->carbs()))
                setPie(Chart, nutrition::pieValues(split));
        }
        // The calendar marks follow the chosen meal row's food, using its item data.
        markFoodDays(List2->itemData(i));
    } catch (const std::exception& e) {
        ShowFailure(e);
    }
}

// ---- Add, Amount, Delete

void frmMealSchedule::cmdAdd_Click() {
    const int picked = list1->listIndex();
    if (picked < 0) return;
    const std::optional<qint64> meal = selectedMealId();
    try {
        msg::BusyCursor busy;
        // Every selected day of the shown year gets the food; a food gone from the library is not planned.
        const QStringList days = meals::daysToPlan(CalView->selectedDays(), CalView->value().year());
        const std::optional<nutrition::FoodRow> food = nutrition::loadLibraryFood(MainDb, list1->itemData(picked));
        if (meal && food) nutrition::planLibraryFood(UserDb, CurrentUserID, days, *meal, *food);
    } catch (const std::exception& e) {
        ShowFailure(e);
    }
    // Add is disabled and the meal reloaded even after a failure, so the list matches what was
    // stored.
    cmdAdd->setEnabled(false);
    cboMeal_Click();
}

void frmMealSchedule::cmdChange_Click() {
    const int i = List2->listIndex();
    const std::optional<qint64> meal = selectedMealId();
    if (i < 0 || !meal) return;
    // The chosen row's line, food id, meal id and short-form date are handed to the amount dialog
    // through these globals.
    PassedText = List2->list(i);
    PassedFoodID = QString::number(List2->itemData(i));
    PassedMealID = QString::number(*meal);
    PassedDate = txt::shortDate(CalView->value());
    nutrition::ShowChangeAmount();
    // An empty PassedText after the dialog skips rereading the row. Otherwise the line is rebuilt
    // from the stored row.
    if (!PassedText.isEmpty()) {
        try {
            // The row as it is stored now, in the planner's own line (its points reckoned as every line's).
            if (const std::optional<nutrition::FoodRow> row = nutrition::loadLoggedFood(
                    UserDb, CurrentUserID, GetLocalDate(), *meal, List2->itemData(i)))
                List2->setList(i, meals::plannedFoodLine(*row));
        } catch (const std::exception& e) {
            ShowFailure(e);
        }
    }
    // The row is chosen again and the totals recomputed from the lines, the changed one included.
    List2->setListIndex(i);
    TotalNutrients();
}

void frmMealSchedule::cmdDelete_Click() {
    const std::optional<qint64> meal = selectedMealId();
    const int i = List2->listIndex();
    // With no row chosen, the whole meal is deleted only after the user answers Yes. With a row
    // chosen, no question is asked.
    if (i < 0 && msg::msgBox(QStringLiteral("Delete all foods in this meal?"), msg::YesNo | msg::Question,
                             QStringLiteral("Action")) != msg::Yes)
        return;
    // Without a meal slot, nothing is deleted and the meal is not reloaded, but both buttons are
    // still disabled.
    if (meal) {
        try {
            if (i >= 0)
                nutrition::deleteLoggedFood(UserDb, CurrentUserID, GetLocalDate(), *meal,
                                            GetTabField(List2->list(i), 1).toLongLong());
            else
                nutrition::deleteMealFoods(UserDb, CurrentUserID, GetLocalDate(), *meal);
        } catch (const std::exception& e) {
            ShowFailure(e);
        }
        cboMeal_Click();
    }
    cmdDelete->setEnabled(false);
    cmdChange->setEnabled(false);
}
