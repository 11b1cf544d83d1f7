// A non-blocking POSIX TCP socket watched by socket notifiers.
#include "platform/socket.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netdb.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/socket.h>
#include <unistd.h>

#include <QPointer>
#include <QTimer>
#include <algorithm>
#include <cerrno>
#include <utility>
#include <vector>

#include "platform/form.h"
#include "platform/program.h"

namespace pf {

namespace {

ConnectGate& Gate() {
    static ConnectGate gate;
    return gate;
}

// Sockets waiting on the platform to come back to them; one that goes meanwhile drops out.
using SocketRegister = std::vector<QPointer<Socket>>;

// The sockets whose close is held, for the loop to settle.
SocketRegister& HeldCloses() {
    static SocketRegister sockets;
    return sockets;
}

// The sockets whose reading waits at the bound of nesting, for a hold to resume.
SocketRegister& WaitingAtBound() {
    static SocketRegister sockets;
    return sockets;
}

void Forget(SocketRegister& sockets, Socket* socket) {
    std::erase_if(sockets, [socket](const QPointer<Socket>& entry) {
        return !entry || entry.data() == socket;
    });
}

// Calls `step` of every socket of the register; on a copy, since the step may change it.
void ForEach(const SocketRegister& sockets, void (Socket::*step)()) {
    if (sockets.empty()) return;
    const SocketRegister copy = sockets;
    for (const QPointer<Socket>& socket : copy) {
        if (socket) (socket.data()->*step)();
    }
}

}  // namespace

ConnectGate SetConnectGate(ConnectGate gate) {
    return std::exchange(Gate(), std::move(gate));
}

Socket::Socket(QObject* owner, const char* name) : QObject(owner) {
    setObjectName(name);
}

Socket::~Socket() {
    Close();
}

void Socket::Connect() {
    Close();
    addrinfo hints{};
    hints.ai_family = AF_INET;
    hints.ai_socktype = SOCK_STREAM;
    addrinfo* found = nullptr;
    std::string port = std::to_string(remotePort_);
    if (remoteHost_.empty() || remotePort_ <= 0 || remotePort_ > 65535 ||
        (Gate() && !Gate()(remoteHost_)) ||
        ::getaddrinfo(remoteHost_.c_str(), port.c_str(), &hints, &found) != 0 || !found) {
        state_ = kError;
        return;
    }
    fd_ = ::socket(found->ai_family, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    if (fd_ < 0) {
        ::freeaddrinfo(found);
        state_ = kError;
        return;
    }
    int one = 1;
    ::setsockopt(fd_, IPPROTO_TCP, TCP_NODELAY, &one, sizeof one);
    int result = ::connect(fd_, found->ai_addr, found->ai_addrlen);
    ::freeaddrinfo(found);
    if (result != 0 && errno != EINPROGRESS) {
        Fail(kError);
        return;
    }
    state_ = result == 0 ? kConnected : kConnecting;
    readNotifier_ = std::make_unique<QSocketNotifier>(fd_, QSocketNotifier::Read);
    QObject::connect(readNotifier_.get(), &QSocketNotifier::activated, this,
                     [this] { OnReadable(); });
    writeNotifier_ = std::make_unique<QSocketNotifier>(fd_, QSocketNotifier::Write);
    QObject::connect(writeNotifier_.get(), &QSocketNotifier::activated, this,
                     [this] { OnWritable(); });
    writeNotifier_->setEnabled(state_ == kConnecting);
}

void Socket::Close() {
    closePending_ = false;
    Forget(HeldCloses(), this);
    Shut();
    state_ = kClosed;
    received_.clear();
}

void Socket::GiveUp() {
    if (state_ != kConnected || closePending_) return;
    received_.clear();
    HoldClose(kError);
    SettleAtNextYield();
}

void Socket::DropNotifiers() {
    // Notifiers may be deleted from inside their own activation, so they are handed to the event
    // loop rather than destroyed here.
    if (readNotifier_) {
        readNotifier_->setEnabled(false);
        readNotifier_.release()->deleteLater();
    }
    if (writeNotifier_) {
        writeNotifier_->setEnabled(false);
        writeNotifier_.release()->deleteLater();
    }
}

void Socket::Shut() {
    waitingAtBound_ = false;
    Forget(WaitingAtBound(), this);
    DropNotifiers();
    if (fd_ >= 0) ::close(fd_);
    fd_ = -1;
    unsent_.clear();
}

void Socket::Fail(State state) {
    Shut();
    state_ = state;
}

void Socket::SendData(std::string_view bytes) {
    // While a close waits for its last bytes to be handled the state still says connected.
    if (state_ != kConnected || fd_ < 0) return;
    unsent_.append(bytes);
    Flush();
}

void Socket::Flush() {
    while (!unsent_.empty() && fd_ >= 0) {
        ssize_t sent = ::send(fd_, unsent_.data(), unsent_.size(), MSG_NOSIGNAL);
        if (sent > 0) {
            unsent_.erase(0, static_cast<std::size_t>(sent));
        } else if (sent < 0 && (errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR)) {
            break;
        } else if (sent < 0 && (errno == EPIPE || errno == ECONNRESET) && readNotifier_) {
            // The peer is gone, but what it sent before may still wait to be read: the read
            // side meets the end at once and reports the close after delivering it.
            unsent_.clear();
            readNotifier_->setEnabled(true);
            break;
        } else {
            // The program's send or the write notifier goes on first.
            HoldClose(kError);
            SettleAtNextYield();
            return;
        }
    }
    if (writeNotifier_) writeNotifier_->setEnabled(!unsent_.empty());
}

std::string Socket::GetData(std::size_t count) {
    count = std::min(count, received_.size());
    std::string data = received_.substr(0, count);
    received_.erase(0, count);
    return data;
}

void Socket::OnReadable() {
    if (fd_ < 0) return;
    if (AtNestingBound()) {
        WaitAtBound();
        return;
    }
    if (received_.size() >= kMaxWaiting) {
        received_.clear();
        HoldClose(kError);
        SettleOnceHandled();
        return;
    }
    std::size_t before = received_.size();
    char buffer[16384];
    bool peerClosed = false;
    while (received_.size() < kMaxWaiting) {
        std::size_t room = std::min(sizeof buffer, kMaxWaiting - received_.size());
        ssize_t got = ::recv(fd_, buffer, room, 0);
        if (got > 0) {
            received_.append(buffer, static_cast<std::size_t>(got));
            continue;
        }
        if (got == 0)
            peerClosed = true;
        else if (errno != EAGAIN && errno != EWOULDBLOCK && errno != EINTR)
            peerClosed = true;
        break;
    }
    if (peerClosed && state_ != kConnected) {
        // A connection that never came up is the connect's own business, and raises no event.
        Fail(kClosing);
        return;
    }
    // The server's last words (a refusal, a kick with its reason) must be handled, so the link
    // still counts as connected while they are, and until every handler before them has returned.
    if (peerClosed) HoldClose(kClosing);
    if (received_.size() > before && DataArrival) {
        // The handler may yield and so run this again, nested, for bytes that arrive meanwhile; it
        // may also unload the window that owns this socket.
        QPointer<Socket> self(this);
        RunDataArrival(received_.size());
        if (!self) return;
    }
    SettleOnceHandled();
}

void Socket::RunDataArrival(std::size_t waiting) {
    QPointer<Socket> self(this);
    arrivalDepths_.push_back(EventDepth());
    RunHandler(this, [&] { DataArrival(waiting); });
    if (!self) return;
    arrivalDepths_.pop_back();
    ResumeBelowBound();
}

bool Socket::AtNestingBound() const {
    // Those beneath the innermost loop's wait began below its depth.
    const int loop = InnermostLoopDepth();
    const auto above = std::count_if(arrivalDepths_.begin(), arrivalDepths_.end(),
                                     [loop](int depth) { return depth >= loop; });
    return above >= kNestedArrivals + std::min(HoldingWaits(), kHoldsRaisingTheBound);
}

bool ReadingWaitsAtBound() {
    return std::any_of(WaitingAtBound().begin(), WaitingAtBound().end(),
                       [](const QPointer<Socket>& socket) {
                           return socket && socket->waitingAtBound_ && socket->AtNestingBound();
                       });
}

void Socket::WaitAtBound() {
    // The bytes stay with the system, which holds the server back once its buffer is full.
    if (readNotifier_) readNotifier_->setEnabled(false);
    if (waitingAtBound_) return;
    waitingAtBound_ = true;
    WaitingAtBound().emplace_back(this);
}

void Socket::ResumeBelowBound() {
    if (!waitingAtBound_ || AtNestingBound()) return;
    waitingAtBound_ = false;
    Forget(WaitingAtBound(), this);
    if (readNotifier_) readNotifier_->setEnabled(true);
}

void ResumeWaitingArrivals() {
    ForEach(WaitingAtBound(), &Socket::ResumeBelowBound);
}

void Socket::HoldClose(State state) {
    Shut();
    closePending_ = true;
    pendingState_ = state;
    ++closeTicket_;
    Forget(HeldCloses(), this);
    HeldCloses().emplace_back(this);
}

void Socket::SettleOnceHandled() {
    // A handler still running may have more messages behind it, or may wait on a box the server's
    // reason is still to follow: it is the one that settles, as it returns.
    if (closePending_ && arrivalDepths_.empty() && !ReaderHolds()) SettleClose();
}

void Socket::SettleAtNextYield() {
    std::uint64_t ticket = closeTicket_;
    QTimer::singleShot(0, this, [this, ticket] {
        if (ticket == closeTicket_) SettleOnceHandled();
    });
}

void Socket::SettleAtLoop() {
    if (!closePending_) return;
    const std::uint64_t ticket = closeTicket_;
    if (ReaderHolds() && DataArrival) {
        // Held behind a handler that never returns, they are handed over from its loop, one
        // after another in one handling, as the next arrival would have handed them over.
        QPointer<Socket> self(this);
        RunDataArrival(0);
        // Their handling may have settled the close already as it returned to the loop.
        if (!self || !closePending_ || ticket != closeTicket_) return;
    }
    SettleClose();
}

void Socket::SettleClose() {
    closePending_ = false;
    Forget(HeldCloses(), this);
    state_ = pendingState_;
    if (!CloseEvent) return;
    // Kept: the handler may replace the event's handler while it runs.
    std::function<void()> handler = CloseEvent;
    RunHandler(this, handler);
}

void SettleHeldClosesAtLoop() {
    // Settling runs handlers, which may close, connect or delete sockets.
    ForEach(HeldCloses(), &Socket::SettleAtLoop);
}

void Socket::OnWritable() {
    if (state_ == kConnecting) {
        int error = 0;
        socklen_t length = sizeof error;
        ::getsockopt(fd_, SOL_SOCKET, SO_ERROR, &error, &length);
        if (error != 0) {
            Fail(kError);
            return;
        }
        state_ = kConnected;
    }
    Flush();
}

}  // namespace pf
