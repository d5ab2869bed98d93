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
    client.setUserName(QStringLiteral("nobody"));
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
