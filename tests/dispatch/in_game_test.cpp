// Entering play: "ingame" starts the game loop inside its own handling, and every later message is
// handled inside the loop's waits until the server closes the link and the program ends.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <thread>

#include "core/link.h"
#include "core/players.h"
#include "dispatch/dispatch_fixture.h"
#include "dispatch/dispatcher.h"
#include "engine/game_loop.h"
#include "engine/weather.h"
#include "platform/msgbox.h"
#include "platform/program.h"
#include "support/loopback.h"
#include "support/message_boxes.h"
#include "support/playing_child.h"
#include "tryout/scripted_server.h"
#include "windows/frm_vx.h"

namespace {

using testsupport::ScriptedServer;

// Runs in the child process of the death test; ends the program from inside the game loop.
void PlayUntilTheServerCloses() {
    testsupport::PlayingChild child;
    ScriptedServer& server = child.Server();
    OwnIndex = 1;
    // The greeting sent on entering the game screen brings the messages of play; the map check
    // among them is answered, which shows they were handled.
    server.On("fightmsg",
              {ScriptedServer::Frame("playermove", {"1", "4", "5", "3", "1"}) +
               ScriptedServer::Frame("weather", {"2", "3"}) + ScriptedServer::Frame("time", {"1"}) +
               ScriptedServer::Frame("checkformap", {"7", "3"})});
    std::thread closer([&server] {
        if (server.WaitForMessages(2, std::chrono::seconds(5))) server.CloseClient();
    });
    closer.detach();
    pf::AtProgramEnd([&server] {
        std::string names;
        for (const std::string& name : server.ReceivedNames()) names += " " + name;
        std::fprintf(stderr,
                     "in %s: player at %d,%d dir %d; weather %d clouds %d; day %d; sent%s\n",
                     CurrentProcName.c_str(), Players(1).X, Players(1).Y, Players(1).Dir,
                     WeatherKind, CloudDir, DayNight, names.c_str());
    });
    server.Send(ScriptedServer::Frame("ingame"));
    std::uint32_t start = pf::TickCount();
    while (pf::TicksBetween(start, pf::TickCount()) < 10000) pf::WaitForEvents(50);
    std::fprintf(stderr, "the game loop never ended\n");
    std::exit(3);
}

TEST(InGame, LaterMessagesAreHandledInsideTheGameLoop) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        PlayUntilTheServerCloses(), ::testing::ExitedWithCode(0),
        "in GameLoop: player at 4,5 dir 3; weather 2 clouds 3; day 1; sent fightmsg needmap");
}

// Runs in the child process: the server answers every greeting with a refusal, a new login and
// another "ingame", as a player logging in again after "alertmsg" in play would see it.
void LogInAgainAndAgainDuringPlay() {
    testsupport::ExpectBox("Logged in elsewhere", pf::Answer::Ok, testsupport::kAnyTimes);
    testsupport::PlayingChild child;
    ScriptedServer& server = child.Server();
    OwnIndex = 1;
    server.On("fightmsg",
              {ScriptedServer::Frame("alertmsg", {"Logged in elsewhere"}) +
               ScriptedServer::Frame("loginok", {"1"}) + ScriptedServer::Frame("ingame")});
    std::thread closer([&server] {
        if (server.WaitForMessages(4, std::chrono::seconds(5))) server.CloseClient();
    });
    closer.detach();
    pf::AtProgramEnd([] { std::fprintf(stderr, "game loops running: %d;\n", GameLoopDepth()); });
    server.Send(ScriptedServer::Frame("ingame"));
    std::uint32_t start = pf::TickCount();
    while (pf::TicksBetween(start, pf::TickCount()) < 10000) pf::WaitForEvents(50);
    std::fprintf(stderr, "the game loop never ended\n");
    std::exit(3);
}

// Each repeated "ingame" once nested another game loop, without bound.
TEST(InGame, RepeatedInGameEntersTheScreenAgainWithoutNestingAnotherLoop) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(LogInAgainAndAgainDuringPlay(), ::testing::ExitedWithCode(0),
                "game loops running: 1;");
}

constexpr int kMapChecks = 20000;
int mapChecksHandled = 0;
int deepestArrival = 0;

void CountMapChecks(std::string_view message) {
    if (message.starts_with("checkformap")) ++mapChecksHandled;
    HandleServerMessage(message);
}

// Runs in the child process: once play has begun, the server writes thousands of map checks ten at
// a time, faster than they are handled, then closes at once or once every check is answered.
void PlayWhileTheServerWritesAPieceAtATime(testsupport::AfterWriting then) {
    testsupport::ExpectBox("The connection to the server was lost.");
    testsupport::PlayingChild child;
    ScriptedServer& server = child.Server();
    OwnIndex = 1;
    SetReceivedMessageHandler(CountMapChecks);
    frmVX().Socket.DataArrival = [](std::size_t waiting) {
        deepestArrival = std::max(deepestArrival, pf::EventDepth());
        frmVX().Socket_DataArrival(waiting);
    };
    std::string bytes = ScriptedServer::Frame("ingame");
    for (int i = 1; i <= kMapChecks; ++i)
        bytes += ScriptedServer::Frame("checkformap", {"1", std::to_string(i)});
    if (then == testsupport::AfterWriting::StayConnected) {
        // The greeting on entering play, then a "needmap" for every check.
        std::thread closer([&server] {
            if (server.WaitForMessages(kMapChecks + 1, std::chrono::seconds(120)))
                server.CloseClient();
        });
        closer.detach();
    }
    pf::AtProgramEnd([] {
        const bool shallow = deepestArrival <= 2 * pf::Socket::kNestedArrivals + 6;
        std::fprintf(stderr, "in %s: %d map checks handled, %s\n", CurrentProcName.c_str(),
                     mapChecksHandled,
                     shallow ? "at a bounded depth"
                             : ("at depth " + std::to_string(deepestArrival)).c_str());
    });
    testsupport::WritesInPieces writes(server, frmVX().Socket, bytes, 170, then);
    std::uint32_t start = pf::TickCount();
    while (pf::TicksBetween(start, pf::TickCount()) < 120000) pf::WaitForEvents(50);
    std::fprintf(stderr, "the game loop never ended\n");
    std::exit(3);
}

// Each write landed in a yield of the handling of the one before it, one level deeper every time,
// and some thousands of them in play overflowed the stack.
TEST(InGame, MapChecksWrittenAPieceAtATimeInPlayAreAllHandledAtABoundedDepth) {
    using Then = testsupport::AfterWriting;
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    for (Then then : {Then::Close, Then::StayConnected}) {
        SCOPED_TRACE(then == Then::Close ? "the close behind the last write" : "the link kept");
        EXPECT_EXIT(PlayWhileTheServerWritesAPieceAtATime(then), ::testing::ExitedWithCode(0),
                    "in GameLoop: 20000 map checks handled, at a bounded depth");
    }
}

}  // namespace
