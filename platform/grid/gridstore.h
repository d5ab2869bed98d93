#pragma once
// The grid's cells, kept apart from any widget: texts in one vector per row,
// cell formats interned in a table (a row holds small indexes into it only
// when it has formats of its own), formulas in a per-row side table. Rows are
// plain values, so the row operations move them whole.

#include "platform/grid/formula.h"
#include "platform/grid/grid.h"

#include <QColor>
#include <QHash>
#include <QString>
#include <functional>
#include <map>
#include <memory>
#include <vector>

namespace grid::detail {

struct Format {
    CellType type = CellType::Text;
    int maxLength = 0;
    int decimals = 2;
    double min = -1e300;
    double max = 1e300;
    QString mask;
    QString listItems;  // TAB-terminated items
    bool typingAllowed = true;
    QColor back;
    QColor fore;
    Align align = Align::Default;
    bool locked = false;

    bool operator==(const Format& o) const = default;
};
size_t qHash(const Format& f, size_t seed = 0);

struct FormulaCell {
    QString text;
    // Result cache, valid while `generation` equals the store's.
    mutable formula::Value value;
    mutable quint64 generation = 0;
    mutable bool evaluating = false;
};

struct Row {
    std::vector<QString> text;  // empty, or one entry per column 0..cols
    std::vector<quint32> fmt;   // empty, or one format index per column
    std::unique_ptr<std::map<int, FormulaCell>> formulas;

    Row() = default;
    Row(Row&&) = default;
    Row& operator=(Row&&) = default;
    Row clone() const;
    bool hasFormulas() const { return formulas && !formulas->empty(); }
};

struct Span {
    int col, row, cols, rows;  // row: a grid row address (header rows <= 0)
    bool covers(int c, int r, int headerRows) const;
};

class Store {
public:
    Store();

    int cols() const { return cols_; }
    int rows() const { return int(data_.size()); }
    int headerRows() const { return int(headers_.size()); }
    void setCols(int cols);
    void setRows(int rows);
    void setHeaderRows(int rows);

    // Header row index (0 = top) of an address, or -1 when not a header row.
    int headerIndex(int row) const;
    bool validCell(int col, int row) const;
    bool isHeaderRow(int row) const { return headerIndex(row) >= 0; }

    // Stored text (for a formula cell: empty).
    QString rawText(int col, int row) const;
    // The text as shown: a formula's result, the text otherwise.
    QString shownText(int col, int row) const;
    void setText(int col, int row, const QString& text);

    const Format& format(int col, int row) const;
    void setFormat(int col, int row, const Format& format);
    template <class F>
    void modifyFormat(int col, int row, F&& change) {
        if (!validCell(col, row)) return;
        Format f = format(col, row);
        change(f);
        setFormat(col, row, f);
    }

    const FormulaCell* formulaCell(int col, int row) const;
    void setFormula(int col, int row, const QString& formula);
    formula::Value formulaValue(int col, int row) const;
    int formulaCount() const { return formulaCount_; }

    // Row operations on data rows (1-based).
    void insertRows(int row, int count);
    void deleteRows(int row, int count);
    void swapRows(int a, int b);
    void moveRows(int top, int bottom, int newTop);
    void copyRow(int from, int to);
    void clearRow(int row);

    std::vector<Span>& spans() { return spans_; }
    const std::vector<Span>& spans() const { return spans_; }
    // The span covering a cell, or nullptr.
    const Span* spanAt(int col, int row) const;

    // Bumped by every change that can alter a formula's result.
    quint64 generation() const { return generation_; }

private:
    Row* rowAt(int row);
    const Row* rowAt(int row) const;
    quint32 intern(const Format& f);
    void countFormulas(const Row& r, int sign);
    // Rewrites every formula's cell names after rows moved (0: the row is gone).
    void remapFormulaRows(const std::function<int(int)>& newRow);
    void touch() { ++generation_; }

    int cols_ = 0;
    std::vector<Row> data_;     // grid row r at index r - 1
    std::vector<Row> headers_;  // header row index 0 = top
    std::vector<Format> formats_;
    QHash<Format, quint32> formatIndex_;
    std::vector<Span> spans_;
    int formulaCount_ = 0;
    quint64 generation_ = 1;
};

}  // namespace grid::detail
