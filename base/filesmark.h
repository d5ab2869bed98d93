#pragma once

#include <QString>
#include <QtGlobal>

struct sqlite3;

// The two database files as they stand for what a window reads ahead (a
// spare window reads the athlete's settings and the library's lists while the
// program is idle): the connections, how many rows each has changed through
// them, and the athlete signed in. What was read under a mark still equal to
// the present one is still what the files hold.
struct FilesMark {
    const sqlite3* user = nullptr;
    qint64 userChanges = -1;
    const sqlite3* library = nullptr;
    qint64 libraryChanges = -1;
    QString athlete;

    static FilesMark now();
    bool operator==(const FilesMark&) const = default;
};
