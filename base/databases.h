#pragma once
// The two database files: the shared library (verbeno.mdb) and the athletes'
// records (verbenouser.mdb), both encrypted with the database password.

#include <QString>
#include <QStringList>
#include <functional>

// Setting [Program] DbPassword of the settings file; "plumbago" when absent.
QString DatabasePassword();

// Opens both databases into MainDb and UserDb from [Program] Path (empty: the
// program folder) and widens the columns that older files kept as whole
// numbers. Throws db::Error at the first failure, its message naming the file
// and the reason ("/home/ann/verbenouser.mdb: file not found"); what
// opened before stays open.
void OpenDatabases();
// Starts opening both files (the slow derivation of their keys) on worker
// threads now, for the OpenDatabases() that follows: the program's start
// builds its windows meanwhile. An OpenDatabases() for other settings opens
// anew.
void BeginOpeningDatabases();
// True while the opening begun by BeginOpeningDatabases() still derives keys:
// OpenDatabases() would wait for it.
bool DatabasesOpeningUnderWay();
// Runs `then` from the main thread's event loop once the begun opening has
// derived its keys or failed (at once when none is under way), so that the
// sign-in window can show first and list the athletes then.
void WhenDatabasesOpeningDone(std::function<void()> then);

// First start: creates both database files in the program folder (schema and
// reference rows) when neither exists and no other folder is configured, and
// copies the shipped help pages and pictures that are missing. Throws db::Error
// when the files cannot be created; then neither exists. Returns the shipped
// files (as named below the program folder) that could not be copied, for
// the caller to tell the user once.
QStringList PrepareProgramFolder();

// Names of the library and the user file in their folder.
extern const QString MainDbFile;
extern const QString UserDbFile;

// Creates the library and the user file as a pair: both or, on any failure
// (thrown as db::Error), neither.
void CreateDatabasePair(const QString& mainPath, const QString& userPath);

// Creates one database file from schema scripts of the resources ("user" or
// "library"). Throws db::Error; a failed file is removed.
void CreateDatabaseFile(const QString& path, const QString& kind);

// Makes `column` of `table` a double-precision column, keeping the rows and the
// column order. No change when it already is one. Throws when the table is missing.
namespace db { class Database; }
void WidenColumnToDouble(db::Database& database, const QString& table, const QString& column);
