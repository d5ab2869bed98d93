#pragma once
// The daily summary's own tables on its Nutrition and Wellness tabs and its
// Set Fields dialog, as parts of the window (summary/summarywindows.h). Each
// part lives while the window does, as a child object of it, and reaches the
// window's controls by their names.

#include "summary/fieldchoices.h"
#include "summary/summarywindows.h"

#include <QObject>
#include <functional>
#include <vector>

class QRadioButton;
namespace grid { class Grid; }
namespace lists { class ComboBox; }

namespace summary {

struct NutritionTable;
struct NutrientsTable;

// Sets the Nutrition and Wellness parts and the handler of "Set Fields".
void connectTotalsTables(SummaryWindows& windows);

// Runs one step of the summary's parts; a failure is shown in a box without a
// title of its own and the caller goes on with its next step.
void guarded(const std::function<void()>& step);

// The Nutrition and Nutrients grids with their shared meal filter, and the
// lists of the nutrition chart that its layout fills.
class NutritionTables : public QObject {
    Q_OBJECT
public:
    explicit NutritionTables(SummaryWindow& window);
    // The part of an open summary window (none before its connect ran).
    static NutritionTables* of(SummaryWindow& window);

    grid::Grid* SSNutrition;
    grid::Grid* SSNutrients;
    lists::ComboBox* cboNutrition;
    lists::ComboBox* cboMealName;
    lists::ComboBox* cboNutritionGraph;
    lists::ComboBox* cboNutritionChartType;

    void SSNutritionSet();
    // Lays out the nutrient columns from the column choices; the first time
    // also fills the meal filter.
    void SSNutrientsSet();
    // Lists the foods of the range under the meal filter in both grids and
    // hands their calories to the balance.
    void nutritionInfo();
    void cboNutrition_Click();

private:
    // Widens the columns whose dates or totals the cells would cut.
    void fitColumns(const NutritionTable& foods, const NutrientsTable& nutrients);

    SummaryWindow& w_;
    std::vector<FieldChoice> shown_;  // the nutrient columns as laid out
    bool filterFilled_ = false;
};

// The Feel Well, Readings and Medication grids with their filters, and the
// lists of the wellness chart that its layout fills.
class WellnessTables : public QObject {
    Q_OBJECT
public:
    explicit WellnessTables(SummaryWindow& window);
    static WellnessTables* of(SummaryWindow& window);

    grid::Grid* SSWellness[3];
    QRadioButton* optFeelWell[3];
    QRadioButton* optAccomp[3];
    lists::ComboBox* cboReadings;
    lists::ComboBox* cboMedication;
    lists::ComboBox* cboWellness;
    lists::ComboBox* cboWellnessChartType;

    void SSWellnessSet();
    void wellnessFeelWell();
    void wellnessReadings();
    void wellnessMedication();
    void optFeelWell_Click(int index);
    void optAccomp_Click(int index);
    void cboReadings_Click();
    void cboMedication_Click();

private:
    void entries(int grid, bool medication);
    SummaryWindow& w_;
};

}  // namespace summary
