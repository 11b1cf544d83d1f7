// Item requests whose sending also changes a window, on the wire and in the windows.
#include "windows/item_requests.h"

#include <gtest/gtest.h>

#include "core/content.h"
#include "core/players.h"
#include "engine/movement.h"
#include "engine/weather.h"
#include "platform/msgbox.h"
#include "platform/program.h"
#include "support/link_fixture.h"
#include "support/world_messages_fixture.h"
#include "windows/frm_backpack.h"
#include "windows/frm_vx.h"
#include "windows/inventory_panel.h"

namespace {

// Checks four request builders both for the exact text they put on the wire and for what they
// change locally. Withdrawals refill the game window's inventory list, a drop can hide the
// backpack window, and a tile request can set Swimming. Events posted before a call run inside the
// send's yield, which pins the order: drops and tile requests act before sending, withdrawals
// refresh after it. Repeating the calls with the link down shows that the local part does not
// depend on delivery.
const std::string& S = testsupport::kSep;
const std::string& E = testsupport::kEnd;

class TradeMessages : public testsupport::LinkFixture {};

TEST_F(TradeMessages, GoldenBytes) {
    ExpectGoldenMessages({
        {"bank item out", [] { SendRequestWithdrawBankItem(45, 2); },
         "REQUESTWITHDRAWBANKITEM" + S + "45" + S + "2" + S + E},
        {"backpack item out", [] { SendRequestWithdrawBackpackItem(47, 1); },
         "REQUESTWITHDRAWBACKPACKITEM" + S + "47" + S + "1" + S + E},
    });
}

// The withdrawals rebuild the inventory display after sending, whether or not the link is up.
class WithdrawRefresh : public TradeMessages {
protected:
    void SetUp() override {
        TradeMessages::SetUp();
        OwnIndex = 2;
        Items(9).Name = "Apple";
        Items(9).Type = kItemPotionAddHp;
        Players(2).Inventory(1) = InvSlot{9, 1, 1};
        // Row 30 lies past the list's 25 rows, so a refresh has to pull the selection back. With
        // the list cleared as well, neither check can pass on old state.
        SelectedInvIndex = 30;
        frmVX().lstInv.Clear();
    }

