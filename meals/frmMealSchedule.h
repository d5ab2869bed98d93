#pragma once
// "Meal Planner": foods put on any day and meal slot of the signed-in athlete,
// ahead of time or afterwards, as ordinary daily_nutrition rows (see
// meals/mealplanner.h). The left half chooses a food of the library (foods,
// recipes or restaurant menus by group, or a name search) and shows its pie;
// the right half shows the day chosen in the month calendar and the meal
// chosen in the meal list: its foods, their totals, the nutrient grid against
// the goals and the RDA, and the meal's pie beside the athlete's goal pie.
// Choosing a food colours every day on which it is planned or logged. Add,
// Amount and Delete write at once; the window has no save of its own.
//
// Handlers by file: frmMealSchedule.cpp (layout, start-up, the food lists,
// search, pies, calendar marks), frmMealSchedule_meal.cpp (loading the meal,
// totals, Add, Amount, Delete).

#include "base/forms.h"

#include <QDialog>
#include <array>
#include <optional>
#include <vector>

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTimer;
namespace buttons { class ToggleGroup; }
namespace calendar { class MonthCalendar; }
namespace chart { class Chart; }
namespace grid { class Grid; }
namespace lists {
class ComboBox;
class ListBox;
}  // namespace lists

// Opens the meal planner modally on the planner's selected day.
void ShowMealSchedule();

class frmMealSchedule : public Window<frmMealSchedule> {
    Q_OBJECT
public:
    // ---- the food lists (left half); elements 0 Foods, 2 Recipes, 3 Menus
    std::array<QPushButton*, 4> SSRibbon1{};
    QLineEdit* txtSearch = nullptr;
    QPushButton* cmdSearch = nullptr;
    QLabel* lblFoods = nullptr;
    QPushButton* cmdAdd = nullptr;
    lists::ComboBox* Combo1 = nullptr;
    lists::ListBox* list1 = nullptr;
    chart::Chart* Chart = nullptr;

    // ---- the planned meal (right half, the frame "Nutrition")
    QGroupBox* Frame1 = nullptr;
    QLabel* Label1 = nullptr;  // "Planner"
    calendar::MonthCalendar* CalView = nullptr;
    QLabel* Label2 = nullptr;  // "Meal"
    lists::ComboBox* cboMeal = nullptr;
    QPushButton* cmdChange = nullptr;
    QPushButton* cmdDelete = nullptr;
    lists::ListBox* List2 = nullptr;
    QLabel* Label3 = nullptr;  // "Meal Totals"
    std::array<QLineEdit*, 5> txtTotal{};  // calories, protein, fat, carbohydrate, points
    grid::Grid* SS1 = nullptr;
    chart::Chart* Chart2 = nullptr;
    chart::Chart* Chart3 = nullptr;
    QTimer* Timer1 = nullptr;  // tip of Chart
    QTimer* Timer2 = nullptr;  // tip of Chart3
    QTimer* Timer3 = nullptr;  // tip of Chart2

    void Form_Load();

    // ---- procedures
    void SetupMealPlanner();
    void FormatGrid();
    void SetTotals();
    void LoadTodayFoods();
    void TotalNutrients();
    QString GetLocalDate() const;
    void clearform();

    // ---- handlers
    void SSRibbon1_Click(int index, bool value);
    void Combo1_Click();
    void txtSearch_Change();
    void cmdSearch_Click();
    void list1_Click();
    void List2_Click();
    void cboMeal_Click();
    void CalView_Change();
    void cmdAdd_Click();
    void cmdChange_Click();
    void cmdDelete_Click();

    // The chosen meal slot's Meal_ID; none while no slot is chosen.
    std::optional<qint64> selectedMealId() const;
    // The grid's Amount column as numbers, one per grid row from row 1.
    std::vector<double> gridAmounts() const;

private:
    friend class FormSlot<frmMealSchedule>;
    frmMealSchedule();
    void buildFoodLists();
    void buildMeal();
    void connectHandlers();
    void setPie(chart::Chart* pie, const std::array<double, 3>& values);
    void markFoodDays(qint64 foodId);
    void showAmounts(const std::vector<double>& amounts);

    buttons::ToggleGroup* ribbons_ = nullptr;
    std::vector<double> rda_;  // column 0 of the grid by row (0 when empty)
};
