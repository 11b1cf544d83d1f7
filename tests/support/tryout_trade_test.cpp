// The try-out world's trader and stalls, played through the real windows: Bram trades item for
// item, asks his own price for his ring, sells from his stall, and the player's own stall is set
// up and cleared.
#include "tryout/tryout_trade.h"

#include <gtest/gtest.h>

#include "core/trade_messages.h"
#include "engine/world_actions.h"
#include "support/message_boxes.h"
#include "support/tryout_play.h"
#include "windows/frm_shop.h"
#include "windows/frm_trade.h"
#include "windows/inventory_panel.h"

namespace testsupport {
namespace {

using TryoutTradeRound = TryoutPlay;

// A left click on the tile at (x, y) of the play area.
void ClickTile(int x, int y) {
    SendSearch(1, 0, static_cast<float>(x * 32 + 5), static_cast<float>(y * 32 + 5));
}

bool Has(const std::vector<std::string>& boxes, const std::string& text) {
    return std::find(boxes.begin(), boxes.end(), text) != boxes.end();
}

TEST_F(TryoutTradeRound, BramTradesAsksHisPriceAndClosesTheTrade) {
    testsupport::ExpectBox("You want the Copper Ring and will give your Meadow Herb for it?",
                           pf::Answer::Ok, 2);
    testsupport::ExpectBox("You want the Wooden Shield and will give your Meadow Herb for it?");
    ASSERT_EQ(GetPlayerName(TryoutTrade::kTraderRow), TryoutTrade::kTraderName);
    forms::frmVX& vx = frmVX();
    // Bram's ring for a herb: he asks for the staff instead; No keeps the ring, Yes swaps.
    for (pf::Answer answer : {pf::Answer::No, pf::Answer::Yes}) {
        vx.mnuTrade_Click();
        ASSERT_TRUE(
            PumpUntil([] { return pf::IsLoaded<forms::frmTrade>() && frmTrade().Visible(); }));
        forms::frmTrade& trade = frmTrade();
        EXPECT_EQ(trade.lblTarget.Caption(), "Bram's Inventory");
        ClickRow(trade.lstInvOther, 1);
        SelectedInvIndex = TryoutBelongings::kHerbSlot - 1;
        Click(trade.Command1);
        const std::string offer =
            "Do you wish to accept Bram's offer of Copper Ring for a Oak Staff?";
        testsupport::ExpectBox(offer, answer);
        Click(trade.Command2);
        ASSERT_TRUE(PumpUntil([&] { return Has(testsupport::ShownBoxTexts(), offer); }));
        testsupport::ShownBoxes().clear();
        if (answer == pf::Answer::No) {
            ASSERT_TRUE(ChatSays("Bram keeps his Copper Ring."));
        }
    }
    ASSERT_TRUE(SlotHolds(TryoutBelongings::kStaffSlot, TryoutTrade::kCopperRing));
    EXPECT_EQ(ValueIn(TryoutBelongings::kHerbSlot), 3) << "the herb was never taken";

    // The shield for a herb is a plain swap.
    vx.mnuTrade_Click();
    ASSERT_TRUE(PumpUntil([] { return pf::IsLoaded<forms::frmTrade>() && frmTrade().Visible(); }));
    ClickRow(frmTrade().lstInvOther, 0);
    SelectedInvIndex = TryoutBelongings::kHerbSlot - 1;
    Click(frmTrade().Command1);
    Click(frmTrade().Command2);
    ASSERT_TRUE(ChatSays("Bram takes your Meadow Herb and hands you the Wooden Shield."));
    EXPECT_EQ(ValueIn(TryoutBelongings::kHerbSlot), 2);
    EXPECT_EQ(ItemIn(3), TryoutTrade::kWoodenShield);

    // Trade a second time while the window is open: Bram closes it.
    vx.mnuTrade_Click();
    ASSERT_TRUE(PumpUntil([] { return pf::IsLoaded<forms::frmTrade>() && frmTrade().Visible(); }));
    vx.mnuTrade_Click();
    EXPECT_TRUE(PumpUntil([] { return !frmTrade().Visible(); }));
}

TEST_F(TryoutTradeRound, BramsStallSellsAndTheOwnStallIsSetUpAndCleared) {
    testsupport::ExpectBox(
        "To view your items for sale, target yourself then right-click on the screen and select "
        "'Shop'.");
    ClickTile(TryoutTrade::kTraderX, TryoutTrade::kTraderY);
    ASSERT_TRUE(PumpUntil([] { return Players(OwnIndex).Target == TryoutTrade::kTraderRow; }));
    ActionShop();
    forms::frmShop& shop = frmShop();
    ASSERT_TRUE(PumpUntil([&] { return shop.ShopInfo(0).Text() == "Lantern\r\nPRICE: 40"; }));
    EXPECT_FALSE(shop.cmdClearItem(0).isVisibleTo(&shop));
    EXPECT_EQ(shop.ShopInfo(1).Text(), "- empty -\r\nPRICE: 0");

    // Without gold the lantern is refused; with coins from the bank it is bought.
    Click(shop.cmdWithdrawItem(0));
    ASSERT_TRUE(ChatSays("You cannot afford the Lantern."));
    SendRequestWithdrawBankGold(100);
    ASSERT_TRUE(PumpUntil([] { return ValueIn(TryoutWorld::kGoldSlot) == 100; }));
    Click(shop.cmdWithdrawItem(0));
    ASSERT_TRUE(SlotHolds(3, TryoutTrade::kLantern));
    EXPECT_TRUE(PumpUntil([] { return ValueIn(TryoutWorld::kGoldSlot) == 60; }));
    EXPECT_TRUE(PumpUntil([&] { return shop.ShopInfo(0).Text() == "- empty -\r\nPRICE: 0"; }));

    // The arrows go on the own stall through MARKET; the own stall offers Clear, which gives them
    // back, and refuses a purchase.
    {
        testsupport::InputBoxAnswers answers(
            [](const pf::InputBoxCall&) { return std::string("30"); });
        SelectedInvIndex = TryoutBelongings::kArrowSlot - 1;
        frmVX().lblPlaceShop_Click();
    }
    ASSERT_TRUE(SlotHolds(TryoutBelongings::kArrowSlot, 0));
    ClickTile(TryoutWorld::kStartX, TryoutWorld::kStartY);
    ASSERT_TRUE(PumpUntil([] { return Players(OwnIndex).Target == TryoutWorld::kOwnRow; }));
    ActionShop();
    ASSERT_TRUE(PumpUntil([&] { return shop.ShopInfo(0).Text() == "Arrows\r\nPRICE: 30"; }));
    EXPECT_TRUE(shop.cmdClearItem(0).isVisibleTo(&shop));
    Click(shop.cmdWithdrawItem(0));
    EXPECT_TRUE(ChatSays("You cannot buy from your own stall."));
    Click(shop.cmdClearItem(0));
    ASSERT_TRUE(SlotHolds(TryoutBelongings::kArrowSlot, TryoutBelongings::kArrows));
    EXPECT_EQ(ValueIn(TryoutBelongings::kArrowSlot), 50);
}

}  // namespace
}  // namespace testsupport
