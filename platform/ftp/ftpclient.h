#pragma once
// FTP client on libcurl: log in, ask whether a file exists on the server,
// upload a file under a name, and a status text for the window that shows it.
//
// TLS is used when the server offers it (and its certificate must then check
// out). A login other than the anonymous one ("anonymous" or "ftp") requires
// TLS: when the server does not offer it, nothing is sent and the error says
// so, since the password would otherwise cross the network as plain text. The login may pass a firewall: a SOCKS 4 or SOCKS 5 proxy, or an FTP
// proxy that takes "user@host" as its user name ("Proxy USER"). The other
// classic firewall kinds are refused with a clear message.
//
// Passwords are sent only to the server or the proxy; they never appear in the
// status text, in error texts or in any log.
//
// Every call runs to its end before it returns (the caller shows the busy
// pointer); signals arrive on the calling thread while the call runs.

#include <QObject>
#include <QString>

namespace ftp {

// Firewall kinds in the order of the connection settings' list.
enum Firewall : int {
    FirewallNone = 0,
    FirewallSocks4 = 1,
    FirewallSocks5 = 2,
    FirewallProxyUser = 3,
    FirewallProxySite = 4,
    FirewallProxyProxy = 5,
    FirewallProxyOpen = 6,
    FirewallPipe = 7,
};
// "None", "Socks 4", "Socks 5", "Proxy USER", "Proxy SITE", "Proxy PROXY", "Proxy OPEN", "Pipe".
QString firewallName(int kind);
// True for the kinds this client can pass.
bool firewallSupported(int kind);

enum class Check { Exists, Missing, Failed };

class Client : public QObject {
    Q_OBJECT
public:
    explicit Client(QObject* parent = nullptr);
    ~Client() override;

    // The server and the login.
    void setHostName(const QString& host) { host_ = host.trimmed(); }
    QString hostName() const { return host_; }
    void setPort(int port) { port_ = port; }  // 0: the FTP port 21
    int port() const { return port_; }
    void setUserName(const QString& user) { user_ = user; }
    QString userName() const { return user_; }
    void setPassword(const QString& password) { password_ = password; }
    // Folder below the login folder that names refer to ("" the login folder itself).
    void setRemoteFolder(const QString& folder) { folder_ = folder; }
    // Certificates (a PEM file) that a server's certificate is checked against
    // instead of the system's, for a server with a certificate of its own.
    void setTrustedCertificates(const QString& pemFile) { caFile_ = pemFile; }

    // The firewall between us and the server.
    void setFirewallType(int kind) { firewall_ = kind; }
    int firewallType() const { return firewall_; }
    void setFirewallHost(const QString& host) { fwHost_ = host.trimmed(); }
    void setFirewallPort(int port) { fwPort_ = port; }
    void setFirewallUser(const QString& user) { fwUser_ = user; }
    void setFirewallPassword(const QString& password) { fwPassword_ = password; }

    // Seconds to wait for the connection and for each answer of the server.
    void setTimeout(int seconds) { timeout_ = seconds; }

    // Logs in. False when the connection or the login failed (see lastError()).
    bool connectToServer();
    // Closes the connection (if any); settings stay.
    void disconnectFromServer();
    bool isConnected() const { return connected_; }

    // Whether the server holds a file of that name in the remote folder: by
    // its size (SIZE), or by a listing of the name (NLST) from a server that
    // gives no sizes. Failed (with lastError()) when the server could not be
    // asked or answers neither; a failure never counts as an existing file.
    Check remoteFileExists(const QString& name);
    // Sends a local file under `remoteName`. True only once the server gives
    // the file's size as that of the local file. False with lastError() on
    // failure; what the server took in of the file is then removed when the
    // server allows it (lastError() says whether it was).
    bool upload(const QString& localFile, const QString& remoteName);

    QString statusText() const { return status_; }
    // What went wrong last, with the server's own reply when it gave one.
    QString lastError() const { return error_; }
    // The last reply line of the server ("226 Transfer complete.").
    QString lastReply() const { return reply_; }

signals:
    // Each reply line of the server.
    void message(const QString& text);
    // A failure, with its description.
    void error(const QString& text);
    // statusText() changed.
    void statusChanged();

private:
    struct Request;
    bool perform(Request& request);
    Check ask(const QString& name, QString* why);
    QString removeIncomplete(const QString& name);
    QString serverSaid(const Request& request) const;
    bool validName(const QString& name);
    QString urlFor(const QString& name) const;
    void setStatus(const QString& text);
    void setError(const QString& text);

    void* curl_ = nullptr;  // CURL*, kept between calls so the login is reused
    QString host_;
    int port_ = 0;
    QString user_;
    QString password_;
    QString folder_;
    QString caFile_;
    int firewall_ = FirewallNone;
    QString fwHost_;
    int fwPort_ = 0;
    QString fwUser_;
    QString fwPassword_;
    int timeout_ = 30;
    bool connected_ = false;
    QString status_;
    QString error_;
    QString reply_;
};

}  // namespace ftp
