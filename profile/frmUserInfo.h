#pragma once
// Athlete Information: the signed-in athlete's profile on five tabs
// ("Personal", "Weight", "Nutrition", "Strength/Exercise", "Heart Rate") with
// the values derived from it. Opened modally, for a new athlete
// (NewAthleteMode) right after the wizard, otherwise from the Athlete menu.
//
// The handlers are split by tab: frmUserInfo_personal.cpp (lists, units, sex,
// diet split), frmUserInfo_weight.cpp (calculators, weekly goal),
// frmUserInfo_nutrition.cpp (meal slots, nutrient goals),
// frmUserInfo_strength.cpp (muscle groups, burn rates), frmUserInfo_heart.cpp
// (zones, pulse countdown), frmUserInfo_save.cpp (save, first weigh-in).

#include "base/forms.h"
#include <QDialog>
#include <optional>
#include <vector>

class QAbstractButton;
class QCheckBox;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTimer;
namespace buttons { class ToggleGroup; }
namespace chart { class Chart; }
namespace edits {
class DateEdit;
class NumberEdit;
class TimeEdit;
}  // namespace edits
namespace grid { class Grid; }
namespace lists {
class ComboBox;
class ListBox;
}  // namespace lists
namespace tabs { class TabStrip; }

class frmUserInfo : public Window<frmUserInfo> {
    Q_OBJECT
public:

    // ---- the window
    tabs::TabStrip* SSActiveTabs1 = nullptr;
    QWidget* SSActiveTabPanel1[5] = {};
    QPushButton* cmdSave = nullptr;
    QFrame* Frame1 = nullptr;  // heart-rate information
    QFrame* Frame2 = nullptr;  // nutrient goals
    QFrame* Frame3 = nullptr;  // personal information
    QFrame* Frame5 = nullptr;  // muscle groups and burn rates
    QFrame* Frame9 = nullptr;  // summary

    // ---- Personal
    QLineEdit* txtName = nullptr;
    QRadioButton* optsex[2] = {};
    edits::NumberEdit* txtAge = nullptr;
    edits::NumberEdit* txtHeight = nullptr;
    edits::NumberEdit* txtWeight2 = nullptr;
    edits::DateEdit* lblStartDate = nullptr;
    lists::ComboBox* cboFitness = nullptr;
    QPushButton* Command12 = nullptr;
    lists::ComboBox* Combo1 = nullptr;
    QRadioButton* optMetric[2] = {};
    QLabel* Label1[10] = {};  // elements 5 (starting weight) and 9 (height) carry the units
    lists::ComboBox* cboDiet = nullptr;
    QLineEdit* txtProtein = nullptr;
    QLineEdit* txtFat = nullptr;
    QLineEdit* txtCarbs = nullptr;
    QFrame* Shape1[3] = {};  // colour swatches: protein, fat, carbohydrate
    chart::Chart* Graph1 = nullptr;  // the split as a pie: carbohydrate, fat, protein
    edits::NumberEdit* txtPoints = nullptr;

    // ---- Weight
    QLineEdit* txtweight = nullptr;
    edits::NumberEdit* txtTargetWeight = nullptr;
    QLabel* lblDifference = nullptr;
    QLabel* lblkg[4] = {};
    lists::ComboBox* cboFrame = nullptr;
    edits::NumberEdit* txtIdealWeight = nullptr;
    edits::NumberEdit* txtBMR = nullptr;
    edits::NumberEdit* txtBMI = nullptr;
    edits::NumberEdit* txtBodyfat = nullptr;
    edits::NumberEdit* txtBodyFatGoal = nullptr;
    QPushButton* calcBMR = nullptr;
    QPushButton* cmdBMI = nullptr;
    QPushButton* cmdLBM = nullptr;
    QPushButton* cmdBodyfat = nullptr;
    lists::ComboBox* cboWeightLoss = nullptr;
    edits::NumberEdit* txtDietLoss = nullptr;
    edits::NumberEdit* txtExerciseLoss = nullptr;
    QLabel* lblmaintain = nullptr;
    QLabel* lblCals = nullptr;
    QLabel* lblExercise = nullptr;
    QLabel* Label6[4] = {};  // 1, 0 and 3: the summary's fixed words

    // ---- Nutrition
    QLineEdit* txtMeal = nullptr;
    edits::TimeEdit* txtMealStartTime = nullptr;
    QCheckBox* chkShowMeal = nullptr;
    QPushButton* cmdAddMeal = nullptr;
    QPushButton* cmdNewMeal = nullptr;
    lists::ListBox* lstMeals = nullptr;
    QPushButton* cmdMealUp = nullptr;
    QPushButton* cmdMealDown = nullptr;
    QPushButton* cmdDelMeal = nullptr;
    grid::Grid* SS1 = nullptr;
    QPushButton* SSCommand2 = nullptr;  // "Set Daily Goals to RDA"
    QPushButton* SSCommand3 = nullptr;  // "Calculate Macro-Nutrients"

