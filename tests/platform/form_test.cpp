// Windows as the run time kept them: a window closed under its own running handler, owners and
// start places, and closes asked for by the window manager.
#include "platform/form.h"

#include <gtest/gtest.h>
#include <xcb/xcb.h>

#include <QApplication>
#include <QCloseEvent>
#include <QContextMenuEvent>
#include <QDialog>
#include <QImage>
#include <QInputDialog>
#include <QMenu>
#include <QMessageBox>
#include <QPointer>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <QWindow>
#include <cstdint>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "platform/clock.h"
#include "platform/controls.h"
#include "platform/form_picture.h"
#include "platform/list_box.h"
#include "platform/msgbox.h"
#include "platform/picture.h"
#include "platform/program.h"
#include "platform/rich_text.h"
#include "platform/socket.h"
#include "platform/timer.h"
#include "support/loopback.h"
#include "support/message_boxes.h"
#include "support/pump.h"
#include "support/x_desktop.h"
#include "tryout/scripted_server.h"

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
        pf::AdvanceClock(15);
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
    // The window's timer ticks every millisecond of the held clock until the window is unloaded.
    testsupport::HeldClock clock;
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

// A window another window's procedure holds while it waits.
class HeldWindow : public pf::Form {
public:
    explicit HeldWindow(pf::FormKey)
        : pf::Form("frmHeld"), txtNote(this, "txtNote", 0, 0, 100, 20) {}
    pf::TextBox txtNote;
};

// A window shown modal over the wait, closed by the same message.
class ModalWindow : public pf::Form {
public:
    explicit ModalWindow(pf::FormKey) : pf::Form("frmModal") { SetClientSize(60, 40); }
};

// A window whose button's handler asks the server, holds another window across the wait for the
// answer and one more send after it, and reads it then.
class AskingWindow : public pf::Form {
public:
    explicit AskingWindow(pf::FormKey)
        : pf::Form("frmAsking"), cmdAsk(this, "cmdAsk", 0, 0, 80, 20, "Ask") {
        cmdAsk.Click = [this] { ask(); };
    }
    pf::CommandButton cmdAsk;
    std::function<void()> ask;
};

// Waits modal, ended by the test itself should the answer never come.
void WaitModal(pf::Form& window) {
    QTimer::singleShot(3000, &window, [&window] { window.hide(); });
    window.ShowModal();
}

