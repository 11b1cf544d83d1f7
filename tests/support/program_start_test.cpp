// What every test starts from: no page is asked of a host beyond the machine, nothing one test
// left in the event queue runs in the next, and a popup menu nobody stated fails the test at once.
#include "support/program_start.h"

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <QApplication>
#include <QHostAddress>
#include <QMenu>
#include <QPointer>
#include <QTimer>
#include <QUrl>
#include <QWidget>
#include <functional>
#include <string>
#include <vector>

#include "core/link.h"
#include "core/settings.h"
#include "engine/error_report.h"
#include "frontend/frm_guide.h"
#include "frontend/frm_login.h"
#include "frontend/frm_main_menu.h"
#include "frontend/menu_request.h"
#include "platform/controls.h"
#include "platform/form.h"
#include "platform/program.h"
#include "platform/socket.h"
#include "platform/wait_watch.h"
#include "platform/web_browser.h"
#include "support/failures_of.h"
#include "support/page_server.h"
#include "support/pump.h"
#include "support/temp_folder.h"
#include "windows/frm_vx.h"

namespace {

bool OnTheMachine(const std::string& address) {
    return QHostAddress(QUrl(QString::fromStdString(address)).host()).isLoopback();
}

using testsupport::FailuresOf;

// Every web address the program falls back on, in a program folder that sets none of them (a
// test's own folder as much as the start's): each leads to the machine, its path kept.
TEST(ProgramStart, EveryWebAddressTheProgramFallsBackOnLeadsToTheMachine) {
    // The game window keeps its advert's address from its load, in the start's folder.
    const std::string advert = frmVX().bwBrowser.LocationURL();
    EXPECT_TRUE(OnTheMachine(advert)) << advert;
    testsupport::TempFolder folder;
    for (bool own : {false, true}) {
        if (own) folder.UseAsBareProgramFolder();
        const std::vector<std::pair<std::string, std::string>> addresses = {
            {"status page", StatusPageAddress()},   {"status site", StatusSiteAddress()},
            {"guide", GuideHomeAddress()},          {"intro movie", IntroMovieAddress()},
            {"updates page", UpdatesPageAddress()}, {"message boards", MessageBoardsAddress()}};
        for (const auto& [what, address] : addresses)
            EXPECT_TRUE(OnTheMachine(address)) << what << ": " << address;
        EXPECT_NE(IntroMovieAddress().find("/BrindlewoodMov.swf"), std::string::npos);
    }
    // The login window's load asks for its status page: the machine's own server answers.
    forms::frmLogin& login = frmLogin();
    EXPECT_TRUE(OnTheMachine(login.WebBrowser.LocationURL()));
    EXPECT_TRUE(testsupport::PumpUntil([&] { return !login.WebBrowser.Busy(); }));
}

// A page from elsewhere would depend on the machine's name service and its way out.
TEST(ProgramStart, APageBeyondTheMachineFailsTheTestNamingItsHostAndIsNeverFetched) {
    QWidget parent;
    pf::WebBrowser browser(&parent, "WebBrowser", 0, 0, 200, 100);
    std::vector<std::string> failures =
        FailuresOf([&] { browser.Navigate("http://status.elsewhere.example/page"); });
    ASSERT_EQ(failures.size(), 1u);
    EXPECT_NE(failures[0].find("\"status.elsewhere.example\""), std::string::npos) << failures[0];
    EXPECT_FALSE(browser.Busy());
    EXPECT_EQ(browser.toPlainText().toStdString(),
              "This page cannot be shown.\n\nhttp://status.elsewhere.example/page\n\nThe server "
              "could not be reached.");
}

TEST(ProgramStart, AConnectionBeyondTheMachineFailsTheTestNamingItsHostAndLooksNothingUp) {
    QObject owner;
    pf::Socket socket(&owner, "Socket");
    socket.SetRemoteHost("game.elsewhere.example");
    socket.SetRemotePort(4600);
    std::vector<std::string> failures = FailuresOf([&] { socket.Connect(); });
    ASSERT_EQ(failures.size(), 1u);
    EXPECT_NE(failures[0].find("\"game.elsewhere.example\""), std::string::npos) << failures[0];
    EXPECT_EQ(socket.GetState(), pf::Socket::kError);
}

// A browser that outlives the return (as none of a window does) has its fetch ended with it.
TEST(ProgramStart, TheReturnEndsAFetchUnderWay) {
    testsupport::PageServer server;
    server.Silent("/never");
    QWidget parent;
    pf::WebBrowser browser(&parent, "WebBrowser", 0, 0, 200, 100);
    ASSERT_TRUE(browser.Navigate(server.Url("/never")));
    ASSERT_TRUE(testsupport::PumpUntil([&] { return !server.Requested().empty(); }));
    ASSERT_TRUE(browser.Busy());
    testsupport::ReturnProgramToStart();
    EXPECT_FALSE(browser.Busy());
}

// The two run in this order, as a whole run runs them: a click that posts its handler (as the
// character list's Use does) and the end of its test right after.
bool posted = false;
bool ranLater = false;

TEST(PostedHandlers, A_TestEndsWithAHandlerPosted) {
    pf::PostEvent([] { ranLater = true; });
    posted = true;
}

TEST(PostedHandlers, B_TheNextTestNeverRunsIt) {
    testsupport::DrainEvents();
    EXPECT_FALSE(ranLater) << (posted ? "the handler of the last test ran in this one" : "");
}

// What the return must drop: each way a test leaves work that would act, in the next test, on a
// program that has moved on. The count lies outside the test, as the next test's would.
int leftRan = 0;

// Sees what is posted to any object, as the object would act on it.
class PostedWatch : public QObject {
protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::User) ++leftRan;
        return false;
    }
};

