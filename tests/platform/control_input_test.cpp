// What a player puts into controls, as the original platform handed it on: editing keys, pasted
// text against a box's limits, line breaks in labels, and pointer moves without a button held.
#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QGuiApplication>
#include <QPointer>
#include <QTest>
#include <QTimer>
#include <functional>
#include <string>
#include <vector>

#include "platform/controls.h"
#include "platform/form.h"
#include "platform/msgbox.h"
#include "platform/picture.h"
#include "support/message_boxes.h"
#include "support/pump.h"
#include "support/x_desktop.h"

namespace {

class InputWindow : public pf::Form {
public:
    explicit InputWindow(pf::FormKey)
        : pf::Form("frmInput"),
          txtAmount(this, "txtAmount", 0, 0, 100, 20),
          picArea(this, "picArea", 0, 40, 100, 100),
          lblUnder(&picArea, "lblUnder", 60, 0, 40, 20, "over") {
        SetClientSize(200, 160);
        txtAmount.KeyDown = [this](int& code, int) { downs.push_back(code); };
        txtAmount.KeyPress = [this](int& ascii) { presses.push_back(ascii); };
        picArea.MouseMove = [this](int button, int, int x, int y) {
            moves.push_back({button, x, y});
        };
    }
    pf::TextBox txtAmount;
    pf::PictureBox picArea;
    pf::Label lblUnder;
    std::vector<int> downs;
    std::vector<int> presses;
    struct Move {
        int button, x, y;
        bool operator==(const Move&) const = default;
    };
    std::vector<Move> moves;
};

// Ctrl+V as X11 gives it: with the character 22.
void PressCtrlV(QWidget& box) {
    QTest::sendKeyEvent(QTest::Click, &box, Qt::Key_V, QString(QChar(0x16)), Qt::ControlModifier);
}

InputWindow& ShownWithFocus() {
    InputWindow& window = pf::Use<InputWindow>();
    window.Show();
    QApplication::setActiveWindow(&window);
    window.txtAmount.setFocus();
    QApplication::processEvents();
    EXPECT_EQ(QApplication::focusWidget(), &window.txtAmount);
    return window;
}

// Delete gives X11's character 127, yet on the original platform the editing and moving keys
// never reached the key-press handlers: they edit the box. Control combinations still do.
TEST(KeyRouting, EditingKeysEditTheBoxWithoutAKeyPress) {
    InputWindow& window = ShownWithFocus();
    window.txtAmount.SetText("1234");
    window.txtAmount.SetSelStart(0);
    struct Case {
        Qt::Key key;
        int code;
    } cases[] = {{Qt::Key_Delete, 46}, {Qt::Key_End, 35},   {Qt::Key_Left, 37},
                 {Qt::Key_Home, 36},   {Qt::Key_Right, 39}, {Qt::Key_Delete, 46}};
    for (const Case& c : cases) {
        if (c.key == Qt::Key_Delete) {
            // As X11 gives it: with the character 127.
            QTest::sendKeyEvent(QTest::Click, &window.txtAmount, c.key, QString(QChar(0x7f)),
                                Qt::NoModifier);
        } else {
            QTest::keyClick(&window.txtAmount, c.key);
        }
    }
    EXPECT_EQ(window.txtAmount.Text(), "24");
    EXPECT_EQ(window.downs, (std::vector<int>{46, 35, 37, 36, 39, 46}));
    EXPECT_TRUE(window.presses.empty());

    QApplication::clipboard()->setText("");
    PressCtrlV(window.txtAmount);
    QTest::keyClick(&window.txtAmount, Qt::Key_Backspace);
    EXPECT_EQ(window.presses, (std::vector<int>{22, 8}));
}

// A window that logs what its own key handlers and its box's handlers see.
class KeyLogWindow : public pf::Form {
public:
    explicit KeyLogWindow(pf::FormKey)
        : pf::Form("frmKeyLog"), txtLine(this, "txtLine", 0, 0, 100, 20) {
        SetClientSize(200, 60);
        // A window whose controls take no focus holds it itself on a desktop.
        setFocusPolicy(Qt::StrongFocus);
        txtLine.KeyDown = [this](int& code, int) {
            log.push_back("box down " + std::to_string(code));
        };
        txtLine.KeyPress = [this](int& ascii) {
            log.push_back("box press " + std::to_string(ascii));
        };
        txtLine.KeyUp = [this](int& code, int) { log.push_back("box up " + std::to_string(code)); };
    }
    void Form_KeyDown(int& code, int) override {
        log.push_back("form down " + std::to_string(code));
    }
    void Form_KeyPress(int& ascii) override {
        log.push_back("form press " + std::to_string(ascii));
    }
    void Form_KeyUp(int& code, int) override { log.push_back("form up " + std::to_string(code)); }
    pf::TextBox txtLine;
    std::vector<std::string> log;
};

// Keys as a desktop gives them: the window active, pressed where the focus is, the window itself
// or its box. The window's own handlers see what it previews and what it receives itself, once.
TEST(KeyRouting, TheWindowsOwnHandlersGetItsKeysOnceWhereverItsFocusIs) {
    const std::vector<std::string> window = {"form down 27", "form press 27", "form up 27"};
    const std::vector<std::string> box = {"box down 27", "box press 27", "box up 27"};
    const std::vector<std::string> both = {"form down 27", "box down 27", "form press 27",
                                           "box press 27", "form up 27",  "box up 27"};
    struct Case {
        const char* what;
        bool preview;
        bool onWindow;
        std::vector<std::string> expected;
    } cases[] = {
        {"the window itself, no preview", false, true, window},
        {"the window itself, previewing", true, true, window},
        {"its box, no preview", false, false, box},
        {"its box, previewing", true, false, both},
    };
    KeyLogWindow& form = pf::Use<KeyLogWindow>();
    form.Show();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        form.SetKeyPreview(c.preview);
        QWidget& focus = c.onWindow ? static_cast<QWidget&>(form) : form.txtLine;
        QApplication::setActiveWindow(&form);
        focus.setFocus();
        QApplication::processEvents();
        ASSERT_EQ(QApplication::focusWidget(), &focus);
        form.log.clear();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        EXPECT_EQ(form.log, c.expected);
    }
    pf::Unload(form);
}

