// The server link: the message form, connecting, sending, and the receive path over loopback.
#include "core/link.h"

#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>

#include "core/settings.h"
#include "dispatch/dispatcher.h"
#include "frontend/frm_send_get_data.h"
#include "frontend/socket_settings.h"
#include "platform/clock.h"
#include "platform/program.h"
#include "support/loopback.h"
#include "support/pump.h"
#include "support/temp_folder.h"
#include "tryout/scripted_server.h"
#include "windows/frm_vx.h"

namespace {

using testsupport::ScriptedServer;

const std::string S(1, '\0');
const std::string E(1, '\xED');

using testsupport::PumpUntil;

TEST(BuildMessage, FramesNameAndFieldsEachFollowedBySeparator) {
    EXPECT_EQ(BuildMessage("getclasses", {}), "getclasses" + S + E);
    EXPECT_EQ(BuildMessage("login", {"10 19", "", "3"}),
              "login" + S + "10 19" + S + S + "3" + S + E);
    EXPECT_EQ(BuildMessageWithoutFinalSep("SAVEQUEST", {"1", "a"}),
              "SAVEQUEST" + S + "1" + S + "a" + E);
    EXPECT_EQ(BuildMessageWithoutFinalSep("x", {}), "x" + E);
}

TEST(BuildMessage, AFieldCannotCarryTheSeparatorOrTheTerminator) {
    std::string hostile = "hi" + S + "kick" + E + "there";
    EXPECT_EQ(BuildMessage("saymsg", {hostile, "7"}),
              "saymsg" + S + "hikickthere" + S + "7" + S + E);
}

class LinkTest : public ::testing::Test {
protected:
    void SetUp() override {
        folder_.UseAsProgramFolder();
        WriteIniValue("SETUP", "ServerIP", "127.0.0.1");
        InitSocketSettings();
        frmVX().Socket.Close();
        frmVX().Socket.SetRemotePort(server_.Port());
        SetMessageSink([this](const std::string& message) { OnMessage(message); });
        // Count the bytes that have reached the link, to know when one arrival is handled.
        frmVX().Socket.DataArrival = [this](std::size_t waiting) {
            arrived_ += waiting;
            frmVX().Socket_DataArrival(waiting);
        };
    }
    static void WriteIniValue(const char* section, const char* key, const char* value);

    virtual void OnMessage(const std::string& message) { dispatched_.push_back(message); }

    void Arrive(const std::string& bytes) {
        std::size_t expected = arrived_ + bytes.size();
        ASSERT_TRUE(server_.Send(bytes));
        ASSERT_TRUE(PumpUntil([&] { return arrived_ >= expected; }));
    }

    void Connect() {
        ASSERT_TRUE(ConnectToServer());
        ASSERT_TRUE(server_.WaitForConnections(1, std::chrono::seconds(2)));
    }

