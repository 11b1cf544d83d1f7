// Controls and the key routing of forms, driven as a player would on the offscreen platform.
#include "platform/controls.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QDrag>
#include <QLineEdit>
#include <QPointer>
#include <QScrollBar>
#include <QStringList>
#include <QTest>
#include <QTextCursor>
#include <QTextDocument>
#include <QTimer>
#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/control_array.h"
#include "platform/form.h"
#include "platform/picture.h"
#include "platform/rich_text.h"
#include "platform/web_browser.h"
#include "support/pump.h"
#include "support/temp_folder.h"
#include "support/text_box_menu.h"
#include "support/x_desktop.h"

namespace {

class KeyWindow : public pf::Form {
public:
    explicit KeyWindow(pf::FormKey) : pf::Form("frmKeys"), txtLine(this, "txtLine", 0, 0, 100, 20) {
        SetKeyPreview(true);
        txtLine.KeyDown = [this](int& code, int) { log.push_back("down " + std::to_string(code)); };
        txtLine.KeyPress = [this](int& ascii) {
            log.push_back("press " + std::to_string(ascii));
            if (ascii == 'x') ascii = 0;
            if (ascii == 'a') ascii = 'A';
        };
    }
    void Form_KeyDown(int& code, int) override {
        log.push_back("form down " + std::to_string(code));
    }
    void Form_KeyPress(int& ascii) override {
        log.push_back("form press " + std::to_string(ascii));
        if (ascii == 13) ascii = 0;
    }
    pf::TextBox txtLine;
    std::vector<std::string> log;
};

// Keys go to the focused control of the active window, as they do for a player.
void Focus(pf::Form& window, QWidget& control) {
    window.Show();
    QApplication::setActiveWindow(&window);
    control.setFocus();
    QApplication::processEvents();
    ASSERT_EQ(QApplication::focusWidget(), &control);
}

TEST(KeyRouting, FormPreviewsKeysThenTheControlMayChangeOrSwallowThem) {
    KeyWindow& window = pf::Use<KeyWindow>();
    Focus(window, window.txtLine);
    QTest::keyClick(&window.txtLine, Qt::Key_B);
    QTest::keyClick(&window.txtLine, Qt::Key_X);
    QTest::keyClick(&window.txtLine, Qt::Key_A);
    QTest::keyClick(&window.txtLine, Qt::Key_Return);
    EXPECT_EQ(window.txtLine.Text(), "bA");
    std::vector<std::string> expected = {"form down 66", "down 66", "form press 98",  "press 98",
                                         "form down 88", "down 88", "form press 120", "press 120",
                                         "form down 65", "down 65", "form press 97",  "press 97",
                                         "form down 13", "down 13", "form press 13"};
    EXPECT_EQ(window.log, expected);
}

TEST(KeyRouting, HeldKeysAreTrackedAndReleasedWhenTheWindowLosesFocus) {
    KeyWindow& window = pf::Use<KeyWindow>();
    Focus(window, window.txtLine);
    QTest::keyPress(&window.txtLine, Qt::Key_Up);
    EXPECT_TRUE(pf::KeyHeld(38));
    QTest::keyRelease(&window.txtLine, Qt::Key_Up);
    EXPECT_FALSE(pf::KeyHeld(38));
    QTest::keyPress(&window.txtLine, Qt::Key_Shift);
    EXPECT_TRUE(pf::KeyHeld(16));
    QEvent deactivate(QEvent::WindowDeactivate);
    QApplication::sendEvent(&window, &deactivate);
    EXPECT_FALSE(pf::KeyHeld(16));
}

TEST(KeyCodeOf, MapsKeysToTheRunTimesCodes) {
    struct Case {
        int qtKey;
        int code;
    } cases[] = {{Qt::Key_Return, 13},  {Qt::Key_Enter, 13},  {Qt::Key_Shift, 16},
                 {Qt::Key_Control, 17}, {Qt::Key_Escape, 27}, {Qt::Key_Left, 37},
                 {Qt::Key_Up, 38},      {Qt::Key_Right, 39},  {Qt::Key_Down, 40},
                 {Qt::Key_F1, 112},     {Qt::Key_F9, 120},    {Qt::Key_A, 65},
                 {Qt::Key_Z, 90},       {Qt::Key_0, 48},      {Qt::Key_9, 57}};
    for (const auto& c : cases) EXPECT_EQ(pf::KeyCodeOf(c.qtKey), c.code) << c.qtKey;
}

TEST(TextBox, MaxLengthLimitsTypingButNotTheProgramsText) {
    QWidget parent;
    pf::TextBox box(&parent, "txtName", 0, 0, 100, 20);
    int changes = 0;
    box.Change = [&] { ++changes; };
    box.SetMaxLength(3);
    box.SetText("abcdef");
    EXPECT_EQ(box.Text(), "abcdef");
    EXPECT_EQ(changes, 1);
    box.SetText("ab");
    QTest::keyClicks(&box, "xyz");
    EXPECT_EQ(box.Text(), "abx");
    EXPECT_EQ(box.accessibleName(), "txtName");
}

TEST(TextBox, ThePasteOfItsOwnMenuKeepsTheLengthAndStopsAtALineBreak) {
    QWidget parent;
    pf::TextBox box(&parent, "txtName", 0, 0, 100, 20);
    box.SetMaxLength(3);
    const struct {
        const char* clipboard;
        const char* pasted;
    } cases[] = {{"abcdef", "abc"}, {"ab\ncd", "ab"}, {"a\r\nb", "a"}};
    for (const auto& c : cases) {
        box.SetText("");
        QApplication::clipboard()->setText(c.clipboard);
        testsupport::PasteFromTheBoxsMenu(box);
        EXPECT_EQ(box.Text(), c.pasted) << c.clipboard;
    }
}

TEST(CheckAndCombo, SettingTheValueOrIndexFiresClickAsTheRunTimeDoes) {
    QWidget parent;
    pf::CheckBox check(&parent, "chkOption1", 0, 0, 100, 20, "Players Names");
    int clicks = 0;
    check.Click = [&] { ++clicks; };
    check.SetValue(1);
    check.SetValue(1);
    check.SetValue(0);
    EXPECT_EQ(clicks, 2);
    EXPECT_EQ(check.accessibleName(), "Players Names");

    pf::ComboBox combo(&parent, "cmbClass", 0, 0, 100, 20);
    int comboClicks = 0;
    combo.Click = [&] { ++comboClicks; };
    combo.AddItem("Warrior");
    combo.AddItem("Mage");
    EXPECT_EQ(combo.ListIndex(), -1);
    combo.SetListIndex(1);
    EXPECT_EQ(comboClicks, 1);
    EXPECT_EQ(combo.Text(), "Mage");
}

// Text typed into an editable box and Enter never become an entry, also in a box its window makes
// editable after creating it: the entries and their indexes stay the program's.
TEST(ComboBox, TypedTextAndEnterAddNoEntry) {
    QWidget parent;
    pf::ComboBox combo(&parent, "cmbAllNpcs", 0, 0, 100, 20);
    combo.AddItem("No NPC");
    combo.AddItem("1: Rat");
    combo.setEditable(true);
    combo.SetListIndex(1);
    parent.show();
    QApplication::setActiveWindow(&parent);
    combo.setFocus();
    long clicks = 0;
    combo.Click = [&] { ++clicks; };

    combo.lineEdit()->selectAll();
    QTest::keyClicks(combo.lineEdit(), "Wolf");
    QTest::keyClick(combo.lineEdit(), Qt::Key_Return);

    EXPECT_EQ(combo.ListCount(), 2);
    EXPECT_EQ(combo.List(0), "No NPC");
    EXPECT_EQ(combo.List(1), "1: Rat");
    EXPECT_EQ(combo.ListIndex(), 1);
    EXPECT_EQ(combo.Text(), "Wolf");
    EXPECT_EQ(clicks, 0);
}

// Qt completed the text typed into an editable box from the entries: "Fi" became "Fire", and
// "1" became "1: Wolf", whose index Enter then chose. The text typed is the text meant, whether
// the box was made editable before its entries or after them.
TEST(ComboBox, TypedTextIsNeverCompletedFromTheEntries) {
    const struct {
        const char* typed;
        bool enter;
        bool editableFirst;
    } cases[] = {{"Fi", false, true}, {"Fi", true, false}, {"1", true, true}, {"1", false, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.typed) + (c.enter ? " and Enter" : "") +
                     (c.editableFirst ? ", editable first" : ", editable after"));
        QWidget parent;
        pf::ComboBox combo(&parent, "cmbElement", 0, 0, 100, 20);
        if (c.editableFirst) combo.setEditable(true);
        for (const char* entry : {"None", "Fire", "Water", "1: Wolf", "11: Rat"})
            combo.AddItem(entry);
        if (!c.editableFirst) combo.setEditable(true);
        parent.show();
        QApplication::setActiveWindow(&parent);
        combo.setFocus();
        ASSERT_EQ(QApplication::focusWidget(), &combo);
        QTest::keyClicks(&combo, c.typed);
        if (c.enter) QTest::keyClick(&combo, Qt::Key_Return);
        EXPECT_EQ(combo.Text(), c.typed);
        EXPECT_EQ(combo.ListIndex(), -1);
        EXPECT_EQ(combo.ListCount(), 5);
    }
}

