// The folders of a test and the forks the tests make.
#include <gtest/gtest.h>

#include <QThread>
#include <QThreadPool>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "support/lone_thread.h"
#include "support/temp_folder.h"

namespace {

std::string ReadAll(const std::filesystem::path& path) {
    std::ifstream file(path);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

// The child runs the binary afresh and replays the test up to its statement; what it writes goes
// to the folders the test made, and no others.
TEST(TestFolders, ADeathTestsChildRunAfreshWritesTheFoldersItsTestMade) {
    ASSERT_EQ(GTEST_FLAG_GET(death_test_style), "threadsafe");
    testsupport::TempFolder untouched;
    testsupport::TempFolder shared;
    std::ofstream(shared.Path() / "before.txt") << "from the test";
    EXPECT_EXIT(
        {
            std::ofstream(shared.Path() / "child.txt")
                << ReadAll(shared.Path() / "before.txt") << ", then the child";
            std::exit(0);
        },
        ::testing::ExitedWithCode(0), "");
    EXPECT_EQ(ReadAll(shared.Path() / "child.txt"), "from the test, then the child");
    EXPECT_TRUE(std::filesystem::is_empty(untouched.Path()));
    EXPECT_NE(untouched.Path(), shared.Path());
}

TEST(LoneThread, AForkComesWhenTheToolkitsThreadsHaveEnded) {
    for (int i = 0; i < 8; ++i) QThreadPool::globalInstance()->start([] { QThread::msleep(20); });
    ASSERT_GT(testsupport::ThreadsRunning(), 1);
    testsupport::LeaveOnlyTheMainThread();
    EXPECT_EQ(testsupport::ThreadsRunning(), 1);
}

}  // namespace
