/*
 * Stores named selection lists in the DefaultUnits table of the library database, one row per item
 * together with the list's name. It also turns the text of a list editor into items. Names and
 * items are read only from rows whose unit is not NULL, and items keep their insertion order by
 * rowid. Saving replaces a list whole inside a transaction, and selectionCellItems joins the items
 * into one string framed by TABs.
 */
#include "endurance/selectionlists.h"

#include "platform/db/columns.h"
#include "platform/db/database.h"

#include <QRegularExpression>

namespace endurance {

QStringList selectionListNames(const db::Database& library) {
    return db::texts(library, QStringLiteral("SELECT DISTINCT name FROM DefaultUnits WHERE unit IS NOT NULL"), {},
                     db::Nulls::Skipped);
}

QStringList selectionItems(const db::Database& library, const QString& name) {
    return db::texts(library,
                     QStringLiteral("SELECT unit FROM DefaultUnits WHERE name = ? AND unit IS NOT NULL ORDER BY rowid"),
                     {name});
}

namespace {
QStringList lines(const QString& text) {
    // CR LF is tried before a single CR or LF, so a Windows line end gives one break and no empty
    // line; U+2028 and U+2029 count as breaks too.
    static const QRegularExpression lineBreak(QStringLiteral("\r\n|\r|\n|\u2028|\u2029"));
    return text.split(lineBreak);
}
}  // namespace

QStringList splitSelectionItems(const QString& text) {
    QStringList items;
    for (const QString& line : lines(text)) {
        const QString item = line.trimmed();
        if (!item.isEmpty()) items << item;
    }
    return items;
}

std::optional<QString> tooLongSelectionItem(const QString& text) {
    for (const QString& line : lines(text)) {
        const QString item = line.trimmed();
        // Returns the first trimmed item over the limit; blank lines are trimmed to nothing and so
        // never count as too long.
        if (item.size() > MaxSelectionItemLength) return item;
    }
    return std::nullopt;
}

QString tooLongItemMessage(const QString& item) {
    return item + QStringLiteral(" is too long.  Items cannot be longer than 15 characters.  "
                                 "Please adjust this item before saving.");
}

void saveSelectionList(db::Database& library, const QString& name, const QStringList& items) {
    db::Transaction t = library.transaction();
    // All of the list's rows go first, so saving with no items leaves the list removed.
    library.exec(QStringLiteral("DELETE FROM DefaultUnits WHERE name = ?"), {name});
    for (const QString& item : items)
        library.exec(QStringLiteral("INSERT INTO DefaultUnits (name, unit) VALUES (?, ?)"), {name, item});
    t.commit();
}

void deleteSelectionList(db::Database& library, const QString& name) {
    library.exec(QStringLiteral("DELETE FROM DefaultUnits WHERE name = ?"), {name});
}

QString selectionCellItems(const QStringList& items) {
    if (items.isEmpty()) return {};
    // Every item is framed by TABs: {"a", "b"} gives "\ta\tb\t", and an empty list gives an empty
    // string rather than a lone TAB.
    QString text = QStringLiteral("\t");
    for (const QString& item : items) text += item + u'\t';
    return text;
}

}  // namespace endurance