TEST(Label, ShowsOutsideTextAsPlainTextWithItsCaptionAsAccessibleName) {
    QWidget parent;
    pf::Label label(&parent, "lblName", 0, 0, 100, 20, "<b>Aron</b>");
    EXPECT_EQ(label.textFormat(), Qt::PlainText);
    EXPECT_EQ(label.Caption(), "<b>Aron</b>");
    EXPECT_EQ(label.accessibleName(), "<b>Aron</b>");
    EXPECT_EQ(label.objectName(), "lblName");
}

// A window whose label array comes before the panel its first label stands on: the panel goes
// first, taking the label with it, and the array must not delete the label again.
TEST(ControlArray, AnElementOnAControlDestroyedFirstIsDeletedOnlyOnce) {
    struct Window {
        QWidget form;
        pf::ControlArray<pf::Label, 0, 1> lblName;
        QWidget panel{&form};
    };
    auto window = std::make_unique<Window>();
    window->lblName.Create(0, &window->panel, "lblName", 0, 0, 40, 12, "on the panel");
    window->lblName.Create(1, &window->form, "lblName", 0, 20, 40, 12, "on the form");
    EXPECT_EQ(window->lblName(0).objectName(), "lblName(0)");
    window.reset();  // deleted twice before: a crash, or a use after free under the sanitizer
    SUCCEED();
}

TEST(PictureBox, LoadsPicturesBelowTheProgramsFolderAndOutlinesAMissingOne) {
    testsupport::TempFolder folder;
    folder.UseAsBareProgramFolder();
    std::filesystem::create_directories(folder.Path() / "graphics");
    QImage red(4, 4, QImage::Format_RGB32);
    red.fill(Qt::red);
    red.save(QString::fromStdString((folder.Path() / "graphics" / "Connect.bmp").string()));

    QWidget parent;
    pf::PictureBox box(&parent, "picConnect", 0, 0, 40, 20);
    EXPECT_TRUE(box.LoadPicture("\\graphics\\connect.BMP"));
    EXPECT_EQ(box.Picture().pixelColor(1, 1), QColor(Qt::red));
    EXPECT_FALSE(box.LoadPicture("graphics\\missing.jpg"));
    EXPECT_FALSE(box.HasPicture());
    QImage shown = box.grab().toImage();
    EXPECT_NE(shown.pixelColor(0, 0), shown.pixelColor(20, 1));  // outline drawn, not blank
}

