// The chat view menu: its boxes as a new window has them, and the admin box kept from players
// without staff rights in play.
#include "windows/frm_chat_menu.h"

#include <gtest/gtest.h>

#include "core/players.h"
#include "engine/game_loop.h"
#include "platform/form.h"
#include "support/temp_folder.h"

namespace {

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
    for (Case row : {Case{0, 3, false}, Case{1, 3, true}, Case{6, 3, true}, Case{6, 0, false}}) {
        GameActive = -1;
        OwnIndex = row.ownIndex;
        if (Players.InRange(row.ownIndex)) SetPlayerAccess(row.ownIndex, row.access);
        frmChatMenu().chkDefault(4).SetValue(1);
        pf::Unload(frmChatMenu());
        EXPECT_EQ(frmChatMenu().chkDefault(4).VisibleFlag(), row.offered) << row.access;
        EXPECT_EQ(frmChatMenu().chkDefault(4).Value(), 0) << "a new window starts afresh";
        pf::Unload(frmChatMenu());
    }
}

}  // namespace
