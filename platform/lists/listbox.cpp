/*
 * Shows an EntryModel in a header-less, one-level tree view and turns the view's events into the
 * list's click, dblClick, key and mouse signals. A private delegate cuts over-long cells with
 * distinctElided and caches each column's texts and each cut until the model reports a change.
 * cutTextAt and the tooltip handler show cut cells whole. Programmatic selection changes run under
 * a guard on quiet_, which currentChanged checks before turning a move into a click, and the
 * method then emits its own click. Column widths come from the owner, from fitColumns, or from
 * fitting to contents while no widths are set.
 */
#include "platform/lists/listbox.h"

#include "platform/controlevents.h"
#include "platform/lists/celltext.h"
#include "platform/lists/distinctelide.h"
#include "platform/lists/entrymodel.h"

#include <QApplication>
#include <QDateTime>
#include <QHeaderView>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QStyleOptionViewItem>
#include <QStyledItemDelegate>
#include <QScrollBar>
#include <QToolTip>

namespace lists {

namespace {

// Cuts texts too long for their cell where the list's elide mode says, so
// that look-alikes still read differently (distinctElided compares a cut text
// with the rest of its column); what a cell shows is kept until the entries,
// font, room or mode change.
class CutTextDelegate : public QStyledItemDelegate {
public:
    // Every model change drops both caches, since a cut depends on the other texts in its column;
    // a new font, width or mode only changes the key.
    explicit CutTextDelegate(QAbstractItemModel* model, QObject* parent) : QStyledItemDelegate(parent), model_(model) {
        connect(model, &QAbstractItemModel::modelReset, this, [this] { forget(); });
        connect(model, &QAbstractItemModel::layoutChanged, this, [this] { forget(); });
        connect(model, &QAbstractItemModel::rowsInserted, this, [this] { forget(); });
        connect(model, &QAbstractItemModel::rowsRemoved, this, [this] { forget(); });
        connect(model, &QAbstractItemModel::dataChanged, this, [this] { forget(); });
    }

    // Subtracts the same margin on each side that columnWidthFor adds.
    static int roomFor(const QStyleOptionViewItem& option) {
        const QWidget* widget = option.widget;
        const QStyle* style = widget ? widget->style() : QApplication::style();
        const QRect textRect = cellTextRect(option);
        const int margin = style->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, widget) + 1;
        return textRect.width() - 2 * margin;
    }

    // What a cell shows: its text, or that text cut to the room it has.
    QString shown(const QStyleOptionViewItem& cell, const QModelIndex& index) const {
        // Runs the same setup as painting, so the text returned is the one the cell shows.
        QStyleOptionViewItem option = cell;
        initStyleOption(&option, index);
        return option.text;
    }

    void paint(QPainter* painter, const QStyleOptionViewItem& cell, const QModelIndex& index) const override {
        QStyleOptionViewItem option = cell;
        initStyleOption(&option, index);
        paintCell(painter, option);
    }

protected:
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override {
        QStyledItemDelegate::initStyleOption(option, index);
        // Only text wider than its room reaches distinctElided; empty cells and zero-width columns
        // are left alone.
        if (option->text.isEmpty() || option->rect.width() <= 0) return;
        const int room = roomFor(*option);
        if (textAdvance(option->font, option->text) <= room) return;
        const int column = index.column();
        QStringList& texts = texts_[column];
        // A column's texts are read once, on its first cut, and serve every later cut in that
        // column until forget() runs.
        if (texts.isEmpty()) {
            texts.reserve(model_->rowCount());
            for (int row = 0; row < model_->rowCount(); ++row)
                texts.append(model_->index(row, column).data(Qt::DisplayRole).toString());
        }
        if (index.row() >= texts.size()) return;
        // The key holds everything a cut depends on apart from the column's texts, so a wider
        // column or another font gets a fresh cut.
        const Key key{index.row(), column, room, int(option->textElideMode), option->font.key()};
        auto it = shown_.find(key);
        if (it == shown_.end())
            it = shown_.insert(key, distinctElided(texts, index.row(), option->fontMetrics, room, option->textElideMode));
        option->text = *it;
    }

private:
    struct Key {
        int row, column, room, mode;
        QString font;
        friend bool operator==(const Key&, const Key&) = default;
        friend size_t qHash(const Key& k, size_t seed = 0) {
            return qHashMulti(seed, k.row, k.column, k.room, k.mode, k.font);
        }
    };
    void forget() {
        texts_.clear();
        shown_.clear();
    }

    QAbstractItemModel* model_;
    mutable QHash<int, QStringList> texts_;  // each column's texts, read when first cut
    mutable QHash<Key, QString> shown_;
};

}  // namespace

