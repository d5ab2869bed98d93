#include "platform/lists/listbox.h"

#include "platform/controlevents.h"
#include "platform/lists/entrymodel.h"

#include <QApplication>
#include <QDateTime>
#include <QHeaderView>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QStyleOptionViewItem>
#include <QToolTip>

namespace lists {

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
    header()->setStretchLastSection(true);
    header()->setSectionResizeMode(QHeaderView::Interactive);
    // Automatic columns follow the widest field until the owner sets widths.
    connect(model_, &QAbstractItemModel::columnsInserted, this, [this] {
        if (widths_.isEmpty())
            for (int c = 0; c < model_->columnCount() - 1; ++c) resizeColumnToContents(c);
    });
}

int ListBox::columnWidthFor(const QString& sample) const {
    const int margin = style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, this) + 1;
    return fontMetrics().horizontalAdvance(sample) + 2 * margin + 2;
}

QString ListBox::cutTextAt(const QPoint& pos) const {
    const QModelIndex index = indexAt(pos);
    if (!index.isValid()) return {};
    const QString text = index.data(Qt::DisplayRole).toString();
    if (text.isEmpty()) return {};
    QStyleOptionViewItem option;
    initViewItemOption(&option);
    option.rect = visualRect(index);
    option.text = text;
    option.features |= QStyleOptionViewItem::HasDisplay;
    if (!index.data(Qt::DecorationRole).isNull()) option.features |= QStyleOptionViewItem::HasDecoration;
    const QRect textRect = style()->subElementRect(QStyle::SE_ItemViewItemText, &option, this);
    const int margin = style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, this) + 1;
    const int room = textRect.width() - 2 * margin;
    return option.fontMetrics.horizontalAdvance(text) > room ? text : QString();
}

bool ListBox::viewportEvent(QEvent* event) {
    if (event->type() == QEvent::ToolTip) {
        auto* help = static_cast<QHelpEvent*>(event);
        const QString whole = cutTextAt(help->pos());
        if (!whole.isEmpty()) {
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
    searchIndex_ = -1;
}

int ListBox::listCount() const { return model_->count(); }
QString ListBox::list(int index) const { return model_->line(index); }

void ListBox::setList(int index, const QString& text) {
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
    if (multi_ != Single) return currentIndex().isValid() ? currentIndex().row() : -1;
    const QModelIndexList rows = selectionModel()->selectedRows();
    return rows.isEmpty() ? -1 : rows.first().row();
}

void ListBox::setListIndex(int index) {
    {
        ctl::Quiet quiet(quiet_);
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
    emit click();
}

void ListBox::setMultiSelect(int mode) {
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
    if (model_->columnCount() < widths.size()) model_->setColumnCount(int(widths.size()));
    for (int c = 0; c < widths.size(); ++c) {
        setColumnHidden(c, widths[c] <= 0);
        if (widths[c] > 0) setColumnWidth(c, widths[c]);
    }
}

void ListBox::setColumnTitles(const QStringList& titles) {
    model_->setColumnTitles(titles);
    header()->setVisible(!titles.isEmpty());
    if (!widths_.isEmpty()) setColumnWidths(widths_);
}

void ListBox::setSearchText(const QString& text) {
    searchText_ = text;
    searchIndex_ = text.isEmpty() ? -1 : model_->find(text, searchIndex_ + 1);
}

void ListBox::currentChanged(const QModelIndex& current, const QModelIndex& previous) {
    QTreeView::currentChanged(current, previous);
    // Moving through the list with the keyboard is a click on each entry reached.
    if (!quiet_ && !mousePressed_ && current.isValid() && current.row() != previous.row()) emit click();
}

void ListBox::mousePressEvent(QMouseEvent* event) {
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
    if (now - typedAt_ > QApplication::keyboardInputInterval()) typed_.clear();
    typedAt_ = now;
    const bool repeat = typed_.size() == 1 && search.compare(typed_, Qt::CaseInsensitive) == 0;
    if (!repeat) typed_ += search;
    int field = 0;
    while (field < model_->columnCount() - 1 && isColumnHidden(field)) ++field;
    const int current = currentIndex().isValid() ? currentIndex().row() : -1;
    const int from = repeat || typed_.size() == 1 ? current + 1 : std::max(current, 0);
    const int found = model_->find(typed_, from % listCount(), field);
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
