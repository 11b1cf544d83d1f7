// The program's folder, path resolution, events, windows and the end of the program.
#include "platform/program.h"

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QApplication>
#include <chrono>
#include <fstream>
#include <functional>
#include <iterator>
#include <new>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/clock.h"
#include "platform/form.h"
#include "platform/msgbox.h"
#include "platform/protection.h"
#include "platform/runtime.h"
#include "platform/timer.h"
#include "platform/wait_watch.h"
#include "support/message_boxes.h"
#include "support/other_copy.h"
#include "support/pump.h"
#include "support/temp_folder.h"

namespace {

std::string ReadAll(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

TEST(ResolvePath, FindsFilesWithBackslashesInAnyLetterCase) {
    testsupport::TempFolder folder;
    folder.UseAsBareProgramFolder();
    std::filesystem::create_directories(folder.Path() / "graphics" / "Skins");
    std::ofstream(folder.Path() / "graphics" / "sprites.bmp") << "x";
    std::ofstream(folder.Path() / "graphics" / "Skins" / "1.jpg") << "x";

    EXPECT_EQ(pf::ResolvePath("graphics\\Sprites.bmp"), folder.Path() / "graphics" / "sprites.bmp");
    EXPECT_EQ(pf::ResolvePath("GRAPHICS\\skins\\1.JPG"),
              folder.Path() / "graphics" / "Skins" / "1.jpg");
    // What does not exist keeps its spelling, so it can be created there.
    EXPECT_EQ(pf::ResolvePath("maps\\map7.dat"), folder.Path() / "maps" / "map7.dat");
}

// The folder's listing is kept between look-ups; a name added, removed or renamed there is seen
// at the next one, however long the folder had stood unchanged before.
TEST(ResolvePath, SeesWhatChangesInAFolderItHasListed) {
    testsupport::TempFolder folder;
    folder.UseAsProgramFolder();
    std::filesystem::path graphics = folder.Path() / "graphics";
    std::filesystem::create_directories(graphics);
    std::ofstream(graphics / "other.bmp") << "x";
    std::filesystem::last_write_time(
        graphics, std::filesystem::file_time_type::clock::now() - std::chrono::hours(1));

    EXPECT_EQ(pf::ResolvePath("graphics\\Items.BMP"), graphics / "Items.BMP");
    EXPECT_EQ(pf::ResolvePath("graphics\\OTHER.bmp"), graphics / "other.bmp");
    std::ofstream(graphics / "items.bmp") << "x";
    EXPECT_EQ(pf::ResolvePath("graphics\\Items.BMP"), graphics / "items.bmp");
    std::filesystem::rename(graphics / "items.bmp", graphics / "ITEMS.bmp");
    EXPECT_EQ(pf::ResolvePath("graphics\\Items.BMP"), graphics / "ITEMS.bmp");
    std::filesystem::remove(graphics / "ITEMS.bmp");
    EXPECT_EQ(pf::ResolvePath("graphics\\Items.BMP"), graphics / "Items.BMP");
}

// The system's milliseconds elapsed since `from`, rounded up.
std::uint32_t MsSince(std::chrono::steady_clock::time_point from) {
    return static_cast<std::uint32_t>(
        std::chrono::ceil<std::chrono::milliseconds>(std::chrono::steady_clock::now() - from)
            .count());
}

// The ticks are held against the system's time read around them, so however slowly the machine
// runs they count neither more nor less than the time that passed.
TEST(TickCount, CountsMillisecondsFromTheProgramsStart) {
    auto before = std::chrono::steady_clock::now();
    std::uint32_t first = pf::TickCount();
    auto started = std::chrono::steady_clock::now();
    while (std::chrono::steady_clock::now() - started < std::chrono::milliseconds(40))
        pf::WaitForEvents(10);
    std::uint32_t second = pf::TickCount();
    std::uint32_t passed = MsSince(before);
    EXPECT_LT(first, 60u * 60 * 1000);
    EXPECT_GE(second - first, 39u);
    EXPECT_LE(second - first, passed);
}

class TestWindow : public pf::Form {
public:
    explicit TestWindow(pf::FormKey) : pf::Form("frmTest") {}
    static inline int loads = 0;
    static inline int unloads = 0;

protected:
    void Form_Load() override { ++loads; }
    void Form_Unload(bool&) override { ++unloads; }
};

TEST(Form, IsCreatedHiddenOnFirstUseAndAfreshAfterUnload) {
    // The counts are this file's own, shared with the other tests of the window.
    TestWindow::loads = 0;
    TestWindow::unloads = 0;
    EXPECT_FALSE(pf::IsLoaded<TestWindow>());
    EXPECT_EQ(pf::FindLoadedForm("frmTest"), nullptr);
    TestWindow& first = pf::Use<TestWindow>();
    EXPECT_EQ(TestWindow::loads, 1);
    EXPECT_FALSE(first.Visible());
    EXPECT_EQ(&pf::Use<TestWindow>(), &first);
    EXPECT_EQ(TestWindow::loads, 1);
    EXPECT_EQ(pf::FindLoadedForm("FRMTEST"), &first);

    first.Show();
    pf::Unload(first);
    EXPECT_EQ(TestWindow::unloads, 1);
    EXPECT_FALSE(pf::IsLoaded<TestWindow>());
    EXPECT_EQ(pf::FindLoadedForm("frmTest"), nullptr);
    pf::DoEvents();

    pf::Use<TestWindow>();
    EXPECT_EQ(TestWindow::loads, 2);
    EXPECT_TRUE(pf::IsLoaded<TestWindow>());
}

// The modal wait is the event queue itself: timers tick inside it, and it ends when the window is
// unloaded (or hidden) from one of them.
TEST(Form, ShowModalRunsEventsUntilTheWindowIsUnloaded) {
    TestWindow& window = pf::Use<TestWindow>();
    pf::Timer tick(nullptr, "tmrTick", 5, true);
    int ticks = 0;
    tick.Tick = [&] {
        if (++ticks == 3) pf::Unload(pf::Use<TestWindow>());
    };
    window.ShowModal();
    EXPECT_EQ(ticks, 3);
    EXPECT_FALSE(pf::IsLoaded<TestWindow>());
    tick.SetEnabled(false);

    TestWindow& again = pf::Use<TestWindow>();
    pf::Timer hide(nullptr, "tmrHide", 5, true);
    hide.Tick = [&] { again.Hide(); };
    again.ShowModal();
    EXPECT_FALSE(again.Visible());
    EXPECT_EQ(again.windowModality(), Qt::NonModal);
}

// A modal window nobody closes would hold its test until the run's time limit, which names no
// test: the tests' bound ends the wait, failing the test naming the window, and closes it.
TEST(Form, AModalWindowNobodyClosesFailsTheTestNamingItAndIsClosed) {
    pf::SetWaitWatch(testsupport::BoundedWaits(std::chrono::milliseconds(200)));
    TestWindow& window = pf::Use<TestWindow>();
    const auto before = std::chrono::steady_clock::now();
    EXPECT_NONFATAL_FAILURE(window.ShowModal(), "for frmTest, shown modal, to close");
    EXPECT_LT(MsSince(before), 5000u);
    EXPECT_FALSE(window.Visible());
    EXPECT_FALSE(window.isModal());
}

TEST(InputBox, AsksTheResponderInTests) {
    {
        testsupport::InputBoxAnswers answers([](const pf::InputBoxCall& call) {
            return call.prompt + "|" + call.title + "|" + call.defaultAnswer;
        });
        EXPECT_EQ(pf::InputBox("Which?", "Choose", "1"), "Which?|Choose|1");
    }
    // The box check answers again, so an input box it was not told of fails the test rather than
    // wait for a player.
    EXPECT_NONFATAL_FAILURE(pf::InputBox("Again?", "Choose"), "unexpected input box: \"Again?\"");
}

TEST(RunEvent, LogsAnEscapedErrorShowsItOnceAndGoesOn) {
    testsupport::TempFolder folder;
    folder.UseAsBareProgramFolder();
    testsupport::ExpectBoxWhere("the run-time error box", [](const pf::MsgBoxCall& call) {
        return call.text.rfind("Run-time error 9", 0) == 0;
    });
    const std::vector<pf::MsgBoxCall>& boxes = testsupport::ShownBoxes();
    bool after = false;
    pf::RunEvent([] { rt::Raise(rt::kSubscript); });
    after = true;
    EXPECT_TRUE(after);
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_NE(boxes[0].text.find("Subscript out of range"), std::string::npos);
    EXPECT_NE(ReadAll(folder.Path() / "debug.txt").find("Run-time error 9"), std::string::npos);
}

// The handling stands at the loop that waits for events when no handler runs in the event loop,
// or none in the innermost wait of a loop its handler never returns from (the game's). Its
// listener hears each return of an event's handling there, and each such wait's beginning; a
// return into a handler's yield is no return to the loop.
TEST(EventLevel, TellsWhenTheHandlingReturnsToTheLoopThatWaitsForEvents) {
    std::vector<std::string> told;
    std::string ran;
    pf::LoopListener previous = pf::SetLoopListener([&] {
        EXPECT_TRUE(pf::AtEventLoop());
        told.push_back(ran);
    });
    EXPECT_TRUE(pf::AtEventLoop()) << "no handler runs";
    // A handler run inside the yield of another.
    const auto yieldTo = [&](std::string what) {
        bool done = false;
        pf::PostEvent([&] {
            ran = what;
            done = true;
        });
        EXPECT_TRUE(testsupport::PumpUntil([&] { return done; }));
    };

    pf::RunEvent([&] {
        EXPECT_FALSE(pf::AtEventLoop());
        ran = "a handler";
    });
    pf::RunEvent([&] {
        yieldTo("a handler in a yield");
        ran = "the handler that yielded";
    });
    EXPECT_EQ(told, (std::vector<std::string>{"a handler", "the handler that yielded"}));

    told.clear();
    std::vector<std::string> expected;
    pf::RunEvent([&] {
        bool done = false;
        pf::PostEvent([&] {
            EXPECT_FALSE(pf::AtEventLoop());
            yieldTo("a handler in a yield of one in the loop");
            ran = "a handler in the loop";
            done = true;
        });
        const testsupport::WaitLimit limit("the handler posted into the loop to run");
        while (!done && !limit.Passed()) {
            ran = "the handler that began the loop";
            expected.push_back(ran);
            pf::WaitForEventsAsLoop(10);
        }
        expected.push_back("a handler in the loop");
        EXPECT_FALSE(pf::AtEventLoop()) << "back in the handler that began the loop";
        ran = "the handler that began the loop, at its end";
        expected.push_back(ran);
    });
    EXPECT_EQ(told, expected);
    pf::SetLoopListener(std::move(previous));
}

TEST(PassOverErrors, SwallowsRunTimeErrors) {
    int reached = 0;
    pf::PassOverErrors([&] {
        ++reached;
        rt::Raise(rt::kOverflow);
    });
    EXPECT_EQ(reached, 1);
}

// Records the faults told to the listener while it lives, in place of the test program's own
// listener, which fails the running test.
class FaultsHeard {
public:
    FaultsHeard()
        : previous_(
              pf::SetFaultListener([this](const std::string& line) { lines_.push_back(line); })) {}
    ~FaultsHeard() { pf::SetFaultListener(std::move(previous_)); }
    const std::vector<std::string>& Lines() const { return lines_; }

private:
    pf::FaultListener previous_;
    std::vector<std::string> lines_;
};

// A fault that the program goes on from was once passed over without a box, a log line or a word.
TEST(GuardErrors, AFaultIsLoggedWithItsTypeAndWhereItWasCaughtAndTheCallerGoesOn) {
    testsupport::TempFolder folder;
    folder.UseAsProgramFolder();
    struct Case {
        const char* what;
        std::function<void()> fault;
        const char* type;
    } cases[] = {
        {"a subscript past the end", [] { (void)std::vector<int>{}.at(3); }, "std::out_of_range"},
        {"memory", [] { throw std::bad_alloc(); }, "std::bad_alloc"},
        {"a conversion", [] { (void)std::stoi("x"); }, "std::invalid_argument"},
    };
    for (const Case& c : cases) {
        FaultsHeard heard;
        bool after = false;
        pf::PassOverErrors(c.fault);
        after = true;
        EXPECT_TRUE(after) << c.what;
        ASSERT_EQ(heard.Lines().size(), 1u) << c.what;
        const std::string& line = heard.Lines()[0];
        EXPECT_NE(line.find(std::string("Unexpected error ") + c.type), std::string::npos) << line;
        EXPECT_NE(line.find("program_test.cpp"), std::string::npos) << line;
        EXPECT_NE(ReadAll(folder.Path() / "debug.txt").find(line), std::string::npos) << c.what;
    }
}

TEST(GuardErrors, RunTimeErrorsGoToTheirHandlerAndLeaveNoTrace) {
    testsupport::TempFolder folder;
    folder.UseAsProgramFolder();
    FaultsHeard heard;
    std::vector<int> handled;
    pf::GuardErrors([] { rt::Raise(rt::kSubscript); },
                    [&](const rt::Error& error) { handled.push_back(error.Number()); });
    pf::PassOverErrors([] { rt::Raise(rt::kOverflow); });
    EXPECT_EQ(handled, std::vector<int>{9});
    EXPECT_TRUE(heard.Lines().empty());
    EXPECT_FALSE(std::filesystem::exists(folder.Path() / "debug.txt"));
}

TEST(GuardErrors, AHandlerMayThrowTheRunTimeErrorOn) {
    FaultsHeard heard;
    EXPECT_THROW(
        pf::GuardErrors([] { rt::Raise(rt::kTypeMismatch); }, [](const rt::Error&) { throw; }),
        rt::Error);
    EXPECT_TRUE(heard.Lines().empty());
}

TEST(RunEvent, AnEscapedFaultIsLoggedWithWhereItWasCaughtAndShownOnce) {
    testsupport::TempFolder folder;
    folder.UseAsProgramFolder();
    FaultsHeard heard;
    testsupport::ExpectBoxWhere("the unexpected error", [](const pf::MsgBoxCall& call) {
        return call.text.rfind("Unexpected error: ", 0) == 0;
    });
    pf::RunEvent([] { (void)std::vector<int>{}.at(1); });
    const std::vector<pf::MsgBoxCall>& boxes = testsupport::ShownBoxes();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].title, "Brindlewood");
    EXPECT_EQ(boxes[0].text.rfind("Unexpected error: ", 0), 0u);
    ASSERT_EQ(heard.Lines().size(), 1u);
    EXPECT_NE(ReadAll(folder.Path() / "debug.txt").find("Unexpected error std::out_of_range"),
              std::string::npos);
}

