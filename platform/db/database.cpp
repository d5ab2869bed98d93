/*
 * Wraps one SQLite connection (SQLCipher build) and turns every failure into an Error carrying the
 * extended code, message and SQL. Each query runs the same way: compile the first statement of the
 * text, bind the positional parameters, then step it. select copies all rows into Rows, forEachRow
 * streams them through a RowCursor, and exec steps to the end and returns a change count.
 * Transaction objects nest through the database's depth counter: the outermost begins a real
 * transaction and inner ones use savepoints. Statement keeps one compiled statement for repeated
 * runs and resets it around each run.
 */
#include "platform/db/database.h"

#include "platform/text/numtext.h"

#include <sqlcipher/sqlite3.h>

#include <QDate>
#include <QDateTime>
#include <QFileInfo>
#include <QTime>

namespace db {

// Keeps the code, message and SQL apart; what() returns the message as a std::string.
Error::Error(int code, const QString& message, const QString& sql)
    : std::runtime_error(message.toStdString()), code_(code), message_(message), sql_(sql) {}

namespace {

// Reads the code and message the connection holds for its last failed call, so it must run before
// another call on the handle replaces them. A null handle reports SQLITE_ERROR with "database not
// open".
[[noreturn]] void fail(sqlite3* h, const QString& sql = {}) {
    const int code = h ? sqlite3_extended_errcode(h) : SQLITE_ERROR;
    const QString message = h ? QString::fromUtf8(sqlite3_errmsg(h)) : QStringLiteral("database not open");
    throw Error(code, message, sql);
}

// Finalizes on scope exit, including when binding or stepping throws; finalizing a null statement
// does nothing.
struct StatementHandle {
    sqlite3_stmt* stmt = nullptr;
    ~StatementHandle() { sqlite3_finalize(stmt); }
};

// Maps a Qt value to SQLite storage by its type: invalid or null becomes NULL, integers int64,
// floats double, byte arrays blob, dates and times text, and anything else its toString text.
// SQLITE_TRANSIENT makes SQLite copy the bytes, which is needed because each QByteArray here dies
// at the end of its case block.
void bindValue(sqlite3* h, sqlite3_stmt* stmt, int index, const QVariant& v, const QString& sql) {
    int rc = SQLITE_OK;
    if (!v.isValid() || v.isNull()) {
        rc = sqlite3_bind_null(stmt, index);
    } else {
        switch (v.typeId()) {
        case QMetaType::Bool:
            // true is stored as -1 and false as 0; reading back through Row::flag treats any
            // nonzero value as true.
            rc = sqlite3_bind_int64(stmt, index, v.toBool() ? -1 : 0);
            break;
        case QMetaType::Int:
        case QMetaType::UInt:
        case QMetaType::Long:
        case QMetaType::ULong:
        case QMetaType::LongLong:
        case QMetaType::ULongLong:
        case QMetaType::Short:
        case QMetaType::UShort:
        case QMetaType::Char:
        case QMetaType::UChar:
        case QMetaType::SChar:
            rc = sqlite3_bind_int64(stmt, index, v.toLongLong());
            break;
        case QMetaType::Double:
        case QMetaType::Float:
            rc = sqlite3_bind_double(stmt, index, v.toDouble());
            break;
        case QMetaType::QByteArray: {
            const QByteArray b = v.toByteArray();
            rc = sqlite3_bind_blob64(stmt, index, b.constData(), b.size(), SQLITE_TRANSIENT);
            break;
        }
        case QMetaType::QDate: {
            // Dates, date-times and times go in as fixed-pattern text, the same patterns the read
            // side parses as ISO dates.
            const QByteArray t = v.toDate().toString(QStringLiteral("yyyy-MM-dd")).toUtf8();
            rc = sqlite3_bind_text64(stmt, index, t.constData(), t.size(), SQLITE_TRANSIENT, SQLITE_UTF8);
            break;
        }
        case QMetaType::QDateTime: {
            const QByteArray t = v.toDateTime().toString(QStringLiteral("yyyy-MM-dd hh:mm:ss")).toUtf8();
            rc = sqlite3_bind_text64(stmt, index, t.constData(), t.size(), SQLITE_TRANSIENT, SQLITE_UTF8);
            break;
        }
        case QMetaType::QTime: {
            const QByteArray t = v.toTime().toString(QStringLiteral("hh:mm:ss")).toUtf8();
            rc = sqlite3_bind_text64(stmt, index, t.constData(), t.size(), SQLITE_TRANSIENT, SQLITE_UTF8);
            break;
        }
        default: {
            const QByteArray t = v.toString().toUtf8();
            rc = sqlite3_bind_text64(stmt, index, t.constData(), t.size(), SQLITE_TRANSIENT, SQLITE_UTF8);
            break;
        }
        }
    }
    // Any bind failure throws with the statement's SQL attached.
    if (rc != SQLITE_OK) fail(h, sql);
}

// Compiles only the first statement of the text; the rest is ignored because no tail pointer is
// asked for. The byte length is passed, so the text needs no terminator.
sqlite3_stmt* compile(sqlite3* h, const QString& sql) {
    if (!h) throw Error(SQLITE_MISUSE, QStringLiteral("database not open"), sql);
    const QByteArray text = sql.toUtf8();
    sqlite3_stmt* stmt = nullptr;
    if (sqlite3_prepare_v2(h, text.constData(), static_cast<int>(text.size()), &stmt, nullptr) != SQLITE_OK)
        fail(h, sql);
    // Text holding only blanks or comments compiles without error yet yields no statement.
    if (!stmt) throw Error(SQLITE_MISUSE, QStringLiteral("empty statement"), sql);
    return stmt;
}

// The count must match exactly: two "?" with three values throws SQLITE_RANGE "statement expects 2
// parameters, 3 given". SQLite numbers parameters from 1, hence i + 1; named parameters are bound
// by position too.
void bindAll(sqlite3* h, sqlite3_stmt* stmt, const QString& sql, const Params& params) {
    const int expected = sqlite3_bind_parameter_count(stmt);
    if (expected != static_cast<int>(params.size()))
        throw Error(SQLITE_RANGE,
                    QStringLiteral("statement expects %1 parameters, %2 given").arg(expected).arg(params.size()),
                    sql);
    for (int i = 0; i < expected; ++i) bindValue(h, stmt, i + 1, params[i], sql);
}

// The statement goes into st before binding, so a bind error still finalizes it through the
// handle's destructor.
void prepare(sqlite3* h, const QString& sql, const Params& params, StatementHandle& st) {
    st.stmt = compile(h, sql);
    bindAll(h, st.stmt, sql, params);
}

// Converts by the type stored in this row, not the declared column type, so one column can give
// different QVariant types from row to row; NULL gives an invalid QVariant.
QVariant columnValue(sqlite3_stmt* stmt, int i) {
    switch (sqlite3_column_type(stmt, i)) {
    case SQLITE_INTEGER:
        return QVariant(static_cast<qlonglong>(sqlite3_column_int64(stmt, i)));
    case SQLITE_FLOAT:
        return QVariant(sqlite3_column_double(stmt, i));
    case SQLITE_BLOB: {
        const void* p = sqlite3_column_blob(stmt, i);
        return QVariant(QByteArray(static_cast<const char*>(p), sqlite3_column_bytes(stmt, i)));
    }
    case SQLITE_NULL:
        return QVariant();
    default:
        return QVariant(QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(stmt, i)),
                                          sqlite3_column_bytes(stmt, i)));
    }
}

