#pragma once
// Fitting the daily summary's grids to what they show: over years of logs a
// date may name its month, a total runs to six figures and a day value keeps
// all its decimals, and every such text shows whole. Widths are measured from
// the texts a table hands its grid, once each, never read back from the cells.

#include "summary/summarytables.h"

#include <QList>
#include <span>

namespace grid {
class Grid;
}

namespace summary {

// Widens grid columns (never narrows them) until the widest text that `rows`
// place in each shows whole; rows[i][k] lands in grid column `first` + k.
// Only the grid columns listed in `columns` are fitted, or, with none listed,
// every column the rows reach. A column left out keeps its width (a name
// column shows what fits, and the whole name in its tip).
void fitColumns(grid::Grid* g, std::span<const Cells> rows, int first, const QList<int>& columns = {});

}  // namespace summary
