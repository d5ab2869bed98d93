#pragma once
// Thin wrapper over SQLCipher's SQLite API.
//
// Every statement is prepared with `?` placeholders and its values bound; no
// value is ever pasted into SQL text. A query reads its whole result at once
// (like a client-side cursor) and is done: there are no long-lived cursors.
//
// Value mapping for bound parameters:
//   invalid/null QVariant -> NULL      bool      -> -1 (True) / 0 (False)
//   integral types        -> INTEGER   double    -> REAL
//   QDate                 -> "YYYY-MM-DD"   QDateTime -> "YYYY-MM-DD hh:mm:ss"
//   QTime                 -> "hh:mm:ss"     QByteArray -> BLOB, anything else -> TEXT

#include <QByteArrayView>
#include <QDate>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace db {

class Error : public std::runtime_error {
public:
    Error(int code, const QString& message, const QString& sql = {});
    int code() const { return code_; }
    QString message() const { return message_; }
    QString sql() const { return sql_; }

private:
    int code_;
    QString message_;
    QString sql_;
};

using Params = std::vector<QVariant>;

class Rows;

// One row of a result; columns by position (from 0) or by name (case-insensitive).
class Row {
public:
    Row(const Rows* rows, int index) : rows_(rows), index_(index) {}
    int columnCount() const;
    QVariant value(int column) const;
    QVariant value(const QString& name) const;  // throws Error when the column is unknown
    bool isNull(int column) const { return !value(column).isValid() || value(column).isNull(); }
    bool isNull(const QString& name) const;
    // Text with NULL as the empty text (the "join to empty text" idiom).
    QString text(int column) const;
    QString text(const QString& name) const;
    double number(int column) const;           // NULL and non-numbers give 0
    double number(const QString& name) const;
    qint64 integer(int column) const;
    qint64 integer(const QString& name) const;
    bool flag(const QString& name) const;      // Yes/No column: any non-zero is True

private:
    const Rows* rows_;
    int index_;
};

// The complete result of one query.
class Rows {
public:
    int size() const { return static_cast<int>(data_.size()); }
    bool empty() const { return data_.empty(); }
    int columnCount() const { return static_cast<int>(columns_.size()); }
    const QStringList& columnNames() const { return columns_; }
    int columnIndex(const QString& name) const;  // -1 when absent
    Row operator[](int i) const { return Row(this, i); }
    Row first() const { return Row(this, 0); }

    struct Iterator {
        const Rows* rows;
        int i;
        Row operator*() const { return Row(rows, i); }
        Iterator& operator++() { ++i; return *this; }
        bool operator!=(const Iterator& o) const { return i != o.i; }
    };
    Iterator begin() const { return {this, 0}; }
    Iterator end() const { return {this, size()}; }

private:
    friend class Database;
    friend class Row;
    QStringList columns_;
    std::vector<std::vector<QVariant>> data_;
};

// A row of a result as it is read by Database::forEachRow(): its values
// straight from the engine, nothing copied that is not asked for. Valid only
// inside the call that receives it. Values read as Row's do.
class RowCursor {
public:
    int columnCount() const;
    bool isNull(int column) const;
    double number(int column) const;  // NULL and non-numbers give 0; a text its leading number
    QString text(int column) const;   // NULL as the empty text
    // A stored "YYYY-MM-DD" (or a date-time starting so): the date, read
    // straight from the stored bytes; invalid otherwise.
    QDate date(int column) const;
    // The UTF-8 bytes of a value stored as text, without a copy (valid until
    // the next read of this column); none for any other kind of value.
    std::optional<QByteArrayView> textBytes(int column) const;

private:
    friend class Database;
    explicit RowCursor(sqlite3_stmt* stmt) : stmt_(stmt) {}
    sqlite3_stmt* stmt_;
};

class Transaction;

class Database {
public:
    enum class OpenMode { ExistingOnly, CreateIfMissing };

    Database() = default;
    ~Database();
    Database(Database&& other) noexcept;
    Database& operator=(Database&& other) noexcept;
    Database(const Database&) = delete;
    Database& operator=(const Database&) = delete;

    // Opens (or creates) an encrypted file with the given key and checks the key
    // by reading the schema. Throws Error on a missing file, an empty or wrong
    // key or a file that is not a database.
    static Database open(const QString& path, const QString& key,
                         OpenMode mode = OpenMode::ExistingOnly);

    bool isOpen() const { return handle_ != nullptr; }
    QString path() const { return path_; }
    void close();

    Rows select(const QString& sql, const Params& params = {}) const;
    // Runs a query and hands each row to `row` as it is read, keeping none:
    // for long results that are summed or turned into plain values at once
    // (no value object per cell, no copy of the whole result).
    void forEachRow(const QString& sql, const Params& params, const std::function<void(const RowCursor&)>& row) const;
    // Runs one statement; returns the number of changed rows.
    int exec(const QString& sql, const Params& params = {});
    // Runs several statements without parameters (schema scripts).
    void execScript(const QString& script);
    // First column of the first row, or an invalid QVariant when there is no row.
    QVariant scalar(const QString& sql, const Params& params = {}) const;
    qint64 lastInsertId() const;
    // Rows this connection has changed since it opened: a cheap stamp by which
    // a cache of read rows tells whether this connection may have changed them.
    qint64 changeCount() const;

    bool tableExists(const QString& table) const;
    QStringList columnNames(const QString& table) const;
    // One row per column: cid, name, type, notnull, dflt_value, pk.
    Rows tableInfo(const QString& table) const;
    // Declared type of a column (upper case), empty when absent.
    QString columnType(const QString& table, const QString& column) const;

    Transaction transaction();

    sqlite3* handle() const { return handle_; }

private:
    friend class Transaction;
    friend class Statement;
    static Rows readAll(sqlite3* handle, sqlite3_stmt* stmt, const QString& sql);
    sqlite3* handle_ = nullptr;
    QString path_;
    int transactionDepth_ = 0;
};

// RAII transaction: rolls back unless commit() ran. Nested transactions use
// savepoints, so a save may call helpers that open their own.
class Transaction {
public:
    explicit Transaction(Database& db);
    ~Transaction();
    Transaction(const Transaction&) = delete;
    Transaction& operator=(const Transaction&) = delete;
    Transaction(Transaction&& other) noexcept;
    void commit();

private:
    Database* db_;
    QString savepoint_;
    bool done_ = false;
};

// A statement prepared once and run many times with new values, for bulk
// writes and repeated reads. It belongs to the connection it was made on and
// must not outlive it.
class Statement {
public:
    Statement(Database& database, const QString& sql);
    ~Statement();
    Statement(Statement&& other) noexcept;
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;
    Statement& operator=(Statement&&) = delete;

    // Binds the values, runs the statement to its end; returns the changed rows.
    int exec(const Params& params = {});
    // Binds the values and reads the whole result.
    Rows select(const Params& params = {});

private:
    sqlite3* handle_;
    sqlite3_stmt* stmt_;
    QString sql_;
};

// Escapes the LIKE wildcards of a user's text for "... LIKE ? ESCAPE '\'".
QString escapeLike(const QString& text);

}  // namespace db
