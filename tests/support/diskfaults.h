#pragma once
// Fault injection below the database layer: while a DiskFull is alive, every
// write to a database file whose path contains `pathPart` fails as on a full
// disk (SQLITE_FULL), for whatever user the tests run as.

#include <QString>

class DiskFull {
public:
    explicit DiskFull(const QString& pathPart);
    ~DiskFull();
    DiskFull(const DiskFull&) = delete;
    DiskFull& operator=(const DiskFull&) = delete;

    // Writes refused so far.
    int refusals() const;
};
