// The try-out world's gold: what the games' reports do to it and how it reaches the program.
#include "tryout/tryout_world.h"

#include <gtest/gtest.h>

namespace testsupport {
namespace {

TEST(TryoutWorld, GamesSettleTheGoldAndIgnoreStakesNotCarried) {
    struct Case {
        const char* what;
        std::int32_t before;
        long long winnings;
        long long stake;
        std::int32_t after;
    } cases[] = {
        {"a lost spin", 1000, 0, 10, 990},
        {"a won spin", 1000, 450, 10, 1440},
        {"all the gold", 1000, 0, 1000, 0},
        {"more than carried", 1000, 0, 1001, 1000},
        {"no stake", 1000, 50, 0, 1000},
        {"negative winnings", 1000, -5, 10, 1000},
        {"past the 32-bit figure", 2147483000, 2000, 10, 2147483647},
    };
    for (const Case& c : cases) {
        TryoutWorld world;
        world.gold = c.before;
        world.SettleGame(c.winnings, c.stake);
        EXPECT_EQ(world.gold, c.after) << c.what;
    }
    TryoutWorld world;
    world.gold = 75;
    EXPECT_EQ(world.GoldUpdate(), ScriptedServer::Frame("playerinvupdate", {"5", "10", "75", "0"}));
    const std::string sep(1, ScriptedServer::kSep);
    const std::string goldSlot = sep + "10" + sep + "75" + sep + "0" + sep;
    EXPECT_NE(world.PlayerInv().find(goldSlot), std::string::npos);
    EXPECT_EQ(TryoutWorld::MakeMap().Tile(TryoutWorld::kGamesX, TryoutWorld::kGamesY).Type,
              kTileGamble);
}

// The shop keeper's Deal: the coins leave the gold and the item joins the belongings, or nothing
// changes when the coins or the offer are missing.
TEST(TryoutWorld, TheShopSellsForCoinsAndRefusesWhatCannotBePaid) {
    struct Case {
        const char* what;
        long offer;
        std::int32_t gold;
        std::int32_t goldAfter;
        long herbsAfter;
        long staffSlot;
    } cases[] = {
        {"a herb", 1, 1000, 985, 4, 0},
        {"the staff, into the first empty slot", 2, 1000, 750, 3, 3},
        {"the staff without the coins", 2, 249, 249, 3, 0},
        {"no such offer", 3, 1000, 1000, 3, 0},
    };
    for (const Case& c : cases) {
        TryoutWorld world;
        world.gold = c.gold;
        std::string frames = world.BuyFromShop(c.offer);
        EXPECT_EQ(world.gold, c.goldAfter) << c.what;
        EXPECT_EQ(world.belongings.Slot(TryoutBelongings::kHerbSlot).value, c.herbsAfter) << c.what;
        if (c.staffSlot) {
            EXPECT_EQ(world.belongings.Slot(c.staffSlot).item, TryoutBelongings::kStaff) << c.what;
        }
        EXPECT_EQ(frames.find("playerinvupdate") != std::string::npos, c.goldAfter != c.gold)
            << c.what;
    }
}

// The figures drawn on the meadow carry the name the fight and the looks give them.
TEST(TryoutWorld, EveryFigureOnTheMeadowIsAWolf) {
    Map map = TryoutWorld::MakeMap();
    for (long slot : {1L, 2L}) EXPECT_EQ(map.Npc(slot), 1) << "slot " << slot;
}

}  // namespace
}  // namespace testsupport
