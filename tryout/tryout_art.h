// The try-out world's pictures, drawn by code: the play area's sheets at the layouts the program
// reads (figures, tiles, items, spells, weather), the game window's skin, the front windows'
// backgrounds and buttons, and one picture per picture control of every window.
#pragma once

#include <QImage>
#include <cstdint>
#include <filesystem>

namespace testsupport {

// The figures' sheet: twelve 32-pixel columns (direction × 3 + frame: standing, mid-step,
// attacking; directions up, down, left, right) and one row per figure.
namespace sprite {
inline constexpr int kPlayer = 1;
inline constexpr int kWolf = 2;
inline constexpr int kTrader = 3;
}  // namespace sprite

// Rows of the item sheet (one 32-pixel picture each) drawn for the world's things; the other rows
// hold things of no record, for the editors' picture bars to show.
namespace itempic {
inline constexpr int kNone = 0;
inline constexpr int kHerb = 1;
inline constexpr int kStaff = 2;
inline constexpr int kShield = 3;
inline constexpr int kArrows = 4;
inline constexpr int kRing = 5;
inline constexpr int kBackpack = 6;
inline constexpr int kEmberStone = 7;
inline constexpr int kSalve = 8;
inline constexpr int kLantern = 10;
inline constexpr int kGold = 12;
inline constexpr int kEmptySlot = 39;
}  // namespace itempic

// Rows of the spell sheet: a fire and an ice effect.
namespace spellpic {
inline constexpr int kFire = 1;
inline constexpr int kIce = 2;
}  // namespace spellpic

// Tile values (row × 7 + column) of the ground and of the places' marks, drawn on the mask layer
// over the ground with black as the see-through colour.
namespace tile {
inline constexpr std::int16_t kGrass = 8;
inline constexpr std::int16_t kPath = 16;
inline constexpr std::int16_t kBorder = 30;
inline constexpr std::int16_t kGamesMark = 35;
inline constexpr std::int16_t kBankMark = 36;
inline constexpr std::int16_t kCombineMark = 37;
inline constexpr std::int16_t kQuestMark = 38;
}  // namespace tile

QImage TryoutSpriteSheet();
QImage TryoutTileSheet();
QImage TryoutItemSheet();
QImage TryoutSpellSheet();
QImage TryoutWeatherSheet();

// Writes every generated picture into folder/graphics: the sheets, the skin, the pictures the
// windows read by name (backgrounds, buttons, the games' pieces; the race portraits go to
// folder/avatars/pictures) and graphics/forms/WINDOW/CONTROL.png for the picture controls of
// every window.
void WriteTryoutPictures(const std::filesystem::path& folder);

}  // namespace testsupport
