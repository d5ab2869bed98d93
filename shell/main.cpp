#include "shell/application.h"
#include "shell/connectwindows.h"
#include "shell/frmMain.h"
#include "shell/startup.h"

#include <QApplication>
#include <QLocale>
#include <cstdio>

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
    VerbenoApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Verbeno"));
    QApplication::setOrganizationName(QStringLiteral("Verbeno"));
    InstallMainFrame();
    ConnectWindows();
    if (!Main()) return 0;
    return app.exec();
}
