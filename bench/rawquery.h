#pragma once
// The floor a window's history is measured against: a query run straight
// through SQLite's own interface, every value of every row read once as the
// engine gives it (no wrapper, no conversions), on the program's open
// connection.

#include <sqlcipher/sqlite3.h>

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <cstdio>
#include <cstdlib>

// Runs `sql` with the texts bound in order; returns the number of rows.
inline int rawQuery(sqlite3* db, const char* sql, const QStringList& texts) {
    sqlite3_stmt* stmt = nullptr;
    if (sqlite3_prepare_v2(db, sql, -1, &stmt, nullptr) != SQLITE_OK) {
        std::fprintf(stderr, "raw query failed: %s\n", sqlite3_errmsg(db));
        std::exit(1);
    }
    for (int i = 0; i < texts.size(); ++i) {
        const QByteArray t = texts[i].toUtf8();
        sqlite3_bind_text(stmt, i + 1, t.constData(), int(t.size()), SQLITE_TRANSIENT);
    }
    int rows = 0;
    double sink = 0;
    const int columns = sqlite3_column_count(stmt);
    while (sqlite3_step(stmt) == SQLITE_ROW) {
        ++rows;
        for (int c = 0; c < columns; ++c) {
            if (sqlite3_column_type(stmt, c) == SQLITE_TEXT)
                sink += sqlite3_column_bytes(stmt, c) + (sqlite3_column_text(stmt, c) ? 0 : 1);
            else
                sink += sqlite3_column_double(stmt, c);
        }
    }
    sqlite3_finalize(stmt);
    if (sink == -1) std::fputs("", stderr);  // keeps the reads
    return rows;
}
