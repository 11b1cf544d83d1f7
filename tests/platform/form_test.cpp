// Windows as the run time kept them: a window closed under its own running handler, owners and
// start places, and closes asked for by the window manager.
#include "platform/form.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCloseEvent>
#include <QPointer>
#include <QScreen>
#include <QTest>
#include <QWindow>
#include <cstdlib>
#include <functional>

#include "platform/controls.h"
#include "platform/program.h"
#include "platform/timer.h"

namespace {

// A window whose button's handler yields as a send does, then goes on in its window.
class SendingWindow : public pf::Form {
public:
    explicit SendingWindow(pf::FormKey)
        : pf::Form("frmSending"),
          cmdSend(this, "cmdSend", 0, 0, 80, 20, "Send"),
          tmrTick(this, "tmrTick", 1, true) {
        SetClientSize(120, 40);
        cmdSend.Click = [this] { cmdSend_Click(); };
        tmrTick.Tick = [this] { ++ticks; };
    }

    void cmdSend_Click() {
        pf::DoEvents();
        // Whatever came out of the yield, the handler goes on in its own window.
        cmdSend.SetCaption("Sent");
        loadedAfterYield = pf::IsLoaded<SendingWindow>();
        foundAfterYield = pf::FindLoadedForm("frmSending") != nullptr;
        int ticksAfterYield = ticks;
        for (int i = 0; i < 5; ++i) pf::WaitForEvents(3);
        timerStopped = ticks == ticksAfterYield;
        SendingWindow& touched = pf::Use<SendingWindow>();
        freshOnTouch = &touched != this && touched.cmdSend.Caption() == "Send";
        pf::Unload(touched);
        // Unloading again from the handler is harmless.
        pf::Unload(*this);
    }