TEST(Form, AWindowUnloadedWhileCodeHoldsItLivesUntilTheHandlingReturns) {
    testsupport::ScriptedServer server;
    QObject owner;
    pf::Socket socket(&owner, "Socket");
    ASSERT_TRUE(testsupport::ConnectToScriptedServer(socket, server));
    ASSERT_TRUE(server.WaitForConnections(1, std::chrono::seconds(2)));
    // The server's answer unloads the held window, and the modal one where there is one.
    server.On("ask", {testsupport::ScriptedServer::Frame("close")});
    socket.DataArrival = [&](std::size_t waiting) {
        socket.GetData(waiting);
        if (pf::IsLoaded<HeldWindow>()) pf::Unload(pf::Use<HeldWindow>());
        if (pf::IsLoaded<ModalWindow>()) pf::Unload(pf::Use<ModalWindow>());
    };
    auto answered = [] { return !pf::IsLoaded<HeldWindow>(); };

    struct Case {
        const char* wait;
        std::function<void(HeldWindow&)> wait_for_answer;
    } cases[] = {
        {"a send's yield", [&](HeldWindow&) { testsupport::PumpUntil(answered); }},
        {"a message box",
         [&](HeldWindow&) {
             // Events run while the box is open, as its own loop runs them.
             testsupport::ExpectBox("Waiting.", [&](const pf::MsgBoxCall&) {
                 testsupport::PumpUntil(answered);
                 return pf::Answer::Ok;
             });
             pf::MsgBox("Waiting.", pf::Buttons::Ok, pf::Icon::None, "");
         }},
        {"another window's modal wait", [](HeldWindow&) { WaitModal(pf::Use<ModalWindow>()); }},
        {"its own modal wait", [](HeldWindow& held) { WaitModal(held); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.wait);
        AskingWindow& asking = pf::Use<AskingWindow>();
        asking.Show();
        QPointer<HeldWindow> guard;
        bool aliveAfterSend = false;
        std::string noteAfterSend;
        asking.ask = [&] {
            HeldWindow& held = pf::Use<HeldWindow>();
            guard = &held;
            held.txtNote.SetText("kept");
            socket.SendData(testsupport::ScriptedServer::Frame("ask"));
            c.wait_for_answer(held);
            // One more send, and the caller reads the window it holds.
            pf::DoEvents();
            pf::DoEvents();
            aliveAfterSend = !guard.isNull();
            if (aliveAfterSend) noteAfterSend = held.txtNote.Text();
        };
        QTest::mouseClick(&asking.cmdAsk, Qt::LeftButton);
        EXPECT_FALSE(pf::IsLoaded<HeldWindow>());
        EXPECT_TRUE(aliveAfterSend);
        EXPECT_EQ(noteAfterSend, "kept");
        // Once the handling has returned, the window goes.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_TRUE(guard.isNull());
        pf::Unload(asking);
    }
}

// A window whose load finds it cannot serve and unloads itself.
class RefusingWindow : public pf::Form {
public:
    explicit RefusingWindow(pf::FormKey) : pf::Form("frmRefusing") {}
    void Form_Load() override { pf::Unload(*this); }
};

TEST(Form, AWindowThatUnloadsItselfInItsLoadIsStillTheOneItsAccessorGives) {
    RefusingWindow& window = pf::Use<RefusingWindow>();
    EXPECT_TRUE(window.Unloaded());
    EXPECT_FALSE(pf::IsLoaded<RefusingWindow>());
    EXPECT_NE(&pf::Use<RefusingWindow>(), &window);
}

// A picture whose mouse up closes its window.
class PictureWindow : public pf::Form {
public:
    explicit PictureWindow(pf::FormKey)
        : pf::Form("frmPicture"), picClose(this, "picClose", 0, 0, 40, 40) {
        picClose.MouseUp = [this](int, int, int, int) { pf::Unload(*this); };
        picClose.Click = [this] { ++clicks; };
    }
    pf::PictureBox picClose;
    int clicks = 0;
};

TEST(Form, NoEventReachesTheControlsOfAnUnloadedWindow) {
    PictureWindow& window = pf::Use<PictureWindow>();
    window.Show();
    QPointer<PictureWindow> guard(&window);
    QTest::mouseClick(&window.picClose, Qt::LeftButton);
    ASSERT_TRUE(guard);
    EXPECT_FALSE(pf::IsLoaded<PictureWindow>());
    EXPECT_EQ(window.clicks, 0);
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
    const int cancelsBefore = CancelWindow::cancels;
    CancelWindow& cancel = pf::Use<CancelWindow>();
    cancel.Show();
    EXPECT_FALSE(cancel.CloseBox());
    cancel.close();
    EXPECT_EQ(CancelWindow::cancels, cancelsBefore + 1);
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

// The game's loop never returns to the handling beneath it, and destroys between its passes what
// was unloaded in them, the windows those owned with them.
TEST(Form, ALoopThatNeverReturnsDestroysTheUnloadedWindowsBetweenItsPasses) {
    QPointer<PlainWindow> owner;
    QPointer<OwnedWindow> owned;
    pf::RunEvent([&] {
        owner = &pf::Use<PlainWindow>();
        owned = &pf::Use<OwnedWindow>();
        owner->Show();
        owned->Show(*owner);
        pf::Unload(*owner);
        ASSERT_TRUE(owner);
        pf::DestroyUnloadedForms();
        EXPECT_FALSE(owner);
        EXPECT_FALSE(owned);
        EXPECT_FALSE(pf::IsLoaded<OwnedWindow>());
    });
}

// A window whose design fixes no size, as a window the player can stretch.
class StretchWindow : public pf::Form {
public:
    explicit StretchWindow(pf::FormKey) : pf::Form("frmStretch") { resize(100, 80); }
};

TEST(Form, AWindowsPictureIsDrawnOnceAtItsTopLeftAndItsColourBeyond) {
    StretchWindow& window = pf::Use<StretchWindow>();
    const QColor back(0, 0, 128);
    const QColor drawn(200, 30, 30);
    QImage picture(100, 80, QImage::Format_RGB32);
    picture.fill(drawn);
    pf::SetFormBackColor(window, back);
    pf::SetFormPicture(window, picture);
    window.Show();
    // Laid out at the design size, then grown as a maximised window grows.
    window.resize(260, 200);
    ASSERT_EQ(window.size(), QSize(260, 200));
    QImage shown = window.grab().toImage();
    EXPECT_EQ(shown.pixelColor(10, 10), drawn);
    EXPECT_EQ(shown.pixelColor(99, 79), drawn);
    for (QPoint beyond : {QPoint(100, 10), QPoint(150, 40), QPoint(10, 80), QPoint(40, 150),
                          QPoint(150, 150), QPoint(259, 199)}) {
        EXPECT_EQ(shown.pixelColor(beyond), back) << beyond.x() << "," << beyond.y();
    }
    pf::Unload(window);
}

class MaximisedWindow : public pf::Form {
public:
    explicit MaximisedWindow(pf::FormKey) : pf::Form("frmMaximised") {
        SetClientSize(300, 200);
        SetStartMaximised(true);
    }
};

// A window manager maximises only a window it may resize: restored, the window is told to it with
// its design size as the least and as the base of steps of resizing no screen can take, and with
// room beyond them, so that it keeps its design size and can be maximised again.
TEST(Form, AMaximisedWindowOfFixedSizeHasItsDesignSizeWhenRestoredAndCanBeMaximisedAgain) {
    MaximisedWindow& window = pf::Use<MaximisedWindow>();
    window.Show();
    ASSERT_TRUE(window.isMaximized());
    // The window system gives a maximised window the screen, and a restored one its place, in
    // its own time.
    const QSize screen = window.screen()->availableGeometry().size();
    EXPECT_TRUE(testsupport::PumpUntil([&] { return window.frameGeometry().size() == screen; }));
    window.showNormal();
    ASSERT_FALSE(window.isMaximized());
    EXPECT_TRUE(testsupport::PumpUntil([&] { return window.size() == QSize(300, 200); }));
    EXPECT_EQ(window.minimumSize(), QSize(300, 200));
    EXPECT_EQ(window.baseSize(), QSize(300, 200));
    EXPECT_GT(window.sizeIncrement().width(), screen.width());
    EXPECT_GT(window.sizeIncrement().height(), screen.height());
    EXPECT_GT(window.maximumSize().width(), screen.width());
    EXPECT_GT(window.maximumSize().height(), screen.height());
    window.showMaximized();
    EXPECT_TRUE(testsupport::PumpUntil([&] { return window.frameGeometry().size() == screen; }));
    pf::Unload(window);
}

class FramedWindow : public pf::Form {
public:
    explicit FramedWindow(pf::FormKey) : pf::Form("frmFramed") {}
};

// The window manager hears of each window's border and buttons as its flags and size give them,
// in the words of the Motif hints: a window without a box offers no close, minimise or maximise,
// and its title bar shows none; a window that can be maximised can be resized by the manager.
TEST(Form, TellsTheWindowManagerTheBorderAndButtonsOfTheWindow) {
    constexpr std::uint32_t kResize = 2, kMove = 4, kMinimise = 8, kMaximise = 16, kClose = 32;
    constexpr std::uint32_t kBorder = 2, kHandles = 4, kTitle = 8, kMenu = 16, kMinimiseButton = 32,
                            kMaximiseButton = 64;
    const struct Case {
        const char* window;
        Qt::WindowFlags flags;
        bool fixedSize;
        std::uint32_t functions;
        std::uint32_t decorations;
    } cases[] = {
        {"fixed, a title and no box", Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint,
         true, kMove, kBorder | kTitle},
        {"a dialog without a box", Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint, true,
         kMove, kBorder | kTitle},
        {"a tool window with its close box", Qt::Tool | Qt::WindowCloseButtonHint, true,
         kMove | kClose, kBorder | kTitle | kMenu},
        {"a tool window as it comes", Qt::Tool | Qt::MSWindowsFixedSizeDialogHint, true,
         kMove | kClose, kBorder | kTitle | kMenu},
        {"a window as it comes", Qt::Window | Qt::MSWindowsFixedSizeDialogHint, true,
         kMove | kResize | kMinimise | kMaximise | kClose,
         kBorder | kTitle | kMenu | kMinimiseButton | kMaximiseButton},
        {"a sizable window with its close box",
         Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint,
         false, kMove | kResize | kClose, kBorder | kHandles | kTitle | kMenu},
        {"without a frame", Qt::Tool | Qt::FramelessWindowHint, true, kMove, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.window);
        FramedWindow& window = pf::Use<FramedWindow>();
        window.setWindowFlags(c.flags);
        if (c.fixedSize)
            window.SetClientSize(200, 100);
        else
            window.resize(200, 100);
        const pf::Form::FrameHints hints = window.WindowManagerHints();
        EXPECT_EQ(hints.functions, c.functions);
        EXPECT_EQ(hints.decorations, c.decorations);
        EXPECT_EQ(window.CloseBox(), (c.functions & kClose) != 0);
        pf::Unload(window);
    }
}

// The window the player or another window's show made active last.
bool BecomesActive(QWidget& window) {
    return testsupport::PumpUntil([&] { return QApplication::activeWindow() == &window; });
}

TEST(Form, ShowBringsTheWindowToTheFrontActiveWhetherItWasShownOrNot) {
    PlainWindow& first = pf::Use<PlainWindow>();
    StretchWindow& second = pf::Use<StretchWindow>();
    struct Case {
        const char* show;
        QWidget* shown;
        QWidget* other;
        std::function<void()> again;
    } cases[] = {
        {"Show", &first, &second, [&] { first.Show(); }},
        {"Show with an owner", &second, &first, [&] { second.Show(first); }},
    };
    first.Show();
    second.Show();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.show);
        // The player clicks the other window; the window shown already is brought back.
        c.other->activateWindow();
        ASSERT_TRUE(BecomesActive(*c.other));
        ASSERT_TRUE(c.shown->isVisible());
        c.again();
        EXPECT_TRUE(BecomesActive(*c.shown));
    }
    pf::Unload(second);
    pf::Unload(first);
}

