// Waiting in a test: a drain of the events that never runs dry fails the test that asked for it.
#include "support/pump.h"

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <QTimer>

namespace {

// A program that gives itself work at every pass (here a timer with no interval, which falls due
// at each) never runs dry: the drain gave up without a word, and the test went on as though
// nothing were left to run.
TEST(DrainEvents, FailsTheTestNamingWhatNeverRanDry) {
    QTimer busy;
    busy.setObjectName("tmrBusy");
    busy.setInterval(0);
    busy.start();
    EXPECT_NONFATAL_FAILURE(testsupport::DrainEvents(), "Timer to QTimer tmrBusy");
    busy.stop();
    testsupport::DrainEvents();
}

}  // namespace
