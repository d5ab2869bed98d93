/*
 * Checks how the program starts: the lock on the program folder that keeps a second instance out,
 * the messages for folders that cannot hold the lock, the order of sign-in and main window, exit
 * statuses and the choice of event loop. Some tests run the built program as a child process, with
 * VERBENO_HOME pointing at a temporary folder, and read its files and standard error. The others
 * call Main, ClaimProgramFolder and the eventloop functions in-process against the harness folder.
 */
#include "shell/eventloop.h"
#include "shell/frmMain.h"
#include "shell/frmOpen.h"
#include "shell/startup.h"
#include "harness.h"
#include "platform/paths/paths.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QLockFile>
#include <QThread>
#include <unistd.h>
#include <gtest/gtest.h>

namespace {
// The offscreen platform lets the child process create windows without a display.
QProcessEnvironment programEnvironment(const QString& home) {
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("VERBENO_HOME", home);
    env.insert("QT_QPA_PLATFORM", "offscreen");
    return env;
}

// Polls every 50 ms. With ms at 10000 the loop checks 200 times, and a final check after the loop
// still catches a condition that turns true at the deadline.
bool waitFor(const std::function<bool()>& condition, int ms) {
    for (int waited = 0; waited < ms; waited += 50) {
        if (condition()) return true;
        QThread::msleep(50);
    }
    return condition();
}
}  // namespace

// The first instance creates the lock and both databases, then waits at sign-in. A second instance
// started on the same folder reports on standard error that one is running, and leaves the first
// running.
TEST(Startup, FirstStartCreatesTheDatabasesAndASecondInstanceSaysOneIsRunning) {
    QTemporaryDir home;
    QProcess first;
    first.setProcessEnvironment(programEnvironment(home.path()));
    first.start(programFile(), {});
    ASSERT_TRUE(first.waitForStarted(5000));
    const QDir dir(home.path());
    ASSERT_TRUE(waitFor([&] { return dir.exists("verbeno.lock") && dir.exists("verbenouser.mdb"); }, 10000));
    EXPECT_TRUE(dir.exists("verbeno.mdb"));
    // The sign-in window holds the first instance open.
    EXPECT_FALSE(first.waitForFinished(500));

    // The second one says so (on the terminal too) and shows no window of its own.
    QProcess second;
    second.setProcessEnvironment(programEnvironment(home.path()));
    second.start(programFile(), {});
    ASSERT_TRUE(second.waitForStarted(5000));
    QByteArray said;
    EXPECT_TRUE(waitFor(
        [&] {
            // Waits briefly for output and appends it, since the message may arrive over several
            // reads.
            second.waitForReadyRead(50);
            said += second.readAllStandardError();
            return said.contains("Verbeno is already running.");
        },
        10000))
        << said.toStdString();
    second.kill();  // its message box waits for a click
    second.waitForFinished(5000);
    EXPECT_EQ(first.state(), QProcess::Running);

    first.kill();
    first.waitForFinished(5000);
}

namespace {
// Sets createDatabases_ before the base SetUp runs, because the base SetUp reads it.
class StartupTest : public AppTest {
protected:
    void SetUp() override {
        createDatabases_ = false;  // the start-up makes the folder
        AppTest::SetUp();
    }
};
}  // namespace

// Each case builds a program folder that cannot hold the lock. Main must refuse with a message
// naming the folder and the reason, never claim that another instance is running, and load no main
// window.
TEST_F(StartupTest, AFolderThatCannotHoldTheLockIsExplainedNotTakenForASecondInstance) {
    struct Case {
        const char* fault;
        std::function<QString(const QDir&)> make;  // returns the program folder
        const char* reason;
    };
    std::vector<Case> cases = {
        {"a folder below a plain file",
         [](const QDir& tmp) {
             QFile plain(tmp.filePath("plain"));
             EXPECT_TRUE(plain.open(QIODevice::WriteOnly));
             // Creating a folder below a plain file fails.
             return tmp.filePath("plain/Verbeno");
         },
         "could not be created"},
        {"a folder in place of the lock file",
         [](const QDir& tmp) {
             // A directory occupies the lock file's path.
             tmp.mkpath("home/verbeno.lock");
             return tmp.filePath("home");
         },
         "a folder of that name is in the way"},
    };
    // A read-only folder stops every user but root, whom nothing stops writing.
    if (geteuid() != 0)
        cases.push_back({"a read-only folder",
                         [](const QDir& tmp) {
                             tmp.mkpath("readonly");
                             // Owner read and execute only, with no write.
                             QFile::setPermissions(tmp.filePath("readonly"), QFile::ReadOwner | QFile::ExeOwner);
                             return tmp.filePath("readonly");
                         },
                         "cannot be written"});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fault);
        const QString home = c.make(QDir(folder()));
        paths::setProgramFolder(home);
        responders.expectMessage("Verbeno cannot start.");
        EXPECT_EQ(Main(), StartResult::Refused);
        ASSERT_FALSE(responders.messages().empty());
        const QString said = responders.messages().back().text;
        EXPECT_TRUE(said.contains(home)) << said.toStdString();
        EXPECT_TRUE(said.contains(c.reason)) << said.toStdString();
        EXPECT_FALSE(said.contains("already running"));
        EXPECT_FALSE(frmMain::isLoaded());
        // Gives the owner write access back so the temporary folders can be removed; for a path
        // that was never created, the call just fails.
        QFile::setPermissions(home, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }
}