// A window whose key handlers, its own or its box's, may take the focus away in the middle of a
// key: `Act` runs in the key-down and key-up handlers of the one chosen to act.
class FocusTakerWindow : public pf::Form {
public:
    explicit FocusTakerWindow(pf::FormKey)
        : pf::Form("frmFocusTaker"), txtLine(this, "txtLine", 0, 0, 100, 20) {
        SetClientSize(200, 60);
        // Its box hidden, the window holds the focus itself, as on a desktop.
        setFocusPolicy(Qt::StrongFocus);
        txtLine.KeyDown = [this](int& code, int) {
            log.push_back("box down " + std::to_string(code));
            if (boxActs) Act();
        };
        txtLine.KeyPress = [this](int& ascii) {
            log.push_back("box press " + std::to_string(ascii));
        };
        txtLine.KeyUp = [this](int& code, int) {
            log.push_back("box up " + std::to_string(code));
            if (boxActs) Act();
        };
    }
    void Form_KeyDown(int& code, int) override {
        log.push_back("form down " + std::to_string(code));
        if (!boxActs) Act();
    }
    void Form_KeyPress(int& ascii) override {
        log.push_back("form press " + std::to_string(ascii));
    }
    void Form_KeyUp(int& code, int) override {
        log.push_back("form up " + std::to_string(code));
        if (!boxActs) Act();
    }
    void Act() {
        if (act) act(*this);
    }
    pf::TextBox txtLine;
    std::vector<std::string> log;
    bool boxActs = false;
    std::function<void(FocusTakerWindow&)> act;
};

class OtherWindow : public pf::Form {
public:
    explicit OtherWindow(pf::FormKey)
        : pf::Form("frmOther"), txtOther(this, "txtOther", 0, 0, 100, 20) {
        SetClientSize(200, 60);
    }
    pf::TextBox txtOther;
};

// The window back as it was before a handler took the focus away: shown and active, its box
// shown and focused, nothing else in front.
void PutBack(FocusTakerWindow& form) {
    if (pf::IsLoaded<OtherWindow>()) pf::Use<OtherWindow>().Hide();
    form.Show();
    form.txtLine.SetVisible(true);
    QApplication::setActiveWindow(&form);
    form.txtLine.setFocus();
    QApplication::processEvents();
    ASSERT_EQ(QApplication::focusWidget(), &form.txtLine);
}

