#pragma once
// Selection lists: named sets of short texts that a custom field offers as a
// drop-down (table DefaultUnits of the library, one row per item). A list
// belongs to every field whose name equals the list's name.

#include <QString>
#include <QStringList>
#include <optional>

namespace db {
class Database;
}

namespace endurance {

constexpr int MaxSelectionItemLength = 15;

// The names of every list that has items, in the order the database gives them.
QStringList selectionListNames(const db::Database& library);

// The items of the list of that name, in the order stored; empty when there is none.
QStringList selectionItems(const db::Database& library, const QString& name);

// The items that an items text holds: one per line, trimmed, empty lines left out.
QStringList splitSelectionItems(const QString& text);

// The first line of an items text that is too long to be an item (trimmed);
// none when every line fits.
std::optional<QString> tooLongSelectionItem(const QString& text);

// The refusal for an item that is too long.
QString tooLongItemMessage(const QString& item);

// Replaces every row of the list by the items, in their order, in one
// transaction. The name is stored as given. Throws db::Error.
void saveSelectionList(db::Database& library, const QString& name, const QStringList& items);

// Deletes every row of the name.
void deleteSelectionList(db::Database& library, const QString& name);

// The drop-down items of a grid list cell: an empty first entry, then the
// items, each followed by a TAB. Empty when there are no items.
QString selectionCellItems(const QStringList& items);

}  // namespace endurance
