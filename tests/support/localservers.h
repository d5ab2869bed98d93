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
    bool start(const QString& root);

private:
    std::vector<std::pair<QString, QString>> users_;
};

// HTTP server of a folder. A request for a full address ("GET http://host/x")
// is answered from the same folder, as a proxy would. Every request line is kept.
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
