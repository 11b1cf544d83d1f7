// Drives the scripted server with a plain socket client, as the game client will over loopback.
#include "tryout/scripted_server.h"

#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

namespace testsupport {
namespace {

using namespace std::chrono_literals;
using namespace std::string_literals;

constexpr auto kPatience = 2s;

class Client {
public:
    explicit Client(std::uint16_t port, const char* host = "127.0.0.1") {
        fd_ = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        // Without Nagle each write leaves at once, so parts of a message really arrive apart.
        int on = 1;
        setsockopt(fd_, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_port = htons(port);
        inet_pton(AF_INET, host, &address.sin_addr);
        connected_ = connect(fd_, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
    }
    ~Client() { Close(); }

    bool Connected() const { return connected_; }

    void Write(const std::string& bytes) {
        ASSERT_EQ(send(fd_, bytes.data(), bytes.size(), MSG_NOSIGNAL),
                  static_cast<ssize_t>(bytes.size()));
    }

    // Reads until `count` bytes have come or the peer has closed or gone quiet.
    std::string Read(std::size_t count) {
        std::string bytes;
        char buffer[65536];
        pollfd fd{fd_, POLLIN, 0};
        while (bytes.size() < count && poll(&fd, 1, 2000) == 1) {
            ssize_t n = recv(fd_, buffer, std::min(sizeof buffer, count - bytes.size()), 0);
            if (n <= 0) break;
            bytes.append(buffer, static_cast<std::size_t>(n));
        }
        return bytes;
    }

    bool SeesEndOfStream() {
        char byte;
        pollfd fd{fd_, POLLIN, 0};
        return poll(&fd, 1, 2000) == 1 && recv(fd_, &byte, 1, 0) == 0;
    }

    void Close() {
        if (fd_ >= 0) close(fd_);
        fd_ = -1;
    }

private:
    int fd_ = -1;
    bool connected_ = false;
};

TEST(ScriptedServer, ListensOnAnEphemeralPortOfLoopbackOnly) {
    ScriptedServer server;
    ScriptedServer other;
    ASSERT_NE(server.Port(), 0);
    EXPECT_NE(server.Port(), other.Port());

    // Every 127.x address reaches this machine, so a server bound to all addresses would answer.
    EXPECT_FALSE(Client(server.Port(), "127.0.0.2").Connected());
    Client client(server.Port());
    EXPECT_TRUE(client.Connected());
    EXPECT_TRUE(server.WaitForConnections(1, kPatience));
}

TEST(ScriptedServer, FramesNameAndFieldsEachFollowedBySeparator) {
    EXPECT_EQ(ScriptedServer::Frame("getclasses"), "getclasses\0\xED"s);
    EXPECT_EQ(ScriptedServer::Frame("msg", {"a b", "", "\xE9"}), "msg\0a b\0\0\xE9\0\xED"s);
}

TEST(ScriptedServer, RecordsWholeMessagesWhateverTheWriteBoundaries) {
    struct Case {
        const char* what;
        std::vector<std::string> writes;
        std::vector<std::string> expected;
    };
    const Case cases[] = {
        {"split over three writes", {"log", "in\0ab"s, "c\0\xED"s}, {"login\0abc\0"s}},
        {"terminator alone", {"ping\0"s, "\xED"}, {"ping\0"s}},
        {"two in one write",
         {"a\0\xED"
          "b\0x\0\xED"s},
         {"a\0"s, "b\0x\0"s}},
        {"one and a half, then the rest",
         {"a\0\xED"
          "b\0"s,
          "x\0\xED"s},
         {"a\0"s, "b\0x\0"s}},
        {"no separator before the end", {"quit\xED"}, {"quit"}},
        {"empty field inside", {"say\0\0hi\0\xED"s}, {"say\0\0hi\0"s}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ScriptedServer server;
        Client client(server.Port());
        // The server reads each write before the next is made, so the parts arrive apart.
        for (const std::string& bytes : c.writes) {
            client.Write(bytes);
            ASSERT_TRUE(server.Sync());
        }
        ASSERT_TRUE(server.WaitForMessages(c.expected.size(), kPatience));
        EXPECT_EQ(server.Received(), c.expected);
    }
}

// A check that nothing was sent rests on Sync: one that gave up must say so, or the check passes
// while a message is still on its way.
TEST(ScriptedServer, SyncSaysWhetherTheServerCaughtUp) {
    ScriptedServer server;
    Client client(server.Port());
    client.Write("ping\0\xED"s);
    ASSERT_TRUE(server.Sync());
    EXPECT_EQ(server.ReceivedCount(), 1u) << "what had reached the server is read";

    server.Stop();
    EXPECT_FALSE(server.Sync()) << "a stopped server catches up with nothing";
}

TEST(ScriptedServer, AnswersAMatchingMessageWithItsRepliesWhateverTheCase) {
    ScriptedServer server;
    const std::string replies[] = {ScriptedServer::Frame("classesdata", {"1", "Warrior"}), "half"};
    server.On("getClasses", {replies[0], replies[1]});
    Client client(server.Port());

    // Anything answered for the unscripted message would come ahead of the replies.
    client.Write(ScriptedServer::Frame("login", {"name"}));
    client.Write(ScriptedServer::Frame("GETCLASSES"));

    EXPECT_EQ(client.Read(replies[0].size() + replies[1].size()), replies[0] + replies[1]);
    EXPECT_EQ(server.ReceivedNames(), (std::vector<std::string>{"login", "GETCLASSES"}));
}

TEST(ScriptedServer, ServesAReconnectionAfterEitherSideCloses) {
    ScriptedServer server;
    const std::string bye = ScriptedServer::Frame("bye");

    Client first(server.Port());
    ASSERT_TRUE(server.WaitForConnections(1, kPatience));
    first.Write(ScriptedServer::Frame("one"));
    ASSERT_TRUE(server.WaitForMessages(1, kPatience));
    // What was queued before the close still reaches the client, then the stream ends. It is
    // more than the socket buffers hold, so the close has to wait for the client to read.
    const std::string farewell(16 << 20, 'x');
    ASSERT_TRUE(server.Send(farewell));
    std::string arrived;
    std::thread reader([&] { arrived = first.Read(farewell.size()); });
    server.CloseClient();
    reader.join();
    EXPECT_FALSE(server.Connected());
    EXPECT_EQ(arrived.size(), farewell.size());
    EXPECT_TRUE(first.SeesEndOfStream());
    EXPECT_FALSE(server.Send(bye));

    // The client goes away halfway through a message.
    Client second(server.Port());
    ASSERT_TRUE(server.WaitForConnections(2, kPatience));
    second.Write("cut"s);
    second.Close();

    Client third(server.Port());
    ASSERT_TRUE(server.WaitForConnections(3, kPatience));
    EXPECT_TRUE(server.Connected());
    third.Write(ScriptedServer::Frame("two"));
    ASSERT_TRUE(server.WaitForMessages(2, kPatience));
    EXPECT_EQ(server.Received(), (std::vector<std::string>{"one\0"s, "two\0"s}));
    ASSERT_TRUE(server.Send(bye));
    EXPECT_EQ(third.Read(bye.size()), bye);
}

// The client's connect returns before the server's thread has accepted, and a close asked in
// between did nothing: the link stayed up for good, and the test waited on it in vain.
TEST(ScriptedServer, ACloseRightAfterTheClientsConnectIsNotLost) {
    ScriptedServer server;
    for (int round = 1; round <= 20; ++round) {
        SCOPED_TRACE(round);
        Client client(server.Port());
        ASSERT_TRUE(client.Connected());
        server.CloseClient();
        ASSERT_TRUE(client.SeesEndOfStream());
        EXPECT_EQ(server.ConnectionCount(), static_cast<std::size_t>(round));
    }
}

// A close that finds nothing to close is a test that lost track of its link: it says so rather
// than do nothing.
TEST(ScriptedServer, ACloseWithNoConnectionToCloseFailsSayingWhy) {
    struct Case {
        const char* what;
        std::function<void(ScriptedServer&, std::optional<Client>&)> before;
        const char* why;
    };
    const Case cases[] = {
        {"no client ever came", [](ScriptedServer&, std::optional<Client>&) {},
         "none is open and none waits to be accepted"},
        {"the client left first",
         [](ScriptedServer& server, std::optional<Client>& client) {
             client.emplace(server.Port());
             ASSERT_TRUE(server.WaitForConnections(1, kPatience));
             client->Close();
             // The server has read the client's end once it has caught up.
             ASSERT_TRUE(server.Sync());
             ASSERT_FALSE(server.Connected());
         },
         "none is open and none waits to be accepted"},
        {"the server has stopped",
         [](ScriptedServer& server, std::optional<Client>& client) {
             client.emplace(server.Port());
             ASSERT_TRUE(server.WaitForConnections(1, kPatience));
             server.Stop();
         },
         "the server has stopped"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ScriptedServer server;
        std::optional<Client> client;
        c.before(server, client);
        try {
            server.CloseClient();
            ADD_FAILURE() << "the close returned as if it had closed something";
        } catch (const std::logic_error& error) {
            const std::string what = error.what();
            EXPECT_NE(what.find(std::string("no connection to close: ") + c.why), std::string::npos)
                << what;
        }
    }
}

TEST(ScriptedServer, ListensAgainOnTheSamePortAfterAServerThatClosedAConnection) {
    ScriptedServer first;
    const std::uint16_t port = first.Port();
    Client client(port);
    ASSERT_TRUE(first.WaitForConnections(1, kPatience));
    // The side that closes first keeps the port in TIME_WAIT; only SO_REUSEADDR lets it rebind.
    first.CloseClient();
    EXPECT_TRUE(client.SeesEndOfStream());
    first.Stop();

    ScriptedServer second(port);
    EXPECT_EQ(second.Port(), port);
    Client again(port);
    EXPECT_TRUE(again.Connected());
}

}  // namespace
}  // namespace testsupport
