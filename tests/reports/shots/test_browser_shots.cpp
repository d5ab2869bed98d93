// Pictures of the web exchange browser on a local exchange.

#include "base/globals.h"
#include "base/procedures.h"
#include "harness.h"
#include "platform/browser/pageview.h"
#include "reports/frmBrowser.h"
#include "support/localservers.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

// A one-page site is written into a temporary folder and served over HTTP, the exchange address is
// pointed at it, and the browser is opened with the mode word "workout" so its first page can be
// pictured.
TEST_F(AppTest, ShotsOfTheExchangeBrowser) {
    signIn(addAthlete("Pat Lee", "F"));
    QTemporaryDir site;
    QDir(site.path()).mkpath("workouts");
    QFile page(QDir(site.path()).filePath("workouts/index.htm"));
    ASSERT_TRUE(page.open(QIODevice::WriteOnly));
    page.write("<html><head><title>Shared Workouts</title></head><body>"
               "<h2>Workouts shared by Verbeno athletes</h2>"
               "<table border=0 width=90%><tr bgcolor=\"#CCCCCC\"><td>Workout</td><td>Level</td><td>Shared by</td></tr>"
               "<tr><td><a href=\"upper.htm\">Upper</a></td><td>Beginner</td><td>Pat</td></tr>"
               "<tr><td><a href=\"legs.htm\">Leg Day</a></td><td>Intermediate</td><td>Sam</td></tr>"
               "<tr><td><a href=\"core.htm\">Core Circuit</a></td><td>Advanced</td><td>Lee</td></tr></table>"
               "</body></html>");
    page.close();
    LocalHttpServer http;
    ASSERT_TRUE(http.start(site.path())) << http.error().toStdString();
    // The port is chosen when the server starts, so the exchange address can only be written after
    // start() has succeeded.
    WriteIni("Program", "ExchangeWeb", QStringLiteral("http://127.0.0.1:%1").arg(http.port()));
    PassedText = "workout";
    responders.expectModal("frmBrowser", [](QDialog* d) {
        auto* b = static_cast<frmBrowser*>(d);
        // The picture waits up to 20 seconds for the request to end, so it shows the loaded page
        // rather than a page still loading.
        EXPECT_TRUE(QTest::qWaitFor([b] { return b->browser->status() != browser::PageView::Status::Loading; }, 20000));
        // The dialog is shown and events are processed before the shot so the picture holds its
        // laid-out, painted state.
        b->show();
        QApplication::processEvents();
        saveShot(b, "reports_exchange_browser");
        d->close();
        return int(QDialog::Rejected);
    });
    ShowBrowser();
}
