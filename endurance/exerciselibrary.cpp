/*
 * Reads and writes the shared exercise library through db::Database: name lists, single items,
 * their field templates, and the save and delete that keep both tables in step. Items and template
 * rows are tied only by name and category, so saveLibraryItem and deleteLibraryItem change both
 * tables inside one transaction. Stored names pass through storedItemName, and clashes are judged
 * on that stored form without regard to letter case.
 */
#include "endurance/exerciselibrary.h"

#include "platform/db/columns.h"
#include "platform/db/database.h"
#include "platform/text/numtext.h"

namespace endurance {

// itemNameTaken uses the unsorted form, since only membership matters there.
QStringList libraryNames(const db::Database& library, const QString& category, bool sorted) {
    const QString sql = sorted ? QStringLiteral("SELECT DISTINCT exercise FROM endurance_exercises "
                                                "WHERE Category = ? ORDER BY exercise")
                               : QStringLiteral("SELECT DISTINCT exercise FROM endurance_exercises WHERE Category = ?");
    return db::texts(library, sql, {category}, db::Nulls::Skipped);
}

std::vector<ListedExercise> listedExercises(const db::Database& library, const QString& category) {
    // An empty category lists both categories. DISTINCT applies to the name and picture pair, so a
    // name stored with two different pictures appears twice.
    const db::Rows rows =
        category.isEmpty()
            ? library.select(QStringLiteral("SELECT DISTINCT exercise, Image FROM endurance_exercises ORDER BY exercise"))
            : library.select(QStringLiteral("SELECT DISTINCT exercise, Image FROM endurance_exercises "
                                            "WHERE category = ? ORDER BY exercise"),
                             {category});
    std::vector<ListedExercise> items;
    items.reserve(rows.size());
    // The Image column is read as text and turned into a whole number for the list line.
    for (const db::Row r : rows) items.push_back({r.text(0), int(txt::toWhole(txt::val(r.text(1))))});
    return items;
}

QString exerciseDescription(const db::Database& library, const QString& name) {
    const db::Rows rows = library.select(
        QStringLiteral("SELECT \"Desc\" FROM endurance_exercises WHERE exercise = ? ORDER BY rowid LIMIT 1"), {name});
    return rows.empty() ? QString() : rows.first().text(0);
}

std::optional<LibraryItem> loadLibraryItem(const db::Database& library, const QString& name,
                                           const QString& category) {
    const db::Rows rows = library.select(QStringLiteral("SELECT exercise, Category, \"Desc\", History, Image "
                                                        "FROM endurance_exercises WHERE exercise = ? AND Category = ? "
                                                        "ORDER BY rowid LIMIT 1"),
                                         {name, category});
    if (rows.empty()) return std::nullopt;
    const db::Row r = rows.first();
    LibraryItem item;
    item.name = r.text(0);
    item.category = r.text(1);
    item.description = r.text(2);
    item.history = r.text(3);
    // A NULL Image becomes 0, the counterpart of saveLibraryItem, which stores a picture number of
    // 0 or less as NULL.
    item.image = r.isNull(4) ? 0 : int(r.integer(4));
    return item;
}

std::vector<TemplateField> loadFieldTemplate(const db::Database& library, const QString& name,
                                             const QString& category) {
    std::vector<TemplateField> fields;
    // worder is the position saveLibraryItem writes, counting from 1; rowid keeps equal positions
    // in insertion order.
    const db::Rows rows = library.select(QStringLiteral("SELECT field_name, Formula, \"Value\", Units "
                                                        "FROM endurance_templates WHERE Name = ? AND Category = ? "
                                                        "ORDER BY worder, rowid"),
                                         {name, category});
    for (const db::Row r : rows) {
        TemplateField f;
        f.name = r.text(0);
        // A formula field keeps its formula; a value field its value.
        f.value = r.isNull(1) ? r.text(2) : r.text(1);
        f.units = r.text(3);
        fields.push_back(f);
    }
    return fields;
}

QString storedItemName(const QString& typed) {
    QString name;
    name.reserve(typed.size());
    for (const QChar c : typed)
        if (c.category() != QChar::Other_Control) name += c;
    return name.trimmed();
}

namespace {
bool sameName(const QString& a, const QString& b) {
    // Both sides are normalised first, so " run" and "Run\t" count as the same name.
    return storedItemName(a).compare(storedItemName(b), Qt::CaseInsensitive) == 0;
}
}  // namespace

bool itemNameTaken(const db::Database& library, const QString& name, const QString& category,
                   const QString& ownName) {
    // Keeping its own name, or changing only its case, is allowed: ownName "Run" with name "RUN"
    // returns false before the scan.
    if (!ownName.isEmpty() && sameName(name, ownName)) return false;
    for (const QString& existing : libraryNames(library, category, false))
        if (sameName(existing, name)) return true;
    return false;
}

SaveResult saveLibraryItem(db::Database& library, const QString& oldName, const LibraryItem& item,
                           const std::vector<TemplateField>& fields) {
    const QString name = storedItemName(item.name);
    if (name.isEmpty()) return SaveResult::EmptyName;
    if (itemNameTaken(library, name, item.category, oldName)) return SaveResult::NameTaken;
    // For a new item the deletes run under the new name. The clash check above has already ruled
    // out another item of that name in this category.
    const QString old = oldName.isEmpty() ? name : oldName;

    // The commit comes only after the last template row. A db::Error thrown by any statement skips
    // it, so no half-written item is committed.
    db::Transaction t = library.transaction();
    library.exec(QStringLiteral("DELETE FROM endurance_exercises WHERE exercise = ? AND Category = ?"),
                 {old, item.category});
    library.exec(QStringLiteral("DELETE FROM endurance_templates WHERE Name = ? AND Category = ?"),
                 {old, item.category});
    library.exec(QStringLiteral("INSERT INTO endurance_exercises (Category, exercise, \"Desc\", History, Image) "
                                "VALUES (?, ?, ?, ?, ?)"),
                 {item.category, name, item.description.trimmed(), item.history.trimmed(),
                  item.image > 0 ? QVariant(item.image) : QVariant()});
    int order = 0;
    // ++order numbers the rows 1, 2, 3 in the given field order, which loadFieldTemplate sorts by.
    for (const TemplateField& f : fields) {
        // A value starting with "=" goes to Formula and anything else to Value: "=a*2" lands in
        // Formula, "30" in Value.
        const bool formula = f.value.startsWith(QLatin1Char('='));
        // The other of Value and Formula stays empty (NULL): a reader takes a
        // formula whenever one is stored.
        library.exec(QStringLiteral("INSERT INTO endurance_templates "
                                    "(Category, Name, field_name, \"Value\", Formula, Units, worder) "
                                    "VALUES (?, ?, ?, ?, ?, ?, ?)"),
                     {item.category, name, f.name, formula ? QVariant() : QVariant(f.value),
                      formula ? QVariant(f.value) : QVariant(), f.units, ++order});
    }
    t.commit();
    return SaveResult::Saved;
}

// Only rows matching both name and category go; a same-named item in the other category stays.
void deleteLibraryItem(db::Database& library, const QString& name, const QString& category) {
    db::Transaction t = library.transaction();
    library.exec(QStringLiteral("DELETE FROM endurance_exercises WHERE exercise = ? AND Category = ?"),
                 {name, category});
    library.exec(QStringLiteral("DELETE FROM endurance_templates WHERE Name = ? AND Category = ?"), {name, category});
    t.commit();
}

bool isReservedItem(const QString& name) { return name == ReservedItem; }

}  // namespace endurance
