#pragma once
// What the daily summary's grids show, as text, computed from the model: the
// per-day Summary grid with its Total and Average rows, the Exercise and
// Strength tables with their three totals rows, and the calorie balance.
// The window only places these texts; numbers follow the program's
// patterns ("#,##0.#" and the like) with the regional separators.

#include "summary/summarymodel.h"

#include <QStringList>
#include <array>
#include <optional>
#include <vector>

namespace db {
class Database;
}

namespace summary {

// Cells of one grid row, column by column.
using Cells = QStringList;

// ---- Summary grid and its column choices (table Summary_Display)

struct DisplayColumn {
    int fNumber = 0;  // position of the per-day column, 0 the date
    QString name;     // second header row
    double widthTwips = 0;
    bool operator==(const DisplayColumn&) const = default;
};

// Creates the column table with its sixteen rows when it is missing (in one
// transaction), then hides the endurance "Accomp Goals" column as every
// opening does. Throws db::Error.
void prepareDisplayColumns(db::Database& user);
// The shown columns in column order, the date first: "Date" and "BMR" are
// made 1000 twips wide first. Rows outside the sixteen positions, or a
// position listed twice, are ignored.
std::vector<DisplayColumn> shownColumns(db::Database& user);

// Group caption of a column position over the second header row ("" for the date).
QString groupCaption(int fNumber);

// A run of adjacent columns under one group caption, joined in the top header row.
struct ColumnGroup {
    int firstColumn = 0;  // grid column, from 2
    int columns = 0;
    QString caption;      // the long caption, or its short form when the group is narrow
    bool dark = false;    // white text on the button shadow; otherwise black on button face
    bool operator==(const ColumnGroup&) const = default;
};
std::vector<ColumnGroup> columnGroups(const std::vector<DisplayColumn>& columns);

// Width of a designed column width in the grids' unit (characters of 120 twips).
float charWidth(double twips);

struct SummaryGrid {
    Cells total;    // row 1 from column 1: "Total", then each column's total (empty without numbers)
    Cells average;  // row 2 likewise
    std::vector<Cells> days;  // rows 4 on
};
SummaryGrid summaryGrid(const Model& model, const std::vector<DisplayColumn>& columns);

// ---- Exercise and Strength tables

// Rows 1 to 3 of an area grid from column 3 on, and its item rows (row 5 on) from column 1.
struct AreaTable {
    std::array<Cells, 3> totals;
    std::vector<Cells> rows;
};
AreaTable exerciseTable(const Model& model);
AreaTable strengthTable(const Model& model);

// ---- calorie balance

// Cells of the balance grid: [row 0 or 1][column 0 to 6] for grid rows 1, 2 and columns 1 to 7.
using BalanceCells = std::array<std::array<QString, 7>, 2>;
BalanceCells calorieBalance(double exerciseCalories, double exerciseHours, qint64 days, double bmrTotal,
                            double bmrAverage, double caloriesEaten, bool kilograms);
BalanceCells calorieBalance(const Model& model, bool kilograms);
// The caption of the net weight column for the athlete's unit; none without a profile row.
std::optional<QString> netWeightCaption(const Model& model);

// A cell's text read as a number with the regional separators (thousands
// allowed, a trailing decimal separator too); false when it is no number.
bool readNumber(const QString& text, double* value);

}  // namespace summary
