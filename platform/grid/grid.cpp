/*
 * Implements the grid widget on Qt's item views: a store holds cell texts, formats, spans and
 * header rows, a model shows its data rows to a scrolling view, and an optional second view draws
 * the frozen columns over the left part of the first. Changes raise a structure, repaint or
 * header-layout flag and queue one flush, which resets the model, applies widths, heights and
 * spans again, and restores the current cell, the selection and the scroll positions. Editing runs
 * through beginEdit, commitEdit and endEdit. While an edit is open, an application-wide event
 * filter refuses shortcuts, clicks, key moves and window closes that would leave a number out of
 * its cell's range. Reads of the active cell or the selection flush first, so they see the
 * laid-out state.
 */
#include "platform/grid/gridimpl.h"

#include "platform/controlevents.h"
#include "platform/edits/numberedit.h"
#include "platform/messages/messages.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QScrollBar>
#include <QStyle>
#include <QTextLayout>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>
#include <functional>
#include <numeric>
#include <utility>

namespace grid {

using detail::Format;

namespace {

// A block with its ends in order.
Block normalised(Block b) {
    if (b.col2 < b.col) std::swap(b.col, b.col2);
    if (b.row2 < b.row) std::swap(b.row, b.row2);
    return b;
}

// Keys with which the table moves to another cell.
bool movesOffTheCell(int key) {
    switch (key) {
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
    case Qt::Key_Home:
    case Qt::Key_End:
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
    case Qt::Key_Return:
    case Qt::Key_Enter: return true;
    default: return false;
    }
}

// Visits every cell of the block row by row, also when the block was given with its corners
// reversed; a one-cell block visits just that cell.
template <class F>
void forBlock(const Block& block, F&& f) {
    const Block b = normalised(block);
    for (int r = b.row; r <= b.row2; ++r)
        for (int c = b.col; c <= b.col2; ++c) f(c, r);
}

}  // namespace

// ================================================================ Private

QStringList Grid::Private::listItemsOf(const QString& tabItems) {
    // An empty string gives no items rather than one empty item.
    if (tabItems.isEmpty()) return {};
    // Example: "a\tb\t" splits into "a", "b" and "", and the last is dropped below, leaving two
    // items. "a\tb" keeps both of its pieces.
    QStringList items = tabItems.split(QLatin1Char('\t'));
    // Every item is followed by a TAB: the piece after the last TAB is no item.
    if (tabItems.endsWith(QLatin1Char('\t'))) items.removeLast();
    return items;
}

// Grid row r is model row r-1, and the column numbers are the same in both, column 0 being the row
// header column. The bounds are shownRows and shownCols, the sizes of the last flush, so a cell
// added since then has no index yet.
QModelIndex Grid::Private::indexOf(int col, int row) const {
    if (row < 1 || row > shownRows || col < 0 || col > shownCols) return {};
    return model->index(row - 1, col);
}

// The font's line height plus 4 pixels of room.
int Grid::Private::defaultRowPx() const {
    return QFontMetrics(q->font()).height() + 4;
}

// Lays the text out in lines no wider than width, breaking at word boundaries or, for a word that
// is too long, anywhere. It sums the line heights and rounds up to whole pixels. A width below 1
// is taken as 1.
int Grid::Private::wrappedHeight(const QFont& font, const QString& text, int width) {
    QTextLayout layout(text, font);
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setTextOption(option);
    layout.beginLayout();
    qreal height = 0;
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(std::max(1, width));
        height += line.height();
    }
    layout.endLayout();
    return int(std::ceil(height));
}

// Header rows are stored at rows 0, -1, -2 and so on: header index i is row -i. An empty caption
// in a grid with a single header row falls back to the column's letters when default texts are on;
// column 0 never does.
QString Grid::Private::headerCaption(int col, int headerIndex) const {
    QString text = store.rawText(col, -headerIndex);
    if (text.isEmpty() && defaultHeaderTexts && store.headerRows() == 1 && col > 0) text = formula::columnName(col);
    return text;
}

// Only marks the heights stale; headerRowPx computes them again the next time they are asked for.
void Grid::Private::markHeaderLayout() {
    headerLayoutDirty = true;
    markRepaint();
}

// A const method that fills the cache headerPx and clears headerLayoutDirty. Each header row
// starts at the default height. A row with a height set in twips keeps it; any other row grows to
// fit its tallest wrapped caption of a single cell, with 6 pixels of side room and 4 of height
// room. Joined captions come in a second pass, because their need can be set against the rows only
// once those rows have their heights.
void Grid::Private::layoutHeaderRows() const {
    headerLayoutDirty = false;
    const int rows = store.headerRows();
    const int base = defaultRowPx();
    const QFont font = q->font();
    auto explicitHeight = [&](int i) { return i < int(headerRowTwips.size()) && headerRowTwips[i] > 0; };
    auto widthOf = [&](int c0, int c1) {
        int w = 0;
        // Pixel width of columns c0 to c1, clipped at the last column; a column with no entry in
        // colTwips counts as 0.
        for (int c = c0; c <= c1 && c <= store.cols(); ++c) w += c < int(colTwips.size()) ? px(colTwips[c]) : 0;
        return w;
    };
    headerPx.assign(rows, base);
    for (int i = 0; i < rows; ++i) {
        if (explicitHeight(i)) {
            headerPx[i] = px(headerRowTwips[i]);
            continue;
        }
        for (int c = 0; c <= store.cols(); ++c) {
            const detail::Span* sp = store.spanAt(c, -i);
            // Joined cells wait for the second pass, because their text covers more than one
            // column or row.
            if (sp && (sp->rows > 1 || sp->cols > 1)) continue;
            const int w = widthOf(c, c);
            const QString text = headerCaption(c, i);
            if (w > 0 && !text.isEmpty()) headerPx[i] = std::max(headerPx[i], wrappedHeight(font, text, w - 6) + 4);
        }
    }
    // A joined caption takes the room of its rows; the last of them grows when short.
    for (const detail::Span& sp : store.spans()) {
        // Only joins that start in the header (row 0 or above) and cover more than one cell.
        if (sp.row > 0 || (sp.rows <= 1 && sp.cols <= 1)) continue;
        const int r0 = -sp.row;
        // The join is clipped to the header rows that exist. Example: a caption over header rows 0
        // and 1 that needs 40 pixels, while the rows give 18 + 18, makes row 1, the last of them,
        // 22 pixels high.
        const int r1 = std::min(rows - 1, r0 + sp.rows - 1);
        const int w = widthOf(sp.col, sp.col + sp.cols - 1);
        const QString text = headerCaption(sp.col, r0);
        if (w <= 0 || text.isEmpty() || r0 >= rows) continue;
        const int need = wrappedHeight(font, text, w - 6) + 4;
        int have = 0;
        for (int i = r0; i <= r1; ++i) have += headerPx[i];
        if (need > have && !explicitHeight(r1)) headerPx[r1] += need - have;
    }
}

// Lays the header out again when it is marked stale or when the number of header rows changed
// since the last layout. An index outside the header gives the default height.
int Grid::Private::headerRowPx(int index) const {
    if (headerLayoutDirty || int(headerPx.size()) != store.headerRows()) layoutHeaderRows();
    return index >= 0 && index < int(headerPx.size()) ? headerPx[index] : defaultRowPx();
}

