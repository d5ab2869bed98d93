/*
 * Starts each test server as a python process running a script held here as text, with its
 * settings passed as command-line arguments. launch() is shared by both servers: it replaces any
 * earlier process, reads the port from the first line the script prints, and leaves the process
 * running until stop() or destruction. After that, the servers print one line per command or
 * request. commands(), logins() and requests() gather these lines into lists that only the next
 * start() clears.
 */
#include "localservers.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace {

// Arguments arrive in the order start() builds them: root, TLS folder, permissions, cut, drop,
// record, refused names, then name and password pairs. Empty text counts as off, and -1 turns cut
// or drop off. The upload wrapper keeps only the bytes below cut: with cut 100 and 64-byte chunks,
// it keeps 64, then 36, then none. A chunk that crosses drop schedules closing the data connection
// with a 226 reply. Port 0 lets the system choose a free port.
const char* FtpScript = R"PY(
import os, sys
from pyftpdlib.authorizers import DummyAuthorizer
from pyftpdlib.servers import FTPServer
root, tls, perm, cut, drop, record, refused = sys.argv[1:8]
cut, drop = int(cut), int(drop)
auth = DummyAuthorizer()
auth.add_anonymous(root, perm=perm)
rest = sys.argv[8:]
for i in range(0, len(rest) - 1, 2):
    auth.add_user(rest[i], rest[i + 1], root, perm=perm)
if tls:
    # pyftpdlib's own TLS handler as it comes, with a self-signed certificate
    # for 127.0.0.1 that the client is given to trust.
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
else:
    from pyftpdlib.handlers import FTPHandler as Base
data = Base.dtp_handler
if cut >= 0 or drop >= 0:
    # A faulty server: it keeps only the first bytes of an upload, or drops
    # the data connection after them, and reports the upload complete.
    from pyftpdlib.log import logger
    class Data(data):
        def enable_receiving(self, type, cmd):
            super().enable_receiving(type, cmd)
            convert, received = self._data_wrapper, [0]
            def wrap(chunk):
                chunk = convert(chunk) if convert else chunk
                before = received[0]
                received[0] += len(chunk)
                if drop >= 0 and before < drop <= received[0]:
                    self.ioloop.call_later(0, self.drop)
                return chunk[:max(cut - before, 0)] if cut >= 0 else chunk
            self._data_wrapper = wrap
        def drop(self):
            if not self._closed:
                self._resp = ("226 Transfer complete.", logger.debug)
                self.close()
    data = Data
class Handler(Base):
    dtp_handler = data
    authorizer = auth
    auth_failed_timeout = 0
    def pre_process_command(self, line, cmd, arg):
        if record:
            print("CMD", cmd, arg if cmd == "USER" else "", flush=True)
        return super().pre_process_command(line, cmd, arg)
# An older or pared-down server: these commands are not implemented.
for name in refused.split():
    setattr(Handler, "ftp_" + name, lambda self, *args: self.respond("502 Command not implemented."))
server = FTPServer(("127.0.0.1", 0), Handler)
print("PORT", server.address[1], flush=True)
server.serve_forever()
)PY";

const char* HttpScript = R"PY(
import sys, functools, http.server, urllib.parse
root = sys.argv[1]
class Handler(http.server.SimpleHTTPRequestHandler):
    def log_message(self, *args):
        pass
    def serve(self, send):
        print("REQUEST", self.path, flush=True)
        if self.path.startswith("http://") or self.path.startswith("https://"):
            parts = urllib.parse.urlsplit(self.path)
            self.path = urllib.parse.urlunsplit(("", "", parts.path or "/", parts.query, ""))
        if self.path.endswith("?nolength"):
            self.path = self.path[:-len("?nolength")]
            send = self.send_without_length
        send()
    def send_without_length(self):
        try:
            with open(self.translate_path(self.path), "rb") as f:
                data = f.read()
        except OSError:
            self.send_error(404)
            return
        self.send_response(200)
        self.send_header("Content-Type", "text/html")
        self.end_headers()
        if self.command != "HEAD":
            self.wfile.write(data)
        self.close_connection = True
    def do_GET(self):
        self.serve(super().do_GET)
    def do_HEAD(self):
        self.serve(super().do_HEAD)
server = http.server.ThreadingHTTPServer(("127.0.0.1", 0), functools.partial(Handler, directory=root))
print("PORT", server.server_address[1], flush=True)
server.serve_forever()
)PY";

}  // namespace

// The system python counts only if importing pyftpdlib exits normally with code 0 within ten
// seconds. Otherwise the first python3 on the search path is taken without probing it, and if
// there is none the result is the empty text.
QString pythonForFtp() {
    const QString system = QStringLiteral("/usr/bin/python3");
    if (QFileInfo(system).isExecutable()) {
        QProcess probe;
        probe.start(system, {QStringLiteral("-c"), QStringLiteral("import pyftpdlib")});
        if (probe.waitForFinished(10000) && probe.exitStatus() == QProcess::NormalExit && probe.exitCode() == 0)
            return system;
    }
    return QStandardPaths::findExecutable(QStringLiteral("python3"));
}