// Integer and float values convert directly; Null gives 0.
double leadingNumber(const QVariant& v) {
    if (!v.isValid() || v.isNull()) return 0.0;
    if (v.typeId() == QMetaType::Double || v.typeId() == QMetaType::LongLong) return v.toDouble();
    // Text: its leading number, "." as decimal point; no number counts as 0.
    return txt::val(v.toString());
}

}  // namespace

// ---------------------------------------------------------------- Row / Rows

int Row::columnCount() const { return rows_->columnCount(); }

// Only the column is range-checked here; the row index comes from how the Row was made.
QVariant Row::value(int column) const {
    if (column < 0 || column >= rows_->columnCount())
        throw Error(SQLITE_RANGE, QStringLiteral("column %1 out of range").arg(column));
    return rows_->data_[index_][column];
}

// Looks the name up case-insensitively through columnIndex and throws SQLITE_RANGE when no result
// column has it.
QVariant Row::value(const QString& name) const {
    const int c = rows_->columnIndex(name);
    if (c < 0) throw Error(SQLITE_RANGE, QStringLiteral("no column named %1 in the result").arg(name));
    return rows_->data_[index_][c];
}

// SQL NULL arrives from columnValue as an invalid QVariant, which this counts as Null.
bool Row::isNull(const QString& name) const {
    const QVariant v = value(name);
    return !v.isValid() || v.isNull();
}

