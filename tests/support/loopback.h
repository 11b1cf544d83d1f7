// Loopback connections in tests: a port that refuses, and a socket connected to a scripted server.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>

#include "platform/socket.h"
#include "tryout/scripted_server.h"

namespace testsupport {

// A loopback port on which a connect is refused, for as long as the object lives. The port is
// held by a socket bound but not listening, so no other process (a test run beside this one) can
// take it and accept the connect meanwhile.
class RefusingPort {
public:
    RefusingPort();
    ~RefusingPort();
    RefusingPort(const RefusingPort&) = delete;
    RefusingPort& operator=(const RefusingPort&) = delete;

    std::uint16_t Port() const { return port_; }

private:
    int fd_ = -1;
    std::uint16_t port_ = 0;
};

// Points `socket` at the server on 127.0.0.1 and connects it; true once it is connected (two
// seconds at most), events running meanwhile.
bool ConnectToScriptedServer(pf::Socket& socket, const ScriptedServer& server);

// How many bytes wait unread on this process's connection to `port`.
std::size_t BytesUnread(std::uint16_t port);

// A server that writes faster than its messages are handled: the bytes go out a piece at a time,
// the next piece as each data arrival is handed over, and the handling of that arrival starts only
// once the piece waits unread for the program. So every piece lands while the handling of the one
// before it runs, and is there for the yields of its handlers. Put in front of the socket's
// data-arrival handler for the life of the object; the first piece goes out at once.
class WritesInPieces {
public:
    enum class Then { StayConnected, Close };
    WritesInPieces(ScriptedServer& server, pf::Socket& socket, std::string bytes, std::size_t piece,
                   Then then);
    ~WritesInPieces();
    WritesInPieces(const WritesInPieces&) = delete;
    WritesInPieces& operator=(const WritesInPieces&) = delete;

    bool AllWritten() const { return written_ == bytes_.size(); }
    std::size_t Pieces() const { return pieces_; }

private:
    void WriteNext();

    ScriptedServer& server_;
    pf::Socket& socket_;
    std::string bytes_;
    std::size_t piece_;
    Then then_;
    std::size_t written_ = 0;
    std::size_t pieces_ = 0;
    std::function<void(std::size_t)> handler_;
};

}  // namespace testsupport