TEST(PopupMenu, RunsTheChosenEntry) {
    pf::Menu menu("mnuActionMenu", "Actions");
    int banks = 0;
    menu.Add("mnuBank", "Bank").Click = [&] { ++banks; };
    menu.Add("mnuBind", "Bind");
    pf::SetPopupResponder([](pf::Menu& shown) { return shown.Find("mnuBank"); });
    QWidget at;
    pf::PopupMenu(menu, at, 10, 10);
    EXPECT_EQ(banks, 1);
}

}  // namespace

namespace {

TEST(RichTextBox, CountsLineBreaksAsTwoCharactersAndPlacesTheCaretByThatCount) {
    QWidget parent;
    pf::RichTextBox box(&parent, "txtDefault", 0, 0, 100, 100);
    EXPECT_EQ(box.TextLength(), 0);
    box.AppendText("\r\nab", pf::TextFormat{});
    box.AppendText("\r\n", pf::TextFormat{});
    EXPECT_EQ(box.Text(), "\r\nab\r\n");
    EXPECT_EQ(box.TextLength(), 6);
    box.SetSelStart(4);  // after "b"
    EXPECT_EQ(box.textCursor().position(), 3);
    box.SetSelStart(5);  // one before the end
    EXPECT_EQ(box.textCursor().position(), 3);
    box.SetSelStart(99);
    EXPECT_EQ(box.textCursor().position(), 4);
}

}  // namespace

namespace {

class FunctionKeyWindow : public pf::Form {
public:
    explicit FunctionKeyWindow(pf::FormKey)
        : pf::Form("frmFKeys"), txtLine(this, "txtLine", 0, 0, 100, 20) {
        SetKeyPreview(true);
    }
    void Form_KeyDown(int& code, int) override { downs.push_back(code); }
    pf::TextBox txtLine;
    std::vector<int> downs;
};

TEST(KeyRouting, AKeyTheControlLeavesUnhandledReachesTheWindowOnlyOnce) {
    FunctionKeyWindow& window = pf::Use<FunctionKeyWindow>();
    Focus(window, window.txtLine);
    QTest::keyClick(&window.txtLine, Qt::Key_F2);
    EXPECT_EQ(window.downs, std::vector<int>{113});
}

// A window's own pair of options above a frame of four in two columns, as the map editor lays out
// its modes and its kinds: a move by place would leave the pair for the frame and run down a
// column, where the run time moves by creation order inside one container and wraps around.
class OptionGroupWindow : public pf::Form {
public:
    explicit OptionGroupWindow(pf::FormKey)
        : pf::Form("frmOptionGroups"),
          optFirst(this, "optFirst", 8, 8, 80, 17, "First"),
          optSecond(this, "optSecond", 8, 28, 80, 17, "Second"),
          fraKinds(this, "fraKinds", 8, 50, 250, 64, "Kinds"),
          optA(&fraKinds, "optA", 8, 18, 110, 17, "A"),
          optB(&fraKinds, "optB", 8, 38, 110, 17, "B"),
          optC(&fraKinds, "optC", 128, 18, 110, 17, "C"),
          optD(&fraKinds, "optD", 128, 38, 110, 17, "D") {
        SetClientSize(270, 124);
        SetKeyPreview(true);
        for (pf::OptionButton* option : All()) {
            const std::string name = option->Name();
            option->Click = [this, name] { log.push_back("click " + name); };
            option->KeyDown = [this, name](int& code, int) {
                log.push_back("down " + name + " " + std::to_string(code));
            };
            option->KeyUp = [this, name](int& code, int) {
                log.push_back("up " + name + " " + std::to_string(code));
            };
            option->KeyPress = [this, name](int&) { log.push_back("press " + name); };
        }
    }
    void Form_KeyDown(int& code, int) override {
        log.push_back("form down " + std::to_string(code));
    }
    void Form_KeyUp(int& code, int) override { log.push_back("form up " + std::to_string(code)); }
    void Form_KeyPress(int&) override { log.push_back("form press"); }

    std::vector<pf::OptionButton*> All() {
        return {&optFirst, &optSecond, &optA, &optB, &optC, &optD};
    }
    pf::OptionButton* Named(std::string_view name) {
        for (pf::OptionButton* option : All())
            if (option->Name() == name) return option;
        return nullptr;
    }
    // The chosen option of a container, by name; empty where none is.
    std::string Chosen(std::vector<pf::OptionButton*> options) {
        std::string chosen;
        for (pf::OptionButton* option : options)
            if (option->Value()) chosen += (chosen.empty() ? "" : "+") + option->Name();
        return chosen;
    }
    std::string ChosenOfPair() { return Chosen({&optFirst, &optSecond}); }
    std::string ChosenOfFrame() { return Chosen({&optA, &optB, &optC, &optD}); }

