/*
 * Drives ftp::Client against LocalFtpServer instances that serve temporary folders. Each test sets
 * the client up through its setters, then calls connectToServer, remoteFileExists and upload. It
 * compares what the client reports (lastError, statusText, spied signals) with the files and the
 * command log the server leaves behind. FtpTest gives a started server that already holds
 * taken.htm, plus an anonymous login. The TLS, older-server and fault tests build their own
 * servers, so each case can switch on TLS, refused commands, cut storage or delete rights before
 * start is called.
 */
#include "platform/ftp/ftpclient.h"
#include "support/localservers.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Reads a whole file for comparison. A missing or unopenable file gives an empty array, so a
// comparison against expected content fails instead of throwing.
QByteArray bytesOf(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Overwrites the file with the bytes. ASSERT_TRUE inside a void helper returns only from this
// helper, so the calling test keeps running after a failed open.
void put(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

// The client logs in anonymously to a local server, trusting its certificate
// when it has one.
void logInAnonymously(ftp::Client& client, const LocalFtpServer& server) {
    // Loopback plus the server's own port. The timeout is in seconds, as the millisecond bound of
    // timeout * 1000 in the older-servers test assumes.
    client.setHostName(QStringLiteral("127.0.0.1"));
    client.setPort(server.port());
    client.setUserName(QStringLiteral("anonymous"));
    client.setPassword(QStringLiteral("athlete@example.com"));
    client.setTrustedCertificates(server.certificate());
    client.setTimeout(10);
}

// Binding to port 0 lets the system pick a free port, and closing releases it. A connection to the
// returned port is therefore expected to be refused.
int closedPort() {
    QTcpServer s;
    s.listen(QHostAddress::LocalHost, 0);
    const int port = s.serverPort();
    s.close();
    return port;
}

// Members are built in declaration order, so both folders exist before server and client. They are
// destroyed in reverse, so the client goes first, then the server, then the folders.
class FtpTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(root.isValid() && local.isValid());
        // Every fixture test starts with one name that exists on the server, so remoteFileExists
        // has both an Exists and a Missing case to tell apart.
        put(QDir(root.path()).filePath("taken.htm"), "old content");
        // This user@host name is the login the Proxy USER case produces: it combines the anonymous
        // user set by logInAnonymously with the host exchange.example.
        server.addUser(QStringLiteral("anonymous@exchange.example"), QStringLiteral("athlete@example.com"));
        // A server that cannot start stops the test, and its error text is printed as the reason.
        ASSERT_TRUE(server.start(root.path())) << server.error().toStdString();
        logInAnonymously(client, server);
    }
    // remote gives a path inside the served folder, for reading what the server stored. localFile
    // writes bytes into the local folder and returns the path to hand to upload.
    QString remote(const QString& name) const { return QDir(root.path()).filePath(name); }
    QString localFile(const QString& name, const QByteArray& bytes) {
        const QString path = QDir(local.path()).filePath(name);
        put(path, bytes);
        return path;
    }
    QTemporaryDir root, local;
    LocalFtpServer server;
    ftp::Client client;
};

}  // namespace

TEST_F(FtpTest, ChecksNamesAndUploadsANewFile) {
    // Spies count statusChanged and message signals. Connecting must bring at least one server
    // message, and the whole run must change the status more than four times.
    QSignalSpy status(&client, &ftp::Client::statusChanged);
    QSignalSpy replies(&client, &ftp::Client::message);
    ASSERT_TRUE(client.connectToServer()) << client.lastError().toStdString();
    EXPECT_TRUE(client.isConnected());
    EXPECT_TRUE(client.statusText().contains(QStringLiteral("Connected")));
    EXPECT_GT(replies.size(), 0);

    // The client names files relative to the served folder, so a bare name is enough here.
    EXPECT_EQ(client.remoteFileExists(QStringLiteral("taken.htm")), ftp::Check::Exists);
    EXPECT_EQ(client.remoteFileExists(QStringLiteral("My Report.htm")), ftp::Check::Missing);
    EXPECT_TRUE(client.lastError().isEmpty());

    // The page mixes CRLF line ends, a non-ASCII UTF-8 sequence and 70000 filler bytes. The
    // byte-for-byte comparison after upload then shows that nothing was converted on the way.
    const QByteArray page = "<html>\r\n<body>Caf\xc3\xa9 " + QByteArray(70000, 'x') + "</body></html>\r\n";
    ASSERT_TRUE(client.upload(localFile("report.htm", page), QStringLiteral("My Report.htm")))
        << client.lastError().toStdString();
    EXPECT_EQ(bytesOf(remote("My Report.htm")), page);
    EXPECT_TRUE(client.statusText().contains(QStringLiteral("My Report.htm sent")));
    // The name that read Missing before the upload now reads Exists, so the check reflects the
    // server's current folder.
    EXPECT_EQ(client.remoteFileExists(QStringLiteral("My Report.htm")), ftp::Check::Exists);
    EXPECT_GT(status.size(), 4);

    // After disconnecting, the status text is exactly "Disconnected", not merely containing it.
    client.disconnectFromServer();
    EXPECT_FALSE(client.isConnected());
    EXPECT_EQ(client.statusText(), QStringLiteral("Disconnected"));
}

