#include "shell/application.h"
#include "shell/connectwindows.h"
#include "shell/eventloop.h"
#include "shell/frmMain.h"
#include "shell/startup.h"
#include "platform/style/appstyle.h"

#include <QApplication>
#include <QDBusConnection>
#include <QEvent>
#include <QLocale>
#include <QTimer>
#include <cstdio>
#include <cstdlib>
#include <fontconfig/fontconfig.h>
#include <thread>

namespace {
// With VERBENO_STARTUP_PROBE set, the program ends as soon as its sign-in
// window has been painted: bench/startup.sh times the start-up with it.
class StartupProbe : public QObject {
protected:
    bool eventFilter(QObject* object, QEvent* event) override {
        if (event->type() == QEvent::Paint && object->objectName() == QLatin1String("frmOpen"))
            QTimer::singleShot(0, [] {
                ReleaseProgramFolder();
                std::_Exit(0);
            });
        return QObject::eventFilter(object, event);
    }
};
}  // namespace

int main(int argc, char* argv[]) {
    const bool hasDisplay = qEnvironmentVariableIsSet("DISPLAY") || qEnvironmentVariableIsSet("WAYLAND_DISPLAY") ||
                            qEnvironmentVariableIsSet("QT_QPA_PLATFORM");
    if (!hasDisplay) {
        std::fprintf(stderr,
                     "Verbeno is a desktop program and needs a display.\n"
                     "Start it in a graphical session, or without one with:\n"
                     "  xvfb-run ./verbeno.sh     (a virtual display)\n"
                     "  QT_QPA_PLATFORM=offscreen ./verbeno.sh\n");
        return 2;
    }
    eventloop::choose();  // before any thread starts: it writes the environment
    // The sign-in window's first text needs the font configuration, which takes
    // a while to read: it is read on a thread of its own meanwhile (the font
    // library is safe for that, and takes over what was read).
    std::jthread fonts([] { FcInit(); });
    VerbenoApplication app(argc, argv);
    // The first window built connects the accessibility bridge to the session
    // bus. Where no bus runs, the bus library first tries to start one, which
    // takes a while: the connection is made on a thread of its own meanwhile
    // (Qt shares it with the bridge, also when it failed).
    std::jthread bus([] { QDBusConnection::sessionBus(); });
    QApplication::setApplicationName(QStringLiteral("Verbeno"));
    QApplication::setOrganizationName(QStringLiteral("Verbeno"));
    appstyle::install();
    InstallMainFrame();
    ConnectWindows();
    StartupProbe probe;
    if (qEnvironmentVariableIsSet("VERBENO_STARTUP_PROBE")) app.installEventFilter(&probe);
    const StartResult start = Main();
    if (start != StartResult::Running) return StartExitStatus(start);
    return app.exec();
}
