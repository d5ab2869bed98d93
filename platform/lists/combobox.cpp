#include "platform/lists/combobox.h"

namespace lists {

ComboBox::ComboBox(QWidget* parent) : QComboBox(parent) {
    // A user's pick is a click, even of the entry already selected.
    connect(this, &QComboBox::activated, this, [this](int) { emit click(); });
}

void ComboBox::addItem(const QString& text, qint64 itemData) {
    QComboBox::addItem(text, QVariant::fromValue<qlonglong>(itemData));
}

qint64 ComboBox::itemData(int index) const {
    return QComboBox::itemData(index).toLongLong();
}

void ComboBox::setItemData(int index, qint64 value) {
    QComboBox::setItemData(index, QVariant::fromValue<qlonglong>(value));
}

void ComboBox::setListIndex(int index) {
    if (index < -1 || index >= count()) index = -1;
    setCurrentIndex(index);
    emit click();
}

}  // namespace lists
