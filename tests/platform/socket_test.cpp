// The socket control over loopback: its data-arrival event fires again inside a handler that
// yields.
#include "platform/socket.h"

#include <arpa/inet.h>
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/ioctl.h>
#include <sys/socket.h>
#include <unistd.h>

#include <QObject>
#include <algorithm>
#include <chrono>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "platform/program.h"
#include "support/loopback.h"
#include "support/message_boxes.h"
#include "support/pump.h"
#include "tryout/scripted_server.h"

namespace {

using testsupport::BytesUnread;
using testsupport::PumpUntil;

// True once the socket under test is no longer connected: the peer's reset has reached the
// system's side of the link. Nothing of the program runs meanwhile, so the bytes that came before
// the reset stay unread.
bool ResetTaken(const pf::Socket& socket) {
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(2);
    for (;;) {
        sockaddr_in peer{};
        socklen_t size = sizeof peer;
        if (getpeername(socket.Descriptor(), reinterpret_cast<sockaddr*>(&peer), &size) != 0)
            return true;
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
                closeSeenInside = testsupport::PumpAsLoopUntil(
                    [&] { return socket.GetState() != pf::Socket::kConnected; });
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

// A reader as the link is: lines cut from what arrived, each handed to its handler in turn, a call
// nested in a handler's yield going on with the lines the outer one holds.
class LineReader {
public:
    LineReader(pf::Socket& socket, std::function<void(const std::string&)> onLine)
        : socket(socket), onLine(std::move(onLine)) {}

    pf::Socket& socket;
    std::function<void(const std::string&)> onLine;
    std::string buffer;
    int reading = 0;

    void Install() {
        socket.HoldsUnhandled = [this] {
            return reading > 0 && buffer.find('\n') != std::string::npos;
        };
        socket.DataArrival = [this](std::size_t waiting) {
            buffer += socket.GetData(waiting);
            ++reading;
            for (std::size_t end; (end = buffer.find('\n')) != std::string::npos;) {
                const std::string line = buffer.substr(0, end);
                buffer.erase(0, end + 1);
                onLine(line);
            }
            --reading;
        };
    }
};

// The close handed the messages held behind a handler over at the next yield, nested in it, and
// checked again at the next yield of theirs: the handling went two levels deeper for each message,
// and some thousands of messages before a server's close overflowed the stack. Messages held
// behind a handler that waits (a box) were handled inside its wait when a close came, and the
// close was seen there, over the box, before the messages behind it.
TEST(Socket, APeersCloseComesAfterEveryMessageBeforeItHandledInOrderAtABoundedDepth) {
    enum class First { WaitsOnABox, RunsOnAsPlay };
    const struct {
        const char* what;
        int count;        // messages behind the first one
        bool closeAlone;  // the close comes while the first message is handled, not with them
        First first;
    } cases[] = {
        {"one behind a box, the close with them", 1, false, First::WaitsOnABox},
        {"one behind a box, the close alone", 1, true, First::WaitsOnABox},
        {"3000 behind a box, the close with them", 3000, false, First::WaitsOnABox},
        {"3000 behind a box, the close alone", 3000, true, First::WaitsOnABox},
        {"one behind play, the close with them", 1, false, First::RunsOnAsPlay},
        {"one behind play, the close alone", 1, true, First::RunsOnAsPlay},
        {"3000 behind play, the close with them", 3000, false, First::RunsOnAsPlay},
        {"3000 behind play, the close alone", 3000, true, First::RunsOnAsPlay},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        testsupport::ScriptedServer server;
        QObject owner;
        pf::Socket socket(&owner, "Socket");
        ASSERT_TRUE(testsupport::ConnectToScriptedServer(socket, server));
        ASSERT_TRUE(server.WaitForConnections(1, std::chrono::seconds(2)));
        auto connected = [&] { return socket.GetState() == pf::Socket::kConnected; };

        std::vector<std::string> log;
        int handled = 0;
        int deepest = 0;
        bool inOrderAndConnected = true;
        bool handledDuringTheBox = false;
        LineReader reader{
            socket, [&](const std::string& line) {
                if (line == "first") {
                    log.push_back("first");
                    if (c.closeAlone) server.CloseClient();
                    if (c.first == First::WaitsOnABox) {
                        // The player reads the box for a while; nothing behind it is handled
                        // meanwhile, and the close is not seen over it.
                        PumpUntil([&] { return handled > 0 || !connected(); }, 300);
                        handledDuringTheBox = handled > 0 || !connected();
                        log.push_back("box answered");
                    } else if (testsupport::PumpAsLoopUntil([&] { return !connected(); }, 10000)) {
                        log.push_back("play sees the close");
                    }
                    return;
                }
                ++handled;
                if (line != "m" + std::to_string(handled) || !connected())
                    inOrderAndConnected = false;
                deepest = std::max(deepest, pf::EventDepth());
                // Every handler that sends yields.
                pf::DoEvents();
            }};
        reader.Install();
        socket.CloseEvent = [&] {
            log.push_back("close event after " + std::to_string(handled) + ", state " +
                          std::to_string(socket.GetState()));
        };

        std::string lines = "first\n";
        for (int i = 1; i <= c.count; ++i) lines += "m" + std::to_string(i) + "\n";
        ASSERT_TRUE(server.Send(lines));
        // Everything is there before the first line is handled, so nothing arrives in its wait.
        const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        while (BytesUnread(socket) < lines.size()) {
            ASSERT_LT(std::chrono::steady_clock::now(), until);
            std::this_thread::yield();
        }
        if (!c.closeAlone) server.CloseClient();
        ASSERT_TRUE(PumpUntil([&] { return !connected(); }, 10000));
        testsupport::DrainEvents();

        const std::string closed = "close event after " + std::to_string(c.count) + ", state 8";
        EXPECT_EQ(log, c.first == First::WaitsOnABox
                           ? (std::vector<std::string>{"first", "box answered", closed})
                           : (std::vector<std::string>{"first", closed, "play sees the close"}));
        EXPECT_EQ(handled, c.count);
        EXPECT_TRUE(inOrderAndConnected);
        EXPECT_FALSE(handledDuringTheBox);
        EXPECT_LE(deepest, 6) << "the handling went deeper with the number of messages";
    }
}

// A server that wrote faster than its messages were handled drove the handling one level deeper
// with every write, each landing in a yield of the handler before it, until the stack overflowed.
// Every hold raised the bound by one, so messages whose handling each held a box still did. The
// nesting now stops at a fixed bound, one more inside the first few holds or a loop; past it the
// bytes wait unread, and every message is still handled once, in order, and before the close.
// Boxes left up beneath play's loop, which never returns to them, used up the holds' allowance for
// good, and play under ten of them read one box deep.
TEST(Socket, MessagesWrittenAPieceAtATimeAreHandledInOrderAtABoundedDepth) {
    enum class First {
        Returns,
        RunsOnAsPlay,
        HoldsABoxAtTheBound,
        HoldsAnInputBoxAtTheBound,
        EveryLineHoldsABox,
        PlayUnderAPileOfBoxes
    };
    using testsupport::AfterWriting;
    constexpr int kLines = 3000;
    // Boxes are answered one after another by a player, so fewer lines show the bound.
    constexpr int kBoxLines = 300;
    // Boxes up when play begins, which stay up while it runs.
    constexpr int kPile = 10;
    const int kMostBoxes = pf::Socket::kNestedArrivals + pf::Socket::kHoldsRaisingTheBound;
    const struct {
        const char* what;
        First first;
        AfterWriting then;
    } cases[] = {
        {"handlers that return, then the close", First::Returns, AfterWriting::Close},
        {"handlers that return, the link kept", First::Returns, AfterWriting::StayConnected},
        {"behind play, then the close", First::RunsOnAsPlay, AfterWriting::Close},
        {"behind play, the link kept", First::RunsOnAsPlay, AfterWriting::StayConnected},
        {"a box at the bound, then the close", First::HoldsABoxAtTheBound, AfterWriting::Close},
        {"a box at the bound, the link kept", First::HoldsABoxAtTheBound,
         AfterWriting::StayConnected},
        {"an input box at the bound, the link kept", First::HoldsAnInputBoxAtTheBound,
         AfterWriting::StayConnected},
        {"a box for every line, then the close", First::EveryLineHoldsABox, AfterWriting::Close},
        {"a box for every line, the link kept", First::EveryLineHoldsABox,
         AfterWriting::StayConnected},
        {"play under a pile of boxes, a box for every line, then the close",
         First::PlayUnderAPileOfBoxes, AfterWriting::Close},
        {"play under a pile of boxes, a box for every line, the link kept",
         First::PlayUnderAPileOfBoxes, AfterWriting::StayConnected},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        testsupport::ScriptedServer server;
        QObject owner;
        pf::Socket socket(&owner, "Socket");
        ASSERT_TRUE(testsupport::ConnectToScriptedServer(socket, server));
        ASSERT_TRUE(server.WaitForConnections(1, std::chrono::seconds(2)));
        auto connected = [&] { return socket.GetState() == pf::Socket::kConnected; };
        const bool pile = c.first == First::PlayUnderAPileOfBoxes;
        const bool boxes = c.first == First::EveryLineHoldsABox || pile;
        const bool play = c.first == First::RunsOnAsPlay || pile;
        const bool holdAtTheBound =
            c.first == First::HoldsABoxAtTheBound || c.first == First::HoldsAnInputBoxAtTheBound;
        const int lineCount = boxes ? kBoxLines : kLines;

        int handled = 0;
        int deepest = 0;
        int mostReading = 0;
        bool inOrderAndConnected = true;
        bool playSawTheEnd = false;
        int pileUp = 0;
        int pileUpAsPlayBegan = -1;
        bool pileStoodThroughPlay = true;
        int heldAt = 0;
        bool handledInTheHold = false;
        auto allHandled = [&] { return handled == lineCount || !connected(); };
        testsupport::BoxReader player;
        LineReader reader{
            socket, [&](const std::string& line) {
                if (line == "pile") {
                    // A box the player leaves up: play begins above it and never returns to it.
                    ++pileUp;
                    pf::EventLevel box(pf::EventLevel::Kind::Hold);
                    PumpUntil(allHandled, 30000);
                    --pileUp;
                    return;
                }
                if (line == "first") {
                    if (play) {
                        pileUpAsPlayBegan = pileUp;
                        playSawTheEnd = testsupport::PumpAsLoopUntil(allHandled, 30000);
                    }
                    return;
                }
                ++handled;
                if (line != "m" + std::to_string(handled) || !connected())
                    inOrderAndConnected = false;
                if (pileUp != pileUpAsPlayBegan) pileStoodThroughPlay = false;
                deepest = std::max(deepest, pf::EventDepth());
                mostReading = std::max(mostReading, reader.reading);
                if (boxes) {
                    // The server writes on while the player reads.
                    pf::EventLevel box(pf::EventLevel::Kind::Hold);
                    player.Read();
                    return;
                }
                if (holdAtTheBound && heldAt == 0 &&
                    reader.reading == pf::Socket::kNestedArrivals) {
                    // A box at the bound, answered by a player who reads it for a while: what
                    // arrives meanwhile is handled inside the box's wait.
                    heldAt = handled;
                    auto read = [&] {
                        handledInTheHold = PumpUntil([&] { return handled > heldAt; }, 5000);
                    };
                    if (c.first == First::HoldsABoxAtTheBound) {
                        testsupport::ExpectBox("at the bound", [&](const pf::MsgBoxCall&) {
                            read();
                            return pf::Answer::Ok;
                        });
                        pf::MsgBox("at the bound");
                    } else {
                        testsupport::InputBoxAnswers answers([&](const pf::InputBoxCall&) {
                            read();
                            return std::string();
                        });
                        pf::InputBox("at the bound", "", "");
                    }
                    return;
                }
                // Every handler that sends yields.
                pf::DoEvents();
            }};
        reader.Install();
        int closeEvents = 0;
        int handledAtTheClose = -1;
        socket.CloseEvent = [&] {
            ++closeEvents;
            handledAtTheClose = handled;
        };

        std::string lines;
        if (pile) {
            for (int i = 0; i < kPile; ++i) lines += "pile\n";
        }
        lines += "first\n";
        for (int i = 1; i <= lineCount; ++i) lines += "m" + std::to_string(i) + "\n";
        std::optional<testsupport::WritesInPieces> paced;
        std::optional<testsupport::WritesAtItsOwnPace> unpaced;
        if (boxes)
            unpaced.emplace(server, lines, 3, std::chrono::microseconds(200), c.then);
        else
            paced.emplace(server, socket, lines, 7, c.then);
        ASSERT_TRUE(PumpUntil(allHandled, 30000));
        testsupport::DrainEvents();

        if (boxes) {
            EXPECT_TRUE(unpaced->AllWritten());
            EXPECT_EQ(unpaced->Pieces(), (lines.size() + 2) / 3);
        } else {
            EXPECT_TRUE(paced->AllWritten());
            EXPECT_GT(paced->Pieces(), 1000u);
        }
        EXPECT_EQ(handled, lineCount);
        EXPECT_TRUE(inOrderAndConnected);
        if (boxes) {
            // Every box holds, but only the first few raise the bound: the boxes pile up to it and
            // no further, and each answer lets the next line in. Beneath play, a pile that cannot
            // end while it runs takes nothing of that: play reads as it does with none.
            const int beneath = pile ? kPile + 1 : 0;
            EXPECT_EQ(mostReading, beneath + kMostBoxes);
            EXPECT_EQ(player.MostUp(), kMostBoxes);
            EXPECT_TRUE(player.EveryBoxAnswered());
            EXPECT_LE(deepest, 3 * (beneath + kMostBoxes) + 6)
                << "the handling went deeper with the number of boxes";
        } else {
            EXPECT_LE(deepest, 2 * pf::Socket::kNestedArrivals + 6)
                << "the handling went deeper with the number of writes";
            // The bound is reached, and only a hold goes past it, by one.
            const int holds = c.first == First::Returns ? 0 : 1;
            EXPECT_EQ(mostReading, pf::Socket::kNestedArrivals + holds);
        }
        if (play) {
            EXPECT_TRUE(playSawTheEnd);
        }
        if (pile) {
            EXPECT_EQ(pileUpAsPlayBegan, kPile);
            EXPECT_TRUE(pileStoodThroughPlay);
        }
        if (holdAtTheBound) {
            EXPECT_GT(heldAt, 0);
            EXPECT_TRUE(handledInTheHold);
        }
        if (c.then == AfterWriting::Close) {
            ASSERT_TRUE(PumpUntil([&] { return !connected(); }));
            EXPECT_EQ(closeEvents, 1);
            EXPECT_EQ(handledAtTheClose, lineCount);
        } else {
            EXPECT_TRUE(connected());
            EXPECT_EQ(closeEvents, 0);
        }
    }
}

// A loop that waits for the server's bytes but is neither a hold nor a loop's wait waits for good
// at the bound of nesting, where nothing more is read: the tests name one where it runs.
TEST(Socket, APlainWaitWhereTheReadingWaitsAtTheBoundIsNamed) {
    testsupport::ScriptedServer server;
    QObject owner;
    pf::Socket socket(&owner, "Socket");
    ASSERT_TRUE(testsupport::ConnectToScriptedServer(socket, server));
    ASSERT_TRUE(server.WaitForConnections(1, std::chrono::seconds(2)));

    std::vector<std::string> named;
    const pf::StuckWaitListener tests = pf::SetStuckWaitListener([&](const pf::CodePlace& where) {
        named.push_back(std::filesystem::path(where.file_name()).filename().string() + ":" +
                        std::to_string(where.line()));
    });
    ASSERT_TRUE(tests) << "the tests hear of no stuck wait";
    std::pair<int, int> plainWaitLines{0, 0};
    bool plainWaitEnded = false;
    int handled = 0;
    LineReader reader{
        socket, [&](const std::string&) {
            ++handled;
            if (reader.reading < pf::Socket::kNestedArrivals || plainWaitLines.first) {
                pf::DoEvents();
                return;
            }
            // Waits for the next line, which the bound keeps unread.
            const int waitingFor = handled + 1;
            plainWaitLines.first = __LINE__;
            plainWaitEnded = PumpUntil([&] { return handled >= waitingFor; }, 300);
            plainWaitLines.second = __LINE__;
        }};
    reader.Install();
    std::string lines;
    for (int i = 0; i < 40; ++i) lines += "m\n";
    testsupport::WritesInPieces pieces(server, socket, lines, 2, testsupport::AfterWriting::Close);
    ASSERT_TRUE(PumpUntil([&] { return socket.GetState() != pf::Socket::kConnected; }, 10000));
    testsupport::DrainEvents();
    pf::SetStuckWaitListener(tests);

    EXPECT_EQ(handled, 40);
    EXPECT_GT(plainWaitLines.first, 0);
    EXPECT_FALSE(plainWaitEnded) << "the plain wait read past the bound";
    ASSERT_FALSE(named.empty()) << "the plain wait at the bound went unnamed";
    const std::string file = "socket_test.cpp:";
    ASSERT_EQ(named.front().substr(0, file.size()), file);
    const int line = std::stoi(named.front().substr(file.size()));
    EXPECT_TRUE(line > plainWaitLines.first && line < plainWaitLines.second) << named.front();
    // The tests' own listener fails the test that meets one, naming the place.
    EXPECT_NONFATAL_FAILURE(tests(pf::CodePlace::Current()), "socket_test.cpp");
}

// Every way an established link goes down by no doing of the program's raises the close event,
// once; the program's own close raises none. A stream the reader gave up on raised none, and a wait
// on the link waited for good.
TEST(Socket, EveryLossOfAnEstablishedLinkRaisesTheCloseEventOnce) {
    enum class Loss {
        PeersClose,
        PeersReset,
        GivenUpInsideAHandler,
        GivenUpOutside,
        Flood,
        OwnClose
    };
    const struct {
        const char* what;
        Loss loss;
        pf::Socket::State state;
        int events;
    } cases[] = {
        {"the peer's close", Loss::PeersClose, pf::Socket::kClosing, 1},
        {"the peer's reset, met by a send", Loss::PeersReset, pf::Socket::kClosing, 1},
        {"the stream given up by its reader", Loss::GivenUpInsideAHandler, pf::Socket::kError, 1},
        {"the link given up between arrivals", Loss::GivenUpOutside, pf::Socket::kError, 1},
        {"more waiting than anyone takes", Loss::Flood, pf::Socket::kError, 1},
        {"the program's own close", Loss::OwnClose, pf::Socket::kClosed, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // A listener of the test's own, whose connection can be reset.
        const int listener = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t length = sizeof address;
        ASSERT_EQ(::bind(listener, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
        ASSERT_EQ(::listen(listener, 1), 0);
        ASSERT_EQ(::getsockname(listener, reinterpret_cast<sockaddr*>(&address), &length), 0);
        QObject owner;
        pf::Socket socket(&owner, "Socket");
        socket.SetRemoteHost("127.0.0.1");
        socket.SetRemotePort(ntohs(address.sin_port));
        socket.Connect();
        const int peer = ::accept(listener, nullptr, nullptr);
        ::close(listener);
        ASSERT_GE(peer, 0);
        ASSERT_TRUE(PumpUntil([&] { return socket.GetState() == pf::Socket::kConnected; }));

        int events = 0;
        int arrivals = 0;
        socket.CloseEvent = [&] { ++events; };
        socket.DataArrival = [&](std::size_t waiting) {
            ++arrivals;
            if (c.loss == Loss::Flood) return;
            socket.GetData(waiting);
            if (c.loss == Loss::GivenUpInsideAHandler) {
                socket.GiveUp();
                // The handler goes on; the close waits for it to return.
                pf::DoEvents();
                if (events != 0) ADD_FAILURE() << "the close was seen inside the handler";
            }
        };
        bool peerOpen = true;
        switch (c.loss) {
            case Loss::PeersClose:
                ::close(peer);
                peerOpen = false;
                break;
            case Loss::PeersReset: {
                linger abort{1, 0};
                ::setsockopt(peer, SOL_SOCKET, SO_LINGER, &abort, sizeof abort);
                ::close(peer);
                peerOpen = false;
                ASSERT_TRUE(ResetTaken(socket));
                socket.SendData("into the reset");
                break;
            }
            case Loss::GivenUpInsideAHandler:
                ASSERT_EQ(::send(peer, "x", 1, 0), 1);
                break;
            case Loss::GivenUpOutside:
                socket.GiveUp();
                break;
            case Loss::Flood: {
                const std::string block(1 << 20, 'x');
                std::size_t sent = 0;
                const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(10);
                while (sent <= pf::Socket::kMaxWaiting + block.size() &&
                       socket.GetState() == pf::Socket::kConnected) {
                    ASSERT_LT(std::chrono::steady_clock::now(), until);
                    ssize_t put =
                        ::send(peer, block.data(), block.size(), MSG_DONTWAIT | MSG_NOSIGNAL);
                    if (put > 0) sent += static_cast<std::size_t>(put);
                    pf::WaitForEvents(5);
                }
                break;
            }
            case Loss::OwnClose:
                socket.Close();
                break;
        }
        PumpUntil([&] { return socket.GetState() != pf::Socket::kConnected; }, 5000);
        testsupport::DrainEvents();
        if (peerOpen) ::close(peer);
        EXPECT_EQ(socket.GetState(), c.state);
        EXPECT_EQ(events, c.events);
        if (c.loss == Loss::GivenUpInsideAHandler) {
            EXPECT_EQ(arrivals, 1);
        }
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
    ASSERT_TRUE(ResetTaken(socket));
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
