// A death test whose child, run afresh, ends the program on its parent's instance lock fails.
#include "support/death_test_child.h"

#include <gtest/gtest.h>

#include <QProcess>
#include <QProcessEnvironment>
#include <cstdlib>
#include <filesystem>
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
}

}  // namespace
