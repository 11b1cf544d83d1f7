// A game server on loopback for tests: one poll loop owns every socket; callers only queue work.
#include "tryout/scripted_server.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <stdexcept>
#include <system_error>
#include <utility>

namespace testsupport {
namespace {

// Message names are ASCII; bytes above 127 are left as they are.
std::string Lower(std::string_view text) {
    std::string lower(text);
    for (char& c : lower) {
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    }
    return lower;
}

std::string_view NameOf(std::string_view message) {
    return message.substr(0, message.find(ScriptedServer::kSep));
}

void CloseFd(int& fd) {
    if (fd >= 0) close(fd);
    fd = -1;
}

}  // namespace

ScriptedServer::ScriptedServer(std::uint16_t port) {
    auto fail = [this](const char* what) {
        int error = errno;
        CloseFd(listener_);
        CloseFd(wakeRead_);
        CloseFd(wakeWrite_);
        throw std::system_error(error, std::generic_category(), what);
    };

    listener_ = socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    if (listener_ < 0) fail("socket");
    // The end-to-end tests reuse a fixed port right after an earlier server on it closed.
    int on = 1;
    if (setsockopt(listener_, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on) < 0) fail("SO_REUSEADDR");

    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(port);
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    // The game's fixed port may still be held for a moment by a run that has just ended.
    auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (bind(listener_, reinterpret_cast<sockaddr*>(&address), sizeof address) < 0) {
        if (errno != EADDRINUSE || port == 0 || std::chrono::steady_clock::now() > deadline)
            fail("bind");
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    if (listen(listener_, 4) < 0) fail("listen");
    socklen_t length = sizeof address;
    if (getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &length) < 0) {
        fail("getsockname");
    }
    port_ = ntohs(address.sin_port);

    int wake[2];
    if (pipe2(wake, O_NONBLOCK | O_CLOEXEC) < 0) fail("pipe2");
    wakeRead_ = wake[0];
    wakeWrite_ = wake[1];

    thread_ = std::thread([this] { Run(); });
}

ScriptedServer::~ScriptedServer() {
    Stop();
    CloseFd(wakeRead_);
    CloseFd(wakeWrite_);
}

std::string ScriptedServer::Frame(std::string_view name, const std::vector<std::string>& fields) {
    std::string message(name);
    message += kSep;
    for (const std::string& field : fields) {
        message += field;
        message += kSep;
    }
    message += kEnd;
    return message;
}

void ScriptedServer::On(std::string_view name, std::vector<std::string> replies) {
    std::lock_guard lock(mutex_);
    rules_[Lower(name)] = std::move(replies);
}

bool ScriptedServer::Send(std::string bytes) {
    std::lock_guard lock(mutex_);
    if (client_ < 0) return false;
    outbox_ += bytes;
    Wake();
    return true;
}

std::vector<std::string> ScriptedServer::Received() const {
    std::lock_guard lock(mutex_);
    return received_;
}

std::vector<std::string> ScriptedServer::ReceivedNames() const {
    std::lock_guard lock(mutex_);
    std::vector<std::string> names;
    for (const std::string& message : received_) names.emplace_back(NameOf(message));
    return names;
}

std::size_t ScriptedServer::ReceivedCount() const {
    std::lock_guard lock(mutex_);
    return received_.size();
}

bool ScriptedServer::WaitForMessages(std::size_t count, std::chrono::milliseconds timeout) const {
    std::unique_lock lock(mutex_);
    return changed_.wait_for(lock, timeout, [&] { return received_.size() >= count; });
}

bool ScriptedServer::Sync(std::chrono::milliseconds timeout) {
    std::unique_lock lock(mutex_);
    const std::uint64_t ticket = ++syncAsked_;
    Wake();
    changed_.wait_for(lock, timeout, [&] { return syncDone_ >= ticket || stopping_; });
    return syncDone_ >= ticket;
}

bool ScriptedServer::Connected() const {
    std::lock_guard lock(mutex_);
    return client_ >= 0;
}

std::size_t ScriptedServer::ConnectionCount() const {
    std::lock_guard lock(mutex_);
    return connections_;
}

bool ScriptedServer::WaitForConnections(std::size_t count,
                                        std::chrono::milliseconds timeout) const {
    std::unique_lock lock(mutex_);
    return changed_.wait_for(lock, timeout, [&] { return connections_ >= count; });
}

void ScriptedServer::CloseClient() {
    std::unique_lock lock(mutex_);
    auto nothingToClose = [this](const std::string& why) {
        throw std::logic_error("ScriptedServer::CloseClient: no connection to close: " + why +
                               " (" + std::to_string(connections_) + " accepted so far)");
    };
    if (stopping_) nothingToClose("the server has stopped");
    if (client_ < 0) {
        // The client's connect returns before the server's thread has accepted: the connection
        // waiting in the listener's queue is the one the caller means to close.
        if (!ConnectionWaiting()) {
            nothingToClose("none is open and none waits to be accepted");
        }
        const std::size_t before = connections_;
        Wake();
        if (!changed_.wait_for(lock, kSyncPatience,
                               [&] { return connections_ > before || stopping_; })) {
            nothingToClose("the one the client made was not accepted within " +
                           std::to_string(kSyncPatience.count()) + " ms");
        }
        if (stopping_) nothingToClose("the server stopped before accepting the client's");
        if (client_ < 0) nothingToClose("the client closed the one it made first");
    }
    closeRequested_ = true;
    Wake();
    changed_.wait(lock, [this] { return !closeRequested_ || stopping_; });
}

void ScriptedServer::Stop() {
    std::thread worker;
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
        worker = std::move(thread_);
        Wake();
        changed_.notify_all();
    }
    if (worker.joinable()) worker.join();
}