// The test program's own listener fails the test in which a fault was passed over.
TEST(GuardErrors, AFaultFailsTheRunningTest) {
    testsupport::TempFolder folder;
    folder.UseAsProgramFolder();
    EXPECT_NONFATAL_FAILURE(pf::PassOverErrors([] { throw std::length_error("too long"); }),
                            "std::length_error: too long");
}

// The platform layer names the program's own files as the program told it at its start.
TEST(ProductName, NamesTheProgramsOwnFilesOutsideItsFolder) {
    ASSERT_EQ(pf::ProductName(), "Brindlewood");
    EXPECT_EQ(pf::ProtectionKeyPath().parent_path().filename(), "brindlewood");
    pf::SetProductName("Heathmoor");
    EXPECT_EQ(pf::ProtectionKeyPath().parent_path().filename(), "heathmoor");
    pf::SetProductName("Brindlewood");
}

// Releases the clock however the test ends, so the next test of the process finds it running.
struct ClockHold {
    ClockHold() { pf::HoldClock(); }
    ~ClockHold() { pf::ReleaseClock(); }
};

TEST(Timer, TicksOnlyWhileEnabledWithAnInterval) {
    ClockHold hold;
    QObject owner;
    pf::Timer timer(&owner, "tmrTest", 10, false);
    int ticks = 0;
    timer.Tick = [&] { ++ticks; };
    pf::AdvanceClock(40);
    EXPECT_EQ(ticks, 0);
    timer.SetEnabled(true);
    pf::AdvanceClock(20);
    EXPECT_EQ(ticks, 2);
    timer.SetInterval(0);
    pf::AdvanceClock(40);
    EXPECT_EQ(ticks, 2);
}

