/*
 * Holds the grid's cells: data rows are addressed 1 upwards and header rows 0, -1 downwards, with
 * column 0 sitting before columns 1..cols. A row allocates its text and format vectors and its
 * formula map only when something non-default is written into it. Formats are interned, so a row
 * holds only indices into formats_, where index 0 is the default. Formula values are cached
 * against generation_, and formulaCount_ lets plain reads skip the formula lookup. Inserting,
 * deleting, swapping and moving rows rewrite the row references in formulas and drop any spans
 * that fall outside.
 */
#include "platform/grid/gridstore.h"

#include "platform/text/numtext.h"

#include <algorithm>

namespace grid::detail {

// Every field that makes two formats differ goes into the hash; an invalid colour hashes as 0
// together with its validity flag, so it never collides with a valid colour whose rgba is 0.
size_t qHash(const Format& f, size_t seed) {
    return qHashMulti(seed, int(f.type), f.maxLength, f.decimals, f.min, f.max, f.mask, f.listItems,
                      f.typingAllowed, f.back.isValid() ? f.back.rgba() : 0u, f.back.isValid(),
                      f.fore.isValid() ? f.fore.rgba() : 0u, f.fore.isValid(), int(f.align), f.locked);
}

// Row keeps its formulas in a unique_ptr, so copying it means copying the map by hand; cached
// values and generations come along with it.
Row Row::clone() const {
    Row r;
    r.text = text;
    r.fmt = fmt;
    if (formulas) r.formulas = std::make_unique<std::map<int, FormulaCell>>(*formulas);
    return r;
}

// Example: a header span with row 0 and rows 2 covers r = 0 and r = -1 only when there are 2
// header rows; a data span with row 3 and rows 2 covers rows 3 and 4.
bool Span::covers(int c, int r, int headerRows) const {
    if (c < col || c >= col + cols) return false;
    // Header rows run downwards as their addresses fall (0, -1, ...); a span
    // stays within the header or within the data rows.
    if (row <= 0) {
        if (r > 0) return false;
        return -r >= -row && -r < -row + rows && -r < headerRows;
    }
    return r >= row && r < row + rows;
}

Store::Store() {
    // Index 0 must be the default format, because a row with an empty fmt vector and any
    // out-of-range read both resolve to formats_[0].
    formats_.push_back(Format{});
    formatIndex_.insert(Format{}, 0);
    headers_.resize(1);
}

// Vectors are sized cols + 1 so that column 0 gets a slot. Rows that never got a vector stay empty
// whether the sheet grows or shrinks.
void Store::setCols(int cols) {
    cols = std::max(0, cols);
    if (cols == cols_) return;
    auto trim = [&](Row& r) {
        if (!r.text.empty()) r.text.resize(cols + 1);
        if (!r.fmt.empty()) r.fmt.resize(cols + 1, 0);
        if (r.formulas) {
            for (auto it = r.formulas->begin(); it != r.formulas->end();) {
                if (it->first > cols) {
                    --formulaCount_;
                    it = r.formulas->erase(it);
                } else {
                    ++it;
                }
            }
        }
    };
    if (cols < cols_) {
        for (Row& r : data_) trim(r);
        for (Row& r : headers_) trim(r);
        // Drops spans whose last column lies past the new width; e.g. shrinking to 3 removes a
        // span at col 3 with cols 2, since its last column is 4.
        std::erase_if(spans_, [&](const Span& s) { return s.col + s.cols - 1 > cols; });
    } else {
        // Rows that already hold vectors grow with the sheet.
        for (Row& r : data_) trim(r);
        for (Row& r : headers_) trim(r);
    }
    cols_ = cols;
    touch();
}

void Store::setRows(int rows) {
    rows = std::max(0, rows);
    if (rows < int(data_.size())) {
        for (auto it = data_.begin() + rows; it != data_.end(); ++it) countFormulas(*it, -1);
        data_.erase(data_.begin() + rows, data_.end());
        // Only data spans are checked here; e.g. with 10 rows left, a span at row 9 with rows 3
        // ends at 11 and goes.
        std::erase_if(spans_, [&](const Span& s) { return s.row > 0 && s.row + s.rows - 1 > rows; });
    } else {
        data_.resize(rows);
    }
    touch();
}

void Store::setHeaderRows(int rows) {
    // The header always has one or two rows.
    rows = std::clamp(rows, 1, 2);
    if (rows < int(headers_.size())) {
        for (auto it = headers_.begin() + rows; it != headers_.end(); ++it) countFormulas(*it, -1);
        headers_.erase(headers_.begin() + rows, headers_.end());
        // A header span starts at index -row; e.g. with 1 header row left, a span at row 0 with
        // rows 2 reaches index 1 and goes.
        std::erase_if(spans_, [&](const Span& s) { return s.row <= 0 && -s.row + s.rows > rows; });
    } else {
        headers_.resize(rows);
    }
    touch();
}

// Maps address 0 to index 0 and -1 to index 1; -1 means the address is not a header row.
int Store::headerIndex(int row) const {
    if (row > 0) return -1;
    const int idx = -row;
    return idx < int(headers_.size()) ? idx : -1;
}

bool Store::validCell(int col, int row) const {
    if (col < 0 || col > cols_) return false;
    if (row > 0) return row <= int(data_.size());
    return headerIndex(row) >= 0;
}

Row* Store::rowAt(int row) {
    if (row > 0) return row <= int(data_.size()) ? &data_[row - 1] : nullptr;
    const int idx = headerIndex(row);
    return idx >= 0 ? &headers_[idx] : nullptr;
}

const Row* Store::rowAt(int row) const {
    // The const overload reuses the non-const lookup, which itself modifies nothing.
    return const_cast<Store*>(this)->rowAt(row);
}

QString Store::rawText(int col, int row) const {
    const Row* r = rowAt(row);
    if (!r || col < 0 || col >= int(r->text.size())) return {};
    return r->text[col];
}

QString Store::shownText(int col, int row) const {
    if (formulaCount_ > 0) {
        if (const FormulaCell* f = formulaCell(col, row)) {
            const formula::Value v = formulaValue(col, row);
            (void)f;
            // A formula cell shows its computed number as text, or the text of its error.
            return v.ok() ? txt::numberText(v.number) : formula::errorText(v.error);
        }
    }
    return rawText(col, row);
}

void Store::setText(int col, int row, const QString& text) {
    if (col < 0 || col > cols_) return;
    Row* r = rowAt(row);
    if (!r) return;
    // Writing text replaces any formula in the cell.
    if (r->formulas && r->formulas->erase(col)) --formulaCount_;
    touch();
    if (r->text.empty()) {
        // Writing empty text into a row without a text vector leaves the row unallocated.
        if (text.isEmpty()) return;
        r->text.resize(cols_ + 1);
    }
    r->text[col] = text;
}

const Format& Store::format(int col, int row) const {
    const Row* r = rowAt(row);
    // Rows without a format vector, or columns past it, read as the default format.
    if (!r || col < 0 || col >= int(r->fmt.size())) return formats_[0];
    return formats_[r->fmt[col]];
}

// Equal formats share one index, so a row's format slots stay small whatever a format holds.
quint32 Store::intern(const Format& f) {
    const auto it = formatIndex_.constFind(f);
    if (it != formatIndex_.constEnd()) return it.value();
    const quint32 idx = quint32(formats_.size());
    formats_.push_back(f);
    formatIndex_.insert(f, idx);
    return idx;
}

void Store::setFormat(int col, int row, const Format& format) {
    if (col < 0 || col > cols_) return;
    Row* r = rowAt(row);
    if (!r) return;
    const quint32 idx = intern(format);
    if (r->fmt.empty()) {
        // Setting the default on a row without a format vector changes nothing, so the vector is
        // not made.
        if (idx == 0) return;
        r->fmt.resize(cols_ + 1, 0);
    }
    r->fmt[col] = idx;
    touch();
}

const FormulaCell* Store::formulaCell(int col, int row) const {
    const Row* r = rowAt(row);
    if (!r || !r->formulas) return nullptr;
    const auto it = r->formulas->find(col);
    return it == r->formulas->end() ? nullptr : &it->second;
}

void Store::setFormula(int col, int row, const QString& text) {
    if (col < 0 || col > cols_) return;
    Row* r = rowAt(row);
    if (!r) return;
    QString f = text.trimmed();
    // A leading '=' is optional, and an empty remainder removes the formula.
    if (f.startsWith(QLatin1Char('='))) f = f.mid(1).trimmed();
    if (f.isEmpty()) {
        if (r->formulas && r->formulas->erase(col)) --formulaCount_;
    } else {
        if (!r->formulas) r->formulas = std::make_unique<std::map<int, FormulaCell>>();
        auto [it, added] = r->formulas->try_emplace(col);
        if (added) ++formulaCount_;
        it->second.text = f;
        it->second.generation = 0;
        // The shown value comes from the formula; the old text goes.
        if (col < int(r->text.size())) r->text[col].clear();
    }
    touch();
}

formula::Value Store::formulaValue(int col, int row) const {
    const FormulaCell* f = formulaCell(col, row);
    // A cell without a formula gives its raw text read as a number.
    if (!f) return {txt::val(rawText(col, row)), formula::Error::None};
    if (f->generation == generation_) return f->value;
    // The evaluating flag catches loops: if A refers to B and B refers to A, the inner read of A
    // returns Cycle instead of recursing.
    if (f->evaluating) return {0, formula::Error::Cycle};
    f->evaluating = true;
    const formula::Value v = formula::evaluate(f->text, [this](int c, int r) -> formula::Value {
        // References past the last column or the last data row evaluate as BadReference.
        if (c > cols_ || r > int(data_.size())) return {0, formula::Error::BadReference};
        return formulaValue(c, r);
    });
    f->evaluating = false;
    f->value = v;
    f->generation = generation_;
    return v;
}

void Store::countFormulas(const Row& r, int sign) {
    // The sign is -1 when a row leaves the store and +1 when it enters, which keeps formulaCount_
    // in step.
    if (r.formulas) formulaCount_ += sign * int(r.formulas->size());
}

void Store::remapFormulaRows(const std::function<int(int)>& newRow) {
    if (formulaCount_ == 0) return;
    auto remap = [&](Row& r) {
        if (!r.formulas) return;
        for (auto& [col, f] : *r.formulas) {
            f.text = formula::remapRows(f.text, newRow);
            // Generation is reset after the text is rewritten, so a cached value is not taken as
            // current for the new text.
            f.generation = 0;
        }
    };
    for (Row& r : data_) remap(r);
    for (Row& r : headers_) remap(r);
}

void Store::insertRows(int row, int count) {
    if (count <= 0) return;
    // Row is clamped so that size + 1 appends. Example: inserting 2 rows at row 3 maps a reference
    // to row 5 onto 7, while row 2 stays.
    row = std::clamp(row, 1, int(data_.size()) + 1);
    std::vector<Row> fresh(count);
    data_.insert(data_.begin() + (row - 1), std::make_move_iterator(fresh.begin()),
                 std::make_move_iterator(fresh.end()));
    remapFormulaRows([&](int r) { return r >= row ? r + count : r; });
    touch();
}

void Store::deleteRows(int row, int count) {
    if (row < 1 || row > int(data_.size()) || count <= 0) return;
    const int last = std::min(int(data_.size()), row + count - 1);
    for (int r = row; r <= last; ++r) countFormulas(data_[r - 1], -1);
    data_.erase(data_.begin() + (row - 1), data_.begin() + last);
    // Only data spans that now begin past the last row are dropped.
    std::erase_if(spans_, [&](const Span& s) { return s.row > int(data_.size()); });
    const int gone = last - row + 1;
    // Example: deleting rows 4..6 of 10 keeps a reference to 3, maps 5 to 0 and maps 8 to 5.
    remapFormulaRows([&](int r) { return r < row ? r : r <= last ? 0 : r - gone; });
    touch();
}

void Store::swapRows(int a, int b) {
    if (a < 1 || b < 1 || a > int(data_.size()) || b > int(data_.size()) || a == b) return;
    std::swap(data_[a - 1], data_[b - 1]);
    remapFormulaRows([&](int r) { return r == a ? b : r == b ? a : r; });
    touch();
}

void Store::moveRows(int top, int bottom, int newTop) {
    const int n = int(data_.size());
    if (top > bottom) std::swap(top, bottom);
    if (top < 1 || bottom > n) return;
    const int len = bottom - top + 1;
    // Example with 6 rows: moving rows 2..3 to newTop 5 puts the block at 5..6 while rows 4..6
    // close up to 2..4, and the remap sends 2 to 5, 3 to 6 and 4 to 2.
    newTop = std::clamp(newTop, 1, n - len + 1);
    if (newTop == top) return;
    auto first = data_.begin() + (top - 1);
    if (newTop < top) {
        std::rotate(data_.begin() + (newTop - 1), first, first + len);
    } else {
        std::rotate(first, first + len, data_.begin() + (newTop - 1 + len));
    }
    // The block goes to newTop; the rows it passed close up behind it.
    remapFormulaRows([&](int r) {
        if (r >= top && r <= bottom) return r - top + newTop;
        if (newTop < top && r >= newTop && r < top) return r + len;
        if (newTop > top && r > bottom && r <= newTop + len - 1) return r - len;
        return r;
    });
    touch();
}

void Store::copyRow(int from, int to) {
    if (from < 1 || to < 1 || from > int(data_.size()) || to > int(data_.size()) || from == to) return;
    // Formulas in the overwritten row leave the count, and those of the copy enter it.
    countFormulas(data_[to - 1], -1);
    data_[to - 1] = data_[from - 1].clone();
    countFormulas(data_[to - 1], +1);
    touch();
}

void Store::clearRow(int row) {
    if (row < 1 || row > int(data_.size())) return;
    countFormulas(data_[row - 1], -1);
    data_[row - 1] = Row{};
    touch();
}

const Span* Store::spanAt(int col, int row) const {
    // The first span in the list that covers the cell wins, found by a linear scan.
    for (const Span& s : spans_)
        if (s.covers(col, row, int(headers_.size()))) return &s;
    return nullptr;
}

}  // namespace grid::detail