void ScriptedServer::Run() {
    std::unique_lock lock(mutex_);
    while (!stopping_) {
        // While a client is connected the listener is left alone, so a reconnection waits in
        // the backlog until the old connection is gone.
        pollfd fds[2] = {{wakeRead_, POLLIN, 0}, {listener_, POLLIN, 0}};
        if (client_ >= 0) {
            fds[1] = {client_, static_cast<short>(POLLIN | (outbox_.empty() ? 0 : POLLOUT)), 0};
        }
        lock.unlock();
        poll(fds, 2, -1);
        char drain[64];
        while (read(wakeRead_, drain, sizeof drain) > 0) {
        }
        lock.lock();
        if (stopping_) break;
        const std::uint64_t asked = syncAsked_;
        if (client_ < 0) Accept();
        if (client_ >= 0) Serve();
        if (syncDone_ != asked) {
            syncDone_ = asked;
            changed_.notify_all();
        }
    }
    DropClient();
    CloseFd(listener_);
}

bool ScriptedServer::ConnectionWaiting() const {
    // The server's thread accepts only while it holds the lock, as the caller does, so what is
    // seen waiting here is still waiting.
    pollfd fd{listener_, POLLIN, 0};
    return poll(&fd, 1, 0) == 1 && (fd.revents & POLLIN) != 0;
}

void ScriptedServer::Accept() {
    int fd = accept4(listener_, nullptr, nullptr, SOCK_NONBLOCK | SOCK_CLOEXEC);
    if (fd < 0) return;
    client_ = fd;
    ++connections_;
    changed_.notify_all();
}

void ScriptedServer::Serve() {
    // Reading first means a close on request does not discard what the client had sent, and
    // the peer sees an orderly end rather than a reset for unread data.
    if (!ReadFromClient() || !FlushOutbox()) {
        DropClient();
    } else if (closeRequested_ && outbox_.empty()) {
        DropClient();
    }
}

bool ScriptedServer::ReadFromClient() {
    char buffer[4096];
    for (;;) {
        ssize_t n = recv(client_, buffer, sizeof buffer, 0);
        if (n > 0) {
            inbox_.append(buffer, static_cast<std::size_t>(n));
        } else if (n < 0 && errno == EINTR) {
            continue;
        } else {
            TakeMessages();
            return n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK);
        }
    }
}

void ScriptedServer::TakeMessages() {
    std::size_t end;
    while ((end = inbox_.find(kEnd)) != std::string::npos) {
        std::string message = inbox_.substr(0, end);
        inbox_.erase(0, end + 1);
        auto rule = rules_.find(Lower(NameOf(message)));
        if (rule != rules_.end()) {
            for (const std::string& reply : rule->second) outbox_ += reply;
        }
        received_.push_back(std::move(message));
        changed_.notify_all();
    }
}

bool ScriptedServer::FlushOutbox() {
    while (!outbox_.empty()) {
        ssize_t n = send(client_, outbox_.data(), outbox_.size(), MSG_NOSIGNAL);
        if (n > 0) {
            outbox_.erase(0, static_cast<std::size_t>(n));
        } else if (n < 0 && errno == EINTR) {
            continue;
        } else {
            return n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK);
        }
    }
    return true;
}

void ScriptedServer::DropClient() {
    CloseFd(client_);
    // A message cut off by the close must not be glued to the next connection's first one.
    inbox_.clear();
    outbox_.clear();
    closeRequested_ = false;
    changed_.notify_all();
}

void ScriptedServer::Wake() {
    char byte = 1;
    // A full pipe already guarantees a wake-up, so a failed write loses nothing.
    [[maybe_unused]] ssize_t written = write(wakeWrite_, &byte, 1);
}

}  // namespace testsupport
