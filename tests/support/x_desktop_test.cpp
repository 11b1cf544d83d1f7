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

}  // namespace
