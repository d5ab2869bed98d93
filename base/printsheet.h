#pragma once
// What a printout prints when its writer lays the pages out itself (the
// summary's tables, too wide for a sheet): a few head lines, then tables of
// text, each with its header rows. base/printtable.h prints it.

#include <QString>
#include <QStringList>
#include <algorithm>
#include <vector>

struct PrintTable {
    struct HeaderCell {
        QString text;
        int span = 1;       // the columns it stands over
        bool dark = false;  // on the darker grey
    };
    // Header rows, top first; the cells of each row stand over every column.
    // The last row names the columns.
    std::vector<std::vector<HeaderCell>> header;
    // Body rows, a text per column; a short row is empty at its end.
    std::vector<QStringList> rows;
    std::vector<int> boldRows;  // body rows printed in bold (totals)
    // Columns at the left repeated in every part of a table too wide for a sheet.
    int keyColumns = 1;

    // The widest of the header rows and body rows.
    int columns() const {
        int n = 0;
        for (const auto& row : header) {
            int spans = 0;
            for (const HeaderCell& c : row) spans += c.span;
            n = std::max(n, spans);
        }
        for (const QStringList& row : rows) n = std::max(n, int(row.size()));
        return n;
    }
};

struct PrintSheet {
    QStringList head;  // the first line is the title
    std::vector<PrintTable> tables;
};
