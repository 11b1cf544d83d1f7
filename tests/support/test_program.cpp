// Every test program runs with an application object, as the program does, on the offscreen
// platform and the silent audio driver unless told otherwise. Every test starts from the
// program's start and under the box check, so a test binary passes run whole, in any order.
#include "support/test_program.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <set>
#include <string>

#include "core/program_version.h"
#include "platform/program.h"
#include "support/death_test_child.h"
#include "support/message_boxes.h"
#include "support/program_start.h"
#include "support/temp_folder.h"

namespace {

// A C++ fault that the program caught and went on from fails the test that caused it; a test
// that provokes one on purpose installs its own listener.
void FailTheTest(const std::string& line) {
    ADD_FAILURE() << "a fault was caught: " << line;
}

// The places of the stuck waits the running test has been failed for.
std::set<std::string>& StuckWaitsNamed() {
    static std::set<std::string> places;
    return places;
}

// A plain wait entered where the reading of the server's bytes waits at the bound of nesting
// waits for good if it waits for them: the test that meets one fails, naming it once, however
// many passes the wait makes.
void FailAStuckWait(const pf::CodePlace& where) {
    std::string place = std::string(where.function_name()) + " at " + where.file_name() + ":" +
                        std::to_string(where.line());
    if (!StuckWaitsNamed().insert(place).second) return;
    ADD_FAILURE() << "a plain wait (neither a hold nor a loop's wait) ran while the reading waited "
                     "at the bound of nesting, in "
                  << place;
}

// Runs around each test: before it (and before its fixture is made) the program goes back to its
// start; after it (its fixture gone, before the result is printed) a stated box that never
// showed fails it, and so does a timer it left running on an object that lasts, and the program
// folder made for it is removed.
// The death test style the program was started with; a test that needs its child run afresh sets
// its own, for itself only.
std::string& StartingDeathTestStyle() {
    static std::string style;
    return style;
}

void StartTest() {
    GTEST_FLAG_SET(death_test_style, StartingDeathTestStyle());
    testsupport::BeginTestFolders();
    testsupport::ReturnProgramToStart();
    pf::SetFaultListener(FailTheTest);
    StuckWaitsNamed().clear();
    pf::SetStuckWaitListener(FailAStuckWait);
    testsupport::StartBoxCheck();
}

class ProgramStartListener : public ::testing::EmptyTestEventListener {
    void OnTestStart(const ::testing::TestInfo&) override { StartTest(); }
    void OnTestEnd(const ::testing::TestInfo&) override {
        testsupport::FinishBoxCheck();
        testsupport::StopTimersLeftRunning();
        testsupport::RemoveStartFolder();
        testsupport::EndTestFolders();
    }
};

}  // namespace

namespace testsupport {

int RunTestProgram(int argc, char** argv, void (*startUp)()) {
    ::setenv("QT_QPA_PLATFORM", "offscreen", 0);
    ::setenv("SDL_AUDIODRIVER", "dummy", 0);
    pf::SetProductName(kProgramName);
    // A death test's child runs the binary afresh: the toolkit's and the sound library's threads
    // come and go between tests, and a child forked while one of them held a lock (the sanitizers'
    // allocator takes one for every block) waited on it for ever. A test whose child must be a
    // copy of the process forks it alone (ForkTheNextDeathTest); the command line can still
    // choose another style.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    ::testing::InitGoogleTest(&argc, argv);
    QApplication app(argc, argv);
    // The toolkit has set the C library's locale from the environment by now. Told to run as on a
    // decimal-comma desktop where the locale writes none, the run would try nothing of it.
    if (const char* comma = std::getenv("BRINDLEWOOD_COMMA_LOCALE");
        comma && std::string(std::localeconv()->decimal_point) != ",") {
        std::fprintf(
            stderr,
            "told to run on a decimal-comma desktop (%s), but the locale writes no decimal comma\n",
            comma);
        return 1;
    }
    StartingDeathTestStyle() = GTEST_FLAG_GET(death_test_style);
    if (startUp) startUp();
    // A death test's child run afresh (the "threadsafe" style) runs its one test, and hears none of
    // the test events: it starts the test here.
    if (!GTEST_FLAG_GET(internal_run_death_test).empty()) {
        StartTest();
        testsupport::FailAnEndUnderTheParentsLock();
    }
    // Appended after the result printer, so its end (run in reverse order) comes before the
    // printer's and a failure it adds is part of the test's result.
    ::testing::UnitTest::GetInstance()->listeners().Append(new ProgramStartListener);
    return RUN_ALL_TESTS();
}

}  // namespace testsupport
