// Drawing the current map into the back buffer.
#include "engine/map_drawing.h"

#include "core/content.h"
#include "core/maps.h"
#include "engine/surfaces.h"

std::uint8_t TileAnimFrame = 0;
std::int32_t TileAnimTick = 0;

namespace {

// A negative value lands left of or above the sheet, where the copy draws nothing.
void DrawLayer(long value, long x, long y, bool opaque = false) {
    long column = value % kTileSheetColumns;
    long row = value / kTileSheetColumns;
    SrcRect = {static_cast<std::int32_t>(column * kCell), static_cast<std::int32_t>(row * kCell),
               static_cast<std::int32_t>(column * kCell + kCell),
               static_cast<std::int32_t>(row * kCell + kCell)};
    DrawSheetCell(kTileSheet, static_cast<int>(x * kCell), static_cast<int>(y * kCell), opaque);
}

// The three rows below an item's picture show larger amounts lying on the map.
int AmountStep(std::int32_t value) {
    if (value < 50) return 0;
    if (value < 1500) return 32;
    if (value < 4500) return 64;
    return 96;
}

}  // namespace

void DrawTile(long x, long y) {
    const Tile& tile = CurrentMap.Tile(x, y);
    // The ground is drawn even when it is 0, so it replaces whatever the cell showed before.
    DrawLayer(tile.Ground, x, y, true);
    if (TileAnimFrame == 1 && tile.Anim > 0) {
        DrawLayer(tile.Anim, x, y);
    } else if (OpenDoors(x, y) == 0 && tile.Mask > 0) {
        DrawLayer(tile.Mask, x, y);
    }
    if (TileAnimFrame == 1 && tile.M2Anim > 0) {
        DrawLayer(tile.M2Anim, x, y);
    } else if (tile.Mask2 > 0) {
        DrawLayer(tile.Mask2, x, y);
    }
}

void DrawMapItem(long slot) {
    const MapItem& item = MapItems(slot);
    if (!Items.InRange(item.ItemNum)) return;
    int top = Items(item.ItemNum).Pic * kCell + AmountStep(item.Value);
    SrcRect = {0, top, kCell, top + kCell};
    DrawSheetCell(kItemSheet, item.X * kCell, item.Y * kCell);
}

void DrawFringeTile(long x, long y) {
    const Tile& tile = CurrentMap.Tile(x, y);
    if (TileAnimFrame == 1 && tile.FAnim > 0) {
        DrawLayer(tile.FAnim, x, y);
        return;
    }
    if (tile.Fringe > 0) DrawLayer(tile.Fringe, x, y);
    // Drawn in both frames: it is a layer of its own, not an animation of the night shade.
    if (tile.F2Anim > 0) DrawLayer(tile.F2Anim, x, y);
    if (tile.Fringe2 > 0) DrawLayer(tile.Fringe2, x, y);
}

void DrawMapOverlay() {
    SrcRect = {0, 64, kCell, 96};
    for (int y = 0; y < 12; ++y) {
        for (int x = 0; x < 22; ++x) DrawSheetCell(kSpellSheet, x * kCell, y * kCell);
    }
}
