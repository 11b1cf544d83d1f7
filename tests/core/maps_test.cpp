// The map records, the open doors and the tile type and map kind tables.
#include "core/maps.h"

#include <gtest/gtest.h>

#include <functional>

#include "platform/runtime.h"

namespace {

// Checks the shared map records, the door grid and the tile and map kind tables for range errors,
// addressing, copying and captions. ErrorNumberOf gives the number of a raised rt::Error, or 0
// when the call went through. Failed writes are followed by a comparison with a default record, so
// the tests also show that a refused access leaves the data as it was.
int ErrorNumberOf(const std::function<void()>& call) {
    try {
        call();
    } catch (const rt::Error& error) {
        return error.Number();
    }
    return 0;
}

TEST(ClearOpenDoors, LeavesEveryCellZeroIncludingTheCorners) {
    // The grid is filled with ones first, because clearing a grid that is already zero would prove
    // nothing.
    for (long y = 0; y < MapHeight; ++y) {
        for (long x = 0; x < MapWidth; ++x) OpenDoors(x, y) = 1;
    }
    ClearOpenDoors();
    // The four corners and one inner cell are named singly so that a failure shows its place; the
    // comparison below then covers the whole grid.
    for (auto [x, y] : {std::pair{0L, 0L}, {21L, 0L}, {0L, 11L}, {21L, 11L}, {7L, 5L}}) {
        EXPECT_EQ(OpenDoors(x, y), 0) << x << "," << y;
    }
    EXPECT_EQ(OpenDoors, MapGrid<std::uint8_t>{});
}

TEST(MapRecords, CellsAndSlotsOutsideTheirRangeRaiseSubscriptAndChangeNothing) {
    // The first four cells cross one edge each, so a missing check on a single side is caught; the
    // last crosses two edges at once.
    const std::pair<long, long> outside[] = {{-1, 0}, {22, 0}, {0, -1}, {0, 12}, {22, 12}};
    // Plain variables, not a structured binding: clang 14 cannot capture one in a lambda.
    for (const auto& cell : outside) {
        const long x = cell.first;
        const long y = cell.second;
        SCOPED_TRACE(::testing::Message() << x << "," << y);
        EXPECT_EQ(ErrorNumberOf([&] { CurrentMap.Tile(x, y).Type = 1; }), rt::kSubscript);
        EXPECT_EQ(ErrorNumberOf([&] { OpenDoors(x, y) = 1; }), rt::kSubscript);
    }
    EXPECT_EQ(CurrentMap, Map{});
    EXPECT_EQ(OpenDoors, MapGrid<std::uint8_t>{});

    // Slots run from 1 to 20, so 0 is refused even though the grid coordinates above start there.
    for (long slot : {0L, 21L}) {
        SCOPED_TRACE(slot);
        EXPECT_EQ(ErrorNumberOf([&] { MapItems(slot).ItemNum = 1; }), rt::kSubscript);
        EXPECT_EQ(ErrorNumberOf([&] { StagingMapItems(slot).ItemNum = 1; }), rt::kSubscript);
        EXPECT_EQ(ErrorNumberOf([&] { MapNpcs(slot).NpcNum = 1; }), rt::kSubscript);
        EXPECT_EQ(ErrorNumberOf([&] { StagingMapNpcs(slot).NpcNum = 1; }), rt::kSubscript);
        EXPECT_EQ(ErrorNumberOf([&] { CurrentMap.Npc(slot) = 1; }), rt::kSubscript);
    }
    // The valid writes come last, since they alter CurrentMap and would break the comparison with
    // a blank map above.
    EXPECT_EQ(ErrorNumberOf([] { CurrentMap.Tile(21, 11).Type = 1; }), 0);
    EXPECT_EQ(ErrorNumberOf([] { MapNpcs(20).NpcNum = 1; }), 0);
}

TEST(MapRecords, TileAddressesColumnFirst) {
    // Both (3, 7) and (7, 3) lie inside the grid, so swapped coordinates raise no error and only
    // reach the wrong tile.
    CurrentMap.Tile(3, 7).Ground = 13;
    EXPECT_EQ(CurrentMap.Tile(7, 3).Ground, 0);
    EXPECT_EQ(CurrentMap.Tile(3, 7).Ground, 13);
}

TEST(MapRecords, CopyingAMapCopiesItsTilesAndNpcsWhole) {
    CurrentMap.Name = rt::FixedText("Harbour", kNameLength);
    CurrentMap.Tile(21, 11).Data4 = -5;
    CurrentMap.Npc(20) = 744;
    StagingMap = CurrentMap;
    // Changing one side after the copy shows that the two maps share no storage: CurrentMap must
    // keep -5, 744 and its name.
    StagingMap.Tile(21, 11).Data4 = 99;
    StagingMap.Npc(20) = 1;
    StagingMap.Name[0] = 'X';
    EXPECT_EQ(CurrentMap.Tile(21, 11).Data4, -5);
    EXPECT_EQ(CurrentMap.Npc(20), 744);
    EXPECT_EQ(rt::Trim(CurrentMap.Name), "Harbour");
    // Copies back the other way, now that the two records differ.
    CurrentMap = StagingMap;
    EXPECT_EQ(CurrentMap, StagingMap);
}

TEST(TileTypes, CaptionsOverlaysAndColoursByNumber) {
    struct Case {
        long type;
        const char* caption;
        const char* overlay;
        int colour;
    };
    // Numbers without a caption are still valid. Types 12 and 17 have just an overlay and a
    // colour, and 19 has neither text. Type 17 and kTileSign share the overlay "SIGN" but differ
    // in colour, 3 against 14, so the overlay does not identify the type.
    const Case cases[] = {
        {kTileNone, "", "", 0},
        {kTileBlocked, "Blocked", "B", 12},
        {kTileWarp, "Warp", "W", 9},
        {kTileKey, "Key", "KEY", 15},
        {kTileFarm, "Farm", "FARM", 3},
        {12, "", "L", 3},
        {17, "", "SIGN", 3},
        {19, "", "", 0},
        {kTileDestroy, "Destroy", "DEST", 4},
        {kTileSign, "Sign", "SIGN", 14},
        {kTileScripted, "Scripted", "Sc", 10},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        EXPECT_EQ(kTileTypes(c.type).caption, c.caption);
        EXPECT_EQ(kTileTypes(c.type).overlay, c.overlay);
        EXPECT_EQ(kTileTypes(c.type).colour, c.colour);
    }
    // The last type is 27, so 28 is the first number that raises.
    EXPECT_EQ(kTileTypes.Last(), 27);
    EXPECT_EQ(ErrorNumberOf([] { kTileTypes(28); }), rt::kSubscript);
}

TEST(MapKinds, CaptionsByMoral) {
    EXPECT_EQ(kMoralCaptions(kMoralNone), "None");
    EXPECT_EQ(kMoralCaptions(kMoralSafeZone), "Safe Zone");
    EXPECT_EQ(kMoralCaptions(kMoralInside), "Inside");
    EXPECT_EQ(kMoralCaptions(kMoralCombat), "Combat");
    EXPECT_EQ(kMoralCaptions(kMoralSpells), "Spells");
    // An unknown map kind raises an error and does not fall back to an empty caption.
    EXPECT_EQ(ErrorNumberOf([] { kMoralCaptions(11); }), rt::kSubscript);
}

}  // namespace