    // ---- Strength/Exercise
    lists::ComboBox* cboStrength = nullptr;
    QRadioButton* optWorkoutIn[2] = {};
    QCheckBox* chkPrefill = nullptr;
    lists::ListBox* lstGroups = nullptr;
    QLineEdit* txtMuscleGroup = nullptr;
    QPushButton* cmdAddMuscleGroup = nullptr;
    QPushButton* cmdDelMuscleGroup = nullptr;
    edits::NumberEdit* txtInt[10] = {};
    QPushButton* SSCommand1 = nullptr;  // "Restore Defaults"

    // ---- Heart Rate
    lists::ComboBox* cboHRM = nullptr;
    QLabel* lblCountDown = nullptr;
    lists::ComboBox* cboSetTimer = nullptr;
    QPushButton* cmdGo[2] = {};  // "Start", "Stop"
    QTimer* tmrHR = nullptr;
    edits::NumberEdit* txtRHR = nullptr;
    edits::NumberEdit* txtMHR = nullptr;
    QPushButton* cmdCalculate = nullptr;
    edits::NumberEdit* txtZ1[10] = {};
    QLabel* lblZone[5] = {};
    edits::NumberEdit* txtTrainingHR[2] = {};
    QLabel* lblTrainingHR[2] = {};

    // ---- window events
    void Form_Load();
    void Command12_Click();

    // ---- Personal (lists, units, sex, diet split)
    void FillLists();
    void optMetric_Click(int index, bool value);
    void optsex_Click(int index, bool value);
    void txtPoints_Change();
    void cboDiet_Click();
    void SetGraph();
    // Chooses a unit or sex element from code, running its click handling.
    void chooseMetric(int index);
    void chooseSex(int index);
    void chooseWorkoutIn(int index);
    bool metricChosen() const;
    bool femaleChosen() const;

    // ---- Weight (calculators, weekly goal)
    void calcBMR_Click();
    void cmdBMI_Click();
    void cmdLBM_Click();
    void cmdBodyfat_Click();
    void cboFitness_LostFocus();
    void cboFrame_Click();
    void txtWeight2_Change();
    void txtweight_Change();
    void txtWeight2_LostFocus();
    void txtTargetWeight_LostFocus();
    void cboWeightLoss_Click();
    void txtDietLoss_Change();
    void txtExerciseLoss_Change();
    void CalcLoss();
    void UpdateDifference();
    void UpdateWeightLossList();
    // The BMR from the weight, the age and the condition, when the weight fits.
    void workOutBMR();
    // The body figures take the ranges of a body in the athlete's units.
    void setBodyRanges(bool pounds);
    // The body figures a save stores, checked against their ranges (figures
    // the window worked out from inputs since corrected are worked out again).
    std::vector<edits::NumberEdit*> bodyBoxes() const;
    bool computedFiguresFit();
    std::optional<double> bmrFigure() const;
    std::optional<double> bmiFigure() const;
    std::optional<double> leanMassFigure() const;

    // ---- Nutrition (meal slots, goals)
    void LoadMeals();
    void lstMeals_Click();
    void txtMeal_Change();
    void cmdAddMeal_Click();
    void cmdNewMeal_Click();
    void cmdMealUp_Click();
    void cmdMealDown_Click();
    void cmdDelMeal_Click();
    void FormatGrid();
    void LoadNutrientGoals();
    void SSCommand2_Click();
    void SSCommand3_Click();

    // ---- Strength/Exercise (muscle groups, burn rates)
    void FillMuscleGroup();
    void txtMuscleGroup_Change();
    void lstGroups_Click();
    void cmdAddMuscleGroup_Click();
    void cmdDelMuscleGroup_Click();
    void LoadCaloricBurn();
    void SSCommand1_Click();
    void txtInt_Change(int index);

    // ---- Heart Rate (zones, countdown)
    void FillZones();
    void cmdCalculate_Click();
    void ChangeZones(int index);
    void txtTrainingHR_Change(int index);
    void txtRHR_Change();
    void txtMHR_Change();
    void txtAge_Change();
    void cboSetTimer_Click();
    void cmdGo_Click(int index);
    void tmrHR_Timer();

    // ---- Save
    void cmdSave_Click();
    void save_WeighIn();

protected:
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    friend class FormSlot<frmUserInfo>;
    frmUserInfo();
    QWidget* buildPersonalTab();
    QWidget* buildWeightTab();
    QWidget* buildNutritionTab();
    QWidget* buildStrengthTab();
    QWidget* buildHeartRateTab();
    void connectHandlers();
    void loadRecord();
    void setCaptionNumber(QLabel* label, double value);
    qint64 userId() const;

    buttons::ToggleGroup* sexGroup_ = nullptr;
    buttons::ToggleGroup* metricGroup_ = nullptr;
    buttons::ToggleGroup* workoutGroup_ = nullptr;
    bool closing_ = false;
};
