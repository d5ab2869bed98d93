#include "platform/ftp/ftpclient.h"
#include "support/localservers.h"

#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

QByteArray bytesOf(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void put(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

// An FTP server that prints each command it receives (without its argument),
// optionally offering TLS with a certificate of its own made at start.
class RecordingFtpServer : public LocalServer {
public:
    bool start(const QString& root, const QString& user, const QString& password, const QString& tlsFolder) {
        static const char* script = R"PY(
import sys, os
from pyftpdlib.authorizers import DummyAuthorizer
from pyftpdlib.servers import FTPServer
root, user, password, tls = sys.argv[1:5]
auth = DummyAuthorizer()
auth.add_anonymous(root, perm="elrw")
auth.add_user(user, password, root, perm="elrw")
if tls:
    from OpenSSL import crypto
    from pyftpdlib.handlers import TLS_FTPHandler as Base
    key = crypto.PKey()
    key.generate_key(crypto.TYPE_RSA, 2048)
    cert = crypto.X509()
    cert.get_subject().CN = "127.0.0.1"
    cert.set_serial_number(1)
    cert.gmtime_adj_notBefore(-60)
    cert.gmtime_adj_notAfter(3600)
    cert.set_issuer(cert.get_subject())
    cert.set_pubkey(key)
    cert.add_extensions([crypto.X509Extension(b"subjectAltName", False, b"IP:127.0.0.1"),
                         crypto.X509Extension(b"basicConstraints", True, b"CA:TRUE")])
    cert.sign(key, "sha256")
    with open(os.path.join(tls, "cert.pem"), "wb") as f:
        f.write(crypto.dump_certificate(crypto.FILETYPE_PEM, cert))
    with open(os.path.join(tls, "key.pem"), "wb") as f:
        f.write(crypto.dump_privatekey(crypto.FILETYPE_PEM, key))
    Base.certfile = os.path.join(tls, "cert.pem")
    Base.keyfile = os.path.join(tls, "key.pem")
    from pyftpdlib.handlers import TLS_DTPHandler
    # A client may start TLS on a data connection before it sends the
    # transfer command; pyftpdlib would take that early traffic for a
    # dropped connection and close it.
    class Data(TLS_DTPHandler):
        def readable(self):
            if not self.receive and not self._initialized:
                return self._ssl_accepting or self._ssl_want_read
            return super().readable()
    Base.dtp_handler = Data
else:
    from pyftpdlib.handlers import FTPHandler as Base
class Handler(Base):
    authorizer = auth
    auth_failed_timeout = 0
    def pre_process_command(self, line, cmd, arg):
        print("CMD", cmd, flush=True)
        return super().pre_process_command(line, cmd, arg)
server = FTPServer(("127.0.0.1", 0), Handler)
print("PORT", server.address[1], flush=True)
server.serve_forever()
)PY";
        commands_.clear();
        return launch(pythonForFtp(), QString::fromUtf8(script), {root, user, password, tlsFolder});
    }
    // The commands received so far ("USER", "PASS", "AUTH", ...).
    QStringList commands() {
        if (process_) {
            process_->waitForReadyRead(200);
            for (const QString& line : QString::fromUtf8(process_->readAllStandardOutput()).split(u'\n'))
                if (line.startsWith(QStringLiteral("CMD "))) commands_ << line.mid(4).trimmed();
        }
        return commands_;
    }

private:
    QStringList commands_;
};

int closedPort() {
    QTcpServer s;
    s.listen(QHostAddress::LocalHost, 0);
    const int port = s.serverPort();
    s.close();
    return port;
}

class FtpTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(root.isValid() && local.isValid());
        put(QDir(root.path()).filePath("taken.htm"), "old content");
        server.addUser(QStringLiteral("anonymous@exchange.example"), QStringLiteral("athlete@example.com"));
        ASSERT_TRUE(server.start(root.path())) << server.error().toStdString();
        client.setHostName(QStringLiteral("127.0.0.1"));
        client.setPort(server.port());
        client.setUserName(QStringLiteral("anonymous"));
        client.setPassword(QStringLiteral("athlete@example.com"));
        client.setTimeout(10);
    }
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
    QSignalSpy status(&client, &ftp::Client::statusChanged);
    QSignalSpy replies(&client, &ftp::Client::message);
    ASSERT_TRUE(client.connectToServer()) << client.lastError().toStdString();
    EXPECT_TRUE(client.isConnected());
    EXPECT_TRUE(client.statusText().contains(QStringLiteral("Connected")));
    EXPECT_GT(replies.size(), 0);

    EXPECT_EQ(client.remoteFileExists(QStringLiteral("taken.htm")), ftp::Check::Exists);
    EXPECT_EQ(client.remoteFileExists(QStringLiteral("My Report.htm")), ftp::Check::Missing);
    EXPECT_TRUE(client.lastError().isEmpty());

    const QByteArray page = "<html>\r\n<body>Caf\xc3\xa9 " + QByteArray(70000, 'x') + "</body></html>\r\n";
    ASSERT_TRUE(client.upload(localFile("report.htm", page), QStringLiteral("My Report.htm")))
        << client.lastError().toStdString();
    EXPECT_EQ(bytesOf(remote("My Report.htm")), page);
    EXPECT_TRUE(client.statusText().contains(QStringLiteral("My Report.htm sent")));
    EXPECT_EQ(client.remoteFileExists(QStringLiteral("My Report.htm")), ftp::Check::Exists);
    EXPECT_GT(status.size(), 4);

    client.disconnectFromServer();
    EXPECT_FALSE(client.isConnected());
    EXPECT_EQ(client.statusText(), QStringLiteral("Disconnected"));
}