int Grid::Private::headerHeightPx() const {
    int h = 0;
    for (int i = 0; i < store.headerRows(); ++i) h += headerRowPx(i);
    return h;
}

// Header rows, cells outside the store and a disabled grid are never editable, and neither are
// Static cells. A locked cell is editable only while protect is off.
bool Grid::Private::editable(int col, int row) const {
    if (row < 1 || !store.validCell(col, row) || !q->isEnabled()) return false;
    const Format& f = store.format(col, row);
    if (f.type == CellType::Static) return false;
    return !(f.locked && protect);
}

// A formula cell is edited as its text with a leading "=", so committing that same text is seen as
// no change.
QString Grid::Private::editText(int col, int row) const {
    if (const detail::FormulaCell* f = store.formulaCell(col, row)) return QLatin1Char('=') + f->text;
    return store.rawText(col, row);
}

// Row header cells (column 0) with no text of their own show their row number when default texts
// are on.
QString Grid::Private::displayText(int col, int row) const {
    QString t = store.shownText(col, row);
    if (col == 0 && t.isEmpty() && defaultHeaderTexts && row > 0) t = QString::number(row);
    return t;
}

QColor Grid::Private::headerBackground() const {
    return headerBack.isValid() ? headerBack : q->palette().color(QPalette::Button);
}

// An explicit alignment wins. By default, the row header column and check boxes are centred,
// numeric cells and formula cells are right-aligned, and the rest are left-aligned. Vertical
// centring is always added.
Qt::Alignment Grid::Private::alignment(int col, int row) const {
    const Format& f = store.format(col, row);
    Qt::Alignment h = Qt::AlignLeft;
    switch (f.align) {
    case Align::Left: h = Qt::AlignLeft; break;
    case Align::Right: h = Qt::AlignRight; break;
    case Align::Center: h = Qt::AlignHCenter; break;
    case Align::Default:
        if (col == 0 || f.type == CellType::CheckBox) h = Qt::AlignHCenter;
        else if (f.type == CellType::Integer || f.type == CellType::Float || f.type == CellType::Number ||
                 store.formulaCell(col, row))
            h = Qt::AlignRight;
        break;
    }
    return h | Qt::AlignVCenter;
}

void Grid::Private::markStructure() {
    structureDirty = true;
    scheduleFlush();
}

void Grid::Private::markRepaint() {
    repaintDirty = true;
    scheduleFlush();
}

// Queues at most one flush however many changes come before the event loop runs, since flushQueued
// stays set until the queued call starts. The call has q as its context, so Qt drops it if the
// grid is gone by then.
void Grid::Private::scheduleFlush() {
    if (flushQueued) return;
    flushQueued = true;
    QMetaObject::invokeMethod(
        q,
        [this] {
            flushQueued = false;
            flush();
        },
        Qt::QueuedConnection);
}

// An open edit is committed first, because the model reset below takes its editor away.
void Grid::Private::flush() {
    if (structureDirty && editing) finishEdit();
    if (structureDirty) {
        structureDirty = false;
        // The current cell, the selection ranges and the scroll positions are saved before the
        // reset, which clears them, and are put back afterwards, clipped to the new size.
        QItemSelectionModel* sm = view->selectionModel();
        const QModelIndex cur = view->currentIndex();
        const int curCol = cur.isValid() ? cur.column() : -1;
        const int curRow = cur.isValid() ? cur.row() + 1 : 0;
        struct Range {
            int top, left, bottom, right;
        };
        std::vector<Range> ranges;
        for (const QItemSelectionRange& r : sm->selection()) ranges.push_back({r.top(), r.left(), r.bottom(), r.right()});
        const int hValue = view->horizontalScrollBar()->value();
        const int vValue = view->verticalScrollBar()->value();

        // shownRows and shownCols change only between beginReset and endReset, so the views always
        // learn of a size that the model reports.
        model->beginReset();
        shownRows = store.rows();
        shownCols = store.cols();
        model->endReset();
        applyGeometry();
        applySpans();

        // The current cell is restored only when it still exists. NoUpdate leaves the selection to
        // the loop below.
        if (curRow >= 1 && curRow <= shownRows && curCol >= 0 && curCol <= shownCols)
            sm->setCurrentIndex(model->index(curRow - 1, curCol), QItemSelectionModel::NoUpdate);
        QItemSelection sel;
        for (const Range& r : ranges) {
            // Example: a selection over model rows 5 to 9, after the grid shrank to 7 rows,
            // becomes rows 5 to 6. A range lying wholly past the end is dropped.
            const int bottom = std::min(r.bottom, shownRows - 1);
            const int right = std::min(r.right, shownCols);
            if (r.top <= bottom && r.left <= right)
                sel.select(model->index(r.top, r.left), model->index(bottom, right));
        }
        if (!sel.isEmpty()) sm->select(sel, QItemSelectionModel::Select);
        view->horizontalScrollBar()->setValue(hValue);
        view->verticalScrollBar()->setValue(vValue);
        // A structure change always repaints.
        repaintDirty = true;
    }
    if (headerLayoutDirty) {
        // Caption or width changes may change the header's height.
        const int before = int(headerPx.size()) == store.headerRows() ? std::accumulate(headerPx.begin(), headerPx.end(), 0) : -1;
        if (before != headerHeightPx())
            for (GridView* v : {view, frozen}) {
                if (!v) continue;
                v->gridHeader()->updateGeometry();
                v->relayout();
            }
        // Column widths may have changed, and with them the width of the frozen overlay.
        updateFrozenGeometry();
    }
    if (repaintDirty) {
        repaintDirty = false;
        for (GridView* v : {view, frozen}) {
            if (!v) continue;
            v->viewport()->update();
            v->gridHeader()->viewport()->update();
        }
    }
}

// Grows or shrinks colTwips to one entry for each column from 0 to cols; new entries take the
// default width, and existing ones keep theirs.
void Grid::Private::ensureColVector() {
    colTwips.resize(store.cols() + 1, defaultColTwips);
}

// Pushes widths and heights into both views. A width of zero hides a column, and the frozen view
// also hides every column past colsFrozen. Only rows that have a height of their own are set; the
// others take the default section size.
void Grid::Private::applyGeometry() {
    applyingGeometry = true;
    ensureColVector();
    const int rowPx = defaultRowPx();
    for (GridView* v : {view, frozen}) {
        if (!v) continue;
        v->verticalHeader()->setDefaultSectionSize(rowPx);
        for (int c = 0; c <= shownCols; ++c) {
            const int w = px(colTwips[c]);
            const bool hide = w <= 0 || (v == frozen && c > colsFrozen);
            // The hidden state and the width are set only when they differ from what the view
            // already has.
            if (hide != v->isColumnHidden(c)) v->setColumnHidden(c, hide);
            if (!hide && v->columnWidth(c) != w) v->setColumnWidth(c, w);
        }
        // Heights kept for rows past the shown ones stay in dataRowTwips but are not applied.
        for (const auto& [r, tw] : dataRowTwips)
            if (r >= 1 && r <= shownRows) v->setRowHeight(r - 1, px(tw));
        v->gridHeader()->updateGeometry();
        v->relayout();
        v->gridHeader()->viewport()->update();
    }
    applyingGeometry = false;
    updateFrozenGeometry();
}

