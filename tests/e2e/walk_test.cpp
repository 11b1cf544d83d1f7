// A road's walk to a place, with the real program on a virtual screen against the try-out world:
// it ends on the place's tile as the world has the player, even when the game reads a key's
// release late and walks on past the place meanwhile, as it does on a slow machine.
#include <gtest/gtest.h>

#include "e2e/road_fixture.h"
#include "tryout/tryout_storage.h"

namespace {

using namespace e2e;
using testsupport::TryoutStorage;

class WalkRoad : public Road {};

TEST_F(WalkRoad, AWalkEndsOnItsTileWhenTheGameReadsTheReleaseLate) {
    std::string game = PlayAsWren();
    ASSERT_FALSE(game.empty());
    // The first release comes only once the game has walked the player two tiles past the bank.
    screen_.HoldBackNextRelease([&] { return server_.Where().x <= TryoutStorage::kBankX - 2; });
    ASSERT_TRUE(WalkTo(game, TryoutStorage::kBankX, TryoutStorage::kBankY, "the bank"));
    // The bank opens only to a player on its tile.
    screen_.Type(game, "/bank");
    screen_.Key(game, "Return");
    EXPECT_FALSE(screen_.FindWindow("Brindlewood Bank").empty()) << "no bank window";
}

}  // namespace
