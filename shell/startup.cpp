#include "shell/startup.h"

#include "base/databases.h"
#include "base/forms.h"
#include "shell/frmMain.h"
#include "shell/frmOpen.h"
#include "base/globals.h"
#include "platform/messages/messages.h"
#include "platform/paths/paths.h"

#include <QAction>
#include <QApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocalServer>
#include <QLocalSocket>
#include <QLockFile>
#include <QThread>
#include <QTimer>
#include <cstdio>
#include <memory>

namespace {

const QString LockFileName = QStringLiteral("verbeno.lock");
const QByteArray ComeForwardRequest = QByteArrayLiteral("come-forward\n");

std::unique_ptr<QLockFile>& heldLock() {
    static std::unique_ptr<QLockFile> lock;
    return lock;
}

// Why no file can be made in `folder`, as the system puts it.
QString whyNotWritable(const QString& folder) {
    QFile probe(QDir(folder).filePath(QStringLiteral(".verbeno-write-test")));
    if (probe.open(QIODevice::WriteOnly)) {
        probe.close();
        probe.remove();
        return {};
    }
    return probe.errorString();
}

// The channel's name: one per program folder, so that programs on other
// folders (other users, tests) never meet.
QString channelName() {
    const QByteArray folder = QDir(paths::programFolder()).canonicalPath().toUtf8();
    return QStringLiteral("verbeno-") +
           QString::fromLatin1(QCryptographicHash::hash(folder, QCryptographicHash::Sha256).toHex().left(24));
}

QLocalServer*& channel() {
    static QLocalServer* server = nullptr;
    return server;
}

void tellUser(const QString& text) {
    // Also on the terminal, for a start from the command line.
    std::fprintf(stderr, "%s\n", text.toLocal8Bit().constData());
    msg::msgBox(text, msg::OkOnly | msg::Exclamation, QStringLiteral("Message"));
}

// The athlete needs the sign-in window first: the main window is shown
// behind it once it has been painted, and the sign-in window kept above it
// (also where no window manager keeps a dialog above its main window).
class MainWindowAfterFirstPaint : public QObject {
public:
    explicit MainWindowAfterFirstPaint(QWidget* signIn) : QObject(signIn), signIn_(signIn) {}

protected:
    bool eventFilter(QObject* object, QEvent* event) override {
        if (object == signIn_ && event->type() == QEvent::Paint && !done_) {
            done_ = true;
            QTimer::singleShot(0, this, [this] {
                if (!frmMain::isLoaded()) return;
                frmMain::instance()->show();
                if (signIn_->isVisible()) {
                    signIn_->raise();
                    signIn_->activateWindow();
                }
                deleteLater();
            });
        }
        return QObject::eventFilter(object, event);
    }

private:
    QWidget* signIn_;
    bool done_ = false;
};

void ShowMainWindowAfterFirstPaintOf(QWidget* signIn) {
    signIn->installEventFilter(new MainWindowAfterFirstPaint(signIn));
}

void bringWindowsForward() {
    QWidget* w = QApplication::activeModalWidget();
    if (!w && frmMain::isLoaded()) w = frmMain::instance();
    if (!w) return;
    if (w->isMinimized()) w->showNormal();
    w->raise();
    w->activateWindow();
}

}  // namespace

FolderClaim ClaimProgramFolder(QString* problem) {
    const QString folder = paths::programFolder();
    const QString lockPath = QDir(folder).filePath(LockFileName);
    std::unique_ptr<QLockFile>& lock = heldLock();
    if (lock && lock->isLocked() && lock->fileName() == lockPath) return FolderClaim::Claimed;
    auto unusable = [&](const QString& what) {
        if (problem) *problem = what;
        return FolderClaim::Unusable;
    };
    if (!QFileInfo(folder).isDir())
        return unusable(QStringLiteral("The program folder %1 could not be created.").arg(QDir::toNativeSeparators(folder)));

    auto candidate = std::make_unique<QLockFile>(lockPath);
    // A lock left by a run that crashed is taken over: its process is gone.
    candidate->setStaleLockTime(0);
    if (candidate->tryLock(0)) {
        lock = std::move(candidate);
        return FolderClaim::Claimed;
    }
    if (candidate->error() == QLockFile::LockFailedError) {
        // Only a lock file that names its holder is a running program; anything
        // else of that name (a folder, an unreadable file) merely blocks the way.
        for (int attempt = 0; attempt < 5; ++attempt) {
            qint64 pid = 0;
            QString host, application;
            if (candidate->getLockInfo(&pid, &host, &application)) return FolderClaim::AnotherInstance;
            if (!QFileInfo::exists(lockPath) && candidate->tryLock(0)) {
                lock = std::move(candidate);
                return FolderClaim::Claimed;
            }
            QThread::msleep(40);  // a holder that has only just begun writing it
        }
        return unusable(QStringLiteral("The lock file %1 cannot be used: %2")
                            .arg(QDir::toNativeSeparators(lockPath),
                                 QFileInfo(lockPath).isDir() ? QStringLiteral("a folder of that name is in the way.")
                                                             : QStringLiteral("it cannot be read.")));
    }
    const QString reason = whyNotWritable(folder);
    return unusable(QStringLiteral("The program folder %1 cannot be written: %2")
                        .arg(QDir::toNativeSeparators(folder),
                             reason.isEmpty() ? QStringLiteral("the lock file %1 could not be created.").arg(LockFileName)
                                              : reason + u'.'));
}

