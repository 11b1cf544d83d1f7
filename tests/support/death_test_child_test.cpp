// A death test whose child, run afresh, ends the program on its parent's instance lock fails.
#include "support/death_test_child.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <QProcess>
#include <QProcessEnvironment>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "platform/program.h"
#include "support/temp_folder.h"

namespace {

// Set, the test program also holds the death test below, which fails when the check works.
constexpr const char* kWithTheFalsePass = "BRINDLEWOOD_TEST_FALSE_PASS";

// A death test as one of the program's start would be written with the child's replay forgotten:
// the test takes the program folder's instance lock, as the start does, then expects an end of a
// statement that does not end the program. The child's replay meets the lock held by the test's
// own process and ends there, as a second copy does, with the very status expected.
class TakesTheLockThenExpectsAnEnd : public ::testing::Test {
    void TestBody() override {
        testsupport::TempFolder folder;
        folder.UseAsBareProgramFolder();
        if (pf::AnotherInstanceRunning()) pf::EndProgram();
        EXPECT_EXIT(pf::DoEvents(), ::testing::ExitedWithCode(0), "");
    }
};

[[maybe_unused]] const bool registered =
    std::getenv(kWithTheFalsePass) != nullptr &&
    ::testing::RegisterTest("DeathTestChild", "TakesTheLockThenExpectsAnEnd", nullptr, nullptr,
                            __FILE__, __LINE__,
                            []() -> ::testing::Test* { return new TakesTheLockThenExpectsAnEnd; });

TEST(DeathTestChild, AReplayThatMeetsItsParentsInstanceLockFailsTheDeathTest) {
    QProcess run;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(kWithTheFalsePass, "1");
    run.setProcessEnvironment(env);
    run.setProcessChannelMode(QProcess::MergedChannels);
    run.start(QString::fromStdString(std::filesystem::read_symlink("/proc/self/exe").string()),
              {"--gtest_filter=DeathTestChild.TakesTheLockThenExpectsAnEnd",
               "--gtest_death_test_style=threadsafe"});
    ASSERT_TRUE(run.waitForFinished(60000)) << "the test program did not end";
    const std::string out = run.readAll().toStdString();
    EXPECT_EQ(run.exitStatus(), QProcess::NormalExit) << out;
    EXPECT_NE(run.exitCode(), 0) << out;
    EXPECT_NE(out.find("[  FAILED  ] DeathTestChild.TakesTheLockThenExpectsAnEnd"),
              std::string::npos)
        << out;
    EXPECT_NE(out.find("Exited with exit status " +
                       std::to_string(testsupport::kEndedUnderTheParentsLock)),
              std::string::npos)
        << out;
    EXPECT_NE(out.find("ended the program while its parent, the test's own process, holds the "
                       "lock on .brindlewood.lock in the program folder"),
              std::string::npos)
        << out;
    // The parent holds the lock itself, so neither a fork nor a lock taken in the statement makes
    // the child a second copy: only another copy holding the lock does.
    EXPECT_NE(out.find("testsupport::OtherCopy"), std::string::npos) << out;
}

// The lock's file is known by its device and inode together: an inode number of another device is
// another file.
TEST(DeathTestChild, TheParentsLockIsAFlockOnTheFilesDeviceAndInode) {
    struct stat file {};
    file.st_dev = makedev(0x103, 0x2a);
    file.st_ino = 123456;
    const pid_t parent = 4242;
    const struct {
        const char* what;
        const char* line;
        bool holds;
    } cases[] = {
        {"the parent's lock on the file", "1: FLOCK  ADVISORY  WRITE 4242 103:2a:123456 0 EOF",
         true},
        {"another minor device", "1: FLOCK  ADVISORY  WRITE 4242 103:2b:123456 0 EOF", false},
        {"another major device", "1: FLOCK  ADVISORY  WRITE 4242 08:2a:123456 0 EOF", false},
        {"another inode", "1: FLOCK  ADVISORY  WRITE 4242 103:2a:123457 0 EOF", false},
        {"another process's lock", "1: FLOCK  ADVISORY  WRITE 4243 103:2a:123456 0 EOF", false},
        {"a lock it waits for", "1: -> FLOCK  ADVISORY  WRITE 4242 103:2a:123456 0 EOF", false},
        {"a record lock", "1: POSIX  ADVISORY  WRITE 4242 103:2a:123456 0 EOF", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(testsupport::HoldsAFlockOn(c.line, parent, file), c.holds) << c.what;
}

// The device numbers the system lists its locks under are those the file's status gives.
TEST(DeathTestChild, AFlockTakenHereIsFoundOnItsFile) {
    testsupport::TempFolder folder;
    const std::filesystem::path path = folder.Path() / "held";
    std::ofstream(path) << "held";
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    ASSERT_NE(fd, -1);
    ASSERT_EQ(::flock(fd, LOCK_EX | LOCK_NB), 0);
    struct stat file {};
    ASSERT_EQ(::fstat(fd, &file), 0);
    bool found = false;
    std::ifstream locks("/proc/locks");
    for (std::string line; std::getline(locks, line);)
        found = found || testsupport::HoldsAFlockOn(line, ::getpid(), file);
    ::close(fd);
    EXPECT_TRUE(found);
}

}  // namespace