TEST(HeldClock, StandsStillMovesOnWhenToldAndNeverGoesBack) {
    std::uint32_t before = pf::TickCount();
    std::uint32_t held;
    std::chrono::steady_clock::time_point released;
    {
        ClockHold hold;
        held = pf::TickCount();
        EXPECT_GE(held, before);
        auto started = std::chrono::steady_clock::now();
        while (std::chrono::steady_clock::now() - started < std::chrono::milliseconds(20)) {
        }
        EXPECT_EQ(pf::TickCount(), held) << "the system's time does not move it";
        pf::AdvanceClock(5000);
        EXPECT_EQ(pf::TickCount(), held + 5000);
        released = std::chrono::steady_clock::now();
    }
    EXPECT_FALSE(pf::ClockHeld());
    std::uint32_t after = pf::TickCount();
    EXPECT_GE(after, held + 5000) << "running again from where it stood";
    EXPECT_LE(after, held + 5000 + MsSince(released)) << "with the system's time since";
}

TEST(HeldClock, TimersTickAtTheirTimesInOrder) {
    ClockHold hold;
    QObject owner;
    pf::Timer fast(&owner, "tmrFast", 100, true);
    pf::Timer slow(&owner, "tmrSlow", 250, true);
    const std::uint32_t start = pf::TickCount();
    std::vector<std::pair<std::string, std::uint32_t>> ticks;
    fast.Tick = [&] { ticks.emplace_back("fast", pf::TickCount() - start); };
    slow.Tick = [&] {
        ticks.emplace_back("slow", pf::TickCount() - start);
        slow.SetEnabled(false);
    };
    pf::AdvanceClock(99);
    EXPECT_TRUE(ticks.empty());
    pf::AdvanceClock(1);
    pf::AdvanceClock(300);
    using Tick = std::pair<std::string, std::uint32_t>;
    EXPECT_EQ(ticks,
              (std::vector<Tick>{
                  {"fast", 100}, {"fast", 200}, {"slow", 250}, {"fast", 300}, {"fast", 400}}));
    EXPECT_EQ(pf::TickCount() - start, 400u);

    // Enabling again counts the interval afresh from now.
    ticks.clear();
    slow.SetEnabled(true);
    fast.SetInterval(0);
    pf::AdvanceClock(249);
    EXPECT_TRUE(ticks.empty());
    pf::AdvanceClock(1);
    EXPECT_EQ(ticks, (std::vector<Tick>{{"slow", 650}}));
}

