#include "base/exchange.h"
#include "base/frmWebView.h"
#include "base/globals.h"
#include "base/pagefontsize.h"
#include "base/procedures.h"
#include "base/reports.h"
#include "harness.h"
#include "planner/planner.h"
#include "platform/browser/pageview.h"
#include "platform/ftp/ftpclient.h"
#include "platform/lists/combobox.h"
#include "platform/messages/messages.h"
#include "platform/printing/printing.h"
#include "support/localservers.h"

#include <QCoreApplication>
#include <QDir>
#include <QEvent>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

namespace {

void put(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly)) << path.toStdString();
    f.write(bytes);
}

class WebViewTest : public AppTest {
protected:
    void SetUp() override {
        AppTest::SetUp();
        athlete = addAthlete(QStringLiteral("Ann"));
        signIn(athlete);
        SetSelectedDay(QDate(2026, 5, 4));
    }

    // A nutrition report page with its picture beside it in the program folder.
    void writeReport(const QString& stem = QStringLiteral("DailyNutrition")) {
        QImage picture(60, 40, QImage::Format_RGB32);
        picture.fill(QColor(0, 160, 0));
        ASSERT_TRUE(picture.save(file(QStringLiteral("nutrition.jpg")), "JPG"));
        auto page = WriteReportHeader(stem, QStringLiteral("nutrition.jpg"), QStringLiteral("Nutrition"), "", "", GetCalendarDate());
        page->writeLine(QStringLiteral("<table border=1><tr><td><font size=\"2\">Breakfast</font></td>"
                                       "<td><font size=\"4\">Oatmeal</font> <font size=\"3\">1 cup</font></td></tr>"));
        page->writeLine(QStringLiteral("<tr><td><font size=\"1\">Total</font></td><td>150 kcal</td></tr></table>"));
        page->writeLine(QStringLiteral("</font></body></html>"));
        page->close();
    }

    // Opens the viewer on ReportFileName and runs `script` on it while it is open.
    void view(bool offerUpload, std::function<void(frmWebView*)> script) {
        responders.expectModal(QStringLiteral("frmWebView"), [script](QDialog* d) {
            auto* v = qobject_cast<frmWebView*>(d);
            EXPECT_NE(v, nullptr);
            const QPointer<QDialog> open = d;  // the script may have closed it
            if (v) script(v);
            if (open) d->close();
            return int(QDialog::Rejected);
        });
        ShowPageModal(ReportFileName, offerUpload);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    QByteArray page() const { return readFile(file(ReportFileName)); }

    qint64 athlete = 0;
};

QImage pictureOf(browser::PageView* b, const QString& name) {
    const QVariant r = b->document()->resource(QTextDocument::ImageResource, QUrl(name));
    if (r.userType() == QMetaType::QImage) return r.value<QImage>();
    if (r.userType() == QMetaType::QPixmap) return r.value<QPixmap>().toImage();
    QImage image;
    image.loadFromData(r.toByteArray());
    return image;
}

}  // namespace

