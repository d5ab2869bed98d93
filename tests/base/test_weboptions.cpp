/*
 * Drives the connection-options dialog through the harness's modal responder and checks what it
 * shows and what it saves. Each test opens the dialog with EditConnectionOptions on a browser
 * PageView and scripts its widgets while it is modal. It then reads back the signed-in athlete's
 * row of the web table and the view's HTTP proxy. The server and Port columns hold the HTTP value,
 * a tab, the FTP value and another tab.
 */
#include "base/globals.h"
#include "harness.h"
#include "platform/browser/pageview.h"
#include "platform/lists/combobox.h"
#include "base/frmWebOptions.h"

#include <QLabel>
#include <QLineEdit>
#include <QTest>

namespace {

// Holds the signed-in athlete, the view the dialog gives its proxy to, and helpers that run one
// dialog session and read the stored rows.
class WebOptionsTest : public AppTest {
protected:
    // Signing in matters here: the dialog reads and writes only the row of the current user, as
    // the last test shows.
    void SetUp() override {
        AppTest::SetUp();
        athlete = addAthlete(QStringLiteral("Ann"));
        signIn(athlete);
    }
    // Opens the dialog on `view`, lets `script` work on it, and closes it.
    void edit(std::function<void(frmWebOptions*)> script) {
        // The responder is registered before the call that opens the dialog, so it is in place to
        // answer the window when it goes modal.
        responders.expectModal(QStringLiteral("frmWebOptions"), [script](QDialog* d) {
            auto* form = qobject_cast<frmWebOptions*>(d);
            EXPECT_NE(form, nullptr);
            // If the cast fails, the EXPECT records it and the script is skipped rather than run
            // on null.
            if (form) script(form);
            d->close();
            return int(QDialog::Rejected);
        });
        EditConnectionOptions(&view);
        // A closed form goes once the pending deletions run, as between two clicks.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    // Rows come in User_ID order, which the two-athlete test relies on to find Ann's row first.
    db::Rows rows() {
        return MainDb.select(QStringLiteral("SELECT User_ID, proxyType, server, Port, \"user\", pswd FROM web "
                                            "ORDER BY User_ID"));
    }
    // keyClicks types one key at a time, so input passes through the box's own limits, such as the
    // password's 12-character maximum.
    static void type(QLineEdit* e, const QString& text) { QTest::keyClicks(e, text); }
    // These are the six text boxes that the "None" kind empties and disables.
    static QList<QLineEdit*> boxes(frmWebOptions* f) {
        return {f->txtProxy, f->txtPort, f->txtFTPProxy, f->txtFTPPort, f->txtUser, f->txtPswd};
    }

    // Stays 0 until SetUp adds the athlete, and is compared as text against the stored User_ID.
    qint64 athlete = 0;
    // The browser view that EditConnectionOptions gives the chosen HTTP proxy to.
    browser::PageView view;
};

}  // namespace

// With no stored row, the dialog starts with no kind selected and every box empty and enabled.
// Opening it leaves the proxy already set on the view.
TEST_F(WebOptionsTest, WithoutARowNothingIsChosenAndTheBrowserKeepsItsProxy) {
    view.setProxyServerHTTP(QStringLiteral("default.proxy"));
    view.setProxyPortHTTP(3128);
    responders.expectModal(QStringLiteral("frmWebOptions"), [](QDialog* d) {
        auto* f = qobject_cast<frmWebOptions*>(d);
        EXPECT_EQ(f->windowTitle(), QStringLiteral("Connection Options"));
        // There are eight kinds, and a chosen index is stored as proxyType, as the Socks cases
        // below show.
        EXPECT_EQ(f->cboType->listCount(), 8);
        EXPECT_EQ(f->cboType->list(0), QStringLiteral("None"));
        EXPECT_EQ(f->cboType->list(3), QStringLiteral("Proxy USER"));
        EXPECT_EQ(f->cboType->list(7), QStringLiteral("Pipe"));
        EXPECT_EQ(f->cboType->listIndex(), -1);
        for (QLineEdit* e : boxes(f)) {
            EXPECT_TRUE(e->text().isEmpty());
            EXPECT_TRUE(e->isEnabled());
        }
        saveShot(f, QStringLiteral("frmWebOptions"));
        // The window is left open: the opener still applies the (missing) row.
        return int(QDialog::Rejected);
    });
    EditConnectionOptions(&view);
    EXPECT_EQ(view.proxyServerHTTP(), QStringLiteral("default.proxy"));
    EXPECT_EQ(view.proxyPortHTTP(), 3128);
    // The responder did not close the dialog, so the test closes the shared instance itself to
    // keep it out of the next test.
    frmWebOptions::instance()->close();
}

TEST_F(WebOptionsTest, StoredFormsOfServerAndPortAndTheBrowserProxy) {
    struct Case {
        const char* name;
        int kind;  // -1: none chosen
        QString proxy, port, ftpProxy, ftpPort;
        int storedKind;
        QString server, storedPort;
        QString browserServer;
        int browserPort;
    };
    // This is the separator in the stored strings: the second case stores "web.proxy\tftp.proxy\t"
    // and "8080\t1080\t".
    const QString T = QStringLiteral("\t");
    const std::vector<Case> cases = {
        {"Socks 5, HTTP only", 2, "A", "80", "", "", 2, "A" + T + T, "80" + T + T, "A", 80},
        {"Socks 4, both", 1, "web.proxy", "8080", "ftp.proxy", "1080", 1,
         "web.proxy" + T + "ftp.proxy" + T, "8080" + T + "1080" + T, "web.proxy", 8080},
        {"FTP proxy without HTTP proxy is lost", 3, "", "", "ftp.proxy", "21", 3, "", "", "", 0},
        {"no kind chosen saves kind 0 and no proxy", -1, "A", "80", "", "", 0, "A" + T + T, "80" + T + T, "", 0},
        {"port text that is no number", 2, "A", "x1", "", "", 2, "A" + T + T, "x1" + T + T, "A", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The table is emptied for each case, so each save leaves the single row the assertions
        // expect.
        MainDb.exec(QStringLiteral("DELETE FROM web"));
        edit([&](frmWebOptions* f) {
            if (c.kind >= 0) f->cboType->setListIndex(c.kind);
            type(f->txtProxy, c.proxy);
            type(f->txtPort, c.port);
            type(f->txtFTPProxy, c.ftpProxy);
            type(f->txtFTPPort, c.ftpPort);
        });
        const db::Rows r = rows();
        ASSERT_EQ(r.size(), 1);
        EXPECT_EQ(r[0].text(0), QString::number(athlete));
        EXPECT_EQ(r[0].integer(1), c.storedKind);
        EXPECT_EQ(r[0].text(2), c.server);
        EXPECT_EQ(r[0].text(3), c.storedPort);
        // The view gets only the HTTP part, for example "A" and 80 in the first case. Port text
        // "x1" gives port 0. With no HTTP server or no kind chosen, the view gets an empty server
        // and port 0.
        EXPECT_EQ(view.proxyServerHTTP(), c.browserServer);
        EXPECT_EQ(view.proxyPortHTTP(), c.browserPort);
    }
}

TEST_F(WebOptionsTest, NoneEmptiesAndDisablesTheBoxesAndStoredValuesComeBackDisabled) {
    edit([&](frmWebOptions* f) {
        f->cboType->setListIndex(2);
        type(f->txtProxy, QStringLiteral("A"));
        type(f->txtUser, QStringLiteral("bob"));
        // Going back to index 0 after typing clears the typed "A" and "bob". It disables every box
        // and the labels, leaving only the type label enabled.
        f->cboType->setListIndex(0);
        for (QLineEdit* e : boxes(f)) {
            EXPECT_TRUE(e->text().isEmpty());
            EXPECT_FALSE(e->isEnabled());
        }
        EXPECT_FALSE(f->lblHTTP->isEnabled());
        EXPECT_FALSE(f->lblPswd->isEnabled());
        EXPECT_TRUE(f->lblType->isEnabled());
    });
    db::Rows r = rows();
    ASSERT_EQ(r.size(), 1);
    EXPECT_EQ(r[0].integer(1), 0);
    // Columns 2 to 5 are server, Port, user and pswd, and all are saved empty after "None".
    for (int c = 2; c <= 5; ++c) EXPECT_EQ(r[0].text(c), QString());
    EXPECT_EQ(view.proxyServerHTTP(), QString());
    EXPECT_EQ(view.proxyPortHTTP(), 0);

    // Values saved with no kind chosen show again, in disabled boxes under "None".
    MainDb.exec(QStringLiteral("UPDATE web SET server = ?, Port = ?, \"user\" = ?"),
                {QStringLiteral("A\t\t"), QStringLiteral("80\t\t"), QStringLiteral("  bob  ")});
    // The row keeps proxyType 0 from the save above. Stored values are shown split at the tab and
    // trimmed, so "  bob  " becomes "bob", yet the view still gets no proxy.
    edit([&](frmWebOptions* f) {
        EXPECT_EQ(f->cboType->text(), QStringLiteral("None"));
        EXPECT_EQ(f->txtProxy->text(), QStringLiteral("A"));
        EXPECT_EQ(f->txtPort->text(), QStringLiteral("80"));
        EXPECT_EQ(f->txtUser->text(), QStringLiteral("bob"));
        EXPECT_FALSE(f->txtProxy->isEnabled());
    });
    EXPECT_EQ(view.proxyServerHTTP(), QString());
}

TEST_F(WebOptionsTest, ThePasswordIsNeverShownAndKeptUntilChanged) {
    MainDb.exec(QStringLiteral("INSERT INTO web (User_ID, proxyType, server, Port, \"user\", pswd) "
                               "VALUES (?, 2, 'A\t\t', '80\t\t', 'bob', 's3cret')"),
                {QString::number(athlete)});
    edit([&](frmWebOptions* f) {
        EXPECT_EQ(f->txtPswd->echoMode(), QLineEdit::Password);
        // The box holds at most 12 characters, which is why the 16-digit entry below is saved as
        // its first 12.
        EXPECT_EQ(f->txtPswd->maxLength(), 12);
        EXPECT_FALSE(f->txtPswd->text().isEmpty());  // a password is there...
        EXPECT_FALSE(f->txtPswd->text().contains(QStringLiteral("s3cret")));  // ...but not in the box
        EXPECT_EQ(f->txtPswd->displayText().count(QStringLiteral("s")), 0);
        saveShot(f, QStringLiteral("frmWebOptions_socks5"));
    });
    // Closing without touching the box keeps the stored password as it was.
    EXPECT_EQ(rows()[0].text(5), QStringLiteral("s3cret"));

    // Typing replaces the stored password rather than adding to what the box showed.
    edit([&](frmWebOptions* f) { type(f->txtPswd, QStringLiteral("n3w")); });
    EXPECT_EQ(rows()[0].text(5), QStringLiteral("n3w"));

    // One backspace empties the box, and an empty box is saved as an empty password.
    edit([&](frmWebOptions* f) { QTest::keyClick(f->txtPswd, Qt::Key_Backspace); });
    EXPECT_EQ(rows()[0].text(5), QString());

    edit([&](frmWebOptions* f) { type(f->txtPswd, QStringLiteral("1234567890123456")); });
    EXPECT_EQ(rows()[0].text(5), QStringLiteral("123456789012"));
}

TEST_F(WebOptionsTest, SettingsBelongToTheSignedInAthleteOnly) {
    edit([&](frmWebOptions* f) {
        f->cboType->setListIndex(2);
        type(f->txtProxy, QStringLiteral("ann.proxy"));
        type(f->txtPort, QStringLiteral("81"));
    });
    const qint64 other = addAthlete(QStringLiteral("Bea"));
    signIn(other);
    // The view's server is cleared so the check below shows the proxy came from Bea's save, not
    // Ann's.
    view.setProxyServerHTTP(QString());
    edit([&](frmWebOptions* f) {
        // Bea has no row yet, so Ann's settings do not show: no kind is chosen and the boxes are
        // empty.
        EXPECT_EQ(f->cboType->listIndex(), -1);
        EXPECT_TRUE(f->txtProxy->text().isEmpty());
        f->cboType->setListIndex(1);
        type(f->txtProxy, QStringLiteral("bea.proxy"));
        type(f->txtPort, QStringLiteral("82"));
    });
    EXPECT_EQ(view.proxyServerHTTP(), QStringLiteral("bea.proxy"));
    const db::Rows r = rows();
    // There is one row per athlete, each with its own server string, and Ann's comes first.
    ASSERT_EQ(r.size(), 2);
    EXPECT_EQ(r[0].text(2), QStringLiteral("ann.proxy\t\t"));
    EXPECT_EQ(r[1].text(2), QStringLiteral("bea.proxy\t\t"));

    // Nobody signed in: nothing is read or written.
    CurrentUserID.clear();
    edit([&](frmWebOptions* f) { type(f->txtProxy, QStringLiteral("x")); });
    EXPECT_EQ(rows().size(), 2);
}
