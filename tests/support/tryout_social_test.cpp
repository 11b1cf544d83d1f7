// The try-out world's other player and quest board, played through the real windows: Bram is on
// the player list and answers its buttons, and the quest board pays its one quest once.
#include "tryout/tryout_social.h"

#include <gtest/gtest.h>

#include "core/social_messages.h"
#include "engine/chat_line.h"
#include "engine/world_actions.h"
#include "support/tryout_play.h"
#include "windows/frm_buddy_list.h"
#include "windows/frm_quest.h"

namespace testsupport {
namespace {

using TryoutSocialRound = TryoutPlay;

TEST_F(TryoutSocialRound, BramIsOnlineAndAnswersThePlayerListsButtons) {
    forms::frmVX& vx = frmVX();
    SendWhosOnline();
    ASSERT_TRUE(PumpUntil([&] { return vx.treeUsers.NodeCount() == 2; }));
    EXPECT_EQ(vx.treeUsers.NodeText(1), "Wren");
    EXPECT_EQ(vx.treeUsers.NodeText(2), TryoutTrade::kTraderName);
    vx.treeUsers.SelectNode(2);

    vx.MesParty.Click();
    EXPECT_TRUE(ChatSays("Bram has joined your party."));
    vx.MesParty.Click();
    EXPECT_TRUE(ChatSays("Bram is already in your party."));
    SendLeaveParty();
    EXPECT_TRUE(ChatSays("You have left the party."));

    // Nothing clicked on the meadow: the profile asked for is Bram's.
    vx.MesProfile.Click();
    EXPECT_TRUE(ChatSays(TryoutSocial::kBramProfile));

    vx.MesPM.Click();
    ASSERT_EQ(vx.txtSayMsg.Text(), "!Bram");
    vx.txtSayMsg.SetText("!Bram well met");
    HandleKeyPress(13);
    EXPECT_TRUE(PumpUntil([&] {
        std::string pager = vx.txtPmChat.toPlainText().toStdString();
        return pager.find("You tell Bram: well met") != std::string::npos &&
               pager.find(std::string("Bram tells you: ") + TryoutSocial::kBramReply) !=
                   std::string::npos;
    }));

    vx.MesBuddy.Click();
    EXPECT_TRUE(frmBuddyList().Visible());
    EXPECT_EQ(frmBuddyList().lstOnline.List(0), "Bram");

    // Nobody else is about.
    SendParty("Tamsin");
    EXPECT_TRUE(ChatSays("Tamsin is not online."));
}

TEST_F(TryoutSocialRound, TheQuestBoardPaysItsQuestOnceAndRefusesTheRest) {
    CurrentMap = TryoutWorld::MakeMap();
    EXPECT_EQ(CurrentMap.Tile(TryoutQuests::kBoardX, TryoutQuests::kBoardY).Type, kTileQuests);
    SetPlayerX(OwnIndex, TryoutQuests::kBoardX);
    SetPlayerY(OwnIndex, TryoutQuests::kBoardY);
    const long herbs = ValueIn(TryoutBelongings::kHerbSlot);

    // The tile's quest: a herb is taken and the reward paid.
    ActionQuest();
    ASSERT_TRUE(ChatSays("Quest complete!"));
    EXPECT_TRUE(PumpUntil([&] { return ValueIn(TryoutBelongings::kHerbSlot) == herbs - 1; }));
    EXPECT_TRUE(PumpUntil([] {
        return ItemIn(TryoutWorld::kGoldSlot) == TryoutWorld::kGoldItem &&
               ValueIn(TryoutWorld::kGoldSlot) == TryoutQuests::kReward;
    }));

    // The board's buttons: the same quest is not paid twice, another is not yet done.
    forms::frmQuest& board = frmQuest();
    board.Command1.Click();
    EXPECT_TRUE(ChatSays("You have already completed this quest."));
    board.Command7.Click();
    EXPECT_TRUE(ChatSays("You have not done what quest 4 asks yet."));
    EXPECT_EQ(ValueIn(TryoutWorld::kGoldSlot), TryoutQuests::kReward);
}

}  // namespace
}  // namespace testsupport
