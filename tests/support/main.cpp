/*
 * Builds the application with its style, name, main frame and window connections, then runs every
 * Google Test test in it.
 */
#include "shell/connectwindows.h"
#include "shell/eventloop.h"
#include "shell/frmMain.h"
#include "platform/style/appstyle.h"

#include <QApplication>
#include <QFont>
#include <QLocale>
#include <gtest/gtest.h>

int main(int argc, char** argv) {
    // Offscreen unless a platform is chosen outside.
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    // A fixed locale keeps number and date text the same on every machine.
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    eventloop::choose();  // as the program does
    QApplication app(argc, argv);
    appstyle::install();
    QApplication::setApplicationName(QStringLiteral("Verbeno"));
    // Pictures at a larger desktop font (VERBENO_FONT_SCALE=1.25: a quarter larger).
    if (const double scale = qEnvironmentVariable("VERBENO_FONT_SCALE").toDouble(); scale > 0) {
        QFont font = QApplication::font();
        // With 1.25, a 10-point font becomes 12.5 points.
        font.setPointSizeF(font.pointSizeF() * scale);
        QApplication::setFont(font);
    }
    InstallMainFrame();
    ConnectWindows();
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