TEST_F(FtpTest, FailuresAreReportedAsFailuresWithTheServersWordsButNoPassword) {
    // A refused login: the server's reply is in the error, the password nowhere.
    // (The login is an anonymous one the server does not know.)
    client.setUserName(QStringLiteral("FTP"));
    client.setPassword(QStringLiteral("Pa55word!"));
    QSignalSpy errors(&client, &ftp::Client::error);
    EXPECT_FALSE(client.connectToServer());
    ASSERT_EQ(errors.size(), 1);
    EXPECT_TRUE(client.lastError().contains(QStringLiteral("530"))) << client.lastError().toStdString();
    EXPECT_FALSE(client.lastError().contains(QStringLiteral("Pa55word")));
    EXPECT_FALSE(client.statusText().contains(QStringLiteral("Pa55word")));
    EXPECT_EQ(client.remoteFileExists(QStringLiteral("taken.htm")), ftp::Check::Failed);

    // A stopped server is a failed check, never an existing file.
    client.setUserName(QStringLiteral("anonymous"));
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
        client.setFirewallType(kind);
        EXPECT_FALSE(client.connectToServer());
        EXPECT_TRUE(client.lastError().contains(u'"' + ftp::firewallName(kind) + u'"')) << client.lastError().toStdString();
        EXPECT_TRUE(client.lastError().contains(QStringLiteral("not supported")));
    }
    EXPECT_EQ(ftp::firewallName(ftp::FirewallProxyOpen), QStringLiteral("Proxy OPEN"));
}

// A login of one's own sends its password only over TLS.
TEST(FtpTls, ALoginOfOnesOwnNeedsAnEncryptedConnection) {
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
        RecordingFtpServer plain;
        ASSERT_TRUE(plain.start(root.path(), QStringLiteral("coach"), QStringLiteral("S3cret!pw"), QString()))
            << plain.error().toStdString();
        client.setPort(plain.port());
        EXPECT_FALSE(client.connectToServer());
        EXPECT_TRUE(client.lastError().contains(QStringLiteral("offers no encrypted connection (TLS)")))
            << client.lastError().toStdString();
        EXPECT_TRUE(client.lastError().contains(QStringLiteral("\"coach\"")));
        EXPECT_FALSE(client.lastError().contains(QStringLiteral("S3cret")));
        EXPECT_FALSE(client.upload(page, QStringLiteral("page.htm")));
        EXPECT_FALSE(QFile::exists(QDir(root.path()).filePath(QStringLiteral("page.htm"))));
        const QStringList commands = plain.commands();
        EXPECT_TRUE(commands.contains(QStringLiteral("AUTH"))) << commands.join(u' ').toStdString();
        EXPECT_FALSE(commands.contains(QStringLiteral("USER"))) << commands.join(u' ').toStdString();
        EXPECT_FALSE(commands.contains(QStringLiteral("PASS")));
        client.disconnectFromServer();

        // The anonymous login still goes through in the clear.
        ftp::Client anonymous;
        anonymous.setHostName(QStringLiteral("127.0.0.1"));
        anonymous.setPort(plain.port());
        anonymous.setUserName(QStringLiteral("anonymous"));
        anonymous.setPassword(QStringLiteral("athlete@example.com"));
        anonymous.setTimeout(10);
        EXPECT_TRUE(anonymous.upload(page, QStringLiteral("open.htm"))) << anonymous.lastError().toStdString();
    }

    // A server with TLS: the login, the check and the upload go through encrypted.
    RecordingFtpServer secure;
    ASSERT_TRUE(secure.start(root.path(), QStringLiteral("coach"), QStringLiteral("S3cret!pw"), tls.path()))
        << secure.error().toStdString();
    client.setPort(secure.port());
    client.setTrustedCertificates(QDir(tls.path()).filePath(QStringLiteral("cert.pem")));
    ASSERT_TRUE(client.connectToServer()) << client.lastError().toStdString();
    EXPECT_EQ(client.remoteFileExists(QStringLiteral("page.htm")), ftp::Check::Missing);
    ASSERT_TRUE(client.upload(page, QStringLiteral("page.htm"))) << client.lastError().toStdString();
    EXPECT_EQ(bytesOf(QDir(root.path()).filePath(QStringLiteral("page.htm"))), "<html>coach</html>");
    const QStringList commands = secure.commands();
    EXPECT_LT(commands.indexOf(QStringLiteral("AUTH")), commands.indexOf(QStringLiteral("USER")))
        << commands.join(u' ').toStdString();
    EXPECT_TRUE(commands.contains(QStringLiteral("PROT")));  // the data goes encrypted too
    client.disconnectFromServer();

    // A certificate that does not check out is a failure, not a fallback to plain text.
    ftp::Client untrusting;
    untrusting.setHostName(QStringLiteral("127.0.0.1"));
    untrusting.setPort(secure.port());
    untrusting.setUserName(QStringLiteral("coach"));
    untrusting.setPassword(QStringLiteral("S3cret!pw"));
    untrusting.setTimeout(10);
    EXPECT_FALSE(untrusting.connectToServer());
    EXPECT_FALSE(untrusting.lastError().contains(QStringLiteral("S3cret")));
}
