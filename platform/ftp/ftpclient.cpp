#include "platform/ftp/ftpclient.h"

#include <QFile>
#include <QLibrary>
#include <QStringList>
#include <QUrl>
#include <curl/curl.h>
#include <type_traits>

namespace ftp {

namespace {

const QStringList& firewallNames() {
    static const QStringList names = {QStringLiteral("None"),       QStringLiteral("Socks 4"),
                                      QStringLiteral("Socks 5"),    QStringLiteral("Proxy USER"),
                                      QStringLiteral("Proxy SITE"), QStringLiteral("Proxy PROXY"),
                                      QStringLiteral("Proxy OPEN"), QStringLiteral("Pipe")};
    return names;
}

// libcurl comes in with the first request to a server, not with the program:
// it brings a whole network stack (TLS, SSH, LDAP, Kerberos ...) that most
// starts never use. Its functions are looked up by name in the system's
// library; without it, a request fails as one that cannot start.
struct Curl {
    CURLcode (*globalInit)(long) = nullptr;
    CURL* (*easyInit)() = nullptr;
    void (*easyCleanup)(CURL*) = nullptr;
    void (*easyReset)(CURL*) = nullptr;
    CURLcode (*easySetopt)(CURL*, CURLoption, ...) = nullptr;
    CURLcode (*easyPerform)(CURL*) = nullptr;
    CURLcode (*easyGetinfo)(CURL*, CURLINFO, ...) = nullptr;
    const char* (*easyStrerror)(CURLcode) = nullptr;
};

const Curl& curl() {
    static const Curl loaded = [] {
        Curl api;
        QLibrary library(QStringLiteral("curl"), 4);  // stays loaded until the program ends
        if (!library.load()) return api;
        auto find = [&library](auto& function, const char* name) {
            function = reinterpret_cast<std::remove_reference_t<decltype(function)>>(library.resolve(name));
            return function != nullptr;
        };
        if (!find(api.globalInit, "curl_global_init") || !find(api.easyInit, "curl_easy_init") ||
            !find(api.easyCleanup, "curl_easy_cleanup") || !find(api.easyReset, "curl_easy_reset") ||
            !find(api.easySetopt, "curl_easy_setopt") || !find(api.easyPerform, "curl_easy_perform") ||
            !find(api.easyGetinfo, "curl_easy_getinfo") || !find(api.easyStrerror, "curl_easy_strerror"))
            return Curl();
        if (api.globalInit(CURL_GLOBAL_DEFAULT) != CURLE_OK) return Curl();
        return api;
    }();
    return loaded;
}

QString hostForUrl(const QString& host) {
    if (host.contains(u':') && !host.startsWith(u'[')) return u'[' + host + u']';
    return host;
}

bool hasControlCharacters(const QString& text) {
    for (const QChar c : text)
        if (c.category() == QChar::Other_Control) return true;
    return false;
}

// The server's reply lines as they arrive; what the client sends (the
// password among it) is never looked at.
int onDebug(CURL*, curl_infotype type, char* data, size_t size, void* user) {
    if (type != CURLINFO_HEADER_IN) return 0;
    auto* lines = static_cast<QStringList*>(user);
    const QString text = QString::fromUtf8(data, static_cast<qsizetype>(size));
    for (const QString& line : text.split(QStringLiteral("\n"), Qt::SkipEmptyParts)) {
        const QString l = line.trimmed();
        if (!l.isEmpty()) lines->append(l);
    }
    return 0;
}

size_t onRead(char* buffer, size_t size, size_t count, void* user) {
    auto* file = static_cast<QFile*>(user);
    const qint64 n = file->read(buffer, static_cast<qint64>(size * count));
    if (n < 0) return CURL_READFUNC_ABORT;
    return static_cast<size_t>(n);
}

size_t onWriteDiscard(char*, size_t size, size_t count, void*) { return size * count; }

// The anonymous logins of FTP: their password is only an e-mail address.
bool anonymousLogin(const QString& user) {
    const QString u = user.trimmed();
    return u.compare(QStringLiteral("anonymous"), Qt::CaseInsensitive) == 0 ||
           u.compare(QStringLiteral("ftp"), Qt::CaseInsensitive) == 0;
}

}  // namespace

QString firewallName(int kind) {
    return kind >= 0 && kind < firewallNames().size() ? firewallNames().at(kind) : QString::number(kind);
}

bool firewallSupported(int kind) {
    return kind == FirewallNone || kind == FirewallSocks4 || kind == FirewallSocks5 || kind == FirewallProxyUser;
}

struct Client::Request {
    QString url;
    bool noBody = false;
    QFile* upload = nullptr;
    CURLcode result = CURLE_OK;
    long responseCode = 0;
    curl_off_t uploaded = 0;
    QString curlError;
};

Client::Client(QObject* parent) : QObject(parent) {}

Client::~Client() {
    if (curl_) curl().easyCleanup(static_cast<CURL*>(curl_));
}

void Client::setStatus(const QString& text) {
    status_ = text;
    emit statusChanged();
}

void Client::setError(const QString& text) {
    error_ = text;
    emit error(text);
}

QString Client::urlFor(const QString& name) const {
    QString url = QStringLiteral("ftp://") + hostForUrl(firewall_ == FirewallProxyUser ? fwHost_ : host_);
    const int p = firewall_ == FirewallProxyUser ? fwPort_ : port_;
    if (p > 0 && p <= 65535) url += u':' + QString::number(p);
    url += u'/';
    for (const QString& part : folder_.split(u'/', Qt::SkipEmptyParts))
        url += QString::fromLatin1(QUrl::toPercentEncoding(part)) + u'/';
    url += QString::fromLatin1(QUrl::toPercentEncoding(name));
    return url;
}

bool Client::validName(const QString& name) {
    if (name.trimmed().isEmpty() || name.contains(u'/') || name.contains(u'\\') || hasControlCharacters(name) ||
        name == QStringLiteral(".") || name == QStringLiteral("..")) {
        setError(QStringLiteral("The name \"%1\" cannot be used on the server.").arg(name));
        return false;
    }
    return true;
}

bool Client::perform(Request& request) {
    error_.clear();
    if (!firewallSupported(firewall_)) {
        setError(QStringLiteral("The firewall type \"%1\" is not supported. Choose None, Socks 4, Socks 5 or "
                                "Proxy USER in the connection setup.")
                     .arg(firewallName(firewall_)));
        return false;
    }
    const bool viaProxyUser = firewall_ == FirewallProxyUser;
    if (host_.isEmpty() || (viaProxyUser && fwHost_.isEmpty()) ||
        ((firewall_ == FirewallSocks4 || firewall_ == FirewallSocks5) && fwHost_.isEmpty())) {
        setError(host_.isEmpty() ? QStringLiteral("No server is set.")
                                 : QStringLiteral("No firewall address is set in the connection setup."));
        return false;
    }
    const Curl& api = curl();
    if (!curl_ && api.easyInit) curl_ = api.easyInit();
    CURL* c = static_cast<CURL*>(curl_);
    if (!c) {
        setError(QStringLiteral("The network library could not be started."));
        return false;
    }
    // A reset keeps the open connection, so a login is reused by the next call.
    api.easyReset(c);

    char errorBuffer[CURL_ERROR_SIZE] = {};
    QStringList replies;
    const QByteArray url = request.url.toUtf8();
    QString login = user_;
    if (viaProxyUser) {
        // The proxy logs in to the real server for us: user@host[:port].
        login = user_ + u'@' + host_;
        if (port_ > 0 && port_ != 21) login += u':' + QString::number(port_);
    }
    const QByteArray user = login.toUtf8();
    const QByteArray password = password_.toUtf8();
    const QByteArray proxyHost = fwHost_.toUtf8();
    const QByteArray proxyUser = fwUser_.toUtf8();
    const QByteArray proxyPassword = fwPassword_.toUtf8();

    api.easySetopt(c, CURLOPT_URL, url.constData());
    api.easySetopt(c, CURLOPT_PROTOCOLS_STR, "ftp");
    api.easySetopt(c, CURLOPT_USERNAME, user.constData());
    api.easySetopt(c, CURLOPT_PASSWORD, password.constData());
    // A real login's password goes out only over TLS; an anonymous login uses
    // TLS when the server offers it.
    const bool needsTls = !anonymousLogin(user_);
    api.easySetopt(c, CURLOPT_USE_SSL, static_cast<long>(needsTls ? CURLUSESSL_ALL : CURLUSESSL_TRY));
    const QByteArray caFile = caFile_.toUtf8();
    if (!caFile_.isEmpty()) api.easySetopt(c, CURLOPT_CAINFO, caFile.constData());
    api.easySetopt(c, CURLOPT_NOSIGNAL, 1L);
    api.easySetopt(c, CURLOPT_CONNECTTIMEOUT, static_cast<long>(timeout_));
    api.easySetopt(c, CURLOPT_SERVER_RESPONSE_TIMEOUT, static_cast<long>(timeout_));
    api.easySetopt(c, CURLOPT_LOW_SPEED_LIMIT, 1L);
    api.easySetopt(c, CURLOPT_LOW_SPEED_TIME, static_cast<long>(timeout_));
    api.easySetopt(c, CURLOPT_ERRORBUFFER, errorBuffer);
    api.easySetopt(c, CURLOPT_VERBOSE, 1L);
    api.easySetopt(c, CURLOPT_DEBUGFUNCTION, onDebug);
    api.easySetopt(c, CURLOPT_DEBUGDATA, &replies);
    api.easySetopt(c, CURLOPT_WRITEFUNCTION, onWriteDiscard);
    api.easySetopt(c, CURLOPT_FTP_CREATE_MISSING_DIRS, static_cast<long>(CURLFTP_CREATE_DIR_NONE));

    if (firewall_ == FirewallSocks4 || firewall_ == FirewallSocks5) {
        api.easySetopt(c, CURLOPT_PROXY, proxyHost.constData());
        api.easySetopt(c, CURLOPT_PROXYPORT, static_cast<long>(fwPort_ > 0 && fwPort_ <= 65535 ? fwPort_ : 1080));
        api.easySetopt(c, CURLOPT_PROXYTYPE,
                         static_cast<long>(firewall_ == FirewallSocks4 ? CURLPROXY_SOCKS4 : CURLPROXY_SOCKS5_HOSTNAME));
        if (!fwUser_.isEmpty()) api.easySetopt(c, CURLOPT_PROXYUSERNAME, proxyUser.constData());
        if (!fwPassword_.isEmpty()) api.easySetopt(c, CURLOPT_PROXYPASSWORD, proxyPassword.constData());
    } else {
        // No proxy at all, whatever the environment says.
        api.easySetopt(c, CURLOPT_PROXY, "");
    }

    if (request.noBody) {
        api.easySetopt(c, CURLOPT_NOBODY, 1L);
        api.easySetopt(c, CURLOPT_FILETIME, 1L);
    }
    if (request.upload) {
        api.easySetopt(c, CURLOPT_UPLOAD, 1L);
        api.easySetopt(c, CURLOPT_READFUNCTION, onRead);
        api.easySetopt(c, CURLOPT_READDATA, request.upload);
        api.easySetopt(c, CURLOPT_INFILESIZE_LARGE, static_cast<curl_off_t>(request.upload->size()));
    }

    request.result = api.easyPerform(c);
    api.easyGetinfo(c, CURLINFO_RESPONSE_CODE, &request.responseCode);
    api.easyGetinfo(c, CURLINFO_SIZE_UPLOAD_T, &request.uploaded);
    request.curlError = QString::fromUtf8(errorBuffer).trimmed();
    if (request.curlError.isEmpty() && request.result != CURLE_OK)
        request.curlError = QString::fromUtf8(api.easyStrerror(request.result));
    // The option pointers die with this call.
    api.easySetopt(c, CURLOPT_ERRORBUFFER, nullptr);
    api.easySetopt(c, CURLOPT_DEBUGDATA, nullptr);

    for (const QString& line : replies) emit message(line);
    if (!replies.isEmpty()) reply_ = replies.last();
    if (request.result == CURLE_USE_SSL_FAILED) {
        setError(QStringLiteral("%1 offers no encrypted connection (TLS), so the login \"%2\" and its password were "
                                "not sent. Use a server that offers TLS, or the anonymous login.")
                     .arg(viaProxyUser ? fwHost_ : host_, user_));
    }
    return request.result == CURLE_OK;
}

bool Client::connectToServer() {
    setStatus(QStringLiteral("Connecting to %1").arg(host_));
    Request request;
    request.url = urlFor(QString());
    request.noBody = true;
    if (!perform(request)) {
        connected_ = false;
        if (error_.isEmpty()) {
            QString text = QStringLiteral("Could not connect to %1: %2").arg(host_, request.curlError);
            if (!reply_.isEmpty() && request.responseCode >= 400)
                text += QStringLiteral(" (the server said: %1)").arg(reply_);
            setError(text);
        }
        setStatus(QStringLiteral("Not connected"));
        return false;
    }
    connected_ = true;
    setStatus(QStringLiteral("Connected to %1").arg(host_));
    return true;
}

void Client::disconnectFromServer() {
    if (curl_) {
        curl().easyCleanup(static_cast<CURL*>(curl_));
        curl_ = nullptr;
    }
    const bool was = connected_;
    connected_ = false;
    if (was) setStatus(QStringLiteral("Disconnected"));
}

Check Client::remoteFileExists(const QString& name) {
    if (!validName(name)) return Check::Failed;
    setStatus(QStringLiteral("Looking for %1 on the server").arg(name));
    Request request;
    request.url = urlFor(name);
    request.noBody = true;
    if (perform(request)) {
        setStatus(QStringLiteral("%1 is on the server").arg(name));
        return Check::Exists;
    }
    if (request.result == CURLE_REMOTE_FILE_NOT_FOUND) {
        error_.clear();
        setStatus(QStringLiteral("%1 is not on the server").arg(name));
        return Check::Missing;
    }
    connected_ = false;
    if (error_.isEmpty()) {
        QString text = QStringLiteral("Could not ask %1 for %2: %3").arg(host_, name, request.curlError);
        if (!reply_.isEmpty() && request.responseCode >= 400)
            text += QStringLiteral(" (the server said: %1)").arg(reply_);
        setError(text);
    }
    setStatus(QStringLiteral("Not connected"));
    return Check::Failed;
}

bool Client::upload(const QString& localFile, const QString& remoteName) {
    if (!validName(remoteName)) return false;
    QFile file(localFile);
    if (!file.open(QIODevice::ReadOnly)) {
        setError(QStringLiteral("The file %1 cannot be read: %2").arg(localFile, file.errorString()));
        return false;
    }
    setStatus(QStringLiteral("Sending %1").arg(remoteName));
    Request request;
    request.url = urlFor(remoteName);
    request.upload = &file;
    const qint64 size = file.size();
    const bool ok = perform(request);
    if (!ok || request.uploaded != size) {
        if (error_.isEmpty()) {
            QString text = ok ? QStringLiteral("Only %1 of %2 bytes of %3 reached the server.")
                                    .arg(request.uploaded)
                                    .arg(size)
                                    .arg(remoteName)
                              : QStringLiteral("%1 could not be sent: %2").arg(remoteName, request.curlError);
            if (!reply_.isEmpty() && request.responseCode >= 400)
                text += QStringLiteral(" (the server said: %1)").arg(reply_);
            setError(text);
        }
        setStatus(QStringLiteral("Sending %1 failed").arg(remoteName));
        return false;
    }
    setStatus(QStringLiteral("%1 sent (%2 bytes)").arg(remoteName).arg(size));
    return true;
}

}  // namespace ftp
