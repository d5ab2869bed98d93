#include "platform/ftp/datarelay.h"

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdint>
#include <cstring>
#include <string>
#include <poll.h>
#include <sys/eventfd.h>
#include <unistd.h>

namespace ftp {

namespace {

using Clock = std::chrono::steady_clock;

// What the relay keeps in hand in each direction before it stops reading.
constexpr size_t BufferLimit = 256 * 1024;
constexpr size_t ChunkSize = 64 * 1024;

QString systemError(const char* what, int error) {
    return QStringLiteral("%1: %2").arg(QString::fromLatin1(what), QString::fromLocal8Bit(std::strerror(error)));
}

// A TLS record of the handshake (the client's hello) opens the chunk: content
// type 22, protocol version 3.x.
bool startsTls(const char* data, ssize_t size) {
    return size >= 2 && static_cast<unsigned char>(data[0]) == 0x16 && static_cast<unsigned char>(data[1]) == 0x03;
}

bool wouldBlock(int error) { return error == EAGAIN || error == EWOULDBLOCK || error == EINTR; }

void closeSocket(int& fd) {
    if (fd >= 0) ::close(fd);
    fd = -1;
}

}  // namespace

std::unique_ptr<DataRelay> DataRelay::open(int family, int type, int protocol, const sockaddr* address,
                                           socklen_t length, int timeoutSeconds, QString* error) {
    std::unique_ptr<DataRelay> relay(new DataRelay);
    relay->timeoutSeconds_ = timeoutSeconds > 0 ? timeoutSeconds : 30;
    relay->serverSocket_ = ::socket(family, type | SOCK_CLOEXEC | SOCK_NONBLOCK, protocol);
    if (relay->serverSocket_ < 0) {
        *error = systemError("socket", errno);
        return {};
    }
    if (::connect(relay->serverSocket_, address, length) != 0) {
        if (errno != EINPROGRESS) {
            *error = systemError("connect", errno);
            return {};
        }
        pollfd p{relay->serverSocket_, POLLOUT, 0};
        const auto deadline = Clock::now() + std::chrono::seconds(relay->timeoutSeconds_);
        int ready = 0;
        do {
            const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
            ready = ::poll(&p, 1, static_cast<int>(std::max<long long>(left, 0)));
        } while (ready < 0 && errno == EINTR);
        if (ready <= 0) {
            *error = ready == 0 ? QStringLiteral("connect: timed out") : systemError("poll", errno);
            return {};
        }
        int failure = 0;
        socklen_t size = sizeof failure;
        if (::getsockopt(relay->serverSocket_, SOL_SOCKET, SO_ERROR, &failure, &size) != 0) failure = errno;
        if (failure != 0) {
            *error = systemError("connect", failure);
            return {};
        }
    }
    // The listener gets a name of its own from the system, in the abstract
    // namespace: nothing on disk to clean up.
    relay->listener_ = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    relay->listenAddress_.sun_family = AF_UNIX;
    relay->listenAddressLength_ = sizeof relay->listenAddress_;
    if (relay->listener_ < 0 ||
        ::bind(relay->listener_, reinterpret_cast<const sockaddr*>(&relay->listenAddress_), sizeof(sa_family_t)) != 0 ||
        ::getsockname(relay->listener_, reinterpret_cast<sockaddr*>(&relay->listenAddress_),
                      &relay->listenAddressLength_) != 0 ||
        ::listen(relay->listener_, 4) != 0) {
        *error = systemError("listen", errno);
        return {};
    }
    // libcurl's room for the address it connects to is a plain sockaddr; the
    // name the system gives (five hex digits) fits it.
    if (relay->listenAddressLength_ > sizeof(sockaddr)) {
        *error = QStringLiteral("listen: the local address is too long");
        return {};
    }
    relay->clientSocket_ = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    relay->wake_ = ::eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK);
    if (relay->clientSocket_ < 0 || relay->wake_ < 0) {
        *error = systemError("socket", errno);
        closeSocket(relay->clientSocket_);
        return {};
    }
    relay->thread_ = std::thread([r = relay.get()] { r->run(); });
    return relay;
}

DataRelay::~DataRelay() {
    release();
    finish();
    closeSocket(listener_);
    closeSocket(relaySocket_);
    closeSocket(serverSocket_);
    closeSocket(wake_);
    // clientSocket_ belongs to libcurl once handed over.
}

void DataRelay::wake() {
    if (wake_ < 0) return;
    const std::uint64_t one = 1;
    [[maybe_unused]] const ssize_t n = ::write(wake_, &one, sizeof one);
}

void DataRelay::release() {
    if (!released_.exchange(true)) wake();
}

void DataRelay::finish() {
    if (!clientDone_.exchange(true)) wake();
    if (thread_.joinable()) thread_.join();
}

bool DataRelay::acceptClient() {
    const auto deadline = Clock::now() + std::chrono::seconds(timeoutSeconds_);
    while (relaySocket_ < 0) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
        if (left <= 0) return false;
        // libcurl done without having called: nothing more will come.
        const bool gaveUp = clientDone_.load();
        pollfd p[2] = {{listener_, POLLIN, 0}, {wake_, POLLIN, 0}};
        if (!gaveUp && ::poll(p, 2, static_cast<int>(left)) <= 0) continue;
        const int s = ::accept4(listener_, nullptr, nullptr, SOCK_CLOEXEC | SOCK_NONBLOCK);
        if (s < 0) {
            if (gaveUp) return false;
            if (p[1].revents) {
                std::uint64_t count = 0;
                [[maybe_unused]] const ssize_t n = ::read(wake_, &count, sizeof count);
            }
            continue;
        }
        // Another program may find the name and call first: only our own
        // libcurl gets through.
        ucred peer = {};
        socklen_t size = sizeof peer;
        if (::getsockopt(s, SOL_SOCKET, SO_PEERCRED, &peer, &size) == 0 && peer.pid == ::getpid())
            relaySocket_ = s;
        else
            ::close(s);
    }
    closeSocket(listener_);
    return true;
}