    pf::OptionButton optFirst;
    pf::OptionButton optSecond;
    pf::Frame fraKinds;
    pf::OptionButton optA;
    pf::OptionButton optB;
    pf::OptionButton optC;
    pf::OptionButton optD;
    std::vector<std::string> log;
};

// An arrow key on an option moves the focus to the next or previous option of its own container,
// by creation order, passing over hidden and disabled ones and wrapping around, and chooses it: its
// Click runs, and the other container keeps its choice. The key reaches the key-down and key-up
// handlers, the window's and the options' (the key-up where the focus has gone), never a key press.
TEST(OptionButton, ArrowKeysMoveAndChooseOnlyInsideTheirContainerAndWrap) {
    struct Case {
        const char* from;
        Qt::Key key;
        const char* hidden;
        const char* disabled;
        const char* to;
    } cases[] = {
        {"optFirst", Qt::Key_Down, nullptr, nullptr, "optSecond"},
        {"optSecond", Qt::Key_Down, nullptr, nullptr, "optFirst"},
        {"optSecond", Qt::Key_Right, nullptr, nullptr, "optFirst"},
        {"optFirst", Qt::Key_Up, nullptr, nullptr, "optSecond"},
        {"optFirst", Qt::Key_Left, nullptr, nullptr, "optSecond"},
        {"optSecond", Qt::Key_Up, nullptr, nullptr, "optFirst"},
        {"optA", Qt::Key_Down, nullptr, nullptr, "optB"},
        {"optA", Qt::Key_Right, nullptr, nullptr, "optB"},
        {"optB", Qt::Key_Down, nullptr, nullptr, "optC"},
        {"optD", Qt::Key_Down, nullptr, nullptr, "optA"},
        {"optD", Qt::Key_Right, nullptr, nullptr, "optA"},
        {"optA", Qt::Key_Up, nullptr, nullptr, "optD"},
        {"optA", Qt::Key_Left, nullptr, nullptr, "optD"},
        {"optC", Qt::Key_Up, nullptr, nullptr, "optB"},
        {"optD", Qt::Key_Left, nullptr, nullptr, "optC"},
        {"optA", Qt::Key_Down, "optB", nullptr, "optC"},
        {"optA", Qt::Key_Up, "optD", nullptr, "optC"},
        {"optD", Qt::Key_Up, nullptr, "optC", "optB"},
        {"optD", Qt::Key_Down, nullptr, "optA", "optB"},
    };
    OptionGroupWindow& window = pf::Use<OptionGroupWindow>();
    window.Show();
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.from) + " key " + std::to_string(pf::KeyCodeOf(c.key)) + " to " +
                     c.to);
        for (pf::OptionButton* option : window.All()) {
            option->setVisible(option->Name() != (c.hidden ? c.hidden : ""));
            option->setEnabled(option->Name() != (c.disabled ? c.disabled : ""));
        }
        pf::OptionButton& from = *window.Named(c.from);
        const bool inPair = &from == &window.optFirst || &from == &window.optSecond;
        // The other container holds a choice of its own, which the key must leave alone.
        (inPair ? window.optB : window.optSecond).SetValue(true);
        from.SetValue(true);
        const std::string other = inPair ? window.ChosenOfFrame() : window.ChosenOfPair();
        Focus(window, from);
        window.log.clear();

        QTest::keyPress(QApplication::focusWidget(), c.key);
        QTest::keyRelease(QApplication::focusWidget(), c.key);

        const std::string code = std::to_string(pf::KeyCodeOf(c.key));
        EXPECT_EQ(QApplication::focusWidget(), window.Named(c.to));
        EXPECT_EQ(inPair ? window.ChosenOfPair() : window.ChosenOfFrame(), c.to);
        EXPECT_EQ(inPair ? window.ChosenOfFrame() : window.ChosenOfPair(), other);
        const std::vector<std::string> expected = {"form down " + code,
                                                   "down " + std::string(c.from) + " " + code,
                                                   "click " + std::string(c.to), "form up " + code,
                                                   "up " + std::string(c.to) + " " + code};
        EXPECT_EQ(window.log, expected);
    }
    pf::Unload(window);
}

// The focus can rest on an option that is not chosen (a press dragged off before its release, a
// choice the program made): an arrow onto the chosen neighbour then only moves the focus there.
// Its Click does not run again (the map editor's Warp would open its dialog once more), and the
// key still reaches the key-down and key-up handlers.
TEST(OptionButton, AnArrowOntoTheChosenOptionOnlyMovesTheFocus) {
    struct Case {
        const char* from;
        Qt::Key key;
        const char* hidden;
        const char* to;
    } cases[] = {
        {"optFirst", Qt::Key_Down, nullptr, "optSecond"},
        {"optFirst", Qt::Key_Up, nullptr, "optSecond"},
        {"optA", Qt::Key_Down, nullptr, "optB"},
        {"optC", Qt::Key_Left, nullptr, "optB"},
        {"optD", Qt::Key_Right, nullptr, "optA"},
        {"optA", Qt::Key_Down, "optB", "optC"},
    };
    OptionGroupWindow& window = pf::Use<OptionGroupWindow>();
    window.Show();
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.from) + " key " + std::to_string(pf::KeyCodeOf(c.key)) + " to " +
                     c.to);
        for (pf::OptionButton* option : window.All())
            option->setVisible(option->Name() != (c.hidden ? c.hidden : ""));
        pf::OptionButton& to = *window.Named(c.to);
        const bool inPair = &to == &window.optFirst || &to == &window.optSecond;
        to.SetValue(true);
        Focus(window, *window.Named(c.from));
        window.log.clear();

        QTest::keyPress(QApplication::focusWidget(), c.key);
        QTest::keyRelease(QApplication::focusWidget(), c.key);

        const std::string code = std::to_string(pf::KeyCodeOf(c.key));
        EXPECT_EQ(QApplication::focusWidget(), &to);
        EXPECT_EQ(inPair ? window.ChosenOfPair() : window.ChosenOfFrame(), c.to);
        const std::vector<std::string> expected = {
            "form down " + code, "down " + std::string(c.from) + " " + code, "form up " + code,
            "up " + std::string(c.to) + " " + code};
        EXPECT_EQ(window.log, expected);
    }
    pf::Unload(window);
}

