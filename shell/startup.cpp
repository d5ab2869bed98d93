#include "shell/startup.h"

#include "base/databases.h"
#include "shell/frmMain.h"
#include "shell/frmOpen.h"
#include "base/globals.h"
#include "platform/messages/messages.h"
#include "platform/paths/paths.h"

#include <QAction>
#include <QLockFile>
#include <memory>

bool AnotherInstanceRunning() {
    // Held for the whole run; a stale lock of a crashed run is taken over.
    static std::unique_ptr<QLockFile> lock;
    if (lock && lock->isLocked()) return false;
    lock = std::make_unique<QLockFile>(paths::inProgramFolder(QStringLiteral("verbeno.lock")));
    lock->setStaleLockTime(0);
    return !lock->tryLock(0);
}

bool Main() {
    if (AnotherInstanceRunning()) return false;
    StartupInProgress = true;
    try {
        PrepareProgramFolder();
    } catch (const std::exception&) {
        // The sign-in window reports a folder without usable databases.
    }
    frmMain::instance()->show();
    msg::execModal(frmOpen::instance());
    if (!frmMain::isLoaded()) return false;
    frmMain::instance()->action(QStringLiteral("itemOpen"))->setEnabled(false);
    frmMain::instance()->action(QStringLiteral("itemClose"))->setEnabled(true);
    StartupInProgress = false;
    return true;
}
