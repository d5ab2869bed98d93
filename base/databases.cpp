#include "base/databases.h"

#include "base/procedures.h"
#include "base/globals.h"
#include "platform/paths/paths.h"

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <functional>
#include <future>
#include <memory>
#include <mutex>
#include <optional>
#include <tuple>
#include <utility>
#include <vector>
#include <sqlcipher/sqlite3.h>

const QString MainDbFile = QStringLiteral("verbeno.mdb");
const QString UserDbFile = QStringLiteral("verbenouser.mdb");

namespace {

// Suffix of a database file while it is being created.
const QString PartSuffix = QStringLiteral(".part");

QString resourceText(const QString& name) {
    QFile f(QStringLiteral(":/schema/") + name);
    if (!f.open(QIODevice::ReadOnly)) throw db::Error(1, QStringLiteral("missing resource schema/%1").arg(name));
    return QString::fromUtf8(f.readAll());
}

QString quoteName(const QString& name) {
    QString n = name;
    n.replace(u'"', QStringLiteral("\"\""));
    return u'"' + n + u'"';
}

// A column's declared type as the file reported it, for a CREATE TABLE of our
// own. SQLite reports a type written as quoted words without their quotes, so
// such a type could read as more columns or clauses: a type that is not plain
// words with an optional size goes back in quotes, which SQLite reads as the
// same type name.
QString declaredType(const QString& type) {
    static const QRegularExpression plain(QStringLiteral(
        R"(^[A-Za-z_][A-Za-z0-9_]*( +[A-Za-z_][A-Za-z0-9_]*)*( *\( *[+-]?[0-9]+ *(, *[+-]?[0-9]+ *)?\))?$)"));
    if (type.isEmpty() || plain.match(type).hasMatch()) return type;
    return quoteName(type);
}

}  // namespace

QString DatabasePassword() {
    const QString value = ReadIni(QStringLiteral("Program"), QStringLiteral("DbPassword"));
    return value.isEmpty() ? QStringLiteral("plumbago") : value;
}

void WidenColumnToDouble(db::Database& database, const QString& table, const QString& column) {
    if (!database.tableExists(table))
        throw db::Error(1, QStringLiteral("no such table: %1").arg(table));
    const db::Rows info = database.tableInfo(table);
    bool found = false;
    bool already = false;
    for (const db::Row r : info) {
        if (r.text(QStringLiteral("name")).compare(column, Qt::CaseInsensitive) == 0) {
            found = true;
            const QString type = r.text(QStringLiteral("type")).toUpper();
            already = type.contains(QStringLiteral("DOUB")) || type.contains(QStringLiteral("REAL")) ||
                      type.contains(QStringLiteral("FLOA"));
        }
    }
    if (!found) throw db::Error(1, QStringLiteral("no such column: %1.%2").arg(table, column));
    if (already) return;

    // SQLite cannot change a column's type in place: rebuild the table with the
    // same columns in the same order, copy the rows, and restore its indexes.
    const QString realName = database.scalar(
        QStringLiteral("SELECT name FROM sqlite_master WHERE type='table' AND name=? COLLATE NOCASE"), {table})
                                 .toString();
    const db::Rows indexes = database.select(
        QStringLiteral("SELECT sql FROM sqlite_master WHERE type='index' AND tbl_name=? AND sql IS NOT NULL"),
        {realName});
    QStringList defs, names;
    for (const db::Row r : info) {
        const QString name = r.text(QStringLiteral("name"));
        QString type = r.text(QStringLiteral("type"));
        if (name.compare(column, Qt::CaseInsensitive) == 0) type = QStringLiteral("DOUBLE");
        QString def = quoteName(name) + u' ' + declaredType(type);
        if (r.integer(QStringLiteral("pk")) == 1 && type.compare(QStringLiteral("INTEGER"), Qt::CaseInsensitive) == 0)
            def += QStringLiteral(" PRIMARY KEY AUTOINCREMENT");
        const QString upper = type.toUpper();
        if (upper.contains(QStringLiteral("TEXT")) || upper.contains(QStringLiteral("CHAR")) ||
            upper.contains(QStringLiteral("MEMO")) || upper.contains(QStringLiteral("DATE")))
            def += QStringLiteral(" COLLATE NOCASE");
        if (!r.isNull(QStringLiteral("dflt_value"))) def += QStringLiteral(" DEFAULT ") + r.text(QStringLiteral("dflt_value"));
        defs << def;
        names << quoteName(name);
    }
    const QString tmp = realName + QStringLiteral("_widen");
    db::Transaction t = database.transaction();
    database.exec(QStringLiteral("CREATE TABLE %1 (%2)").arg(quoteName(tmp), defs.join(QStringLiteral(", "))));
    database.exec(QStringLiteral("INSERT INTO %1 (%2) SELECT %2 FROM %3")
                      .arg(quoteName(tmp), names.join(QStringLiteral(", ")), quoteName(realName)));
    database.exec(QStringLiteral("DROP TABLE %1").arg(quoteName(realName)));
    database.exec(QStringLiteral("ALTER TABLE %1 RENAME TO %2").arg(quoteName(tmp), quoteName(realName)));
    for (const db::Row r : indexes) database.exec(r.text(0));
    t.commit();
}

