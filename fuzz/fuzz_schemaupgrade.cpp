// The column widening run on every database file that is opened, Locate
// Database included (WidenColumnToDouble of base/databases): it rebuilds a
// table from the file's own schema, so the file decides the names, types and
// defaults that go into the SQL it writes.
// Input: a column to widen (two NUL-ended texts: table, column), then a schema
// script whose statements run one by one on an empty database (the ones that
// fail are left out), then rows are added to every table.

#include "base/databases.h"
#include "fuzzinput.h"
#include "platform/db/database.h"

#include <QStringList>

namespace {

// Every object of the schema as type, name and text, in a fixed order.
QStringList schemaOf(const db::Database& d) {
    QStringList out;
    for (const db::Row r : d.select(QStringLiteral("SELECT type, name, sql FROM sqlite_master ORDER BY type, name")))
        out << r.text(0) + u'|' + r.text(1) + u'|' + r.text(2);
    return out;
}

// The tables, views and written indexes by type and name. The rebuilt table
// keeps its columns, rows and indexes, not its constraints or triggers: the
// indexes SQLite makes for constraints, the triggers and the counter table
// of AUTOINCREMENT are left out of the comparison.
QStringList namesOf(const QStringList& schema) {
    QStringList names;
    for (const QString& s : schema) {
        const QString type = s.section(u'|', 0, 0);
        const QString name = s.section(u'|', 1, 1);
        if (type == QStringLiteral("trigger") || name.startsWith(QStringLiteral("sqlite_"))) continue;
        names << type + u'|' + name.toLower();
    }
    names.sort();
    return names;
}

QStringList columnsOf(const db::Database& d, const QString& table) {
    QStringList names;
    for (const db::Row r : d.tableInfo(table)) names << r.text(QStringLiteral("name"));
    return names;
}

qint64 rowsOf(const db::Database& d, const QString& table) {
    QString quoted = table;
    quoted.replace(u'"', QStringLiteral("\"\""));
    return d.scalar(QStringLiteral("SELECT count(*) FROM \"%1\"").arg(quoted)).toLongLong();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::Input in(data, size);
    const QString table = in.text(32);
    const QString column = in.text(32);
    const QString script = QString::fromUtf8(in.rest());

    // The database layer keys every connection; an empty key is refused.
    db::Database d =
        db::Database::open(QStringLiteral(":memory:"), QStringLiteral("fuzz"), db::Database::OpenMode::CreateIfMissing);
    // Each statement on its own (exec runs the first of a text): one that
    // fails does not keep the others out.
    for (const QString& statement : script.split(u';', Qt::SkipEmptyParts)) {
        try {
            d.exec(statement);
        } catch (const db::Error&) {
        }
    }
    // A few rows in every table, so that the copy has something to carry.
    for (const db::Row r : d.select(QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'table'"))) {
        QString quoted = r.text(0);
        quoted.replace(u'"', QStringLiteral("\"\""));
        for (int i = 0; i < 2; ++i) {
            try {
                d.exec(QStringLiteral("INSERT INTO \"%1\" DEFAULT VALUES").arg(quoted));
            } catch (const db::Error&) {
            }
        }
    }

    const QStringList before = schemaOf(d);
    const bool exists = d.tableExists(table);
    const QStringList columns = exists ? columnsOf(d, table) : QStringList();
    const qint64 rows = exists ? rowsOf(d, table) : 0;
    try {
        WidenColumnToDouble(d, table, column);
    } catch (const db::Error&) {
        // Refused or failed: the file is as it was.
        FUZZ_EXPECT(schemaOf(d) == before);
        if (exists) FUZZ_EXPECT(rowsOf(d, table) == rows);
        return 0;
    }
    // Widened (or already wide): the same table, columns and rows, the
    // column now of a floating type, and no other object gone or added.
    FUZZ_EXPECT(exists);
    FUZZ_EXPECT(d.tableExists(table));
    FUZZ_EXPECT(columnsOf(d, table) == columns);
    FUZZ_EXPECT(rowsOf(d, table) == rows);
    bool wide = false;
    for (const db::Row r : d.tableInfo(table)) {
        if (r.text(QStringLiteral("name")).compare(column, Qt::CaseInsensitive) != 0) continue;
        const QString type = r.text(QStringLiteral("type")).toUpper();
        wide = type.contains(QStringLiteral("DOUB")) || type.contains(QStringLiteral("REAL")) ||
               type.contains(QStringLiteral("FLOA"));
    }
    FUZZ_EXPECT(wide);
    FUZZ_EXPECT(namesOf(schemaOf(d)) == namesOf(before));
    return 0;
}