TEST_F(StartupTest, ASecondInstanceSaysOneIsRunningAndBringsItForward) {
    // The running one: holds the folder and listens.
    QLockFile running(file("verbeno.lock"));
    // A timeout of 0 takes the lock at once or fails, without waiting.
    ASSERT_TRUE(running.tryLock(0));
    int forwardRequests = 0;
    // The callback counts requests from later starts to bring this instance forward.
    ASSERT_TRUE(ListenForLaterStarts([&] { ++forwardRequests; }));

    EXPECT_EQ(ClaimProgramFolder(), FolderClaim::AnotherInstance);
    responders.expectMessage("Verbeno is already running.");
    EXPECT_EQ(Main(), StartResult::Refused);
    EXPECT_FALSE(frmMain::isLoaded());
    // The request arrives through the event loop, so events are pumped for at most about 100
    // rounds until it is counted.
    for (int i = 0; i < 100 && forwardRequests == 0; ++i) {
        QApplication::processEvents(QEventLoop::AllEvents, 20);
        QThread::msleep(10);
    }
    EXPECT_EQ(forwardRequests, 1);

    // Once it has ended, the folder is free: a crashed run's lock is taken over too.
    running.unlock();
    EXPECT_EQ(ClaimProgramFolder(), FolderClaim::Claimed);
    // After claiming the folder itself, the program no longer sees another instance.
    EXPECT_FALSE(AnotherInstanceRunning());
}

// The sign-in window opens modally while the main window is still hidden. The main window then
// appears behind it, and sign-in stays the active modal widget.
TEST_F(StartupTest, TheSignInWindowComesFirstAndTheMainWindowFollowsBehindIt) {
    bool mainHiddenAtFirst = false, mainShownBehind = false, signInStaysModal = false;
    responders.expectModal("frmOpen", [&](QDialog* d) {
        mainHiddenAtFirst = !frmMain::instance()->isVisible();
        QElapsedTimer waited;
        waited.start();
        // Pumps events for up to 5 seconds, because the main window is shown after the modal call
        // has begun.
        while (!frmMain::instance()->isVisible() && waited.elapsed() < 5000)
            QApplication::processEvents(QEventLoop::AllEvents, 20);
        mainShownBehind = frmMain::instance()->isVisible();
        signInStaysModal = d->isVisible() && QApplication::activeModalWidget() == d;
        d->close();
        return int(QDialog::Rejected);
    });
    Main();
    EXPECT_TRUE(responders.allUsed());
    EXPECT_EQ(responders.endProgramCalls(), 1);  // closing the sign-in ended the program
    EXPECT_TRUE(mainHiddenAtFirst);
    EXPECT_TRUE(mainShownBehind);
    EXPECT_TRUE(signInStaysModal);
}

TEST(Startup, ARefusedStartEndsWithAFailureStatus) {
    EXPECT_EQ(StartExitStatus(StartResult::Refused), 1);
    // 1 is returned for a refused start and 0 when the sign-in window was closed.
    EXPECT_EQ(StartExitStatus(StartResult::SignInClosed), 0);  // the user's own choice
}

