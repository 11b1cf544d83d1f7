// The game window's chat area driven as a player does: the chat bar's layouts, clearing the boxes,
// the markup help, the chat line's menu from the right button, and the player list's buttons.
#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QTest>
#include <fstream>
#include <string>
#include <vector>

#include "engine/chat_line.h"
#include "platform/controls.h"
#include "platform/form.h"
#include "support/play_fixture.h"
#include "windows/buddy_list.h"
#include "windows/frm_buddy_list.h"
#include "windows/frm_vx.h"

using testsupport::ChatLine;
using testsupport::Wire;

namespace {

// Works the chat area of the game window with mouse and keys and checks the boxes, the clipboard,
// the buddy list and the packets. The menu tests install a popup responder that answers for the
// player: ChooseFromChatMenu() sets it and right-clicks the chat line, and the responder notes the
// menu in popups_ and returns the entry to choose. The player list tests start with AddPlayers(),
// whose nodes are numbered from 1. TearDown() removes the responder, since it holds a pointer to
// the fixture.
class ChatArea : public testsupport::PlayFixture {
protected:
    void TearDown() override {
        pf::SetPopupResponder(nullptr);
        PlayFixture::TearDown();
    }

    static void Click(QWidget& control) { QTest::mouseClick(&control, Qt::LeftButton); }

    // Opens the chat menu with the right button on the chat line and chooses the entry.
    void ChooseFromChatMenu(const char* entry) {
        // The state of the chat line is read in here because the line is enabled again once the
        // menu has closed.
        pf::SetPopupResponder([this, entry](pf::Menu& menu) {
            popups_.push_back(menu.Name());
            lineEnabledInMenu_ = frmVX().txtSayMsg.Enabled();
            return menu.Find(entry);
        });
        QTest::mouseClick(&frmVX().txtSayMsg, Qt::RightButton);
    }

    // The blanks tell the raw name from the trimmed one: PM keeps " Bob " as it is, while party
    // and buddy take "Bob" and a name of blanks comes to nothing.
    static void AddPlayers() {
        forms::frmVX& vx = frmVX();
        vx.treeUsers.AddNode("Ann", "Ann", 1);
        vx.treeUsers.AddNode("   ", "   ", 2);
        vx.treeUsers.AddNode(" Bob ", " Bob ", 1);
    }