TEST_F(FtpTest, FailuresAreReportedAsFailuresWithTheServersWordsButNoPassword) {
    // A refused login: the server's reply is in the error, the password nowhere.
    // (The login is an anonymous one the server does not know.)
    client.setUserName(QStringLiteral("FTP"));
    client.setPassword(QStringLiteral("Pa55word!"));
    // The refused login must raise the error signal exactly once. A duplicate emit would fail the
    // ASSERT_EQ.
    QSignalSpy errors(&client, &ftp::Client::error);
    EXPECT_FALSE(client.connectToServer());
    ASSERT_EQ(errors.size(), 1);
    // The 530 reply is the server's refusal, and the error must quote it. Neither lastError nor
    // statusText may contain the password.
    EXPECT_TRUE(client.lastError().contains(QStringLiteral("530"))) << client.lastError().toStdString();
    EXPECT_FALSE(client.lastError().contains(QStringLiteral("Pa55word")));
    EXPECT_FALSE(client.statusText().contains(QStringLiteral("Pa55word")));
    // With no login, the check must report Failed rather than Missing, so a refused session is
    // never taken as an empty folder.
    EXPECT_EQ(client.remoteFileExists(QStringLiteral("taken.htm")), ftp::Check::Failed);

    // A stopped server is a failed check, never an existing file.
    client.setUserName(QStringLiteral("anonymous"));
    // Stopping the server makes connect, the check and the upload all fail. The check still gives
    // Failed, and lastError is not empty.
    server.stop();
    EXPECT_FALSE(client.connectToServer());
    EXPECT_EQ(client.remoteFileExists(QStringLiteral("taken.htm")), ftp::Check::Failed);
    EXPECT_FALSE(client.lastError().isEmpty());
    EXPECT_FALSE(client.upload(localFile("a.htm", "a"), QStringLiteral("a.htm")));

    // Names that would leave the folder or break the command line are refused.
    for (const QString& bad : {QStringLiteral("../x.htm"), QStringLiteral("a\r\nDELE taken.htm"), QStringLiteral("")})
        EXPECT_EQ(client.remoteFileExists(bad), ftp::Check::Failed) << bad.toStdString();
}

