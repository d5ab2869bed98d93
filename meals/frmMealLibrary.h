#pragma once
// "Meals": the meal library, where saved meals are made, filled with foods,
// changed, saved and deleted. The left side browses the foods library (a
// food group or a name search, with the selected food's pie); the right side
// shows one meal: the meal combo, its foods, the nutrient grid with its totals
// and the pie of its macronutrients. Add, Amount, removing a food and Delete
// write at once; Save rewrites the meal as shown.
//
// Handlers by file: frmMealLibrary.cpp (layout, start-up, food browser and
// search, pies and tips), frmMealLibrary_meal.cpp (loading, New, Add, Amount,
// removing a food, Save, Delete, storing the nutrition log's meal).

#include "base/forms.h"
#include "meals/meallibrary.h"

#include <QDialog>
#include <optional>
#include <vector>

class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
class QTimer;
namespace chart { class Chart; }
namespace grid { class Grid; }
namespace lists {
class ComboBox;
class ListBox;
}  // namespace lists

// Opens the meal library modally. With ModalCall True and the nutrition log's
// meal given, it first asks for a name and stores that meal as a new saved
// meal (the save mode); otherwise it opens with no meal selected.
void ShowMealLibrary(const std::optional<meals::LoggedMeal>& logMeal = std::nullopt);

class frmMealLibrary : public Window<frmMealLibrary> {
    Q_OBJECT
public:
    // ---- food browser
    QLabel* lblFoods = nullptr;
    QLineEdit* txtSearch = nullptr;
    QPushButton* cmdSearch = nullptr;
    lists::ComboBox* Combo1 = nullptr;
    QPushButton* cmdAdd = nullptr;
    lists::ListBox* list1 = nullptr;
    chart::Chart* Chart = nullptr;

    // ---- the meal
    QFrame* Panel1 = nullptr;
    QLabel* Label1 = nullptr;
    QLabel* Label12 = nullptr;
    lists::ComboBox* cboMeals = nullptr;
    QPushButton* cmdNew = nullptr;
    QPushButton* cmdSave = nullptr;
    QPushButton* cmdDelete = nullptr;
    QPushButton* cmdChange = nullptr;
    QPushButton* cmdClear = nullptr;
    lists::ListBox* List2 = nullptr;
    grid::Grid* SS1 = nullptr;
    chart::Chart* Chart2 = nullptr;
    QTimer* Timer1 = nullptr;  // tip of Chart
    QTimer* Timer3 = nullptr;  // tip of Chart2

    void Form_Load(const std::optional<meals::LoggedMeal>& logMeal);

    // ---- procedures of the meal
    void clearmeals();
    void LoadMealTotal();
    void LoadNewTotals();
    void TotalNutrients();
    void CreateMealRecord();
    void FormatGrid();

    // ---- handlers
    void cboMeals_Click();
    void cmdNew_Click();
    void cmdAdd_Click();
    void cmdChange_Click();
    void cmdClear_Click();
    void cmdSave_Click();
    void cmdDelete_Click();
    void Combo1_Click();
    void txtSearch_Change();
    void cmdSearch_Click();
    void list1_Click();
    void List2_Click();
    // The log's meal stored as a new saved meal (the save mode of the start-up).
    void StoreLogMeal(const meals::LoggedMeal& logMeal);

    // The selected meal's key; none while no meal is selected.
    std::optional<qint64> selectedKey() const;
    // The grid's Amount column (the meal's totals) as numbers, one per grid row.
    std::vector<double> gridTotals() const;

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    friend class FormSlot<frmMealLibrary>;
    frmMealLibrary();
    void buildBrowser();
    void buildMeal();
    void connectHandlers();
    void showTotals(const std::vector<std::optional<double>>& totals);
    QList<meals::ItemLine> itemLines() const;
    meals::MealSave mealSave() const;
    QString mealName() const;
    void loadMeal();

    std::vector<double> rda_;  // column 0 of the grid by row (0 when empty)
};
