// X's own view for the tests on a screen: a tool or a spy that does not do its part fails the test
// naming it, in the time it was given, rather than leave the test to blame what it was testing.
#include "support/x_desktop.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

#include "support/failures_of.h"

namespace {

using namespace std::chrono_literals;

bool Mentions(const std::vector<std::string>& failures, const std::string& text) {
    for (const std::string& failure : failures) {
        if (failure.find(text) != std::string::npos) return true;
    }
    return false;
}

// A display no X server answers: no socket of that number.
std::string DeadDisplay() {
    int number = 4100;
    while (std::filesystem::exists("/tmp/.X11-unix/X" + std::to_string(number))) ++number;
    return ":" + std::to_string(number);
}

// xdotool's wait for a pointer move to where the pointer already is never ended, and the platform
// tests ran xdotool with no limit at all: the run hung until its own time limit, naming nothing.
TEST(RunXTool, AToolThatNeverEndsFailsTheTestNamingItWithinTheLimit) {
    const auto started = std::chrono::steady_clock::now();
    testsupport::XToolRun run;
    const std::vector<std::string> failures =
        testsupport::FailuresOf([&] { run = testsupport::RunXTool("sleep", {"30"}, 300ms); });
    const auto took = std::chrono::steady_clock::now() - started;
    EXPECT_FALSE(run.Succeeded());
    EXPECT_TRUE(Mentions(failures, "sleep 30 did not end within 300 ms"))
        << ::testing::PrintToString(failures);
    EXPECT_LT(took, 5s);

    const std::vector<std::string> missing = testsupport::FailuresOf([&] {
        run = testsupport::RunXTool("no-such-x-tool", {"key", "Down"}, 300ms);
    });
    EXPECT_FALSE(run.Succeeded());
    EXPECT_TRUE(Mentions(missing, "no-such-x-tool key Down could not be started"))
        << ::testing::PrintToString(missing);
}

// A tool that ends of itself, even with a failure, is the caller's to judge (xdotool's search
// fails when it finds nothing).
TEST(RunXTool, AToolThatEndsGivesItsOutputAndStatus) {
    testsupport::XToolRun run;
    EXPECT_TRUE(testsupport::FailuresOf([&] {
                    run = testsupport::RunXTool("sh", {"-c", "echo found; exit 1"});
                }).empty());
    EXPECT_TRUE(run.ended);
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_EQ(run.output, "found\n");
}

// The window manager's road read nothing from a spy that never listened, and blamed the manager
// for a minimise it did not see.
TEST(XEventSpy, ASpyThatDoesNotListenFailsTheTestSayingSo) {
    testsupport::XEventSpy spy(0x200001, DeadDisplay());
    bool started = true;
    const std::vector<std::string> failures =
        testsupport::FailuresOf([&] { started = spy.Start(2s); });
    EXPECT_FALSE(started);
    EXPECT_TRUE(Mentions(failures, "the spy on X's events (xev"))
        << ::testing::PrintToString(failures);
    EXPECT_TRUE(Mentions(failures, "did not start")) << ::testing::PrintToString(failures);
    EXPECT_TRUE(spy.Events().empty());
}

// The minimise and the showing again that a platform test and a road judge by, read from what xev
// wrote under Xvfb as openbox minimised a window (xdotool windowminimize), showed it again
// (windowmap) and let it go as it withdrew (windowunmap), and as the window took a new title
// alone. Each begins where the spy's own property came; what someone sent (openbox's
// ConfigureNotify) is not X's word on the window.
TEST(MinimisedThrough, TellsTheManagersMinimiseAndShowingAgainFromWhatXevWrites) {
    const struct Case {
        const char* what;
        const char* xev;
        std::vector<std::string> events;
        bool minimised;
        bool shownAgain;
    } cases[] = {
        {"a minimise",
         R"(
PropertyNotify event, serial 18, synthetic NO, window 0x400030,
    atom 0x18f (_TEST_SPY_READY), time 1533497, state PropertyNewValue

PropertyNotify event, serial 19, synthetic NO, window 0x400030,
    atom 0x115 (_NET_WM_STATE), time 1534090, state PropertyNewValue

UnmapNotify event, serial 19, synthetic NO, window 0x400030,
    event 0x400030, window 0x400030, from_configure NO

PropertyNotify event, serial 19, synthetic NO, window 0x400030,
    atom 0xf2 (WM_STATE), time 1534091, state PropertyNewValue
)",
         {"_NET_WM_STATE", "Unmap", "WM_STATE"},
         true,
         false},
        {"a minimise, then a map",
         R"(
PropertyNotify event, serial 18, synthetic NO, window 0x400030,
    atom 0x18f (_TEST_SPY_READY), time 1537010, state PropertyNewValue

PropertyNotify event, serial 19, synthetic NO, window 0x400030,
    atom 0x115 (_NET_WM_STATE), time 1537814, state PropertyNewValue

UnmapNotify event, serial 19, synthetic NO, window 0x400030,
    event 0x400030, window 0x400030, from_configure NO

PropertyNotify event, serial 19, synthetic NO, window 0x400030,
    atom 0xf2 (WM_STATE), time 1537815, state PropertyNewValue

PropertyNotify event, serial 21, synthetic NO, window 0x400030,
    atom 0x115 (_NET_WM_STATE), time 1538758, state PropertyNewValue

MapNotify event, serial 21, synthetic NO, window 0x400030,
    event 0x400030, window 0x400030, override NO

PropertyNotify event, serial 21, synthetic NO, window 0x400030,
    atom 0xf2 (WM_STATE), time 1538758, state PropertyNewValue

ConfigureNotify event, serial 21, synthetic YES, window 0x400030,
    event 0x400030, window 0x400030, (604,484), width 70, height 68,
    border_width 1, above 0x0, override NO
)",
         {"_NET_WM_STATE", "Unmap", "WM_STATE", "_NET_WM_STATE", "Map", "WM_STATE"},
         true,
         true},
        {"a withdraw",
         R"(
PropertyNotify event, serial 18, synthetic NO, window 0x400030,
    atom 0x18f (_TEST_SPY_READY), time 1541622, state PropertyNewValue

UnmapNotify event, serial 19, synthetic NO, window 0x400030,
    event 0x400030, window 0x400030, from_configure NO

ConfigureNotify event, serial 19, synthetic NO, window 0x400030,
    event 0x400030, window 0x400030, (1,20), width 70, height 68,
    border_width 1, above 0x2003b8, override NO

ConfigureNotify event, serial 19, synthetic NO, window 0x400030,
    event 0x400030, window 0x400030, (0,0), width 70, height 68,
    border_width 1, above 0x2003b8, override NO

PropertyNotify event, serial 19, synthetic NO, window 0x400030,
    atom 0x11f (_NET_FRAME_EXTENTS), time 1542356, state PropertyNewValue

PropertyNotify event, serial 19, synthetic NO, window 0x400030,
    atom 0x11e (_KDE_NET_WM_FRAME_STRUT), time 1542356, state PropertyNewValue

ConfigureNotify event, serial 19, synthetic YES, window 0x400030,
    event 0x400030, window 0x400030, (603,464), width 70, height 68,
    border_width 1, above 0x0, override NO

ReparentNotify event, serial 20, synthetic NO, window 0x400030,
    event 0x400030, window 0x400030, parent 0x50d,
    (604,465), override NO

PropertyNotify event, serial 20, synthetic NO, window 0x400030,
    atom 0x113 (_NET_WM_DESKTOP), time 1542377, state PropertyDelete

PropertyNotify event, serial 20, synthetic NO, window 0x400030,
    atom 0x115 (_NET_WM_STATE), time 1542377, state PropertyDelete

PropertyNotify event, serial 20, synthetic NO, window 0x400030,
    atom 0xf2 (WM_STATE), time 1542377, state PropertyDelete

PropertyNotify event, serial 20, synthetic NO, window 0x400030,
    atom 0x110 (_NET_WM_VISIBLE_NAME), time 1542377, state PropertyDelete

PropertyNotify event, serial 20, synthetic NO, window 0x400030,
    atom 0x112 (_NET_WM_VISIBLE_ICON_NAME), time 1542377, state PropertyDelete
)",
         {"Unmap", "Configure", "Configure", "_NET_FRAME_EXTENTS", "_KDE_NET_WM_FRAME_STRUT",
          "Reparent", "_NET_WM_DESKTOP deleted", "_NET_WM_STATE deleted", "WM_STATE deleted",
          "_NET_WM_VISIBLE_NAME deleted", "_NET_WM_VISIBLE_ICON_NAME deleted"},
         false,
         false},
        {"a new title",
         R"(
PropertyNotify event, serial 18, synthetic NO, window 0x400030,
    atom 0x18f (_TEST_SPY_READY), time 1545697, state PropertyNewValue

PropertyNotify event, serial 19, synthetic NO, window 0x400030,
    atom 0x27 (WM_NAME), time 1546500, state PropertyNewValue

PropertyNotify event, serial 19, synthetic NO, window 0x400030,
    atom 0x10f (_NET_WM_NAME), time 1546500, state PropertyNewValue

PropertyNotify event, serial 20, synthetic NO, window 0x400030,
    atom 0x110 (_NET_WM_VISIBLE_NAME), time 1546506, state PropertyNewValue

PropertyNotify event, serial 22, synthetic NO, window 0x400030,
    atom 0x112 (_NET_WM_VISIBLE_ICON_NAME), time 1546507, state PropertyNewValue
)",
         {"WM_NAME", "_NET_WM_NAME", "_NET_WM_VISIBLE_NAME", "_NET_WM_VISIBLE_ICON_NAME"},
         false,
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::vector<std::string> events = testsupport::XEventsIn(c.xev);
        EXPECT_EQ(events, c.events);
        EXPECT_EQ(testsupport::MinimisedThrough(events), c.minimised) << testsupport::Told(events);
        EXPECT_EQ(testsupport::ShownAgainThrough(events), c.shownAgain)
            << testsupport::Told(events);
    }
}

}  // namespace
