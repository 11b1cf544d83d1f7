// World actions and map clicks: the searches, the place windows they open and close, the shop of a
// target, and the tools.
#include "engine/world_actions.h"

#include <gtest/gtest.h>

#include "core/content.h"
#include "core/maps.h"
#include "core/players.h"
#include "platform/form.h"
#include "support/play_fixture.h"
#include "windows/frm_backpack.h"
#include "windows/frm_bank.h"
#include "windows/frm_gamble.h"
#include "windows/frm_invest.h"
#include "windows/frm_rocks.h"
#include "windows/frm_rune_forge.h"
#include "windows/frm_shop.h"

using testsupport::ChatLine;
using testsupport::Wire;

namespace {

// Calls the world actions directly and checks three results: which place windows are loaded or
// visible, which chat lines appear, and which messages reach the server. The player stands at
// column 10, row 6, so a test chooses the place by changing that tile and the tools by filling
// inventory slots. Calling a window's accessor, such as frmBank(), loads the window if needed.
// Tests therefore ask pf::IsLoaded first whenever a window may be gone.
class WorldActionTest : public testsupport::PlayFixture {
protected:
    // Changes the tile under the player rather than moving the player. Leaving out data1 resets it
    // to 0, so no value stays behind from an earlier place.
    static void StandOn(std::uint8_t type, std::int32_t data1 = 0) {
        CurrentMap.Tile(10, 6).Type = type;
        CurrentMap.Tile(10, 6).Data1 = data1;
    }
    static void Carry(long slot, long item, std::uint8_t type) {
        Own().Inventory(slot).ItemNum = static_cast<std::int16_t>(item);
        // A slot may hold a number outside the item table on purpose. The type is written only for
        // numbers inside it, so the test does not index past the table itself.
        if (Items.InRange(item)) Items(item).Type = type;
    }
    // Describes the whole chat, not just its last line. A comparison with it also shows that
    // nothing else was said, so loops must clear the chat before each refusal.
    static std::vector<ChatLine> Refusal(const char* text) { return {{text, 12}}; }
};

// The map covers pixels 0 to 703 by 0 to 383, in tiles of 32. The first three clicks fall just
// outside, and -0.5 must not be cut to 0 and taken as column 0. Pixel 703, 383 gives tile 21, 11.
// The fraction 31.9 still belongs to column 0, while 32 is already row 1.
TEST_F(WorldActionTest, ClicksSearchTheTileUnderThePixelOnTheMapOnly) {
    SendSearch(1, 0, 704, 10);
    SendSearch(1, 0, 10, 384);
    SendSearch(1, 0, -0.5f, 10);
    SendSearch(1, 0, 703, 383);
    SendSearchRight(2, 0, 31.9f, 32);
    EXPECT_EQ(Sent(2), (std::vector<std::string>{Wire("search", {"21", "11"}),
                                                 Wire("search_right", {"0", "1"})}));
}

TEST_F(WorldActionTest, BankTogglesItsWindowOnABankTile) {
    StandOn(kTileBank);
    ActionBank();
    ASSERT_TRUE(pf::IsLoaded<forms::frmBank>());
    EXPECT_TRUE(frmBank().Visible());
    // The same action on the same tile now unloads the window instead of just hiding it, and says
    // nothing either time.
    ActionBank();
    EXPECT_FALSE(pf::IsLoaded<forms::frmBank>());
    EXPECT_TRUE(ChatLines().empty());
}

TEST_F(WorldActionTest, BankElsewhereClosesTheOtherWindowsAndItsOwnAndRefuses) {
    frmGamble().Show();
    frmBank().Show();
    ActionBank();
    EXPECT_FALSE(pf::IsLoaded<forms::frmGamble>());
    // The backpack was never opened here. Clearing the other windows must not load one by touching
    // its accessor.
    EXPECT_FALSE(pf::IsLoaded<forms::frmBackpack>());
    EXPECT_FALSE(pf::IsLoaded<forms::frmBank>());
    EXPECT_EQ(ChatLines(), Refusal("No place to bank here..."));
}

TEST_F(WorldActionTest, HiddenWindowsOfTheColumnStayWhenNoneIsShown) {
    StandOn(kTileBank);
    // The accessor alone loads the window without showing it. A hidden window does not set off the
    // clearing, unlike the shown one in the test above.
    frmGamble();
    ActionBank();
    EXPECT_TRUE(pf::IsLoaded<forms::frmGamble>());
    EXPECT_TRUE(frmBank().Visible());
}

TEST_F(WorldActionTest, TheGamesOpenOnAGamesTileAndRefuseElsewhere) {
    struct Case {
        const char* name;
        void (*action)();
        // The accessors return different window types, and pointers to such functions do not
        // convert to one another. Small lambdas give them a common signature.
        pf::Form& (*window)();
        // Kept apart from the accessor, because asking the accessor whether a window is there
        // would load it.
        bool (*loaded)();
        const char* refusal;
        // Gamble and invest take down their own window when refused. Rocks leaves its window open.
        bool closesOwnWindow;
    } cases[] = {
        {"gamble", ActionGamble, []() -> pf::Form& { return frmGamble(); },
         pf::IsLoaded<forms::frmGamble>, "No place to gamble here...", true},
        {"invest", ActionInvest, []() -> pf::Form& { return frmInvest(); },
         pf::IsLoaded<forms::frmInvest>, "No place to invest here...", true},
        {"rocks", ActionRocks, []() -> pf::Form& { return frmRocks(); },
         pf::IsLoaded<forms::frmRocks>, "No place to play rocks here...", false},
    };
    for (const Case& c : cases) {
        StandOn(kTileGamble);
        // Opened anew for each game, so every action has to show that it clears another window.
        frmBackpack().Show();
        c.action();
        EXPECT_FALSE(pf::IsLoaded<forms::frmBackpack>()) << c.name;
        EXPECT_TRUE(c.window().Visible()) << c.name;

        StandOn(kTileNone);
        frmVX().txtDefault.SetText("");
        c.action();
        EXPECT_EQ(ChatLines(), Refusal(c.refusal)) << c.name;
        EXPECT_EQ(c.loaded(), !c.closesOwnWindow) << c.name;
        // Without this guard the accessor would load the closed window again and leave it behind
        // for the next case.
        if (c.loaded()) {
            EXPECT_TRUE(c.window().Visible()) << c.name;
        }
    }
}

TEST_F(WorldActionTest, CombineClearsTheOtherWindowsAndLeavesTheRestToTheServer) {
    StandOn(kTileScripted, 21);
    frmBank().Show();
    // Loaded but not shown, so the test can tell whether an action unloads it. On the scripted
    // tile with 21 it stays, and anywhere else the refusal takes it down.
    frmRuneForge();
    ActionCombine();
    EXPECT_FALSE(pf::IsLoaded<forms::frmBank>());
    EXPECT_TRUE(pf::IsLoaded<forms::frmRuneForge>());
    EXPECT_TRUE(ChatLines().empty());
    StandOn(kTileNone);
    ActionCombine();
    EXPECT_FALSE(pf::IsLoaded<forms::frmRuneForge>());
    EXPECT_EQ(ChatLines(), Refusal("No place to combine here..."));
    // Covers both calls: neither the accepted nor the refused action sends a message of its own.
    EXPECT_TRUE(Sent().empty());
}

TEST_F(WorldActionTest, OnlyTheFirstQuestIsTakenOnItsTile) {
    // The quest text names items 10 and 1 in that order, looked up in the item table. The message
    // to the server begins with the same two numbers.
    Items(10).Name = rt::FixedText("Rope", 20);
    Items(1).Name = rt::FixedText("Lantern", 20);
    // The tile's data picks the quest. Number 2 is met with silence: no chat line, no refusal and
    // no message.
    StandOn(kTileQuests, 2);
    ActionQuest();
    EXPECT_TRUE(ChatLines().empty());
    StandOn(kTileQuests, 1);
    ActionQuest();
    EXPECT_EQ(ChatLines(),
              (std::vector<ChatLine>{{"Once you find what you need, you'll have known you have "
                                      "done the dedd... Please find a Rope and Lantern.",
                                      10}}));
    // The data stays at 1, so it is the type of the tile alone that leads to the refusal.
    StandOn(kTileNone, 1);
    ActionQuest();
    EXPECT_EQ(ChatLines().back(), ChatLine({"No place to accept quests here...", 12}));
    EXPECT_EQ(Sent(1),
              std::vector<std::string>{Wire("PLAYERSENDQUESTITEM",
                                            {"10", "1", "0", "0", "0", "1", "0", "0", "0", "1"})});
}

// Two calls, one message: the refused one sends nothing. The last two fields are the player's
// column and row.
TEST_F(WorldActionTest, BindOnlyOnABindPoint) {
    ActionBind();
    StandOn(kTileBind);
    ActionBind();
    EXPECT_EQ(ChatLines(),
              (std::vector<ChatLine>{{"Nowhere to be bound.", 12}, {"You have been bound.", 11}}));
    EXPECT_EQ(Sent(1), std::vector<std::string>{Wire("PLAYERBIND", {"1", "10", "6"})});
}

// Target type 1 stands for an NPC and is refused even with a target set. Type 0 with target 0
// counts as no target. Neither refusal may load the shop window.
TEST_F(WorldActionTest, AShopOpensOnlyForAPlayerTargetBeforeTheAnswer) {
    Own().TargetType = 1;
    Own().Target = 3;
    ActionShop();
    Own().TargetType = 0;
    Own().Target = 0;
    ActionShop();
    EXPECT_EQ(ChatLines(), (std::vector<ChatLine>{{"You cannot trade with NPC's.", 12},
                                                  {"You don't have a valid target!", 12}}));
    EXPECT_FALSE(pf::IsLoaded<forms::frmShop>());

    Own().Target = 3;
    ActionShop();
    ASSERT_TRUE(pf::IsLoaded<forms::frmShop>());
    EXPECT_TRUE(frmShop().Visible());
    // The window and its timer are already running although only the request has gone out.
    EXPECT_TRUE(frmShop().tmrPic.Enabled());
    EXPECT_EQ(Sent(1), std::vector<std::string>{Wire("PLAYERGETSHOP", {"1"})});
}

TEST_F(WorldActionTest, EachToolActionUsesTheFirstToolOfItsKind) {
    struct Case {
        void (*action)();
        std::uint8_t type;
        const char* refusal;
    } cases[] = {{ActionMine, 29, "Cannot find required mining tool..."},
                 {ActionFish, 32, "Cannot find required fishing tool..."},
                 {ActionPickpocket, 33, "Cannot find required pickpocket tool..."},
                 {ActionFarm, 35, "Cannot find required farming tool..."},
                 {ActionSmith, 36, "Cannot find required smithing tool..."},
                 {ActionDig, 42, "Cannot find required digging tool..."}};
    std::vector<std::string> expected;
    for (const Case& c : cases) {
        frmVX().txtDefault.SetText("");
        // Tools from the previous round are still in the slots and would hide the refusal expected
        // next.
        for (long slot = 1; slot <= InventorySlots; ++slot) Own().Inventory(slot).ItemNum = 0;
        c.action();
        EXPECT_EQ(ChatLines(), Refusal(c.refusal)) << int{c.type};

        // Slots holding no item of the table are passed over.
        Carry(2, 1501, 0);
        Carry(4, 0, 0);
        // Slot 9 is filled before slot 6, and slot 6 gets the higher item number: for mining, 129
        // and 229. The action must still pick slot 6, so the lowest slot decides, not the item
        // number or the order of filling. The message carries the slot, not the item.
        Carry(9, 100 + c.type, c.type);
        Carry(6, 200 + c.type, c.type);
        c.action();
        expected.push_back(Wire("USEITEM", {"6"}));
    }
    // One message is expected for each tool, in the order of the cases, so a message sent by a
    // refused action would show up here.
    EXPECT_EQ(Sent(expected.size()), expected);
}

// Without a tool the ground stays at 0, and with one it becomes 67. A tile that already has a
// Mask2, here 12, keeps it even though the tool is carried.
TEST_F(WorldActionTest, DiggingMarksBareGroundOnlyWhenThereIsATool) {
    ActionDig();
    EXPECT_EQ(CurrentMap.Tile(10, 6).Mask2, 0);
    Carry(3, 50, 42);
    ActionDig();
    EXPECT_EQ(CurrentMap.Tile(10, 6).Mask2, 67);
    CurrentMap.Tile(10, 6).Mask2 = 12;
    ActionDig();
    EXPECT_EQ(CurrentMap.Tile(10, 6).Mask2, 12);
}

TEST_F(WorldActionTest, AStandingPlaceOffTheMapIsNoPlace) {
    // The columns of the map end at 21, so 30 has no tile. The actions must answer as for a wrong
    // place instead of reading one.
    Own().X = 30;
    ActionBind();
    ActionDig();
    EXPECT_EQ(ChatLines(), (std::vector<ChatLine>{{"Nowhere to be bound.", 12},
                                                  {"Cannot find required digging tool...", 12}}));
}

}  // namespace