// A tick that waits for events moves the clock on inside itself; the same timer does not tick
// again inside its own tick, and the clock never goes back.
TEST(HeldClock, ATickThatWaitsIsNotEnteredAgain) {
    ClockHold hold;
    QObject owner;
    pf::Timer timer(&owner, "tmrWait", 10, true);
    int depth = 0;
    int deepest = 0;
    int ticks = 0;
    timer.Tick = [&] {
        ++ticks;
        deepest = std::max(deepest, ++depth);
        if (ticks == 1) pf::AdvanceClock(50);
        --depth;
    };
    const std::uint32_t start = pf::TickCount();
    pf::AdvanceClock(10);
    EXPECT_EQ(deepest, 1);
    EXPECT_EQ(pf::TickCount() - start, 60u);
    pf::AdvanceClock(10);
    EXPECT_GE(ticks, 2);
}

// While the program waits, the held clock moves on by the time the wait took, and a held timer
// that falls due ends the wait.
TEST(HeldClock, WaitingMovesItOnByTheTimeWaitedAndTimersEndTheWait) {
    ClockHold hold;
    QObject owner;
    pf::Timer timer(&owner, "tmrDue", 30, true);
    int ticks = 0;
    timer.Tick = [&] { ++ticks; };
    const std::uint32_t start = pf::TickCount();
    const auto before = std::chrono::steady_clock::now();
    // A wait the timer did not end would last ten minutes: the limit wakes it long before, and
    // the test fails in seconds rather than hold the run.
    constexpr std::uint32_t kLongWait = 10 * 60 * 1000;
    testsupport::WaitLimit limit("tmrDue's tick to end a wait of ten minutes",
                                 std::chrono::milliseconds(2000));
    while (ticks == 0 && !limit.Passed()) pf::WaitForEvents(kLongWait);
    const std::uint32_t moved = pf::TickCount() - start;
    EXPECT_GE(ticks, 1);
    EXPECT_EQ(ticks, static_cast<int>(moved / 30)) << "the ticks that fell due in the wait";
    EXPECT_LE(moved, MsSince(before)) << "by the time waited";
}

