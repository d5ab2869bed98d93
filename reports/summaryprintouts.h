#pragma once
// The daily summary's printouts: pages of the program folder that copy the
// texts its grids show (nothing is computed here), each under a common head
// with a picture, the title and athlete, the summary's range and a
// description of the shown filter:
//   summaryTotal.htm    the Summary grid with its group captions, and the calorie balance turned on its side;
//   nutritionTotal.htm  the foods and nutrients grids side by side with their three total rows;
//   ExerciseTotal.htm, StrengthTotal.htm, FeelwellTotal.htm, ReadingsTotal.htm, MedicationTotal.htm
//                       an area's grid: its items, then its total rows.
// Every text from a grid, list or name is HTML-escaped.

#include "base/printsheet.h"
#include "reports/nutritionreports.h"

#include <QDate>
#include <QString>
#include <QStringList>
#include <vector>

namespace reports {

// The texts of a grid: columns 0 to cols, the two header rows (0 and -1)
// and rows 1 to rows. A cell outside is empty.
class GridTexts {
public:
    GridTexts() = default;
    GridTexts(int cols, int rows);
    int cols() const { return cols_; }
    int rows() const { return rows_; }
    QString cell(int col, int row) const;
    void set(int col, int row, const QString& text);

private:
    qsizetype index(int col, int row) const { return qsizetype(row + 1) * (cols_ + 1) + col; }
    int cols_ = 0;
    int rows_ = 0;
    std::vector<QString> cells_;
};

struct PrintHead {
    QString picture;
    bool wide = false;  // the 450-wide head table; else 400
    QString title;      // "Summary Totals", ...
    QString athlete;
    QDate from, to;
    // The rows after the date row; the last closes the head table.
    QStringList descriptionRows;
};

// The common first lines of every printout.
QStringList printHead(const PrintHead& head);
// A description row that closes the head table ("Description: " and the text).
QString descriptionRow(const QString& text);
// A row of the Feel Well page's head: caption ("Feel Well", "Accomplished
// Goals") and "All", "Yes" or "No"; `last` closes the head table.
QString choiceRow(const QString& caption, const QString& choice, bool last);

QStringList summaryPageLines(const PrintHead& head, const GridTexts& summary, const GridTexts& balance);
// The foods of years run to millions of lines: `steps` is told of the rows
// done now and then, and a false from it ends the page there (an empty list).
QStringList nutritionPageLines(const PrintHead& head, const GridTexts& foods, const GridTexts& nutrients,
                               const ReportSteps& steps = {});

// What the summary and nutrition pages print, laid out for the printer
// (base/printtable.h): the head's title, dates and `description`, then the
// same texts as tables, so a grid wider than a sheet is printed in parts
// across. The summary: the grid under its group and field captions (the date
// column, with the Total and Average labels, repeated in every part), then the
// calorie balance on its side. The nutrition: the foods with their nutrients
// (date and food repeated), then the three total rows labelled in the date
// column.
PrintSheet summarySheet(const PrintHead& head, const QString& description, const GridTexts& summary,
                        const GridTexts& balance);
PrintSheet nutritionSheet(const PrintHead& head, const QString& description, const GridTexts& foods,
                          const GridTexts& nutrients);

enum class Area { Exercise, Strength, FeelWell, Readings, Medication };
// "Exercise", "Strength", "Feel well", "Readings", "Medication".
QString areaName(Area area);
// The page's stem: the area name without blanks, then "Total".
QString areaPageStem(Area area);
// The head of an area page; `description` is the shown filter ("" for the
// first entry of its list, which prints the area's "All ..." text). The Feel
// Well page takes its two choice rows in `choiceRows` instead.
PrintHead areaHead(Area area, const QString& athlete, const QDate& from, const QDate& to,
                   const QString& description, const QStringList& choiceRows = {});
QStringList areaPageLines(Area area, const PrintHead& head, const GridTexts& grid);

// Writes a printout into the program folder as <stem>.htm (sets
// ReportFileName) and returns that name. Throws when it cannot be written.
// `steps` is told of the lines written now and then; a false from it (or
// lines that are none, a page given up) returns an empty name and leaves the
// earlier page and ReportFileName as they were.
QString WritePrintout(const QString& stem, const QStringList& lines, const ReportSteps& steps = {});

}  // namespace reports