namespace {

// Where both files are by the settings: the library's path, then the user file's.
std::pair<QString, QString> databasePaths() {
    const QString path = ReadIni(QStringLiteral("Program"), QStringLiteral("Path"));
    if (path.isEmpty())
        return {QDir(paths::programFolder()).filePath(MainDbFile), QDir(paths::programFolder()).filePath(UserDbFile)};
    // The setting is a prefix, used as it stands (the folder ends with a separator).
    return {path + MainDbFile, path + UserDbFile};
}

// How far the threads of an opening are: those still deriving a key, and what
// is to run on the main thread once none is.
class OpeningProgress {
public:
    explicit OpeningProgress(int threads) : running_(threads) {}
    bool underWay() {
        std::lock_guard lock(mutex_);
        return running_ > 0;
    }
    // `then` runs from the main thread's event loop: at once when no thread runs.
    void whenDone(std::function<void()> then) {
        {
            std::lock_guard lock(mutex_);
            if (running_ > 0) {
                waiting_.push_back(std::move(then));
                return;
            }
        }
        post(std::move(then));
    }
    void threadDone() {
        std::vector<std::function<void()>> due;
        {
            std::lock_guard lock(mutex_);
            if (--running_ > 0) return;
            due.swap(waiting_);
        }
        for (auto& then : due) post(std::move(then));
    }

private:
    static void post(std::function<void()> then) {
        if (QCoreApplication* app = QCoreApplication::instance())
            QMetaObject::invokeMethod(app, std::move(then), Qt::QueuedConnection);
    }
    std::mutex mutex_;
    int running_;
    std::vector<std::function<void()>> waiting_;
};

// Opening a file derives its key from the password, slow on purpose. Both
// files are opened on threads of their own, at the same time, and the
// program's start begins this early, so that it runs while the windows are
// built and painted.
struct Opening {
    QString mainPath, userPath, key;
    std::future<db::Database> main, user;
    std::shared_ptr<OpeningProgress> progress;
};

Opening startOpening(const QString& mainPath, const QString& userPath, const QString& key) {
    // An engine built without threads opens both on the caller's, one after the other.
    const bool threads = sqlite3_threadsafe() != 0;
    const std::launch how = threads ? std::launch::async : std::launch::deferred;
    auto progress = std::make_shared<OpeningProgress>(threads ? 2 : 0);
    auto opener = [progress, key](const QString& path) {
        return [progress, path, key] {
            // Told also when the open throws: the failure is the caller's to read.
            struct Done {
                OpeningProgress& progress;
                ~Done() { progress.threadDone(); }
            } done{*progress};
            return db::Database::open(path, key);
        };
    };
    Opening o{mainPath, userPath, key, {}, {}, progress};
    o.main = std::async(how, opener(mainPath));
    o.user = std::async(how, opener(userPath));
    return o;
}

std::optional<Opening>& begunOpening() {
    static std::optional<Opening> opening;
    return opening;
}

}  // namespace

