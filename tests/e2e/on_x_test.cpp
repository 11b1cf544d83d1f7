// The platform layer's tests that only a real X screen can show (a window's own X window, the
// toolkit's drag loop), which skip themselves on the offscreen platform: here their binary runs
// them on a virtual screen of its own, under the window manager the README names.
#include <gtest/gtest.h>

#include <QProcess>
#include <QProcessEnvironment>
#include <QRegularExpression>
#include <string>

#include "e2e/desktop.h"

namespace {

using namespace e2e;
using namespace std::chrono_literals;

// Their suites' names end so.
constexpr const char* kOnXFilter = "--gtest_filter=*OnX.*";

TEST(OnX, ThePlatformTestsThatNeedAnXScreenPassOnOne) {
    VirtualScreen screen;
    ASSERT_FALSE(screen.Display().empty()) << "the virtual screen could not be started";
    WindowManager manager(screen);
    ASSERT_TRUE(manager.Running()) << "the window manager did not come up";

    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("DISPLAY", QString::fromStdString(screen.Display()));
    env.insert("QT_QPA_PLATFORM", "xcb");
    QProcess tests;
    tests.setProcessEnvironment(env);
    tests.setProcessChannelMode(QProcess::MergedChannels);
    tests.start(PLATFORM_TESTS_BINARY, {kOnXFilter});
    ASSERT_TRUE(tests.waitForStarted()) << PLATFORM_TESTS_BINARY;
    const bool ended = tests.waitForFinished(100'000);
    if (!ended) {
        tests.kill();
        tests.waitForFinished();
    }
    const std::string out = tests.readAll().toStdString();

    ASSERT_TRUE(ended) << "the tests did not end within 100 s:\n" << out;
    EXPECT_EQ(tests.exitStatus(), QProcess::NormalExit) << out;
    EXPECT_EQ(tests.exitCode(), 0) << out;
    const QRegularExpressionMatch passed =
        QRegularExpression(R"(\[  PASSED  \] (\d+) test)").match(QString::fromStdString(out));
    ASSERT_TRUE(passed.hasMatch()) << out;
    EXPECT_GT(passed.captured(1).toInt(), 0) << "no test ran:\n" << out;
    EXPECT_EQ(out.find("[  SKIPPED ]"), std::string::npos) << "a test did not find the X screen:\n"
                                                           << out;
}

}  // namespace
