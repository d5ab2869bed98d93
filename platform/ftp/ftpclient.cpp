#include "platform/ftp/ftpclient.h"

#include "platform/ftp/datarelay.h"
#include "platform/ftp/ftpanswers.h"

#include <QFile>
#include <QLibrary>
#include <QStringList>
#include <QUrl>
#include <curl/curl.h>
#include <cstring>
#include <memory>
#include <sys/socket.h>
#include <type_traits>
#include <vector>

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
    curl_slist* (*slistAppend)(curl_slist*, const char*) = nullptr;
    void (*slistFreeAll)(curl_slist*) = nullptr;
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
            !find(api.easyGetinfo, "curl_easy_getinfo") || !find(api.easyStrerror, "curl_easy_strerror") ||
            !find(api.slistAppend, "curl_slist_append") || !find(api.slistFreeAll, "curl_slist_free_all"))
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

size_t onRead(char* buffer, size_t size, size_t count, void* user) {
    auto* file = static_cast<QFile*>(user);
    const qint64 n = file->read(buffer, static_cast<qint64>(size * count));
    if (n < 0) return CURL_READFUNC_ABORT;
    return static_cast<size_t>(n);
}

size_t onWriteDiscard(char*, size_t size, size_t count, void*) { return size * count; }

// A listing of one name is a line or two (a server that ignores the name lists
// the whole folder); one that sends more than this is not answering the question.
constexpr qsizetype ListingLimit = 16 * 1024 * 1024;

size_t onWriteListing(char* data, size_t size, size_t count, void* user) {
    auto* listing = static_cast<QByteArray*>(user);
    const size_t n = size * count;
    if (listing->size() + static_cast<qsizetype>(n) > ListingLimit) return 0;  // ends the transfer as failed
    listing->append(data, static_cast<qsizetype>(n));
    return n;
}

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

namespace {

// What a request hears and opens while it runs.
struct Conversation {
    int timeout = 30;
    QStringList replies;
    bool dataConnectionNext = false;  // the server just gave the address of a data connection
    bool transferAccepted = false;    // the server answered a transfer command with "go ahead" (1xx)
    std::vector<std::unique_ptr<DataRelay>> relays;
    QString relayError;
};

// The server's reply lines as they arrive; what the client sends (the
// password among it) is never looked at.
int onDebug(CURL*, curl_infotype type, char* data, size_t size, void* user) {
    auto* conversation = static_cast<Conversation*>(user);
    if (type != CURLINFO_HEADER_IN || !conversation) return 0;
    for (const QString& l : replyLines(data, static_cast<qsizetype>(size))) {
        conversation->replies.append(l);
        // "227 Entering passive mode", "229 Entering extended passive mode":
        // the next connection libcurl opens is the data connection.
        conversation->dataConnectionNext = l.startsWith(QStringLiteral("227")) || l.startsWith(QStringLiteral("229"));
        const QChar kind = l.at(0);
        if (kind == u'1') conversation->transferAccepted = true;
        // The transfer command is answered, yes or no: the data connection may go ahead.
        if (kind == u'1' || kind == u'4' || kind == u'5')
            for (const auto& relay : conversation->relays) relay->release();
    }
    return 0;
}

// A data connection goes through a relay of our own (see datarelay.h); the
// control connection is an ordinary socket.
curl_socket_t onOpenSocket(void* user, curlsocktype purpose, curl_sockaddr* address) {
    auto* conversation = static_cast<Conversation*>(user);
    if (purpose != CURLSOCKTYPE_IPCXN || !conversation->dataConnectionNext)
        return ::socket(address->family, address->socktype | SOCK_CLOEXEC, address->protocol);
    QString error;
    auto relay = DataRelay::open(address->family, address->socktype, address->protocol, &address->addr,
                                 address->addrlen, conversation->timeout, &error);
    if (!relay) {
        conversation->relayError = error;
        return CURL_SOCKET_BAD;
    }
    // libcurl connects to the relay instead.
    address->family = AF_UNIX;
    address->socktype = SOCK_STREAM;
    address->protocol = 0;
    address->addrlen = relay->clientAddressLength();
    std::memcpy(&address->addr, relay->clientAddress(), relay->clientAddressLength());
    const int socket = relay->clientSocket();
    conversation->relays.push_back(std::move(relay));
    return socket;
}

}  // namespace