// Clears each view's spans and sets them again from the store. Spans that start in the header (row
// below 1) or reach past the shown rows or columns are skipped. Store row r is view row r-1.
void Grid::Private::applySpans() {
    for (GridView* v : {view, frozen}) {
        if (!v) continue;
        v->clearSpans();
        for (const detail::Span& s : store.spans()) {
            if (s.row < 1 || s.row + s.rows - 1 > shownRows || s.col + s.cols - 1 > shownCols) continue;
            if (s.rows > 1 || s.cols > 1) v->setSpan(s.row - 1, s.col, s.rows, s.cols);
        }
    }
}

// The overlay is as wide as the visible columns of the main view from column 0 to colsFrozen; for
// example, widths of 30 and 60 with a hidden third column give 90. It is as tall as the viewport
// plus the column header, and it is hidden when there is no width.
void Grid::Private::updateFrozenGeometry() {
    if (!view) return;
    int w = 0;
    for (int c = 0; c <= std::min(colsFrozen, shownCols); ++c)
        if (!view->isColumnHidden(c)) w += view->columnWidth(c);
    if (w <= 0) {
        if (frozen) frozen->hide();
        return;
    }
    if (!frozen) {
        // Made when the table is shown, if the grid's own widths (which the
        // views take on at the next flush) still give those columns a width.
        if (!view->isVisible()) return;
        ensureColVector();
        bool wanted = false;
        // Reads the stored widths, because the main view may not have received them yet.
        for (int c = 0; c <= std::min(colsFrozen, store.cols()); ++c) wanted = wanted || px(colTwips[c]) > 0;
        if (!wanted) return;
        makeFrozen();
    }
    const int fw = view->frameWidth();
    frozen->setGeometry(fw, fw, w, view->viewport()->height() + view->horizontalHeader()->height());
    frozen->show();
}

// The frozen view shares the model and the main view's selection model, so both show one current
// cell and one selection; the selection model it made for itself is deleted once replaced. It is a
// child of the main view, stacked above that view's viewport. Each vertical scroll bar follows the
// other; valueChanged fires only on a real change, so the pair does not loop.
void Grid::Private::makeFrozen() {
    frozen = new GridView(this, true, view);
    frozen->setObjectName(QStringLiteral("gridFrozen"));
    frozen->setModel(model);
    // Each view needs a delegate of its own: a delegate's commit and close
    // signals go to every view that uses it.
    frozen->setItemDelegate(new GridDelegate(this, q));
    QItemSelectionModel* own = frozen->selectionModel();
    frozen->setSelectionModel(view->selectionModel());
    delete own;
    view->viewport()->stackUnder(frozen);
    QObject::connect(frozen->verticalScrollBar(), &QAbstractSlider::valueChanged, view->verticalScrollBar(),
                     &QAbstractSlider::setValue);
    QObject::connect(view->verticalScrollBar(), &QAbstractSlider::valueChanged, frozen->verticalScrollBar(),
                     &QAbstractSlider::setValue);
    // What the scrolling table already has: column widths, row heights, spans.
    applyGeometry();
    applySpans();
    frozen->verticalScrollBar()->setValue(view->verticalScrollBar()->value());
}

namespace {

// Hands every event of the application to the grid's watch while it is installed.
class EditWatch : public QObject {
public:
    // Installed as an application-wide event filter while an edit is open; true from the watch
    // swallows the event. The destructor takes the filter off the application in case it is still
    // installed.
    EditWatch(std::function<bool(QObject*, QEvent*)> watch, QObject* parent)
        : QObject(parent), watch_(std::move(watch)) {}
    ~EditWatch() override {
        if (qApp) qApp->removeEventFilter(this);
    }
    bool eventFilter(QObject* receiver, QEvent* event) override { return watch_(receiver, event); }

private:
    std::function<bool(QObject*, QEvent*)> watch_;
};

}  // namespace

// Commits and closes the editor in whichever view has one. A number that would be refused is
// dropped instead, and its message is shown from the event loop after this call has returned, not
// in the middle of the row change.
void Grid::Private::finishEdit() {
    if (!editing) return;
    if (const std::optional<QString> said = heldBack()) {
        // The rows change under the cell: the edit cannot wait for a correction.
        dropEdit();
        const QString text = *said + QStringLiteral(" The cell is left as it was.");
        QTimer::singleShot(0, q, [text] { msg::info(text); });
        return;
    }
    view->commitAndCloseEditor();
    if (frozen) frozen->commitAndCloseEditor();
}

// Closes the editors without committing their text.
void Grid::Private::dropEdit() {
    commitHeld = false;
    view->dropEditor();
    if (frozen) frozen->dropEditor();
}

// While the refusal message is up (refusing), every event passes through untouched. Returning true
// swallows the event.
bool Grid::Private::watchEdit(QObject* receiver, QEvent* event) {
    if (refusing) return false;
    switch (event->type()) {
    case QEvent::Shortcut: {
        // Only shortcuts of the grid's own window concern the edit.
        if (QApplication::activeWindow() != q->window()) return false;
        // A refused number stops the access key: its button would act on the cell's old text.
        if (heldBack()) {
            refuseEdit();
            return true;
        }
        // Only while the athlete is typing in the cell.
        const QWidget* focus = QApplication::focusWidget();
        for (const GridView* v : {view, frozen}) {
            const QWidget* editor = v ? v->activeEditor() : nullptr;
            // Focus on the editor or on any widget inside it counts. The typed text is committed
            // before the shortcut acts, and the shortcut then still runs, since false is returned.
            if (focus && editor && (focus == editor || editor->isAncestorOf(focus))) {
                finishEdit();
                break;
            }
        }
        return false;
    }
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick: {
        auto* w = qobject_cast<QWidget*>(receiver);
        if (!w || w->window() != q->window()) return false;
        swallowRelease = false;
        QWidget* editor = lineEditor();
        // Clicks in the editor or in its children belong to the edit itself.
        if (!editor || editor == w || editor->isAncestorOf(w)) return false;
        if (qobject_cast<QScrollBar*>(w) && q->isAncestorOf(w)) return false;  // the grid's own scrolling
        if (!heldBack()) return false;
        // A click elsewhere (another cell, a field, a button) meets the refusal
        // first and does nothing else: the press and its release are swallowed.
        swallowRelease = true;
        // The message comes from the event loop after the press has been swallowed, and only once
        // even if several presses arrive first.
        refuseEditLater();
        return true;
    }
    case QEvent::MouseButtonRelease: {
        auto* w = qobject_cast<QWidget*>(receiver);
        // Swallows the one release that follows a swallowed press, and no other.
        if (!swallowRelease || !w || w->window() != q->window()) return false;
        swallowRelease = false;
        return true;
    }
    case QEvent::Close: {
        // The window that holds the grid is closing (its close box, Alt+F4, a
        // close from code). What was typed counts, as for an access key: a
        // window that saves as it closes saves it. A refused number would go
        // unsaid: as with Save, the refusal comes first and the window stays
        // open with the cell.
        auto* w = qobject_cast<QWidget*>(receiver);
        // Only the closing of a window that contains the grid, while an edit is open and the grid
        // is shown.
        if (!editing || !w || !w->isAncestorOf(q) || !q->isVisible()) return false;
        if (!heldBack()) {
            finishEdit();
            return false;
        }
        // An ignored close event leaves the window open, and returning true keeps the event from
        // going further.
        event->ignore();
        refuseEdit();
        return true;
    }
    default: return false;
    }
}

