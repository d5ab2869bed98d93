// The summary's Nutrition tab: the foods of the range in the Nutrition grid,
// their nutrients in the Nutrients grid, the meal filter over both, and the
// calories eaten that the balance shows.

#include "base/failure.h"
#include "base/globals.h"
#include "platform/grid/grid.h"
#include "platform/lists/combobox.h"
#include "summary/columnfit.h"
#include "summary/nutritiontables.h"
#include "summary/summarymodel.h"
#include "summary/summarytables.h"
#include "summary/totalsparts.h"

#include <QDialog>
#include <algorithm>

namespace summary {

namespace {

// The ninth column, Food_ID, is hidden by SSNutritionSet at width zero.
constexpr int FoodColumns = 9;
constexpr double DateChars = 8.62;
constexpr double WideNutrientChars = 12;
constexpr int AmountTwips = 1500;

// Rows 1 to 3 from column `first`, and the item rows from row 5 and column 1, drawn once.
void fillRows(grid::Grid* g, const std::array<Cells, 3>& totals, int first, const std::vector<Cells>& rows) {
    g->setRedraw(false);
    g->setMaxRows(4 + int(rows.size()));
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < totals[std::size_t(r)].size(); ++c) g->setText(first + c, r + 1, totals[std::size_t(r)][c]);
    for (int i = 0; i < int(rows.size()); ++i) {
        const Cells& cells = rows[std::size_t(i)];
        for (int c = 0; c < cells.size(); ++c) g->setText(c + 1, 5 + i, cells[c]);
    }
    g->setRedraw(true);
}

void fillList(lists::ComboBox* list, const QStringList& items) {
    for (const QString& item : items) list->addItem(item);
}

}  // namespace

// The object is parented to the summary dialog under a fixed name, and of() finds it through that
// name. Its widgets are found by object name in the same dialog.
NutritionTables::NutritionTables(SummaryWindow& window) : QObject(window.summaryDialog()), w_(window) {
    setObjectName(QStringLiteral("NutritionTables"));
    QDialog* f = window.summaryDialog();
    SSNutrition = f->findChild<grid::Grid*>(QStringLiteral("SSNutrition"));
    SSNutrients = f->findChild<grid::Grid*>(QStringLiteral("SSNutrients"));
    cboNutrition = f->findChild<lists::ComboBox*>(QStringLiteral("cboNutrition"));
    cboMealName = f->findChild<lists::ComboBox*>(QStringLiteral("cboMealName"));
    cboNutritionGraph = f->findChild<lists::ComboBox*>(QStringLiteral("cboNutritionGraph"));
    cboNutritionChartType = f->findChild<lists::ComboBox*>(QStringLiteral("cboNutritionChartType"));
    connect(cboNutrition, &lists::ComboBox::click, this, &NutritionTables::cboNutrition_Click);
}

NutritionTables* NutritionTables::of(SummaryWindow& window) {
    // Gives null when no NutritionTables has been made for this window's dialog.
    return window.summaryDialog()->findChild<NutritionTables*>(QStringLiteral("NutritionTables"));
}

void NutritionTables::SSNutritionSet() {
    grid::Grid* g = SSNutrition;
    g->setMaxCols(FoodColumns);
    g->setMaxRows(4);
    g->setColWidth(0, 0);
    const char* headers[FoodColumns] = {"Date", "Food", "Amount", "Calories", "Protein", "Fat", "Carb", "Points",
                                        "Food_ID"};
    for (int c = 1; c <= FoodColumns; ++c) g->setText(c, grid::HeaderRow, QString::fromLatin1(headers[c - 1]));
    g->setColWidthChars(1, DateChars);
    g->setColWidthChars(2, charWidth(3500));
    // Wider than designed: "Average/Item" fits in Linux fonts.
    g->setColWidthChars(3, charWidth(AmountTwips));
    g->setColWidth(FoodColumns, 0);
    // The labels sit in the Amount column, and nutritionInfo writes the food totals from column 4
    // onwards.
    g->setText(3, 1, QStringLiteral("Total"));
    g->setText(3, 2, QStringLiteral("Average/Day"));
    g->setText(3, 3, QStringLiteral("Average/Item"));

    QStringList meals;
    guarded([&] { meals = mealNames(UserDb, CurrentUserID, true); });
    cboMealName->addItem(QStringLiteral("All"));
    fillList(cboMealName, meals);
    cboMealName->setListIndex(0);
    fillList(cboNutritionGraph, {QStringLiteral("Nutrients"), QStringLiteral("Water Intake")});
    cboNutritionGraph->setListIndex(0);
    fillList(cboNutritionChartType, {QStringLiteral("Bar"), QStringLiteral("Line")});
    cboNutritionChartType->setListIndex(1);
}

