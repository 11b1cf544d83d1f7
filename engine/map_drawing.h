// Drawing the current map into the back buffer: the lower layers of a cell, the items lying on the
// map, the upper layers that cover the figures, and the shade of combat maps.
#pragma once

#include <cstdint>

// The animation frame of the tile layers (0 or 1), toggled by the game loop every 350 ms; while it
// is 1 the animation layers replace their base layers.
extern std::uint8_t TileAnimFrame;
// The tick count of the last toggle.
extern std::int32_t TileAnimTick;

// The tile sheet is seven cells wide; value 7 is the night shade.
inline constexpr int kTileSheetColumns = 7;
inline constexpr int kCell = 32;

// Cell x 0..21, y 0..11 of CurrentMap: the ground (always, opaque), the mask and the second mask.
void DrawTile(long x, long y);
// Map item slot 1..20; an item number outside the item table draws nothing.
void DrawMapItem(long slot);
// The fringe layers and the night shade of a cell.
void DrawFringeTile(long x, long y);
// The combat maps' shade over the whole play area.
void DrawMapOverlay();