// The watch is made once and then reused, and it is installed at the start of each edit. editMode
// reports 1 here; endEdit reports 0 together with whether the text changed.
void Grid::Private::beginEdit(int col, int row) {
    hideTip();
    if (!editWatch) editWatch = new EditWatch([this](QObject* r, QEvent* e) { return watchEdit(r, e); }, q);
    qApp->installEventFilter(editWatch);
    editing = true;
    editCol = col;
    editRow = row;
    editChanged = false;
    commitHeld = false;
    swallowRelease = false;
    emit q->editMode(col, row, 1, false);
}

// Goes through the header rows from the last header index back to index 0 and takes the first that
// has text for this column; a joined header cell counts with the text of the cell where its join
// starts. With no caption at all, the message names "This cell".
QString Grid::Private::columnCaption(int col) const {
    for (int i = store.headerRows() - 1; i >= 0; --i) {
        int c = col, r = -i;
        if (const detail::Span* sp = store.spanAt(col, -i)) {
            c = sp->col;
            r = sp->row;
        }
        const QString text = store.rawText(c, r).simplified();
        if (!text.isEmpty()) return text;
    }
    return QStringLiteral("This cell");
}

// nullopt means the text is accepted. Empty text, unchanged text, a user formula while formulas
// are allowed, and any type other than Integer, Float or Number are always accepted. Integers must
// read whole. Other numbers are read in the default locale first and then in the C form. Example:
// with a range of 1 to 10, "11" is refused with the range message, while "1,5" in a German locale
// reads 1.5 and passes.
std::optional<QString> Grid::Private::refusal(int col, int row, const QString& text) const {
    if (row < 1 || !store.validCell(col, row) || text.isEmpty() || text == editText(col, row)) return std::nullopt;
    if (allowUserFormulas && text.size() > 1 && text.startsWith(QLatin1Char('='))) return std::nullopt;
    const Format& f = store.format(col, row);
    bool ok = false;
    double v = 0;
    if (f.type == CellType::Integer) {
        v = double(text.toLongLong(&ok));
    } else if (f.type == CellType::Float || f.type == CellType::Number) {
        v = QLocale().toDouble(text, &ok);
        if (!ok) v = text.toDouble(&ok);
    } else {
        return std::nullopt;
    }
    // NaN and infinity are refused even in a cell with no range.
    if (ok && std::isfinite(v) && v >= f.min && v <= f.max) return std::nullopt;
    const QString caption = columnCaption(col);
    // A cell with no range of its own takes any number.
    if (f.min <= -1e300 && f.max >= 1e300) return caption + QStringLiteral(" takes a number.");
    return edits::rangeMessage(caption, f.min, f.max);
}

// The active editor of the main view, otherwise of the frozen one, when it is a QLineEdit. Other
// kinds of editor give null, so heldBack never refuses them.
QLineEdit* Grid::Private::lineEditor() const {
    for (const GridView* v : {view, frozen})
        if (auto* line = v ? qobject_cast<QLineEdit*>(v->activeEditor()) : nullptr) return line;
    return nullptr;
}

// The message that would refuse the text now in the editor; nullopt when there is no edit, no line
// editor, or the text is acceptable.
std::optional<QString> Grid::Private::heldBack() const {
    const QLineEdit* line = editing ? lineEditor() : nullptr;
    if (!line) return std::nullopt;
    return refusal(editCol, editRow, line->text());
}

// After the message, the focus goes back to the editor with its text selected, so the number can
// be typed again at once.
void Grid::Private::refuseEdit() {
    refusalQueued = false;
    const std::optional<QString> said = heldBack();
    if (!said) return;  // corrected or ended meanwhile
    if (!lineEditor()->isVisible()) {
        // The grid went out of sight (code hid it or its page): the athlete
        // could not correct the number there, so it is dropped, and said so.
        finishEdit();
        return;
    }
    // The refused cell stays the active one (a move away has not happened).
    const QModelIndex cell = indexOf(editCol, editRow);
    if (cell.isValid() && view->currentIndex() != cell)
        view->selectionModel()->setCurrentIndex(cell, QItemSelectionModel::ClearAndSelect);
    {
        // The message box takes the focus from the editor: that ends no edit.
        ctl::Quiet showing(refusing);
        msg::info(*said);
    }
    QLineEdit* line = lineEditor();
    if (!line || !line->isVisible()) return;
    line->setFocus(Qt::OtherFocusReason);
    line->selectAll();
}

// refusalQueued keeps several presses from queuing several messages; refuseEdit clears it when it
// runs.
void Grid::Private::refuseEditLater() {
    if (refusalQueued) return;
    refusalQueued = true;
    QTimer::singleShot(0, q, [this] { refuseEdit(); });
}

// Checks the text again, because it can arrive here from the editor's commit. Unchanged or refused
// text stores nothing. "=" followed by more text becomes a formula only while user formulas are
// allowed; "=" alone is stored as plain text. editChanged is set only for the cell being edited.
void Grid::Private::commitEdit(int col, int row, const QString& text) {
    if (row < 1 || !store.validCell(col, row)) return;
    if (text == editText(col, row)) return;
    // The edit's own ways out refuse such a text aloud before they get here.
    if (refusal(col, row, text)) return;
    const bool isFormula = allowUserFormulas && text.size() > 1 && text.startsWith(QLatin1Char('='));
    if (isFormula) store.setFormula(col, row, text);
    else store.setText(col, row, text);
    if (row == editRow && col == editCol) editChanged = true;
    markRepaint();
}

// Stops watching the application's events and reports the end of the edit. change is signalled
// only when a commit stored something new. The cell and the flag are copied first, because a slot
// that starts another edit overwrites them.
void Grid::Private::endEdit() {
    if (!editing) return;
    editing = false;
    commitHeld = false;
    swallowRelease = false;
    if (editWatch) qApp->removeEventFilter(editWatch);
    const int col = editCol;
    const int row = editRow;
    const bool changed = editChanged;
    emit q->editMode(col, row, 0, changed);
    if (changed) emit q->change(col, row);
}

// A check box holds "1" when ticked. Any other text, empty included, counts as unticked and
// becomes "1".
void Grid::Private::toggleCheck(int col, int row) {
    if (!editable(col, row)) return;
    store.setText(col, row, store.rawText(col, row) == QLatin1String("1") ? QStringLiteral("0") : QStringLiteral("1"));
    markRepaint();
    emit q->change(col, row);
}

// Flushes first, so that a cell added since the last change has a model index. Check boxes never
// open an editor; they toggle instead. forwardingKey is raised only while openEditor runs with a
// typed key.
void Grid::Private::startEditing(int col, int row, QEvent* event) {
    flush();
    const QModelIndex index = indexOf(col, row);
    if (!index.isValid() || !editable(col, row) || store.format(col, row).type == CellType::CheckBox) return;
    if (view->currentIndex() != index) view->selectionModel()->setCurrentIndex(index, QItemSelectionModel::NoUpdate);
    forwardingKey = event != nullptr;
    view->openEditor(index, event);
    forwardingKey = false;
}