void BeginOpeningDatabases() {
    const auto [mainPath, userPath] = databasePaths();
    begunOpening() = startOpening(mainPath, userPath, DatabasePassword());
}

bool DatabasesOpeningUnderWay() { return begunOpening() && begunOpening()->progress->underWay(); }

void WhenDatabasesOpeningDone(std::function<void()> then) {
    if (begunOpening()) {
        begunOpening()->progress->whenDone(std::move(then));
    } else if (QCoreApplication* app = QCoreApplication::instance()) {
        QMetaObject::invokeMethod(app, std::move(then), Qt::QueuedConnection);
    }
}

void OpenDatabases() {
    std::tie(MainDbPath, UserDbPath) = databasePaths();
    const QString key = DatabasePassword();
    // An opening begun for these files and this key is taken over; any other is dropped.
    std::optional<Opening> begun = std::move(begunOpening());
    begunOpening().reset();
    Opening opening = begun && begun->mainPath == MainDbPath && begun->userPath == UserDbPath && begun->key == key
                          ? std::move(*begun)
                          : startOpening(MainDbPath, UserDbPath, key);
    begun.reset();
    // Each open replaces both connections; a failure leaves the later one closed.
    MainDb.close();
    UserDb.close();
    ForgetUnitConversions();  // another library may have other units
    // A failure names the file it concerns, so that whoever reports it can say which.
    auto naming = [](const QString& file, const std::function<void()>& step) {
        try {
            step();
        } catch (const db::Error& e) {
            throw db::Error(e.code(), QStringLiteral("%1: %2").arg(QDir::toNativeSeparators(file), e.message()),
                            e.sql());
        }
    };
    naming(MainDbPath, [&] {
        MainDb = opening.main.get();
        // Columns that older files kept as whole numbers hold fractions now.
        WidenColumnToDouble(MainDb, QStringLiteral("Workout_exercises"), QStringLiteral("weight"));
    });
    naming(UserDbPath, [&] {
        UserDb = opening.user.get();
        WidenColumnToDouble(UserDb, QStringLiteral("strength_goals"), QStringLiteral("weight"));
        WidenColumnToDouble(UserDb, QStringLiteral("User_Info"), QStringLiteral("height"));
        WidenColumnToDouble(UserDb, QStringLiteral("User_Info"), QStringLiteral("currentWeight"));
        WidenColumnToDouble(UserDb, QStringLiteral("Wellness"), QStringLiteral("sleep"));
        // The summary's strength chart keeps each workout's hours here; files made before lacked it.
        if (!UserDb.columnNames(QStringLiteral("calendar")).contains(QStringLiteral("Duration2"), Qt::CaseInsensitive))
            UserDb.exec(QStringLiteral("ALTER TABLE calendar ADD COLUMN Duration2 DOUBLE"));
        // The reading charts look a kind up over a range; files made before had no index for it.
        UserDb.exec(QStringLiteral("CREATE INDEX IF NOT EXISTS idx_wellness_readings_User_Reading "
                                   "ON wellness_readings (User_ID, Reading, \"Date\")"));
        // The endurance log lists the texts and units an exercise was logged with from these.
        UserDb.exec(QStringLiteral("CREATE INDEX IF NOT EXISTS idx_Daily_Exercise_Name_Texts "
                                   "ON Daily_Exercise (Name, Route, facility, Equipment)"));
        UserDb.exec(QStringLiteral("CREATE INDEX IF NOT EXISTS idx_Daily_Exercise_User_Name_Unit "
                                   "ON Daily_Exercise (User_ID, Name, DistanceUnit)"));
        // A meal of a day, and the days of one food (the meal planner's calendar marks).
        UserDb.exec(QStringLiteral("CREATE INDEX IF NOT EXISTS idx_daily_nutrition_User_Date_Meal "
                                   "ON daily_nutrition (User_ID, \"Date\", Meal_ID)"));
        UserDb.exec(QStringLiteral("CREATE INDEX IF NOT EXISTS idx_daily_nutrition_User_Food "
                                   "ON daily_nutrition (User_ID, Food_ID)"));
    });
}