// Tab and Shift+Tab enter a container's options at its chosen one, also where the program chose it
// after the focus last left, or the focus has never been among them; where none is chosen, or the
// chosen one is hidden or disabled, they enter where the focus last was, and where that option
// cannot take the focus either, at the first one that can.
TEST(OptionButton, TabEntersTheOptionsOfAContainerAtTheChosenOne) {
    struct Case {
        const char* lastFocus;  // in the container entered; null where it never had the focus
        const char* chosen;     // by the program, after the focus left; null for none
        const char* hidden;
        const char* disabled;
        const char* from;
        bool back;
        const char* to;
    } cases[] = {
        {"optA", "optC", nullptr, nullptr, "optSecond", false, "optC"},
        {"optD", "optB", nullptr, nullptr, "optFirst", true, "optB"},
        {nullptr, "optC", nullptr, nullptr, "optSecond", false, "optC"},
        {nullptr, "optB", nullptr, nullptr, "optFirst", true, "optB"},
        {"optFirst", "optSecond", nullptr, nullptr, "optD", false, "optSecond"},
        {"optSecond", "optFirst", nullptr, nullptr, "optA", true, "optFirst"},
        {"optA", "optC", "optC", nullptr, "optSecond", false, "optA"},
        {"optA", "optC", nullptr, "optC", "optSecond", false, "optA"},
        {"optB", nullptr, nullptr, nullptr, "optSecond", false, "optB"},
        // The chosen option had the focus last and can no longer take it: the group is entered at
        // its first option that can, not passed over.
        {"optC", "optC", "optC", nullptr, "optSecond", false, "optA"},
        {"optC", "optC", nullptr, "optC", "optSecond", false, "optA"},
        {"optC", "optC", "optC", nullptr, "optFirst", true, "optA"},
        {"optC", "optC", nullptr, "optC", "optFirst", true, "optA"},
        {"optA", "optA", "optA", nullptr, "optSecond", false, "optB"},
        {"optA", "optA", nullptr, "optA", "optFirst", true, "optB"},
        {"optSecond", "optSecond", "optSecond", nullptr, "optD", false, "optFirst"},
        {"optFirst", "optFirst", nullptr, "optFirst", "optA", true, "optSecond"},
        // From an option that is not chosen, Tab leaves its container as from any other.
        {nullptr, "optC", nullptr, nullptr, "optA", false, "optFirst"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.back ? "Shift+Tab" : "Tab") + " from " + c.from + " to " + c.to);
        OptionGroupWindow& window = pf::Use<OptionGroupWindow>();
        window.Show();
        if (c.lastFocus) Focus(window, *window.Named(c.lastFocus));
        Focus(window, *window.Named(c.from));
        if (c.chosen) window.Named(c.chosen)->SetValue(true);
        if (c.hidden) window.Named(c.hidden)->hide();
        if (c.disabled) window.Named(c.disabled)->setEnabled(false);

        if (c.back)
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
        else
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);

        EXPECT_EQ(QApplication::focusWidget(), window.Named(c.to));
        pf::Unload(window);
    }
}

// Choosing by the program clears only the other options of the same container, also while that
// container has none chosen yet; clearing one leaves its container with none. A player's click
// never clears the chosen option, not even a lone one (the options window's Clouds).
TEST(OptionButton, ChoosingKeepsToTheContainerAndAClickNeverClears) {
    OptionGroupWindow& window = pf::Use<OptionGroupWindow>();
    window.optC.SetValue(true);
    EXPECT_EQ(window.ChosenOfPair(), "");
    window.optFirst.SetValue(true);
    EXPECT_EQ(window.ChosenOfPair(), "optFirst");
    EXPECT_EQ(window.ChosenOfFrame(), "optC");
    window.optSecond.SetValue(true);
    window.optA.SetValue(true);
    EXPECT_EQ(window.ChosenOfPair(), "optSecond");
    EXPECT_EQ(window.ChosenOfFrame(), "optA");
    window.log.clear();
    window.optA.SetValue(false);
    EXPECT_EQ(window.ChosenOfFrame(), "");
    EXPECT_EQ(window.ChosenOfPair(), "optSecond");
    EXPECT_TRUE(window.log.empty());
    pf::Unload(window);

    QWidget panel;
    pf::OptionButton lone(&panel, "optClouds", 0, 0, 80, 17, "Clouds");
    lone.SetValue(true);
    QTest::mouseClick(&lone, Qt::LeftButton, Qt::NoModifier, QPoint(5, 8));
    EXPECT_TRUE(lone.Value());
}

using OptionButtonOnX = testsupport::OnXTest;

// On a desktop the key comes from the X server to the focused option of the active window: Down on
// the last option of the window's own pair goes back to the first, not into the frame below.
TEST_F(OptionButtonOnX, TheDesktopsDownKeyWrapsInsideTheContainer) {
    OptionGroupWindow& window = pf::Use<OptionGroupWindow>();
    window.optB.SetValue(true);
    window.optSecond.SetValue(true);
    window.Show();
    ASSERT_TRUE(testsupport::AwaitSettled(window));
    window.optSecond.setFocus();
    ASSERT_TRUE(testsupport::PumpUntil(
        [&] { return QApplication::focusWidget() == &window.optSecond; }, 5000));
    window.log.clear();
    ASSERT_TRUE(testsupport::XInput(window, {"key", "--clearmodifiers", "Down"}));
    EXPECT_TRUE(testsupport::PumpUntil([&] { return window.log.size() >= 5; }, 5000));
    EXPECT_EQ(QApplication::focusWidget(), &window.optFirst);
    EXPECT_EQ(window.ChosenOfPair(), "optFirst");
    EXPECT_EQ(window.ChosenOfFrame(), "optB");
    const std::vector<std::string> expected = {"form down 40", "down optSecond 40",
                                               "click optFirst", "form up 40", "up optFirst 40"};
    EXPECT_EQ(window.log, expected);
    pf::Unload(window);
}

// A dialog that a kind's Click opens modal, as the map editor's Warp opens its own.
class KindDialog : public pf::Form {
public:
    explicit KindDialog(pf::FormKey)
        : pf::Form("frmKindDialog"), cmdCancel(this, "cmdCancel", 8, 8, 80, 24, "Cancel") {
        SetClientSize(100, 40);
        cmdCancel.Click = [this] { pf::Unload(*this); };
    }
    pf::CommandButton cmdCancel;
};