// Null and empty text both read as ""; doubles use 15 significant digits, so 0.1 prints as "0.1"
// instead of its full binary expansion.
static QString variantText(const QVariant& v) {
    if (!v.isValid() || v.isNull()) return {};
    if (v.typeId() == QMetaType::Double) return QString::number(v.toDouble(), 'g', 15);
    return v.toString();
}

QString Row::text(int column) const { return variantText(value(column)); }
QString Row::text(const QString& name) const { return variantText(value(name)); }
double Row::number(int column) const { return leadingNumber(value(column)); }
double Row::number(const QString& name) const { return leadingNumber(value(name)); }
// The cast truncates toward zero: "3.9" gives 3 and "-2.5" gives -2.
qint64 Row::integer(int column) const { return static_cast<qint64>(number(column)); }
qint64 Row::integer(const QString& name) const { return static_cast<qint64>(number(name)); }
// Any nonzero number is true, so both a stored -1 and a stored 1 count; Null counts as false.
bool Row::flag(const QString& name) const { return number(name) != 0.0; }

// ---------------------------------------------------------------- RowCursor

int RowCursor::columnCount() const { return sqlite3_column_count(stmt_); }

// RowCursor reads the statement's current row directly, so its values hold only during the
// forEachRow callback that received it.
bool RowCursor::isNull(int column) const { return sqlite3_column_type(stmt_, column) == SQLITE_NULL; }

// Integer and float columns are converted by SQLite; text and blobs go through leadingNumber.
double RowCursor::number(int column) const {
    switch (sqlite3_column_type(stmt_, column)) {
    case SQLITE_INTEGER:
    case SQLITE_FLOAT: return sqlite3_column_double(stmt_, column);
    case SQLITE_NULL: return 0.0;
    default: return leadingNumber(columnValue(stmt_, column));
    }
}

// Other types go through variantText, so integers print in decimal and Null gives "".
QString RowCursor::text(int column) const {
    // Stored text (dates, names: the most read) straight from its bytes.
    if (sqlite3_column_type(stmt_, column) == SQLITE_TEXT)
        return QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(stmt_, column)),
                                 sqlite3_column_bytes(stmt_, column));
    return variantText(columnValue(stmt_, column));
}

// Text columns are parsed from their bytes without building a QString; other types are turned to
// text first.
QDate RowCursor::date(int column) const {
    if (sqlite3_column_type(stmt_, column) != SQLITE_TEXT) return txt::parseIsoDate(text(column));
    const char* bytes = reinterpret_cast<const char*>(sqlite3_column_text(stmt_, column));
    return txt::parseIsoDate(QByteArrayView(bytes, sqlite3_column_bytes(stmt_, column)));
}

// The view points into SQLite's memory and lasts only until the statement steps or is finalized;
// any non-text column, Null included, gives nullopt.
std::optional<QByteArrayView> RowCursor::textBytes(int column) const {
    if (sqlite3_column_type(stmt_, column) != SQLITE_TEXT) return std::nullopt;
    const char* bytes = reinterpret_cast<const char*>(sqlite3_column_text(stmt_, column));
    return QByteArrayView(bytes, sqlite3_column_bytes(stmt_, column));
}

// A linear, case-insensitive search; with duplicate names the first column wins, and no match
// gives -1.
int Rows::columnIndex(const QString& name) const {
    for (int i = 0; i < columns_.size(); ++i)
        if (columns_[i].compare(name, Qt::CaseInsensitive) == 0) return i;
    return -1;
}