// A move the ticks never let end (a timer every millisecond for a day) would hold its test
// until the run's time limit, which names no test: the tests' bound ends it, naming the move.
TEST(HeldClock, AMoveThatNeverEndsFailsTheTestNamingIt) {
    ClockHold hold;
    pf::SetWaitWatch(testsupport::BoundedWaits(std::chrono::milliseconds(200)));
    QObject owner;
    pf::Timer timer(&owner, "tmrEveryMs", 1, true);
    int ticks = 0;
    timer.Tick = [&] { ++ticks; };
    const auto before = std::chrono::steady_clock::now();
    EXPECT_NONFATAL_FAILURE(pf::AdvanceClock(24 * 60 * 60 * 1000),
                            "for the held clock to move on by 86400000 ms");
    EXPECT_LT(MsSince(before), 5000u);
    EXPECT_GT(ticks, 0);
}

// Timers made while the clock ran follow it when held and go back to the system's time after.
TEST(HeldClock, TimersFollowTheClockBothWays) {
    QObject owner;
    pf::Timer timer(&owner, "tmrBoth", 20, true);
    int ticks = 0;
    timer.Tick = [&] { ++ticks; };
    {
        ClockHold hold;
        pf::DoEvents();
        auto started = std::chrono::steady_clock::now();
        while (std::chrono::steady_clock::now() - started < std::chrono::milliseconds(60)) {
        }
        pf::DoEvents();
        EXPECT_EQ(ticks, 0) << "no system timer behind a held one";
        pf::AdvanceClock(20);
        EXPECT_EQ(ticks, 1);
    }
    auto started = std::chrono::steady_clock::now();
    while (ticks < 2 && std::chrono::steady_clock::now() - started < std::chrono::seconds(2))
        pf::WaitForEvents(50);
    EXPECT_GE(ticks, 2);
}

