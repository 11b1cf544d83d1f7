// A game server on loopback for tests: records what the client sends and answers from a script.
#pragma once

#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <map>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

namespace testsupport {

// Serves one connection at a time on 127.0.0.1 from a thread of its own, so the client under
// test can run its event loop in the test's thread. Every public method is thread-safe.
// All texts are raw bytes as on the wire (Windows-1252); nothing is converted.
class ScriptedServer {
public:
    static constexpr char kSep = '\x00';
    static constexpr char kEnd = '\xED';
    // Long enough that only a server that has stopped answering runs it out, even on a machine
    // loaded by a parallel build; a Sync that succeeds returns as soon as it has caught up.
    static constexpr std::chrono::milliseconds kSyncPatience{10000};

    // Port 0 lets the system choose a free port. Throws std::system_error if it cannot listen.
    explicit ScriptedServer(std::uint16_t port = 0);
    ~ScriptedServer();
    ScriptedServer(const ScriptedServer&) = delete;
    ScriptedServer& operator=(const ScriptedServer&) = delete;

    std::uint16_t Port() const { return port_; }

    // name SEP field SEP ... END; a message without fields is name SEP END.
    static std::string Frame(std::string_view name, const std::vector<std::string>& fields = {});

    // When a message with this name arrives (letter case ignored), send the replies back in
    // order. The replies are raw bytes, so they may be malformed or parts of a message. A later
    // rule for the same name replaces the earlier one.
    void On(std::string_view name, std::vector<std::string> replies);

    // Queues raw bytes for the current connection; false (and nothing sent) if there is none.
    // Back-to-back calls may reach the client as one read: to have parts arrive apart, let the
    // client read in between.
    bool Send(std::string bytes);

    // Complete messages from every connection so far, in order, each without its END.
    std::vector<std::string> Received() const;
    // The text before the first SEP of each received message.
    std::vector<std::string> ReceivedNames() const;
    std::size_t ReceivedCount() const;
    // Blocks until `count` messages have arrived in all; false on timeout.
    bool WaitForMessages(std::size_t count, std::chrono::milliseconds timeout) const;
    // Returns once the server has read what had reached it when called, and sent the replies.
    // On loopback the bytes of a send are there for the peer when the send returns, so after
    // the client's last send this holds every message it sent. False when the server did not
    // get round to it within `timeout` (or is stopped): then nothing is known of what is still
    // in flight, and a check that nothing was sent means nothing.
    [[nodiscard]] bool Sync(std::chrono::milliseconds timeout = kSyncPatience);

    bool Connected() const;
    // Connections accepted so far, the current one included.
    std::size_t ConnectionCount() const;
    // Blocks until `count` connections have been accepted in all; false on timeout. The client's
    // connect() returns before the server accepts, so wait here before a Send.
    bool WaitForConnections(std::size_t count, std::chrono::milliseconds timeout) const;

    // Closes the current connection from the server side once the queued bytes are out, and
    // returns when it is closed. A connection the client has made but this server has not yet
    // accepted is accepted first (within kSyncPatience), so a close right after the client's
    // connect is not lost. With no connection to close, it throws std::logic_error saying why: a
    // close that silently did nothing would leave the link up for good.
    void CloseClient();
    // Closes the connection and the listening socket and ends the thread. The destructor calls it.
    void Stop();

private:
    void Run();
    bool ConnectionWaiting() const;
    void Accept();
    void Serve();
    bool ReadFromClient();
    void TakeMessages();
    bool FlushOutbox();
    void DropClient();
    void Wake();

    std::uint16_t port_ = 0;
    int listener_ = -1;
    int wakeRead_ = -1;
    int wakeWrite_ = -1;

    mutable std::mutex mutex_;
    mutable std::condition_variable changed_;
    int client_ = -1;
    std::string inbox_;
    std::string outbox_;
    std::vector<std::string> received_;
    std::map<std::string, std::vector<std::string>> rules_;
    std::size_t connections_ = 0;
    bool closeRequested_ = false;
    std::uint64_t syncAsked_ = 0;
    std::uint64_t syncDone_ = 0;
    bool stopping_ = false;

    std::thread thread_;
};

}  // namespace testsupport