// ---------------------------------------------------------------- Database

Database::~Database() { close(); }

// The source keeps no handle and a depth of 0, so its destructor's close() does nothing.
Database::Database(Database&& other) noexcept
    : handle_(other.handle_), path_(std::move(other.path_)), transactionDepth_(other.transactionDepth_) {
    other.handle_ = nullptr;
    other.transactionDepth_ = 0;
}

// The guard matters: without it the close() below would shut the connection being kept.
Database& Database::operator=(Database&& other) noexcept {
    if (this != &other) {
        close();
        handle_ = other.handle_;
        path_ = std::move(other.path_);
        transactionDepth_ = other.transactionDepth_;
        other.handle_ = nullptr;
        other.transactionDepth_ = 0;
    }
    return *this;
}

// The depth is reset even without a handle; live Transaction objects then see a closed database
// and skip their rollback.
void Database::close() {
    if (handle_) {
        sqlite3_close_v2(handle_);
        handle_ = nullptr;
    }
    transactionDepth_ = 0;
}

Database Database::open(const QString& path, const QString& key, OpenMode mode) {
    // 64 * 1024 KiB; a negative cache_size counts kibibytes rather than pages.
    constexpr int CacheKibibytes = 64 * 1024;
    if (mode == OpenMode::ExistingOnly && !QFileInfo(path).isFile())
        throw Error(SQLITE_CANTOPEN, QStringLiteral("file not found"));
    // Every file is encrypted: an empty key (an emptied setting) opens and
    // creates nothing; SQLCipher itself would refuse it without a message.
    if (key.isEmpty()) throw Error(SQLITE_MISUSE, QStringLiteral("the database key is empty"));
    // From the point where d holds the handle, any later throw closes it through d's destructor.
    Database d;
    const QByteArray file = path.toUtf8();
    // The missing-file check above keeps an existing-only open from creating
    // the file; the create flag stays so that attached copies can be made.
    const int flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_FULLMUTEX;
    sqlite3* h = nullptr;
    // A failed open can still return a handle carrying the message; it is read first and then
    // closed.
    if (sqlite3_open_v2(file.constData(), &h, flags, nullptr) != SQLITE_OK) {
        const QString message = h ? QString::fromUtf8(sqlite3_errmsg(h)) : QStringLiteral("cannot open");
        const int code = h ? sqlite3_extended_errcode(h) : SQLITE_CANTOPEN;
        sqlite3_close_v2(h);
        throw Error(code, message);
    }
    d.handle_ = h;
    d.path_ = path;
    const QByteArray k = key.toUtf8();
    // The key has to be set before the first read of the file.
    if (sqlite3_key(h, k.constData(), static_cast<int>(k.size())) != SQLITE_OK) fail(h);
    // Waits up to 5000 ms for another connection's lock before a call fails as busy.
    sqlite3_busy_timeout(h, 5000);
    // A wrong key or a file that is no database shows up on the first read.
    d.select(QStringLiteral("SELECT count(*) FROM sqlite_master"));
    d.exec(QStringLiteral("PRAGMA foreign_keys = OFF"));
    // Room for about 64 MB of pages: ten years of daily records then stay read
    // and decrypted between queries instead of coming from the file each time.
    d.exec(QStringLiteral("PRAGMA cache_size = -%1").arg(CacheKibibytes));
    return d;
}

// Column names are read before stepping, so a query with no rows still knows its columns; each row
// is copied whole, value by value, through columnValue.
Rows Database::readAll(sqlite3* h, sqlite3_stmt* stmt, const QString& sql) {
    Rows rows;
    const int n = sqlite3_column_count(stmt);
    for (int i = 0; i < n; ++i) rows.columns_ << QString::fromUtf8(sqlite3_column_name(stmt, i));
    for (;;) {
        const int rc = sqlite3_step(stmt);
        if (rc == SQLITE_DONE) break;
        if (rc != SQLITE_ROW) fail(h, sql);
        std::vector<QVariant> row;
        row.reserve(n);
        for (int i = 0; i < n; ++i) row.push_back(columnValue(stmt, i));
        rows.data_.push_back(std::move(row));
    }
    return rows;
}

