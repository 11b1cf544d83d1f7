// What a player puts into controls, as the original platform handed it on: editing keys, pasted
// text against a box's limits, line breaks in labels, and pointer moves without a button held.
#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QTest>
#include <string>
#include <vector>

#include "platform/controls.h"
#include "platform/form.h"
#include "platform/picture.h"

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
