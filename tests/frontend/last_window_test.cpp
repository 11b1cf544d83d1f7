// The watch that ends the program when nothing is left on the screen.
#include "frontend/last_window.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QEventLoop>
#include <QMessageBox>
#include <QTest>
#include <QTimer>
#include <QWidget>
#include <functional>

#include "core/settings.h"
#include "frontend/frm_guide.h"
#include "frontend/frm_main_menu.h"
#include "frontend/frm_send_get_data.h"
#include "platform/form.h"
#include "platform/msgbox.h"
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

// A box as the player meets it, not the tests' answer to it: shown, and answered a moment later.
void ShowBoxAndAnswerIt() {
    pf::MsgBoxResponder boxes = pf::SetMsgBoxResponder(nullptr);
    QTimer::singleShot(50, [] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr) << "no box to answer";
        QTest::mouseClick(box->button(QMessageBox::Ok), Qt::LeftButton);
    });
    EXPECT_EQ(pf::MsgBox("The character could not be made."), pf::Answer::Ok);
    pf::SetMsgBoxResponder(std::move(boxes));
}

// The game loop's passes for `ms`, as the program runs them once play begins, from inside the
// handler that began it.
void Play(int ms) {
    const std::uint32_t start = pf::TickCount();
    while (pf::TicksBetween(start, pf::TickCount()) < static_cast<std::uint32_t>(ms))
        pf::WaitForEventsAsLoop(32);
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

// Whatever closes or hides the last window ends the program, once the handling has returned to
// the loop that waits for events; a window the program shows next within that handling, a yield
// or another handler's run between, keeps it. Boxes are no window of the program's: one up keeps
// the judgement open, and one gone leaves it as it was.
TEST_F(LastWindowTest, EndsOnlyWhenTheHandlingLeavesNoWindowShown) {
    // A window of the program's with a minimise button.
    pf::Form minimised("frmMinimised");
    const struct {
        const char* what;
        // Given the ends so far, for a row that looks while the handling still runs.
        std::function<void(const int& ends)> play;
        int ends;
    } cases[] = {
        {"the guide's own X over a progress window the player closed",
         [](const int&) {
             frmSendGetData().Show();
             frmGuide().Show();
             frmSendGetData().close();
             RunEventLoop(100);
             QTest::mouseClick(&frmGuide().Command4, Qt::LeftButton);
         },
         1},
        {"the last window hidden by a handler",
         [](const int&) {
             frmMainMenu().Show();
             Handle([] { frmMainMenu().Hide(); });
         },
         1},
        {"the last window closed by the player",
         [](const int&) {
             frmSendGetData().Show();
             frmSendGetData().close();
         },
         1},
        {"the last window hidden, a yield, then the next shown, in one handler",
         [](const int&) {
             frmSendGetData().Show();
             Handle([] {
                 frmSendGetData().Hide();
                 Yield();
                 frmMainMenu().Show();
             });
         },
         0},
        {"the last window hidden by a handler run inside another's yield, the next shown once "
         "the yield returns",
         [](const int&) {
             frmSendGetData().Show();
             Handle([] {
                 pf::PostEvent([] { frmSendGetData().Hide(); });
                 Yield();
                 frmMainMenu().Show();
             });
         },
         0},
        {"the last window hidden, then a box shown and answered while nothing else is shown",
         [](const int&) {
             frmMainMenu().Show();
             Handle([] {
                 frmMainMenu().Hide();
                 ShowBoxAndAnswerIt();
             });
         },
         1},
        {"the last window hidden, then play begun inside a box's wait: judged once the box goes",
         [](const int& ends) {
             frmMainMenu().Show();
             Handle([&ends] {
                 frmMainMenu().Hide();
                 // The arrival that begins play, which never returns to the box beneath it.
                 pf::PostEvent([&ends] {
                     Play(300);
                     EXPECT_EQ(ends, 1) << "not judged in play";
                 });
                 ShowBoxAndAnswerIt();
             });
         },
         1},
        {"the last window hidden beside a minimised one",
         [&minimised](const int&) {
             minimised.Show();
             minimised.setWindowState(Qt::WindowMinimized);
             EXPECT_TRUE(minimised.isMinimized());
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
            c.play(ends);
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
