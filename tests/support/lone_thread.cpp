// A fork that copies the test program while it runs on its own thread.
#include "support/lone_thread.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <QThreadPool>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "platform/web_browser.h"

namespace testsupport {

namespace {

constexpr std::chrono::seconds kEndingTime(5);

// The threads beside the process's own, each as its name and id.
std::vector<std::string> OtherThreads() {
    std::vector<std::string> threads;
    const std::string own = std::to_string(::getpid());
    std::error_code error;
    for (std::filesystem::directory_iterator it("/proc/self/task", error), end; !error && it != end;
         it.increment(error)) {
        const std::string id = it->path().filename().string();
        if (id == own) continue;
        std::string name;
        std::getline(std::ifstream(it->path() / "comm"), name);
        // A thread that ended since the folder was listed has no name left to read.
        threads.push_back((name.empty() ? "?" : name) + " (" + id + ")");
    }
    return threads;
}

}  // namespace

int ThreadsRunning() {
    return static_cast<int>(OtherThreads().size()) + 1;
}

bool LeaveOnlyTheMainThread() {
    QThreadPool::globalInstance()->waitForDone();
    pf::DropFetches();
    // A joined thread can still be ending in the system for a moment after it is joined.
    auto until = std::chrono::steady_clock::now() + kEndingTime;
    while (ThreadsRunning() > 1 && std::chrono::steady_clock::now() < until)
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    const std::vector<std::string> left = OtherThreads();
    if (left.empty()) return true;
    std::string names;
    for (const std::string& thread : left) names += (names.empty() ? "" : ", ") + thread;
    ADD_FAILURE() << left.size() << " other thread" << (left.size() == 1 ? "" : "s")
                  << " still running after " << kEndingTime.count()
                  << " s, so nothing is forked: " << names;
    return false;
}

void ForkTheNextDeathTest() {
    if (!LeaveOnlyTheMainThread())
        throw std::runtime_error("the death test was not forked: the process does not run alone");
    GTEST_FLAG_SET(death_test_style, "fast");
}

}  // namespace testsupport
