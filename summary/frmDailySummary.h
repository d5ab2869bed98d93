#pragma once
// "Daily Summary": everything the signed-in athlete logged over a range of
// days. The Summary tab shows one row per day under a Total and an Average
// row and the calorie balance of the range; the Exercise and Strength tabs
// list the workouts under their totals, each with a name filter. The
// Nutrition, Wellness, Graph and Log Book tabs are laid out here and filled
// by the parts that hook into summary/summarywindows.h.
//
// A range change that passes the boxes' checks reads the logs once
// (summary::readModel); a filter re-filters those rows and recomputes its
// table and the calorie balance. A refused date stays in its box while the
// tables keep the last accepted range. So do they when the athlete cancels a
// reload: the new range is read into a model of its own and takes the
// tables' place only once read whole; cancelled while the tables fill, they
// are filled again from the figures they showed, never read anew. The boxes
// then go back to the range the tables show.

#include "base/forms.h"
#include "summary/summarymodel.h"
#include "summary/summarytables.h"
#include "summary/summarywindows.h"

#include <QDialog>
#include <optional>

class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;
class QScrollBar;
namespace chart { class Chart; }
namespace edits { class DateEdit; }
namespace grid { class Grid; }
namespace lists { class ComboBox; class ListBox; }
namespace msg { class Progress; }
namespace tabs { class TabStrip; }

// Opens the summary modally over the selected day.
void ShowDailySummary();

class frmDailySummary : public Window<frmDailySummary>, public summary::SummaryWindow {
    Q_OBJECT
public:
    // ---- the frame
    QLabel* Label1[2] = {};
    edits::DateEdit* txtStartDate = nullptr;
    edits::DateEdit* txtEndDate = nullptr;
    edits::DateEdit* tmpDate = nullptr;  // hidden
    QPushButton* cmdFields = nullptr;
    QPushButton* cmdExport = nullptr;
    QPushButton* cmdPrint = nullptr;
    tabs::TabStrip* TotalsTab = nullptr;

    // ---- Summary tab
    grid::Grid* SS1 = nullptr;
    QLabel* lblDateRange = nullptr;
    grid::Grid* SS2 = nullptr;

    // ---- Nutrition tab
    tabs::TabStrip* tabNutrition = nullptr;
    lists::ComboBox* cboNutrition = nullptr;
    grid::Grid* SSNutrition = nullptr;
    grid::Grid* SSNutrients = nullptr;
    lists::ComboBox* cboMealName = nullptr;
    lists::ComboBox* cboNutritionGraph = nullptr;
    lists::ComboBox* cboNutritionChartType = nullptr;
    chart::Chart* chrtNutrition = nullptr;
    QScrollBar* HScrollNutrition = nullptr;
    edits::DateEdit* txtNutStartDate = nullptr;
    edits::DateEdit* txtNutEndDate = nullptr;

    // ---- Exercise tab
    tabs::TabStrip* tabExercise = nullptr;
    lists::ComboBox* cboExerciseSports = nullptr;
    grid::Grid* SSExercise = nullptr;
    lists::ComboBox* cboExercise = nullptr;
    lists::ListBox* lstExerciseDetail = nullptr;
    lists::ComboBox* cboSpeedUnitExercise = nullptr;
    lists::ComboBox* cboExerciseChartType = nullptr;
    chart::Chart* chrtExercise = nullptr;
    QScrollBar* HScrollExercise = nullptr;
    edits::DateEdit* txtExeStartDate = nullptr;
    edits::DateEdit* txtExeEndDate = nullptr;

    // ---- Strength tab
    tabs::TabStrip* tabStrength = nullptr;
    lists::ComboBox* cboStrength = nullptr;
    grid::Grid* SSStrength = nullptr;
    lists::ComboBox* cboWorkoutName = nullptr;
    lists::ComboBox* cboStrengthGraph = nullptr;
    lists::ComboBox* cboStrengthChartType = nullptr;
    chart::Chart* chrtStrength = nullptr;
    QScrollBar* HScrollStrength = nullptr;
    edits::DateEdit* txtStrStartDate = nullptr;
    edits::DateEdit* txtStrEndDate = nullptr;

