// The try-out world played straight through the real windows: the quest board's hint names what
// the quest takes, the gold games show the gold carried, a game's outcome is told, entering play
// greets the player and fills the player list, and a new character never takes another's slot.
#include <gtest/gtest.h>

#include "core/account_messages.h"
#include "core/chat_messages.h"
#include "core/content.h"
#include "core/trade_messages.h"
#include "engine/world_actions.h"
#include "frontend/frm_chars.h"
#include "frontend/frm_main_menu.h"
#include "support/tryout_play.h"
#include "tryout/tryout_art.h"
#include "tryout/tryout_quests.h"
#include "tryout/tryout_storage.h"
#include "tryout/tryout_world.h"
#include "windows/frm_gamble.h"
#include "windows/frm_invest.h"

namespace testsupport {
namespace {

using TryoutStraight = TryoutPlay;

bool Shows(const pf::RichTextBox& box, const std::string& line) {
    return PumpUntil(
        [&] { return box.toPlainText().toStdString().find(line) != std::string::npos; });
}

TEST_F(TryoutStraight, TheQuestHintNamesTheHerbTheBoardTakes) {
    CurrentMap = TryoutWorld::MakeMap();
    SetPlayerX(OwnIndex, TryoutQuests::kBoardX);
    SetPlayerY(OwnIndex, TryoutQuests::kBoardY);
    const long herbs = ValueIn(TryoutBelongings::kHerbSlot);
    ActionQuest();
    // The hint names items 10 and 1: the herb taken and the gold paid.
    EXPECT_TRUE(ChatSays("Please find a Meadow Herb and Gold."));
    EXPECT_EQ(rt::Trim(Items(10).Name), "Meadow Herb");
    EXPECT_EQ(rt::Trim(Items(1).Name), "Gold");
    EXPECT_EQ(Items(1).Type, kItemCurrency);
    ASSERT_TRUE(ChatSays("Quest complete! The board takes your Meadow Herb"));
    EXPECT_TRUE(PumpUntil([&] { return ValueIn(TryoutBelongings::kHerbSlot) == herbs - 1; }));
    EXPECT_EQ(ItemIn(TryoutBelongings::kHerbSlot), 10);
}

// The game screen's greeting, as the program sends it once play begins.
void Greet() {
    SendFightMsg("This is your action screen, all your attacks and interactions will appear here.",
                 10);
}

TEST_F(TryoutStraight, TheGreetingIsAnsweredInTheChatAndFillsThePlayerList) {
    forms::frmVX& vx = frmVX();
    EXPECT_EQ(vx.treeUsers.NodeCount(), 0);
    Greet();
    EXPECT_TRUE(Shows(vx.txtFight, "This is your action screen"));
    EXPECT_TRUE(Shows(vx.txtDefault, "Welcome to the Tryout Meadow, Wren!"));
    ASSERT_TRUE(PumpUntil([&] { return vx.treeUsers.NodeCount() == 2; }));
    EXPECT_EQ(vx.treeUsers.NodeText(1), "Wren");
    EXPECT_EQ(vx.treeUsers.NodeText(2), TryoutTrade::kTraderName);
}

TEST_F(TryoutStraight, TheGoldGamesShowTheGoldCarriedFromTheirFirstDrawing) {
    TryoutWorld entered;
    entered.gold = TryoutWorld::kStartingGold;
    Dispatch(entered.PlayerInv());
    CurrentMap = TryoutWorld::MakeMap();
    SetPlayerX(OwnIndex, TryoutWorld::kGamesX);
    SetPlayerY(OwnIndex, TryoutWorld::kGamesY);
    const std::string carried = std::to_string(TryoutWorld::kStartingGold);
    ActionGamble();
    ASSERT_TRUE(frmGamble().Visible());
    EXPECT_EQ(frmGamble().txtCurrentGold.Text(), carried);
    ActionInvest();
    ASSERT_TRUE(frmInvest().Visible());
    EXPECT_EQ(frmInvest().txtCurrentGold.Caption(), carried);
}

TEST_F(TryoutStraight, EveryGameReportIsToldInTheChat) {
    const forms::frmVX& vx = frmVX();
    // The quest's reward is the gold the games are played with.
    CurrentMap = TryoutWorld::MakeMap();
    SetPlayerX(OwnIndex, TryoutQuests::kBoardX);
    SetPlayerY(OwnIndex, TryoutQuests::kBoardY);
    ActionQuest();
    ASSERT_TRUE(PumpUntil([] { return ValueIn(TryoutWorld::kGoldSlot) == TryoutQuests::kReward; }));

    SendGamblePacket(0, 40);
    EXPECT_TRUE(Shows(vx.txtDefault, "You lose your stake of 40 coins."));
    EXPECT_TRUE(PumpUntil([] { return ValueIn(TryoutWorld::kGoldSlot) == 60; }));
    SendGamblePacket(50, 30);
    EXPECT_TRUE(Shows(vx.txtDefault, "You win 50 coins on your stake of 30."));
    EXPECT_TRUE(PumpUntil([] { return ValueIn(TryoutWorld::kGoldSlot) == 80; }));
    SendInvestPacket(0, 20);
    EXPECT_TRUE(Shows(vx.txtDefault, "Your caravans are lost, and the 20 coins"));
    EXPECT_TRUE(PumpUntil([] { return ValueIn(TryoutWorld::kGoldSlot) == 60; }));
    SendGamblePacket(0, 5000);
    EXPECT_TRUE(Shows(vx.txtDefault, "You do not carry the 5000 coins you staked."));
    EXPECT_EQ(ValueIn(TryoutWorld::kGoldSlot), 60);
}

// The character list shows a race portrait for the world's characters: their class is a race the
// program has a portrait of, not a name that leaves the portrait empty and the sex "Unknown".
TEST_F(TryoutStraight, TheCharacterListShowsTheCharactersRacePortrait) {
    Dispatch(TryoutWorld{}.AllChars());
    forms::frmChars& list = frmChars();
    ASSERT_EQ(list.lstChars.ListIndex(), 0);
    EXPECT_EQ(list.lblSex.Caption(), "Male");
    EXPECT_EQ(list.lblClass.Caption(), "Human");
}

// New Character puts the character into the slot selected in the list, so a player who had one
// selected lost it: a slot that holds a character is refused with the reason and keeps it.
TEST_F(TryoutStraight, ANewCharacterIsRefusedTheSlotOfAnotherAndKeepsIt) {
    ExpectBox("That slot already holds a character. Select an empty slot for a new character.");
    SendAddChar("Moss", 0, 0, 1, sprite::kPlayer);
    ASSERT_TRUE(PumpUntil([] { return ShownBoxes().size() == 1; }));
    EXPECT_TRUE(frmMainMenu().Visible());

    SendAddChar("Moss", 0, 0, 2, sprite::kPlayer);
    const pf::ListBox& names = frmChars().lstName;
    ASSERT_TRUE(PumpUntil([&] { return names.ListCount() == 3; }));
    EXPECT_EQ(names.List(0), "Wren");
    EXPECT_EQ(names.List(1), "Moss");
    EXPECT_EQ(names.List(2), "0") << "an empty slot";
}

// The withdrawal names only the item, so a store must never keep two places of one kind that
// stacks: herbs put in twice join one stack and come back whole with one Withdraw.
TEST(TryoutStraightStores, HerbsPutInTwiceJoinOneStackInTheStore) {
    TryoutWorld world;
    TryoutStorage stores;
    const std::vector<std::string> herb{std::to_string(TryoutBelongings::kHerb), "2"};
    const long herbs = world.belongings.Slot(TryoutBelongings::kHerbSlot).value;
    ASSERT_GT(herbs, 0);
    stores.Answer("requestdepositbankitem", herb, world);
    std::string frames;
    ASSERT_TRUE(pockets::Give(world, {TryoutBelongings::kHerb, 2, 0}, frames));
    stores.Answer("requestdepositbankitem", herb, world);

    long places = 0;
    for (long slot = 1; slot <= TryoutStorage::kBankSlots; ++slot) {
        if (stores.BankSlot(slot).item != TryoutBelongings::kHerb) continue;
        ++places;
        EXPECT_EQ(stores.BankSlot(slot).value, herbs + 2);
    }
    EXPECT_EQ(places, 1);
    EXPECT_EQ(pockets::Find(world, TryoutBelongings::kHerb), 0);

    stores.Answer("requestwithdrawbankitem", herb, world);
    const long back = pockets::Find(world, TryoutBelongings::kHerb);
    ASSERT_NE(back, 0);
    EXPECT_EQ(world.belongings.Slot(back).value, herbs + 2);
}

}  // namespace
}  // namespace testsupport
