#pragma once
#include <QString>

// Backup Database: copies both database files into a folder the user chooses.
void BackupDatabases();

// Copies one open database consistently into `target` (replacing it) with the
// database's own backup; throws db::Error or std::runtime_error on failure.
namespace db { class Database; }
void CopyDatabaseTo(db::Database& source, const QString& target);