// A key the box leaves unhandled travels on to its window; a handler that took the focus out of
// the window meanwhile (another window in front, the window or the box hidden, a box asked)
// leaves the key the box's all the same: the window's handlers see it as often as they preview
// it, once, and never as a key of their own.
TEST(KeyRouting, AKeyReachesTheWindowOnceWhenAHandlerTakesTheFocusAway) {
    const std::vector<std::string> previewed = {"form down 27", "box down 27", "form press 27",
                                                "box press 27", "form up 27",  "box up 27"};
    const std::vector<std::string> boxOnly = {"box down 27", "box press 27", "box up 27"};
    struct Action {
        const char* what;
        std::function<void(FocusTakerWindow&)> act;
        bool asks = false;
    } actions[] = {
        {"shows and activates another window",
         [](FocusTakerWindow&) {
             OtherWindow& other = pf::Use<OtherWindow>();
             other.Show();
             QApplication::setActiveWindow(&other);
         }},
        {"hides the window", [](FocusTakerWindow& form) { form.Hide(); }},
        {"hides the focused box", [](FocusTakerWindow& form) { form.txtLine.SetVisible(false); }},
        {"asks with a box",
         [](FocusTakerWindow&) { pf::MsgBox("Drink the potion?", pf::Buttons::YesNo); }, true},
    };
    struct Handler {
        const char* what;
        bool preview;
        bool boxActs;
    } handlers[] = {
        {"the window's preview handler", true, false},
        {"the box's own handler, previewed", true, true},
        {"the box's own handler, not previewed", false, true},
    };
    FocusTakerWindow& form = pf::Use<FocusTakerWindow>();
    for (const Action& action : actions) {
        for (const Handler& handler : handlers) {
            SCOPED_TRACE(std::string(handler.what) + " " + action.what);
            // Asked on the key's down and on its up. On a desktop the box takes the activation
            // while it is open; when it closes, no window is active for a moment.
            if (action.asks)
                testsupport::ExpectBox(
                    "Drink the potion?",
                    [](const pf::MsgBoxCall&) {
                        QApplication::setActiveWindow(nullptr);
                        return pf::Answer::Yes;
                    },
                    2);
            form.SetKeyPreview(handler.preview);
            form.boxActs = handler.boxActs;
            PutBack(form);
            form.log.clear();
            form.act = action.act;
            // Pressed and released where the focus is, the player putting the window back in
            // between.
            QTest::keyPress(QApplication::focusWidget(), Qt::Key_Escape);
            PutBack(form);
            QTest::keyRelease(QApplication::focusWidget(), Qt::Key_Escape);
            form.act = nullptr;
            EXPECT_EQ(form.log, handler.preview ? previewed : boxOnly);
        }
    }
    PutBack(form);
    pf::Unload(form);
    pf::Unload(pf::Use<OtherWindow>());
}

// A window of labels only, as the progress window is: nothing in it takes the focus.
class LabelsOnlyWindow : public pf::Form {
public:
    explicit LabelsOnlyWindow(pf::FormKey)
        : pf::Form("frmLabelsOnly"), lblNote(this, "lblNote", 0, 0, 180, 20, "press ESC to exit") {
        SetClientSize(200, 60);
        setFocusPolicy(Qt::StrongFocus);
    }
    void Form_KeyPress(int& ascii) override { presses.push_back(ascii); }
    pf::Label lblNote;
    std::vector<int> presses;
};

using KeyRoutingOnX = testsupport::OnXTest;

// On a desktop the window manager activates the window and the window takes the focus itself; a
// key the X server sends it reaches its own key-press handler.
TEST_F(KeyRoutingOnX, AWindowWithNoFocusableControlGetsTheKeysTheDesktopSendsIt) {
    LabelsOnlyWindow& window = pf::Use<LabelsOnlyWindow>();
    window.Show();
    ASSERT_TRUE(testsupport::AwaitSettled(window));
    ASSERT_TRUE(testsupport::PumpUntil([&] { return window.hasFocus(); }, 5000))
        << "the window did not take the focus itself";
    EXPECT_EQ(QApplication::focusWidget(), &window);
    ASSERT_TRUE(testsupport::XInput(window, {"key", "--clearmodifiers", "Escape"}));
    EXPECT_TRUE(testsupport::PumpUntil([&] { return !window.presses.empty(); }, 5000));
    EXPECT_EQ(window.presses, std::vector<int>{27});
    pf::Unload(window);
}

// A window that previews its keys and asks with a box when Escape goes down.
class AskingWindow : public pf::Form {
public:
    explicit AskingWindow(pf::FormKey)
        : pf::Form("frmAsking"), txtLine(this, "txtLine", 0, 0, 100, 20) {
        SetClientSize(200, 60);
        SetKeyPreview(true);
    }
    void Form_KeyDown(int& code, int) override {
        if (code != 27) return;
        ++downs;
        pf::MsgBox("Drink the potion?", pf::Buttons::YesNo, pf::Icon::Question);
        ++answered;
    }
    void Form_KeyPress(int& ascii) override {
        if (ascii == 27) ++presses;
    }
    pf::TextBox txtLine;
    int downs = 0;
    int answered = 0;
    int presses = 0;
};

