// The try-out character's belongings: what the world answers to using, wearing, dropping,
// selling and casting, so the panels have something to act on.
#include "tryout/tryout_belongings.h"

#include <gtest/gtest.h>

#include "tryout/scripted_server.h"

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
    EXPECT_TRUE(
        Has(world.Answer("useitem", {"2"}, gold, coins), "playerinvupdate", {"2", "2", "2", "1"}));

    // Dropping the worn staff empties its slot and takes it off.
    std::string dropped = world.Answer("mapdropitem", {"1", "1"}, gold, coins);
    EXPECT_TRUE(Has(dropped, "playerinvupdate", {"1", "0", "0", "0"}));
    EXPECT_EQ(world.WeaponSlot(), 0);

    // Selling pays into the gold; dropping gold takes from it.
    world.Answer("sellitem", {"4"}, gold, coins);
    EXPECT_EQ(coins, 105);
    EXPECT_EQ(world.Slot(4).item, 0);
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

}  // namespace
}  // namespace testsupport
