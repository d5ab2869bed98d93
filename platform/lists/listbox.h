#pragma once
// List box with the classic list behaviour:
//  - entries are lines of TAB-separated fields shown as columns (widths and
//    titles set by the owner, or automatic), with a whole number (item data)
//    and a picture each;
//  - listIndex() is -1 when nothing is selected; setListIndex() always runs
//    the Click handling synchronously, also for the index already selected,
//    and so does setSelected() (platform/controlevents.h);
//  - several entries may be selected (multiSelect), read with selected(i);
//  - a sorted list keeps its entries in alphabetical order, ignoring case;
//  - typing a letter moves to the next entry starting with it; owners may
//    search themselves with setSearchText()/searchIndex().
// The same calls as lists::ComboBox, so a form can treat both alike.

#include <QPixmap>
#include <QStyleOptionViewItem>
#include <QTreeView>

namespace lists {

class EntryModel;

class ListBox : public QTreeView {
    Q_OBJECT
public:
    enum MultiSelect {
        Single = 0,    // one entry at most
        Simple = 1,    // a click toggles the clicked entry
        Extended = 2,  // Ctrl toggles, Shift extends
    };

    explicit ListBox(QWidget* parent = nullptr);

    // Returns the position the entry landed at (its sorted place in a sorted list).
    int addItem(const QString& text, qint64 itemData = 0);
    // Adds many entries at once (long lists fill quickly), item data 0.
    void addItems(const QStringList& texts);
    int insertItem(int index, const QString& text, qint64 itemData = 0);
    void removeItem(int index);
    void clear();
    int listCount() const;
    QString list(int index) const;
    // Replaces an entry's text, keeping its item data and picture.
    void setList(int index, const QString& text);
    qint64 itemData(int index) const;
    void setItemData(int index, qint64 value);
    QPixmap itemPicture(int index) const;
    void setItemPicture(int index, const QPixmap& picture);

    int listIndex() const;
    void setListIndex(int index);
    // The selected entry's text ("" when none).
    QString text() const { return list(listIndex()); }

    int multiSelect() const { return multi_; }
    void setMultiSelect(int mode);
    bool selected(int index) const;
    void setSelected(int index, bool on);
    int selCount() const;

    bool sorted() const;
    void setSorted(bool on);

    // Column widths in pixels (0 hides a column) and titles; titles show a header.
    void setColumnWidths(const QList<int>& widths);
    // The width in pixels a column needs to show a field such as `sample`
    // ("12:45 PM") whole in the list's font, margins included.
    int columnWidthFor(const QString& sample) const;
    // Shares the list's width among its shown columns so that none runs past
    // the right edge: each column but `roomy` as wide as its widest field or
    // title, up to the width set for it (none where it has no fields), and
    // `roomy` takes the rest. Where the others would leave it less than 55 %,
    // they give way from the last one on (their fields are then cut, and
    // shown whole as a tip). Call it after a fill.
    void fitColumns(int roomy);
    void setColumnTitles(const QStringList& titles);

    // Incremental search: setSearchText() looks for the first entry after
    // searchIndex() whose text starts with the given text (ignoring case,
    // wrapping round) and leaves its position, or -1, in searchIndex().
    QString searchText() const { return searchText_; }
    void setSearchText(const QString& text);
    int searchIndex() const { return searchIndex_; }
    void setSearchIndex(int index) { searchIndex_ = index; }

    EntryModel* entries() const { return model_; }

    // Fields too long for their column are cut in the middle (so entries that
    // share a beginning still differ on screen), or where setTextElideMode()
    // says; look-alikes keep the words that tell them apart. Pointing at a
    // cut field shows it whole as a tooltip. The whole text of the field cut
    // at a viewport position, empty where the field shows whole.
    QString cutTextAt(const QPoint& pos) const;
    // The text a cell shows: whole where it fits, else cut (look-alike names
    // cut so that they still read differently).
    QString shownText(int index, int column = 0) const;

signals:
    void click();
    void dblClick();
    void keyDown(int key, Qt::KeyboardModifiers modifiers);
    void keyPress(const QString& text);
    void mouseDown(Qt::MouseButton button, Qt::KeyboardModifiers modifiers, const QPoint& pos);
    void mouseUp(Qt::MouseButton button, Qt::KeyboardModifiers modifiers, const QPoint& pos);

protected:
    void currentChanged(const QModelIndex& current, const QModelIndex& previous) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyboardSearch(const QString& search) override;
    bool viewportEvent(QEvent* event) override;

private:
    QStyleOptionViewItem cellOption(const QModelIndex& index) const;

    EntryModel* model_;
    int multi_ = Single;
    bool quiet_ = false;
    bool mousePressed_ = false;
    bool afterDoubleClick_ = false;
    QString searchText_;
    int searchIndex_ = -1;
    QList<int> widths_;
    QString typed_;
    qint64 typedAt_ = 0;
};

}  // namespace lists