TEST_F(WebViewTest, AReportPageOpensWithItsPictureAndTheWebButtonsFollowModalCall) {
    writeReport();
    view(true, [&](frmWebView* v) {
        EXPECT_EQ(v->windowTitle(), QStringLiteral("Print Preview"));
        EXPECT_EQ(v->browser->status(), browser::PageView::Status::Loaded);
        EXPECT_EQ(v->browser->pageUrl(), QUrl::fromLocalFile(file(QStringLiteral("DailyNutrition.htm"))));
        EXPECT_EQ("\xEF\xBB\xBF" + v->browser->content().toUtf8(), page());  // shown without its byte order mark
        EXPECT_TRUE(v->browser->toPlainText().contains(QStringLiteral("Oatmeal")));
        const QImage picture = pictureOf(v->browser, QStringLiteral("nutrition.jpg"));
        ASSERT_FALSE(picture.isNull());
        EXPECT_EQ(picture.size(), QSize(60, 40));
        EXPECT_EQ(v->cboFontSize->listCount(), 5);
        EXPECT_EQ(v->cboFontSize->text(), QStringLiteral("Medium"));
        EXPECT_FALSE(v->cmdSend->isHidden());
        EXPECT_FALSE(v->cmdConnection->isHidden());
        EXPECT_EQ(v->cmdPrint->text(), QStringLiteral("&Print  "));
        EXPECT_EQ(v->cmdSend->text(), QStringLiteral("&Share on the Web "));
        saveShot(v, QStringLiteral("frmWebView"));

        // The browser follows the window's size; a window narrower than 100 twips leaves it.
        v->resize(900, 600);
        EXPECT_EQ(v->browser->width(), 900 - 2 * v->browser->x());
        EXPECT_EQ(v->browser->geometry().bottom() + 1, v->PnlState->y() - 2);
        v->resize(6, 600);
        EXPECT_EQ(v->browser->width(), 900 - 2 * v->browser->x());
    });
    EXPECT_FALSE(ModalCall);

    view(false, [&](frmWebView* v) {
        EXPECT_TRUE(v->cmdSend->isHidden());
        EXPECT_TRUE(v->cmdConnection->isHidden());
        EXPECT_FALSE(v->cmdPrint->isHidden());
    });
    EXPECT_FALSE(ModalCall);
}

