// Test program of the logic tests: a GUI application object without windows
// (colours and fonts need one), a fixed locale.
#include <QGuiApplication>
#include <QLocale>
#include <gtest/gtest.h>

int main(int argc, char** argv) {
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    QGuiApplication app(argc, argv);
    QGuiApplication::setApplicationName(QStringLiteral("Verbeno"));
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