void ReleaseProgramFolder() {
    StopListeningForLaterStarts();
    heldLock().reset();
}

bool AnotherInstanceRunning() { return ClaimProgramFolder() == FolderClaim::AnotherInstance; }

bool ListenForLaterStarts(std::function<void()> comeForward) {
    StopListeningForLaterStarts();
    auto* server = new QLocalServer(qApp);
    server->setSocketOptions(QLocalServer::UserAccessOption);
    const QString name = channelName();
    // This run holds the folder's lock, so a channel of that name is a crashed run's.
    QLocalServer::removeServer(name);
    if (!server->listen(name)) {
        delete server;
        return false;
    }
    QObject::connect(server, &QLocalServer::newConnection, server, [server, comeForward] {
        while (QLocalSocket* socket = server->nextPendingConnection()) {
            QObject::connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
            QObject::connect(socket, &QLocalSocket::readyRead, socket, [socket, comeForward] {
                if (!socket->canReadLine()) return;
                const QByteArray line = socket->readLine(64);
                if (line == ComeForwardRequest && comeForward) comeForward();
                socket->disconnectFromServer();
            });
        }
    });
    channel() = server;
    return true;
}

void StopListeningForLaterStarts() {
    delete channel();
    channel() = nullptr;
}

bool AskRunningInstanceToComeForward() {
    QLocalSocket socket;
    socket.connectToServer(channelName());
    if (!socket.waitForConnected(1000)) return false;
    socket.write(ComeForwardRequest);
    const bool sent = socket.waitForBytesWritten(1000);
    socket.disconnectFromServer();
    return sent;
}

StartResult Main() {
    QString problem;
    switch (ClaimProgramFolder(&problem)) {
    case FolderClaim::Claimed:
        break;
    case FolderClaim::AnotherInstance:
        AskRunningInstanceToComeForward();
        tellUser(QStringLiteral("Verbeno is already running."));
        return StartResult::Refused;
    case FolderClaim::Unusable:
        tellUser(QStringLiteral("Verbeno cannot start. ") + problem);
        return StartResult::Refused;
    }
    ListenForLaterStarts(bringWindowsForward);
    StartupInProgress = true;
    // Drawn while the folder is prepared and the main window is built.
    frmOpen::prepareBanner();
    try {
        const QStringList notCopied = PrepareProgramFolder();
        // Once for all of them: the program runs without the missing ones.
        if (!notCopied.isEmpty())
            tellUser(QStringLiteral("%1 help pages and pictures could not be copied into %2 (%3 first); the help "
                                    "and the pictures of report pages may be missing.")
                         .arg(notCopied.size())
                         .arg(QDir::toNativeSeparators(paths::programFolder()), notCopied.first()));
    } catch (const std::exception& e) {
        // The sign-in window then offers Locate Database.
        tellUser(QStringLiteral("The database files could not be created in %1: %2")
                     .arg(QDir::toNativeSeparators(paths::programFolder()), QString::fromUtf8(e.what())));
    }
    // The files' keys are derived while the windows are built; the sign-in
    // window takes the open files (or the failure) when it lists the athletes.
    BeginOpeningDatabases();
    frmOpen* signIn = frmOpen::instance();
    ShowMainWindowAfterFirstPaintOf(signIn);
    msg::execModal(signIn);
    if (!frmMain::isLoaded()) return StartResult::SignInClosed;
    frmMain::instance()->show();
    frmMain::instance()->action(QStringLiteral("itemOpen"))->setEnabled(false);
    frmMain::instance()->action(QStringLiteral("itemClose"))->setEnabled(true);
    forms::keepSpares(true);
    StartupInProgress = false;
    return StartResult::Running;
}

int StartExitStatus(StartResult result) { return result == StartResult::Refused ? 1 : 0; }
