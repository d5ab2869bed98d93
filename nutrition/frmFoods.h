#pragma once
// "Foods Library": the editor of the shared foods library. On the left the
// kind of category (foods or restaurant menus), a category and its foods, or
// the results of a search over the whole library; on the right the chosen
// food's name, amount, measure, energy and points, its nutrient grid with the
// percentages of the recommended daily amounts, and the pie of where its
// calories come from. Save, New, Copy, Move and Delete act on it.
//
// The list is in its search view exactly when no category is chosen. The
// Save button doubles as the record of unsaved edits: edits enable it,
// loading or saving disables it.
//
// On entry PassedText may hold the name of a new food (a search that found
// nothing): the editor opens ready for it.
//
// Handlers by file: frmFoods.cpp (layout, load, lists, loading a food,
// measures, the pie), frmFoods_save.cpp (the nutrient grid, the edits that
// enable Save, the kJ converter, Save), frmFoods_commands.cpp (search, New,
// Copy, Move, Delete).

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
namespace chart { class Chart; }
namespace edits { class NumberEdit; }
namespace grid { class Grid; }
namespace lists {
class ComboBox;
class ListBox;
}  // namespace lists

// Opens the foods library modally.
void ShowFoods();

class frmFoods : public Window<frmFoods> {
    Q_OBJECT
public:
    QLabel* lblFoods = nullptr;
    QPushButton* cmdFoodType[2] = {};  // "Foods ", "Menus "
    QLineEdit* txtSearch = nullptr;
    QPushButton* cmdSearch = nullptr;
    lists::ComboBox* cboGroups = nullptr;
    lists::ListBox* lstFoods = nullptr;

    QGroupBox* Frame3 = nullptr;
    QLabel* Label2_1 = nullptr;
    QPushButton* cmdNew = nullptr;
    QPushButton* cmdSave = nullptr;
    QPushButton* cmdDelete = nullptr;
    QPushButton* cmdMove = nullptr;
    QPushButton* cmdCopy = nullptr;
    QLineEdit* txtFood = nullptr;
    edits::NumberEdit* txtAmount = nullptr;
    lists::ComboBox* cboMeasure = nullptr;
    edits::NumberEdit* txtData[2] = {};  // points, energy
    QPushButton* cmdCalcKJ = nullptr;
    chart::Chart* Chart = nullptr;
    grid::Grid* SS1 = nullptr;
    QTimer* Timer1 = nullptr;

    // ---- operations
    void FillUnits(const QString& unitName);
    void LoadFoodData();
    void FormatGrid();
    bool searchView() const;

    // ---- handlers (frmFoods.cpp)
    void Form_Load();
    void cmdFoodType_Click(int index, bool value);
    void cboGroups_Click();
    void lstFoods_Click();
    void cboMeasure_Click();
    void Chart_MouseMove(const QPoint& pos);
    void Timer1_Timer();

    // ---- the nutrient grid and Save (frmFoods_save.cpp)
    void SS1_EditMode(int col, int row, int mode, bool changeMade);
    void txtAmount_Change();
    void txtData_Change(int index);
    void txtFood_Change();
    void cmdCalcKJ_Click();
    void cmdSave_Click();

    // ---- commands (frmFoods_commands.cpp)
    void txtSearch_Change();
    void cmdSearch_Click();
    void cmdNew_Click();
    void cmdCopy_Click();
    void cmdMove_Click();
    void cmdDelete_Click();

private:
    friend class FormSlot<frmFoods>;
    frmFoods();
    void buildList();
    void buildDetails();
    void connectHandlers();
    void enableSaveOnEdit();
    void updatePercentColumn();
    double cellNumber(int col, int row) const;
    double rdaOf(int row) const;
    void copyOrMove(bool copy);

    buttons::ToggleGroup* foodTypes_ = nullptr;
    std::vector<double> rda_;         // the RDA of each grid row (0 for none)
    std::optional<qint64> loadedGroup_;  // the category of the food loaded into the editor
};
