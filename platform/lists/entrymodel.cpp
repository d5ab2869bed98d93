/*
 * Keeps each entry's line, its TAB-split fields, item data and picture in a vector and serves them
 * to views as a flat table. Every change to the vector goes through add, insert, replace, remove
 * or the row overrides, each wrapped in the model's begin/end signals. While sorting is on, insert
 * and replace pick the row with a case-insensitive upper-bound search, so the order holds without
 * a full resort. The column count is either fixed by the owner or grows through noteFields to the
 * widest line seen, and the last column folds any surplus fields into one text.
 */
#include "platform/lists/entrymodel.h"

#include <algorithm>

namespace lists {

namespace {

// Most lines are one field (a date, a name): such an entry keeps no list of
// fields, its line is its one field.
QStringList fieldsOf(const QString& line) {
    // A line without a TAB keeps an empty field list, so fieldCount gives 1 and field 0 is the
    // whole line; "a\t" splits into two fields, "a" and an empty one.
    if (!line.contains(QLatin1Char('\t'))) return {};
    return line.split(QLatin1Char('\t'));
}

int fieldCount(const auto& entry) { return entry.fields.isEmpty() ? 1 : int(entry.fields.size()); }

QString fieldOf(const auto& entry, int field) {
    // A field past the last one, or past 0 for a one-field line, reads as empty, so short lines in
    // wide tables show blank cells.
    if (entry.fields.isEmpty()) return field == 0 ? entry.line : QString();
    return field < entry.fields.size() ? entry.fields[field] : QString();
}

bool lessIgnoringCase(const QString& a, const QString& b) { return QString::compare(a, b, Qt::CaseInsensitive) < 0; }

}  // namespace

EntryModel::EntryModel(QObject* parent) : QAbstractTableModel(parent) {}

int EntryModel::sortedRow(const QString& line) const {
    // upper_bound puts the line after every entry equal to it ignoring case: with apple, Banana,
    // banana, inserting BANANA gives row 3. It needs entries_ already sorted, which setSorted and
    // every sorted insertion keep.
    auto it = std::upper_bound(entries_.begin(), entries_.end(), line,
                               [](const QString& l, const Entry& e) { return lessIgnoringCase(l, e.line); });
    return int(it - entries_.begin());
}

void EntryModel::noteFields(int fields) {
    // Fixed columns never change here and automatic ones only grow: with 1 column, a line of 3
    // fields inserts columns 1 and 2. Callers note fields before inserting rows, so a new row's
    // fields already have columns.
    if (fixedColumns_ > 0 || fields <= autoColumns_) return;
    beginInsertColumns(QModelIndex(), autoColumns_, fields - 1);
    autoColumns_ = fields;
    endInsertColumns();
}

int EntryModel::add(const QString& line, qint64 itemData) { return insert(count(), line, itemData); }

void EntryModel::addAll(const QStringList& lines) {
    // A sorted list places each line through add, because the batch below appends lines in the
    // order given.
    if (sorted_) {
        for (const QString& line : lines) add(line);
        return;
    }
    if (lines.isEmpty()) return;
    int widest = 1;
    // A line has one more field than TABs, so "a\tb\tc" counts 3. The batch path leaves every item
    // data at 0.
    for (const QString& line : lines) widest = std::max(widest, int(line.count(QLatin1Char('\t'))) + 1);
    noteFields(widest);
    beginInsertRows(QModelIndex(), count(), count() + int(lines.size()) - 1);
    entries_.reserve(entries_.size() + size_t(lines.size()));
    for (const QString& line : lines) {
        Entry& e = entries_.emplace_back();
        e.line = line;
        e.fields = fieldsOf(line);
    }
    endInsertRows();
}

int EntryModel::insert(int row, const QString& line, qint64 itemData) {
    // Sorted lists ignore the requested row; others clamp it, so -5 inserts at 0 and a row past
    // the end appends.
    row = sorted_ ? sortedRow(line) : std::clamp(row, 0, count());
    Entry e;
    e.line = line;
    e.fields = fieldsOf(line);
    e.data = itemData;
    noteFields(fieldCount(e));
    beginInsertRows(QModelIndex(), row, row);
    entries_.insert(entries_.begin() + row, std::move(e));
    endInsertRows();
    return row;
}

int EntryModel::replace(int row, const QString& line) {
    if (!valid(row)) return -1;
    Entry& e = entries_[row];
    e.line = line;
    e.fields = fieldsOf(line);
    noteFields(fieldCount(e));
    // dataChanged goes out at the old row before any move and covers every column, because the new
    // split may change any field.
    emit dataChanged(index(row, 0), index(row, columnCount() - 1));
    if (!sorted_) return row;
    // Move the entry to its sorted place.
    Entry moved = std::move(entries_[row]);
    beginRemoveRows(QModelIndex(), row, row);
    entries_.erase(entries_.begin() + row);
    endRemoveRows();
    const int to = sortedRow(moved.line);
    beginInsertRows(QModelIndex(), to, to);
    entries_.insert(entries_.begin() + to, std::move(moved));
    endInsertRows();
    return to;
}

void EntryModel::remove(int row) {
    if (!valid(row)) return;
    beginRemoveRows(QModelIndex(), row, row);
    entries_.erase(entries_.begin() + row);
    endRemoveRows();
}

void EntryModel::clear() {
    beginResetModel();
    entries_.clear();
    // A fixed column count survives a clear; automatic columns fall back to one.
    if (fixedColumns_ == 0) autoColumns_ = 1;
    endResetModel();
}

QString EntryModel::line(int row) const { return valid(row) ? entries_[row].line : QString(); }
qint64 EntryModel::itemData(int row) const { return valid(row) ? entries_[row].data : 0; }

void EntryModel::setItemData(int row, qint64 value) {
    if (valid(row)) entries_[row].data = value;
}

QPixmap EntryModel::picture(int row) const { return valid(row) ? entries_[row].picture : QPixmap(); }

void EntryModel::setPicture(int row, const QPixmap& picture) {
    if (!valid(row)) return;
    entries_[row].picture = picture;
    entries_[row].icon = picture.isNull() ? QIcon() : QIcon(picture);
    emit dataChanged(index(row, 0), index(row, 0), {Qt::DecorationRole});
}

void EntryModel::setSorted(bool on) {
    if (on == sorted_) return;
    sorted_ = on;
    // Turning sorting off keeps the present order. Turning it on sorts stably, so equal lines keep
    // their order, the same way sortedRow puts duplicates after their equals.
    if (!on) return;
    emit layoutAboutToBeChanged();
    std::stable_sort(entries_.begin(), entries_.end(),
                     [](const Entry& a, const Entry& b) { return lessIgnoringCase(a.line, b.line); });
    emit layoutChanged();
}

void EntryModel::setColumnCount(int columns) {
    beginResetModel();
    // A negative count acts as 0, and 0 recounts the automatic columns from every entry.
    fixedColumns_ = std::max(0, columns);
    if (fixedColumns_ == 0) {
        autoColumns_ = 1;
        for (const Entry& e : entries_) autoColumns_ = std::max(autoColumns_, fieldCount(e));
    }
    endResetModel();
}

void EntryModel::setColumnTitles(const QStringList& titles) {
    titles_ = titles;
    // Titles can only raise a fixed count: three titles fix an automatic model at 3 columns, while
    // fewer titles leave the count alone and the missing ones read as empty.
    if (fixedColumns_ < titles.size()) setColumnCount(int(titles.size()));
    emit headerDataChanged(Qt::Horizontal, 0, columnCount() - 1);
}

int EntryModel::find(const QString& prefix, int from, int field) const {
    const int n = count();
    if (n == 0) return -1;
    // The scan starts at the clamped row and wraps: with 5 entries and from 3 it checks rows 3, 4,
    // 0, 1, 2.
    from = std::clamp(from, 0, n - 1);
    for (int i = 0; i < n; ++i) {
        const int row = (from + i) % n;
        const Entry& e = entries_[row];
        const QString text = field < 0 ? e.line : fieldOf(e, field);
        if (text.startsWith(prefix, Qt::CaseInsensitive)) return row;
    }
    return -1;
}

int EntryModel::findLine(const QString& line) const {
    // Compares case-sensitively, unlike find.
    for (int row = 0; row < count(); ++row)
        if (entries_[row].line == line) return row;
    return -1;
}

int EntryModel::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : count(); }

int EntryModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : (fixedColumns_ > 0 ? fixedColumns_ : autoColumns_);
}

QVariant EntryModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || !valid(index.row())) return QVariant();
    const Entry& e = entries_[index.row()];
    switch (role) {
    case Qt::DisplayRole:
    case Qt::EditRole:
        // The last column shows the rest of the line when it has more fields.
        if (index.column() == columnCount() - 1 && fieldCount(e) > columnCount())
            return e.fields.mid(index.column()).join(QLatin1Char(' '));
        return fieldOf(e, index.column());
    case Qt::DecorationRole:
        return index.column() == 0 && !e.icon.isNull() ? QVariant(e.icon) : QVariant();
    case DataRole:
        return QVariant::fromValue<qlonglong>(e.data);
    case LineRole:
        return e.line;
    default:
        return QVariant();
    }
}

bool EntryModel::setData(const QModelIndex& index, const QVariant& value, int role) {
    if (!index.isValid() || !valid(index.row())) return false;
    switch (role) {
    case Qt::DisplayRole:
    case Qt::EditRole:
    case LineRole:
        // Editing any column replaces the whole line, which may move the entry in a sorted list.
        replace(index.row(), value.toString());
        return true;
    case DataRole:
        entries_[index.row()].data = value.toLongLong();
        return true;
    case Qt::DecorationRole:
        // An icon is stored as an 18 by 18 pixmap.
        setPicture(index.row(), value.value<QIcon>().pixmap(QSize(18, 18)));
        return true;
    default:
        return false;
    }
}

QVariant EntryModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation == Qt::Horizontal && role == Qt::DisplayRole) return titles_.value(section);
    return QAbstractTableModel::headerData(section, orientation, role);
}

Qt::ItemFlags EntryModel::flags(const QModelIndex& index) const {
    return index.isValid() ? Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemNeverHasChildren : Qt::NoItemFlags;
}

bool EntryModel::insertRows(int row, int count, const QModelIndex& parent) {
    if (parent.isValid() || row < 0 || row > this->count() || count < 1) return false;
    // Empty entries; whoever inserts them sets their lines next. Sorting waits for that.
    beginInsertRows(QModelIndex(), row, row + count - 1);
    // Blank entries add no columns, so noteFields is not called.
    entries_.insert(entries_.begin() + row, size_t(count), Entry{});
    endInsertRows();
    return true;
}

bool EntryModel::removeRows(int row, int count, const QModelIndex& parent) {
    // A range running past the end is rejected, not trimmed.
    if (parent.isValid() || row < 0 || count < 1 || row + count > this->count()) return false;
    beginRemoveRows(QModelIndex(), row, row + count - 1);
    entries_.erase(entries_.begin() + row, entries_.begin() + row + count);
    endRemoveRows();
    return true;
}

}  // namespace lists