ListBox::ListBox(QWidget* parent) : QTreeView(parent), model_(new EntryModel(this)) {
    setModel(model_);
    setRootIsDecorated(false);
    setItemsExpandable(false);
    setUniformRowHeights(true);
    setAllColumnsShowFocus(true);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setIconSize(QSize(18, 18));
    header()->hide();
    setTextElideMode(Qt::ElideMiddle);
    // shownText casts itemDelegate() to this type, so this delegate has to stay installed.
    setItemDelegate(new CutTextDelegate(model_, this));
    header()->setStretchLastSection(true);
    header()->setSectionResizeMode(QHeaderView::Interactive);
    // Automatic columns follow the widest field until the owner sets widths.
    connect(model_, &QAbstractItemModel::columnsInserted, this, [this] {
        // New columns are fitted to their contents, except the stretched last one, until
        // setColumnWidths stores widths.
        if (widths_.isEmpty())
            for (int c = 0; c < model_->columnCount() - 1; ++c) resizeColumnToContents(c);
    });
}

int ListBox::columnWidthFor(const QString& sample) const {
    // With a focus-frame margin of 1, the margin is 2, so a sample 50 pixels wide needs 50 + 4 + 2
    // = 56.
    const int margin = style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, this) + 1;
    return fontMetrics().horizontalAdvance(sample) + 2 * margin + 2;
}

void ListBox::fitColumns(int roomy) {
    const int columns = model_->columnCount();
    if (roomy < 0 || roomy >= columns || isColumnHidden(roomy)) return;
    // The room inside the frame (known before the list is first shown), less
    // the scroll bar the entries will need.
    int view = contentsRect().width();
    const int rows = model_->rowCount();
    // A vertical scroll bar is assumed once rows times the first row's height exceed the height
    // below the header; uniform row heights make row 0 stand for all.
    if (rows > 0 && verticalScrollBarPolicy() != Qt::ScrollBarAlwaysOff &&
        rows * std::max(sizeHintForRow(0), 1) > contentsRect().height() - (header()->isHidden() ? 0 : header()->sizeHint().height()))
        view -= style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, this);
    QList<int> others;
    int othersWidth = 0;
    QList<int> widths(columns, 0);
    for (int c = 0; c < columns; ++c) {
        // Columns the owner hid with a width of 0 or less are skipped and stay hidden.
        const bool setHidden = c < widths_.size() && widths_[c] <= 0;
        if (c == roomy || setHidden) continue;
        int widest = 0;
        for (int row = 0; row < rows; ++row) {
            const QString field = model_->index(row, c).data(Qt::DisplayRole).toString();
            if (!field.isEmpty()) widest = std::max(widest, columnWidthFor(field));
        }
        // A column with nothing in it gives its room away; one with fields keeps its title readable.
        if (widest > 0 && !header()->isHidden()) widest = std::max(widest, header()->sectionSizeHint(c));
        // Columns with only empty fields are hidden, and shown again by a later call once they
        // hold text.
        setColumnHidden(c, widest == 0);
        if (widest == 0) continue;
        // An owner's width is a cap: a column needing 120 but set to 90 gets 90; without one it
        // gets all it needs.
        const int set = c < widths_.size() ? widths_[c] : widest;
        widths[c] = std::min(widest, set);
        othersWidth += widths[c];
        others.append(c);
    }
    // The other columns get at most 45 percent, leaving roomy at least 55 percent.
    const int forOthers = view * 9 / 20;
    // Too wide: the last columns give way first, each down to a letter or two.
    const int least = columnWidthFor(QStringLiteral("W\u2026"));
    // With room 400, the others get 180; widths 100 and 120 exceed that by 40, so the last drops
    // to 80. No column goes below least, and any excess left shrinks roomy.
    for (auto c = others.crbegin(); c != others.crend() && othersWidth > forOthers; ++c) {
        const int give = std::clamp(othersWidth - forOthers, 0, std::max(widths[*c] - least, 0));
        widths[*c] -= give;
        othersWidth -= give;
    }
    for (const int c : others) setColumnWidth(c, widths[c]);
    setColumnWidth(roomy, std::max(view - othersWidth, 0));
}

QStyleOptionViewItem ListBox::cellOption(const QModelIndex& index) const {
    QStyleOptionViewItem option;
    initViewItemOption(&option);
    option.rect = visualRect(index);
    option.index = index;
    return option;
}

QString ListBox::cutTextAt(const QPoint& pos) const {
    const QModelIndex index = indexAt(pos);
    if (!index.isValid()) return {};
    const QString text = index.data(Qt::DisplayRole).toString();
    if (text.isEmpty()) return {};
    QStyleOptionViewItem option = cellOption(index);
    option.text = text;
    // Features are set by hand so the text rectangle leaves room for an icon, as it does in
    // painting.
    option.features |= QStyleOptionViewItem::HasDisplay;
    if (!index.data(Qt::DecorationRole).isNull()) option.features |= QStyleOptionViewItem::HasDecoration;
    return option.fontMetrics.horizontalAdvance(text) > CutTextDelegate::roomFor(option) ? text : QString();
}

