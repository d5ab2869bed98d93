#pragma once
// The entries of a list or combo: a line of TAB-separated fields shown as
// columns, a whole number (item data) and a picture per entry. Vector-backed,
// so long lists fill quickly.

#include <QAbstractTableModel>
#include <QIcon>
#include <QPixmap>
#include <QStringList>
#include <vector>

namespace lists {

class EntryModel : public QAbstractTableModel {
    Q_OBJECT
public:
    static constexpr int DataRole = Qt::UserRole;      // item data, as a qlonglong
    static constexpr int LineRole = Qt::UserRole + 1;  // the whole line

    explicit EntryModel(QObject* parent = nullptr);

    // Adds an entry at the end, or at its place in a sorted list; returns its row.
    int add(const QString& line, qint64 itemData = 0);
    // Inserts at `row` (sorted lists ignore the row).
    int insert(int row, const QString& line, qint64 itemData = 0);
    // Adds many entries at the end at once (each at its place in a sorted list).
    void addAll(const QStringList& lines);
    // Replaces an entry's line, keeping its data and picture; returns its row
    // afterwards (a sorted list moves it to its place).
    int replace(int row, const QString& line);
    void remove(int row);
    void clear();
    int count() const { return int(entries_.size()); }

    QString line(int row) const;
    qint64 itemData(int row) const;
    void setItemData(int row, qint64 value);
    QPixmap picture(int row) const;
    void setPicture(int row, const QPixmap& picture);

    // Sorted lists keep their lines in alphabetical order, ignoring case; an
    // entry equal to others goes after them.
    bool sorted() const { return sorted_; }
    void setSorted(bool on);

    // Columns: fixed by the owner (count > 0), or as many as the widest line
    // has fields (0, the default).
    void setColumnCount(int columns);
    void setColumnTitles(const QStringList& titles);
    QStringList columnTitles() const { return titles_; }

    // First row at or after `from` whose line (or field `field`, from 0)
    // starts with `prefix`, ignoring case, wrapping round; -1 when none.
    int find(const QString& prefix, int from = 0, int field = -1) const;
    // First row holding exactly this line; -1 when none.
    int findLine(const QString& line) const;

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    bool insertRows(int row, int count, const QModelIndex& parent = QModelIndex()) override;
    bool removeRows(int row, int count, const QModelIndex& parent = QModelIndex()) override;

private:
    struct Entry {
        QString line;
        QStringList fields;
        qint64 data = 0;
        QPixmap picture;
        QIcon icon;
    };
    int sortedRow(const QString& line) const;
    void noteFields(int fields);
    bool valid(int row) const { return row >= 0 && row < count(); }

    std::vector<Entry> entries_;
    QStringList titles_;
    int fixedColumns_ = 0;
    int autoColumns_ = 1;
    bool sorted_ = false;
};

}  // namespace lists