    std::vector<std::string> popups_;
    // Starts true, so the test that expects false fails if the menu never opened.
    bool lineEnabledInMenu_ = true;
};

TEST_F(ChatArea, TheChatBarLaysOutTheTwoBoxes) {
    forms::frmVX& vx = frmVX();
    struct Layout {
        bool chatShown;
        int chatWidth;
        int barLeft;
        bool fightShown;
        int fightLeft;
        int fightWidth;
        bool operator==(const Layout&) const = default;
    };
    // Visibility is part of the layout, and a hidden box still reports the place and width it last
    // had.
    auto now = [&] {
        return Layout{vx.txtDefault.isVisible(), vx.txtDefault.width(), vx.picChatBar.Left(),
                      vx.txtFight.isVisible(),   vx.txtFight.x(),       vx.txtFight.width()};
    };
    EXPECT_TRUE(now() == (Layout{true, 412, 687, true, 707, 265})) << "as designed";
    EXPECT_EQ(vx.txtDefault.x(), 275);
    // The steps build on each other. Right widens the chat box to 677, and 275 + 677 = 952 is
    // where the bar goes; Left then hides that box without touching its width, so the last row
    // still has 677. Both puts the bar at 688, one more than where it started.
    const struct {
        pf::Label* label;
        Layout after;
    } steps[] = {
        {&vx.lblChatBarLeft, {false, 412, 275, true, 295, 680}},
        {&vx.lblChatBarRight, {true, 677, 952, false, 295, 680}},
        {&vx.lblChatBarBoth, {true, 412, 688, true, 707, 265}},
        {&vx.lblChatBarRight, {true, 677, 952, false, 707, 265}},
        {&vx.lblChatBarLeft, {false, 677, 275, true, 295, 680}},
    };
    for (const auto& step : steps) {
        Click(*step.label);
        EXPECT_TRUE(now() == step.after) << step.label->Name();
        EXPECT_EQ(vx.txtDefault.x(), 275);
    }
}

TEST_F(ChatArea, ResetAllChatsEmptiesTheChatBoxAndTheFightLogButNotThePager) {
    std::ofstream(folder_.Path() / "blank.rtf") << "{\\rtf1\\ansi{\\fonttbl{\\f0 Verdana;}}\\f0 }";
    forms::frmVX& vx = frmVX();
    AddChatText("a chat line", 15);
    AddFightText("a fight line", 12);
    std::string pager = vx.txtPmChat.Text();
    // Text must be there before the click, or finding it unchanged would prove nothing.
    ASSERT_NE(pager, "");
    Click(vx.Label11);
    EXPECT_EQ(vx.txtDefault.Text(), "");
    EXPECT_EQ(vx.txtFight.Text(), "");
    EXPECT_EQ(vx.txtPmChat.Text(), pager);
}

TEST_F(ChatArea, TheQuestionMarkShowsTheMarkupHelpAndTheHelpText) {
    forms::frmVX& vx = frmVX();
    ASSERT_FALSE(vx.picChatScript.Visible());
    Click(vx.lblQuestion);
    EXPECT_TRUE(vx.picChatScript.Visible());
    std::vector<ChatLine> lines = ChatLines();
    ASSERT_EQ(lines.size(), 21u);
    EXPECT_EQ(lines[1], (ChatLine{"On-Screen Commands:", 13}));
    EXPECT_EQ(vx.Text1.Text(),
              "<b>- Blue\r\n<g>- Green\r\n<r>- Red\r\n<y>- Yellow\r\n<br>- Brown\r\n<c>- Cyan\r\n"
              "<m>- Magenta\r\n<bb>- Bright Blue\r\n<rb>- Bright Red\r\n<bold>- Bold\r\n"
              "<italic>- Italic");
    Click(vx.Label9);
    EXPECT_FALSE(vx.picChatScript.Visible());
}

TEST_F(ChatArea, ChatMenuEntriesWriteTheChatLine) {
    forms::frmVX& vx = frmVX();
    // Last said joins the two texts without the blanks between them, "hello   " and "  world"
    // giving "helloworld". The global entry replaces what was typed with its prompt instead of
    // adding to it.
    const struct {
        const char* entry;
        std::string before;
        std::string lastSaid;
        std::string after;
    } cases[] = {
        {"mnuLastSaid", "hello   ", "  world", "helloworld"},
        {"mnuLastSaid", "", "/who", "/who"},
        {"mnuGlobal", "something", "", "'Enter messege here"},
        {"mnuAuction", "", "", "\"Enter auction here"},
        {"mnuEmote", "", "", "-Enter emote here"},
    };
    for (const auto& row : cases) {
        vx.txtSayMsg.SetText(row.before);
        LastSaid = row.lastSaid;
        ChooseFromChatMenu(row.entry);
        EXPECT_EQ(vx.txtSayMsg.Text(), row.after) << row.entry;
    }
    // One name per row shows that each right click opened the menu once.
    EXPECT_EQ(popups_, std::vector<std::string>(std::size(cases), "mnuChatMenu"));
    EXPECT_FALSE(lineEnabledInMenu_) << "the chat line is disabled while its menu is open";
    EXPECT_TRUE(vx.txtSayMsg.Enabled());
    EXPECT_EQ(QApplication::focusWidget(), &vx.txtSayMsg);
}

TEST_F(ChatArea, CopyAndPasteGoThroughTheClipboard) {
    forms::frmVX& vx = frmVX();
    QClipboard* clipboard = QApplication::clipboard();
    vx.txtSayMsg.SetText("hello");
    vx.txtSayMsg.setSelection(1, 3);
    ChooseFromChatMenu("mnuCopy");
    EXPECT_EQ(clipboard->text(), "ell");

    vx.txtSayMsg.SetText("say ");
    // Puts the cursor behind the blank, where the ell copied above is inserted.
    vx.txtSayMsg.SetSelStart(4);
    ChooseFromChatMenu("mnuPaste");
    EXPECT_EQ(vx.txtSayMsg.Text(), "say ell");

    vx.txtSayMsg.SetText("good day");
    // With a selection the paste replaces it: the four letters of good give way to fine.
    vx.txtSayMsg.setSelection(0, 4);
    clipboard->setText("fine");
    ChooseFromChatMenu("mnuPaste");
    EXPECT_EQ(vx.txtSayMsg.Text(), "fine day");

    // Copying with no selection clears the clipboard; it does not leave fine in it.
    vx.txtSayMsg.deselect();
    ChooseFromChatMenu("mnuCopy");
    EXPECT_EQ(clipboard->text(), "") << "nothing selected leaves the clipboard empty";
}

TEST_F(ChatArea, OnlyTheRightButtonOpensTheChatMenu) {
    // Returning null chooses no entry; the chat line must be enabled again after that too.
    pf::SetPopupResponder([this](pf::Menu& menu) {
        popups_.push_back(menu.Name());
        return nullptr;
    });
    QTest::mouseClick(&frmVX().txtSayMsg, Qt::LeftButton);
    QTest::mouseClick(&frmVX().txtSayMsg, Qt::MiddleButton);
    EXPECT_TRUE(popups_.empty());
    QTest::mouseClick(&frmVX().txtSayMsg, Qt::RightButton);
    EXPECT_EQ(popups_, std::vector<std::string>{"mnuChatMenu"});
    EXPECT_TRUE(frmVX().txtSayMsg.Enabled());
}

TEST_F(ChatArea, PlayerListButtonsWithoutASelection) {
    AddPlayers();
    forms::frmVX& vx = frmVX();
    vx.txtSayMsg.SetText("typed");
    // Three buttons and a double-click are expected to make three lines, so one of the four is
    // silent.
    for (pf::Label* button : {&vx.MesPM, &vx.MesParty, &vx.MesBuddy}) Click(*button);
    vx.treeUsers.DblClick();
    EXPECT_EQ(ChatLines(), std::vector<ChatLine>(3, ChatLine{"You have an invalid target!", 12}));
    EXPECT_EQ(vx.txtSayMsg.Text(), "typed");
    // IsLoaded() is asked first because frmBuddyList() would load the window by itself.
    EXPECT_FALSE(pf::IsLoaded<forms::frmBuddyList>() && frmBuddyList().Visible());
    // The profile asks whoever is selected, nobody included.
    Click(vx.MesProfile);
    EXPECT_EQ(Sent(1), std::vector<std::string>{Wire("GETPLAYERPROFILE", {})});
}

TEST_F(ChatArea, PlayerListButtonsActOnTheSelectedPlayer) {
    AddPlayers();
    forms::frmVX& vx = frmVX();
    vx.treeUsers.SelectNode(3);
    // Nodes count from 1 and tree items from 0, so item 2 is the node 3 just selected. The
    // double-click writes "!", the raw name and a blank, whereas PM adds no blank.
    QTest::mouseDClick(vx.treeUsers.viewport(), Qt::LeftButton, Qt::NoModifier,
                       vx.treeUsers.visualItemRect(vx.treeUsers.topLevelItem(2)).center());
    EXPECT_EQ(vx.txtSayMsg.Text(), "! Bob  ");
    Click(vx.MesPM);
    EXPECT_EQ(vx.txtSayMsg.Text(), "! Bob ");
    Click(vx.MesParty);
    Click(vx.MesBuddy);
    EXPECT_EQ(Buddies(0), "Bob");
    EXPECT_TRUE(frmBuddyList().Visible());
    EXPECT_EQ(frmBuddyList().parentWidget(), &vx) << "the list is owned by the game window";
    Click(vx.MesProfile);
    EXPECT_EQ(Sent(2),
              (std::vector<std::string>{Wire("PARTY", {"Bob"}), Wire("GETPLAYERPROFILE", {})}));

    // A name of blanks only is invited nowhere and nothing is said.
    vx.treeUsers.SelectNode(2);
    Click(vx.MesParty);
    EXPECT_EQ(Sent(2).size(), 2u);
    EXPECT_TRUE(ChatLines().empty());
}

// A node picked with the mouse holds the focus; PM hands it to the chat line so that what is typed
// next completes the private message and Enter sends it.
TEST_F(ChatArea, PmLeavesTheChatLineReadyForTheMessage) {
    AddPlayers();
    forms::frmVX& vx = frmVX();
    vx.activateWindow();
    QTest::mouseClick(vx.treeUsers.viewport(), Qt::LeftButton, Qt::NoModifier,
                      vx.treeUsers.visualItemRect(vx.treeUsers.topLevelItem(0)).center());
    ASSERT_EQ(vx.treeUsers.SelectedNode(), 1);
    vx.treeUsers.setFocus();
    Click(vx.MesPM);
    EXPECT_EQ(QApplication::focusWidget(), &vx.txtSayMsg);
    // The blank is typed as part of the message, since PM writes none behind the name.
    QTest::keyClicks(QApplication::focusWidget(), " hello");
    EXPECT_EQ(vx.txtSayMsg.Text(), "!Ann hello");
}

TEST_F(ChatArea, BuddyOnAFullListSaysSoAndStillShowsTheList) {
    AddPlayers();
    // Loaded before the fill, so that every slot then holds a name and none is free for Ann.
    LoadBuddyList();
    for (auto& buddy : Buddies) buddy = "Friend";
    forms::frmVX& vx = frmVX();
    vx.treeUsers.SelectNode(1);
    Click(vx.MesBuddy);
    EXPECT_EQ(ChatLines(), (std::vector<ChatLine>{{"You have maxed out your buddy list!", 9}}));
    EXPECT_TRUE(frmBuddyList().Visible());
}

}  // namespace