QString ListBox::shownText(int index, int column) const {
    const QModelIndex at = model_->index(index, column);
    if (!at.isValid()) return {};
    return static_cast<const CutTextDelegate*>(itemDelegate())->shown(cellOption(at), at);
}

bool ListBox::viewportEvent(QEvent* event) {
    if (event->type() == QEvent::ToolTip) {
        auto* help = static_cast<QHelpEvent*>(event);
        const QString whole = cutTextAt(help->pos());
        if (!whole.isEmpty()) {
            // Anchoring the tip to the cell hides it once the pointer leaves that cell; uncut
            // cells get the default handling.
            QToolTip::showText(help->globalPos(), whole, viewport(), visualRect(indexAt(help->pos())));
            return true;
        }
    }
    return QTreeView::viewportEvent(event);
}

int ListBox::addItem(const QString& text, qint64 itemData) { return model_->add(text, itemData); }

void ListBox::addItems(const QStringList& texts) { model_->addAll(texts); }

int ListBox::insertItem(int index, const QString& text, qint64 itemData) {
    return model_->insert(index, text, itemData);
}

void ListBox::removeItem(int index) { model_->remove(index); }

void ListBox::clear() {
    model_->clear();
    // The next setSearchText then starts at row 0.
    searchIndex_ = -1;
}

int ListBox::listCount() const { return model_->count(); }
QString ListBox::list(int index) const { return model_->line(index); }

void ListBox::setList(int index, const QString& text) {
    // Selection and focus are read before replace, since a sorted list takes the entry out and
    // reinserts it, losing both; they are restored at the new row under the guard.
    const bool wasSelected = selected(index);
    const bool wasCurrent = currentIndex().row() == index;
    const int to = model_->replace(index, text);
    if (to != index && to >= 0) {
        ctl::Quiet quiet(quiet_);
        if (wasCurrent) selectionModel()->setCurrentIndex(model_->index(to, 0), QItemSelectionModel::NoUpdate);
        if (wasSelected)
            selectionModel()->select(model_->index(to, 0), QItemSelectionModel::Select | QItemSelectionModel::Rows);
    }
}

qint64 ListBox::itemData(int index) const { return model_->itemData(index); }
void ListBox::setItemData(int index, qint64 value) { model_->setItemData(index, value); }
QPixmap ListBox::itemPicture(int index) const { return model_->picture(index); }
void ListBox::setItemPicture(int index, const QPixmap& picture) { model_->setPicture(index, picture); }

int ListBox::listIndex() const {
    // In multi-select modes the focused row is the index; in single mode it is the selected row,
    // so a focused but unselected entry gives -1.
    if (multi_ != Single) return currentIndex().isValid() ? currentIndex().row() : -1;
    const QModelIndexList rows = selectionModel()->selectedRows();
    return rows.isEmpty() ? -1 : rows.first().row();
}

