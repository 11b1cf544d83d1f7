// The login window against the scripted server: what it sends, what it saves, and its boxes.
#include "frontend/frm_login.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QTest>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "frontend/account_fields.h"
#include "frontend/account_window_fixture.h"
#include "frontend/frm_main_menu.h"
#include "frontend/frm_new_password.h"
#include "frontend/frm_send_get_data.h"
#include "frontend/reply_inside_send.h"
#include "platform/protection.h"
#include "support/message_boxes.h"
#include "support/page_server.h"

namespace {

using frontendtest::PumpUntil;
using frontendtest::Received;
using testsupport::ScriptedServer;

// Takes the section as well, because the login saves under both SETUP and FONT.
std::string Setting(const char* section, const char* key) {
    return ReadIniValue(section, key, SetupIniPath());
}

// Keys go to the focused control of the active window, as they do for a player.
void Focus(pf::Form& window, QWidget& control) {
    // The order counts: a control gets the focus only when its window is shown and active, and the
    // pending events must be handled before the focus can be checked.
    window.Show();
    QApplication::setActiveWindow(&window);
    control.setFocus();
    QApplication::processEvents();
    ASSERT_EQ(QApplication::focusWidget(), &control);
}

// Types one character, whatever the keyboard, as the focused box receives it.
void TypeCharacter(QWidget& box, QChar character) {
    // The key code is 0 and only the text is set, so characters without a key of their own on the
    // tester's keyboard can be entered.
    QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(character));
    QKeyEvent release(QEvent::KeyRelease, 0, Qt::NoModifier, QString(character));
    QApplication::sendEvent(&box, &press);
    QApplication::sendEvent(&box, &release);
}

// Builds on the shared account fixture: a test fills the boxes, presses the button, then compares
// what the scripted server received with what was saved in Setup.ini.
class frmLoginTest : public frontendtest::AccountWindowTest {
protected:
    // The login window as the main menu opens it, with a name and a password typed in.
    forms::frmLogin& Filled(const std::string& name, const std::string& password) {
        forms::frmLogin& window = frmLogin();
        window.txtName.SetText(name);
        window.txtPassword.SetText(password);
        window.Show();
        return window;
    }

    static void PressConnect() {
        QTest::mouseClick(&frmLogin().picConnect, Qt::LeftButton, {}, QPoint(5, 5));
    }