// A window with controls whose own menus the player opens, and a timer that may unload it.
class MenuWindow : public pf::Form {
public:
    explicit MenuWindow(pf::FormKey)
        : pf::Form("frmMenu"),
          txtNote(this, "txtNote", 0, 0, 100, 20),
          scrlVolume(this, "scrlVolume", Qt::Horizontal, 0, 24, 100, 16),
          lstNames(this, "lstNames", 0, 44, 100, 40),
          txtStory(this, "txtStory", 0, 88, 100, 40),
          txtChat(this, "txtChat", 0, 132, 100, 40),
          tmrUnload(this, "tmrUnload", 1, false) {
        SetClientSize(120, 180);
        tmrUnload.Tick = [this] { pf::Unload(*this); };
    }
    pf::TextBox txtNote;
    pf::ScrollBar scrlVolume;
    pf::ListBox lstNames;
    pf::MultiLineTextBox txtStory;
    pf::RichTextBox txtChat;
    pf::Timer tmrUnload;
};

// Each menu runs a loop of its own: a text box's (for its Paste) and a scroll bar's, the bar a
// control of its own or a list's or a text area's.
TEST(Form, AWindowUnloadedWhileAControlsOwnMenuIsOpenLivesUntilTheMenuHasClosed) {
    const struct {
        const char* control;
        std::function<QWidget&(MenuWindow&)> opensOn;
    } menus[] = {
        {"txtNote", [](MenuWindow& w) -> QWidget& { return w.txtNote; }},
        {"scrlVolume", [](MenuWindow& w) -> QWidget& { return w.scrlVolume; }},
        {"lstNames", [](MenuWindow& w) -> QWidget& { return *w.lstNames.verticalScrollBar(); }},
        {"txtStory", [](MenuWindow& w) -> QWidget& { return *w.txtStory.verticalScrollBar(); }},
        {"txtChat", [](MenuWindow& w) -> QWidget& { return *w.txtChat.verticalScrollBar(); }},
    };
    const struct {
        const char* way;
        std::function<void(MenuWindow&)> unload;
    } ways[] = {
        {"its timer", [](MenuWindow& w) { w.tmrUnload.SetEnabled(true); }},
        {"a posted handler",
         [](MenuWindow&) { pf::PostEvent([] { pf::Unload(pf::Use<MenuWindow>()); }); }},
    };
    for (const auto& menu : menus) {
        for (const auto& way : ways) {
            SCOPED_TRACE(std::string(menu.control) + ", unloaded by " + way.way);
            testsupport::ExpectMenuOf(menu.control);
            MenuWindow& window = pf::Use<MenuWindow>();
            window.Show();
            QPointer<MenuWindow> guard(&window);
            bool menuOpened = false;
            bool aliveWhenClosed = false;
            // Once the window is unloaded under the open menu, the player closes the menu a
            // moment later: long enough for anything queued meanwhile to have run.
            QTimer closer;
            int waited = 0;
            QObject::connect(&closer, &QTimer::timeout, [&] {
                auto* shown = qobject_cast<QMenu*>(QApplication::activePopupWidget());
                if (shown) menuOpened = true;
                if (pf::IsLoaded<MenuWindow>() || ++waited < 10) return;
                closer.stop();
                aliveWhenClosed = !guard.isNull();
                if (shown) shown->close();
            });
            closer.start(5);
            way.unload(window);
            QWidget& at = menu.opensOn(window);
            QContextMenuEvent open(QContextMenuEvent::Mouse, QPoint(5, 5),
                                   at.mapToGlobal(QPoint(5, 5)));
            QApplication::sendEvent(&at, &open);
            EXPECT_TRUE(menuOpened);
            EXPECT_TRUE(aliveWhenClosed);
            EXPECT_FALSE(pf::IsLoaded<MenuWindow>());
            // The handling that opened the menu has returned: the window goes, not left behind.
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            EXPECT_TRUE(guard.isNull());
        }
    }
}

