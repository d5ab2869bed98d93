#pragma once
// "Exercise/Sports Library": the shared library of endurance exercises
// ("Training") and sports ("Sports"). Lists the items of one category, edits
// one item's name, description, history and picture, saves and deletes it,
// and designs its field template in the grid SS1, whose Add button picks a
// field through the selection-list dialog.
//
// Split by concern: frmExerciseForms.cpp (window and item handlers),
// frmExerciseForms_fields.cpp (the field template grid).

#include "base/forms.h"

class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
namespace grid {
class Grid;
}
namespace lists {
class ComboBox;
class ListBox;
}  // namespace lists

class frmExerciseForms : public Window<frmExerciseForms> {
    Q_OBJECT
public:
    QLabel* lblShow = nullptr;
    QRadioButton* optendurance[2] = {};  // 0 Training, 1 Sports
    QLabel* lblExercise = nullptr;
    lists::ListBox* lstEndurance = nullptr;
    QPushButton* cmdNew = nullptr;
    QPushButton* cmdSave = nullptr;
    QPushButton* cmdDelete = nullptr;
    QGroupBox* fraDetails = nullptr;
    QLabel* lblName = nullptr;
    QLineEdit* txtExerciseName = nullptr;
    QLabel* lblIcon = nullptr;
    lists::ComboBox* cboImage = nullptr;
    QLabel* lblDescription = nullptr;
    QPlainTextEdit* txtComments = nullptr;
    QLabel* lblHistory = nullptr;
    QPlainTextEdit* txtHistory = nullptr;
    grid::Grid* SS1 = nullptr;
    QPushButton* cmdAdd = nullptr;
    QPushButton* cmdDeleteField = nullptr;
    QPushButton* cmdUp = nullptr;
    QPushButton* cmdDown = nullptr;

    // The category of the chosen option: "Training" or "Sports".
    QString category() const;

    // ---- item handlers
    void Form_Load();
    void optendurance_Click(int index, bool value);
    void lstEndurance_Click();
    void cmdNew_Click();
    void cmdSave_Click();
    void saveExercise();
    void cmdDelete_Click();
    // Change of the name, description or history box, Click of the picture combo.
    void details_Change();

    // ---- field template
    void FormatGrid();
    void loadSheet(const QString& name, const QString& category);
    void loadunits(int row);
    void CheckMoveButtons();
    void cmdAdd_Click();
    void cmdDeleteField_Click();
    void cmdUp_Click();
    void cmdDown_Click();
    void SS1_Click(int col, int row);
    void SS1_DblClick(int col, int row);
    void SS1_EditMode(int col, int row, int mode, bool changeMade);
    void SS1_Change(int col, int row);
    void SS1_KeyDown(int& key, Qt::KeyboardModifiers modifiers);
    void SS1_KeyPress(int& keyAscii);

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    friend class FormSlot<frmExerciseForms>;
    frmExerciseForms();
    void buildFieldControls(QWidget* panel);
};

// Exercise/Sports > Exercise/Sports Library: shows the library modally.
void ShowExerciseForms();