void ListBox::setListIndex(int index) {
    {
        ctl::Quiet quiet(quiet_);
        // An out-of-range index clears the selection only in single mode; multi modes keep it and
        // drop just the focus.
        if (index < 0 || index >= listCount()) {
            if (multi_ == Single) selectionModel()->clearSelection();
            selectionModel()->setCurrentIndex(QModelIndex(), QItemSelectionModel::NoUpdate);
        } else if (multi_ == Single) {
            selectionModel()->setCurrentIndex(model_->index(index, 0),
                                              QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
            scrollTo(model_->index(index, 0));
        } else {
            selectionModel()->setCurrentIndex(model_->index(index, 0), QItemSelectionModel::NoUpdate);
            scrollTo(model_->index(index, 0));
        }
    }
    // The click comes even when nothing changed or the index was out of range.
    emit click();
}

void ListBox::setMultiSelect(int mode) {
    // -1 becomes Single, 5 becomes Extended.
    multi_ = std::clamp(mode, 0, 2);
    setSelectionMode(multi_ == Simple     ? QAbstractItemView::MultiSelection
                     : multi_ == Extended ? QAbstractItemView::ExtendedSelection
                                          : QAbstractItemView::SingleSelection);
}

bool ListBox::selected(int index) const {
    return index >= 0 && index < listCount() && selectionModel()->isRowSelected(index, QModelIndex());
}

void ListBox::setSelected(int index, bool on) {
    if (index < 0 || index >= listCount()) return;
    {
        ctl::Quiet quiet(quiet_);
        const QModelIndex at = model_->index(index, 0);
        // In single mode, selecting also moves the focus and drops other selections; deselecting,
        // or any multi-mode change, leaves the focus alone.
        if (multi_ == Single && on) {
            selectionModel()->setCurrentIndex(at, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
        } else {
            selectionModel()->select(at, (on ? QItemSelectionModel::Select : QItemSelectionModel::Deselect) |
                                             QItemSelectionModel::Rows);
        }
    }
    emit click();
}

int ListBox::selCount() const { return int(selectionModel()->selectedRows().size()); }

bool ListBox::sorted() const { return model_->sorted(); }
void ListBox::setSorted(bool on) { model_->setSorted(on); }

void ListBox::setColumnWidths(const QList<int>& widths) {
    widths_ = widths;
    // More widths than columns fix the model's count at the number of widths; columns past the
    // list keep their widths.
    if (model_->columnCount() < widths.size()) model_->setColumnCount(int(widths.size()));
    for (int c = 0; c < widths.size(); ++c) {
        setColumnHidden(c, widths[c] <= 0);
        if (widths[c] > 0) setColumnWidth(c, widths[c]);
    }
}

void ListBox::setColumnTitles(const QStringList& titles) {
    model_->setColumnTitles(titles);
    header()->setVisible(!titles.isEmpty());
    // Widths and hidden columns are applied again, since new titles may have grown the column
    // count, which resets the model.
    if (!widths_.isEmpty()) setColumnWidths(widths_);
}

void ListBox::setSearchText(const QString& text) {
    searchText_ = text;
    // The search starts just after the last match, so setting the same text again moves on to the
    // next one.
    searchIndex_ = text.isEmpty() ? -1 : model_->find(text, searchIndex_ + 1);
}

void ListBox::currentChanged(const QModelIndex& current, const QModelIndex& previous) {
    QTreeView::currentChanged(current, previous);
    // Moving through the list with the keyboard is a click on each entry reached.
    if (!quiet_ && !mousePressed_ && current.isValid() && current.row() != previous.row()) emit click();
}

void ListBox::mousePressEvent(QMouseEvent* event) {
    // Set before the base handler moves the focus, so currentChanged stays silent.
    mousePressed_ = true;
    afterDoubleClick_ = false;
    QTreeView::mousePressEvent(event);
    emit mouseDown(event->button(), event->modifiers(), event->position().toPoint());
}

void ListBox::mouseReleaseEvent(QMouseEvent* event) {
    QTreeView::mouseReleaseEvent(event);
    mousePressed_ = false;
    emit mouseUp(event->button(), event->modifiers(), event->position().toPoint());
    // The release that ends a double-click is no second click.
    const bool click = event->button() == Qt::LeftButton && !afterDoubleClick_;
    afterDoubleClick_ = false;
    if (click && indexAt(event->position().toPoint()).isValid()) emit this->click();
}

void ListBox::mouseDoubleClickEvent(QMouseEvent* event) {
    QTreeView::mouseDoubleClickEvent(event);
    afterDoubleClick_ = true;
    if (event->button() == Qt::LeftButton && indexAt(event->position().toPoint()).isValid()) emit dblClick();
}

void ListBox::keyPressEvent(QKeyEvent* event) {
    emit keyDown(event->key(), event->modifiers());
    if (!event->text().isEmpty() && event->text().at(0).isPrint()) emit keyPress(event->text());
    QTreeView::keyPressEvent(event);
}

}  // namespace lists

namespace lists {

// Typing looks for the entry whose first shown field starts with what was
// typed in quick succession; the same letter again goes on to the next such entry.
void ListBox::keyboardSearch(const QString& search) {
    if (search.isEmpty() || listCount() == 0) return;
    const qint64 now = QDateTime::currentMSecsSinceEpoch();
    // Keys typed further apart than the platform's input interval start a new search.
    if (now - typedAt_ > QApplication::keyboardInputInterval()) typed_.clear();
    typedAt_ = now;
    // Pressing the one typed letter again does not extend it, so b, b steps through entries
    // starting with b instead of looking for "bb".
    const bool repeat = typed_.size() == 1 && search.compare(typed_, Qt::CaseInsensitive) == 0;
    if (!repeat) typed_ += search;
    int field = 0;
    while (field < model_->columnCount() - 1 && isColumnHidden(field)) ++field;
    const int current = currentIndex().isValid() ? currentIndex().row() : -1;
    // A first letter or a repeat starts after the focused row; a longer prefix starts at it, so
    // the entry reached stays while it still matches. The modulo wraps a start past the end to 0.
    const int from = repeat || typed_.size() == 1 ? current + 1 : std::max(current, 0);
    const int found = model_->find(typed_, from % listCount(), field);
    // No match, or a match that is already current, emits no click.
    if (found < 0 || found == current) return;
    {
        ctl::Quiet quiet(quiet_);
        selectionModel()->setCurrentIndex(model_->index(found, 0),
                                          multi_ == Single ? QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows
                                                           : QItemSelectionModel::NoUpdate);
        scrollTo(model_->index(found, 0));
    }
    emit click();
}

}  // namespace lists
