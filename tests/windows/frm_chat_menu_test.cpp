// The chat view menu: its boxes as a new window has them, and the admin box kept from players
// without staff rights in play.
#include "windows/frm_chat_menu.h"

#include <gtest/gtest.h>

#include <QTest>
#include <algorithm>
#include <fstream>

#include "core/players.h"
#include "dispatch/dispatch_fixture.h"
#include "engine/game_loop.h"
#include "platform/form.h"
#include "support/play_fixture.h"
#include "support/temp_folder.h"
#include "windows/frm_guilds.h"

namespace {

// Checks which chat reaches the game window for the boxes ticked in the chat view menu. The ticks
// live in the window itself: unloading it loses them, and the next use of frmChatMenu() creates a
// hidden window with box 0 ticked. Incoming messages consult those boxes, and a message that finds
// no window loads one. The tests therefore unload the window when they need its starting state,
// and click the boxes when they need a particular filter.
class frmChatMenuTest : public ::testing::Test {
protected:
    void SetUp() override { folder_.UseAsProgramFolder(); }

    static std::vector<int> Ticked() {
        std::vector<int> values;
        for (long box = 0; box <= 5; ++box) values.push_back(frmChatMenu().chkDefault(box).Value());
        return values;
    }

    testsupport::TempFolder folder_;
};

TEST_F(frmChatMenuTest, NewWindowFollowsTheDefaultChannelOnly) {
    EXPECT_EQ(Ticked(), (std::vector<int>{1, 0, 0, 0, 0, 0}));
    EXPECT_FALSE(frmChatMenu().Visible());
    EXPECT_EQ(frmChatMenu().Caption(), "Chat View Menu");
    EXPECT_EQ(frmChatMenu().lblDefault(4).Caption(), "Admin Chat");
    EXPECT_TRUE(frmChatMenu().chkDefault(4).VisibleFlag()) << "out of play";
}

TEST_F(frmChatMenuTest, AdminBoxIsOfferedInPlayToStaffOnly) {
    struct Case {
        long access;
        long ownIndex;
        bool offered;
    };
    // The last row has staff access but index 0, which is no player, so the box is not offered.
    for (Case row : {Case{0, 3, false}, Case{1, 3, true}, Case{6, 3, true}, Case{6, 0, false}}) {
        // Puts the game in play, as the box is shown whatever the access when out of play.
        GameActive = -1;
        OwnIndex = row.ownIndex;
        // Index 0 has no player record to give an access to, so the call is skipped for it.
        if (Players.InRange(row.ownIndex)) SetPlayerAccess(row.ownIndex, row.access);
        // Ticks the box and then drops that window. The checks below see a window created after
        // the access was set, and the value 0 proves that it is a new one.
        frmChatMenu().chkDefault(4).SetValue(1);
        pf::Unload(frmChatMenu());
        EXPECT_EQ(frmChatMenu().chkDefault(4).VisibleFlag(), row.offered) << row.access;
        EXPECT_EQ(frmChatMenu().chkDefault(4).Value(), 0) << "a new window starts afresh";
        pf::Unload(frmChatMenu());
    }
}

// The filter as a player sets it, by clicking the boxes, and what of the incoming chat shows.
class ChatFilterInPlay : public testsupport::PlayFixture {
protected:
    // Sends one line of each channel and returns the channels whose line reached the chat box.
    static std::vector<std::string> ShownChannels() {
        // Empties the box first, so the lines found afterwards belong to this round.
        frmVX().txtDefault.SetText("");
        std::vector<std::string> shown;
        for (const char* name : {"saymsg", "broadcastmsg", "globalmsg", "newbiemsg", "playermsg",
                                 "mapmsg", "adminmsg"})
            HandleServerMessage(dispatchtest::Msg(name, {name, "15"}));
        for (const testsupport::ChatLine& line : testsupport::LinesOf(frmVX().txtDefault))
            shown.push_back(line.text);
        return shown;
    }

    static void SetBoxes(const std::vector<long>& ticked) {
        forms::frmChatMenu& menu = frmChatMenu();
        menu.Show();
        for (long box = 0; box <= 5; ++box) {
            // A click toggles a box, and the ticks of the previous row are still there, so only
            // boxes that differ are clicked. The order of the numbers in ticked has no effect,
            // since the boxes are visited from 0 to 5.
            bool wanted = std::find(ticked.begin(), ticked.end(), box) != ticked.end();
            if ((menu.chkDefault(box).Value() == 1) != wanted)
                QTest::mouseClick(&menu.chkDefault(box), Qt::LeftButton);
        }
    }
};

TEST_F(ChatFilterInPlay, TheFirstTickedBoxDecidesWhichChatShows) {
    // Staff access makes the admin box visible, so that it can be clicked in the row that needs
    // it.
    Own().Access = 2;
    struct Case {
        std::vector<long> ticked;
        std::vector<std::string> shown;
    };
    // The box that decides is not simply the lowest number. Box 1 wins over 2 and box 2 over 3,
    // yet with 3 and 4 ticked it is 4 that decides, and adminmsg shows instead of broadcastmsg.
    // Box 5 alone lets none of these seven channels through, just like no tick at all.
    const Case cases[] = {
        {{0},
         {"saymsg", "broadcastmsg", "globalmsg", "newbiemsg", "playermsg", "mapmsg", "adminmsg"}},
        {{1, 2}, {"playermsg", "mapmsg"}},
        {{4, 3}, {"adminmsg"}},
        {{2, 3}, {"globalmsg"}},
        {{3}, {"broadcastmsg"}},
        {{5}, {}},
        {{}, {}},
    };
    for (const Case& row : cases) {
        SetBoxes(row.ticked);
        EXPECT_EQ(ShownChannels(), row.shown) << row.ticked.size() << " ticked";
    }
    // Guild chat does not depend on the boxes.
    frmGuilds().Show();
    HandleServerMessage(dispatchtest::Msg("guildmsg", {"guild line", "10"}));
    EXPECT_EQ(frmGuilds().txtGuildChat.Text(), "\r\nguild line");
}

TEST_F(ChatFilterInPlay, ClosingTheWindowBringsBackTheDefaultChat) {
    SetBoxes({3});
    EXPECT_EQ(ShownChannels(), std::vector<std::string>{"broadcastmsg"});
    frmChatMenu().close();
    EXPECT_FALSE(pf::IsLoaded<forms::frmChatMenu>());
    // All seven channels show again, because the first message loads a new window with the default
    // box ticked.
    EXPECT_EQ(ShownChannels().size(), 7u);
    EXPECT_FALSE(frmChatMenu().Visible()) << "loaded again hidden by the chat line";
    EXPECT_EQ(frmChatMenu().chkDefault(0).Value(), 1);

    // Clearing takes its empty content from blank.rtf and leaves the boxes alone without it, so
    // the file must exist before the click.
    std::ofstream(folder_.Path() / "blank.rtf") << "{\\rtf1\\ansi }";
    frmVX().txtDefault.SetText("x");
    QTest::mouseClick(&frmChatMenu().lblReset, Qt::LeftButton);
    EXPECT_EQ(frmVX().txtDefault.Text(), "") << "Reset All Chats clears the boxes";
}

}  // namespace
