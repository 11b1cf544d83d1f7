// Small generated picture sheets for the play area, written where the program loads them, with the
// colours of their cells so drawing tests can tell which cell landed where.
#pragma once

#include <QImage>
#include <filesystem>

#include "platform/surface.h"

namespace testsupport {

// Sprite sheet: 12 columns, 10 sprites; each cell one colour.
pf::Colour SpriteColour(int sprite, int column);
// Tile sheet: 7 columns, 6 rows (values 0..41); each cell one colour, except value 13, which is
// black (transparent) but for its central 8 by 8 pixels.
pf::Colour TileColour(int value);
inline constexpr int kHollowTile = 13;
// Item sheet: one column, 40 rows.
pf::Colour ItemColour(int row);
// Spell sheet: two columns, 30 rows.
pf::Colour SpellColour(int row, int column);
// Weather sheet pictures.
inline constexpr pf::Colour kSnowColour = pf::Rgb(240, 240, 255);
inline constexpr pf::Colour kSplashColour = pf::Rgb(100, 150, 250);
inline constexpr pf::Colour kCloudColour = pf::Rgb(210, 210, 210);
inline constexpr pf::Colour kSleepColour = pf::Rgb(250, 120, 250);

// A tall item sheet, one column: rows 0..kTallRow whole, each one colour, and the top half of
// row kCutRow. Row kTallRow lies past the reach of a 16-bit top edge; kCutRow is not held whole.
inline constexpr int kTallRow = 1024;
inline constexpr int kCutRow = 1025;
pf::Colour TallItemColour(int row);
QImage MakeTallItemSheet();

QImage MakeSpriteSheet();
QImage MakeTileSheet();
QImage MakeItemSheet();
QImage MakeSpellSheet();
QImage MakeWeatherSheet();

// Writes the five sheets into folder/graphics under the names the program loads.
void WritePlaySheets(const std::filesystem::path& folder);

// The pixel of a surface, without its alpha byte.
pf::Colour PixelAt(const pf::Surface& surface, int x, int y);

}  // namespace testsupport