TEST(Form, AWindowShownAfterItsUnloadStaysHiddenAndItsModalWaitReturnsAtOnce) {
    PlainWindow& owner = pf::Use<PlainWindow>();
    owner.Show();
    struct Case {
        const char* show;
        std::function<void(OwnedWindow&)> show_it;
    } cases[] = {
        {"Show", [](OwnedWindow& w) { w.Show(); }},
        {"Show with an owner", [&](OwnedWindow& w) { w.Show(owner); }},
        {"ShowModal", [](OwnedWindow& w) { w.ShowModal(); }},
        {"ShowModal with an owner", [&](OwnedWindow& w) { w.ShowModal(owner); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.show);
        // Code holds the window across its unload, within one handling.
        pf::RunEvent([&] {
            OwnedWindow& held = pf::Use<OwnedWindow>();
            held.Show();
            pf::Unload(held);
            bool endedByTheTest = false;
            QTimer::singleShot(3000, &held, [&] {
                endedByTheTest = true;
                held.hide();
            });
            c.show_it(held);
            EXPECT_FALSE(endedByTheTest);
            EXPECT_FALSE(held.Visible());
            EXPECT_FALSE(pf::IsLoaded<OwnedWindow>());
        });
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    pf::Unload(owner);
}

TEST(Form, AnOwnerUnloadedWithinAHandlingUnloadsItsOwnedWindowsAtOnce) {
    const int unloadsBefore = OwnedWindow::unloads;
    QPointer<PlainWindow> owner;
    QPointer<OwnedWindow> owned;
    pf::RunEvent([&] {
        owner = &pf::Use<PlainWindow>();
        owned = &pf::Use<OwnedWindow>();
        owner->Show();
        owned->Show(*owner);
        pf::Unload(*owner);
        EXPECT_FALSE(pf::IsLoaded<OwnedWindow>());
        EXPECT_EQ(pf::FindLoadedForm("frmOwned"), nullptr);
        EXPECT_EQ(OwnedWindow::unloads, unloadsBefore + 1);
        ASSERT_TRUE(owned);
        EXPECT_TRUE(owned->Unloaded());
        EXPECT_FALSE(owned->Visible());
        // Touched again, it is a new window.
        EXPECT_NE(&pf::Use<OwnedWindow>(), owned.data());
        pf::Unload(pf::Use<OwnedWindow>());
    });
    EXPECT_EQ(OwnedWindow::unloads, unloadsBefore + 2);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(owner);
    EXPECT_FALSE(owned);
}

// A window manager may offer a minimise the window has no button for (one draws all three buttons
// on every window with a title): the window comes back at once, unless its owner went down with
// it. Such a manager minimises and restores the whole family, so an owner's minimise leaves its
// owned windows shown, for the manager to take down and bring back with it.
TEST(Form, AMinimiseTheWindowHasNoButtonForIsUndoneUnlessItsOwnerWentWithIt) {
    PlainWindow& owner = pf::Use<PlainWindow>();
    CancelWindow& noButton = pf::Use<CancelWindow>();
    StretchWindow& withButton = pf::Use<StretchWindow>();
    owner.Show();
    noButton.Show();
    withButton.Show();
    const struct Case {
        const char* window;
        pf::Form* form;
        bool ownerDown;
        bool staysMinimised;
    } cases[] = {
        {"without a minimise button", &noButton, false, false},
        {"with its minimise button", &withButton, false, true},
        {"without a button, its owner minimised", &noButton, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.window);
        if (c.ownerDown) {
            noButton.Show(owner);
            owner.setWindowState(Qt::WindowMinimized);
        }
        c.form->setWindowState(Qt::WindowMinimized);
        EXPECT_EQ(c.form->isMinimized(), c.staysMinimised);
        EXPECT_TRUE(c.form->Visible());
        c.form->setWindowState(Qt::WindowNoState);
    }
    pf::Unload(withButton);
    pf::Unload(owner);
}

// Shown by the program, or with its owner, a window comes back from the minimised state Qt kept
// for it, as it was before: the window manager would minimise a window shown minimised, and its
// owner with it.
TEST(Form, AMinimisedWindowShownByTheProgramOrWithItsOwnerComesBackAsItWasBefore) {
    PlainWindow& owner = pf::Use<PlainWindow>();
    StretchWindow& window = pf::Use<StretchWindow>();
    owner.Show();
    const struct Case {
        const char* show;
        std::function<void()> minimise;
        std::function<void()> bringBack;
        Qt::WindowStates before;
    } cases[] = {
        {"Show on the minimised window", [&] {}, [&] { window.Show(); }, Qt::WindowMaximized},
        {"Show once it was hidden", [&] { window.Hide(); }, [&] { window.Show(); },
         Qt::WindowNoState},
        {"its owner's show",
         [&] {
             window.Show(owner);
             owner.Hide();
         },
         [&] { owner.Show(); }, Qt::WindowNoState},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.show);
        window.setWindowState(c.before);
        window.Show();
        window.setWindowState(c.before | Qt::WindowMinimized);
        c.minimise();
        c.bringBack();
        EXPECT_TRUE(window.Visible());
        EXPECT_EQ(window.windowState() & ~Qt::WindowActive, c.before);
    }
    pf::Unload(owner);
}

// A window of the size of the game's, with a few of its kinds of control.
class PanelWindow : public pf::Form {
public:
    explicit PanelWindow(pf::FormKey)
        : pf::Form("frmPanel"),
          lblName(this, "lblName", 0, 0, 100, 20, "Name"),
          txtChat(this, "txtChat", 0, 24, 100, 20),
          picScreen(this, "picScreen", 0, 48, 100, 60) {
        SetClientSize(200, 120);
    }
    pf::Label lblName;
    pf::TextBox txtChat;
    pf::PictureBox picScreen;
};

// A property of an X window as 32-bit words; none when the window has no such property.
std::vector<std::uint32_t> XWords(xcb_connection_t* connection, xcb_window_t window,
                                  xcb_atom_t property) {
    std::vector<std::uint32_t> words;
    xcb_get_property_reply_t* reply = xcb_get_property_reply(
        connection, xcb_get_property(connection, 0, window, property, XCB_ATOM_ANY, 0, 16),
        nullptr);
    if (!reply) return words;
    if (reply->format == 32) {
        const auto* data = static_cast<const std::uint32_t*>(xcb_get_property_value(reply));
        words.assign(data, data + xcb_get_property_value_length(reply) / 4);
    }
    std::free(reply);
    return words;
}

using FormOnX = testsupport::OnXTest;

// A window the manager was told of while shown on its own, then shown owned: Qt makes every
// control of an owner an X window of its own once it is given an owned window that was marked
// native, and then flushes each drawing into dozens of windows.
TEST_F(FormOnX, AWindowShownAloneThenOwnedLeavesItsOwnersControlsWithoutWindowsOfTheirOwn) {
    PanelWindow& owner = pf::Use<PanelWindow>();
    OwnedWindow& owned = pf::Use<OwnedWindow>();
    owned.Show();
    ASSERT_TRUE(testsupport::AwaitSettled(owned));
    owned.Hide();
    owner.Show();
    owned.Show(owner);
    for (QWidget* control : owner.findChildren<QWidget*>()) {
        if (control->isWindow()) continue;
        EXPECT_FALSE(control->testAttribute(Qt::WA_NativeWindow))
            << control->objectName().toStdString();
        EXPECT_EQ(control->internalWinId(), 0u) << control->objectName().toStdString();
    }
    // The manager still hears of the owner and of the frame.
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    ASSERT_NE(x11, nullptr);
    xcb_connection_t* connection = x11->connection();
    ASSERT_NE(owned.windowHandle(), nullptr);
    ASSERT_NE(owner.windowHandle(), nullptr);
    const auto ownedId = static_cast<xcb_window_t>(owned.windowHandle()->winId());
    EXPECT_EQ(
        XWords(connection, ownedId, XCB_ATOM_WM_TRANSIENT_FOR),
        std::vector<std::uint32_t>{static_cast<std::uint32_t>(owner.windowHandle()->winId())});
    const pf::Form::FrameHints hints = owned.WindowManagerHints();
    EXPECT_EQ(XWords(connection, ownedId, testsupport::XAtom(connection, "_MOTIF_WM_HINTS")),
              (std::vector<std::uint32_t>{1 | 2, hints.functions, hints.decorations, 0, 0}));
    EXPECT_TRUE(testsupport::AwaitSettled(owned));
    pf::Unload(owner);
}

// The minimise the manager's button asks for: WM_CHANGE_STATE Iconic, sent to the root window.
void AskTheManagerToMinimise(xcb_connection_t* connection, xcb_window_t window) {
    constexpr std::uint32_t kIconic = 3;
    xcb_client_message_event_t event{};
    event.response_type = XCB_CLIENT_MESSAGE;
    event.format = 32;
    event.window = window;
    event.type = testsupport::XAtom(connection, "WM_CHANGE_STATE");
    event.data.data32[0] = kIconic;
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
    xcb_send_event(connection, 0, root,
                   XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                   reinterpret_cast<const char*>(&event));
    xcb_flush(connection);
}

// The state the manager keeps the window in (WM_STATE): 1 normal, 3 minimised, 0 none.
std::uint32_t ManagerState(xcb_connection_t* connection, xcb_window_t window) {
    std::vector<std::uint32_t> words =
        XWords(connection, window, testsupport::XAtom(connection, "WM_STATE"));
    return words.empty() ? 0 : words.front();
}

using MsgBoxOnX = testsupport::OnXTest;

// A box is modal: left minimised, it would leave every window of the program deaf. The manager
// offers a minimise on it all the same; it is undone at once, and the box is answered as before.
// Shown alone, as nothing else of the program could take the focus back to it.
TEST_F(MsgBoxOnX, ABoxMinimisedThroughTheWindowManagerComesBackAtOnceAndIsAnswered) {
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    ASSERT_NE(x11, nullptr);
    xcb_connection_t* connection = x11->connection();
    constexpr std::uint32_t kNormal = 1;
    // Real boxes, shown to the player, not the tests' answers.
    pf::MsgBoxResponder boxes = pf::SetMsgBoxResponder(nullptr);
    pf::InputBoxResponder inputs = pf::SetInputBoxResponder(nullptr);
    const struct Case {
        const char* box;
        std::function<bool()> show;
        std::function<void(QWidget&)> answer;
    } cases[] = {
        {"message box",
         [] {
             return pf::MsgBox("Give more then one gold?", pf::Buttons::YesNo,
                               pf::Icon::Question) == pf::Answer::Yes;
         },
         [](QWidget& box) {
             QTest::mouseClick(qobject_cast<QMessageBox*>(&box)->button(QMessageBox::Yes),
                               Qt::LeftButton);
         }},
        {"input box", [] { return pf::InputBox("How many?", "", "7") == "7"; },
         [](QWidget& box) { QTest::keyClick(&box, Qt::Key_Return); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.box);
        bool shown = false;
        bool spied = false;
        std::vector<std::string> events;
        bool cameBack = false;
        bool stayed = false;
        bool modal = false;
        bool settledAgain = false;
        QTimer::singleShot(0, [&] {
            QPointer<QWidget> box = QApplication::activeModalWidget();
            // Once the manager has made it active, it heeds a minimise.
            shown = box && testsupport::AwaitSettled(*box) &&
                    ManagerState(connection, testsupport::XWindowOf(*box)) == kNormal;
            if (shown) {
                const xcb_window_t id = testsupport::XWindowOf(*box);
                // The platform undoes the minimise within milliseconds, before any poll of the
                // manager's state or the toolkit's could see it: X's own events tell of both.
                testsupport::XEventSpy spy(id);
                spied = spy.Start();
                if (spied) {
                    AskTheManagerToMinimise(connection, id);
                    testsupport::PumpUntil(
                        [&] {
                            events = spy.Events();
                            return testsupport::MinimisedThrough(events) &&
                                   testsupport::ShownAgainThrough(events);
                        },
                        3000);
                    cameBack = testsupport::ShownAgainThrough(events) &&
                               testsupport::PumpUntil(
                                   [&] {
                                       return box && !box->isMinimized() &&
                                              ManagerState(connection, id) == kNormal;
                                   },
                                   3000);
                    stayed = !testsupport::PumpUntil(
                        [&] {
                            events = spy.Events();
                            return !box || !testsupport::ShownAgainThrough(events) ||
                                   ManagerState(connection, id) != kNormal;
                        },
                        500);
                    modal = box && QApplication::activeModalWidget() == box;
                }
                // Answered as a person would: once it is back in front and theirs.
                settledAgain = box && testsupport::AwaitSettled(*box);
            }
            if (box) c.answer(*box);
        });
        EXPECT_TRUE(c.show()) << "the box's answer was lost";
        EXPECT_TRUE(shown) << "the box was not shown, or not made active";
        // A spy that did not start has failed the test saying so, and has seen nothing.
        if (spied) {
            EXPECT_TRUE(testsupport::MinimisedThrough(events))
                << "the manager did not minimise the box" << testsupport::Told(events);
            EXPECT_TRUE(cameBack) << "the box stayed minimised" << testsupport::Told(events);
            EXPECT_TRUE(stayed) << "the box went down again" << testsupport::Told(events);
            EXPECT_TRUE(modal) << "the box was no longer the modal window";
        }
        EXPECT_TRUE(settledAgain || !shown) << "the box did not come back in front with the focus";
    }
    pf::SetMsgBoxResponder(std::move(boxes));
    pf::SetInputBoxResponder(std::move(inputs));
}

}  // namespace
