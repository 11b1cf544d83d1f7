// The try-out world's bank, backpack and combine, played through the real windows: deposits come
// back whole, refusals are said, and the combine makes its one recipe and gives a refused mix back.
#include "tryout/tryout_storage.h"

#include <gtest/gtest.h>

#include "core/trade_messages.h"
#include "core/trade_state.h"
#include "core/world_messages.h"
#include "engine/movement.h"
#include "support/tryout_play.h"
#include "windows/frm_backpack.h"
#include "windows/frm_bank.h"
#include "windows/frm_rune_forge.h"
#include "windows/inventory_panel.h"

namespace testsupport {
namespace {

using TryoutStorageRound = TryoutPlay;

constexpr long kGold = TryoutWorld::kGoldItem;

TEST_F(TryoutStorageRound, TheBankAndTheBackpackKeepDepositsAndGiveThemBack) {
    EXPECT_EQ(TryoutWorld::MakeMap().Tile(TryoutStorage::kBankX, TryoutStorage::kBankY).Type,
              kTileBank);
    forms::frmBank& bank = frmBank();
    bank.Show();
    Click(bank.cmdBankSummary);
    ASSERT_TRUE(PumpUntil([&] { return bank.txtBankGold.Text() == "250"; }));
    EXPECT_EQ(bank.lstItemBank.List(0), "Lantern");
    EXPECT_EQ(bank.lstItemBank.List(1), "- empty -");

    // Coins out of the bank fill the gold slot; more than the bank holds is refused.
    bank.txtWithdraw.SetText("100");
    Click(bank.cmdWithDrawCoin);
    ASSERT_TRUE(SlotHolds(TryoutWorld::kGoldSlot, kGold));
    EXPECT_EQ(ValueIn(TryoutWorld::kGoldSlot), 100);
    EXPECT_TRUE(PumpUntil([&] { return bank.txtBankGold.Text() == "150"; }));
    SendRequestWithdrawBankGold(400);
    EXPECT_TRUE(ChatSays("There are not that many coins in the bank."));
    SendRequestDepositBankItem(static_cast<std::int32_t>(kGold), 2);
    EXPECT_TRUE(ChatSays("Use Deposit Coins for gold."));

    // The staff goes in and comes back out into its slot.
    SelectedInvIndex = TryoutBelongings::kStaffSlot - 1;
    Click(bank.cmdDepositItem);
    ASSERT_TRUE(SlotHolds(TryoutBelongings::kStaffSlot, 0));
    EXPECT_TRUE(PumpUntil([&] { return bank.lstItemBank.List(1) == "Oak Staff"; }));
    Click(bank.cmdWithdrawItem2);
    EXPECT_TRUE(SlotHolds(TryoutBelongings::kStaffSlot, TryoutBelongings::kStaff));
    EXPECT_TRUE(PumpUntil([&] { return bank.lstItemBank.List(1) == "- empty -"; }));

    // Using the backpack opens it; the herbs go in as a stack and come back as one.
    SendUseItem(TryoutBelongings::kBackpackSlot);
    forms::frmBackpack& backpack = frmBackpack();
    ASSERT_TRUE(PumpUntil([&] { return backpack.Visible(); }));
    SelectedInvIndex = TryoutBelongings::kHerbSlot - 1;
    Click(backpack.cmdDepositItem);
    ASSERT_TRUE(SlotHolds(TryoutBelongings::kHerbSlot, 0));
    EXPECT_TRUE(PumpUntil([&] { return backpack.lstItemBank.List(0) == "Meadow Herb"; }));
    Click(backpack.cmdWithdrawItem1);
    ASSERT_TRUE(SlotHolds(TryoutBelongings::kHerbSlot, TryoutBelongings::kHerb));
    EXPECT_EQ(ValueIn(TryoutBelongings::kHerbSlot), 3);
    backpack.txtDeposit.SetText("30");
    Click(backpack.cmdDepositCoin);
    EXPECT_TRUE(PumpUntil([&] { return backpack.txtBankGold.Text() == "30"; }));
    EXPECT_TRUE(PumpUntil([] { return ValueIn(TryoutWorld::kGoldSlot) == 70; }));
    SendUseItem(TryoutBelongings::kBackpackSlot);
    EXPECT_TRUE(PumpUntil([&] { return !backpack.Visible(); }));
}

TEST_F(TryoutStorageRound, TheCombineFusesItsRecipeAndGivesARefusedMixBack) {
    const Map meadow = TryoutWorld::MakeMap();
    const Tile& tile = meadow.Tile(TryoutStorage::kCombineX, TryoutStorage::kCombineY);
    EXPECT_EQ(tile.Type, kTileScripted);
    SendRequestTile(tile.Data1);
    forms::frmRuneForge& forge = frmRuneForge();
    ASSERT_TRUE(PumpUntil([&] { return forge.Visible(); }));

    SelectedInvIndex = TryoutBelongings::kHerbSlot - 1;
    Click(forge.cmdPlace(0));
    EXPECT_TRUE(PumpUntil([] { return ValueIn(TryoutBelongings::kHerbSlot) == 2; }));
    SelectedInvIndex = TryoutBelongings::kEmberSlot - 1;
    Click(forge.cmdPlace(1));
    EXPECT_TRUE(PumpUntil([] { return ValueIn(TryoutBelongings::kEmberSlot) == 1; }));
    Click(forge.cmdCombine);
    ASSERT_TRUE(PumpUntil(
        [&] { return forge.lblCombine.Caption().find("Fire Salve") != std::string::npos; }));
    EXPECT_EQ(forge.lblCombine.ForeColor(), QColor(0, 255, 0));
    EXPECT_EQ(ItemIn(3), TryoutStorage::kFireSalve) << "the first empty slot";
    EXPECT_EQ(CombineSlot(0), 0);

    // A window made afresh has Combine enabled again; the staff and the last stone do not mix.
    pf::Unload(forge);
    SendRequestTile(TryoutStorage::kCombineScript);
    ASSERT_TRUE(PumpUntil([] { return frmRuneForge().Visible(); }));
    SelectedInvIndex = TryoutBelongings::kStaffSlot - 1;
    Click(frmRuneForge().cmdPlace(0));
    SelectedInvIndex = TryoutBelongings::kEmberSlot - 1;
    Click(frmRuneForge().cmdPlace(1));
    ASSERT_TRUE(SlotHolds(TryoutBelongings::kEmberSlot, 0));
    Click(frmRuneForge().cmdCombine);
    ASSERT_TRUE(
        PumpUntil([] { return frmRuneForge().lblCombine.ForeColor() == QColor(255, 0, 0); }));
    EXPECT_TRUE(SlotHolds(TryoutBelongings::kStaffSlot, TryoutBelongings::kStaff));
    EXPECT_TRUE(SlotHolds(TryoutBelongings::kEmberSlot, TryoutBelongings::kEmberStone));
}

}  // namespace
}  // namespace testsupport