// An object that lasts from test to test, as the application and the link's socket do.
QObject& Lasting() {
    static QObject* lasting = new QObject;
    return *lasting;
}

// A timer a test made on an object that lasts, and left running.
std::vector<QPointer<QTimer>> leftTimers;

void LeaveTimerRunningOn(QObject& parent) {
    auto* timer = new QTimer(&parent);
    QObject::connect(timer, &QTimer::timeout, [] { ++leftRan; });
    timer->start(20);
    leftTimers.emplace_back(timer);
}

TEST(ProgramStart, TheReturnDropsWhatTheLastTestLeftToRun) {
    PostedWatch watch;
    QCoreApplication::instance()->installEventFilter(&watch);
    const struct {
        std::string way;
        std::function<void()> leave;
        // What the return fails the test with, where what was left can be told a test's fault.
        std::string fails = {};
        // What the next test would do that would meet what was left.
        std::function<void()> meet = {};
    } ways[] = {
        {"a timer with no object of its own", [] { QTimer::singleShot(20, [] { ++leftRan; }); }},
        {"a timer on the application",
         [] { QTimer::singleShot(20, QCoreApplication::instance(), [] { ++leftRan; }); }},
        {"a handler with no object of its own", [] { QTimer::singleShot(0, [] { ++leftRan; }); }},
        {"a call queued on the link's socket",
         [] {
             QMetaObject::invokeMethod(
                 &LinkSocket(), [] { ++leftRan; }, Qt::QueuedConnection);
         }},
        {"an event posted to the link's socket",
         [] { QCoreApplication::postEvent(&LinkSocket(), new QEvent(QEvent::User)); }},
        {"a call queued on a lasting object",
         [] {
             QMetaObject::invokeMethod(
                 &Lasting(), [] { ++leftRan; }, Qt::QueuedConnection);
         }},
        {"a handler on a lasting object",
         [] { QTimer::singleShot(0, &Lasting(), [] { ++leftRan; }); }},
        {"an event posted to the application",
         [] {
             QCoreApplication::postEvent(QCoreApplication::instance(), new QEvent(QEvent::User));
         }},
        {"an event posted to a lasting object",
         [] { QCoreApplication::postEvent(&Lasting(), new QEvent(QEvent::User)); }},
        {"a timer object on the application, running",
         [] { LeaveTimerRunningOn(*QCoreApplication::instance()); },
         "a timer was left running on QApplication, every 20 ms"},
        {"a timer object on the link's socket, running", [] { LeaveTimerRunningOn(LinkSocket()); },
         "a timer was left running on QObject \"Socket\", every 20 ms"},
        {"the link's arrivals counted by the test",
         [] { LinkSocket().DataArrival = [](std::size_t) { ++leftRan; }; }, "",
         [] {
             // An arrival reaches the game window, as at the program's start.
             ASSERT_TRUE(LinkSocket().DataArrival);
             LinkSocket().DataArrival(0);
             EXPECT_TRUE(pf::IsLoaded<forms::frmVX>()) << "the arrival missed the game window";
         }},
        {"the link's messages heard by the test",
         [] { SetMessageSink([](const std::string&) { ++leftRan; }); }, "",
         [] {
             // The next test's own handler hears them, not the last test's listener.
             SetReceivedMessageHandler([](std::string_view) {});
             ReceiveText("probe" + SEP + END);
         }},
    };
    for (const auto& way : ways) {
        SCOPED_TRACE(way.way);
        leftRan = 0;
        way.leave();
        const std::vector<std::string> failures =
            FailuresOf([] { testsupport::ReturnProgramToStart(); });
        if (way.fails.empty()) {
            EXPECT_TRUE(failures.empty()) << failures[0];
        } else {
            EXPECT_EQ(failures.size(), 1u);
            for (const std::string& failure : failures)
                EXPECT_NE(failure.find(way.fails), std::string::npos) << failure;
        }
        if (way.meet) way.meet();
        EXPECT_FALSE(testsupport::PumpUntil([] { return leftRan > 0; }, 100));
    }
    for (QPointer<QTimer>& timer : leftTimers) delete timer.data();
    QCoreApplication::instance()->removeEventFilter(&watch);
}