TEST(PageFontSize, RewritesTheFirstMatchingSizeOfEachLine) {
    struct Case {
        const char* line;
        int change, base;
        const char* expected;
    };
    const Case cases[] = {
        // Larger on a Medium page: only the first candidate found (base + 1) changes.
        {R"(<font size="4">a</font><font size="3">b</font>)", 1, 3, R"(<font size="5">a</font><font size="3">b</font>)"},
        {R"(<font size="3">a</font><font size="3">b</font>)", 1, 3, R"(<font size="4">a</font><font size="4">b</font>)"},
        // Smallest on a Medium page.
        {R"(size="4")", -2, 3, R"(size="2")"},
        {R"(size="3")", -2, 3, R"(size="1")"},
        {R"(size="2")", -2, 3, R"(size="0")"},
        {R"(size="1")", -2, 3, R"(size="-1")"},
        // A size outside base + 1 .. base - 2 stays.
        {R"(size="6")", 1, 3, R"(size="6")"},
        {R"(size="0")", 2, 1, R"(size="2")"},
        // No quotes, capitals, a longer number: never changed.
        {R"(<font size=3>)", 1, 3, R"(<font size=3>)"},
        {R"(<FONT SIZE="3">)", 1, 3, R"(<FONT SIZE="3">)"},
        {R"(<font size="33">)", 1, 3, R"(<font size="33">)"},
        {R"(size="3")", 0, 3, R"(size="3")"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(pagefont::rewriteLine(c.line, c.change, c.base), QByteArray(c.expected)) << c.line;
}

TEST(PageFontSize, BaseSizeComesFromTheThirdOrLastLine) {
    EXPECT_EQ(pagefont::baseSize("<html>\r\n<body>\r\n<font size=\"4\" face=\"Arial\">\r\n<p size=\"2\">\r\n"), 4);
    EXPECT_EQ(pagefont::baseSize("<html>\r\n<font size=\"5\">\r\n"), 5);            // fewer lines: the last
    EXPECT_EQ(pagefont::baseSize("a\nb\n<font size=\"2\">\n"), 2);                   // LF line ends
    EXPECT_EQ(pagefont::baseSize("a\r\nb\r\n1234567\r\n"), 6);                        // no size=": 6th character
    EXPECT_EQ(pagefont::baseSize("a\r\nb\r\n<font size=\"x\">\r\n"), 1);            // no digit: 0, counted as 1
    EXPECT_EQ(pagefont::baseSize("a\r\nb\r\n<font size=\"0\">\r\n"), 1);
    EXPECT_EQ(pagefont::baseSize(""), 1);
    // The charset line of the program's pages is passed over, after a byte order mark too.
    for (const char* head : {"<meta charset=\"utf-8\">\r\n", "\xEF\xBB\xBF<meta charset=\"utf-8\">\r\n"})
        EXPECT_EQ(pagefont::baseSize(QByteArray(head) + "<html>\r\n<body>\r\n<font size=\"4\">\r\n<p size=\"2\">\r\n"), 4);
    EXPECT_EQ(pagefont::rewritePage("a\nsize=\"3\"\r\nb", 1, 3), "a\r\nsize=\"4\"\r\nb\r\n");
}

TEST_F(WebViewTest, LargerAndSmallerRewriteThePageAndReloadIt) {
    writeReport();
    const QByteArray original = page();
    view(true, [&](frmWebView* v) {
        // Medium on a Medium page: the same text, written again.
        v->cboFontSize->setListIndex(2);
        EXPECT_EQ(page(), original);

        v->cboFontSize->setListIndex(3);  // Larger
        QList<QByteArray> lines = page().split('\n');
        EXPECT_EQ(lines[3], "<font color=\"#000000\" size=\"4\" face=\"Arial\">\r");
        // The line with 2, 4 and 3: only 4, the first size tried, became 5.
        EXPECT_TRUE(page().contains("<font size=\"2\">Breakfast</font></td><td><font size=\"5\">Oatmeal</font> "
                                    "<font size=\"3\">1 cup</font>"));
        EXPECT_TRUE(page().contains("<font size=\"2\">Total</font>"));
        EXPECT_EQ("\xEF\xBB\xBF" + v->browser->content().toUtf8(), page());  // shown again from the file

        // Activating the window again: five entries, Medium shown, the page untouched.
        const QByteArray larger = page();
        v->Form_Activate();
        EXPECT_EQ(v->cboFontSize->listCount(), 5);
        EXPECT_EQ(v->cboFontSize->text(), QStringLiteral("Medium"));
        EXPECT_EQ(page(), larger);

        // Smallest now starts from the real base 4: every size goes down by 3.
        v->cboFontSize->setListIndex(0);
        lines = page().split('\n');
        EXPECT_EQ(lines[3], "<font color=\"#000000\" size=\"1\" face=\"Arial\">\r");
        EXPECT_TRUE(page().contains("<font size=\"2\">Breakfast</font></td><td><font size=\"2\">Oatmeal</font> "
                                    "<font size=\"3\">1 cup</font>"));
        EXPECT_TRUE(page().contains("<font size=\"-1\">Total</font>"));
        EXPECT_FALSE(QFile::exists(file(QStringLiteral("tempfile.htm"))));
        EXPECT_EQ(QDir(folder()).entryList({QStringLiteral("DailyNutrition.htm*")}, QDir::Files).size(), 1);
    });
}

TEST_F(WebViewTest, ASizeChangeOnAPageThatIsGoneChangesNothing) {
    writeReport();
    responders.expectMessage(QStringLiteral("The text size cannot be changed"));
    view(true, [&](frmWebView* v) {
        QFile::remove(file(ReportFileName));
        v->cboFontSize->setListIndex(4);
        EXPECT_FALSE(QFile::exists(file(ReportFileName)));
    });
    // A page that cannot be replaced stays as it was.
    writeReport();
    const QByteArray before = page();
    QString error;
    EXPECT_FALSE(pagefont::rewritePageFile(file(QStringLiteral("no/such/folder/page.htm")), 1, 3, &error));
    EXPECT_FALSE(error.isEmpty());
    EXPECT_EQ(page(), before);
}

namespace {

class UploadTest : public WebViewTest {
protected:
    void SetUp() override {
        WebViewTest::SetUp();
        ASSERT_TRUE(exchangeRoot.isValid());
        server.addUser(QStringLiteral("anonymous@exchange.example"), QStringLiteral("athlete@example.com"));
        ASSERT_TRUE(server.start(exchangeRoot.path())) << server.error().toStdString();
        useExchange(QStringLiteral("127.0.0.1"), server.port());
    }
    static void useExchange(const QString& host, int port) {
        WriteExchangeSettings({host, port, QString(), QStringLiteral("athlete@example.com"), QString()});
    }
    QByteArray onExchange(const QString& name) const { return readFile(QDir(exchangeRoot.path()).filePath(name)); }
    bool existsOnExchange(const QString& name) const { return QFile::exists(QDir(exchangeRoot.path()).filePath(name)); }

    QTemporaryDir exchangeRoot;
    LocalFtpServer server;
};

const QString Thanks = QStringLiteral(
    "Thank you for your submission.  Your file was successfully sent to the Web Exchange.  It may take up to several "
    "days before your file will be available for other people to download.");

}  // namespace

TEST_F(UploadTest, ANewPageArrivesAndAnExistingNameIsRefused) {
    writeReport();
    responders.expectMessage(Thanks);
    responders.expectMessage(QStringLiteral("already exists"));
    view(true, [&](frmWebView* v) {
        v->cmdSend->click();
        EXPECT_EQ(onExchange(QStringLiteral("DailyNutrition.htm")), page());
        EXPECT_TRUE(v->PnlState->text().isEmpty());
        EXPECT_FALSE(v->Ftp->isConnected());

        const QByteArray sent = page();
        put(file(ReportFileName), sent + "<p>changed</p>\r\n");
        v->cmdSend->click();
        EXPECT_EQ(onExchange(QStringLiteral("DailyNutrition.htm")), sent);  // not replaced
        EXPECT_FALSE(v->Ftp->isConnected());
    });
    ASSERT_EQ(responders.messages().size(), 2u);
    EXPECT_EQ(responders.messages()[0].text, Thanks);
    EXPECT_EQ(responders.messages()[0].title, QStringLiteral("Message"));
    EXPECT_EQ(responders.messages()[1].text,
              QStringLiteral("DailyNutrition.htm already exists on the Web Exchange.  Please rename your file and try again."));
}

// A server that takes in part of the page and calls it complete: the athlete
// hears that the page was not sent, the part goes, and the next try can use
// the name.
TEST_F(UploadTest, APageThatArrivesCutIsReportedAsNotSentAndItsNameStaysFree) {
    writeReport();
    server.stop();
    server.keepOnly(100);
    server.allowDelete();
    ASSERT_TRUE(server.start(exchangeRoot.path())) << server.error().toStdString();
    useExchange(QStringLiteral("127.0.0.1"), server.port());
    responders.expectMessage(QStringLiteral("Your file could not be sent to the Web Exchange."));
    responders.expectMessage(Thanks);
    view(true, [&](frmWebView* v) {
        v->cmdSend->click();
        EXPECT_FALSE(existsOnExchange(QStringLiteral("DailyNutrition.htm")));
        EXPECT_FALSE(v->Ftp->isConnected());

        server.stop();
        server.keepOnly(-1);
        ASSERT_TRUE(server.start(exchangeRoot.path())) << server.error().toStdString();
        useExchange(QStringLiteral("127.0.0.1"), server.port());
        v->cmdSend->click();
        EXPECT_EQ(onExchange(QStringLiteral("DailyNutrition.htm")), page());
    });
    ASSERT_EQ(responders.messages().size(), 2u);
    const QString failed = responders.messages()[0].text;
    EXPECT_TRUE(failed.startsWith(QStringLiteral("Your file could not be sent to the Web Exchange.\nOnly 100 of ")))
        << failed.toStdString();
    EXPECT_TRUE(failed.endsWith(QStringLiteral("What arrived of it was removed from the server: nothing of it was kept.")))
        << failed.toStdString();
    EXPECT_EQ(responders.messages()[1].text, Thanks);
}

TEST_F(UploadTest, AStoppedServerIsAConnectionFailureAndAMissingPageIsNotSent) {
    writeReport(QStringLiteral("Tempo Run"));
    responders.expectMessage(QStringLiteral("File not found to send."));
    responders.expectMessage(QStringLiteral("Could not connect to the Web Exchange"));
    view(true, [&](frmWebView* v) {
        QFile::remove(file(ReportFileName));
        v->cmdSend->click();
        EXPECT_FALSE(existsOnExchange(QStringLiteral("Tempo Run.htm")));

        writeReport(QStringLiteral("Tempo Run"));
        server.stop();
        v->cmdSend->click();
        EXPECT_FALSE(existsOnExchange(QStringLiteral("Tempo Run.htm")));
    });
    for (const Responders::Message& m : responders.messages())
        EXPECT_FALSE(m.text.contains(QStringLiteral("already exists"))) << m.text.toStdString();
}

// Servers that leave out SIZE (older or pared-down ones), or NLST as well: a
// page that is not there is never refused as being there, and a server that
// cannot tell is not taken for one that has the page.
TEST_F(UploadTest, OlderServersTellThereNotThereAndCannotTellApart) {
    const QString exists =
        QStringLiteral("Upper Body.htm already exists on the Web Exchange.  Please rename your file and try again.");
    struct Case {
        const char* what;
        QStringList refused;
        bool mayDelete;
        bool alreadyThere;
        QString begins, ends;  // the message the athlete reads
        bool sent;
    };
    const Case cases[] = {
        {"stock, a new page", {}, false, false, Thanks, Thanks, true},
        {"stock, a page that is there", {}, false, true, exists, exists, false},
        {"no SIZE, a new page", {QStringLiteral("SIZE")}, true, false,
         QStringLiteral("Your file could not be sent to the Web Exchange.\nThe server does not tell the size of Upper "
                        "Body.htm, so whether all of it arrived cannot be checked."),
         QStringLiteral("What arrived of it was removed from the server: nothing of it was kept."), false},
        {"no SIZE, a page that is there", {QStringLiteral("SIZE")}, true, true, exists, exists, false},
        {"neither SIZE nor NLST", {QStringLiteral("SIZE"), QStringLiteral("NLST")}, true, false,
         QStringLiteral("Whether Upper Body.htm is already on the Web Exchange could not be found out. Nothing was "
                        "sent.\n"),
         QStringLiteral("(the server said: 502 Command not implemented.)."), false},
    };
    writeReport(QStringLiteral("Upper Body"));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const QString remote = QDir(exchangeRoot.path()).filePath(ReportFileName);
        QFile::remove(remote);
        if (c.alreadyThere) put(remote, "shared last week");
        LocalFtpServer older;
        for (const QString& command : c.refused) older.refuse(command);
        if (c.mayDelete) older.allowDelete();
        ASSERT_TRUE(older.start(exchangeRoot.path())) << older.error().toStdString();
        useExchange(QStringLiteral("127.0.0.1"), older.port());
        const size_t before = responders.messages().size();
        responders.expectMessage(c.begins);
        view(true, [&](frmWebView* v) {
            v->cmdSend->click();
            EXPECT_FALSE(v->Ftp->isConnected());
        });
        ASSERT_EQ(responders.messages().size(), before + 1);
        const QString said = responders.messages().back().text;
        EXPECT_TRUE(said.startsWith(c.begins) && said.endsWith(c.ends)) << said.toStdString();
        if (c.alreadyThere)
            EXPECT_EQ(onExchange(ReportFileName), "shared last week");
        else if (c.sent)
            EXPECT_EQ(onExchange(ReportFileName), page());
        else
            EXPECT_FALSE(existsOnExchange(ReportFileName));
    }
}

// The exchange takes the anonymous login only: a login name in the settings
// goes unused, and the e-mail address is only ever the anonymous password.
TEST_F(UploadTest, TheLoginIsAnonymousWhateverTheSettingsName) {
    writeReport();
    server.stop();
    server.addUser(QStringLiteral("coach"), QStringLiteral("athlete@example.com"));
    server.recordCommands();
    ASSERT_TRUE(server.start(exchangeRoot.path())) << server.error().toStdString();
    useExchange(QStringLiteral("127.0.0.1"), server.port());
    ASSERT_TRUE(WriteIni(QStringLiteral("Program"), QStringLiteral("ExchangeUser"), QStringLiteral("coach")));
    responders.expectMessage(Thanks);
    view(true, [&](frmWebView* v) { v->cmdSend->click(); });
    EXPECT_EQ(onExchange(QStringLiteral("DailyNutrition.htm")), page());
    const QStringList logins = server.logins();
    EXPECT_FALSE(logins.isEmpty());
    EXPECT_EQ(logins.filter(QStringLiteral("anonymous")).size(), logins.size()) << logins.join(u' ').toStdString();
}

TEST_F(UploadTest, FirewallKindsOfTheAthletesConnectionSettings) {
    writeReport();
    // "Proxy USER": the login goes to the FTP proxy of the settings as
    // anonymous@<exchange host>; the local server plays the proxy.
    useExchange(QStringLiteral("exchange.example"), 21);
    MainDb.exec(QStringLiteral("INSERT INTO web (User_ID, proxyType, server, Port, \"user\", pswd) "
                               "VALUES (?, 3, ?, ?, '', '')"),
                {QString::number(athlete), QStringLiteral("A\t127.0.0.1\t"),
                 QStringLiteral("80\t%1\t").arg(server.port())});
    responders.expectMessage(Thanks);
    responders.expectMessage(QStringLiteral("\"Proxy SITE\" is not supported"));
    view(true, [&](frmWebView* v) {
        v->cmdSend->click();
        EXPECT_EQ(onExchange(QStringLiteral("DailyNutrition.htm")), page());

        MainDb.exec(QStringLiteral("UPDATE web SET proxyType = 4"));
        v->cmdSend->click();
    });
}

namespace {

void sendActivation(frmWebView* v, QEvent::Type type = QEvent::WindowActivate) {
    QEvent e(type);
    QCoreApplication::sendEvent(v, &e);
}

}  // namespace

// Every activation shows the page as its file is now, but reads it only when
// the file changed since it showed. The viewer's own windows (the printer
// dialog, messages, the progress of a read) take the activation and give it
// back without a read, and a read the athlete cancelled is not started again.
TEST_F(WebViewTest, AnActivationReadsThePageOnlyWhenItsFileChanged) {
    writeReport();
    view(false, [&](frmWebView* v) {
        QCoreApplication::processEvents();  // the window system's activation of the new window
        QSignalSpy reads(v->browser, &browser::PageView::loadStarted);
        for (int i = 0; i < 3; ++i) sendActivation(v);
        v->Form_Activate();
        EXPECT_EQ(reads.size(), 0);
        EXPECT_EQ(v->cboFontSize->listCount(), 5);
        EXPECT_EQ(v->cboFontSize->text(), QStringLiteral("Medium"));

        // Written again (the report for other days): shown at the next activation.
        put(file(ReportFileName), page() + "<p>Second writing</p>\r\n");
        sendActivation(v);
        EXPECT_EQ(reads.size(), 1);
        EXPECT_TRUE(v->browser->toPlainText().contains(QStringLiteral("Second writing")));
        sendActivation(v);
        EXPECT_EQ(reads.size(), 1);

        // The printer dialog comes up (and is cancelled) while the page changes:
        // coming back from it reads nothing; a later activation does.
        printing::setPrinterDialogResponder([&](QPrinter&) {
            sendActivation(v, QEvent::WindowDeactivate);
            put(file(ReportFileName), page() + "<p>Third writing</p>\r\n");
            return false;
        });
        v->cmdPrint->click();
        printing::clearPrinterDialogResponder();
        sendActivation(v);
        EXPECT_EQ(reads.size(), 1);
        EXPECT_FALSE(v->browser->toPlainText().contains(QStringLiteral("Third writing")));
        sendActivation(v);
        EXPECT_EQ(reads.size(), 2);
        EXPECT_TRUE(v->browser->toPlainText().contains(QStringLiteral("Third writing")));

        // A read cancelled in its progress: the page before stays, and neither
        // the progress window's going nor any later activation reads it again.
        put(file(ReportFileName), page() + "<p>Fourth writing</p>\r\n");
        responders.cancelProgress(QStringLiteral("Reading ") + ReportFileName);
        sendActivation(v);
        EXPECT_EQ(reads.size(), 3);
        EXPECT_TRUE(v->browser->toPlainText().contains(QStringLiteral("Third writing")));
        EXPECT_FALSE(v->browser->toPlainText().contains(QStringLiteral("Fourth writing")));
        EXPECT_EQ(v->browser->status(), browser::PageView::Status::Loaded);
        for (int i = 0; i < 3; ++i) sendActivation(v);
        EXPECT_EQ(reads.size(), 3);
    });
}

// The close box and Esc close the viewer during a read too: the read stops
// at once, keeping the page shown, and the window closes as it ends.
TEST_F(WebViewTest, TheWindowClosesDuringARead) {
    for (const bool byEsc : {false, true}) {
        SCOPED_TRACE(byEsc ? "Esc" : "close box");
        writeReport();
        frmWebView* closing = nullptr;
        int stepsAfterClose = -1;
        msg::setProgressResponder([&](const QString&, int, int) {
            if (!closing) return false;
            if (stepsAfterClose >= 0) {
                ++stepsAfterClose;
                return false;
            }
            stepsAfterClose = 0;
            if (byEsc)
                QTest::keyClick(closing->browser, Qt::Key_Escape);
            else
                closing->close();
            return false;
        });
        QPointer<frmWebView> viewer;
        QString shownAfterRead;
        view(false, [&](frmWebView* v) {
            viewer = v;
            QCoreApplication::processEvents();  // the window system's activation of the new window
            const QString shown = v->browser->toPlainText();
            put(file(ReportFileName), page() + "<p>Second writing</p>\r\n");
            closing = v;
            sendActivation(v);
            shownAfterRead = v->browser->toPlainText();
            EXPECT_EQ(shownAfterRead, shown);
            // The close, handed on once the read has stopped.
            QCoreApplication::processEvents();
            EXPECT_TRUE(!viewer || !viewer->isVisible());
        });
        EXPECT_EQ(stepsAfterClose, 0);
        EXPECT_FALSE(shownAfterRead.contains(QStringLiteral("Second writing")));
        EXPECT_TRUE(viewer.isNull());
        responders.install();
    }
}

TEST_F(WebViewTest, HelpBesideTheMainWindowThenAReportInTheSameViewer) {
    put(file(QStringLiteral("helpfile.htm")), "<html><body><font size=\"3\">Help contents</font></body></html>\r\n");
    ShowPageModeless(QStringLiteral("helpfile.htm"));
    ASSERT_TRUE(frmWebView::isLoaded());
    frmWebView* help = frmWebView::instance();
    EXPECT_TRUE(help->isVisible());
    EXPECT_FALSE(help->isModal());
    EXPECT_TRUE(help->cmdSend->isHidden());
    EXPECT_TRUE(help->browser->toPlainText().contains(QStringLiteral("Help contents")));
    EXPECT_FALSE(ModalCall);  // the viewer has read it; other windows must not see it set

    // A help page is made larger in the program folder's copy.
    help->cboFontSize->setListIndex(3);
    EXPECT_TRUE(readFile(file(QStringLiteral("helpfile.htm"))).contains("size=\"4\""));

    // A report asked for while the help is open gets the viewer afresh, with its buttons.
    writeReport();
    view(true, [&](frmWebView* v) {
        EXPECT_TRUE(v->isModal());
        EXPECT_FALSE(v->cmdSend->isHidden());
        EXPECT_TRUE(v->browser->toPlainText().contains(QStringLiteral("Oatmeal")));
    });
    EXPECT_FALSE(ModalCall);
    EXPECT_EQ(responders.endProgramCalls(), 0);
}