// A key of 0 after keyDown, or a code of 0 after keyPress, ends the handling and counts as
// consumed.
bool Grid::Private::viewKey(GridView* v, QKeyEvent* e) {
    hideTip();
    int key = e->key();
    emit q->keyDown(key, e->modifiers());
    if (key == 0) return true;
    // A key the editor left to the table moves off the cell: not with a refused number.
    if (editing && movesOffTheCell(key) && heldBack()) {
        refuseEdit();
        return true;
    }
    const QModelIndex cur = view->currentIndex();
    const int col = cur.isValid() ? cur.column() : 0;
    const int row = cur.isValid() ? cur.row() + 1 : 0;
    if (key == Qt::Key_F2) {
        startEditing(col, row);
        return true;
    }
    const QString text = e->text();
    if (text.isEmpty()) return false;
    int code = text.at(0).unicode();
    emit q->keyPress(code);
    if (code == 0) return true;
    if (!text.at(0).isPrint() && code == text.at(0).unicode()) return false;  // Enter, Tab, Esc ...: moves
    // Header rows take no typing.
    if (row < 1) return true;
    if (store.format(col, row).type == CellType::CheckBox) {
        if (code == ' ') toggleCheck(col, row);
        return true;
    }
    if (!editable(col, row)) return true;
    // The typed character opens the editor. A code that keyPress changed is sent with key 0, so
    // only its text counts.
    QKeyEvent typed(QEvent::KeyPress, code == text.at(0).unicode() ? e->key() : 0, e->modifiers(),
                    QString(QChar(code)));
    Q_UNUSED(v);
    startEditing(col, row, &typed);
    return true;
}

// Returning false lets the editor handle the key itself. A keyPress listener may change the cell's
// type, and the editor is then set up again for the new format. If the listener changed the
// character, the replacement is sent to the editor and the original key is consumed.
bool Grid::Private::editorKey(QWidget* editor, QKeyEvent* e) {
    int key = e->key();
    emit q->keyDown(key, e->modifiers());
    if (key == 0) return true;
    const QString text = e->text();
    if (text.isEmpty()) return false;
    const int original = text.at(0).unicode();
    int code = original;
    const CellType typeBefore = store.format(editCol, editRow).type;
    emit q->keyPress(code);
    if (code == 0) return true;
    const Format& f = store.format(editCol, editRow);
    if (f.type != typeBefore) delegate->configureEditor(editor, f);
    if (code != original) {
        QKeyEvent replaced(QEvent::KeyPress, 0, e->modifiers(), QString(QChar(code)));
        forwardingKey = true;
        QCoreApplication::sendEvent(editor, &replaced);
        forwardingKey = false;
        return true;
    }
    return false;
}

// Moving within the same cell keeps the running timer, and entering another cell starts it again,
// so a tip shows only once the mouse has rested on one cell for tipDelay milliseconds.
void Grid::Private::tipMouseMove(GridView* v, const QPoint& pos) {
    if (tipMode == TipMode::Off) return;
    const QModelIndex index = v->indexAt(pos);
    if (!index.isValid()) {
        hideTip();
        return;
    }
    const int col = index.column();
    const int row = rowOf(index);
    if (col == tipCol && row == tipRow) return;
    hideTip();
    tipCol = col;
    tipRow = row;
    tipPos = v->viewport()->mapToGlobal(pos);
    tipTimer.start(tipDelay);
}

// In FloatingWithFocus mode a tip shows only while the table has the focus or an edit is open. The
// label is a tool-tip window made once and styled again each time, placed 12 pixels right of and
// 16 pixels below the mouse.
void Grid::Private::showTip() {
    if (tipCol < 0) return;
    if (tipMode == TipMode::FloatingWithFocus && !view->hasFocus() && !editing) return;
    const std::optional<QString> text = q->textTip(tipCol, tipRow);
    if (!text) return;
    if (!tipLabel) {
        tipLabel = new QLabel(q, Qt::ToolTip);
        tipLabel->setMargin(3);
    }
    tipLabel->setFont(tipFont);
    tipLabel->setStyleSheet(QStringLiteral("QLabel { background-color: %1; color: %2; border: 1px solid %2; }")
                                .arg(tipBack.name(), tipFore.name()));
    tipLabel->setText(*text);
    tipLabel->adjustSize();
    tipLabel->move(tipPos + QPoint(12, 16));
    tipLabel->show();
}

// tipCol -1 makes the next move into any cell start a new delay.
void Grid::Private::hideTip() {
    tipTimer.stop();
    tipCol = -1;
    if (tipLabel) tipLabel->hide();
}

// ================================================================ Grid

Grid::Grid(QWidget* parent) : QWidget(parent), d(std::make_unique<Private>(this)) {
    // The classic grid's font: the designed column widths are made for it.
    QFont f = font();
    // Qt uses the first of these families that is installed.
    f.setFamilies({QStringLiteral("Arial"), QStringLiteral("Liberation Sans"), QStringLiteral("Nimbus Sans")});
    f.setPointSizeF(8.25);
    setFont(f);
    // The model is given the grid as its parent, which makes the grid its owner.
    d->model = new GridModel(d.get());
    d->model->setParent(this);
    d->delegate = new GridDelegate(d.get(), this);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    d->view = new GridView(d.get(), false, this);
    d->view->setObjectName(QStringLiteral("gridView"));
    d->view->setModel(d->model);
    d->view->setItemDelegate(d->delegate);
    layout->addWidget(d->view);
    // Focusing the grid focuses the table.
    setFocusProxy(d->view);

    d->tipFont = font();
    d->tipTimer.setSingleShot(true);
    connect(&d->tipTimer, &QTimer::timeout, this, [this] { d->showTip(); });
    // Sets the default row height on the view even before any column exists.
    d->applyGeometry();
}

Grid::~Grid() {
    // The views call back into the private state while they go: they go first.
    d->tipTimer.stop();
    // An edit still open watches the application's events: it stops watching
    // before the state it reads goes.
    delete d->editWatch;
    d->editWatch = nullptr;
    d->editing = false;
    // An editor that goes with the view loses its focus on the way and the
    // delegate hears of it: it finds no view and leaves it be.
    QWidget* view = std::exchange(d->view, nullptr);
    // The frozen view was made as a child of the main view, so deleting the main view deletes it
    // too. Both pointers are null before that, so callbacks made during the deletion find no view.
    d->frozen = nullptr;
    delete view;
}

// ---- size

int Grid::maxCols() const { return d->store.cols(); }

// Cutting columns drops their value kinds and widths, and new columns take the default width. The
// header is laid out again, since its captions may have changed.
void Grid::setMaxCols(int cols) {
    d->finishEdit();
    cols = std::max(0, cols);
    if (cols == 0) {
        // Every data column goes, with its cells, formats, headers and width.
        d->store.setCols(0);
        d->colTwips.resize(1);
        d->colKinds.clear();
    }
    if (int(d->colKinds.size()) > cols) d->colKinds.resize(cols);
    d->store.setCols(cols);
    d->colTwips.resize(cols + 1, d->defaultColTwips);
    d->headerLayoutDirty = true;
    d->markStructure();
}

int Grid::maxRows() const { return d->store.rows(); }