    // Compares the whole row text, so only an Apple shown under slot number 1 counts.
    static bool ListsApple() {
        forms::frmVX& vx = frmVX();
        for (long row = 0; row < vx.lstInv.ListCount(); ++row) {
            if (vx.lstInv.List(row) == "1: Apple") return true;
        }
        return false;
    }
};

TEST_F(WithdrawRefresh, RunsWithTheLinkDown) {
    const std::function<void()> withdrawals[] = {[] { SendRequestWithdrawBankItem(9, 2); },
                                                 [] { SendRequestWithdrawBackpackItem(9, 1); }};
    Disconnect();
    for (const auto& withdraw : withdrawals) {
        // Emptied and reset for each withdrawal, so the second cannot pass on what the first left
        // behind.
        frmVX().lstInv.Clear();
        SelectedInvIndex = 30;
        withdraw();
        // One slot is filled here, yet 25 rows are expected: empty slots get rows too. Rows count
        // from 0, so selection 30 ends at 24, the last one.
        EXPECT_EQ(frmVX().lstInv.ListCount(), 25);
        EXPECT_TRUE(ListsApple());
        EXPECT_EQ(SelectedInvIndex, 24);
    }
}

TEST_F(WithdrawRefresh, ShowsAnUpdateHandledDuringTheSendsYield) {
    // Sending yields once; a handler posted now runs inside that yield, as a server update would.
    Players(2).Inventory(1) = InvSlot{};
    // The slot is empty until this handler runs, so a list rebuilt before the send would miss the
    // Apple.
    pf::PostEvent([] { Players(2).Inventory(1) = InvSlot{9, 1, 1}; });
    SendRequestWithdrawBankItem(9, 2);
    EXPECT_TRUE(ListsApple());
}

using WorldMessages = testsupport::WorldMessagesFixture;

TEST_F(WorldMessages, GoldenBytes) {
    ExpectGoldenMessages({
        {"drop", [] { SendMapDropItem(4, 250); }, "MAPDROPITEM" + S + "4" + S + "250" + S + E},
        {"a drop is not validated", [] { SendMapDropItem(0, -5); },
         "MAPDROPITEM" + S + "0" + S + "-5" + S + E},
        {"scripted tile", [] { SendRequestTile(5); }, "REQUESTTILE" + S + "5" + S + E},
    });
}

TEST_F(WorldMessages, DroppingABackpackHidesTheShownBackpackWindow) {
    struct Case {
        const char* what;
        std::uint8_t type;
        bool shown;
        bool shownAfter;
    } cases[] = {
        {"a backpack while the window is shown", kItemBackpack, true, false},
        {"another item while the window is shown", kItemPotionAddHp, true, true},
        {"a backpack while the window is hidden", kItemBackpack, false, false},
    };
    Items(17).Type = 0;
    // The drop names slot 4, not an item, so the type is found through the slot: slot 4 holds item
    // 17, whose type each case sets.
    Players(3).Inventory(4).ItemNum = 17;
    for (const Case& c : cases) {
        Items(17).Type = c.type;
        if (c.shown) frmBackpack().Show();
        SendMapDropItem(4, 1);
        // Asking whether the window is loaded comes first, so an unloaded one counts as not shown
        // without calling frmBackpack().
        EXPECT_EQ(pf::IsLoaded<forms::frmBackpack>() && frmBackpack().Visible(), c.shownAfter)
            << c.what;
        // Only hidden: the server's next "openbackpack" shows the same window again.
        if (c.shown) {
            EXPECT_TRUE(pf::IsLoaded<forms::frmBackpack>()) << c.what;
        }
        // The second case leaves the window shown, while the third needs it hidden from the start.
        if (pf::IsLoaded<forms::frmBackpack>()) frmBackpack().Hide();
    }
    std::string drop = "MAPDROPITEM" + S + "4" + S + "1" + S + E;
    // All three cases send the same text, so neither the item's type nor the window's state
    // reaches the wire.
    EXPECT_EQ(SentMessages(3), std::vector<std::string>(3, drop));
}

// Sending yields once; a handler posted beforehand runs inside that yield and sees what the
// builder did before it sent.
TEST_F(WorldMessages, SideEffectsComeBeforeTheSendsYield) {
    Items(17).Type = kItemBackpack;
    Players(3).Inventory(4).ItemNum = 17;
    frmBackpack().Show();
    // Starts at the value the test rejects, so a handler that never ran would fail the check too.
    bool backpackShown = true;
    pf::PostEvent([&] { backpackShown = frmBackpack().Visible(); });
    SendMapDropItem(4, 1);
    EXPECT_FALSE(backpackShown);

    Swimming = false;
    bool swimming = false;
    pf::PostEvent([&] { swimming = Swimming; });
    SendRequestTile(5);
    EXPECT_TRUE(swimming);
}

TEST_F(WorldMessages, DroppingWithTheLinkDownStillHidesTheBackpack) {
    Disconnect();
    Items(17).Type = kItemBackpack;
    Players(3).Inventory(4).ItemNum = 17;
    frmBackpack().Show();
    SendMapDropItem(4, 1);
    EXPECT_FALSE(frmBackpack().Visible());
}

TEST_F(WorldMessages, WaterTilesSetSwimmingEvenWithTheLinkDown) {
    struct Case {
        std::int32_t script;
        // Only script 5 sets the flag; its neighbours 4 and 6 would expose a range test in place
        // of an exact match.
        bool swimming;
    } cases[] = {{5, true}, {4, false}, {6, false}, {0, false}};
    Disconnect();
    for (const Case& c : cases) {
        // Script 5 leaves the flag true, which would fail the cases after it without this reset.
        Swimming = false;
        SendRequestTile(c.script);
        EXPECT_EQ(Swimming, c.swimming) << c.script;
    }
    // Other scripts leave the flag as it stands.
    Swimming = true;
    SendRequestTile(3);
    EXPECT_TRUE(Swimming);
}

}  // namespace
