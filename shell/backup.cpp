#include "shell/backup.h"

#include "base/databases.h"
#include "base/failure.h"
#include "base/procedures.h"
#include "base/globals.h"
#include "platform/filedialogs/filedialogs.h"
#include "platform/files/wholefile.h"
#include "platform/messages/messages.h"
#include "platform/paths/paths.h"

#include <QDir>
#include <QFileInfo>
#include <stdexcept>

namespace {

// Exports an open database into `file`, made empty for it (consistent: one
// read transaction).
void exportDatabase(db::Database& source, const QString& file) {
    source.exec(QStringLiteral("ATTACH DATABASE ? AS backup KEY ?"), {file, DatabasePassword()});
    try {
        source.select(QStringLiteral("SELECT sqlcipher_export('backup')"));
    } catch (...) {
        source.exec(QStringLiteral("DETACH DATABASE backup"));
        throw;
    }
    source.exec(QStringLiteral("DETACH DATABASE backup"));
}

// The file a copy is made in beside `copy`'s target.
QString passingName(const files::PassingFile& copy) {
    if (copy.name().isEmpty())
        throw std::runtime_error(QStringLiteral("%1 cannot be written.").arg(copy.target()).toStdString());
    return copy.name();
}

void putInPlace(files::PassingFile& copy) {
    const bool earlier = QFileInfo::exists(copy.target());
    if (!copy.commit())
        throw std::runtime_error((earlier ? QStringLiteral("%1 cannot be replaced.") : QStringLiteral("%1 cannot be written."))
                                     .arg(copy.target())
                                     .toStdString());
}

}  // namespace

void CopyDatabaseTo(db::Database& source, const QString& target) {
    // Export beside the target, then put it in place, so a failure never
    // leaves a half-written copy under the target's name.
    files::PassingFile copy(target);
    exportDatabase(source, passingName(copy));
    putInPlace(copy);
}

namespace {
bool samePath(const QString& a, const QString& b) {
    const QFileInfo fa(a), fb(b);
    const QString ca = fa.exists() ? fa.canonicalFilePath() : fa.absoluteFilePath();
    const QString cb = fb.exists() ? fb.canonicalFilePath() : fb.absoluteFilePath();
    return QDir::cleanPath(ca) == QDir::cleanPath(cb);
}
}  // namespace

void BackupDatabases() {
    const QString chosen =
        filedlg::getSaveFileName(QStringLiteral("Backup Database"), QDir::homePath(), QStringLiteral("verbeno.mdb"),
                                 QStringLiteral("Verbeno Database (*.mdb)"), QStringLiteral("mdb"));
    if (chosen.isEmpty()) return;
    const QString libraryCopy = QFileInfo(chosen).absoluteFilePath();
    const QString folder = QFileInfo(libraryCopy).absolutePath();
    const QString userCopy = QDir(folder).filePath(QStringLiteral("verbenouser.mdb"));

    // Never onto the live files or into the folders that hold them.
    if (samePath(folder, paths::programFolder()) || samePath(folder, QFileInfo(MainDbPath).absolutePath()) ||
        samePath(folder, QFileInfo(UserDbPath).absolutePath()) || samePath(libraryCopy, MainDbPath) ||
        samePath(libraryCopy, UserDbPath) || samePath(libraryCopy, userCopy)) {
        msg::info(QStringLiteral("Please select another directory."));
        return;
    }
    if (FileExists(userCopy)) {
        if (msg::msgBox(QStringLiteral(
                            "The Verbeno database already exists in this directory.  Do you wish to overwrite it?"),
                        msg::YesNo | msg::Question, QStringLiteral("Action")) != msg::Yes) {
            msg::info(QStringLiteral("Backup Operation Cancelled"));
            return;
        }
    }
    msg::BusyCursor busy;
    try {
        // Both copies are made before either replaces an earlier backup, so a
        // failure never leaves a mixed pair in the folder.
        files::PassingFile library(libraryCopy);
        files::PassingFile user(userCopy);
        exportDatabase(MainDb, passingName(library));
        exportDatabase(UserDb, passingName(user));
        putInPlace(library);
        putInPlace(user);
    } catch (const std::exception& e) {
        ShowFailure(QStringLiteral("Problem backing up database. "), e, QStringLiteral("Message"), Failure::Refusal);
        return;
    }
    msg::info(QStringLiteral("Backup Complete."));
}
