#pragma once
// "Exercise Library": the strength exercise catalogue shared by every athlete
// (strength_exercises), one exercise or stretch at a time with its major
// muscle group, type, levels, description, instruction, equipment, the
// compound lift it resembles with its percentage of it, and a picture.
// "Minor Groups..." opens the muscle-group dialog for the exercise shown.

#include "base/forms.h"

#include <QDialog>

class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class ExercisePicture;
namespace buttons { class ToggleGroup; }
namespace lists {
class ComboBox;
class ListBox;
}  // namespace lists
namespace tabs { class TabStrip; }

class frmExercise : public Window<frmExercise> {
    Q_OBJECT
public:
    QLabel* Label2[2] = {};
    QLabel* Label3 = nullptr;
    QRadioButton* optExercise[2] = {};
    lists::ListBox* list1 = nullptr;
    QGroupBox* Frame1 = nullptr;
    QPushButton* cmdNew = nullptr;
    QPushButton* cmdSave = nullptr;
    QPushButton* cmdDelete = nullptr;
    tabs::TabStrip* Tab1 = nullptr;
    // Tab "Description"
    QLabel* Label1[10] = {};
    QLineEdit* txtExercise = nullptr;
    lists::ComboBox* cboMuscleGroup = nullptr;
    QPushButton* cmdAssociate = nullptr;
    lists::ComboBox* cboType = nullptr;
    QPlainTextEdit* txtDesc = nullptr;
    QPlainTextEdit* txtInstruction = nullptr;
    lists::ComboBox* cboEquipment = nullptr;
    lists::ComboBox* cboLift = nullptr;
    QLineEdit* txtLift = nullptr;
    QGroupBox* Frame3 = nullptr;
    QCheckBox* chkBeginner = nullptr;
    QCheckBox* chkIntermediate = nullptr;
    QCheckBox* chkAdvanced = nullptr;
    // Tab "Picture"
    QLineEdit* txtImage = nullptr;
    QPushButton* Command1 = nullptr;
    ExercisePicture* browser = nullptr;

    void Form_Load();
    void SetCombos();
    void loadlist();
    void Loadexercises(int stretches);
    void LoadExercise();
    void clearform();
    void EnableSave();

    void optExercise_Click(int index);
    void list1_Click();
    void cmdNew_Click();
    void cmdSave_Click();
    void cmdDelete_Click();
    void cmdAssociate_Click();
    void Command1_Click();

private:
    friend class FormSlot<frmExercise>;
    frmExercise();
    void buildDescriptionTab(QWidget* page);
    void buildPictureTab(QWidget* page);
    buttons::ToggleGroup* kinds_ = nullptr;
};
