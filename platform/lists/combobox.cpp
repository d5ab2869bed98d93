#include "platform/lists/combobox.h"

#include "platform/lists/entrymodel.h"

#include <QHeaderView>
#include <QLayout>
#include <QShowEvent>
#include <utility>
#include <QTreeView>

namespace lists {

namespace {
const QSize PictureSize(18, 18);
}  // namespace

ComboBox::ComboBox(QWidget* parent) : QComboBox(parent), model_(new EntryModel(this)) {
    setModel(model_);
    // The picture size is set with the first picture or drop-down: setting it
    // builds the drop-down list, which most boxes of a window never show.
    // A user's pick is a click, even of the entry already selected.
    connect(this, &QComboBox::activated, this, [this](int) { emit click(); });
}

int ComboBox::added(int row, bool wasEmpty) {
    // QComboBox selects the first entry put into an empty box; classic lists
    // leave the selection empty until someone selects.
    if (wasEmpty && currentIndex() == 0) setCurrentIndex(-1);
    return row;
}

int ComboBox::addItem(const QString& text, qint64 itemData) {
    const bool wasEmpty = count() == 0;
    return added(model_->add(text, itemData), wasEmpty);
}

int ComboBox::insertItem(int index, const QString& text, qint64 itemData) {
    const bool wasEmpty = count() == 0;
    return added(model_->insert(index, text, itemData), wasEmpty);
}

void ComboBox::removeItem(int index) { model_->remove(index); }

void ComboBox::clear() { model_->clear(); }

QString ComboBox::list(int index) const { return model_->line(index); }

void ComboBox::setList(int index, const QString& text) {
    const bool wasCurrent = index == currentIndex();
    const int to = model_->replace(index, text);
    if (wasCurrent && to >= 0 && to != currentIndex()) setCurrentIndex(to);
}

qint64 ComboBox::itemData(int index) const { return model_->itemData(index); }
void ComboBox::setItemData(int index, qint64 value) { model_->setItemData(index, value); }
QPixmap ComboBox::itemPicture(int index) const { return model_->picture(index); }
void ComboBox::setItemPicture(int index, const QPixmap& picture) {
    usePictureSize();
    model_->setPicture(index, picture);
}

void ComboBox::usePictureSize() {
    if (iconSize() != PictureSize) setIconSize(PictureSize);
}

void ComboBox::showPopup() {
    fillNow();
    usePictureSize();
    QComboBox::showPopup();
}

void ComboBox::fillOnFirstUse(std::function<void()> fill) {
    fill_ = std::move(fill);
    if (hasFocus()) fillNow();
}

void ComboBox::fillNow() {
    if (!fill_) return;
    const std::function<void()> fill = std::exchange(fill_, {});
    const QString typed = isEditable() ? currentText() : QString();
    fill();
    if (isEditable() && currentText() != typed) setEditText(typed);
}

void ComboBox::measureAhead() {
    // Only a box that shows with its window (not one on a hidden page), before that showing.
    if (ahead_ != Ahead::No || sizeAdjustPolicy() != AdjustToContentsOnFirstShow || isVisible() ||
        !isVisibleTo(window()))
        return;
    const QSize before = sizeHint();
    QShowEvent first;
    QComboBox::showEvent(&first);  // what the first showing does: the entries measured
    ahead_ = Ahead::Measured;
    // Hidden, the box does not tell its layout; the window lays it out before showing.
    if (sizeHint() != before)
        if (QWidget* p = parentWidget(); p && p->layout()) p->layout()->invalidate();
    const auto changed = [this] { ahead_ = Ahead::Changed; };
    aheadWatch_ = {connect(model_, &QAbstractItemModel::rowsInserted, this, changed),
                   connect(model_, &QAbstractItemModel::rowsRemoved, this, changed),
                   connect(model_, &QAbstractItemModel::modelReset, this, changed),
                   connect(model_, &QAbstractItemModel::dataChanged, this, changed),
                   connect(model_, &QAbstractItemModel::layoutChanged, this, changed)};
}

void ComboBox::showEvent(QShowEvent* event) {
    if (ahead_ != Ahead::No) {
        for (const QMetaObject::Connection& c : aheadWatch_) disconnect(c);
        aheadWatch_.clear();
        if (ahead_ == Ahead::Changed) {
            // Measured again, as at a first showing. The size of the pictures
            // is the one public setting that drops the box's measure.
            const QSize pictures = iconSize();
            setIconSize(pictures + QSize(1, 1));
            setIconSize(pictures);
        }
        ahead_ = Ahead::No;
    }
    QComboBox::showEvent(event);
}

void ComboBox::focusInEvent(QFocusEvent* event) {
    fillNow();
    QComboBox::focusInEvent(event);
}

void ComboBox::setListIndex(int index) {
    if (index < -1 || index >= count()) index = -1;
    setCurrentIndex(index);
    emit click();
}

QString ComboBox::text() const {
    if (isEditable()) return currentText();
    return currentIndex() >= 0 ? list(currentIndex()) : QString();
}

bool ComboBox::sorted() const { return model_->sorted(); }

void ComboBox::setSorted(bool on) {
    const QString current = text();
    model_->setSorted(on);
    if (!current.isEmpty()) setCurrentIndex(model_->findLine(current));
}

void ComboBox::useColumnView() {
    auto* tree = qobject_cast<QTreeView*>(view());
    if (!tree) {
        tree = new QTreeView;
        tree->setRootIsDecorated(false);
        tree->setItemsExpandable(false);
        tree->setUniformRowHeights(true);
        tree->setAllColumnsShowFocus(true);
        tree->setSelectionBehavior(QAbstractItemView::SelectRows);
        tree->header()->setStretchLastSection(true);
        setView(tree);
    }
    int total = 0;
    for (int c = 0; c < widths_.size(); ++c) {
        tree->setColumnHidden(c, widths_[c] <= 0);
        if (widths_[c] > 0) tree->setColumnWidth(c, widths_[c]);
        total += std::max(0, widths_[c]);
    }
    tree->header()->setVisible(!model_->columnTitles().isEmpty());
    if (total > 0) tree->setMinimumWidth(total + 24);
}

void ComboBox::setColumnWidths(const QList<int>& widths) {
    widths_ = widths;
    if (model_->columnCount() < widths.size()) model_->setColumnCount(int(widths.size()));
    useColumnView();
}

void ComboBox::setColumnTitles(const QStringList& titles) {
    model_->setColumnTitles(titles);
    useColumnView();
}

}  // namespace lists