    // ---- Wellness tab
    tabs::TabStrip* tabWellness = nullptr;
    grid::Grid* SSWellness[3] = {};
    QRadioButton* optFeelWell[3] = {};
    QRadioButton* optAccomp[3] = {};
    lists::ComboBox* cboReadings = nullptr;
    lists::ComboBox* cboMedication = nullptr;
    lists::ComboBox* cboWellness = nullptr;
    lists::ComboBox* cboWellnessGraph = nullptr;
    lists::ComboBox* cboWellnessChartType = nullptr;
    chart::Chart* chrtWellness = nullptr;
    QScrollBar* HScrollWellness = nullptr;
    edits::DateEdit* txtWelStartDate = nullptr;
    edits::DateEdit* txtWelEndDate = nullptr;

    // ---- Graph and Log Book tabs
    lists::ComboBox* cboGraphChartType = nullptr;
    chart::Chart* Chart[4] = {};  // Chart1 to Chart4
    edits::DateEdit* txtLogStartDate = nullptr;
    edits::DateEdit* txtLogEndDate = nullptr;
    QWidget* LogBookList = nullptr;  // the log book's list of days
    QWidget* LogBook = nullptr;      // the log book's page area

    bool FormLoading = false;
    bool FillingCombos = false;

    // ---- handlers and procedures, by the names of the window's design
    void Form_Load();
    void txtStartDate_Change();
    void txtEndDate_Change();
    // Reloads the tables for the boxes' range; false when the athlete cancelled
    // it or the reading failed: the tables then show the range they showed,
    // and the boxes show it again.
    bool DateChange();
    double tdays();
    static float ssWidth(int twips);
    void cmdFields_Click();
    void cmdPrint_Click();
    void cmdExport_Click();

    void SS1Set();
    void SS2Set();
    // Reads the boxes' range and fills every table from it; false when the
    // athlete cancelled it or the reading failed, the tables then showing the
    // range they showed.
    bool LoadTotals();
    void summaryTable();
    void SSExerciseSet();
    void exerciseSports();
    void cboExerciseSports_Click();
    void SSStrengthSet();
    void strengthTraining();
    void cboStrength_Click();
    // The calorie balance of the listed items, in the athlete's unit.
    void balance();
    // Widens the balance's columns to its figures and makes room for both rows.
    void fitBalance();

    // ---- summary::SummaryWindow
    QDialog* summaryDialog() override { return this; }
    const summary::Model* model() const override { return model_ ? &*model_ : nullptr; }
    summary::Filters* filters() override { return model_ ? &model_->filters : nullptr; }
    bool formLoading() const override { return FormLoading; }
    bool fillingCombos() const override { return FillingCombos; }
    void setFillingCombos(bool filling) override { FillingCombos = filling; }
    void setCaloriesEaten(double calories) override;
    void summaryColumnsChanged() override;

    // The columns the Summary grid shows, as its layout read them.
    const std::vector<summary::DisplayColumn>& summaryColumns() const { return columns_; }

protected:
    void done(int result) override;

private:
    friend class FormSlot<frmDailySummary>;
    frmDailySummary();
    void buildFrame();
    QWidget* buildSummaryTab();
    QWidget* buildNutritionTab();
    QWidget* buildExerciseTab();
    QWidget* buildStrengthTab();
    QWidget* buildWellnessTab();
    QWidget* buildGraphTab();
    QWidget* buildLogBookTab();
    void connectHandlers();
    void runPart(const std::function<void(summary::SummaryWindow&)>& step);
    void copyRangeToCharts(bool end);
    void showShownStart();
    void showRange(const QDate& start, const QDate& end);
    void cutGrids();
    // Fills every table from the model; false when the athlete cancelled
    // midway (only with a progress to tell).
    static constexpr int FillSteps = 5;
    bool fillTables(msg::Progress* progress);

    std::optional<summary::Model> model_;
    std::optional<double> caloriesEaten_;  // set by the nutrition table; else every food of the range
    bool puttingBack_ = false;             // the tables show again what they showed before a cancel
    std::vector<summary::DisplayColumn> columns_;
};
