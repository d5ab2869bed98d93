#include "shell/backup.h"

#include "base/databases.h"
#include "base/failure.h"
#include "base/procedures.h"
#include "base/globals.h"
#include "platform/filedialogs/filedialogs.h"
#include "platform/messages/messages.h"
#include "platform/paths/paths.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <stdexcept>

namespace {

// Exports an open database into a fresh file (consistent: one read transaction).
void exportDatabase(db::Database& source, const QString& file) {
    QFile::remove(file);
    try {
        source.exec(QStringLiteral("ATTACH DATABASE ? AS backup KEY ?"), {file, DatabasePassword()});
        try {
            source.select(QStringLiteral("SELECT sqlcipher_export('backup')"));
        } catch (...) {
            source.exec(QStringLiteral("DETACH DATABASE backup"));
            throw;
        }
        source.exec(QStringLiteral("DETACH DATABASE backup"));
    } catch (...) {
        QFile::remove(file);
        throw;
    }
}

void putInPlace(const QString& temp, const QString& target) {
    if (QFileInfo::exists(target) && !QFile::remove(target)) {
        QFile::remove(temp);
        throw std::runtime_error(QStringLiteral("%1 cannot be replaced.").arg(target).toStdString());
    }
    if (!QFile::rename(temp, target)) {
        QFile::remove(temp);
        throw std::runtime_error(QStringLiteral("%1 cannot be written.").arg(target).toStdString());
    }
}

QString partFile(const QString& target) { return target + QStringLiteral(".part"); }

}  // namespace

void CopyDatabaseTo(db::Database& source, const QString& target) {
    // Export beside the target, then put it in place, so a failure never
    // leaves a half-written copy under the target's name.
    exportDatabase(source, partFile(target));
    putInPlace(partFile(target), target);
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
        try {
            exportDatabase(MainDb, partFile(libraryCopy));
            exportDatabase(UserDb, partFile(userCopy));
        } catch (...) {
            QFile::remove(partFile(libraryCopy));
            QFile::remove(partFile(userCopy));
            throw;
        }
        putInPlace(partFile(libraryCopy), libraryCopy);
        putInPlace(partFile(userCopy), userCopy);
    } catch (const std::exception& e) {
        ShowFailure(QStringLiteral("Problem backing up database. "), e, QStringLiteral("Message"), Failure::Refusal);
        return;
    }
    msg::info(QStringLiteral("Backup Complete."));
}
