#include "localservers.h"

#include <QFileInfo>
#include <QStandardPaths>

namespace {

const char* FtpScript = R"PY(
import sys
from pyftpdlib.authorizers import DummyAuthorizer
from pyftpdlib.handlers import FTPHandler
from pyftpdlib.servers import FTPServer
root = sys.argv[1]
auth = DummyAuthorizer()
auth.add_anonymous(root, perm="elrw")
rest = sys.argv[2:]
for i in range(0, len(rest) - 1, 2):
    auth.add_user(rest[i], rest[i + 1], root, perm="elrw")
class Handler(FTPHandler):
    authorizer = auth
    auth_failed_timeout = 0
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
        send()
    def do_GET(self):
        self.serve(super().do_GET)
    def do_HEAD(self):
        self.serve(super().do_HEAD)
server = http.server.ThreadingHTTPServer(("127.0.0.1", 0), functools.partial(Handler, directory=root))
print("PORT", server.server_address[1], flush=True)
server.serve_forever()
)PY";

}  // namespace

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

LocalServer::~LocalServer() { stop(); }

bool LocalServer::running() const { return process_ && process_->state() == QProcess::Running; }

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
    stop();
    if (python.isEmpty()) {
        error_ = QStringLiteral("python3 not found");
        return false;
    }
    process_ = std::make_unique<QProcess>();
    process_->setProcessChannelMode(QProcess::SeparateChannels);
    process_->start(python, QStringList{QStringLiteral("-c"), script} + args);
    if (!process_->waitForStarted(10000)) {
        error_ = process_->errorString();
        return false;
    }
    // The script prints "PORT n" once it listens.
    QByteArray out;
    while (!out.contains('\n')) {
        if (!process_->waitForReadyRead(15000)) {
            error_ = QStringLiteral("server did not start: ") + QString::fromUtf8(process_->readAllStandardError());
            stop();
            return false;
        }
        out += process_->readAllStandardOutput();
    }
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
    QStringList args{root};
    for (const auto& [name, password] : users_) args << name << password;
    return launch(pythonForFtp(), QString::fromUtf8(FtpScript), args);
}

bool LocalHttpServer::start(const QString& root) {
    requests_.clear();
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
