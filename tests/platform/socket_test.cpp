// The socket control over loopback: its data-arrival event fires again inside a handler that
// yields.
#include "platform/socket.h"

#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>

#include <QObject>
#include <chrono>
#include <filesystem>
#include <thread>

#include "platform/program.h"
#include "support/loopback.h"
#include "support/pump.h"
#include "tryout/scripted_server.h"

namespace {

using testsupport::PumpUntil;

// True once no socket of this process is connected to `port` any more: the peer's reset has
// reached the system's side of the link. Nothing of the program runs meanwhile, so the bytes
// that came before the reset stay unread.
bool ResetTaken(std::uint16_t port) {
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(2);
    for (;;) {
        bool connected = false;
        for (const auto& entry : std::filesystem::directory_iterator("/proc/self/fd")) {
            sockaddr_in peer{};
            socklen_t size = sizeof peer;
            const int fd = std::stoi(entry.path().filename().string());
            if (getpeername(fd, reinterpret_cast<sockaddr*>(&peer), &size) == 0 &&
                peer.sin_family == AF_INET && ntohs(peer.sin_port) == port) {
                connected = true;
            }
        }
        if (!connected) return true;
        if (std::chrono::steady_clock::now() > until) return false;
        std::this_thread::yield();
    }
}

TEST(Socket, ArrivalFiresInsideTheHandlerOfAnEarlierArrival) {
    testsupport::ScriptedServer server;
    QObject owner;
    pf::Socket socket(&owner, "Socket");
    ASSERT_TRUE(testsupport::ConnectToScriptedServer(socket, server));
    ASSERT_TRUE(server.WaitForConnections(1, std::chrono::seconds(2)));

    std::vector<std::string> log;
    int depth = 0;
    socket.DataArrival = [&](std::size_t waiting) {
        ++depth;
        std::string data = socket.GetData(waiting);
        log.push_back(data + "@" + std::to_string(depth));
        if (data == "first") {
            server.Send("second");
            PumpUntil([&] { return log.size() >= 2; });
        }
        --depth;
    };
    server.Send("first");
    ASSERT_TRUE(PumpUntil([&] { return log.size() >= 2; }));
    EXPECT_EQ(log, (std::vector<std::string>{"first@1", "second@2"}));
}

TEST(Socket, SendsLargeDataWholeAndNoticesThePeersClose) {
    testsupport::ScriptedServer server;
    QObject owner;
    pf::Socket socket(&owner, "Socket");
    ASSERT_TRUE(testsupport::ConnectToScriptedServer(socket, server));
    std::string big(3 * 1024 * 1024, 'x');
    big += std::string(1, '\xED');
    socket.SendData(big);
    ASSERT_TRUE(PumpUntil([&] { return server.ReceivedCount() == 1; }));
    EXPECT_EQ(server.Received()[0].size(), big.size() - 1);

    server.CloseClient();
    ASSERT_TRUE(PumpUntil([&] { return socket.GetState() != pf::Socket::kConnected; }));
    EXPECT_EQ(socket.GetState(), pf::Socket::kClosing);
}

// The close was reported before the bytes that came with it, so a handler that reads only while
// connected lost the server's last words.
TEST(Socket, BytesThatComeWithThePeersCloseAreDeliveredFirst) {
    struct Case {
        const char* what;
        bool handlerRunsOn;  // as the game loop does, entered from the handling of an arrival
    } cases[] = {{"handler returns", false}, {"handler runs on", true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        testsupport::ScriptedServer server;
        QObject owner;
        pf::Socket socket(&owner, "Socket");
        ASSERT_TRUE(testsupport::ConnectToScriptedServer(socket, server));
        ASSERT_TRUE(server.WaitForConnections(1, std::chrono::seconds(2)));

        std::vector<std::string> log;
        bool closeSeenInside = false;
        socket.DataArrival = [&](std::size_t waiting) {
            log.push_back(std::to_string(socket.GetState()) + ":" + socket.GetData(waiting));
            if (c.handlerRunsOn) {
                closeSeenInside =
                    PumpUntil([&] { return socket.GetState() != pf::Socket::kConnected; });
            }
        };
        server.Send("last words");
        server.CloseClient();
        ASSERT_TRUE(PumpUntil([&] { return socket.GetState() != pf::Socket::kConnected; }));
        EXPECT_EQ(log, std::vector<std::string>{"7:last words"});
        EXPECT_EQ(socket.GetState(), pf::Socket::kClosing);
        EXPECT_EQ(closeSeenInside, c.handlerRunsOn);
    }
}

// The close settled at the first yield inside the handling of an arrival, while a message that came
// before it still waited behind the one being handled; a close that came alone, while an arrival's
// handler still ran with messages behind it, settled at once. Either way the server's last message
// met a closed link, and a wait on the link gave up before its answer.
TEST(Socket, APeersCloseWaitsForEveryMessageReceivedBeforeIt) {
    const struct {
        const char* what;
        bool closeAlone;  // the close comes while the first message is handled, not with both
    } cases[] = {{"the close comes with the messages", false},
                 {"the close comes alone during the first message", true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        testsupport::ScriptedServer server;
        QObject owner;
        pf::Socket socket(&owner, "Socket");
        ASSERT_TRUE(testsupport::ConnectToScriptedServer(socket, server));
        ASSERT_TRUE(server.WaitForConnections(1, std::chrono::seconds(2)));

        // A reader as the link is: lines cut from what arrived, each handed to its handler in
        // turn, a call nested in a handler's yield going on with the lines the outer one holds.
        std::string buffer;
        int reading = 0;
        std::vector<std::string> log;
        auto connected = [&] { return socket.GetState() == pf::Socket::kConnected; };
        socket.HoldsUnhandled = [&] {
            return reading > 0 && buffer.find('\n') != std::string::npos;
        };
        socket.CloseEvent = [&] {
            log.push_back("close event, state " + std::to_string(socket.GetState()));
        };
        socket.DataArrival = [&](std::size_t waiting) {
            buffer += socket.GetData(waiting);
            ++reading;
            for (std::size_t end; (end = buffer.find('\n')) != std::string::npos;) {
                const std::string line = buffer.substr(0, end);
                buffer.erase(0, end + 1);
                log.push_back(line + (connected() ? " begins connected" : " begins closed"));
                if (line == "refused") {
                    // Its box waits on the player; the close comes meanwhile.
                    if (c.closeAlone) server.CloseClient();
                    PumpUntil([&] { return log.size() > 1; }, 1000);
                } else if (line == "last") {
                    // As the game loop does: it runs on and must see the close.
                    if (PumpUntil([&] { return !connected(); })) log.push_back("last sees it");
                }
            }
            --reading;
        };
        ASSERT_TRUE(server.Send("refused\nlast\n"));
        if (!c.closeAlone) server.CloseClient();
        ASSERT_TRUE(PumpUntil([&] { return !connected(); }));
        testsupport::DrainEvents();

        EXPECT_EQ(log,
                  (std::vector<std::string>{"refused begins connected", "last begins connected",
                                            "close event, state 8", "last sees it"}));
        EXPECT_EQ(socket.GetState(), pf::Socket::kClosing);
    }
}

// A send that finds the link already reset failed the socket at once, dropping the bytes the
// server had sent before it closed.
TEST(Socket, ASendIntoAClosedLinkStillDeliversWhatCameBefore) {
    testsupport::ScriptedServer server;
    QObject owner;
    pf::Socket socket(&owner, "Socket");
    ASSERT_TRUE(testsupport::ConnectToScriptedServer(socket, server));
    ASSERT_TRUE(server.WaitForConnections(1, std::chrono::seconds(2)));
    std::vector<std::string> log;
    socket.DataArrival = [&](std::size_t waiting) {
        log.push_back(std::to_string(socket.GetState()) + ":" + socket.GetData(waiting));
    };
    server.Send("last words");
    server.CloseClient();
    // The first send draws the reset, the second one meets it.
    socket.SendData("one");
    ASSERT_TRUE(ResetTaken(server.Port()));
    socket.SendData("two");
    ASSERT_TRUE(PumpUntil([&] { return socket.GetState() != pf::Socket::kConnected; }));
    EXPECT_EQ(log, std::vector<std::string>{"7:last words"});
}

TEST(Socket, AnUnresolvableOrEmptyHostIsAnErrorStateNotACrash) {
    QObject owner;
    pf::Socket socket(&owner, "Socket");
    socket.SetRemotePort(4600);
    socket.Connect();
    EXPECT_EQ(socket.GetState(), pf::Socket::kError);
    socket.SendData("ignored");
    EXPECT_EQ(socket.GetData(10), "");
}

}  // namespace
