/*
 * Measures the texts that table rows place in grid columns and fits each chosen column's width to
 * the widest one, using the grid's own text measure.
 */
#include "summary/columnfit.h"

#include "platform/grid/grid.h"

#include <algorithm>
#include <vector>

namespace summary {

void fitColumns(grid::Grid* g, std::span<const Cells> rows, int first, const QList<int>& columns) {
    qsizetype reach = 0;
    for (const Cells& row : rows) reach = std::max(reach, row.size());
    // The positions in a row of the columns to fit.
    std::vector<qsizetype> at;
    if (columns.isEmpty()) {
        for (qsizetype k = 0; k < reach; ++k) at.push_back(k);
    } else {
        // With first = 1, columns {0, 3} and rows of up to 3 cells, column 0 is dropped and column
        // 3 becomes row position 2.
        for (const int c : columns)
            if (c >= first && c - first < reach) at.push_back(c - first);
    }
    std::vector<double> widest(at.size(), 0.0);
    for (const Cells& row : rows)
        for (std::size_t i = 0; i < at.size(); ++i)
            if (at[i] < row.size()) widest[i] = std::max(widest[i], g->textWidth(row[at[i]]));
    for (std::size_t i = 0; i < at.size(); ++i) g->fitColWidthTo(first + int(at[i]), widest[i]);
}

}  // namespace summary