struct Client::Request {
    QString url;
    bool noBody = false;
    QString listName;             // lists this name of the folder (NLST) into `listing`
    QByteArray* listing = nullptr;
    QFile* upload = nullptr;
    QByteArray afterwards;  // an FTP command sent once the request is done
    CURLcode result = CURLE_OK;
    long responseCode = 0;
    curl_off_t uploaded = 0;
    curl_off_t size = -1;  // of the file asked for, when the server told it
    QString curlError;
    bool transferAccepted = false;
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
    Conversation conversation;
    conversation.timeout = timeout_;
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
    api.easySetopt(c, CURLOPT_DEBUGDATA, &conversation);
    api.easySetopt(c, CURLOPT_OPENSOCKETFUNCTION, onOpenSocket);
    api.easySetopt(c, CURLOPT_OPENSOCKETDATA, &conversation);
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
    // The name (checked by validName()) follows the command on its line.
    const QByteArray listCommand = QByteArrayLiteral("NLST ") + request.listName.toUtf8();
    if (request.listing) {
        api.easySetopt(c, CURLOPT_DIRLISTONLY, 1L);
        api.easySetopt(c, CURLOPT_CUSTOMREQUEST, listCommand.constData());
        api.easySetopt(c, CURLOPT_WRITEFUNCTION, onWriteListing);
        api.easySetopt(c, CURLOPT_WRITEDATA, request.listing);
    }
    if (request.upload) {
        api.easySetopt(c, CURLOPT_UPLOAD, 1L);
        api.easySetopt(c, CURLOPT_READFUNCTION, onRead);
        api.easySetopt(c, CURLOPT_READDATA, request.upload);
        api.easySetopt(c, CURLOPT_INFILESIZE_LARGE, static_cast<curl_off_t>(request.upload->size()));
    }
    curl_slist* afterwards = nullptr;
    if (!request.afterwards.isEmpty()) {
        afterwards = api.slistAppend(nullptr, request.afterwards.constData());
        api.easySetopt(c, CURLOPT_POSTQUOTE, afterwards);
    }

    request.result = api.easyPerform(c);
    api.easyGetinfo(c, CURLINFO_RESPONSE_CODE, &request.responseCode);
    api.easyGetinfo(c, CURLINFO_SIZE_UPLOAD_T, &request.uploaded);
    api.easyGetinfo(c, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &request.size);
    request.curlError = QString::fromUtf8(errorBuffer).trimmed();
    if (request.curlError.isEmpty() && request.result != CURLE_OK)
        request.curlError = QString::fromUtf8(api.easyStrerror(request.result));
    if (!conversation.relayError.isEmpty() && request.result != CURLE_OK)
        request.curlError += QStringLiteral(" (data connection: %1)").arg(conversation.relayError);
    request.transferAccepted = conversation.transferAccepted;
    // The option pointers die with this call.
    api.easySetopt(c, CURLOPT_ERRORBUFFER, nullptr);
    api.easySetopt(c, CURLOPT_DEBUGDATA, nullptr);
    api.easySetopt(c, CURLOPT_OPENSOCKETDATA, nullptr);
    api.easySetopt(c, CURLOPT_POSTQUOTE, nullptr);
    api.easySetopt(c, CURLOPT_WRITEDATA, nullptr);
    if (afterwards) api.slistFreeAll(afterwards);
    // libcurl has closed its end of every data connection; each relay ends
    // once the server has taken the last byte and closed its own.
    for (const auto& relay : conversation.relays) relay->finish();

    for (const QString& line : conversation.replies) emit message(line);
    if (!conversation.replies.isEmpty()) reply_ = conversation.replies.last();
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
            setError(QStringLiteral("Could not connect to %1: %2").arg(host_, request.curlError) + serverSaid(request));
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
    QString why;
    const Check found = ask(name, &why);
    switch (found) {
    case Check::Exists:
        setStatus(QStringLiteral("%1 is on the server").arg(name));
        break;
    case Check::Missing:
        setStatus(QStringLiteral("%1 is not on the server").arg(name));
        break;
    case Check::Failed:
        if (error_.isEmpty()) setError(why);
        setStatus(connected_ ? QStringLiteral("Cannot tell whether %1 is on the server").arg(name)
                             : QStringLiteral("Not connected"));
        break;
    }
    return found;
}