// Heights set for rows past the new end are forgotten, so rows added back later take the default
// height.
void Grid::setMaxRows(int rows) {
    rows = std::max(0, rows);
    if (rows == d->store.rows()) return;
    d->finishEdit();
    d->store.setRows(rows);
    d->dataRowTwips.erase(d->dataRowTwips.upper_bound(rows), d->dataRowTwips.end());
    d->markStructure();
}

int Grid::colHeaderRows() const { return d->store.headerRows(); }

// The count is read back from the store for the heights vector. New header rows start at 0, which
// means a fitted height.
void Grid::setColHeaderRows(int rows) {
    d->store.setHeaderRows(rows);
    d->headerRowTwips.resize(d->store.headerRows(), 0.0);
    d->headerLayoutDirty = true;
    d->applyGeometry();
    d->markRepaint();
}

// ---- contents

QString Grid::text(int col, int row) const { return d->store.shownText(col, row); }

// Text in a header row (row 0 or less) can change the header's height.
void Grid::setText(int col, int row, const QString& text) {
    d->store.setText(col, row, text);
    if (row <= 0) d->markHeaderLayout();
    else d->markRepaint();
}

void Grid::setFormula(int col, int row, const QString& formula) {
    d->store.setFormula(col, row, formula);
    d->markRepaint();
}

QString Grid::formula(int col, int row) const {
    const detail::FormulaCell* f = d->store.formulaCell(col, row);
    return f ? f->text : QString();
}

bool Grid::hasFormula(int col, int row) const { return d->store.formulaCell(col, row) != nullptr; }

void Grid::setAllowUserFormulas(bool allow) { d->allowUserFormulas = allow; }
bool Grid::allowUserFormulas() const { return d->allowUserFormulas; }

// ---- types

CellType Grid::cellType(int col, int row) const { return d->store.format(col, row).type; }

void Grid::setCellType(int col, int row, CellType type) {
    d->store.modifyFormat(col, row, [type](Format& f) { f.type = type; });
    d->markRepaint();
}

void Grid::setCellType(const Block& block, CellType type) {
    forBlock(block, [&](int c, int r) { d->store.modifyFormat(c, r, [type](Format& f) { f.type = type; }); });
    d->markRepaint();
}

void Grid::setTextCell(int col, int row, int maxLength) {
    d->store.modifyFormat(col, row, [maxLength](Format& f) {
        f.type = CellType::Text;
        f.maxLength = std::max(0, maxLength);
    });
    d->markRepaint();
}

void Grid::setIntegerCell(int col, int row, qint64 min, qint64 max) {
    d->store.modifyFormat(col, row, [&](Format& f) {
        f.type = CellType::Integer;
        f.min = double(min);
        f.max = double(max);
    });
    d->markRepaint();
}

void Grid::setFloatCell(int col, int row, int decimals, double min, double max) {
    d->store.modifyFormat(col, row, [&](Format& f) {
        f.type = CellType::Float;
        // Decimals are held to 0 to 15.
        f.decimals = std::clamp(decimals, 0, 15);
        f.min = min;
        f.max = max;
    });
    d->markRepaint();
}

void Grid::setNumberCell(int col, int row, double min, double max) {
    d->store.modifyFormat(col, row, [&](Format& f) {
        f.type = CellType::Number;
        f.min = min;
        f.max = max;
    });
    d->markRepaint();
}

// The default text goes only into an empty cell, so setting the mask again keeps what is already
// there.
void Grid::setMaskCell(int col, int row, const QString& mask, const QString& defaultText) {
    d->store.modifyFormat(col, row, [&](Format& f) {
        f.type = CellType::Mask;
        f.mask = mask;
    });
    if (!defaultText.isEmpty() && d->store.rawText(col, row).isEmpty()) d->store.setText(col, row, defaultText);
    d->markRepaint();
}

void Grid::setListCell(int col, int row, const QString& tabItems, bool typingAllowed) {
    d->store.modifyFormat(col, row, [&](Format& f) {
        f.type = CellType::List;
        f.listItems = tabItems;
        f.typingAllowed = typingAllowed;
    });
    d->markRepaint();
}

QStringList Grid::listItems(int col, int row) const {
    return Private::listItemsOf(d->store.format(col, row).listItems);
}

void Grid::setCheckBoxCell(int col, int row) { setCellType(col, row, CellType::CheckBox); }

int Grid::maxLength(int col, int row) const { return d->store.format(col, row).maxLength; }
int Grid::decimals(int col, int row) const { return d->store.format(col, row).decimals; }

// ---- appearance

void Grid::setBackColor(int col, int row, const QColor& color) { setBackColor(Block(col, row), color); }

void Grid::setBackColor(const Block& block, const QColor& color) {
    forBlock(block, [&](int c, int r) { d->store.modifyFormat(c, r, [&](Format& f) { f.back = color; }); });
    d->markRepaint();
}

// Header cells (row 0 or less, or column 0) with no colour of their own take the header
// background; other cells take the palette's base colour.
QColor Grid::backColor(int col, int row) const {
    const QColor c = d->store.format(col, row).back;
    if (c.isValid()) return c;
    if (row <= 0 || col == 0) return d->headerBackground();
    return palette().color(QPalette::Base);
}

void Grid::setForeColor(int col, int row, const QColor& color) { setForeColor(Block(col, row), color); }

void Grid::setForeColor(const Block& block, const QColor& color) {
    forBlock(block, [&](int c, int r) { d->store.modifyFormat(c, r, [&](Format& f) { f.fore = color; }); });
    d->markRepaint();
}

QColor Grid::foreColor(int col, int row) const {
    const QColor c = d->store.format(col, row).fore;
    return c.isValid() ? c : palette().color(QPalette::Text);
}

void Grid::setHAlign(int col, int row, Align align) { setHAlign(Block(col, row), align); }

void Grid::setHAlign(const Block& block, Align align) {
    forBlock(block, [&](int c, int r) { d->store.modifyFormat(c, r, [&](Format& f) { f.align = align; }); });
    d->markRepaint();
}

Align Grid::hAlign(int col, int row) const { return d->store.format(col, row).align; }

void Grid::setHeaderBackColor(const QColor& color) {
    d->headerBack = color;
    d->markRepaint();
}

QColor Grid::headerBackColor() const { return d->headerBackground(); }

void Grid::setDefaultHeaderTexts(bool show) {
    d->defaultHeaderTexts = show;
    d->markRepaint();
}

// The new span replaces any span that starts at the same cell. Spans are applied at once unless a
// structure flush is pending, since that flush applies them itself.
void Grid::addCellSpan(int col, int row, int cols, int rows) {
    if (cols < 1 || rows < 1 || !d->store.validCell(col, row)) return;
    removeCellSpan(col, row);
    d->store.spans().push_back({col, row, cols, rows});
    if (!d->structureDirty) d->applySpans();
    d->markHeaderLayout();
}

void Grid::removeCellSpan(int col, int row) {
    // A span is known by the cell where it starts.
    std::erase_if(d->store.spans(), [&](const detail::Span& s) { return s.col == col && s.row == row; });
    if (!d->structureDirty) d->applySpans();
    d->markHeaderLayout();
}

// ---- geometry