    testsupport::TempFolder folder_;
    ScriptedServer server_;
    std::size_t arrived_ = 0;
    std::vector<std::string> dispatched_;
};

void LinkTest::WriteIniValue(const char* section, const char* key, const char* value) {
    ::WriteIniValue(section, key, value, (pf::ProgramFolder() / "Setup.ini").string());
}

TEST_F(LinkTest, InitSocketSettingsAimsTheSocketAtTheConfiguredServerOnPort4600) {
    WriteIniValue("SETUP", "ServerIP", "game.example");
    ReceiveBuffer = "stale";
    InitSocketSettings();
    EXPECT_EQ(ServerAddress, "game.example");
    EXPECT_EQ(ServerPort, 4600);
    EXPECT_EQ(ReceiveBuffer, "");
    EXPECT_EQ(frmVX().Socket.RemoteHost(), "game.example");
    EXPECT_EQ(frmVX().Socket.RemotePort(), 4600);
    EXPECT_EQ(frmSendGetData().Caption(), "Initializing TCP settings...- Brindlewood");
    EXPECT_FALSE(frmSendGetData().Visible());
    EXPECT_FALSE(IsConnected());
}

TEST_F(LinkTest, ReceivePathCutsArrivalsIntoMessages) {
    const std::string bf(1, '\xBF');
    struct Case {
        const char* what;
        std::vector<std::string> arrivals;
        std::vector<std::string> dispatched;
        std::string remaining;
    } cases[] = {
        {"two and a half, completed by the next arrival",
         {"a" + S + E + "b" + S + "1" + S + E + "c" + S + "ha", "lf" + S + E},
         {"a" + S, "b" + S + "1" + S, "c" + S + "half" + S},
         ""},
        {"one message over three arrivals",
         {"lon", "g" + S + "1", S + E},
         {"long" + S + "1" + S},
         ""},
        {"empty messages between terminators are skipped",
         {E + "x" + S + E + E + "y" + S + E},
         {"x" + S, "y" + S},
         ""},
        {"a leading 191 is dropped", {bf + "m" + S + E}, {"m" + S}, ""},
        {"an arrival of 191 alone leaves nothing", {bf}, {}, ""},
        {"only the first 191 of the buffer goes", {bf + bf + "n" + S + E}, {bf + "n" + S}, ""},
        {"a partial message waits", {"p" + S + "1"}, {}, "p" + S + "1"},
    };
    Connect();
    for (const auto& c : cases) {
        dispatched_.clear();
        ReceiveBuffer.clear();
        for (const auto& arrival : c.arrivals) Arrive(arrival);
        EXPECT_EQ(dispatched_, c.dispatched) << c.what;
        EXPECT_EQ(ReceiveBuffer, c.remaining) << c.what;
    }
}

// A handler that yields while more arrives: everything is dispatched once, in arrival order.
class NestedArrivalTest : public LinkTest {
protected:
    void OnMessage(const std::string& message) override {
        dispatched_.push_back(message);
        if (message == "slow" + S) {
            // Sending yields; the server's answer arrives and is dispatched inside this handler.
            SendToServer(BuildMessage("ping", {}));
            PumpUntil([&] { return dispatched_.size() >= 5; });
            dispatched_.push_back("slow done");
        }
    }
};

TEST_F(NestedArrivalTest, MessagesArrivingDuringAHandlerAreDispatchedOnceInOrder) {
    server_.On("ping", {ScriptedServer::Frame("c"), ScriptedServer::Frame("d")});
    Connect();
    Arrive("a" + S + E + "slow" + S + E + "x" + S + E);
    ASSERT_TRUE(PumpUntil([&] { return dispatched_.size() >= 6; }));
    Arrive("e" + S + E);
    std::vector<std::string> expected = {"a" + S, "slow" + S,  "x" + S, "c" + S,
                                         "d" + S, "slow done", "e" + S};
    EXPECT_EQ(dispatched_, expected);
    EXPECT_EQ(ReceiveBuffer, "");
    EXPECT_EQ(server_.ReceivedNames(), std::vector<std::string>{"ping"});
}

// The clock is held: it moves on only while the program waits, by the time the wait took, so it
// stands still unless the program waited for something.
TEST_F(LinkTest, ConnectToServerReturnsAtOnceWhenTheLinkIsUp) {
    Connect();
    testsupport::HeldClock clock;
    const std::int64_t start = pf::ClockMs();
    EXPECT_TRUE(ConnectToServer());
    EXPECT_EQ(pf::ClockMs(), start);
    testsupport::DrainEvents();
    ASSERT_TRUE(server_.Sync());
    EXPECT_EQ(server_.ConnectionCount(), 1u);
    EXPECT_TRUE(server_.Connected());
}

// The wait is timed by the program's clock, held here: it moves on by the time each of the
// program's waits took, no further than the program asked to wait, so however slowly the machine
// runs it gives up after the same three seconds of its clock.
TEST_F(LinkTest, ConnectToServerGivesUpAfterAboutThreeSecondsWhenRefused) {
    testsupport::RefusingPort refusing;
    frmVX().Socket.SetRemotePort(refusing.Port());
    testsupport::HeldClock clock;
    std::uint32_t start = pf::TickCount();
    EXPECT_FALSE(ConnectToServer());
    std::uint32_t took = pf::TicksBetween(start, pf::TickCount());
    EXPECT_GE(took, 2900u);
    EXPECT_LT(took, 4000u);
}

TEST_F(LinkTest, ConnectToServerWithoutAnAddressFailsQuietly) {
    frmVX().Socket.SetRemoteHost("");
    EXPECT_FALSE(ConnectToServer());
}

TEST(TicksBetween, StaysRightAcrossTheWrapOfTheTickCount) {
    EXPECT_EQ(pf::TicksBetween(0xFFFFFF00u, 0x00000100u), 0x200u);
    EXPECT_EQ(pf::TicksBetween(1000u, 4001u), 3001u);
}

TEST_F(LinkTest, ANewConnectionStartsWithAnEmptyReceiveBuffer) {
    Connect();
    Arrive("half" + S + "of");
    EXPECT_EQ(ReceiveBuffer, "half" + S + "of");
    server_.CloseClient();
    ASSERT_TRUE(PumpUntil([] { return !IsConnected(); }));
    ASSERT_TRUE(ConnectToServer());
    ASSERT_TRUE(server_.WaitForConnections(2, std::chrono::seconds(2)));
    Arrive("next" + S + E);
    EXPECT_EQ(dispatched_, std::vector<std::string>{"next" + S});
}

TEST_F(LinkTest, SendToServerSendsWholeMessagesOnlyWhileConnected) {
    SendToServer(BuildMessage("lost", {}));
    Connect();
    SendToServer(BuildMessage("login", {"1 2", "3"}));
    ASSERT_TRUE(server_.WaitForMessages(1, std::chrono::seconds(2)));
    EXPECT_EQ(server_.Received(), std::vector<std::string>{"login" + S + "1 2" + S + "3" + S});
}

// The server's last words (a refusal, a kick with its reason) came with its close, and the link
// counted as closed before they were read, so they were never handled.
TEST_F(LinkTest, APeersCloseComesAfterEveryMessageSentBeforeIt) {
    std::vector<bool> connectedAtDispatch;
    SetMessageSink([&](const std::string& message) {
        dispatched_.push_back(message);
        connectedAtDispatch.push_back(IsConnected());
    });
    Connect();
    ASSERT_TRUE(server_.Send(ScriptedServer::Frame("saymsg", {"bye", "7"}) +
                             ScriptedServer::Frame("alertmsg", {"You have been kicked"})));
    server_.CloseClient();
    ASSERT_TRUE(PumpUntil([] { return !IsConnected(); }));
    EXPECT_EQ(dispatched_, (std::vector<std::string>{"saymsg" + S + "bye" + S + "7" + S,
                                                     "alertmsg" + S + "You have been kicked" + S}));
    EXPECT_EQ(connectedAtDispatch, (std::vector<bool>{true, true}));
    SendToServer(BuildMessage("after", {}));
    EXPECT_EQ(dispatched_.size(), 2u);
}

// The game loop is entered from the handling of a message and never returns. The close settled at
// its first yield, while a message the server sent after the one that started play still waited
// behind it: that message was handled later on a closed link, or never.
TEST_F(LinkTest, AHandlerThatRunsOnSeesTheCloseAfterTheMessagesBehindIt) {
    std::vector<bool> connectedAtDispatch;
    bool playSawTheClose = false;
    SetMessageSink([&](const std::string& message) {
        dispatched_.push_back(message);
        connectedAtDispatch.push_back(IsConnected());
        if (message == "play" + S)
            playSawTheClose = testsupport::PumpAsLoopUntil([] { return !IsConnected(); });
    });
    Connect();
    ASSERT_TRUE(server_.Send(ScriptedServer::Frame("play") +
                             ScriptedServer::Frame("saymsg", {"bye", "7"})));
    server_.CloseClient();
    ASSERT_TRUE(PumpUntil([] { return !IsConnected(); }));
    testsupport::DrainEvents();
    EXPECT_EQ(dispatched_,
              (std::vector<std::string>{"play" + S, "saymsg" + S + "bye" + S + "7" + S}));
    EXPECT_EQ(connectedAtDispatch, (std::vector<bool>{true, true}));
    EXPECT_TRUE(playSawTheClose);
    EXPECT_EQ(ReceiveBuffer, "");
}

// The close handed the messages still held behind a handler over nested in its next yield, and
// checked again at the next yield of theirs: each message went two levels deeper, and a server that
// closed behind some thousands of "checkformap" lines, each answered with a "needmap" that yields,
// overflowed the stack. Written a few at a time, faster than they were handled, the lines did the
// same without any close: each write landed in the yield of the line before it.
TEST_F(LinkTest, ThousandsOfMapChecksAreHandledInOrderAtABoundedDepthHoweverTheyAreWritten) {
    using Then = testsupport::AfterWriting;
    constexpr int kLines = 20000;
    const struct {
        const char* what;
        std::size_t piece;  // bytes a write; 0: one write
        Then then;
        bool inPlay;  // behind the handler that runs on, as play's does
    } cases[] = {
        {"one write, then the close", 0, Then::Close, false},
        {"ten a write, then the close", 170, Then::Close, false},
        {"ten a write, the link kept", 170, Then::StayConnected, false},
        {"ten a write in play, then the close", 170, Then::Close, true},
        {"ten a write in play, the link kept", 170, Then::StayConnected, true},
    };
    std::string lines;
    for (int i = 1; i <= kLines; ++i)
        lines += ScriptedServer::Frame("checkformap", {"1", std::to_string(i)});
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ScriptedServer server;
        frmVX().Socket.SetRemotePort(server.Port());
        int handled = 0;
        int deepest = 0;
        bool inOrder = true;
        bool playSawTheEnd = false;
        int closeEvents = 0;
        int handledAtTheClose = -1;
        SetMessageSink([&](const std::string& message) {
            if (message == "play" + S) {
                playSawTheEnd = testsupport::PumpAsLoopUntil(
                    [&] { return handled == kLines || !IsConnected(); }, 120000);
                return;
            }
            ++handled;
            if (message != "checkformap" + S + "1" + S + std::to_string(handled) + S)
                inOrder = false;
            deepest = std::max(deepest, pf::EventDepth());
            HandleServerMessage(message);
        });
        frmVX().Socket.CloseEvent = [&] {
            ++closeEvents;
            handledAtTheClose = handled;
        };
        frmVX().Socket.DataArrival = [](std::size_t waiting) {
            frmVX().Socket_DataArrival(waiting);
        };
        ASSERT_TRUE(ConnectToServer());
        ASSERT_TRUE(server.WaitForConnections(1, std::chrono::seconds(2)));
        const std::string bytes = (c.inPlay ? ScriptedServer::Frame("play") : "") + lines;
        testsupport::WritesInPieces writes(server, frmVX().Socket, bytes,
                                           c.piece == 0 ? bytes.size() : c.piece, c.then);
        ASSERT_TRUE(PumpUntil([&] { return handled == kLines || !IsConnected(); }, 120000));
        testsupport::DrainEvents();
        EXPECT_TRUE(writes.AllWritten());
        EXPECT_EQ(handled, kLines);
        EXPECT_TRUE(inOrder);
        EXPECT_LE(deepest, 2 * pf::Socket::kNestedArrivals + 6)
            << "the handling went deeper with the number of messages or writes";
        if (c.inPlay) {
            EXPECT_TRUE(playSawTheEnd);
        }
        if (c.then == Then::Close) {
            EXPECT_FALSE(IsConnected());
            EXPECT_EQ(closeEvents, 1);
            EXPECT_EQ(handledAtTheClose, kLines);
        } else {
            ASSERT_TRUE(server.WaitForMessages(kLines, std::chrono::seconds(20)));
            EXPECT_TRUE(IsConnected());
            EXPECT_EQ(closeEvents, 0);
            LinkSocket().Close();
        }
    }
}

