// Bow arrows: the flight across the own copy of the map, the hits it reports and the target.
#include "engine/arrows.h"

#include <gtest/gtest.h>

#include "core/maps.h"
#include "core/players.h"
#include "support/play_fixture.h"

using testsupport::Wire;

namespace {

class ArrowTest : public testsupport::PlayFixture {
protected:
    static std::string NpcHit(long slot) {
        return Wire("ARROWDAMAGENPC", {"1", std::to_string(slot), "1"});
    }
    static std::string PlayerHit(long row) {
        return Wire("ARROWDAMAGEPLAYER", {"1", std::to_string(row), "1"});
    }
    static void PlaceNpc(long slot, std::int16_t number, int x, int y) {
        MapNpcs(slot).NpcNum = number;
        MapNpcs(slot).X = static_cast<std::uint8_t>(x);
        MapNpcs(slot).Y = static_cast<std::uint8_t>(y);
    }
};

TEST_F(ArrowTest, TheArrowStopsAtTheFirstNpcAndTargetsIt) {
    PlaceNpc(4, 12, 14, 6);
    PlaceNpc(5, 12, 16, 6);
    EXPECT_TRUE(FlyArrow(kDirRight, 10, 6));
    EXPECT_EQ(Own().ArrowX, 14);
    EXPECT_EQ(Own().ArrowY, 6);
    EXPECT_NE(Own().ArrowTime, 0);
    EXPECT_EQ(Own().Target, 4);
    EXPECT_EQ(Own().TargetType, 1);
    EXPECT_EQ(Sent(1), std::vector<std::string>{NpcHit(4)});
}

TEST_F(ArrowTest, EveryPlayerOnTheTileIsHitAndTheLastBecomesTheTarget) {
    PlacePlayer(3, 10, 2);
    PlacePlayer(7, 10, 2);
    // Not in use any more, though its last position lies in the way.
    Players(2).X = 10;
    Players(2).Y = 4;
    EXPECT_TRUE(FlyArrow(kDirUp, 10, 6));
    EXPECT_EQ(Own().Target, 7);
    EXPECT_EQ(Own().TargetType, 0);
    EXPECT_EQ(Sent(2), (std::vector<std::string>{PlayerHit(3), PlayerHit(7)}));
}

TEST_F(ArrowTest, TilesThatStopArrowsAndTilesThatDoNot) {
    struct Case {
        const char* name;
        std::uint8_t type;
        bool doorOpen;
        bool stops;
    } cases[] = {{"blocked", kTileBlocked, false, true},
                 {"closed key door", kTileKey, false, true},
                 {"open key door", kTileKey, true, true},
                 {"destroyable", kTileDestroy, false, false}};
    for (const Case& c : cases) {
        CurrentMap.Tile(5, 6).Type = c.type;
        OpenDoors(5, 6) = c.doorOpen ? 1 : 0;
        Own().Target = 9;
        bool stopped = FlyArrow(kDirLeft, 10, 6);
        EXPECT_EQ(stopped, c.stops) << c.name;
        EXPECT_EQ(Own().ArrowX, c.stops ? 5 : 0) << c.name;
        EXPECT_EQ(Own().Target, c.stops ? 0 : 9) << c.name;
    }
    EXPECT_TRUE(Sent().empty());
}

TEST_F(ArrowTest, AnNpcOnABlockedTileIsHitButLeavesNoTarget) {
    CurrentMap.Tile(10, 9).Type = kTileBlocked;
    PlaceNpc(2, 12, 10, 9);
    EXPECT_TRUE(FlyArrow(kDirDown, 10, 6));
    EXPECT_EQ(Own().Target, 0);
    EXPECT_EQ(Sent(1), std::vector<std::string>{NpcHit(2)});
}

TEST_F(ArrowTest, TheFirstCorpseNumberLetsArrowsPassAndTheSecondStopsThem) {
    PlaceNpc(1, 500, 12, 6);
    PlaceNpc(2, 744, 15, 6);
    EXPECT_TRUE(FlyArrow(kDirRight, 10, 6));
    EXPECT_EQ(Own().ArrowX, 15);
    EXPECT_EQ(Sent(1), std::vector<std::string>{NpcHit(2)});
}

TEST_F(ArrowTest, AShotFromTheEdgeOutwardTestsNothingAndKeepsThePreviousArrow) {
    Own().ArrowX = 3;
    Own().ArrowY = 4;
    EXPECT_FALSE(FlyArrow(kDirRight, 21, 6));
    EXPECT_FALSE(FlyArrow(kDirUp, 10, 0));
    EXPECT_EQ(Own().ArrowX, 3);
    EXPECT_EQ(Own().ArrowY, 4);
    EXPECT_NE(Own().ArrowTime, 0);
}

TEST_F(ArrowTest, AFreeFlightRestsOnTheEdgeTile) {
    EXPECT_FALSE(FlyArrow(kDirDown, 10, 6));
    EXPECT_EQ(Own().ArrowY, 11);
    EXPECT_FALSE(FlyArrow(kDirLeft, 10, 6));
    EXPECT_EQ(Own().ArrowX, 0);
}

TEST_F(ArrowTest, AnUnknownDirectionOnlyStampsTheShot) {
    Own().ArrowX = 3;
    EXPECT_FALSE(FlyArrow(4, 10, 6));
    EXPECT_EQ(Own().ArrowX, 3);
    EXPECT_NE(Own().ArrowTime, 0);
}

// A start the server placed off the map tests only the tiles of the way that lie on it.
TEST_F(ArrowTest, AStartOffTheMapNeverReadsOutsideIt) {
    PlaceNpc(1, 12, 5, 3);
    EXPECT_TRUE(FlyArrow(kDirUp, 5, 200));
    EXPECT_EQ(Own().ArrowY, 3);
    EXPECT_FALSE(FlyArrow(kDirDown, 60, 2));
    EXPECT_FALSE(FlyArrow(kDirRight, -40, 2));
    EXPECT_EQ(Own().ArrowX, 21);
    EXPECT_EQ(Sent(1), std::vector<std::string>{NpcHit(1)});
}

}  // namespace
