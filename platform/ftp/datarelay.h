#pragma once
// One FTP data connection, carried between libcurl and the server by a thread
// of our own, so that two things libcurl (7.88) gets wrong on an encrypted
// data connection are done right:
//
// - It starts TLS on the data connection as soon as the connection stands,
//   before the server has even seen the transfer command. A server may take
//   that early traffic for a broken connection and close it (pyftpdlib does).
//   The relay holds the client's TLS traffic back until the server has
//   answered the transfer command (release()), as the FTP over TLS exchange
//   has it.
// - It closes the connection while the server may still have data for it to
//   read (TLS 1.3 session tickets come after the handshake) and while the
//   last of the upload may still wait in the send queue: the system then
//   answers with a reset, which throws away whatever had not yet been sent,
//   and the server takes the reset for the end of the file. The relay reads
//   everything the server sends, sends the last byte, closes its sending
//   side only then and waits for the server to close before it lets go.
//
// libcurl gets a local (Unix domain) socket and the address of a listener of
// the relay's to connect it to; the relay takes that connection, from this
// process only, and holds the connection to the server. A local socket has no
// send queue of its own: whatever libcurl has written is in the relay's hands
// when it closes, read or not.

#include <QString>
#include <atomic>
#include <memory>
#include <thread>
#include <sys/socket.h>
#include <sys/un.h>

namespace ftp {

class DataRelay {
public:
    // Connects to the server (or to the proxy in front of it) within
    // `timeoutSeconds`; null, with the reason in `error`, when that fails.
    static std::unique_ptr<DataRelay> open(int family, int type, int protocol, const sockaddr* address,
                                           socklen_t length, int timeoutSeconds, QString* error);
    ~DataRelay();
    DataRelay(const DataRelay&) = delete;
    DataRelay& operator=(const DataRelay&) = delete;

    // The socket handed to libcurl (it closes it), not yet connected, and
    // the address it is to be connected to.
    int clientSocket() const { return clientSocket_; }
    const sockaddr* clientAddress() const { return reinterpret_cast<const sockaddr*>(&listenAddress_); }
    socklen_t clientAddressLength() const { return listenAddressLength_; }
    // The server answered the transfer command: TLS may go through.
    void release();
    // libcurl is done with the connection: waits until the relay has ended
    // (both sides closed, the connection broken, or nothing moved for the
    // timeout).
    void finish();

private:
    DataRelay() = default;
    void wake();
    bool acceptClient();
    void run();

    int clientSocket_ = -1;  // libcurl's
    int listener_ = -1;
    sockaddr_un listenAddress_ = {};
    socklen_t listenAddressLength_ = 0;
    int relaySocket_ = -1;   // libcurl's connection, our end
    int serverSocket_ = -1;
    int wake_ = -1;          // eventfd: release() was called
    int timeoutSeconds_ = 30;
    std::atomic<bool> released_{false};
    std::atomic<bool> clientDone_{false};
    std::thread thread_;
};

}  // namespace ftp
