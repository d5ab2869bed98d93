#pragma once
// "Verbeno Export": one category of the signed-in athlete's logged rows over a
// range of days in a grid (the field names above, a title row naming the
// athlete and the category, then the rows), written by Export to a
// TAB-separated text file or, with the Excel filter chosen or a name ending in
// ".xls" or ".xlsx", to a workbook (always under ".xlsx") whose days, times,
// durations and Yes/No answers are values of their kind. Data Link > Export
// opens it; it stays open for the next export until its close box.
//
// A long range reads with a progress window; a cancel leaves the grid, the
// category and the dates as they were. A long export writes with one too (a
// workbook's packing after its rows a step of its own); a cancel writes nothing.

#include "base/forms.h"

#include <QDate>
#include <QDialog>

class QLabel;
class QPushButton;
namespace edits { class DateEdit; }
namespace grid { class Grid; }
namespace lists { class ComboBox; }

// Opens the window modally over the selected day's "Exercise/Sports" rows.
void ShowDataExport();

class frmExport : public Window<frmExport> {
    Q_OBJECT
public:
    QLabel* Label1[16] = {};  // elements 0, 14 and 15
    edits::DateEdit* txtStartDate = nullptr;
    edits::DateEdit* txtEndDate = nullptr;
    lists::ComboBox* cboCatagory = nullptr;
    QPushButton* cmdExport = nullptr;
    grid::Grid* SS1 = nullptr;

    bool Loading = false;

    void Form_Load();
    void cboCatagory_Click();
    void txtStartDate_Change();
    void txtEndDate_Change();
    void cmdExport_Click();
    // Fills the grid with the rows of the shown category and range.
    void loadCategory();
    // Writes the grid to the file the athlete names.
    void ExportTable();

private:
    friend class FormSlot<frmExport>;
    frmExport();
    // A column at least 1.1 times as wide as the widest text it was given.
    void widen(int col, double textWidth);
    // Widens what its texts do not fit in, and the window with it.
    void fitToTexts();
    // Puts the category and the dates of the rows the grid shows back.
    void showLoaded();

    // What the grid was last loaded with (category -1: nothing yet).
    int loadedCategory_ = -1;
    QDate loadedStart_, loadedEnd_;
    bool showingLoaded_ = false;  // the category's click loads nothing meanwhile
};
