#pragma once
// What the daily summary window leaves to other parts of the program: the
// tables of its Nutrition and Wellness tabs, the trend charts of its Graph
// tabs, the log book tab, the Set Fields dialog, printing and export. Each
// part sets its handlers when it exists; until then a button whose handler is
// empty stays disabled and a step without a handler is skipped.
//
// The handlers run while frmDailySummary is open and reach it through
// SummaryWindow: its controls by their names (findChild on summaryDialog()), the
// model of the range the tables show, and the window's flags.

#include <functional>

class QDialog;

namespace summary {

struct Filters;
struct Model;

class SummaryWindow {
public:
    virtual ~SummaryWindow() = default;
    // The window; every control carries its name (SSNutrition, cboReadings, txtNutStartDate, ...).
    virtual QDialog* summaryDialog() = 0;
    // The figures of the range the tables show (the last range the boxes
    // accepted); null before the first reload.
    virtual const Model* model() const = 0;
    // The filters of that model: a table sets its own from its controls
    // before it lists the model's rows; null before the first reload.
    virtual Filters* filters() = 0;
    // True while the window loads: date boxes written then start no redraw.
    virtual bool formLoading() const = 0;
    // True while the window selects an item of one of its lists itself: the
    // list's click handler then reloads nothing.
    virtual bool fillingCombos() const = 0;
    virtual void setFillingCombos(bool filling) = 0;
    // The calories eaten of the listed foods, shown by the calorie balance
    // (the nutrition table under its meal filter); the balance is recomputed.
    virtual void setCaloriesEaten(double calories) = 0;
    // Lays the Summary grid out again from the column choices and refills it.
    virtual void summaryColumnsChanged() = 0;
};

// The handlers of one part of the window.
struct SummaryPart {
    // Once, when the window is made: connect the part's controls.
    std::function<void(SummaryWindow&)> connect;
    // At every opening, in the order of the window's load: lay out grids and fill lists.
    std::function<void(SummaryWindow&)> layout;
    // At every reload of the totals (a new range), in the reload's order.
    std::function<void(SummaryWindow&)> reload;
};

struct SummaryWindows {
    // The Nutrition tab: its layout runs after the calorie balance's, its
    // reload first of all (it ends by setting the calories eaten).
    SummaryPart nutrition;
    // The Wellness tab: layout after the Strength tab's, reload last.
    SummaryPart wellness;
    // The Graph tabs: layout prepares and draws the charts once the first
    // reload is done; the range boxes write the area charts' date boxes.
    SummaryPart charts;
    // The Log Book tab: layout sets its dates (after every grid layout).
    SummaryPart logBook;
    std::function<void(SummaryWindow&)> setFields;    // "Set Fields"
    std::function<void(SummaryWindow&)> print;        // "&Print"
    std::function<void(SummaryWindow&)> exportTable;  // "&Export"
};

SummaryWindows& summaryWindows();

}  // namespace summary
