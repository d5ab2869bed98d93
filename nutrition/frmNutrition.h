#pragma once
// Nutrition: the signed-in athlete's food log of one day. The left side picks
// foods from the library (type ribbons, groups, foods, the selected food's
// pie, Add); the right side shows the day: a date box with day steps, one tab
// per meal slot plus "Daily Totals", the tab's logged foods, the calorie meter,
// the nutrient grid and the actual and goal pies. Every change is written at
// once; the window is shown modally and keeps nothing when it closes.
//
// Handlers by file: frmNutrition.cpp (layout, load, grid set-up),
// frmNutrition_day.cpp (the tab's foods, totals, meter, date steps, changing
// and removing foods, the logged-food list), frmNutrition_picker.cpp (types,
// groups, food list, Add, saved meals), frmNutrition_charts.cpp (pies and tips),
// frmNutrition_clipboard.cpp (copying, pasting and deleting a whole meal).

#include "base/filesmark.h"
#include "base/forms.h"
#include "nutrition/nutritioncalc.h"

#include <QDate>
#include <QDialog>
#include <functional>
#include <optional>
#include <vector>

class QAction;
class QFrame;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;
class QTimer;
namespace buttons {
class FloodBar;
class ToggleGroup;
}  // namespace buttons
namespace chart { class Chart; }
namespace edits { class DateEdit; }
namespace grid { class Grid; }
namespace lists {
class ComboBox;
class ListBox;
}  // namespace lists
namespace tabs { class TabStrip; }

// Opens the log modally on the planner's selected day (on the tab of
// StartMealName when that names a meal slot).
void ShowNutrition();

class frmNutrition : public Window<frmNutrition> {
    Q_OBJECT
public:
    // ---- food picker
    QPushButton* SSRibbon1[4] = {};  // "Foods", "Meals", "Recipes", "Menus"
    QLabel* lblFoods = nullptr;
    QPushButton* cmdDelMeal = nullptr;
    QPushButton* cmdAdd = nullptr;
    QLineEdit* txtSearch = nullptr;
    QPushButton* cmdSearch = nullptr;
    lists::ComboBox* Combo1 = nullptr;
    lists::ListBox* list1 = nullptr;
    chart::Chart* Chart = nullptr;  // the selected food's pie

    // ---- the day
    QFrame* Panel1 = nullptr;
    QLabel* Label3 = nullptr;
    edits::DateEdit* cboDate = nullptr;
    QPushButton* cmdDateminus = nullptr;
    QPushButton* cmdDatePlus = nullptr;
    QPushButton* cmdGraph = nullptr;
    QPushButton* cmdPrint = nullptr;
    QPushButton* cmdChange = nullptr;
    QPushButton* cmdClear = nullptr;
    QPushButton* cmdSaveMeal = nullptr;
    tabs::TabStrip* Tab1 = nullptr;
    lists::ListBox* List2 = nullptr;
    QLabel* Label5 = nullptr;
    buttons::FloodBar* calmeter = nullptr;
    grid::Grid* SS1 = nullptr;
    chart::Chart* Chart2 = nullptr;  // the meal's actual split
    chart::Chart* Chart3 = nullptr;  // the athlete's goal split
    QTimer* Timer1 = nullptr;        // tip timers of Chart, Chart3 and Chart2
    QTimer* Timer2 = nullptr;
    QTimer* Timer3 = nullptr;
    QMenu* mnupopup = nullptr;
    QAction* mnuCopy = nullptr;
    QAction* mnuPaste = nullptr;
    QAction* mnuDelete = nullptr;

    // Shows the logged-food list's pop-up menu; tests replace it.
    inline static std::function<void(QMenu*, const QPoint&)> popupRunner;

    // ---- public operations
    void clearform();
    void FormatGrid();
    void LoadTodayFoods();
    QString GetLocalDate() const;
    void SetTotals();
    void SetupNutrition();
    void TotalNutrients();

    // The selected tab's meal slot; none on "Daily Totals".
    std::optional<qint64> selectedMealId() const;
    bool dailyTotalsSelected() const;

    // ---- window
    void Form_Load();
    void Tab1_Click();
    void cboDate_Change();

    // ---- the day (frmNutrition_day.cpp)
    void cmdDateminus_Click();
    void cmdDatePlus_Click();
    void cmdChange_Click();
    void cmdClear_Click();
    void cmdGraph_Click();
    void cmdPrint_Click();
    void cmdSaveMeal_Click();
    void List2_Click();
    void List2_DblClick();
    void List2_MouseDown(Qt::MouseButton button, const QPoint& pos);

    // ---- meal clipboard (frmNutrition_clipboard.cpp)
    void mnuCopy_Click();
    void mnuPaste_Click();
    void mnuDelete_Click();
    // The copied meal: its day and slot. It outlives the window, so a meal
    // copied before the log was closed can be pasted after it opens again.
    struct CopiedMeal {
        QDate day;
        qint64 mealId = 0;
    };
    inline static std::optional<CopiedMeal> copiedMeal;

    // ---- food picker (frmNutrition_picker.cpp)
    void SSRibbon1_Click(int index, bool value);
    void Combo1_Click();
    void cmdAdd_Click();
    void cmdDelMeal_Click();
    void cmdSearch_Click();
    void txtSearch_Change();
    void list1_Click();
    void list1_DblClick();
    void list1_MouseDown();
    void list1_MouseUp();

    // ---- pies and tips (frmNutrition_charts.cpp)
    void ShowFoodPie();
    void ShowChartTip(chart::Chart* chart, QTimer* timer, int anchorCode, const QPoint& pos);
    void HideChartTip(chart::Chart* chart, QTimer* timer);

    // The nutrient grid's Amount column (column 2) as numbers, rows from 1.
    double gridAmount(int row) const;

private:
    friend class FormSlot<frmNutrition>;
    static constexpr bool KeepsSpare = true;
    frmNutrition();
    // Building loads no day: the log is loaded by whoever shows it (ShowNutrition).
    explicit frmNutrition(forms::Unloaded) : frmNutrition() {}
    void loadBuilt() {}
    // What the log reads of the athlete and the library before any day: the
    // meal tabs, the food groups, the nutrient grid and the targets. The
    // window reads them as it is built (a spare, while the program is idle);
    // the load reads them again only when either file has changed since (or
    // another athlete signed in), over what the earlier reading set up.
    void readAthlete();
    ReadAhead athleteRead_;
    void buildPicker();
    void buildDay();
    void layoutDateRow();
    void connectHandlers();
    void tabReload();
    void setAmountCell(int row, const std::optional<double>& value);
    void addToAmounts(const nutrition::FoodRow& row);
    void updateRdaColumn();

    buttons::ToggleGroup* ribbons_ = nullptr;
    std::vector<double> rda_;  // column 0 of the grid by row (0 when empty)
    bool loading_ = false;
};
