#pragma once
// Servers that tests start on 127.0.0.1: an FTP server (pyftpdlib) and an HTTP
// server that also answers as an HTTP proxy. Each runs as a python process on a
// free port and is stopped when its object goes (or with stop()).

#include <QProcess>
#include <QString>
#include <QStringList>
#include <memory>
#include <utility>
#include <vector>

class LocalServer {
public:
    virtual ~LocalServer();
    int port() const { return port_; }
    bool running() const;
    void stop();
    // Why start() failed.
    QString error() const { return error_; }

protected:
    bool launch(const QString& python, const QString& script, const QStringList& args);
    std::unique_ptr<QProcess> process_;
    int port_ = 0;
    QString error_;
};

// FTP server: anonymous logins (any password) may list, read and store files
// in the root folder, but not delete or rename them; further users may be added.
class LocalFtpServer : public LocalServer {
public:
    void addUser(const QString& name, const QString& password) { users_.emplace_back(name, password); }
    // Offers TLS with pyftpdlib's own handler, unchanged, and a self-signed
    // certificate for 127.0.0.1 written to `folder` at start (certificate()).
    void useTls(const QString& folder) { tlsFolder_ = folder; }
    QString certificate() const;
    // Logins may delete files too.
    void allowDelete() { perm_ = QStringLiteral("elrwd"); }
    // A faulty server: keeps only the first `bytes` of each upload, yet
    // reports it complete.
    void keepOnly(qint64 bytes) { cut_ = bytes; }
    // A faulty server: drops the data connection once `bytes` of an upload
    // arrived (they stay in the file), yet reports it complete.
    void dropDataAfter(qint64 bytes) { drop_ = bytes; }
    // An older or pared-down server: answers `command` ("SIZE", "NLST")
    // with "502 Command not implemented.".
    void refuse(const QString& command) { refused_ << command; }
    // Prints each command it receives, for commands() and logins().
    void recordCommands() { record_ = true; }
    bool start(const QString& root);
    // The commands received so far, without their arguments ("USER", "PASS", "AUTH", ...).
    QStringList commands();
    // The user names of the logins received so far (never a password).
    QStringList logins();

private:
    std::vector<std::pair<QString, QString>> users_;
    QString tlsFolder_;
    QString perm_ = QStringLiteral("elrw");
    qint64 cut_ = -1;
    qint64 drop_ = -1;
    bool record_ = false;
    QStringList refused_;
    QStringList commands_;  // with the user name after USER
};

// HTTP server of a folder. A request for a full address ("GET http://host/x")
// is answered from the same folder, as a proxy would. A request whose query is
// "nolength" ("/x?nolength") gets the file without its length: the end of the
// connection ends it. Every request line is kept.
class LocalHttpServer : public LocalServer {
public:
    bool start(const QString& root);
    // The request paths received so far ("/page.htm", "http://host/page.htm").
    QStringList requests();

private:
    QStringList requests_;
};

// A python 3 that has pyftpdlib (the system one first).
QString pythonForFtp();
// The system python 3 when it has `module` (scripts/setup.sh installs the
// modules the tests read files with), else the empty text.
QString pythonWith(const QString& module);