// A plain file named Images blocks every picture copy. That gives one message naming the folder;
// the help pages are still copied and start-up goes on to sign-in.
TEST_F(StartupTest, ShippedFilesThatCannotBeCopiedAreReportedOnce) {
    // A plain file where the pictures' folder belongs: none of them can be copied.
    QFile plain(file("Images"));
    ASSERT_TRUE(plain.open(QIODevice::WriteOnly));
    plain.close();
    responders.expectMessage("help pages and pictures could not be copied into " + folder());
    // The comma operator closes the window and then returns Rejected.
    responders.expectModal("frmOpen", [](QDialog* d) { return d->close(), int(QDialog::Rejected); });
    Main();
    EXPECT_TRUE(responders.allUsed());
    EXPECT_EQ(responders.endProgramCalls(), 1);  // closing the sign-in ended the program
    EXPECT_EQ(responders.messages().size(), 1u);
    EXPECT_TRUE(QFile::exists(file("helpfile.htm")));  // the others were copied
}

// With every display variable removed, the program must exit on its own within 5 seconds with a
// non-zero code, naming xvfb-run on standard error.
TEST(Startup, WithoutADisplayTheProgramExplainsHowToStart) {
    QTemporaryDir home;
    QProcess p;
    QProcessEnvironment env = programEnvironment(home.path());
    env.remove("QT_QPA_PLATFORM");
    env.remove("DISPLAY");
    env.remove("WAYLAND_DISPLAY");
    p.setProcessEnvironment(env);
    p.start(programFile(), {});
    ASSERT_TRUE(p.waitForFinished(5000));
    EXPECT_NE(p.exitCode(), 0);
    EXPECT_TRUE(p.readAllStandardError().contains("xvfb-run"));
}

// qtLoopServes returns true only when no listed folder holds a platform theme other than the
// portal one. Missing folders and folders without a platformthemes folder add nothing; both gtk
// and an unknown theme rule Qt's loop out.
TEST(Startup, QtsOwnEventLoopIsTakenOnlyWhereNoPlatformThemeNeedsGLibs) {
    QTemporaryDir root;
    // Makes a platformthemes folder with empty files of the given names; only the names are looked
    // at.
    auto folder = [&](const QString& name, const QStringList& themes) {
        const QString path = root.filePath(name);
        QDir().mkpath(path + "/platformthemes");
        for (const QString& theme : themes) {
            QFile f(path + "/platformthemes/" + theme);
            EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        }
        return path;
    };
    const QString none = root.filePath("none");  // no platform themes at all
    QDir().mkpath(none + "/platforms");
    const QString portal = folder("portal", {"libqxdgdesktopportal.so"});
    const QString gtk = folder("gtk", {"libqgtk3.so"});
    const QString both = folder("both", {"libqxdgdesktopportal.so", "libqgtk3.so"});
    const QString other = folder("other", {"libqt6ct.so"});
    const struct {
        QStringList folders;
        bool qtLoop;
    } cases[] = {
        {{}, true},
        {{none, root.filePath("missing")}, true},
        {{portal}, true},
        {{none, portal}, true},
        {{gtk}, false},
        {{portal, gtk}, false},
        {{both}, false},
        {{other}, false},  // a theme of unknown needs keeps GLib's loop
    };
    for (const auto& c : cases)
        EXPECT_EQ(eventloop::qtLoopServes(c.folders), c.qtLoop) << c.folders.join(", ").toStdString();

    // A choice already made in the environment stands, as Qt reads it: set and empty keeps GLib's loop.
    const QByteArray before = qgetenv("QT_NO_GLIB");
    const bool wasSet = qEnvironmentVariableIsSet("QT_NO_GLIB");
    // Qt treats a set but empty QT_NO_GLIB as unset. choose() then returns false and leaves the
    // variable as it was.
    qputenv("QT_NO_GLIB", "");
    EXPECT_FALSE(eventloop::choose());
    EXPECT_TRUE(qEnvironmentVariableIsSet("QT_NO_GLIB"));
    EXPECT_TRUE(qEnvironmentVariableIsEmpty("QT_NO_GLIB"));
    // "0" is non-empty, so the existing choice selects Qt's own loop and the value is left
    // unchanged.
    qputenv("QT_NO_GLIB", "0");
    EXPECT_TRUE(eventloop::choose());
    EXPECT_EQ(qgetenv("QT_NO_GLIB"), "0");
    if (wasSet)
        qputenv("QT_NO_GLIB", before);
    else
        qunsetenv("QT_NO_GLIB");
}