void DataRelay::run() {
    if (!acceptClient()) {
        closeSocket(serverSocket_);
        return;
    }
    std::string up, down;         // on their way to the server, to libcurl
    bool clientSending = true;    // libcurl may still send
    bool clientListening = true;  // libcurl's end is there to take what the server sends
    bool serverSending = true;    // the server may still send
    bool endSent = false;         // our sending side to the server is closed
    bool holding = false;         // the client's TLS waits for release()
    bool everHeld = false;
    auto holdStart = Clock::now();
    auto lastMove = Clock::now();
    const auto timeout = std::chrono::seconds(timeoutSeconds_);
    std::string chunk(ChunkSize, '\0');

    for (;;) {
        if (holding && (released_.load() || Clock::now() - holdStart >= timeout)) {
            // A server that never answers gets the client's TLS all the same
            // after a while, rather than a transfer that waits for ever.
            released_.store(true);
            holding = false;
            lastMove = Clock::now();
        }
        const bool released = released_.load();
        if (!clientSending && !released) break;  // given up before the server took the transfer: nothing to save
        if (!clientSending && up.empty() && !endSent) {
            ::shutdown(serverSocket_, SHUT_WR);  // all of it is out: now the server may see the end
            endSent = true;
        }
        if (!serverSending && down.empty() && clientListening) {
            ::shutdown(relaySocket_, SHUT_WR);
            clientListening = false;
        }
        if (!clientSending && up.empty() && !serverSending) break;
        if (!holding && Clock::now() - lastMove >= timeout) break;

        pollfd fds[3] = {};
        const short fromClient = clientSending && up.size() < BufferLimit ? POLLIN : 0;
        const short toClient = clientListening && !down.empty() ? POLLOUT : 0;
        const short fromServer = serverSending && (down.size() < BufferLimit || !clientListening) ? POLLIN : 0;
        const short toServer = !up.empty() && !holding && !endSent ? POLLOUT : 0;
        fds[0] = {fromClient | toClient ? relaySocket_ : -1, static_cast<short>(fromClient | toClient), 0};
        fds[1] = {fromServer | toServer ? serverSocket_ : -1, static_cast<short>(fromServer | toServer), 0};
        fds[2] = {wake_, POLLIN, 0};
        const auto until = holding ? holdStart + timeout : lastMove + timeout;
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(until - Clock::now()).count();
        const int ready = ::poll(fds, 3, static_cast<int>(std::clamp<long long>(left, 0, 1000)));
        if (ready < 0 && errno != EINTR) break;
        if (ready <= 0) continue;
        if (fds[2].revents) {
            std::uint64_t count = 0;
            [[maybe_unused]] const ssize_t n = ::read(wake_, &count, sizeof count);
        }

        if (fds[0].revents & (POLLIN | POLLHUP | POLLERR) && fromClient) {
            const ssize_t n = ::recv(relaySocket_, chunk.data(), std::min(ChunkSize, BufferLimit - up.size()), 0);
            if (n > 0) {
                if (!everHeld && !released && up.empty() && startsTls(chunk.data(), n)) {
                    holding = everHeld = true;
                    holdStart = Clock::now();
                }
                up.append(chunk.data(), static_cast<size_t>(n));
                lastMove = Clock::now();
            } else if (n == 0 || !wouldBlock(errno)) {
                // A reset here is libcurl closing its end with the server's
                // last words unread: the end of its sending all the same.
                clientSending = false;
            }
        }
        if (fds[0].revents & (POLLOUT | POLLERR) && toClient) {
            const ssize_t n = ::send(relaySocket_, down.data(), down.size(), MSG_NOSIGNAL);
            if (n > 0) {
                down.erase(0, static_cast<size_t>(n));
            } else if (n < 0 && !wouldBlock(errno)) {
                clientListening = false;
                down.clear();
            }
        }
        bool broken = false;
        if (fds[1].revents & (POLLIN | POLLHUP | POLLERR) && fromServer) {
            const ssize_t n = ::recv(serverSocket_, chunk.data(), ChunkSize, 0);
            if (n > 0) {
                if (clientListening) down.append(chunk.data(), static_cast<size_t>(n));
                lastMove = Clock::now();
            } else if (n == 0) {
                serverSending = false;
            } else if (!wouldBlock(errno)) {
                broken = true;
            }
        }
        if (fds[1].revents & (POLLOUT | POLLERR) && toServer) {
            const ssize_t n = ::send(serverSocket_, up.data(), up.size(), MSG_NOSIGNAL);
            if (n > 0) {
                up.erase(0, static_cast<size_t>(n));
                lastMove = Clock::now();
            } else if (n < 0 && !wouldBlock(errno)) {
                broken = true;
            }
        }
        if (broken) break;
    }
    // However it ended, libcurl hears of it: a transfer still under way fails.
    closeSocket(relaySocket_);
    closeSocket(serverSocket_);
}

}  // namespace ftp
