// Drawing the map: the lower layers with their animation and doors, items by amount, the upper
// layers and the combat shade.
#include "engine/map_drawing.h"

#include <gtest/gtest.h>

#include "core/content.h"
#include "core/maps.h"
#include "engine/play_area.h"

using testsupport::ItemColour;
using testsupport::kHollowTile;
using testsupport::SpellColour;
using testsupport::TileColour;

namespace {

// PlayArea writes the generated sheets, makes their folder the program folder and then loads the
// surfaces, so a tile, item or spell picture has a known colour. The tests set the map, item and
// animation globals, call one drawing function and read the back buffer's pixels.
class MapDrawing : public testsupport::PlayArea {};

// The cell covers pixels 128 to 159 across and 96 to 127 down, so its centre is (144, 112) and its
// corner point (130, 98).
constexpr int kX = 4;
constexpr int kY = 3;
// The centre and a corner of the test cell.
constexpr int kCentreX = kX * 32 + 16;
constexpr int kCentreY = kY * 32 + 16;
// Two pixels inside the cell, where the hollow tile is black while its centre is coloured. Reading
// both points tells an opaque copy from a keyed one.
constexpr int kCornerX = kX * 32 + 2;
constexpr int kCornerY = kY * 32 + 2;

}  // namespace

TEST_F(MapDrawing, CellWithAllLayersZeroShowsTileZero) {
    // A colour no expected picture has, so a cell that was not painted would show it.
    FillBackBuffer(pf::Rgb(1, 2, 3));
    DrawTile(kX, kY);
    EXPECT_EQ(At(kCentreX, kCentreY), TileColour(0));
    EXPECT_EQ(At(kCornerX, kCornerY), TileColour(0));
}

TEST_F(MapDrawing, GroundIsCopiedOpaqueAndTheMasksKeyed) {
    FillBackBuffer(pf::Rgb(1, 2, 3));
    CurrentMap.Tile(kX, kY).Ground = kHollowTile;
    DrawTile(kX, kY);
    EXPECT_EQ(At(kCornerX, kCornerY), pf::Rgb(0, 0, 0)) << "the ground replaces what lay there";

    CurrentMap.Tile(kX, kY).Ground = 1;
    // With the mask's black skipped, ground tile 1 shows at the corner and the mask's own colour
    // at the centre.
    CurrentMap.Tile(kX, kY).Mask = kHollowTile;
    DrawTile(kX, kY);
    EXPECT_EQ(At(kCornerX, kCornerY), TileColour(1)) << "black of the mask is transparent";
    EXPECT_EQ(At(kCentreX, kCentreY), TileColour(kHollowTile));
}

// `shown` is the tile whose colour must end up at the centre, the topmost one drawn there. An open
// door takes away the mask but not its animation: mask 2 with animation 4 gives 1 in frame 0 and 4
// in frame 1.
TEST_F(MapDrawing, LowerLayersByFrameAndDoor) {
    struct Case {
        const char* what;
        Tile tile;
        std::uint8_t frame;
        bool doorOpen;
        int shown;
    };
    auto tile = [](std::int16_t mask, std::int16_t anim, std::int16_t mask2, std::int16_t m2anim) {
        Tile t;
        t.Ground = 1;
        t.Mask = mask;
        t.Anim = anim;
        t.Mask2 = mask2;
        t.M2Anim = m2anim;
        return t;
    };
    const Case cases[] = {
        {"ground alone", tile(0, 0, 0, 0), 0, false, 1},
        {"mask over ground", tile(2, 0, 0, 0), 0, false, 2},
        {"second mask over mask", tile(2, 0, 3, 0), 0, false, 3},
        {"animation hidden in frame 0", tile(2, 4, 0, 0), 0, false, 2},
        {"animation replaces mask in frame 1", tile(2, 4, 0, 0), 1, false, 4},
        {"open door hides the mask", tile(2, 0, 0, 0), 0, true, 1},
        {"open door shows the second mask", tile(2, 0, 3, 0), 0, true, 3},
        {"open door still animates", tile(2, 4, 0, 0), 1, true, 4},
        {"second animation in frame 1", tile(0, 0, 3, 5), 1, false, 5},
        {"second mask in frame 0", tile(0, 0, 3, 5), 0, false, 3},
    };
    for (const Case& c : cases) {
        // Cell, frame and door are all set anew for each row, so nothing carries over from the row
        // before.
        CurrentMap.Tile(kX, kY) = c.tile;
        TileAnimFrame = c.frame;
        OpenDoors(kX, kY) = c.doorOpen ? 1 : 0;
        DrawTile(kX, kY);
        EXPECT_EQ(At(kCentreX, kCentreY), TileColour(c.shown)) << c.what;
    }
}