// A stream that never ends a message grew the buffer without limit. Given up, it was closed as the
// program closes the link itself, with no close event, and a wait on the link waited for good.
TEST_F(LinkTest, AStreamWithoutTerminatorPastTheBoundIsALostLink) {
    int closeEvents = 0;
    frmVX().Socket.CloseEvent = [&] { ++closeEvents; };
    Connect();
    Arrive("ok" + S + E + std::string(kReceiveBufferLimit, 'x'));
    EXPECT_TRUE(IsConnected());
    EXPECT_EQ(ReceiveBuffer.size(), kReceiveBufferLimit);
    Arrive("x");
    testsupport::DrainEvents();
    EXPECT_FALSE(IsConnected());
    EXPECT_EQ(closeEvents, 1);
    EXPECT_TRUE(ReceiveBuffer.empty());
    EXPECT_EQ(dispatched_, std::vector<std::string>{"ok" + S});

    // The largest message the server sends passes whole, however it is cut.
    ASSERT_TRUE(ConnectToServer());
    ASSERT_TRUE(server_.WaitForConnections(2, std::chrono::seconds(2)));
    std::string map = BuildMessage("mapdata", std::vector<std::string>(3734, "-2147483648"));
    ASSERT_LT(map.size(), kReceiveBufferLimit);
    for (std::size_t at = 0; at < map.size(); at += 1000) Arrive(map.substr(at, 1000));
    EXPECT_TRUE(IsConnected());
    ASSERT_EQ(dispatched_.size(), 2u);
    EXPECT_TRUE(dispatched_[1] + E == map);
}