namespace {
int runToEnd(sqlite3* h, sqlite3_stmt* stmt, const QString& sql) {
    int rc;
    while ((rc = sqlite3_step(stmt)) == SQLITE_ROW) {
    }
    if (rc != SQLITE_DONE) fail(h, sql);
    return sqlite3_changes(h);
}
}  // namespace

// The result is copied out and the statement finalized before returning, so other statements can
// run while the Rows are in use.
Rows Database::select(const QString& sql, const Params& params) const {
    StatementHandle st;
    prepare(handle_, sql, params, st);
    return readAll(handle_, st.stmt, sql);
}

// The callback receives the same cursor for each row; an exception it throws goes to the caller
// and the handle still finalizes the statement.
void Database::forEachRow(const QString& sql, const Params& params,
                          const std::function<void(const RowCursor&)>& row) const {
    StatementHandle st;
    prepare(handle_, sql, params, st);
    const RowCursor cursor(st.stmt);
    for (;;) {
        const int rc = sqlite3_step(st.stmt);
        if (rc == SQLITE_DONE) break;
        if (rc != SQLITE_ROW) fail(handle_, sql);
        row(cursor);
    }
}

int Database::exec(const QString& sql, const Params& params) {
    StatementHandle st;
    prepare(handle_, sql, params, st);
    return runToEnd(handle_, st.stmt, sql);
}

// Runs any number of ";"-separated statements without parameters; statements before a failing one
// keep their effect unless a transaction surrounds them. The message comes from sqlite3_exec and
// is freed with sqlite3_free.
void Database::execScript(const QString& script) {
    if (!handle_) throw Error(SQLITE_MISUSE, QStringLiteral("database not open"));
    char* err = nullptr;
    const QByteArray text = script.toUtf8();
    if (sqlite3_exec(handle_, text.constData(), nullptr, nullptr, &err) != SQLITE_OK) {
        const QString message = err ? QString::fromUtf8(err) : QStringLiteral("script failed");
        sqlite3_free(err);
        throw Error(sqlite3_extended_errcode(handle_), message);
    }
}

// An empty result and a Null first value both come back as an invalid QVariant.
QVariant Database::scalar(const QString& sql, const Params& params) const {
    const Rows rows = select(sql, params);
    if (rows.empty() || rows.columnCount() == 0) return {};
    return rows.first().value(0);
}

// Both give 0 on a closed database; changeCount counts all changes since the connection opened.
qint64 Database::lastInsertId() const { return handle_ ? sqlite3_last_insert_rowid(handle_) : 0; }
qint64 Database::changeCount() const { return handle_ ? sqlite3_total_changes(handle_) : 0; }

// Matches the name case-insensitively and counts only tables, not views.
bool Database::tableExists(const QString& table) const {
    return !select(QStringLiteral("SELECT 1 FROM sqlite_master WHERE type='table' AND name=? COLLATE NOCASE"),
                   {table})
                .empty();
}

// Embedded quotes are doubled, so the name a"b goes in as "a""b".
Rows Database::tableInfo(const QString& table) const {
    // PRAGMA takes no bound values: the name goes in as a quoted identifier.
    QString quoted = table;
    quoted.replace(u'"', QStringLiteral("\"\""));
    return select(QStringLiteral("PRAGMA table_info(\"%1\")").arg(quoted));
}

QStringList Database::columnNames(const QString& table) const {
    QStringList names;
    for (const Row r : tableInfo(table)) names << r.text(QStringLiteral("name"));
    return names;
}

// Returns the declared type in upper case; an unknown table, an unknown column and a column
// declared without a type all give "".
QString Database::columnType(const QString& table, const QString& column) const {
    for (const Row r : tableInfo(table))
        if (r.text(QStringLiteral("name")).compare(column, Qt::CaseInsensitive) == 0)
            return r.text(QStringLiteral("type")).toUpper();
    return {};
}