// The map editor's tool window as far as its options go: the pair of modes on the window with a
// button beside them, then the frame of kinds in two columns, whose options are made after the
// window's buttons, Item hidden. Warp's Click opens its dialog modal.
class KindsWindow : public pf::Form {
public:
    explicit KindsWindow(pf::FormKey)
        : pf::Form("frmKinds"),
          optLayers(this, "optLayers", 8, 8, 80, 17, "Layers"),
          optAttribs(this, "optAttribs", 8, 28, 80, 17, "Attributes"),
          cmdFillAtt(this, "cmdFillAtt", 92, 26, 50, 20, "Fill"),
          fraAttribs(this, "fraAttribs", 8, 50, 249, 84, "Attributes"),
          cmdSend(this, "cmdSend", 178, 142, 78, 24, "&Save"),
          optBlocked(&fraAttribs, "optBlocked", 8, 18, 110, 17, "Blocked"),
          optWarp(&fraAttribs, "optWarp", 8, 38, 110, 17, "Warp"),
          optItem(&fraAttribs, "optItem", 8, 58, 110, 17, "Item"),
          optNpcAvoid(&fraAttribs, "optNpcAvoid", 128, 18, 110, 17, "NPC Avoid"),
          optHeal(&fraAttribs, "optHeal", 128, 38, 110, 17, "Heal") {
        SetClientSize(265, 174);
        optAttribs.setChecked(true);
        optBlocked.setChecked(true);
        optItem.hide();
        for (pf::OptionButton* option : {&optBlocked, &optWarp, &optNpcAvoid, &optHeal}) {
            const std::string name = option->Name();
            option->Click = [this, name] { log.push_back("click " + name); };
            option->MouseUp = [this, name](int, int, int, int) {
                log.push_back("mouse up " + name);
            };
            option->KeyUp = [this, name](int& code, int) {
                log.push_back("up " + name + " " + std::to_string(code));
            };
        }
        optWarp.Click = [this] {
            log.push_back("click optWarp");
            pf::Use<KindDialog>().ShowModal(*this);
        };
    }
    bool Logged(const std::string& entry) const {
        return std::find(log.begin(), log.end(), entry) != log.end();
    }

    pf::OptionButton optLayers;
    pf::OptionButton optAttribs;
    pf::CommandButton cmdFillAtt;
    pf::Frame fraAttribs;
    pf::CommandButton cmdSend;
    pf::OptionButton optBlocked;
    pf::OptionButton optWarp;
    pf::OptionButton optItem;
    pf::OptionButton optNpcAvoid;
    pf::OptionButton optHeal;
    std::vector<std::string> log;
};

// On a desktop, with real clicks and keys on the map editor's kinds: Warp chosen by a click opens
// its dialog; a press on Blocked dragged off before its release leaves the focus there, Warp still
// chosen; Down then moves onto Warp and opens no dialog again. Tab goes on to the modes at their
// chosen one; the program then chooses NPC Avoid, and Shift+Tab comes back into the kinds there.
// Tab leaves NPC Avoid for the modes; the program disables it, and Shift+Tab comes back into the
// kinds at Blocked, the first that can take the focus, rather than passing over them all.
TEST_F(OptionButtonOnX, AnArrowOntoTheChosenKindOpensNoDialogAndTabComesBackAtTheChosenOne) {
    KindsWindow& window = pf::Use<KindsWindow>();
    // The dialog is closed as a person would close it: once it has come up in front and has the
    // keys. One cancelled as the toolkit maps it, before the manager has given it X's focus,
    // leaves the toolkit with no active window for good.
    int dialogs = 0;
    bool closing = false;
    QTimer closer;
    QObject::connect(&closer, &QTimer::timeout, [&] {
        QPointer<KindDialog> dialog =
            dynamic_cast<KindDialog*>(pf::FindLoadedForm("frmKindDialog"));
        if (!dialog || !dialog->isVisible() || closing) return;
        closing = true;
        ++dialogs;
        testsupport::AwaitSettled(*dialog);
        if (dialog) dialog->cmdCancel.PerformClick();
        closing = false;
    });
    closer.start(10);
    window.Show();
    ASSERT_TRUE(testsupport::AwaitSettled(window));
    auto xdotool = [&](QStringList arguments) { return testsupport::XInput(window, arguments); };
    auto point = [](QWidget& widget, QPoint at) {
        const QPoint global = widget.mapToGlobal(at);
        return QStringList{QString::number(global.x()), QString::number(global.y())};
    };

    ASSERT_TRUE(xdotool(QStringList{"mousemove"} + point(window.optWarp, {5, 8}) +
                        QStringList{"click", "1"}));
    ASSERT_TRUE(testsupport::PumpUntil(
        [&] {
            return dialogs == 1 && QApplication::activeWindow() == &window &&
                   QApplication::focusWidget() == &window.optWarp;
        },
        5000))
        << "Warp's click did not open its dialog once, or the focus did not come back to Warp";
    EXPECT_TRUE(window.optWarp.Value());

    ASSERT_TRUE(xdotool(QStringList{"mousemove"} + point(window.optBlocked, {5, 8}) +
                        QStringList{"mousedown", "1", "mousemove"} +
                        point(window.fraAttribs, {120, 76}) + QStringList{"mouseup", "1"}));
    ASSERT_TRUE(testsupport::PumpUntil([&] { return window.Logged("mouse up optBlocked"); }, 5000));
    EXPECT_EQ(QApplication::focusWidget(), &window.optBlocked);
    EXPECT_TRUE(window.optWarp.Value());

    window.log.clear();
    ASSERT_TRUE(xdotool({"key", "--clearmodifiers", "Down"}));
    EXPECT_TRUE(testsupport::PumpUntil([&] { return window.Logged("up optWarp 40"); }, 5000));
    EXPECT_EQ(QApplication::focusWidget(), &window.optWarp);
    EXPECT_TRUE(window.optWarp.Value());
    EXPECT_EQ(window.log, std::vector<std::string>{"up optWarp 40"});

    ASSERT_TRUE(xdotool({"key", "--clearmodifiers", "Tab"}));
    EXPECT_TRUE(testsupport::PumpUntil(
        [&] { return QApplication::focusWidget() != &window.optWarp; }, 5000));
    EXPECT_EQ(QApplication::focusWidget(), &window.optAttribs);

    window.optNpcAvoid.setChecked(true);
    ASSERT_TRUE(xdotool({"key", "--clearmodifiers", "shift+Tab"}));
    EXPECT_TRUE(testsupport::PumpUntil(
        [&] { return QApplication::focusWidget() != &window.optAttribs; }, 5000));
    EXPECT_EQ(QApplication::focusWidget(), &window.optNpcAvoid);

    ASSERT_TRUE(xdotool({"key", "--clearmodifiers", "Tab"}));
    EXPECT_TRUE(testsupport::PumpUntil(
        [&] { return QApplication::focusWidget() != &window.optNpcAvoid; }, 5000));
    EXPECT_EQ(QApplication::focusWidget(), &window.optAttribs);
    window.optNpcAvoid.setEnabled(false);
    ASSERT_TRUE(xdotool({"key", "--clearmodifiers", "shift+Tab"}));
    EXPECT_TRUE(testsupport::PumpUntil(
        [&] { return QApplication::focusWidget() != &window.optAttribs; }, 5000));
    EXPECT_EQ(QApplication::focusWidget(), &window.optBlocked);
    QApplication::processEvents();
    EXPECT_EQ(dialogs, 1);
    closer.stop();
    pf::Unload(window);
}

}  // namespace