// Each arrival searched the whole buffer again: a long message that came a byte at a time took a
// time that grew with the square of its length (half a minute at the bound, against a fraction of
// a second when each byte is searched once).
TEST_F(LinkTest, EachArrivalSearchesOnlyItsOwnBytes) {
    std::string message = "long" + S + std::string(kReceiveBufferLimit - 16, 'x') + S + E;
    std::uint32_t start = pf::TickCount();
    for (std::size_t at = 0; at < message.size(); ++at) {
        ReceiveText(std::string_view(message).substr(at, 1));
        if (at % 4096 == 0) {
            ASSERT_LT(pf::TicksBetween(start, pf::TickCount()), 3000u) << "at byte " << at;
        }
    }
    ASSERT_EQ(dispatched_.size(), 1u);
    EXPECT_EQ(dispatched_[0].size(), message.size() - 1);
}

// A connection still pending when the wait ran out came up later on its own, after the player had
// been told that it failed.
TEST_F(LinkTest, ConnectionNotMadeWithinTheWaitIsAbandoned) {
    // A listener whose queue is full drops new connection requests until the queue has room; the
    // requester then retries after one, three, seven seconds.
    int listener = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ASSERT_EQ(::bind(listener, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
    ASSERT_EQ(::listen(listener, 0), 0);
    socklen_t length = sizeof address;
    ::getsockname(listener, reinterpret_cast<sockaddr*>(&address), &length);
    int filler = ::socket(AF_INET, SOCK_STREAM, 0);
    ASSERT_EQ(::connect(filler, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);

    frmVX().Socket.SetRemotePort(ntohs(address.sin_port));
    EXPECT_FALSE(ConnectToServer());
    EXPECT_NE(frmVX().Socket.GetState(), pf::Socket::kConnecting);

    int queued = ::accept(listener, nullptr, nullptr);
    EXPECT_FALSE(PumpUntil([] { return IsConnected(); }, 5000));
    for (int fd : {queued, filler, listener}) ::close(fd);
}

}  // namespace