// There is no fallback here: if the interpreter cannot start, waitForFinished returns false and
// the result is empty.
QString pythonWith(const QString& module) {
    const QString python = QStringLiteral("/usr/bin/python3");
    QProcess probe;
    probe.start(python, {QStringLiteral("-c"), QStringLiteral("import ") + module});
    return probe.waitForFinished(30000) && probe.exitStatus() == QProcess::NormalExit && probe.exitCode() == 0
               ? python
               : QString();
}

LocalServer::~LocalServer() { stop(); }

bool LocalServer::running() const { return process_ && process_->state() == QProcess::Running; }

// Asks the process to end and kills it after five seconds; with no process it returns at once.
// Resetting the pointer and the port makes running() false and port() 0.
void LocalServer::stop() {
    if (!process_) return;
    if (process_->state() != QProcess::NotRunning) {
        process_->terminate();
        if (!process_->waitForFinished(5000)) {
            process_->kill();
            process_->waitForFinished(5000);
        }
    }
    process_.reset();
    port_ = 0;
}

bool LocalServer::launch(const QString& python, const QString& script, const QStringList& args) {
    // Stopping first lets the same server object be started again.
    stop();
    if (python.isEmpty()) {
        error_ = QStringLiteral("python3 not found");
        return false;
    }
    process_ = std::make_unique<QProcess>();
    // Standard error is kept apart, so warnings cannot break the "PORT n" line and can go into the
    // error text instead.
    process_->setProcessChannelMode(QProcess::SeparateChannels);
    process_->start(python, QStringList{QStringLiteral("-c"), script} + args);
    if (!process_->waitForStarted(10000)) {
        error_ = process_->errorString();
        return false;
    }
    // The script prints "PORT n" once it listens.
    QByteArray out;
    // Output may arrive in pieces, so it is gathered until a newline appears; each wait allows
    // fifteen seconds.
    while (!out.contains('\n')) {
        if (!process_->waitForReadyRead(15000)) {
            error_ = QStringLiteral("server did not start: ") + QString::fromUtf8(process_->readAllStandardError());
            stop();
            return false;
        }
        out += process_->readAllStandardOutput();
    }
    // Only the first line counts: "PORT 43210" gives 43210, while any other shape or a non-number
    // gives 0 and fails.
    const QList<QByteArray> parts = out.left(out.indexOf('\n')).trimmed().split(' ');
    port_ = parts.size() == 2 && parts[0] == "PORT" ? parts[1].toInt() : 0;
    if (port_ <= 0) {
        error_ = QStringLiteral("unexpected server output: ") + QString::fromUtf8(out);
        stop();
        return false;
    }
    return true;
}

bool LocalFtpServer::start(const QString& root) {
    commands_.clear();
    // This order must match the script's unpacking. An unset TLS folder and a false record flag
    // travel as empty text, and the refused names travel as one space-separated argument.
    QStringList args{root,
                     tlsFolder_,
                     perm_,
                     QString::number(cut_),
                     QString::number(drop_),
                     record_ ? QStringLiteral("1") : QString(),
                     refused_.join(u' ')};
    // Added users follow as name and password arguments, which the script reads in pairs.
    for (const auto& [name, password] : users_) args << name << password;
    return launch(pythonForFtp(), QString::fromUtf8(FtpScript), args);
}

QString LocalFtpServer::certificate() const {
    return tlsFolder_.isEmpty() ? QString() : QDir(tlsFolder_).filePath(QStringLiteral("cert.pem"));
}

// Waits up to 200 ms for output and appends the text of each "CMD" line to commands_. The names
// returned are the first word of each line, so the user name after USER is left out.
QStringList LocalFtpServer::commands() {
    if (process_) {
        process_->waitForReadyRead(200);
        for (const QString& line : QString::fromUtf8(process_->readAllStandardOutput()).split(u'\n'))
            if (line.startsWith(QStringLiteral("CMD "))) commands_ << line.mid(4).trimmed();
    }
    QStringList names;
    for (const QString& c : commands_) names << c.section(u' ', 0, 0);
    return names;
}

// Refreshes commands_ through commands(), then takes the text after "USER " from each USER line.
QStringList LocalFtpServer::logins() {
    commands();
    QStringList users;
    for (const QString& c : commands_)
        if (c.startsWith(QStringLiteral("USER "))) users << c.mid(5);
    return users;
}

bool LocalHttpServer::start(const QString& root) {
    requests_.clear();
    // The HTTP script imports only the standard library, so no module is probed.
    return launch(QStandardPaths::findExecutable(QStringLiteral("python3")), QString::fromUtf8(HttpScript), {root});
}

QStringList LocalHttpServer::requests() {
    if (process_) {
        // The server writes a request's line before it answers, so the line of
        // every answer received is in the pipe, though the event loop may not
        // have read it yet: it is read here.
        while (process_->waitForReadyRead(0)) {
        }
        const QString text = QString::fromUtf8(process_->readAllStandardOutput());
        for (const QString& line : text.split(u'\n', Qt::SkipEmptyParts))
            if (line.startsWith(QStringLiteral("REQUEST "))) requests_ << line.mid(8).trimmed();
    }
    return requests_;
}
