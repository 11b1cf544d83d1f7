// Bow arrows: the flight across the own copy of the map, the hits it reports and the target, and
// the arrow and the line of the shot drawn into the back buffer.
#include "engine/arrows.h"

#include <gtest/gtest.h>

#include "core/maps.h"
#include "core/players.h"
#include "engine/play_area.h"
#include "support/play_fixture.h"

using testsupport::SpellColour;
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

class ArrowDrawing : public testsupport::PlayArea {
protected:
    static constexpr pf::Colour kBackground = pf::Rgb(1, 2, 3);
    static constexpr pf::Colour kBlack = pf::Rgb(0, 0, 0);

    void SetUp() override {
        PlayArea::SetUp();
        FillBackBuffer(kBackground);
    }

    static int Centre(int tile) { return tile * 32 + 16; }
};

// The arrow is the spell sheet's cell at row 25, left column, laid whole on its tile.
TEST_F(ArrowDrawing, TheArrowIsItsSpellSheetCellOnItsTile) {
    const pf::Colour arrow = SpellColour(25, 0);
    for (auto [x, y] : {std::pair{7, 3}, std::pair{0, 0}, std::pair{21, 11}}) {
        FillBackBuffer(kBackground);
        DrawArrow(1, x, y);
        EXPECT_EQ(Count(arrow, x * 32, y * 32, x * 32 + 32, y * 32 + 32), 32 * 32) << x << "," << y;
        EXPECT_EQ(Count(arrow, 0, 0, 704, 384), 32 * 32) << "nothing beside the tile";
    }
}

// A tile outside the play area draws nothing rather than a cut arrow.
TEST_F(ArrowDrawing, AnArrowOffThePlayAreaDrawsNothing) {
    for (auto [x, y] : {std::pair{22, 3}, std::pair{3, 12}, std::pair{-1, 3}, std::pair{3, 200}})
        DrawArrow(1, x, y);
    EXPECT_EQ(Count(kBackground, 0, 0, 704, 384), 704 * 384);
}

// The line runs in black from the middle of the shooter's tile up to the middle of the arrow's,
// leaving out its end point as line drawing does.
TEST_F(ArrowDrawing, TheShotLineJoinsTheShootersTileToTheArrowsInBlack) {
    Players(2).X = 5;
    Players(2).Y = 5;
    DrawShotLine(2, 9, 5);
    for (int x = Centre(5); x < Centre(9); ++x) EXPECT_EQ(At(x, Centre(5)), kBlack) << x;
    EXPECT_EQ(Count(kBlack, 0, 0, 704, 384), Centre(9) - Centre(5)) << "one pixel wide";
    EXPECT_EQ(At(Centre(5) - 1, Centre(5)), kBackground);
    EXPECT_EQ(At(Centre(9), Centre(5)), kBackground);

    FillBackBuffer(kBackground);
    DrawShotLine(2, 5, 1);
    for (int y = Centre(5); y > Centre(1); --y) EXPECT_EQ(At(Centre(5), y), kBlack) << y;
    EXPECT_EQ(Count(kBlack, 0, 0, 704, 384), Centre(5) - Centre(1));
}

// A shot to the map's far edge is cut at the play area's edge, not refused.
TEST_F(ArrowDrawing, AShotLineReachingPastThePlayAreaIsClipped) {
    Players(1).X = 20;
    Players(1).Y = 2;
    DrawShotLine(1, 30, 2);
    EXPECT_EQ(At(703, Centre(2)), kBlack);
    EXPECT_EQ(Count(kBlack, 0, 0, 704, 384), 704 - Centre(20));
}

}  // namespace
