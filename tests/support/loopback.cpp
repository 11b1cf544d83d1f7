// Loopback connections in tests.
#include "support/loopback.h"

#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/ioctl.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <stdexcept>
#include <thread>
#include <utility>

#include "platform/program.h"
#include "support/pump.h"

namespace testsupport {

RefusingPort::RefusingPort() : fd_(::socket(AF_INET, SOCK_STREAM, 0)) {
    sockaddr_in address{};
    address.sin_family = AF_INET;
    // The port is left at zero by the initialiser, which asks the system to pick a free one.
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    // The checks run left to right, and getsockname reads back the port that bind was given. If a
    // step fails, port_ stays 0.
    if (fd_ >= 0 && ::bind(fd_, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0 &&
        ::getsockname(fd_, reinterpret_cast<sockaddr*>(&address), &length) == 0) {
        // The port arrives in network byte order: 40000 is stored as the bytes 9C 40, which a
        // little-endian machine would read as 16540 without the conversion.
        port_ = ntohs(address.sin_port);
    }
}

RefusingPort::~RefusingPort() {
    if (fd_ >= 0) ::close(fd_);
}

bool ConnectToScriptedServer(pf::Socket& socket, const ScriptedServer& server) {
    socket.SetRemoteHost("127.0.0.1");
    socket.SetRemotePort(server.Port());
    socket.Connect();
    // The condition looks only for the connected state, so a refused connect is not told apart
    // from a slow one.
    return PumpUntil([&] { return socket.GetState() == pf::Socket::kConnected; });
}

std::size_t BytesUnread(const pf::Socket& socket) {
    int unread = 0;
    // FIONREAD counts the bytes without consuming them. A 0 can also mean that there is no
    // descriptor or that the query failed.
    if (socket.Descriptor() < 0 || ::ioctl(socket.Descriptor(), FIONREAD, &unread) != 0) return 0;
    return static_cast<std::size_t>(unread);
}

namespace {

// Past this depth the handling has long gone deeper with every piece: the rest goes out in one,
// so that a fault shows as a failed check rather than as a crash.
constexpr int kHopelesslyDeep = 200;

}  // namespace

// A piece size of 0 is raised to 1, since otherwise written_ would never advance. With 10 bytes in
// pieces of 4, the constructor sends 4, the first arrival 4 and the second the last 2.
WritesInPieces::WritesInPieces(ScriptedServer& server, pf::Socket& socket, std::string bytes,
                               std::size_t piece, AfterWriting then)
    : server_(server),
      socket_(socket),
      bytes_(std::move(bytes)),
      piece_(std::max<std::size_t>(piece, 1)),
      then_(then),
      handler_(socket.DataArrival) {
    // The handler holds this object's address, so the socket must not outlive the object with it
    // in place. The earlier handler still gets the count reported before the new piece was
    // written.
    socket_.DataArrival = [this](std::size_t waiting) {
        WriteNext();
        if (handler_) handler_(waiting);
    };
    // With no bytes at all, WriteNext returns at once and the connection is not closed, whatever
    // was asked.
    WriteNext();
}

WritesInPieces::~WritesInPieces() {
    // Puts back the handler copied at construction, so one set in between is lost, and nested
    // objects must go in reverse order.
    socket_.DataArrival = handler_;
}

void WritesInPieces::WriteNext() {
    if (AllWritten()) return;
    const std::size_t size = pf::EventDepth() > kHopelesslyDeep ? bytes_.size() - written_ : piece_;
    const std::string piece = bytes_.substr(written_, size);
    // Taken before the send, so that growth beyond it shows the piece has arrived.
    const std::size_t before = BytesUnread(socket_);
    if (!server_.Send(piece)) {
        ADD_FAILURE() << "piece " << pieces_ + 1 << " found no connection to write to";
        return;
    }
    written_ += piece.size();
    ++pieces_;
    // Nothing of the program runs meanwhile: the piece must wait for the handling now starting.
    const auto until = std::chrono::steady_clock::now() + kWaitLimit;
    while (BytesUnread(socket_) <= before) {
        if (std::chrono::steady_clock::now() >= until) {
            ADD_FAILURE() << "piece " << pieces_ << " did not reach the program within "
                          << kWaitLimit.count() << " ms, so it may land after the handling";
            // The piece already counts as written, so a close that was asked for still follows.
            break;
        }
        std::this_thread::yield();
    }
    if (AllWritten() && then_ == AfterWriting::Close) server_.CloseClient();
}

WritesAtItsOwnPace::WritesAtItsOwnPace(ScriptedServer& server, std::string bytes, std::size_t piece,
                                       std::chrono::microseconds gap, AfterWriting then) {
    piece = std::max<std::size_t>(piece, 1);
    writer_ = std::thread([this, &server, bytes = std::move(bytes), piece, gap, then] {
        // The last piece may be shorter: 10 bytes by 4 go out from offsets 0, 4 and 8, and 12 ends
        // the loop.
        for (std::size_t written = 0; written < bytes.size() && !stop_; written += piece) {
            if (!server.Send(bytes.substr(written, piece))) {
                ADD_FAILURE() << "the server's piece " << pieces_ + 1
                              << " found no connection to write to";
                return;
            }
            ++pieces_;
            std::this_thread::sleep_for(gap);
        }
        if (stop_) return;
        // Set before the close, so AllWritten can be true while the connection is still open.
        allWritten_ = true;
        if (then != AfterWriting::Close) return;
        // A close that cannot be made throws; on this thread it would end the test program.
        try {
            server.CloseClient();
        } catch (const std::logic_error& error) {
            ADD_FAILURE() << error.what();
        }
    });
}

WritesAtItsOwnPace::~WritesAtItsOwnPace() {
    // The flag goes up before the join, so the writer stops after the piece and gap in hand. The
    // join is needed because the thread uses this object and the server, and destroying a joinable
    // thread ends the program.
    stop_ = true;
    writer_.join();
}

}  // namespace testsupport
