// The folders of a test and the forks the tests make.
#include <gtest/gtest.h>
#include <pthread.h>
#include <unistd.h>

#include <QThread>
#include <QThreadPool>
#include <atomic>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "support/failures_of.h"
#include "support/lone_thread.h"
#include "support/other_copy.h"
#include "support/temp_folder.h"

namespace {

std::string ReadAll(const std::filesystem::path& path) {
    std::ifstream file(path);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

// The child runs the binary afresh and replays the test up to its statement, in the folders the
// test made and no others: it finds there what the test wrote before the death test, and the test
// finds what the child wrote. The test's own process id is written once, by the test: the child's
// replay finds the file there and leaves it, so what the child reads can only be the test's.
TEST(TestFolders, ADeathTestsChildRunAfreshReadsAndWritesTheFoldersItsTestMade) {
    ASSERT_EQ(GTEST_FLAG_GET(death_test_style), "threadsafe");
    testsupport::TempFolder untouched;
    testsupport::TempFolder shared;
    const std::filesystem::path before = shared.Path() / "before.txt";
    if (!std::filesystem::exists(before)) std::ofstream(before) << ::getpid();
    EXPECT_EXIT(
        {
            std::ofstream(shared.Path() / "child.txt")
                << ReadAll(before) << " read by " << ::getpid();
            std::exit(0);
        },
        ::testing::ExitedWithCode(0), "");
    const std::string test = std::to_string(::getpid());
    const std::string child = ReadAll(shared.Path() / "child.txt");
    EXPECT_EQ(child.rfind(test + " read by ", 0), 0u) << child;
    EXPECT_NE(child, test + " read by " + test) << "the statement ran in the test's own process";
    EXPECT_EQ(ReadAll(before), test);
    EXPECT_TRUE(std::filesystem::is_empty(untouched.Path()));
    EXPECT_NE(untouched.Path(), shared.Path());
}

TEST(LoneThread, AForkComesWhenTheToolkitsThreadsHaveEnded) {
    for (int i = 0; i < 8; ++i) QThreadPool::globalInstance()->start([] { QThread::msleep(20); });
    ASSERT_GT(testsupport::ThreadsRunning(), 1);
    testsupport::LeaveOnlyTheMainThread();
    EXPECT_EQ(testsupport::ThreadsRunning(), 1);
}

// A thread that ends only when told, as an X connection's reader never does.
class Stubborn {
public:
    Stubborn()
        : thread_([this] {
              ::pthread_setname_np(::pthread_self(), "stubborn");
              while (!release_) std::this_thread::sleep_for(std::chrono::milliseconds(1));
          }) {}
    ~Stubborn() {
        release_ = true;
        thread_.join();
    }

private:
    std::atomic<bool> release_{false};
    std::thread thread_;
};

struct ForkCase {
    const char* name;
    // Asks for the fork, whose child writes the file; true when the fork was refused.
    bool (*fork)(const std::filesystem::path& written);
};

void PrintTo(const ForkCase& value, std::ostream* out) {
    *out << value.name;
}

class LoneThreadForks : public ::testing::TestWithParam<ForkCase> {};

// A child forked beside another thread can wait for ever on a lock that thread held: the test
// fails instead, naming the thread, and nothing is forked.
TEST_P(LoneThreadForks, AThreadThatDoesNotEndFailsTheTestByNameAndNothingIsForked) {
    testsupport::TempFolder folder;
    const std::filesystem::path written = folder.Path() / "forked";
    std::vector<std::string> failures;
    bool refused = false;
    {
        Stubborn stubborn;
        failures = testsupport::FailuresOf([&] { refused = GetParam().fork(written); });
    }
    EXPECT_TRUE(refused);
    EXPECT_FALSE(std::filesystem::exists(written)) << "a child was forked";
    ASSERT_EQ(failures.size(), 1u);
    EXPECT_NE(failures[0].find("1 other thread still running"), std::string::npos) << failures[0];
    EXPECT_NE(failures[0].find("stubborn ("), std::string::npos) << failures[0];
}

// The death test's fork: refused, it throws, which ends the test.
bool ForkADeathTest(const std::filesystem::path& written) {
    try {
        testsupport::ForkTheNextDeathTest();
        EXPECT_EXIT(
            {
                std::ofstream(written) << "forked";
                std::_Exit(0);
            },
            ::testing::ExitedWithCode(0), "");
    } catch (const std::runtime_error&) {
        return true;
    }
    return false;
}

bool ForkAnotherCopy(const std::filesystem::path& written) {
    testsupport::OtherCopy copy([&] { std::ofstream(written) << "forked"; });
    return !copy.Holding();
}

const ForkCase kForks[] = {{"DeathTest", ForkADeathTest}, {"OtherCopy", ForkAnotherCopy}};

INSTANTIATE_TEST_SUITE_P(Table, LoneThreadForks, ::testing::ValuesIn(kForks),
                         [](const ::testing::TestParamInfo<ForkCase>& info) {
                             return std::string(info.param.name);
                         });

}  // namespace