TEST_F(FtpTest, FirewallKinds) {
    // "Proxy USER": the login goes to the FTP proxy as user@host; here the
    // local server plays the proxy for a host that does not resolve.
    client.setHostName(QStringLiteral("exchange.example"));
    client.setPort(0);
    client.setFirewallType(ftp::FirewallProxyUser);
    client.setFirewallHost(QStringLiteral("127.0.0.1"));
    client.setFirewallPort(server.port());
    ASSERT_TRUE(client.connectToServer()) << client.lastError().toStdString();
    // The uploaded bytes land in the served folder, which shows the proxied login and data
    // connection both worked.
    ASSERT_TRUE(client.upload(localFile("p.htm", "via proxy"), QStringLiteral("p.htm")));
    EXPECT_EQ(bytesOf(remote("p.htm")), "via proxy");
    client.disconnectFromServer();

    // SOCKS: the connection goes to the proxy (closed here), not to the server.
    client.setHostName(QStringLiteral("127.0.0.1"));
    client.setPort(server.port());
    for (int kind : {int(ftp::FirewallSocks4), int(ftp::FirewallSocks5)}) {
        client.setFirewallType(kind);
        const int proxyPort = closedPort();
        client.setFirewallPort(proxyPort);
        EXPECT_FALSE(client.connectToServer()) << kind;
        EXPECT_TRUE(client.lastError().contains(QString::number(proxyPort))) << client.lastError().toStdString();
    }

    // Kinds this client cannot pass are refused by name.
    for (int kind = ftp::FirewallProxySite; kind <= ftp::FirewallPipe; ++kind) {
        // The loop covers every integer from FirewallProxySite to FirewallPipe inclusive. Each
        // must be refused with its firewallName in double quotes and the words "not supported".
        client.setFirewallType(kind);
        EXPECT_FALSE(client.connectToServer());
        EXPECT_TRUE(client.lastError().contains(u'"' + ftp::firewallName(kind) + u'"')) << client.lastError().toStdString();
        EXPECT_TRUE(client.lastError().contains(QStringLiteral("not supported")));
    }
    // firewallName is also checked for a kind outside that loop, with its exact display text.
    EXPECT_EQ(ftp::firewallName(ftp::FirewallProxyOpen), QStringLiteral("Proxy OPEN"));
}

// A login of one's own sends its password only over TLS.
TEST(FtpTls, ALoginOfOnesOwnNeedsAnEncryptedConnection) {
    // root is served, local holds the page to send, and tls is the folder handed to useTls for the
    // secure server's material.
    QTemporaryDir root, local, tls;
    ASSERT_TRUE(root.isValid() && local.isValid() && tls.isValid());
    const QString page = QDir(local.path()).filePath(QStringLiteral("page.htm"));
    put(page, "<html>coach</html>");
    ftp::Client client;
    client.setHostName(QStringLiteral("127.0.0.1"));
    client.setUserName(QStringLiteral("coach"));
    client.setPassword(QStringLiteral("S3cret!pw"));
    client.setTimeout(10);

    // A server without TLS: refused before the login, with a message that says why.
    {
        // recordCommands lets the test read afterwards which FTP commands arrived, so it can tell
        // whether credentials were sent at all.
        LocalFtpServer plain;
        plain.addUser(QStringLiteral("coach"), QStringLiteral("S3cret!pw"));
        plain.recordCommands();
        ASSERT_TRUE(plain.start(root.path())) << plain.error().toStdString();
        client.setPort(plain.port());
        // For a named user the client tries AUTH first. When the server offers no TLS, the
        // connection fails before USER or PASS goes out, as the command log shows below.
        EXPECT_FALSE(client.connectToServer());
        EXPECT_TRUE(client.lastError().contains(QStringLiteral("offers no encrypted connection (TLS)")))
            << client.lastError().toStdString();
        // The error quotes the user name but never the password.
        EXPECT_TRUE(client.lastError().contains(QStringLiteral("\"coach\"")));
        EXPECT_FALSE(client.lastError().contains(QStringLiteral("S3cret")));
        EXPECT_FALSE(client.upload(page, QStringLiteral("page.htm")));
        // The failed upload must leave no file behind in the served folder.
        EXPECT_FALSE(QFile::exists(QDir(root.path()).filePath(QStringLiteral("page.htm"))));
        const QStringList commands = plain.commands();
        EXPECT_TRUE(commands.contains(QStringLiteral("AUTH"))) << commands.join(u' ').toStdString();
        EXPECT_FALSE(commands.contains(QStringLiteral("USER"))) << commands.join(u' ').toStdString();
        EXPECT_FALSE(commands.contains(QStringLiteral("PASS")));
        client.disconnectFromServer();

        // The anonymous login still goes through in the clear.
        ftp::Client anonymous;
        // A separate anonymous client on the same plain server may still upload. The TLS
        // requirement applies to named logins only.
        anonymous.setHostName(QStringLiteral("127.0.0.1"));
        anonymous.setPort(plain.port());
        anonymous.setUserName(QStringLiteral("anonymous"));
        anonymous.setPassword(QStringLiteral("athlete@example.com"));
        anonymous.setTimeout(10);
        EXPECT_TRUE(anonymous.upload(page, QStringLiteral("open.htm"))) << anonymous.lastError().toStdString();
    }

    // A server with TLS: the login, the check and the upload go through encrypted.
    LocalFtpServer secure;
    // The same user on a TLS server succeeds once the client trusts the server's certificate.
    secure.addUser(QStringLiteral("coach"), QStringLiteral("S3cret!pw"));
    secure.recordCommands();
    secure.useTls(tls.path());
    ASSERT_TRUE(secure.start(root.path())) << secure.error().toStdString();
    client.setPort(secure.port());
    client.setTrustedCertificates(secure.certificate());
    ASSERT_TRUE(client.connectToServer()) << client.lastError().toStdString();
    EXPECT_EQ(client.remoteFileExists(QStringLiteral("page.htm")), ftp::Check::Missing);
    ASSERT_TRUE(client.upload(page, QStringLiteral("page.htm"))) << client.lastError().toStdString();
    EXPECT_EQ(bytesOf(QDir(root.path()).filePath(QStringLiteral("page.htm"))), "<html>coach</html>");
    const QStringList commands = secure.commands();
    // AUTH must appear earlier in the log than USER, so the credentials travel only after
    // encryption is set up.
    EXPECT_LT(commands.indexOf(QStringLiteral("AUTH")), commands.indexOf(QStringLiteral("USER")))
        << commands.join(u' ').toStdString();
    EXPECT_TRUE(commands.contains(QStringLiteral("PROT")));  // the data goes encrypted too
    client.disconnectFromServer();

    // A wrong password: the login fails with the server's words, and nothing is sent.
    client.setPassword(QStringLiteral("Wr0ng!pw"));
    // A wrong password gives the server's 530 without the password text. The following upload
    // creates no file.
    EXPECT_FALSE(client.connectToServer());
    EXPECT_TRUE(client.lastError().contains(QStringLiteral("530"))) << client.lastError().toStdString();
    EXPECT_FALSE(client.lastError().contains(QStringLiteral("Wr0ng")));
    EXPECT_FALSE(client.upload(page, QStringLiteral("other.htm")));
    EXPECT_FALSE(QFile::exists(QDir(root.path()).filePath(QStringLiteral("other.htm"))));
    client.disconnectFromServer();

    // A certificate that does not check out is a failure, not a fallback to plain text.
    ftp::Client untrusting;
    // This client never calls setTrustedCertificates, so the server's certificate does not verify.
    // Connecting must fail outright, and the error must not contain the password.
    untrusting.setHostName(QStringLiteral("127.0.0.1"));
    untrusting.setPort(secure.port());
    untrusting.setUserName(QStringLiteral("coach"));
    untrusting.setPassword(QStringLiteral("S3cret!pw"));
    untrusting.setTimeout(10);
    EXPECT_FALSE(untrusting.connectToServer());
    EXPECT_FALSE(untrusting.lastError().contains(QStringLiteral("S3cret")));
}

