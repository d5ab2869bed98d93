#pragma once
// The daily summary's trend charts, as the part of its window that fills the
// Graph tabs (summary/summarywindows.h): the four area charts with their
// selectors, detail lists, value filters and date links, their twins on the
// main Graph tab, and the tab handling that redraws them. The part lives while
// the window does, as a child object of it; its handlers carry the names of
// the window's design. The series come from trends/trenddata.h.

#include "summary/summarywindows.h"
#include "trends/trenddata.h"

#include <QObject>
#include <functional>
#include <vector>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QScrollBar;
class QTimer;
namespace chart { class Chart; }
namespace edits { class DateEdit; class MaskedEdit; }
namespace lists { class ComboBox; class ListBox; }
namespace tabs { class TabStrip; }

namespace trends {

// Sets the summary window's chart part.
void connectTrendCharts(summary::SummaryWindows& windows);

class TrendCharts : public QObject {
    Q_OBJECT
public:
    explicit TrendCharts(summary::SummaryWindow& window);
    static TrendCharts* of(summary::SummaryWindow& window);

    enum Area { Nutrition, Exercise, Strength, Wellness };

    // ---- the frame
    tabs::TabStrip* TotalsTab;
    tabs::TabStrip* tabNutrition;
    tabs::TabStrip* tabExercise;
    tabs::TabStrip* tabStrength;
    tabs::TabStrip* tabWellness;
    lists::ComboBox* cboNutrition;  // the tables' meal filter, hidden under Graph
    chart::Chart* chrt[4];          // chrtNutrition, chrtExercise, chrtStrength, chrtWellness
    chart::Chart* Chart[4];         // Chart1 to Chart4, their twins
    QScrollBar* HScroll[4];
    lists::ComboBox* cboChartType[4];
    lists::ComboBox* cboGraphChartType;
    QLabel* Label1[4];  // the twins' headings (Label1_10 to Label1_13)
    edits::DateEdit* startBox[4];
    edits::DateEdit* endBox[4];
    QCheckBox* dateLink[4][3];  // chkNutExe, chkNutStr, chkNutWel, chkExeNut, ...
    QTimer* Timer1[4];          // empties a chart's value tip

    // ---- nutrition
    lists::ComboBox* cboMealName;
    lists::ComboBox* cboNutritionGraph;
    lists::ListBox* lstNutritionDetail;
    QRadioButton* optNut[2];
    QLabel* Label11[4];
    QLineEdit* txtWater[2];
    QPushButton* cmdNutRefresh;
    QPushButton* cmdNutRestore;

    // ---- exercise
    lists::ComboBox* cboExercise;
    lists::ListBox* lstExerciseDetail;
    lists::ComboBox* cboSpeedUnitExercise;

    // ---- strength
    lists::ComboBox* cboWorkoutName;
    lists::ComboBox* cboStrengthGraph;
    lists::ListBox* lstStrengthDetail;
    QRadioButton* optStr[2];
    QLabel* label14[4];
    QLineEdit* txtStr[2];
    edits::MaskedEdit* txtStrTime[2];
    QPushButton* cmdStrRefresh;
    QPushButton* cmdStrRestore;

    // ---- wellness
    lists::ComboBox* cboWellness;
    lists::ComboBox* cboWellnessGraph;
    lists::ListBox* lstWellnessDetail;
    QRadioButton* optWel[2];
    QLabel* Label12[4];
    QLineEdit* txtWellness[2];
    edits::MaskedEdit* txtWellnessTime[2];
    QPushButton* cmdWelRefresh;
    QPushButton* cmdWelRestore;

    bool DateLinking = false;
    bool ExerciseStartChanged = false;
    bool ValueBoxEditing = false;

    // The end of the window's load: prepares the eight charts and plots each area once.
    void prepareAndPlot();

    // ---- plotting
    void RefreshGraphNutrition();
    void RefreshGraphExercise();
    void RefreshGraphStrength();
    void RefreshGraphWellness();

    // ---- handlers
    void cboChartType_Click(int area);
    void cboGraphChartType_Click();
    void Chart_Click(int area);
    void TotalsTab_Click();
    void subTab_Click(int area);
    void dateBox_Change(int area, bool start);
    void chartTabTest(int area);

    void cboNutritionGraph_Click();
    void cboMealName_Click();
    void lstNutritionDetail_Click();
    void cmdNutRestore_Click();

    void cboExercise_Click();
    void lstExerciseDetail_Click();
    void cboSpeedUnitExercise_Click();

    void cboStrengthGraph_Click();
    void lstStrengthDetail_Click();
    void cmdStrRestore_Click();
    void txtStrTime_Change(int index);

    void cboWellness_Click();
    void cboWellnessGraph_Click();
    void lstWellnessDetail_Click();
    void cmdWelRestore_Click();
    void txtWellnessTime_Change(int index);

    // A value box's text kept a number (txtWater, txtStr, txtWellness).
    void valueBox_Change(QLineEdit* box, bool emptyWithoutDigits);

private:
    void buildControls();
    void connectHandlers();
    Range range(int area) const;
    bool quiet() const;  // a list being filled or the window loading
    void plot(int area, const Series& series, const QString& title);
    // Runs a step; a failure is shown and the caller carries on.
    void guarded(const std::function<void()>& step);
    void setFilling(bool filling);
    bool filling() const;

    summary::SummaryWindow& w_;
    QString rememberedExercise_, rememberedMeasure_;
    std::vector<QString> wellnessNames_;  // the stored name of each entry of cboWellnessGraph
};

}  // namespace trends
