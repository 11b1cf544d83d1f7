// The watch that ends the program when nothing is left on the screen.
#include "frontend/last_window.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QEventLoop>
#include <QTest>
#include <QTimer>
#include <QWidget>
#include <functional>

#include "core/settings.h"
#include "frontend/frm_guide.h"
#include "frontend/frm_main_menu.h"
#include "frontend/frm_send_get_data.h"
#include "platform/program.h"
#include "support/temp_folder.h"

namespace {

// The program's own event loop, beneath every handler, until `done` holds or `ms` have passed:
// the waits of the tests' pump are a level of handling themselves, and the watch judges a hide
// only once the handling has returned to the loop.
void RunEventLoop(
    int ms, const std::function<bool()>& done = [] { return false; }) {
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    QTimer check;
    QObject::connect(&check, &QTimer::timeout, &loop, [&] {
        if (done()) loop.quit();
    });
    check.start(10);
    loop.exec();
}

// Handles `body` as the program handles an event (a click, a message), inside the event loop.
void Handle(const std::function<void()>& body) {
    pf::RunEvent(body);
}

// Waits inside a handler, as a send or a connect does.
void Yield() {
    for (int i = 0; i < 5; ++i) pf::WaitForEvents(20);
}

class LastWindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        folder_.UseAsProgramFolder();
        // The guide's page comes from the machine itself.
        WriteIniValue("SETUP", "GuideHome", "http://127.0.0.2", SetupIniPath());
    }
    testsupport::TempFolder folder_;
};

// Whatever closes or hides the last window ends the program, once the handling that did it has
// returned; a window the program shows next within the same handling, a yield between, keeps it.
TEST_F(LastWindowTest, EndsOnlyWhenTheHandlingLeavesNoWindowShown) {
    QWidget minimised;
    const struct {
        const char* what;
        std::function<void()> play;
        int ends;
    } cases[] = {
        {"the guide's own X over a progress window the player closed",
         [] {
             frmSendGetData().Show();
             frmGuide().Show();
             frmSendGetData().close();
             RunEventLoop(100);
             QTest::mouseClick(&frmGuide().Command4, Qt::LeftButton);
         },
         1},
        {"the last window hidden by a handler",
         [] {
             frmMainMenu().Show();
             Handle([] { frmMainMenu().Hide(); });
         },
         1},
        {"the last window closed by the player",
         [] {
             frmSendGetData().Show();
             frmSendGetData().close();
         },
         1},
        {"the last window hidden, a yield, then the next shown, in one handler",
         [] {
             frmSendGetData().Show();
             Handle([] {
                 frmSendGetData().Hide();
                 Yield();
                 frmMainMenu().Show();
             });
         },
         0},
        {"the last window hidden beside a minimised one",
         [&minimised] {
             minimised.showMinimized();
             frmMainMenu().Show();
             Handle([] { frmMainMenu().Hide(); });
         },
         0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        int ends = 0;
        {
            LastWindowWatch watch([&ends] { ++ends; });
            c.play();
            // Long enough for a judgement put off to come round several times.
            RunEventLoop(300);
        }
        EXPECT_EQ(ends, c.ends);
        for (QWidget* window : QApplication::topLevelWidgets()) window->hide();
        QCoreApplication::processEvents();
    }
}

// What ends the program is the teardown.
TEST_F(LastWindowTest, TheGuidesOwnXAsTheLastWindowEndsTheProgram) {
    frmGuide().Show();
    EXPECT_EXIT(
        {
            LastWindowWatch watch;
            QTest::mouseClick(&frmGuide().Command4, Qt::LeftButton);
            RunEventLoop(5000);
        },
        ::testing::ExitedWithCode(0), "");
}

}  // namespace