// A page of several hundred kilobytes over TLS to pyftpdlib's own TLS server
// arrives whole, again and again on one login.
TEST(FtpTls, ALargePageArrivesWholeOverTls) {
    QTemporaryDir root, local, tls;
    ASSERT_TRUE(root.isValid() && local.isValid() && tls.isValid());
    LocalFtpServer server;
    server.useTls(tls.path());
    server.recordCommands();
    ASSERT_TRUE(server.start(root.path())) << server.error().toStdString();

    QByteArray page = "<html>\r\n<body>\r\n";
    // Interval lines are added until the page is at least 686780 bytes. Resize then pads with
    // spaces, or cuts, to 686784, and the 16-byte closing tag brings it to exactly 686800.
    for (int i = 0; page.size() < 686800 - 20; ++i) page += "<p>Interval " + QByteArray::number(i) + ": 400 m in 82 s</p>\r\n";
    page.resize(686800 - 16, ' ');
    page += "</body></html>\r\n";
    ASSERT_EQ(page.size(), 686800);
    const QString path = QDir(local.path()).filePath(QStringLiteral("page.htm"));
    put(path, page);

    ftp::Client client;
    // One login carries three uploads in a row. Each name must first read Missing, then arrive
    // identical in size and content.
    logInAnonymously(client, server);
    ASSERT_TRUE(client.connectToServer()) << client.lastError().toStdString();
    for (const QString& name : {QStringLiteral("Week 1.htm"), QStringLiteral("Week 2.htm"), QStringLiteral("Week 3.htm")}) {
        EXPECT_EQ(client.remoteFileExists(name), ftp::Check::Missing);
        EXPECT_TRUE(client.upload(path, name)) << name.toStdString() << ": " << client.lastError().toStdString();
        const QByteArray arrived = bytesOf(QDir(root.path()).filePath(name));
        EXPECT_EQ(arrived.size(), page.size()) << name.toStdString();
        EXPECT_TRUE(arrived == page) << name.toStdString();
    }
    // AUTH protects the control connection and PROT the data. Both must appear in the log.
    const QStringList commands = server.commands();
    EXPECT_TRUE(commands.contains(QStringLiteral("AUTH")) && commands.contains(QStringLiteral("PROT")))
        << commands.join(u' ').toStdString();
}