// On X no window holds the focus for a moment after a box closes. The key that asked goes on to
// its box, which leaves Escape unhandled, and up to the window: it is asked once.
TEST_F(KeyRoutingOnX, AKeyWhoseHandlerAsksWithABoxReachesTheWindowOnce) {
    // A real box, answered by a real key.
    pf::MsgBoxResponder boxes = pf::SetMsgBoxResponder(nullptr);
    AskingWindow& window = pf::Use<AskingWindow>();
    window.Show();
    window.txtLine.setFocus();
    ASSERT_TRUE(testsupport::AwaitSettled(window));
    ASSERT_TRUE(testsupport::PumpUntil(
        [&] { return QApplication::focusWidget() == &window.txtLine; }, 5000));
    // Each box that shows is answered with Enter once it has settled in front, as a person would.
    int shownBoxes = 0;
    QPointer<QWidget> lastBox;
    QTimer answerer;
    QObject::connect(&answerer, &QTimer::timeout, [&] {
        QPointer<QWidget> box = QApplication::activeModalWidget();
        if (!box || box == lastBox) return;
        lastBox = box;
        ++shownBoxes;
        if (testsupport::AwaitSettled(*box) && box)
            testsupport::XInput(*box, {"key", "--clearmodifiers", "Return"});
    });
    answerer.start(20);
    ASSERT_TRUE(testsupport::XInput(window, {"key", "--clearmodifiers", "Escape"}));
    EXPECT_TRUE(testsupport::PumpUntil([&] { return window.presses > 0; }, 10000))
        << "the key's handling did not end";
    answerer.stop();
    EXPECT_EQ(shownBoxes, 1);
    EXPECT_EQ(window.downs, 1);
    EXPECT_EQ(window.answered, window.downs) << "a box was not answered";
    EXPECT_EQ(window.presses, 1);
    pf::SetMsgBoxResponder(std::move(boxes));
    // The manager gives the window the focus back once the box has gone.
    EXPECT_TRUE(testsupport::AwaitSettled(window));
    pf::Unload(window);
}

TEST(TextBox, PastedTextKeepsToTheMaximumLengthAndTheFirstLine) {
    InputWindow& window = ShownWithFocus();
    pf::TextBox& box = window.txtAmount;
    struct Case {
        const char* what;
        int maxLength;
        const char* before;
        int selectFrom, selectLength;
        const char* clipboard;
        const char* after;
    } cases[] = {
        {"cut to the room left", 5, "ab", 2, 0, "123456", "ab123"},
        {"a selection makes room", 3, "abc", 1, 2, "xyz", "axy"},
        {"no room", 3, "abc", 3, 0, "x", "abc"},
        {"first line only", 0, "", 0, 0, "first\r\nsecond", "first"},
        {"lone carriage return", 0, "", 0, 0, "one\rtwo", "one"},
        {"line feed, then the limit", 4, "", 0, 0, "12345\n6", "1234"},
    };
    for (const Case& c : cases) {
        box.SetMaxLength(c.maxLength);
        box.SetText(c.before);
        box.setSelection(c.selectFrom, c.selectLength);
        QApplication::clipboard()->setText(QString::fromLatin1(c.clipboard));
        PressCtrlV(box);
        EXPECT_EQ(box.Text(), c.after) << c.what;
        // Shift+Insert pastes the same way.
        box.SetText(c.before);
        box.setSelection(c.selectFrom, c.selectLength);
        QTest::keyClick(&box, Qt::Key_Insert, Qt::ShiftModifier);
        EXPECT_EQ(box.Text(), c.after) << c.what << " (Shift+Insert)";
    }
    // The program's own text is kept whole, line breaks and all.
    box.SetMaxLength(2);
    box.SetText("long\r\ntext");
    EXPECT_EQ(box.Text(), "long\r\ntext");
}

TEST(Label, BreaksLinesAtACarriageReturnALineFeedOrBoth) {
    QWidget parent;
    pf::Label label(&parent, "lblInvest", 0, 0, 200, 60);
    for (const char* caption :
         {"Win: 50%\rLose: 50%", "Win: 50%\nLose: 50%", "Win: 50%\r\nLose: 50%"}) {
        label.SetCaption(caption);
        EXPECT_EQ(label.text(), "Win: 50%\nLose: 50%") << caption;
        EXPECT_EQ(label.Caption(), caption);
    }
}

// A real pointer move over the shown window, no button held.
TEST(Control, MovesWithoutAButtonHeldReachMouseMove) {
    InputWindow& window = ShownWithFocus();
    QTest::mouseMove(&window.picArea, QPoint(10, 20));
    QTest::mouseMove(&window.picArea, QPoint(30, 25));
    QApplication::processEvents();
    ASSERT_FALSE(window.moves.empty());
    EXPECT_EQ(window.moves.back(), (InputWindow::Move{0, 30, 25}));
    // A move over a control lying on the picture is that control's, not the picture's.
    std::size_t before = window.moves.size();
    QTest::mouseMove(&window.lblUnder, QPoint(5, 5));
    QApplication::processEvents();
    EXPECT_EQ(window.moves.size(), before);
}

}  // namespace
