#pragma once

#include <QString>
#include <QtGlobal>
#include <exception>
#include <optional>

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

// What a window reads ahead of its first load, under the mark of the files as
// they stood then.
class ReadAhead {
public:
    // Reads now. What fails leaves nothing read ahead: the load reads again,
    // and reports the failure.
    template <class Read>
    void ahead(Read&& read) {
        const FilesMark mark = FilesMark::now();
        try {
            read();
            mark_ = mark;
        } catch (const std::exception&) {
            mark_.reset();
        }
    }
    // At the load: reads again unless what was read ahead still stands. A
    // later load reads again in any case.
    template <class Read>
    void load(Read&& read) {
        if (!mark_ || !(*mark_ == FilesMark::now())) read();
        mark_.reset();
    }

private:
    std::optional<FilesMark> mark_;
};
