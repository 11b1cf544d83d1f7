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

#include "platform/form.h"
#include "platform/program.h"

namespace pf {

namespace {

ConnectGate& Gate() {
    static ConnectGate gate;
    return gate;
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
    DropNotifiers();
    if (fd_ >= 0) ::close(fd_);
    fd_ = -1;
    state_ = kClosed;
    unsent_.clear();
    received_.clear();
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
            // Inside the program's send: its handlers hear of it at the next yield.
            HoldClose(kError, false);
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
    if (received_.size() >= kMaxWaiting) {
        received_.clear();
        HoldClose(kError, true);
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
    bool arrived = received_.size() > before && DataArrival;
    if (!arrived) {
        // A close alone may still come behind messages that an earlier arrival's handler, still
        // running, has not handed over yet.
        if (peerClosed) HoldClose(kClosing, true);
        return;
    }
    // The server's last words (a refusal, a kick with its reason) must be handled, so the link
    // still counts as connected while they are delivered. The close is looked at again at the
    // next yield: the game loop is entered from a handler, never returns, and must see it.
    std::uint64_t ticket = 0;
    if (peerClosed) {
        HoldClose(kClosing, false);
        ticket = closeTicket_;
    }
    // The handler may yield and so run this again, nested, for bytes that arrive meanwhile; it
    // may also unload the window that owns this socket.
    QPointer<Socket> self(this);
    std::size_t waiting = received_.size();
    RunHandler(this, [&] { DataArrival(waiting); });
    if (self && peerClosed) CheckClose(ticket);
}

void Socket::HoldClose(State state, bool atOnce) {
    Shut();
    closePending_ = true;
    pendingState_ = state;
    std::uint64_t ticket = ++closeTicket_;
    if (atOnce)
        CheckClose(ticket);
    else
        PostCloseCheck();
}

void Socket::PostCloseCheck() {
    std::uint64_t ticket = closeTicket_;
    QTimer::singleShot(0, this, [this, ticket] { CheckClose(ticket); });
}

void Socket::CheckClose(std::uint64_t ticket) {
    if (!closePending_ || ticket != closeTicket_) return;
    if (!ReaderHolds() || !DataArrival) {
        SettleClose();
        return;
    }
    // The handler that holds them back may never return (play runs inside one), so they are
    // handed over now, as the next arrival would hand them over; the check waits at the next
    // yield, inside their handlers, for the last of them to have begun.
    PostCloseCheck();
    QPointer<Socket> self(this);
    std::size_t waiting = received_.size();
    RunHandler(this, [&] { DataArrival(waiting); });
    if (self && closePending_ && ticket == closeTicket_ && !ReaderHolds()) SettleClose();
}

void Socket::SettleClose() {
    closePending_ = false;
    state_ = pendingState_;
    if (!CloseEvent) return;
    // Kept: the handler may replace the event's handler while it runs.
    std::function<void()> handler = CloseEvent;
    RunHandler(this, handler);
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