    // Gives the raw bytes of the whole file, so a search finds a text under whatever key it may
    // stand.
    std::string SetupText() const {
        std::ifstream in(folder_.Path() / "Setup.ini", std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
};

// "ab" and "swordfish9" under the default key, character by character.
const char* const kScrambledName = "10 19";
// One number for each of the ten characters. Both the button and the Enter test expect exactly
// this text.
const char* const kScrambledPassword = "24 6 24 64 82 86 93 7 80 8";

TEST_F(frmLoginTest, ConnectSendsTheScrambledLoginAndSavesTheChoices) {
    forms::frmLogin& window = Filled("ab", "swordfish9");
    // These differ from the address the fixture's link uses, so a login that took them up at once
    // would not reach the scripted server.
    window.gameport.SetText("4601");
    window.enterip.SetText("127.0.0.9");
    PressConnect();

    // The message arrives through the event loop, so wait for it before comparing.
    ASSERT_TRUE(PumpUntil([&] { return server_.ReceivedCount() >= 1; }));
    EXPECT_EQ(server_.Received(),
              std::vector<std::string>{
                  Received("login", {kScrambledName, kScrambledPassword, "3", "0i", "2342"})});
    EXPECT_FALSE(window.Visible());

    EXPECT_EQ(Setting("SETUP", "Name"), "ab");
    // Stored in protected form, which ReadSavedPassword turns back into the typed text.
    EXPECT_TRUE(pf::IsProtectedText(Setting("SETUP", "Pass")));
    EXPECT_EQ(ReadSavedPassword(), "swordfish9");
    // Searches the whole file, so a plain copy under another key would be found too.
    EXPECT_EQ(SetupText().find("swordfish9"), std::string::npos);
    // Saved for the next start: the link itself still went to the address it had.
    EXPECT_EQ(Setting("SETUP", "ServerIP"), "127.0.0.9");
    EXPECT_EQ(frmVX().Socket.RemoteHost(), "127.0.0.1");
    EXPECT_EQ(Setting("SETUP", "Port"), "4601");
    // Font and size are saved along with the login although the test did not touch them.
    EXPECT_EQ(Setting("FONT", "Font"), "Verdana");
    EXPECT_EQ(Setting("FONT", "Size"), "14");
    EXPECT_TRUE(boxes_.empty());
}

TEST_F(frmLoginTest, WithoutSaveLoginInformationNameAndPasswordAreStoredEmpty) {
    // Older values are put there first, so that finding them empty means they were overwritten and
    // not just never written.
    WriteIniValue("SETUP", "Name", "old", SetupIniPath());
    WriteSavedPassword("oldpass");
    forms::frmLogin& window = Filled("ab", "swordfish9");
    // The box is ticked when the window opens, so one click clears it.
    QTest::mouseClick(&window.savedata, Qt::LeftButton);
    ASSERT_EQ(window.savedata.Value(), 0);
    PressConnect();

    ASSERT_TRUE(PumpUntil([&] { return server_.ReceivedCount() >= 1; }));
    EXPECT_EQ(server_.ReceivedNames(), std::vector<std::string>{"login"});
    EXPECT_EQ(Setting("SETUP", "Name"), "");
    EXPECT_EQ(Setting("SETUP", "Pass"), "");
    // The unticked box affects name and password only; the font is still saved.
    EXPECT_EQ(Setting("FONT", "Font"), "Verdana");
}

TEST_F(frmLoginTest, EnterInThePasswordBoxLogsIn) {
    // The last character of the password is missing here and typed below, so the expected message
    // is complete only if the keystroke reached the box before Enter.
    forms::frmLogin& window = Filled("ab", "swordfish");
    Focus(window, window.txtPassword);
    QTest::keyClicks(&window.txtPassword, "9");
    QTest::keyClick(&window.txtPassword, Qt::Key_Return);
    ASSERT_TRUE(PumpUntil([&] { return server_.ReceivedCount() >= 1; }));
    EXPECT_EQ(server_.Received(),
              std::vector<std::string>{
                  Received("login", {kScrambledName, kScrambledPassword, "3", "0i", "2342"})});
}

TEST_F(frmLoginTest, BlankNameOrPasswordSendsAndSavesNothing) {
    struct Case {
        const char* name;
        const char* password;
    } cases[] = {{"  ", "swordfish9"}, {"ab", ""}, {"ab", "   "}};
    // Each pair is tried with the button and with Enter, since both start a login.
    for (const Case& c : cases) {
        forms::frmLogin& window = Filled(c.name, c.password);
        PressConnect();
        Focus(window, window.txtName);
        QTest::keyClick(&window.txtName, Qt::Key_Return);
        EXPECT_TRUE(window.Visible()) << c.name << "/" << c.password;
    }
    testsupport::DrainEvents();
    // Lets the server catch up, so that a count of zero means nothing came and not that it has yet
    // to be noticed.
    ASSERT_TRUE(server_.Sync());
    // Blank input stops the login before it even connects.
    EXPECT_EQ(server_.ConnectionCount(), 0u);
    EXPECT_EQ(Setting("SETUP", "Name"), "");
    EXPECT_EQ(Setting("FONT", "Font"), "");
    EXPECT_TRUE(boxes_.empty());
}

TEST_F(frmLoginTest, WithoutAServerTheChoicesAreSavedAnyway) {
    // Matched by its opening words only, so the rest of the apology may change without breaking
    // the test.
    testsupport::ExpectBoxWhere(
        "the apology for a server that cannot be reached", [](const pf::MsgBoxCall& call) {
            return call.text.rfind("Sorry, the server you are trying to connect seems unable", 0) ==
                   0;
        });
    // A port that turns connections away, kept for as long as this object lives.
    testsupport::RefusingPort refusing;
    frmVX().Socket.SetRemotePort(refusing.Port());

    Filled("ab", "swordfish9");
    PressConnect();
    EXPECT_TRUE(frmMainMenu().Visible());
    ASSERT_EQ(boxes_.size(), 1u);
    EXPECT_EQ(boxes_[0].icon, pf::Icon::Information);
    // The settings are kept although the login failed, so the player need not type them again.
    EXPECT_EQ(Setting("SETUP", "Name"), "ab");
    EXPECT_EQ(ReadSavedPassword(), "swordfish9");
    EXPECT_EQ(Setting("FONT", "Size"), "14");
}

// A server on the same network refuses and closes before the login's send has returned: the link
// is down when the request looks at it, yet the server was found and has answered.
TEST_F(frmLoginTest, RefusalWithTheLinkClosedAtOnceIsTheOnlyBox) {
    testsupport::ExpectBox("Wrong password.");
    // Set up before the click, as the reply has to be given while the login is still being sent.
    frontendtest::ReplyInsideSend reply(server_,
                                        ScriptedServer::Frame("alertmsg", {"Wrong password."}));
    forms::frmLogin& window = Filled("ab", "swordfish9");

    PressConnect();

    // Without this the test could pass on an ordinary, later reply and prove nothing about the
    // case it is for.
    ASSERT_TRUE(reply.Replied());
    // Shown before the click's handling ended, so from inside the request.
    EXPECT_EQ(testsupport::ShownBoxTexts(), std::vector<std::string>{"Wrong password."});
    // Handles whatever is still queued. A late apology for the lost link would show up here as a
    // second box.
    testsupport::DrainEvents();
    EXPECT_EQ(testsupport::ShownBoxTexts(), std::vector<std::string>{"Wrong password."});
    EXPECT_FALSE(IsConnected());
    EXPECT_TRUE(frmMainMenu().Visible());
    EXPECT_FALSE(frmSendGetData().Visible());
    EXPECT_FALSE(window.Visible());
    EXPECT_EQ(Setting("SETUP", "Name"), "ab");
}

// Until an answer has been handled, a link that drops inside the send is a server that could not
// be reached; part of a message is no answer, nor is a line that answers nothing.
TEST_F(frmLoginTest, LinkDroppedBeforeAnyAnswerGivesTheApology) {
    // The second reply has the name and a separator but no end mark, so it never becomes a whole
    // message. The third is whole but does not answer a login.
    const struct {
        const char* what;
        std::string reply;
    } cases[] = {
        {"closed without a word", ""},
        {"closed in the middle of the refusal", std::string("alertmsg") + '\0' + "Wrong pass"},
        {"closed after a broadcast",
         ScriptedServer::Frame("broadcastmsg", {"Ann: anyone for the caves?", "14"})},
    };
    // One box is expected per case, so the count is taken from the array and follows it when a
    // case is added.
    testsupport::ExpectBoxWhere(
        "the apology for a server that cannot be reached",
        [](const pf::MsgBoxCall& call) {
            return call.text.rfind("Sorry, the server you are trying to connect seems unable", 0) ==
                   0;
        },
        pf::Answer::Ok, static_cast<int>(std::size(cases)));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Boxes add up over the cases, so each case checks for one more than before.
        const std::size_t before = boxes_.size();
        // The previous case has left the main menu open. Hidden here, it can only be visible below
        // because this case showed it again.
        frmMainMenu().Hide();
        frontendtest::ReplyInsideSend reply(server_, c.reply);
        forms::frmLogin& window = Filled("ab", "swordfish9");

        PressConnect();

        ASSERT_TRUE(reply.Replied());
        EXPECT_EQ(boxes_.size(), before + 1);
        EXPECT_TRUE(frmMainMenu().Visible());
        EXPECT_FALSE(frmSendGetData().Visible());
        EXPECT_FALSE(window.Visible());
    }
}

TEST_F(frmLoginTest, SlashAndBackslashAreRefusedInTheNameWithAWarning) {
    // Two boxes, one for each refused character in the text typed below.
    testsupport::ExpectBox("You are not permitted to use the characters '\\' or '/'.",
                           pf::Answer::Ok, 2);
    forms::frmLogin& window = Filled("", "");
    Focus(window, window.txtName);
    // The slash and the backslash are dropped as they are typed and the letters around them stay,
    // which leaves "abc".
    QTest::keyClicks(&window.txtName, "a/b\\c");
    EXPECT_EQ(window.txtName.Text(), "abc");
    ASSERT_EQ(boxes_.size(), 2u);
    EXPECT_EQ(boxes_[0].text, "You are not permitted to use the characters '\\' or '/'.");
    EXPECT_EQ(boxes_[0].icon, pf::Icon::Critical);
    EXPECT_EQ(boxes_[0].title, "Brindlewood");
}

TEST_F(frmLoginTest, FramingBytesCannotBeTypedIntoNameOrPassword) {
    forms::frmLogin& window = Filled("", "");
    // The cast gives both pointers one type, which the braced list needs for its element type to
    // be deduced.
    for (pf::TextBox* box : {&window.txtName, static_cast<pf::TextBox*>(&window.txtPassword)}) {
        Focus(window, *box);
        TypeCharacter(*box, 'a');
        TypeCharacter(*box, QChar(0xED));  // the terminator's character
        TypeCharacter(*box, QChar(0xE9));  // an accented letter stays
        // The text comes back with one byte per character, so the accented letter is the single
        // byte E9 and the dropped ED leaves no trace.
        EXPECT_EQ(box->Text(), "a\xE9") << box->Name();
    }
    // Unlike the slashes, these characters are dropped without a warning.
    EXPECT_TRUE(boxes_.empty());
}

TEST_F(frmLoginTest, OpensWithTheSavedNamePasswordPortAndServer) {
    // The saved password is read in both forms, protected and as plain text.
    for (const char* password : {"protected", "plain"}) {
        WriteIniValue("SETUP", "Name", "Ann", SetupIniPath());
        // Turned into a string because comparing two character pointers would compare addresses.
        if (std::string(password) == "protected") {
            WriteSavedPassword("swordfish9");
        } else {
            WriteIniValue("SETUP", "Pass", "swordfish9", SetupIniPath());
        }
        WriteIniValue("SETUP", "Port", "4700", SetupIniPath());
        WriteIniValue("SETUP", "ServerIP", "game.example", SetupIniPath());
        WriteIniValue("SETUP", "StatusPage", "http://127.0.0.2/bwstatus.php", SetupIniPath());
        // The settings are read when the window loads, so one left from the round before must go
        // first.
        if (pf::IsLoaded<forms::frmLogin>()) pf::Unload(frmLogin());

        forms::frmLogin& window = frmLogin();
        EXPECT_EQ(window.txtName.Text(), "Ann");
        EXPECT_EQ(window.txtPassword.Text(), "swordfish9") << password;
        EXPECT_EQ(window.gameport.Text(), "4700");
        EXPECT_EQ(window.getyourip.Caption(), "[ game.example ]");
        EXPECT_EQ(window.enterip.Text(), "game.example");
        EXPECT_EQ(window.Label15.Caption(), "Reconnect to Server");
        EXPECT_EQ(window.WebBrowser.LocationURL(), "http://127.0.0.2/bwstatus.php");
        // Saving is switched on by default; no setting written here asks for it.
        EXPECT_EQ(window.savedata.Value(), 1);
        EXPECT_FALSE(window.gameport.VisibleFlag());
        EXPECT_FALSE(window.chkServer3.VisibleFlag());
        EXPECT_FALSE(window.chkServer4.VisibleFlag());
    }
}

TEST_F(frmLoginTest, StatusPageIsASettingWithADefault) {
    // No address has been stored at this point, so this is the built-in one.
    EXPECT_FALSE(StatusPageAddress().empty());
    WriteIniValue("SETUP", "StatusPage", "http://status.example/", SetupIniPath());
    EXPECT_EQ(StatusPageAddress(), "http://status.example/");
}

TEST_F(frmLoginTest, StatusPageIsFetchedAndShown) {
    testsupport::PageServer server;
    server.Page("/bwstatus.php", "<html><body><p>Server is up: 12 players</p></body></html>");
    // The server picks its address at run time, so the setting is written from it, and before the
    // window loads.
    WriteIniValue("SETUP", "StatusPage", server.Url("/bwstatus.php"), SetupIniPath());
    if (pf::IsLoaded<forms::frmLogin>()) pf::Unload(frmLogin());
    forms::frmLogin& window = frmLogin();
    // The page loads in the event loop, so events are handled until the browser is done.
    EXPECT_TRUE(PumpUntil([&] { return !window.WebBrowser.Busy(); }));
    EXPECT_EQ(window.WebBrowser.toPlainText().toStdString(), "Server is up: 12 players");
}

TEST_F(frmLoginTest, ServerBoxesActAsOneChoice) {
    WriteIniValue("SETUP", "ServerIP1", "one.example", SetupIniPath());
    WriteIniValue("SETUP", "ServerIP2", "two.example", SetupIniPath());
    forms::frmLogin& window = Filled("", "");

    QTest::mouseClick(&window.chkServer1, Qt::LeftButton);
    EXPECT_EQ(window.enterip.Text(), "one.example");
    // Choosing the second box replaces the address and unticks the first.
    QTest::mouseClick(&window.chkServer2, Qt::LeftButton);
    EXPECT_EQ(window.enterip.Text(), "two.example");
    EXPECT_EQ(window.chkServer1.Value(), 0);
    EXPECT_EQ(window.chkServer2.Value(), 1);
    // A click on the box that is already ticked unticks it and empties the address, so having no
    // server chosen is possible too.
    QTest::mouseClick(&window.chkServer2, Qt::LeftButton);
    EXPECT_EQ(window.enterip.Text(), "");
    EXPECT_EQ(window.chkServer2.Value(), 0);
}

TEST_F(frmLoginTest, ReconnectPointsTheLinkAtTheTrimmedAddressWithoutConnecting) {
    // Connected beforehand, so that the first pass shows the link being dropped.
    ASSERT_TRUE(ConnectToServer());
    forms::frmLogin& window = Filled("", "");
    window.enterip.SetText("  10.1.2.3 ");
    // The button and its label do the same. The list's type is spelled out because the two are
    // different classes of control.
    for (QWidget* target : std::initializer_list<QWidget*>{&window.updateloadip, &window.Label15}) {
        QTest::mouseClick(target, Qt::LeftButton, {}, QPoint(3, 3));
        // The link only gets its new target here; connecting is left to the next request.
        EXPECT_FALSE(IsConnected());
        EXPECT_EQ(frmVX().Socket.RemoteHost(), "10.1.2.3");
        EXPECT_EQ(Setting("SETUP", "ServerIP"), "10.1.2.3");
        EXPECT_EQ(window.getyourip.Caption(), "[ 10.1.2.3 ]");
        EXPECT_EQ(window.enterip.Text(), "10.1.2.3");
    }
}

TEST_F(frmLoginTest, CancelShowsTheMainMenuAndTheLabelOpensTheNewPasswordWindow) {
    forms::frmLogin& window = Filled("", "");
    QTest::mouseClick(&window.picCancel, Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_TRUE(frmMainMenu().Visible());
    EXPECT_FALSE(window.Visible());

    // Cancel has hidden the window, so it is shown again before the label is clicked.
    window.Show();
    QTest::mouseClick(&window.lblUpdatePassword, Qt::LeftButton, {}, QPoint(3, 3));
    EXPECT_TRUE(frmNewPassword().Visible());
    EXPECT_FALSE(window.Visible());
}

}  // namespace