TEST(EndProgramDeathTest, RunsTheEndActionsAndNothingAfter) {
    testsupport::TempFolder folder;
    auto marker = folder.Path() / "ended.txt";
    auto after = folder.Path() / "after.txt";
    EXPECT_EXIT(
        {
            pf::AtProgramEnd([&] { std::ofstream(marker) << "flushed"; });
            // From inside a nested handler, as the program ends from deep in its game loop.
            pf::RunEvent([&] {
                pf::RunEvent([] { pf::EndProgram(); });
                std::ofstream(after) << "ran";
            });
            std::ofstream(after) << "ran";
        },
        ::testing::ExitedWithCode(0), "");
    EXPECT_EQ(ReadAll(marker), "flushed");
    EXPECT_FALSE(std::filesystem::exists(after));
}

TEST(AnotherInstanceRunning, IsFalseForTheOnlyCopy) {
    testsupport::TempFolder folder;
    folder.UseAsBareProgramFolder();
    EXPECT_FALSE(pf::AnotherInstanceRunning());
    EXPECT_FALSE(pf::AnotherInstanceRunning());
}

// The answer once belonged to the first folder asked about: a process that had taken one
// folder's lock said no other copy ran in a second folder, where one did.
TEST(AnotherInstanceRunning, IsAskedAfreshForAnotherFolder) {
    testsupport::TempFolder first;
    first.UseAsBareProgramFolder();
    ASSERT_FALSE(pf::AnotherInstanceRunning());
    testsupport::TempFolder second;
    // Another copy, started from the second folder, holds that folder's lock.
    testsupport::OtherCopy other([&] { second.UseAsBareProgramFolder(); });
    EXPECT_TRUE(other.Holding());
    second.UseAsBareProgramFolder();
    EXPECT_TRUE(pf::AnotherInstanceRunning());
}

}  // namespace