void CreateDatabaseFile(const QString& path, const QString& kind) {
    QStringList scripts;
    if (kind == QStringLiteral("user")) {
        scripts << QStringLiteral("user.sql");
    } else {
        scripts << QStringLiteral("library.sql") << QStringLiteral("library_reference.sql")
                << QStringLiteral("library_foods.sql") << QStringLiteral("library_recipes.sql");
    }
    try {
        db::Database d = db::Database::open(path, DatabasePassword(), db::Database::OpenMode::CreateIfMissing);
        db::Transaction t = d.transaction();
        for (const QString& s : scripts) d.execScript(resourceText(s));
        t.commit();
    } catch (...) {
        QFile::remove(path);
        throw;
    }
}

void CreateDatabasePair(const QString& mainPath, const QString& userPath) {
    // Both files are made under names the program never opens and take their
    // own names only when both are complete: a start that fails half-way (a
    // full disk) leaves neither, so the next start simply tries again.
    const QString mainPart = mainPath + PartSuffix;
    const QString userPart = userPath + PartSuffix;
    auto removeParts = [&] {
        for (const QString& f : {mainPart, userPart}) {
            QFile::remove(f);
            QFile::remove(f + QStringLiteral("-journal"));
        }
    };
    removeParts();  // left by a start that was cut off
    try {
        CreateDatabaseFile(mainPart, QStringLiteral("library"));
        CreateDatabaseFile(userPart, QStringLiteral("user"));
    } catch (...) {
        removeParts();
        throw;
    }
    QFile main(mainPart);
    if (!main.rename(mainPath)) {
        const QString reason = main.errorString();
        removeParts();
        throw db::Error(SQLITE_CANTOPEN, QStringLiteral("%1: %2").arg(QDir::toNativeSeparators(mainPath), reason));
    }
    QFile user(userPart);
    if (!user.rename(userPath)) {
        const QString reason = user.errorString();
        QFile::remove(mainPath);
        removeParts();
        throw db::Error(SQLITE_CANTOPEN, QStringLiteral("%1: %2").arg(QDir::toNativeSeparators(userPath), reason));
    }
}

QStringList PrepareProgramFolder() {
    const QDir folder(paths::programFolder());
    QStringList notCopied;
    if (ReadIni(QStringLiteral("Program"), QStringLiteral("Path")).isEmpty()) {
        const QString mainPath = folder.filePath(MainDbFile);
        const QString userPath = folder.filePath(UserDbFile);
        if (!QFileInfo::exists(mainPath) && !QFileInfo::exists(userPath)) CreateDatabasePair(mainPath, userPath);
    }
    // Shipped pages and pictures: copied once, never over a file the user has.
    for (const QString& base : {QStringLiteral(":/help"), QStringLiteral(":/pictures")}) {
        QDirIterator it(base, QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString source = it.next();
            const QString relative = source.mid(base.size() + 1);
            const QString target = folder.filePath(relative);
            if (QFileInfo::exists(target)) continue;
            QDir().mkpath(QFileInfo(target).absolutePath());
            if (QFile::copy(source, target))
                QFile::setPermissions(target, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup |
                                                  QFile::ReadOther);
            else
                notCopied << relative;
        }
    }
    return notCopied;
}