void Grid::setColWidth(int col, double twips) {
    // A negative width counts as 0, and a zero width hides the column.
    if (col < 0 || col > d->store.cols()) return;
    d->ensureColVector();
    d->colTwips[col] = std::max(0.0, twips);
    d->headerLayoutDirty = true;
    if (!d->structureDirty) d->applyGeometry();
}

double Grid::colWidth(int col) const {
    if (col < 0 || col > d->store.cols()) return 0;
    d->ensureColVector();
    return d->colTwips[col];
}

void Grid::setColValueKind(int col, ValueKind kind) {
    if (col < 1 || col > d->store.cols()) return;
    // colKinds holds column 1 at position 0 and grows with General kinds up to the column set.
    if (int(d->colKinds.size()) < col) d->colKinds.resize(col, ValueKind::General);
    d->colKinds[col - 1] = kind;
}

ValueKind Grid::colValueKind(int col) const {
    return col >= 1 && col <= int(d->colKinds.size()) ? d->colKinds[col - 1] : ValueKind::General;
}

void Grid::setColWidthChars(int col, double chars) { setColWidth(col, chars * TwipsPerChar); }
double Grid::colWidthChars(int col) const { return colWidth(col) / TwipsPerChar; }

// headerIndex is 0 or more for a header row. Header heights are kept per header index, and data
// heights per row, only for rows that exist.
void Grid::setRowHeight(int row, double twips) {
    const int h = d->store.headerIndex(row);
    if (h >= 0) {
        d->headerRowTwips.resize(d->store.headerRows(), 0.0);
        d->headerRowTwips[h] = std::max(0.0, twips);
        d->headerLayoutDirty = true;
    } else if (row >= 1 && row <= d->store.rows()) {
        d->dataRowTwips[row] = std::max(0.0, twips);
    } else {
        return;
    }
    if (!d->structureDirty) d->applyGeometry();
    d->markRepaint();
}

// Header heights come from the laid-out pixels, so a fitted header row reports its fitted height.
// Pixels times 15 give twips: a 17-pixel default row reports 255.
double Grid::rowHeight(int row) const {
    const int h = d->store.headerIndex(row);
    if (h >= 0) return d->headerRowPx(h) * 15.0;
    const auto it = d->dataRowTwips.find(row);
    if (it != d->dataRowTwips.end()) return it->second;
    return d->defaultRowPx() * 15.0;
}

void Grid::setColsFrozen(int cols) {
    d->colsFrozen = std::max(0, cols);
    if (!d->structureDirty) d->applyGeometry();
}

int Grid::colsFrozen() const { return d->colsFrozen; }

double Grid::fitColWidth(int col) { return fitColWidth(col, maxRows()); }

namespace {
// The room a cell's text leaves: the style's item margins and the grid line, in twips.
double cellPadding(const QWidget* grid) {
    // Example: a focus frame margin of 2 gives a margin of 3, and (6 + 2) × 15 = 120 twips.
    const int margin = grid->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, grid) + 1;
    return (2 * margin + 2) * 15.0;
}
}  // namespace

bool Grid::showsWholeText(int col, int row) const {
    const QString shown = text(col, row);
    return shown.isEmpty() || textWidth(shown) + cellPadding(this) <= colWidth(col);
}

// Adds the frame, the header and the first rows' heights in pixels, plus a horizontal scroll bar
// when the columns, each rounded up to whole pixels, are wider than the grid. Example: a frame of
// 1, a header of 18 and three rows of 17 give 2 + 18 + 51 = 71, and 87 with a 16-pixel scroll bar.
int Grid::heightFor(int rows) const {
    d->flush();
    const int frame = 2 * d->view->frameWidth();
    double height = frame + d->headerHeightPx();
    for (int r = 1; r <= std::min(rows, maxRows()); ++r) height += rowHeight(r) / 15.0;
    double wide = frame;
    for (int c = 0; c <= maxCols(); ++c) wide += std::ceil(colWidth(c) / 15.0);
    if (wide > width()) height += style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, d->view);
    return int(std::ceil(height));
}

// Measures the shown text of the first rows. The column only ever grows, because fitColWidthTo
// keeps any width that is already enough.
double Grid::fitColWidth(int col, int rows) {
    double widest = 0;
    for (int r = 1; r <= std::min(rows, maxRows()); ++r) {
        const QString shown = text(col, r);
        if (!shown.isEmpty()) widest = std::max(widest, textWidth(shown));
    }
    return fitColWidthTo(col, widest);
}

double Grid::fitColWidthTo(int col, double textTwips) {
    const double now = colWidth(col);
    if (textTwips <= 0) return now;
    // The cell draws its text inside the style's item margins, beside the
    // grid line; the column is laid out in whole pixels, none of them short.
    const double needed = std::ceil((textTwips + cellPadding(this)) / 15.0) * 15.0;
    // Example: 1000 twips of text plus 120 of padding need ceil(1120/15) = 75 pixels, which is
    // 1125 twips.
    if (needed <= now) return now;
    setColWidth(col, needed);
    return needed;
}

// Returns twips. Text made only of characters 32 to 255 sums advances cached per character: "ab"
// with advances 6 and 7 gives 13 × 15 = 195. Other text is measured whole and cached by string,
// and that cache is emptied once it passes 50000 entries. changeEvent clears all of these on a
// font change.
double Grid::textWidth(const QString& text) const {
    if (!d->metrics) d->metrics = std::make_unique<QFontMetricsF>(font());
    // Plain Latin text is the sum of its characters' advances: no shaping,
    // so that measuring every cell of a large load costs next to nothing.
    if (d->charWidths.empty()) d->charWidths.assign(256, -1.0);
    double sum = 0;
    bool latin = true;
    for (const QChar c : text) {
        const ushort u = c.unicode();
        if (u >= 256 || u < 32) {
            latin = false;
            break;
        }
        double& w = d->charWidths[u];
        if (w < 0) w = d->metrics->horizontalAdvance(c);
        sum += w;
    }
    if (latin) return sum * 15.0;
    const auto it = d->widthCache.constFind(text);
    if (it != d->widthCache.constEnd()) return it.value();
    const double w = d->metrics->horizontalAdvance(text) * 15.0;
    if (d->widthCache.size() > 50000) d->widthCache.clear();
    d->widthCache.insert(text, w);
    return w;
}

// ---- locks and state

void Grid::setLocked(int col, int row, bool locked) { setLocked(Block(col, row), locked); }

void Grid::setLocked(const Block& block, bool locked) {
    forBlock(block, [&](int c, int r) { d->store.modifyFormat(c, r, [&](Format& f) { f.locked = locked; }); });
    d->markRepaint();
}

bool Grid::isLocked(int col, int row) const { return d->store.format(col, row).locked; }

void Grid::setProtect(bool protect) {
    d->protect = protect;
    d->markRepaint();
}

bool Grid::protect() const { return d->protect; }

bool Grid::isCellEditable(int col, int row) const { return d->editable(col, row); }

// Turning redraw on flushes the pending changes at once, before updates resume.
void Grid::setRedraw(bool redraw) {
    if (redraw == d->redraw) return;
    d->redraw = redraw;
    if (redraw) {
        d->flush();
        setUpdatesEnabled(true);
        update();
    } else {
        setUpdatesEnabled(false);
    }
}

bool Grid::redraw() const { return d->redraw; }