Check Client::ask(const QString& name, QString* why) {
    // The file's size first: one command, no data connection.
    Request request;
    request.url = urlFor(name);
    request.noBody = true;
    if (perform(request)) {
        if (request.size >= 0) return Check::Exists;
        // The server did not give a size (older or pared-down servers leave
        // SIZE out): that the question went through says nothing.
    } else if (request.result == CURLE_REMOTE_FILE_NOT_FOUND) {
        error_.clear();
        return Check::Missing;
    } else {
        connected_ = false;
        *why = QStringLiteral("Could not ask %1 for %2: %3").arg(host_, name, request.curlError) + serverSaid(request);
        return Check::Failed;
    }

    // A listing of the one name, which every server has.
    Request list;
    list.url = urlFor(QString());
    list.listName = name;
    QByteArray listing;
    list.listing = &listing;
    if (perform(list)) return listingHolds(listing, name) ? Check::Exists : Check::Missing;
    // "No such file": the listing of a name that is not there.
    if (list.result == CURLE_FTP_COULDNT_RETR_FILE && (list.responseCode == 450 || list.responseCode == 550)) {
        error_.clear();
        return Check::Missing;
    }
    if (list.responseCode >= 500 && list.responseCode != 530) {
        // The server is there but answers neither question.
        *why = QStringLiteral("The server gives neither the size of %1 nor a listing of it, so whether it is there "
                              "cannot be told")
                   .arg(name) +
               serverSaid(list) + u'.';
    } else {
        connected_ = false;
        *why = QStringLiteral("Could not ask %1 for %2: %3").arg(host_, name, list.curlError) + serverSaid(list);
    }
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
    QString why;
    if (!perform(request)) {
        if (!error_.isEmpty()) {  // refused before anything was sent
            setStatus(QStringLiteral("Sending %1 failed").arg(remoteName));
            return false;
        }
        why = QStringLiteral("%1 could not be sent: %2").arg(remoteName, request.curlError) + serverSaid(request) + u'.';
    } else if (request.uploaded != size) {
        why = QStringLiteral("Only %1 of %2 bytes of %3 were sent.").arg(request.uploaded).arg(size).arg(remoteName);
    } else {
        // The server's "transfer complete" is not enough: a data connection
        // that broke off looks like the end of the file to it. Its own size
        // of the file must be ours.
        setStatus(QStringLiteral("Checking %1 on the server").arg(remoteName));
        Request check;
        check.url = urlFor(remoteName);
        check.noBody = true;
        const bool asked = perform(check);
        if (asked && check.size == size) {
            setStatus(QStringLiteral("%1 sent (%2 bytes)").arg(remoteName).arg(size));
            return true;
        }
        if (asked && check.size >= 0)
            why = QStringLiteral("Only %1 of %2 bytes of %3 reached the server.").arg(check.size).arg(size).arg(remoteName);
        else if (asked)
            why = QStringLiteral("The server does not tell the size of %1, so whether all of it arrived cannot be "
                                 "checked.")
                      .arg(remoteName);
        else
            why = QStringLiteral("Whether all of %1 arrived could not be checked: %2").arg(remoteName, check.curlError) +
                  serverSaid(check) + u'.';
    }
    // What the server took in of it goes, so that the name is free for the next try.
    if (request.transferAccepted) why += u' ' + removeIncomplete(remoteName);
    setError(why.trimmed());
    setStatus(QStringLiteral("Sending %1 failed").arg(remoteName));
    return false;
}

QString Client::removeIncomplete(const QString& name) {
    setStatus(QStringLiteral("Removing %1 from the server").arg(name));
    Request removal;
    removal.url = urlFor(QString());
    removal.noBody = true;
    removal.afterwards = QByteArrayLiteral("DELE ") + name.toUtf8();
    if (perform(removal)) return QStringLiteral("What arrived of it was removed from the server: nothing of it was kept.");
    // Refused: because nothing of it is there, or because it may not go.
    const QString said = serverSaid(removal);
    QString why;
    if (error_.isEmpty() && ask(name, &why) == Check::Missing) return QStringLiteral("Nothing of it was kept.");
    return QStringLiteral("What arrived of it could not be removed from the server%1.")
        .arg(said.isEmpty() ? QStringLiteral(": ") + removal.curlError : said);
}

QString Client::serverSaid(const Request& request) const {
    if (reply_.isEmpty() || request.responseCode < 400) return QString();
    return QStringLiteral(" (the server said: %1)").arg(reply_);
}

}  // namespace ftp
