#pragma once
// Combo box with the classic list behaviour:
//  - every entry may carry a whole number (item data) and a picture;
//  - setListIndex() always runs the Click handling synchronously, also when
//    the index does not change, exactly as a click by the user does
//    (platform/controlevents.h);
//  - listIndex() is -1 when nothing is selected, also right after the first
//    entries are added (nothing is selected until someone selects);
//  - entries are lines of TAB-separated fields: the closed box shows the first
//    field, the drop-down list shows all fields as columns once the owner sets
//    column widths or titles; list(i) and text() give the whole line;
//  - a sorted combo keeps its entries in alphabetical order, ignoring case;
//  - typing a letter in the closed box moves to the next entry starting with it.
// Handlers connect to the `click` signal. Fill it with addItem(), not with
// QComboBox's own insert calls.

#include <QComboBox>
#include <QPixmap>
#include <functional>
#include <vector>

namespace lists {

class EntryModel;

class ComboBox : public QComboBox {
    Q_OBJECT
public:
    explicit ComboBox(QWidget* parent = nullptr);

    // Returns the position the entry landed at (its sorted place in a sorted combo).
    int addItem(const QString& text, qint64 itemData = 0);
    int insertItem(int index, const QString& text, qint64 itemData = 0);
    void removeItem(int index);
    void clear();
    int listCount() const { return count(); }
    QString list(int index) const;
    // Replaces an entry's text, keeping its item data and picture.
    void setList(int index, const QString& text);
    qint64 itemData(int index) const;
    void setItemData(int index, qint64 value);
    QPixmap itemPicture(int index) const;
    void setItemPicture(int index, const QPixmap& picture);
    int listIndex() const { return currentIndex(); }
    void setListIndex(int index);
    // The selected entry's text ("" when none); what is typed, in an editable combo.
    QString text() const;

    bool sorted() const;
    void setSorted(bool on);

    // Columns of the drop-down list: widths in pixels (0 hides a column), titles.
    void setColumnWidths(const QList<int>& widths);
    void setColumnTitles(const QStringList& titles);

    EntryModel* entries() const { return model_; }
    void showPopup() override;

    // Entries the first paint does not need (a list of earlier texts read from
    // the database): `fill` runs once, when the box first takes the focus or
    // drops down, or at fillNow(). What is typed in the box stays as it was.
    void fillOnFirstUse(std::function<void()> fill);
    void fillNow();

    // For a window built ahead of its first showing: a box that takes its
    // width from its entries when it first shows takes it now, so that showing
    // neither measures the box nor lays the window out again. Entries changed
    // in between are measured when it shows, as they would have been.
    void measureAhead();

signals:
    void click();

protected:
    void focusInEvent(QFocusEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void useColumnView();
    void usePictureSize();
    int added(int row, bool wasEmpty);

    EntryModel* model_;
    QList<int> widths_;
    std::function<void()> fill_;
    // Measured ahead and not shown since; the entries changed after it.
    enum class Ahead { No, Measured, Changed } ahead_ = Ahead::No;
    std::vector<QMetaObject::Connection> aheadWatch_;
};

}  // namespace lists
