// Grid driven like its main user: a totals table of days under a two-row
// header with joined group captions, Total and Average rows, 5,000 day rows.

#include "platform/colors/olecolor.h"
#include "platform/grid/grid.h"
#include "platform/text/numtext.h"
#include "support/harness.h"

#include <QApplication>
#include <QImage>
#include <gtest/gtest.h>

using grid::Grid;

namespace {

// One table column: its caption for the second header row, its group caption for the first header
// row (empty when it has none) and its width in twips.
struct Column {
    const char* name;
    const char* group;
    int twips;
};

// The array order gives grid columns 1 to 11. Neighbouring columns with the same group text are
// joined into one header cell by layOut.
const Column kColumns[] = {
    {"Date", "", 1000},
    {"Feel Well", "Wellness", 750},
    {"Hours Sleep", "Wellness", 1000},
    {"BMR", "Nutrition", 1000},
    {"Calories Eaten", "Nutrition", 1200},
    {"Water", "Nutrition", 550},
    {"Duration", "Exercise/Sports (Average)", 750},
    {"Calories Burned", "Exercise/Sports (Average)", 1200},
    {"Intensity", "Exercise/Sports (Average)", 750},
    {"Duration", "Strength Training (Average)", 750},
    {"Calories Burned", "Strength Training (Average)", 1200},
};
constexpr int kCols = int(std::size(kColumns));
constexpr int kDays = 5000;

// The layout: captions, widths, joined group cells in alternating colours.
void layOut(Grid& g) {
    // Setting zero columns first drops every data column with its texts, formats, widths and
    // spans, so the layout starts from nothing even when the grid was laid out before.
    g.setMaxCols(0);
    g.setMaxCols(kCols);
    // Rows 1 and 2 take the Total and Average captions. Day rows start at row 4.
    g.setMaxRows(3);
    for (int c = 1; c <= kCols; ++c) {
        const Column& col = kColumns[c - 1];
        g.setText(c, grid::HeaderRow2, QString::fromLatin1(col.name));
        g.setHAlign(c, grid::HeaderRow2, grid::Align::Center);
        g.setBackColor(c, grid::HeaderRow2, colors::fromOle(colors::ButtonFace));
        // Widths are set in characters. As in the width test, 750 twips come to 6.25 characters.
        g.setColWidthChars(c, col.twips / double(grid::TwipsPerChar));
        if (*col.group) g.setText(c, grid::HeaderRow, QString::fromLatin1(col.group));
    }
    // Column 1 (Date) has no group, so runs start at column 2.
    int first = 2;
    int group = 0;
    // The loop goes one past the last column so the final run is closed too. The c <= kCols check
    // keeps it from reading that column. Trace: columns 2 and 3 read Wellness and column 4 reads
    // Nutrition, so at c=4 the span 2..3 is made as group 0 (dark) and first becomes 4.
    for (int c = 3; c <= kCols + 1; ++c) {
        if (c <= kCols && g.text(c, grid::HeaderRow) == g.text(first, grid::HeaderRow)) continue;
        g.addCellSpan(first, grid::HeaderRow, c - first, 1);
        const bool dark = group % 2 == 0;
        g.setBackColor(first, grid::HeaderRow, colors::fromOle(dark ? colors::ButtonShadow : colors::ButtonFace));
        g.setForeColor(first, grid::HeaderRow, dark ? QColor(Qt::white) : QColor(Qt::black));
        ++group;
        first = c;
    }
    g.setText(1, 1, QStringLiteral("Total"));
    g.setText(1, 2, QStringLiteral("Average"));
}

// Gives a fixed value of col to col+49, e.g. day 0 in column 6 gives 78 % 50 + 6 = 34.
double dayValue(int day, int col) { return double((day * 7 + col * 13) % 50) + col; }

}  // namespace

TEST(GridDemo, SummaryTableOfFiveThousandDays) {
    Grid g;
    g.resize(761, 401);
    g.setColHeaderRows(2);
    g.setHeaderBackColor(colors::fromOle(10841658));
    layOut(g);

    // Day rows appended one at a time, every cell written as text.
    const QDate start(2010, 1, 1);
    for (int day = 0; day < kDays; ++day) {
        const int row = 4 + day;
        g.setMaxRows(row);
        g.setText(1, row, txt::isoDate(start.addDays(day)));
        // Column 2 holds only Yes or No, which the totals loop skips as not numeric.
        g.setText(2, row, day % 3 ? QStringLiteral("Yes") : QStringLiteral("No"));
        for (int c = 3; c <= kCols; ++c) g.setText(c, row, txt::numberText(dayValue(day, c)));
    }
    // Totals and averages of every column that holds numbers.
    for (int c = 2; c <= kCols; ++c) {
        double sum = 0;
        bool found = false;
        for (int r = 4; r <= g.maxRows(); ++r) {
            if (!txt::isNumeric(g.text(c, r))) continue;
            sum += txt::val(g.text(c, r));
            found = true;
        }
        // A column with no numeric cell gets no Total or Average, so column 2's total stays empty.
        if (!found) continue;
        g.setText(c, 1, txt::format(sum, QStringLiteral("#,##0.#")));
        // maxRows minus the three top rows is the number of day rows, 5000.
        g.setText(c, 2, txt::format(sum / (g.maxRows() - 3), QStringLiteral("#,##0.#")));
    }

    EXPECT_EQ(g.maxRows(), kDays + 3);
    EXPECT_EQ(g.text(1, 4), "2010-01-01");
    EXPECT_EQ(g.text(1, kDays + 3), txt::isoDate(start.addDays(kDays - 1)));
    EXPECT_EQ(g.text(2, 1), "");  // Yes/No column: no total
    double water = 0;
    // The expected total is worked out apart from the grid's texts.
    for (int day = 0; day < kDays; ++day) water += dayValue(day, 6);
    EXPECT_EQ(g.text(6, 1), txt::format(water, QStringLiteral("#,##0.#")));
    EXPECT_EQ(g.text(6, 2), txt::format(water / kDays, QStringLiteral("#,##0.#")));

    g.show();
    QApplication::processEvents();
    // The group captions are joined over their columns and keep their colours.
    const QRect wellness = g.cellRect(2, grid::HeaderRow);
    EXPECT_EQ(wellness, g.cellRect(3, grid::HeaderRow));
    EXPECT_EQ(g.cellRect(4, grid::HeaderRow), g.cellRect(6, grid::HeaderRow));
    const QImage shot = g.grab().toImage();
    // Three pixels in from the corner lies inside the cell's fill. The first group is dark
    // (ButtonShadow) and the second is light.
    EXPECT_EQ(shot.pixel(wellness.topLeft() + QPoint(3, 3)), colors::fromOle(colors::ButtonShadow).rgb());
    EXPECT_EQ(shot.pixel(g.cellRect(4, grid::HeaderRow).topLeft() + QPoint(3, 3)),
              colors::fromOle(colors::ButtonFace).rgb());
    // Captions wrap within their columns: the field-caption row grew to two lines.
    EXPECT_GE(g.cellRect(3, grid::HeaderRow2).height(), 2 * g.fontMetrics().height());
    saveShot(&g, QStringLiteral("grid_summary"));
}
