// The try-out character's belongings: what the world answers to using, wearing, dropping,
// selling and casting, so the panels have something to act on.
#include "tryout/tryout_belongings.h"

#include <gtest/gtest.h>

#include <functional>

#include "core/trade_messages.h"
#include "core/world_messages.h"
#include "support/tryout_play.h"
#include "tryout/scripted_server.h"
#include "windows/frm_drop.h"
#include "windows/inventory_panel.h"

namespace testsupport {
namespace {

bool Has(const std::string& frames, const std::string& name,
         const std::vector<std::string>& fields) {
    return frames.find(ScriptedServer::Frame(name, fields)) != std::string::npos;
}

TEST(TryoutBelongings, AnswersTheInventoryAndSpellBookCommands) {
    TryoutBelongings world;
    const long gold = 5;
    std::int32_t coins = 100;
    EXPECT_EQ(world.WeaponSlot(), TryoutBelongings::kStaffSlot);

    // Using the staff takes it off, and again wields it.
    std::string off = world.Answer("useitem", {"1"}, gold, coins);
    EXPECT_EQ(world.WeaponSlot(), 0);
    EXPECT_NE(off.find("playerworneq"), std::string::npos);
    world.Answer("useitem", {"1"}, gold, coins);
    EXPECT_EQ(world.WeaponSlot(), 1);

    // A herb is eaten one at a time.
    EXPECT_TRUE(Has(world.Answer("useitem", {"2"}, gold, coins), "playerinvupdate",
                    {"2", std::to_string(TryoutBelongings::kHerb), "2", "1"}));

    // Dropping the worn staff empties its slot and takes it off.
    std::string dropped = world.Answer("mapdropitem", {"1", "1"}, gold, coins);
    EXPECT_TRUE(Has(dropped, "playerinvupdate", {"1", "0", "0", "0"}));
    EXPECT_EQ(world.WeaponSlot(), 0);

    // Selling pays into the gold; dropping gold takes from it.
    world.Answer("sellitem", {"4"}, gold, coins);
    EXPECT_EQ(coins, 105);
    EXPECT_EQ(world.Slot(4).value, 49);
    world.Answer("mapdropitem", {"5", "30"}, gold, coins);
    EXPECT_EQ(coins, 75);
    world.Answer("mapdropitem", {"5", "300"}, gold, coins);
    EXPECT_EQ(coins, 75) << "more than carried";

    // Spells sit in slots 1 and 3; forgetting one sends the list again.
    EXPECT_NE(world.Answer("cast", {"3", "2"}, gold, coins).find("Frost Ring"), std::string::npos);
    EXPECT_NE(world.Answer("cast", {"2", "0"}, gold, coins).find("no spell"), std::string::npos);
    std::string forgotten = world.Answer("forgetspell", {"1"}, gold, coins);
    EXPECT_EQ(world.SpellIn(1), 0);
    EXPECT_EQ(forgotten.rfind("spells", 0), 0u);
    EXPECT_TRUE(TryoutBelongings::Handles("giveitem"));
    EXPECT_FALSE(TryoutBelongings::Handles("attack"));
}

using TryoutBelongingsRound = TryoutPlay;

// Every change of the carried gold reaches the program's gold slot, so the slot machine and the
// caravans read the figure the server holds. The server's own figure is its count of the coins,
// which it answers after the change's messages.
TEST_F(TryoutBelongingsRound, TheGoldSlotHoldsTheServersFigureAfterEveryChange) {
    SendRequestWithdrawBankGold(100);
    ASSERT_TRUE(PumpUntil([] { return ValueIn(TryoutWorld::kGoldSlot) == 100; }));
    // Coins dropped through the drop window, as a player does: the typed amount with Drop, or the
    // whole stack with Drop All; the window asks first.
    auto dropCoins = [](const char* typed, const std::string& question) {
        SelectedInvIndex = TryoutWorld::kGoldSlot - 1;
        forms::frmDrop& drop = frmDrop();
        drop.Show();
        ExpectBox(question, pf::Answer::Yes);
        if (typed) drop.GoldAmmount.SetText(typed);
        Click(typed ? drop.cmdOk : drop.Command1);
        Click(drop.cmdCancel);
    };
    struct Case {
        const char* what;
        std::function<void()> play;
        const char* said;
        long gold;
    };
    const Case cases[] = {
        {"a drop of coins", [&] { dropCoins("10", "Are you sure you want to drop 10 Gold?"); },
         "You drop 10 coins in the grass.", 90},
        {"a sale through SELL",
         [] {
             SelectedInvIndex = TryoutBelongings::kArrowSlot - 1;
             ExpectBox("Are you sure you wish to sell?", pf::Answer::Yes);
             Click(frmVX().lblSellItem);
         },
         "You sell the Arrows for 5 coins.", 95},
        {"a drop of every coin, which empties the slot",
         [&] { dropCoins(nullptr, "Are you sure you want to drop 95 Gold?"); },
         "You drop 95 coins in the grass.", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        c.play();
        ASSERT_TRUE(ChatSays(c.said));
        SendUseItem(TryoutWorld::kGoldSlot);
        ASSERT_TRUE(ChatSays("You count " + std::to_string(c.gold) + " coins."))
            << "the server holds another figure";
        EXPECT_EQ(ItemIn(TryoutWorld::kGoldSlot), c.gold > 0 ? TryoutWorld::kGoldItem : 0);
        EXPECT_EQ(ValueIn(TryoutWorld::kGoldSlot), c.gold);
    }
}

// SELL sells one item for one item's price: of a stack one goes and the rest stay for the later
// steps of the try-out (the herbs for the combine and the quest board); a single item empties its
// slot. The sales follow one another, so the gold grows by one price each time.
TEST_F(TryoutBelongingsRound, SellTakesOneItemOfAStackForOneItemsPrice) {
    struct Case {
        long slot;
        const char* said;
        long item;
        long left;
    };
    const Case cases[] = {
        {TryoutBelongings::kHerbSlot, "You sell the Meadow Herb for 5 coins.",
         TryoutBelongings::kHerb, 2},
        {TryoutBelongings::kArrowSlot, "You sell the Arrows for 5 coins.",
         TryoutBelongings::kArrows, 49},
        {TryoutBelongings::kBackpackSlot, "You sell the Leather Backpack for 5 coins.", 0, 0},
    };
    long gold = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.said);
        SelectedInvIndex = c.slot - 1;
        ExpectBox("Are you sure you wish to sell?", pf::Answer::Yes);
        Click(frmVX().lblSellItem);
        ASSERT_TRUE(ChatSays(c.said));
        gold += 5;
        ASSERT_TRUE(PumpUntil([&] { return ValueIn(TryoutWorld::kGoldSlot) == gold; }));
        EXPECT_EQ(ItemIn(c.slot), c.item);
        EXPECT_EQ(ValueIn(c.slot), c.left);
    }
}

}  // namespace
}  // namespace testsupport