void NutritionTables::SSNutrientsSet() {
    grid::Grid* g = SSNutrients;
    // shown_ is cleared first, so if the load fails the grid gets only its Date and Food columns
    // rather than old nutrients.
    shown_.clear();
    guarded([&] { shown_ = shownNutrients(UserDb); });
    g->setRedraw(false);
    g->setMaxCols(0);
    // Example: five nutrients give seven columns, with nutrient i in column 3+i.
    g->setMaxCols(int(shown_.size()) + 2);
    g->setColWidth(0, 0);
    g->setText(1, grid::HeaderRow, QStringLiteral("Date"));
    // The widths are copied from SSNutrition, so SSNutritionSet must run first.
    g->setColWidth(1, SSNutrition->colWidth(1));
    g->setText(2, grid::HeaderRow, QStringLiteral("Food"));
    g->setColWidth(2, SSNutrition->colWidth(2));
    for (int i = 0; i < int(shown_.size()); ++i) {
        g->setText(3 + i, grid::HeaderRow, shown_[std::size_t(i)].name);
        if (isWideNutrient(shown_[std::size_t(i)].fNumber)) g->setColWidthChars(3 + i, WideNutrientChars);
    }
    g->setRedraw(true);
    // The meal filter is filled only once. Later calls, as after Set Fields saves, only lay out
    // the columns again and keep the chosen meal.
    if (filterFilled_) return;
    filterFilled_ = true;
    QStringList meals;
    guarded([&] { meals = mealNames(UserDb, CurrentUserID, false); });
    cboNutrition->addItem(QStringLiteral("Show all"));
    fillList(cboNutrition, meals);
    // While filling is set, cboNutrition_Click skips nutritionInfo.
    w_.setFillingCombos(true);
    cboNutrition->setListIndex(0);
    w_.setFillingCombos(false);
}

void NutritionTables::nutritionInfo() {
    Filters* filters = w_.filters();
    // With no filters from the window, nothing is filled.
    if (!filters) return;
    filters->meal.reset();
    // Index 0 ("Show all") leaves the meal filter unset.
    if (cboNutrition->listIndex() > 0) filters->meal = cboNutrition->text();
    const Model& m = *w_.model();
    const NutritionTable foods = nutritionTable(m);
    fillRows(SSNutrition, foods.totals, 4, foods.rows);
    const NutrientsTable nutrients = nutrientsTable(m, shown_);
    fillRows(SSNutrients, nutrients.totals, 2, nutrients.rows);
    fitColumns(foods, nutrients);
    // The calories eaten go back to the window, for its calorie balance.
    w_.setCaloriesEaten(foods.calories);
}

void NutritionTables::fitColumns(const NutritionTable& foods, const NutrientsTable& nutrients) {
    // Every date of the range shows whole (a long range spans years, and a
    // regional date may name its month), and so does every total: the sums
    // are the longest numbers of their columns. Both grids keep one date width.
    summary::fitColumns(SSNutrition, foods.rows, 1, {1});
    summary::fitColumns(SSNutrients, nutrients.rows, 1, {1});
    // Example: with dates of 1100 twips in one grid and 1300 in the other, both grids get 1300.
    const double dates = std::max(SSNutrition->colWidth(1), SSNutrients->colWidth(1));
    SSNutrition->setColWidth(1, dates);
    SSNutrients->setColWidth(1, dates);
    summary::fitColumns(SSNutrition, foods.totals, 4);
    summary::fitColumns(SSNutrients, nutrients.totals, 2);
}

void NutritionTables::cboNutrition_Click() {
    // The item rows of both grids are dropped even while the filter is being filled.
    SSNutrition->setMaxRows(4);
    SSNutrients->setMaxRows(4);
    if (!w_.fillingCombos()) nutritionInfo();
}

}  // namespace summary