// ---- rows

void Grid::insertRows(int row, int count) {
    // row may be one past the last row, which appends.
    if (count <= 0 || row < 1 || row > d->store.rows() + 1) return;
    d->finishEdit();
    d->store.insertRows(row, count);
    d->markStructure();
}

void Grid::deleteRows(int row, int count) {
    if (count <= 0 || row < 1 || row > d->store.rows()) return;
    d->finishEdit();
    d->store.deleteRows(row, count);
    d->markStructure();
}

void Grid::swapRows(int row1, int row2) {
    d->finishEdit();
    d->store.swapRows(row1, row2);
    d->markRepaint();
}

void Grid::moveRows(int top, int bottom, int newTop) {
    d->finishEdit();
    d->store.moveRows(top, bottom, newTop);
    d->markRepaint();
}

void Grid::copyRow(int fromRow, int toRow) {
    d->finishEdit();
    d->store.copyRow(fromRow, toRow);
    d->markRepaint();
}

void Grid::clearRow(int row) {
    d->finishEdit();
    d->store.clearRow(row);
    d->markRepaint();
}

// ---- active cell and selection

int Grid::activeCol() const {
    // 0 when there is no current cell.
    d->flush();
    const QModelIndex i = d->view->currentIndex();
    return i.isValid() ? i.column() : 0;
}

int Grid::activeRow() const {
    d->flush();
    const QModelIndex i = d->view->currentIndex();
    return i.isValid() ? i.row() + 1 : 0;
}

void Grid::setActiveCell(int col, int row) {
    d->flush();
    const QModelIndex i = d->indexOf(col, row);
    if (!i.isValid()) return;
    if (d->editing && (col != d->editCol || row != d->editRow)) d->finishEdit();
    d->view->selectionModel()->setCurrentIndex(i, QItemSelectionModel::NoUpdate);
    d->view->scrollTo(i);
}

// The bounding block of all the selected ranges, in grid rows (model row + 1); with nothing
// selected, the active cell alone. Example: ranges over model rows 2 to 3 and 6 give rows 3 to 7.
Block Grid::selection() const {
    d->flush();
    const QItemSelection sel = d->view->selectionModel()->selection();
    if (sel.isEmpty()) {
        const int c = activeCol();
        const int r = activeRow();
        return Block(c, r);
    }
    int top = INT_MAX, left = INT_MAX, bottom = INT_MIN, right = INT_MIN;
    for (const QItemSelectionRange& r : sel) {
        top = std::min(top, r.top());
        left = std::min(left, r.left());
        bottom = std::max(bottom, r.bottom());
        right = std::max(right, r.right());
    }
    return Block(left, top + 1, right, bottom + 1);
}

// The block is clipped to the data rows and the shown columns. A block lying wholly outside clears
// the selection. Example: rows 0 to 3 on a grid of 2 rows become rows 1 to 2.
void Grid::setSelection(const Block& block) {
    d->flush();
    Block b = normalised(block);
    b.row = std::max(b.row, 1);
    b.row2 = std::min(b.row2, d->shownRows);
    b.col = std::max(b.col, 0);
    b.col2 = std::min(b.col2, d->shownCols);
    if (b.row > b.row2 || b.col > b.col2) {
        clearSelection();
        return;
    }
    d->view->selectionModel()->select(QItemSelection(d->indexOf(b.col, b.row), d->indexOf(b.col2, b.row2)),
                                      QItemSelectionModel::ClearAndSelect);
}

void Grid::selectRows(int top, int bottom) { setSelection(Block(0, top, maxCols(), bottom)); }

void Grid::clearSelection() {
    d->flush();
    d->view->selectionModel()->clearSelection();
}

void Grid::setEditMode(bool editing) {
    if (editing) {
        if (!d->editing) d->startEditing(activeCol(), activeRow());
    } else {
        d->finishEdit();
    }
}

bool Grid::isEditing() const { return d->editing; }

// ---- tips

void Grid::setTextTips(TipMode mode, int delayMs, const QFont& font, const QColor& back, const QColor& fore) {
    // Any tip that is showing or pending is hidden, so the new settings apply from the next rest
    // of the mouse.
    d->tipMode = mode;
    d->tipDelay = std::max(0, delayMs);
    d->tipFont = font;
    d->tipBack = back;
    d->tipFore = fore;
    d->hideTip();
}

void Grid::setTextTipFetch(TipFetch fetch) { d->tipFetch = std::move(fetch); }

// A tip appears only where the cell's text does not fit in its column.
void Grid::setCutTextTips() {
    setTextTips(TipMode::Floating, 400, font(), QColor(255, 255, 225), Qt::black);
    setTextTipFetch([this](int col, int row, Tip& tip) { tip.show = !showsWholeText(col, row); });
}

TipMode Grid::textTipMode() const { return d->tipMode; }

// The cell's shown text is the default tip, with none for check boxes. The fetch callback may
// change the text and the show flag. Empty text never shows.
std::optional<QString> Grid::textTip(int col, int row) const {
    if (d->tipMode == TipMode::Off || row < 1 || !d->store.validCell(col, row)) return std::nullopt;
    Tip tip;
    tip.text = d->store.format(col, row).type == CellType::CheckBox ? QString() : d->displayText(col, row);
    if (d->tipFetch) d->tipFetch(col, row, tip);
    if (!tip.show || tip.text.isEmpty()) return std::nullopt;
    return tip.text;
}

// ---- geometry for tests and printouts

QRect Grid::cellRect(int col, int row) const {
    // Columns in the frozen part are measured in the frozen view while it is shown, because it
    // lies over them in the main view. Header rows are measured in that view's header. The
    // rectangle is in the grid's own coordinates, and empty for a hidden or missing cell.
    d->flush();
    const bool inFrozen =
        d->frozen && d->frozen->isVisible() && col <= d->colsFrozen && !d->frozen->isColumnHidden(col);
    GridView* v = inFrozen ? d->frozen : d->view;
    const int h = d->store.headerIndex(row);
    if (h >= 0) {
        GridHeader* header = v->gridHeader();
        const QRect r = header->cellRect(col, h);
        if (r.isEmpty()) return {};
        return QRect(header->viewport()->mapTo(this, r.topLeft()), r.size());
    }
    const QModelIndex i = d->indexOf(col, row);
    if (!i.isValid() || v->isColumnHidden(col)) return {};
    QRect r = v->visualRect(i);
    if (v->showGrid()) r.adjust(0, 0, 1, 1);  // the cell with its grid line
    return QRect(v->viewport()->mapTo(this, r.topLeft()), r.size());
}

// The frozen view is made only once the table is visible, so its geometry is checked here.
void Grid::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    d->flush();
    d->updateFrozenGeometry();
}

void Grid::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    if (!d->view) return;  // still being built
    // A font change throws away every measurement cache and lays the header out again; a change of
    // font or enabled state repaints.
    if (event->type() == QEvent::EnabledChange || event->type() == QEvent::FontChange) {
        if (event->type() == QEvent::FontChange) {
            d->metrics.reset();
            d->widthCache.clear();
            d->charWidths.clear();
            d->headerLayoutDirty = true;
            if (!d->structureDirty) d->applyGeometry();
        }
        d->markRepaint();
    }
}

}  // namespace grid