// Every test's waits that only something else ends (a modal window, a held clock's move) are
// bounded, and past the bound the test fails naming what was waited for.
TEST(ProgramStart, EveryWaitThatOnlySomethingElseEndsIsBounded) {
    const pf::WaitWatch watch = pf::SetWaitWatch(nullptr);
    ASSERT_TRUE(watch);
    EXPECT_TRUE(watch("frmAnything, shown modal, to close", testsupport::kWaitLimit));
    bool goesOn = true;
    EXPECT_NONFATAL_FAILURE(goesOn = watch("frmAnything, shown modal, to close",
                                           testsupport::kWaitLimit + std::chrono::milliseconds(1)),
                            "for frmAnything, shown modal, to close");
    EXPECT_FALSE(goesOn);
}

TEST(PopupCheck, AMenuNobodyStatedFailsTheTestNamingItAndChoosesNothing) {
    QWidget at;
    pf::Menu menu("mnuPlayer", "");
    bool chosen = false;
    menu.Add("mnuTrade", "Trade").Click = [&] { chosen = true; };
    menu.Add("mnuShop", "Shop");
    // Where a real menu would open, it is closed again, so that this test ends either way.
    QTimer::singleShot(0, &at, [] {
        if (QWidget* popup = QApplication::activePopupWidget()) popup->close();
    });
    std::vector<std::string> failures = FailuresOf([&] { pf::PopupMenu(menu, at, 5, 5); });
    ASSERT_EQ(failures.size(), 1u);
    EXPECT_NE(failures[0].find("unexpected popup menu: mnuPlayer (Trade, Shop)"), std::string::npos)
        << failures[0];
    EXPECT_FALSE(chosen);
}

TEST(PopupCheck, AStatedMenuIsAnswered) {
    QWidget at;
    pf::Menu menu("mnuPlayer", "");
    bool chosen = false;
    menu.Add("mnuTrade", "Trade").Click = [&] { chosen = true; };
    pf::SetPopupResponder([](pf::Menu& shown) { return shown.Find("mnuTrade"); });
    pf::PopupMenu(menu, at, 5, 5);
    EXPECT_TRUE(chosen);
}

}  // namespace