    pf::CommandButton cmdSend;
    pf::Timer tmrTick;
    int ticks = 0;
    bool loadedAfterYield = true;
    bool foundAfterYield = true;
    bool timerStopped = false;
    bool freshOnTouch = false;
};

TEST(Form, AWindowClosedWhileItsHandlerYieldsLivesUntilTheHandlerReturns) {
    struct Case {
        const char* way;
        std::function<void(SendingWindow&)> close;
    } cases[] = {
        {"close box", [](SendingWindow& w) { QCoreApplication::postEvent(&w, new QCloseEvent); }},
        {"another event's unload",
         [](SendingWindow&) { pf::PostEvent([] { pf::Unload(pf::Use<SendingWindow>()); }); }},
    };
    for (const Case& c : cases) {
        SendingWindow& window = pf::Use<SendingWindow>();
        window.Show();
        QPointer<SendingWindow> guard(&window);
        c.close(window);
        QTest::mouseClick(&window.cmdSend, Qt::LeftButton);
        ASSERT_TRUE(guard) << c.way;
        EXPECT_FALSE(window.Visible()) << c.way;
        EXPECT_EQ(window.cmdSend.Caption(), "Sent") << c.way;
        EXPECT_FALSE(window.loadedAfterYield) << c.way;
        EXPECT_FALSE(window.foundAfterYield) << c.way;
        EXPECT_TRUE(window.timerStopped) << c.way;
        EXPECT_TRUE(window.freshOnTouch) << c.way;
        EXPECT_FALSE(pf::IsLoaded<SendingWindow>()) << c.way;
        // Destroyed once its handler has returned and the queue runs.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QApplication::processEvents();
        EXPECT_FALSE(guard) << c.way;
    }
}

// Centred, to the pixel that halving an odd difference leaves.
bool Centred(const QRect& window, const QRect& area) {
    QPoint off = window.center() - area.center();
    return std::abs(off.x()) <= 1 && std::abs(off.y()) <= 1;
}

class PlainWindow : public pf::Form {
public:
    explicit PlainWindow(pf::FormKey) : pf::Form("frmPlain") { SetClientSize(400, 300); }
};

class OwnedWindow : public pf::Form {
public:
    explicit OwnedWindow(pf::FormKey) : pf::Form("frmOwned") { SetClientSize(100, 80); }
    void Form_Unload(bool&) override { ++unloads; }
    static inline int unloads = 0;
};

TEST(Form, AnOwnedWindowStandsOverItsOwnerAndIsHiddenWithIt) {
    int unloadsBefore = OwnedWindow::unloads;
    PlainWindow& owner = pf::Use<PlainWindow>();
    owner.Show();
    OwnedWindow& owned = pf::Use<OwnedWindow>();
    owned.Show(owner);
    ASSERT_TRUE(owned.isWindow());
    ASSERT_NE(owned.windowHandle(), nullptr);
    EXPECT_EQ(owned.windowHandle()->transientParent(), owner.windowHandle());
    EXPECT_TRUE(owned.Visible());
    owner.Hide();
    EXPECT_FALSE(owned.Visible());
    owner.Show();

    // The owner's unload takes the owned window with it, through its own unload.
    pf::Unload(owner);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(pf::IsLoaded<OwnedWindow>());
    EXPECT_EQ(OwnedWindow::unloads, unloadsBefore + 1);
}

TEST(Form, StartsCentredOnTheScreenOrItsOwnerWhereItSaysSo) {
    QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    PlainWindow& owner = pf::Use<PlainWindow>();
    owner.move(screen.x() + 10, screen.y() + 20);
    owner.Show();

    OwnedWindow& centred = pf::Use<OwnedWindow>();
    centred.SetStartPosition(pf::Form::StartPosition::CentreScreen);
    centred.Show(owner);
    EXPECT_TRUE(Centred(centred.frameGeometry(), screen));
    // Later showings keep the place the window has.
    centred.move(screen.x() + 5, screen.y() + 5);
    centred.Hide();
    centred.Show(owner);
    EXPECT_EQ(centred.pos(), QPoint(screen.x() + 5, screen.y() + 5));
    pf::Unload(centred);

    OwnedWindow& overOwner = pf::Use<OwnedWindow>();
    overOwner.SetStartPosition(pf::Form::StartPosition::CentreOwner);
    overOwner.Show(owner);
    EXPECT_TRUE(Centred(overOwner.frameGeometry(), owner.frameGeometry()));
}

// A window without a close box whose way out is its Cancel button.
class CancelWindow : public pf::Form {
public:
    explicit CancelWindow(pf::FormKey)
        : pf::Form("frmCancel"), cmdCancel(this, "cmdCancel", 0, 0, 80, 20, "Cancel") {
        setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
        cmdCancel.Click = [this] {
            ++cancels;
            pf::Unload(*this);
        };
    }
    void CloseWithoutBox() override { cmdCancel.PerformClick(); }
    pf::CommandButton cmdCancel;
    static inline int cancels = 0;
};

class NoWayOutWindow : public pf::Form {
public:
    explicit NoWayOutWindow(pf::FormKey) : pf::Form("frmNoWayOut") {
        setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
    }
};

TEST(Form, TheWindowManagersCloseTakesTheWindowsOwnWayOutOrNone) {
    CancelWindow& cancel = pf::Use<CancelWindow>();
    cancel.Show();
    EXPECT_FALSE(cancel.CloseBox());
    cancel.close();
    EXPECT_EQ(CancelWindow::cancels, 1);
    EXPECT_FALSE(pf::IsLoaded<CancelWindow>());

    NoWayOutWindow& none = pf::Use<NoWayOutWindow>();
    none.Show();
    none.close();
    EXPECT_TRUE(pf::IsLoaded<NoWayOutWindow>());
    EXPECT_TRUE(none.Visible());

    PlainWindow& plain = pf::Use<PlainWindow>();
    plain.Show();
    EXPECT_TRUE(plain.CloseBox());
    plain.close();
    EXPECT_FALSE(pf::IsLoaded<PlainWindow>());
}

}  // namespace
