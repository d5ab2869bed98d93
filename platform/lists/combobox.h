#pragma once
// Combo box with the classic list behaviour:
//  - every entry may carry a whole number (item data);
//  - setListIndex() always runs the Click handling synchronously, also when
//    the index does not change, exactly as a click by the user does;
//  - listIndex() is -1 when nothing is selected.
// Handlers connect to the `click` signal.

#include <QComboBox>

namespace lists {

class ComboBox : public QComboBox {
    Q_OBJECT
public:
    explicit ComboBox(QWidget* parent = nullptr);

    void addItem(const QString& text, qint64 itemData = 0);
    int listCount() const { return count(); }
    QString list(int index) const { return itemText(index); }
    qint64 itemData(int index) const;
    void setItemData(int index, qint64 value);
    int listIndex() const { return currentIndex(); }
    void setListIndex(int index);
    // The selected entry's text ("" when none).
    QString text() const { return currentIndex() >= 0 ? itemText(currentIndex()) : QString(); }

signals:
    void click();
};

}  // namespace lists
