/*
 * Finds the program folder by trying, in turn, a folder set by setProgramFolder, the VERBENO_HOME
 * variable, the platform's writable application data folder and ".verbeno" in the home folder;
 * each call makes it absolute and creates it.
 */
#include "platform/paths/paths.h"

#include <QDir>
#include <QStandardPaths>

namespace paths {

namespace {
QString& overrideFolder() {
    static QString folder;
    return folder;
}
}  // namespace

QString programFolder() {
    QString folder = overrideFolder();
    if (folder.isEmpty()) folder = qEnvironmentVariable("VERBENO_HOME");
    if (folder.isEmpty()) folder = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    if (folder.isEmpty()) folder = QDir::home().filePath(QStringLiteral(".verbeno"));
    // A relative folder is taken from the current directory.
    folder = QDir::cleanPath(QDir(folder).absolutePath());
    QDir().mkpath(folder);
    return folder;
}

void setProgramFolder(const QString& folder) { overrideFolder() = folder; }
void resetProgramFolder() { overrideFolder().clear(); }

QString inProgramFolder(const QString& fileName) { return QDir(programFolder()).filePath(fileName); }

}  // namespace paths
