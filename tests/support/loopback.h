// Loopback connections in tests: a port that refuses, and a socket connected to a scripted server.
#pragma once

#include <atomic>
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <thread>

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

// How many bytes the system holds for the socket that the program has not read yet.
std::size_t BytesUnread(const pf::Socket& socket);

// What a server does once its last bytes are written.
enum class AfterWriting { StayConnected, Close };

// A server that writes faster than its messages are handled: the bytes go out a piece at a time,
// the next piece as each data arrival is handed over, and the handling of that arrival starts only
// once the piece waits unread for the program. So every piece lands while the handling of the one
// before it runs, and is there for the yields of its handlers. Put in front of the socket's
// data-arrival handler for the life of the object; the first piece goes out at once.
class WritesInPieces {
public:
    WritesInPieces(ScriptedServer& server, pf::Socket& socket, std::string bytes, std::size_t piece,
                   AfterWriting then);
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
    AfterWriting then_;
    std::size_t written_ = 0;
    std::size_t pieces_ = 0;
    std::function<void(std::size_t)> handler_;
};

// A server that writes at its own pace, whatever the program does with the bytes: a piece every
// `gap` from a thread of its own, so that while the program reads nothing they wait with the
// system, as a real server's do. Stops writing when the object goes.
class WritesAtItsOwnPace {
public:
    WritesAtItsOwnPace(ScriptedServer& server, std::string bytes, std::size_t piece,
                       std::chrono::microseconds gap, AfterWriting then);
    ~WritesAtItsOwnPace();
    WritesAtItsOwnPace(const WritesAtItsOwnPace&) = delete;
    WritesAtItsOwnPace& operator=(const WritesAtItsOwnPace&) = delete;

    bool AllWritten() const { return allWritten_; }
    std::size_t Pieces() const { return pieces_; }

private:
    std::atomic<bool> allWritten_ = false;
    std::atomic<bool> stop_ = false;
    std::atomic<std::size_t> pieces_ = 0;
    std::thread writer_;
};

}  // namespace testsupport
