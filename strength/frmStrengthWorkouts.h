#pragma once
// "Workout Library": the editor of the shared strength workout templates. A
// template is a named list of exercises, one grid row per set, with reps,
// weight, intensity, goal and notes, a description, a muscle group, a type
// (strength or sports workout) and the levels it suits. The window also
// prints a template's sheet and, when it opens with a workout page in
// PassedText, imports that page as a new template.

#include "base/forms.h"
#include "strength/strengthwindows.h"

#include <QDialog>

class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
namespace buttons { class ToggleGroup; }
namespace grid { class Grid; }
namespace lists {
class ComboBox;
class ListBox;
}  // namespace lists
namespace strength { struct SetRow; }

class frmStrengthWorkouts : public Window<frmStrengthWorkouts> {
    Q_OBJECT
public:
    QLabel* Label2[2] = {};
    QLabel* Label1[5] = {};
    QLabel* Label3 = nullptr;
    lists::ComboBox* cboType = nullptr;
    lists::ListBox* lstWorkouts = nullptr;
    QRadioButton* optExercise[2] = {};
    QPushButton* cmdNewExercise = nullptr;
    QPushButton* cmdAdd = nullptr;
    lists::ListBox* list1 = nullptr;
    QGroupBox* Frame1 = nullptr;
    QLabel* lblWorkout = nullptr;
    QPushButton* cmdClear = nullptr;
    QPushButton* cmdSave = nullptr;
    QPushButton* cmdDeleteWorkout = nullptr;
    QPushButton* cmdPrint = nullptr;
    QLineEdit* txtWorkout = nullptr;
    lists::ComboBox* cboMuscleGroup = nullptr;
    QPlainTextEdit* txtComments = nullptr;
    QCheckBox* chkBeginner = nullptr;
    QCheckBox* chkIntermediate = nullptr;
    QCheckBox* chkAdvanced = nullptr;
    QPushButton* cmdPhoto = nullptr;
    QPushButton* cmdUp = nullptr;
    QPushButton* cmdDown = nullptr;
    QPushButton* cmdAddSet = nullptr;
    QPushButton* cmdRemoveSet = nullptr;
    grid::Grid* SS1 = nullptr;

    void Form_Load();
    void FillCombos();
    void Loadexercises(int stretches);
    void FormatGrid();
    void FormatData();
    void CheckMoveButtons();
    void SaveWeights();
    void ImportWorkout();
    void CreateHTML();

    void cboType_Click();
    void lstWorkouts_Click();
    void optExercise_Click(int index);
    void list1_Click();
    void list1_DblClick();
    void cmdNewExercise_Click();
    void cmdAdd_Click();
    void cmdAddSet_Click();
    void cmdRemoveSet_Click();
    void cmdUp_Click();
    void cmdDown_Click();
    void cmdClear_Click();
    void cmdDeleteWorkout_Click();
    void cmdPhoto_Click();
    void cmdSave_Click();
    void cmdPrint_Click();
    void SS1_Click(int col, int row);
    void SS1_EditMode(int col, int row, int mode, bool changeMade);
    void SS1_KeyPress(int& keyAscii);
    // Save state: name and muscle group (and a level, for the level boxes).
    void nameOrGroupChanged();
    void levelChanged();

private:
    friend class FormSlot<frmStrengthWorkouts>;
    frmStrengthWorkouts();
    void buildTemplateFrame();
    std::vector<strength::SetRow> gridRows() const;
    void showRows(const std::vector<strength::SetRow>& rows);
    void formatRow(int row);
    bool hasName() const;

    buttons::ToggleGroup* kinds_ = nullptr;
    int loadedPosition_ = 0;        // list position of the template last loaded
    bool importedUnsaved_ = false;  // an imported workout waits for a new name: its rows go with it
};