TEST_F(MapDrawing, UpperLayersInOrderAndTheirAnimationAlone) {
    struct Case {
        const char* what;
        std::int16_t fringe, fAnim, f2Anim, fringe2;
        std::uint8_t frame;
        int shown;
    };
    const Case cases[] = {
        {"fringe", 2, 0, 0, 0, 0, 2},
        {"second animation over fringe", 2, 0, 3, 0, 0, 3},
        {"second animation in frame 1 too", 2, 0, 3, 0, 1, 3},
        {"night shade last", 2, 0, 3, 7, 0, 7},
        {"fringe animation in frame 1 alone", 2, 6, 3, 7, 1, 6},
        {"fringe animation hidden in frame 0", 2, 6, 0, 0, 0, 2},
    };
    for (const Case& c : cases) {
        // Without the refill, a row that drew nothing could pass on the previous row's pixels, as
        // two neighbouring rows both expect tile 3.
        FillBackBuffer(pf::Rgb(1, 2, 3));
        Tile& tile = CurrentMap.Tile(kX, kY);
        tile.Fringe = c.fringe;
        tile.FAnim = c.fAnim;
        tile.F2Anim = c.f2Anim;
        tile.Fringe2 = c.fringe2;
        TileAnimFrame = c.frame;
        DrawFringeTile(kX, kY);
        EXPECT_EQ(At(kCentreX, kCentreY), TileColour(c.shown)) << c.what;
    }
}

TEST_F(MapDrawing, FringeAnimationKeepsTheNightShadeOffItsCell) {
    FillBackBuffer(pf::Rgb(1, 2, 3));
    Tile& tile = CurrentMap.Tile(kX, kY);
    // The hollow picture leaves the corner open, so tile 7 would show there if it were still
    // drawn.
    tile.FAnim = kHollowTile;
    tile.Fringe2 = 7;
    TileAnimFrame = 1;
    DrawFringeTile(kX, kY);
    EXPECT_EQ(At(kCornerX, kCornerY), pf::Rgb(1, 2, 3));
}

TEST_F(MapDrawing, GoldShowsLargerPilesInTheRowsBelowItsPicture) {
    Items(5).Pic = 3;
    struct Case {
        std::int32_t amount;
        int row;
    };
    // The amounts sit on both sides of the steps at 50, 1500 and 4500. With Pic 3, 49 stays in row
    // 3 and 4500 reaches row 6.
    const Case cases[] = {{49, 3}, {50, 4}, {1499, 4}, {1500, 5}, {4499, 5}, {4500, 6}};
    for (const Case& c : cases) {
        MapItems(1) = MapItem{5, c.amount, 0, 7, 2};
        DrawMapItem(1);
        EXPECT_EQ(At(7 * 32 + 16, 2 * 32 + 16), ItemColour(c.row)) << c.amount;
    }
}

TEST_F(MapDrawing, ItemNumberOutsideTheTableDrawsNothing) {
    for (std::int16_t number : {std::int16_t{0}, std::int16_t{-4}, std::int16_t{1501}}) {
        FillBackBuffer(pf::Rgb(1, 2, 3));
        MapItems(2) = MapItem{number, 1, 0, 1, 1};
        DrawMapItem(2);
        // The whole area of 22 by 12 cells is counted, so a stray picture in another cell fails
        // too.
        EXPECT_EQ(Count(pf::Rgb(1, 2, 3), 0, 0, 704, 384), 704 * 384) << number;
    }
}

TEST_F(MapDrawing, ItemInTheLastCellIsDrawnWhole) {
    Items(1).Pic = 2;
    // Cell (21, 11) ends at pixel (703, 383), the last of the area, which a clip one pixel short
    // would lose.
    MapItems(3) = MapItem{1, 1, 0, 21, 11};
    DrawMapItem(3);
    EXPECT_EQ(At(703, 383), ItemColour(2));
}

TEST_F(MapDrawing, CombatShadeCoversEveryCell) {
    DrawMapOverlay();
    EXPECT_EQ(Count(SpellColour(2, 0), 0, 0, 704, 384), 704 * 384);
}