// Servers that leave out SIZE (older or pared-down ones), or NLST as well: a
// file is said to be there only when it is, and a server that gives neither
// answer is one that cannot tell, never one that has the file.
TEST(FtpOlderServers, TheCheckTellsThereNotThereAndCannotTellApart) {
    using ftp::Check;
    // Each case names the commands the server refuses, whether it uses TLS, and the check result
    // expected for an existing name and for a missing one.
    struct Case {
        const char* what;
        QStringList refused;
        bool tls;
        Check taken, missing;
    };
    // Refusing SIZE alone, with or without TLS, must still give Exists and Missing. Refusing both
    // SIZE and NLST leaves the client unable to tell, so both names give Failed.
    const Case cases[] = {
        {"stock", {}, false, Check::Exists, Check::Missing},
        {"no SIZE", {QStringLiteral("SIZE")}, false, Check::Exists, Check::Missing},
        {"no SIZE, TLS", {QStringLiteral("SIZE")}, true, Check::Exists, Check::Missing},
        {"neither SIZE nor NLST", {QStringLiteral("SIZE"), QStringLiteral("NLST")}, false, Check::Failed, Check::Failed},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QTemporaryDir root, tls;
        ASSERT_TRUE(root.isValid() && tls.isValid());
        put(QDir(root.path()).filePath(QStringLiteral("Upper Body.htm")), "taken");
        // Legs.htm.old exists so that Legs.htm, the start of its name, must still read as missing.
        // A prefix match would wrongly give Exists.
        put(QDir(root.path()).filePath(QStringLiteral("Legs.htm.old")), "a longer name");
        LocalFtpServer server;
        if (c.tls) server.useTls(tls.path());
        for (const QString& command : c.refused) server.refuse(command);
        ASSERT_TRUE(server.start(root.path())) << server.error().toStdString();
        ftp::Client client;
        logInAnonymously(client, server);
        // A check never waits out a data connection the server refused: such a
        // wait lasts the whole timeout, which no answer of a local server comes near.
        const int timeout = 30;
        client.setTimeout(timeout);
        ASSERT_TRUE(client.connectToServer()) << client.lastError().toStdString();

        // Each check is timed and must finish under the 30 s timeout, that is, under 30000 ms.
        const auto check = [&](const QString& name) {
            QElapsedTimer clock;
            clock.start();
            const Check answer = client.remoteFileExists(name);
            EXPECT_LT(clock.elapsed(), timeout * 1000) << name.toStdString();
            return answer;
        };
        EXPECT_EQ(check(QStringLiteral("Upper Body.htm")), c.taken) << client.lastError().toStdString();
        EXPECT_EQ(check(QStringLiteral("Legs.htm")), c.missing) << client.lastError().toStdString();
        // A non-ASCII name must be checked the same way as a plain one.
        EXPECT_EQ(check(QStringLiteral("Caf\u00e9 Run.htm")), c.missing);
        // When the check fails, lastError names the file and carries the 502 reply to the refused
        // command. A check that answers leaves lastError empty.
        if (c.missing == Check::Failed) {
            EXPECT_TRUE(client.lastError().contains(QStringLiteral("Caf\u00e9 Run.htm"))) << client.lastError().toStdString();
            EXPECT_TRUE(client.lastError().contains(QStringLiteral("502"))) << client.lastError().toStdString();
        } else {
            EXPECT_TRUE(client.lastError().isEmpty()) << client.lastError().toStdString();
        }
    }
}