// Returned by value through the move constructor, which marks the moved-from object done.
Transaction Database::transaction() { return Transaction(*this); }

// ---------------------------------------------------------------- Transaction

Transaction::Transaction(Database& db) : db_(&db) {
    // BEGIN IMMEDIATE takes the write lock at once, so lock contention fails here rather than at
    // the first write. Nested levels use savepoints named by depth, so depth 2 gives "sp2". The
    // depth rises only after the statement succeeds, so a failed start leaves the count unchanged.
    if (db_->transactionDepth_ == 0) {
        db_->exec(QStringLiteral("BEGIN IMMEDIATE"));
    } else {
        savepoint_ = QStringLiteral("sp%1").arg(db_->transactionDepth_);
        db_->exec(QStringLiteral("SAVEPOINT ") + savepoint_);
    }
    ++db_->transactionDepth_;
}

// The source is marked done, so its destructor neither rolls back nor lowers the depth.
Transaction::Transaction(Transaction&& other) noexcept
    : db_(other.db_), savepoint_(std::move(other.savepoint_)), done_(other.done_) {
    other.done_ = true;
}

// A second commit does nothing. If COMMIT or RELEASE throws, done_ stays false and the destructor
// rolls back instead.
void Transaction::commit() {
    if (done_) return;
    if (savepoint_.isEmpty())
        db_->exec(QStringLiteral("COMMIT"));
    else
        db_->exec(QStringLiteral("RELEASE ") + savepoint_);
    done_ = true;
    --db_->transactionDepth_;
}

// ROLLBACK TO undoes a savepoint's changes but keeps it open, so RELEASE follows to remove it. On
// a closed database the depth is left alone, since close() already set it to 0.
Transaction::~Transaction() {
    if (done_ || !db_->isOpen()) return;
    try {
        if (savepoint_.isEmpty()) {
            db_->exec(QStringLiteral("ROLLBACK"));
        } else {
            db_->exec(QStringLiteral("ROLLBACK TO ") + savepoint_);
            db_->exec(QStringLiteral("RELEASE ") + savepoint_);
        }
    } catch (const Error&) {
        // The connection already rolled back (e.g. after a busy error); nothing to undo.
    }
    // Lowered even when the rollback threw, so the depth keeps matching the number of Transaction
    // objects still open.
    --db_->transactionDepth_;
}

// ---------------------------------------------------------------- Statement

Statement::Statement(Database& database, const QString& sql)
    : handle_(database.handle()), stmt_(compile(database.handle(), sql)), sql_(sql) {}

// The statement is compiled once in the constructor and finalized only here.
Statement::~Statement() { sqlite3_finalize(stmt_); }

// The source keeps a null statement, which its destructor finalizes as a no-op.
Statement::Statement(Statement&& other) noexcept
    : handle_(other.handle_), stmt_(other.stmt_), sql_(std::move(other.sql_)) {
    other.stmt_ = nullptr;
}

// Resetting first clears any state left by a previous run, including one that threw mid-step, so
// the values can be bound again. Resetting afterwards leaves no statement in progress between
// uses.
int Statement::exec(const Params& params) {
    sqlite3_reset(stmt_);
    bindAll(handle_, stmt_, sql_, params);
    const int changed = runToEnd(handle_, stmt_, sql_);
    sqlite3_reset(stmt_);
    return changed;
}

// Runs the same reset, bind and reset cycle as exec, but copies the rows out through readAll.
Rows Statement::select(const Params& params) {
    sqlite3_reset(stmt_);
    bindAll(handle_, stmt_, sql_, params);
    Rows rows = Database::readAll(handle_, stmt_, sql_);
    sqlite3_reset(stmt_);
    return rows;
}

// Puts a backslash before %, _ and \, so "50%_x" becomes "50\%\_x". The query must say ESCAPE '\'
// for this to take effect, because SQLite's LIKE has no default escape character.
QString escapeLike(const QString& text) {
    QString out;
    out.reserve(text.size());
    for (const QChar c : text) {
        if (c == u'%' || c == u'_' || c == u'\\') out += u'\\';
        out += c;
    }
    return out;
}

}  // namespace db