namespace {

const std::string kWords = "alpha beta gamma delta";
const QString kShown = QString::fromStdString(kWords);

int Start(std::string_view word) {
    return static_cast<int>(kWords.find(word));
}

int End() {
    return static_cast<int>(kWords.size());
}

// Every kind of box a player selects text in, each showing the same words.
class TextWindow : public pf::Form {
public:
    explicit TextWindow(pf::FormKey)
        : pf::Form("frmText"),
          txtLine(this, "txtLine", 0, 0, 300, 24),
          txtStory(this, "txtStory", 0, 30, 300, 60),
          txtChat(this, "txtChat", 0, 96, 300, 60),
          brwPage(this, "brwPage", 0, 162, 300, 60) {
        SetClientSize(310, 230);
        txtLine.SetText(kWords);
        txtStory.SetText(kWords);
        txtChat.SetText(kWords);
        brwPage.setHtml("<table><tr><td>" + kShown + "</td></tr></table>");
    }
    pf::TextBox txtLine;
    pf::MultiLineTextBox txtStory;
    pf::RichTextBox txtChat;
    pf::WebBrowser brwPage;
};

// Where a position of the text lies, in the coordinates of the widget that takes the mouse.
template <typename TextArea>
QPoint PointOf(TextArea& area, int position) {
    QTextCursor cursor(area.document());
    cursor.setPosition(position);
    return area.cursorRect(cursor).center();
}

QPoint PointInLine(QLineEdit& box, int position) {
    for (int x = 0; x < box.width(); ++x)
        if (box.cursorPositionAt(QPoint(x, box.height() / 2)) == position)
            return QPoint(x, box.height() / 2);
    return {};
}

// A box as the mouse meets it: where its text lies, and what is selected. The multi-line boxes
// take the mouse in their viewport; the single-line box is here to keep its drag off too.
struct SelectingArea {
    const char* name;
    std::function<QWidget&(TextWindow&)> mouse;
    std::function<QPoint(TextWindow&, int position)> at;
    std::function<std::string(TextWindow&)> selected;
};

std::vector<SelectingArea> SelectingAreas() {
    // The first word of the browser's page starts after the table's own position.
    const auto page = [](TextWindow& w) {
        return w.brwPage.document()->find(kShown).selectionStart();
    };
    return {
        {"txtLine", [](TextWindow& w) -> QWidget& { return w.txtLine; },
         [](TextWindow& w, int p) { return PointInLine(w.txtLine, p); },
         [](TextWindow& w) { return w.txtLine.selectedText().toStdString(); }},
        {"txtStory", [](TextWindow& w) -> QWidget& { return *w.txtStory.viewport(); },
         [](TextWindow& w, int p) { return PointOf(w.txtStory, p); },
         [](TextWindow& w) { return w.txtStory.textCursor().selectedText().toStdString(); }},
        {"txtChat", [](TextWindow& w) -> QWidget& { return *w.txtChat.viewport(); },
         [](TextWindow& w, int p) { return PointOf(w.txtChat, p); },
         [](TextWindow& w) { return w.txtChat.textCursor().selectedText().toStdString(); }},
        {"brwPage", [](TextWindow& w) -> QWidget& { return *w.brwPage.viewport(); },
         [page](TextWindow& w, int p) { return PointOf(w.brwPage, page(w) + p); },
         [](TextWindow& w) { return w.brwPage.textCursor().selectedText().toStdString(); }},
    };
}

// The left button pressed at one position of the words, the mouse moved to another, let go there.
void SweepMouse(TextWindow& window, const SelectingArea& area, int from, int to,
                const std::function<void()>& beforeTheMove = nullptr) {
    QWidget& mouse = area.mouse(window);
    QTest::mousePress(&mouse, Qt::LeftButton, {}, area.at(window, from));
    if (beforeTheMove) beforeTheMove();
    QTest::mouseMove(&mouse, area.at(window, to));
    QTest::mouseRelease(&mouse, Qt::LeftButton, {}, area.at(window, to));
}

// The original boxes started no drag of their text: a press inside the selection and a move
// select anew from the press, as they do anywhere else in the text.
TEST(TextAreas, APressInsideTheSelectionThenAMoveSelectsAnew) {
    TextWindow& window = pf::Use<TextWindow>();
    window.Show();
    for (const SelectingArea& area : SelectingAreas()) {
        SCOPED_TRACE(area.name);
        SweepMouse(window, area, 0, End());
        EXPECT_EQ(area.selected(window), kWords);
        SweepMouse(window, area, Start("gamma"), End());
        EXPECT_EQ(area.selected(window), "gamma delta");
        SweepMouse(window, area, Start("delta"), Start("beta"));
        EXPECT_EQ(area.selected(window), "beta gamma ");
    }
}

// Forty lines in each box a player reads long text in, locked as the game's windows have them.
class LongTextWindow : public pf::Form {
public:
    explicit LongTextWindow(pf::FormKey)
        : pf::Form("frmLongText"),
          txtStory(this, "txtStory", 0, 0, 300, 60),
          txtChat(this, "txtChat", 0, 66, 300, 60),
          brwPage(this, "brwPage", 0, 132, 300, 60) {
        SetClientSize(310, 200);
        QStringList lines;
        for (int line = 0; line < 40; ++line)
            lines << QString("line %1 of the long text").arg(line);
        txtStory.SetText(lines.join('\n').toStdString());
        txtStory.SetLocked(true);
        txtChat.SetText(lines.join('\n').toStdString());
        txtChat.setReadOnly(true);
        brwPage.setHtml(lines.join("<br>"));
    }
    pf::MultiLineTextBox txtStory;
    pf::RichTextBox txtChat;
    pf::WebBrowser brwPage;
};

// Selects all the text, then scrolls the box until the line at the foot of its view is cut by
// the edge; returns a point on that line, inside the view.
template <typename TextArea>
QPoint ScrollToACutLine(TextArea& area) {
    QTextCursor all(area.document());
    all.select(QTextCursor::Document);
    area.setTextCursor(all);
    const QPoint foot(20, area.viewport()->height() - 2);
    QScrollBar& bar = *area.verticalScrollBar();
    for (int value = bar.maximum() / 3; value < bar.maximum(); ++value) {
        bar.setValue(value);
        if (area.cursorRect(area.cursorForPosition(foot)).bottom() > area.viewport()->height() + 2)
            return foot;
    }
    ADD_FAILURE() << "no line is cut by the edge";
    return foot;
}

// The press inside the selection that keeps the drag off must not bring the caret into view
// first: on a line cut by the edge the view would scroll, and the press would land on other text.
template <typename TextArea>
void PressOnACutLineInsideTheSelection(TextArea& area) {
    const QPoint press = ScrollToACutLine(area);
    const QPoint move(40, area.viewport()->height() / 3);
    const int vertical = area.verticalScrollBar()->value();
    const int horizontal = area.horizontalScrollBar()->value();
    const int pressed = area.cursorForPosition(press).position();
    const int moved = area.cursorForPosition(move).position();
    ASSERT_TRUE(area.textCursor().hasSelection());
    ASSERT_NE(pressed, moved);

    QTest::mousePress(area.viewport(), Qt::LeftButton, {}, press);
    EXPECT_EQ(area.verticalScrollBar()->value(), vertical);
    EXPECT_EQ(area.horizontalScrollBar()->value(), horizontal);
    EXPECT_EQ(area.textCursor().position(), pressed);
    EXPECT_FALSE(area.textCursor().hasSelection());

    QTest::mouseMove(area.viewport(), move);
    EXPECT_EQ(area.textCursor().anchor(), pressed);
    EXPECT_EQ(area.textCursor().position(), moved);
    QTest::mouseRelease(area.viewport(), Qt::LeftButton, {}, move);
    EXPECT_EQ(area.verticalScrollBar()->value(), vertical);
}

TEST(TextAreas, APressInsideTheSelectionOnALineCutByTheEdgeLeavesTheViewWhereItWas) {
    LongTextWindow& window = pf::Use<LongTextWindow>();
    window.Show();
    {
        SCOPED_TRACE("txtStory");
        PressOnACutLineInsideTheSelection(window.txtStory);
    }
    {
        SCOPED_TRACE("txtChat");
        PressOnACutLineInsideTheSelection(window.txtChat);
    }
    {
        SCOPED_TRACE("brwPage");
        PressOnACutLineInsideTheSelection(window.brwPage);
    }
}

using TextAreasOnX = testsupport::OnXTest;

// A drag runs a loop of its own on X, which no event level counts: a window unloaded by its
// timer or by a socket arrival during it would be destroyed under the drag. No loop runs: a timer
// due while the mouse moves inside the selection runs once the move has been handled.
TEST_F(TextAreasOnX, APressInsideTheSelectionThenAMoveRunsNoLoopOfItsOwn) {
    TextWindow& window = pf::Use<TextWindow>();
    window.Show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    // Settled before the test ends and the window is closed.
    ASSERT_TRUE(testsupport::AwaitSettled(window));
    for (const SelectingArea& area : SelectingAreas()) {
        SCOPED_TRACE(area.name);
        SweepMouse(window, area, 0, End());
        bool moving = false;
        bool ran = false;
        bool ranInTheMove = false;
        bool dragging = false;
        QTimer due;
        due.setSingleShot(true);
        QObject::connect(&due, &QTimer::timeout, &window, [&] {
            ran = true;
            if (!moving) return;
            ranInTheMove = true;
            dragging = window.findChild<QDrag*>() != nullptr;
            QDrag::cancel();
        });
        SweepMouse(window, area, Start("gamma"), End(), [&] {
            due.start(20);
            moving = true;
        });
        moving = false;
        EXPECT_TRUE(QTest::qWaitFor([&] { return ran; }));
        EXPECT_FALSE(ranInTheMove);
        EXPECT_FALSE(dragging);
        EXPECT_EQ(area.selected(window), "gamma delta");
    }
}

}  // namespace
