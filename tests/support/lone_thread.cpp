// A fork that copies the test program while it runs on its own thread.
#include "support/lone_thread.h"

#include <gtest/gtest.h>

#include <QThreadPool>
#include <chrono>
#include <filesystem>
#include <thread>

#include "platform/web_browser.h"

namespace testsupport {

int ThreadsRunning() {
    std::error_code error;
    int threads = 0;
    for (std::filesystem::directory_iterator it("/proc/self/task", error), end; !error && it != end;
         it.increment(error))
        ++threads;
    return threads;
}

void LeaveOnlyTheMainThread() {
    QThreadPool::globalInstance()->waitForDone();
    pf::DropFetches();
    // A joined thread can still be ending in the system for a moment after it is joined.
    auto until = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (ThreadsRunning() > 1 && std::chrono::steady_clock::now() < until)
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
}

void ForkTheNextDeathTest() {
    GTEST_FLAG_SET(death_test_style, "fast");
    LeaveOnlyTheMainThread();
}

}  // namespace testsupport
