// Every test program runs with an application object, as the program does, on the offscreen
// platform and the silent audio driver unless told otherwise. Every test starts from the
// program's start and under the box check, so a test binary passes run whole, in any order.
#include <gtest/gtest.h>

#include <QApplication>
#include <cstdlib>

#include "support/message_boxes.h"
#include "support/program_start.h"

namespace {

// Runs around each test: before it (and before its fixture is made) the program goes back to its
// start; after it (its fixture gone, before the result is printed) a stated box that never
// showed fails it, and the program folder made for it is removed.
class ProgramStartListener : public ::testing::EmptyTestEventListener {
    void OnTestStart(const ::testing::TestInfo&) override {
        testsupport::ReturnProgramToStart();
        testsupport::StartBoxCheck();
    }
    void OnTestEnd(const ::testing::TestInfo&) override {
        testsupport::FinishBoxCheck();
        testsupport::RemoveStartFolder();
    }
};

}  // namespace

int main(int argc, char** argv) {
    ::setenv("QT_QPA_PLATFORM", "offscreen", 0);
    ::setenv("SDL_AUDIODRIVER", "dummy", 0);
    ::testing::InitGoogleTest(&argc, argv);
    QApplication app(argc, argv);
    // Appended after the result printer, so its end (run in reverse order) comes before the
    // printer's and a failure it adds is part of the test's result.
    ::testing::UnitTest::GetInstance()->listeners().Append(new ProgramStartListener);
    return RUN_ALL_TESTS();
}
