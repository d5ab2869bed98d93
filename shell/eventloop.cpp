/*
 * Decides, before the application object exists, whether Qt runs its own event loop rather than
 * GLib's, by scanning the plugin folders for platform themes and recording the choice in
 * QT_NO_GLIB.
 */
#include "shell/eventloop.h"

#include <QCoreApplication>
#include <QDir>

namespace eventloop {
bool qtLoopServes(const QStringList& pluginFolders) {
    for (const QString& folder : pluginFolders) {
        const QDir themes(folder + QStringLiteral("/platformthemes"));
        for (const QString& file : themes.entryList(QDir::Files | QDir::NoDotAndDotDot))
            if (!file.startsWith(QLatin1String("libqxdgdesktopportal."))) return false;
    }
    return true;
}

bool choose() {
    // A QT_NO_GLIB already set wins: any non-empty value means Qt's loop, an empty one means
    // GLib's.
    if (qEnvironmentVariableIsSet("QT_NO_GLIB")) return !qEnvironmentVariableIsEmpty("QT_NO_GLIB");
    if (!qtLoopServes(QCoreApplication::libraryPaths())) return false;
    qputenv("QT_NO_GLIB", "1");
    return true;
}

}  // namespace eventloop
