#pragma once
// The main() of the window benchmarks: offscreen when there is no display,
// US English, the main window and every window connected as the program does
// it, and every question answered Yes (long ranges are confirmed at once).
// `prepare` makes the data set before the first benchmark, so no benchmark
// measures it.

#include "platform/messages/messages.h"
#include "platform/style/appstyle.h"
#include "shell/connectwindows.h"
#include "shell/eventloop.h"
#include "shell/frmMain.h"

#include <QApplication>
#include <QLocale>
#include <benchmark/benchmark.h>

template <typename Prepare>
int runWindowBenchmarks(int argc, char** argv, Prepare prepare) {
    if (qEnvironmentVariableIsEmpty("DISPLAY") && qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    eventloop::choose();  // as the program does
    QApplication app(argc, argv);
    appstyle::install();
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    InstallMainFrame();
    ConnectWindows();
    msg::setMessageResponder([](const QString&, int, const QString&) { return int(msg::Yes); });
    benchmark::Initialize(&argc, argv);
    prepare();
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