// An upload the server did not take in whole is a failure, whatever the server
// says of it, and what arrived is removed so that the name is free again,
// when the server allows it.
TEST(FtpFaults, AnUploadThatArrivesCutIsAFailureAndWhatArrivedIsRemoved) {
    // keep and drop use -1 for "not set": the server setup only calls keepOnly or dropDataAfter
    // for values of 0 or more. givesSizes defaults to true, so only the last two cases turn it
    // off.
    struct Case {
        const char* what;
        bool tls;
        qint64 keep, drop;
        bool mayDelete;
        bool givesSizes = true;
    };
    const Case cases[] = {
        {"keeps part, plain", false, 100000, -1, true},
        {"keeps part, TLS", true, 100000, -1, true},
        {"drops the data connection, plain", false, -1, 100000, true},
        {"drops the data connection, TLS", true, -1, 100000, true},
        {"keeps part and may not delete", false, 100000, -1, false},
        // All of it arrives, but the server cannot say so.
        {"gives no sizes", false, -1, -1, true, false},
        {"gives no sizes and may not delete", false, -1, -1, false, false},
    };
    // The page is 400000 bytes with a newline every 100 bytes, 4000 in all. A transfer that
    // converted line ends would therefore change the size.
    QByteArray page(400000, 'x');
    for (int i = 0; i < page.size(); i += 100) page[i] = '\n';
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QTemporaryDir root, local, tls;
        ASSERT_TRUE(root.isValid() && local.isValid() && tls.isValid());
        const QString path = QDir(local.path()).filePath(QStringLiteral("page.htm"));
        put(path, page);
        LocalFtpServer server;
        if (c.tls) server.useTls(tls.path());
        // Every fault is configured before start, so it is in force for the whole session.
        if (c.mayDelete) server.allowDelete();
        if (c.keep >= 0) server.keepOnly(c.keep);
        if (c.drop >= 0) server.dropDataAfter(c.drop);
        if (!c.givesSizes) server.refuse(QStringLiteral("SIZE"));
        ASSERT_TRUE(server.start(root.path())) << server.error().toStdString();

        ftp::Client client;
        logInAnonymously(client, server);
        QSignalSpy errors(&client, &ftp::Client::error);
        // Every case must fail the upload and emit exactly one error that names page.htm, even
        // where all bytes arrived.
        EXPECT_FALSE(client.upload(path, QStringLiteral("page.htm")));
        ASSERT_EQ(errors.size(), 1);
        const QString error = client.lastError();
        EXPECT_TRUE(error.contains(QStringLiteral("page.htm"))) << error.toStdString();
        const QString remote = QDir(root.path()).filePath(QStringLiteral("page.htm"));
        // Where deletion is allowed, the partial file is gone and the error ends with the removal
        // sentence. Otherwise the file stays, and the error quotes the server's 550 without
        // claiming anything was kept.
        if (c.mayDelete) {
            EXPECT_FALSE(QFile::exists(remote));
            EXPECT_TRUE(error.endsWith(QStringLiteral("What arrived of it was removed from the server: nothing of it "
                                                      "was kept.")))
                << error.toStdString();
        } else {
            EXPECT_TRUE(QFile::exists(remote));
            if (c.keep >= 0) {
                EXPECT_LT(bytesOf(remote).size(), page.size());
            }
            EXPECT_FALSE(error.contains(QStringLiteral("kept"))) << error.toStdString();
            EXPECT_TRUE(error.contains(QStringLiteral("could not be removed from the server (the server said: 550")))
                << error.toStdString();
        }
        // With keepOnly(100000), the error starts with both byte counts: the 100000 that arrived
        // and the 400000 that were sent.
        if (c.keep >= 0) {
            EXPECT_TRUE(error.startsWith(QStringLiteral("Only 100000 of 400000 bytes of page.htm reached the server.")))
                << error.toStdString();
        }
        // With SIZE refused, a complete upload still counts as a failure, because its size cannot
        // be confirmed.
        if (!c.givesSizes) {
            EXPECT_TRUE(error.startsWith(QStringLiteral("The server does not tell the size of page.htm, so whether all "
                                                        "of it arrived cannot be checked.")))
                << error.toStdString();
        }
        // Whatever the fault, the status text ends as exactly "Sending page.htm failed".
        EXPECT_EQ(client.statusText(), QStringLiteral("Sending page.htm failed"));
    }
}
