// The map records: the map being played, the copy that receives a map, the items and NPCs lying on
// it, the open key doors, and the numbering of tile types and map kinds.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "core/content.h"
#include "platform/runtime.h"
#include "platform/table.h"

inline constexpr long MaxMapNumber = 5200;
inline constexpr long MapWidth = 22;
inline constexpr long MapHeight = 12;
inline constexpr long MapItemSlots = 20;
inline constexpr long MapNpcSlots = 20;

// A value per cell, addressed (x, y) with the column first; a cell outside x 0..21 or y 0..11
// raises the subscript error. Copies are whole.
template <typename T>
class MapGrid {
public:
    T& operator()(long x, long y) { return cells_[Offset(x, y)]; }
    const T& operator()(long x, long y) const { return cells_[Offset(x, y)]; }

    bool operator==(const MapGrid&) const = default;

private:
    static std::size_t Offset(long x, long y) {
        if (x < 0 || x >= MapWidth || y < 0 || y >= MapHeight) rt::Raise(rt::kSubscript);
        return static_cast<std::size_t>(y * MapWidth + x);
    }
    std::array<T, static_cast<std::size_t>(MapWidth* MapHeight)> cells_{};
};

struct Tile {
    // Layer pictures: row × 7 + column of the seven-wide tile sheet; 0 draws nothing.
    std::int16_t Ground = 0;
    std::int16_t Mask = 0;
    std::int16_t Anim = 0;
    std::int16_t Mask2 = 0;
    std::int16_t M2Anim = 0;
    std::int16_t Fringe = 0;
    std::int16_t FAnim = 0;
    std::int16_t Fringe2 = 0;
    std::int16_t F2Anim = 0;
    std::uint8_t Type = 0;
    std::int32_t Data1 = 0;
    std::int32_t Data2 = 0;
    std::int32_t Data3 = 0;
    std::int32_t Data4 = 0;

    bool operator==(const Tile&) const = default;
};

struct Map {
    std::string Name = std::string(kNameLength, ' ');
    std::int32_t Version = 0;
    std::uint8_t Moral = 0;
    std::int16_t Up = 0;
    std::int16_t Down = 0;
    std::int16_t Left = 0;
    std::int16_t Right = 0;
    std::uint8_t Music = 0;
    std::int16_t BootMap = 0;
    std::uint8_t BootX = 0;
    std::uint8_t BootY = 0;
    std::uint8_t Shop = 0;
    MapGrid<::Tile> Tile;
    // The NPC placed in map NPC slot i; 0 = the slot is not used.
    rt::Table<std::int16_t, 1, MapNpcSlots> Npc;

    bool operator==(const Map&) const = default;
};

struct MapItem {
    std::int16_t ItemNum = 0;
    std::int32_t Value = 0;
    std::int16_t Durability = 0;
    std::uint8_t X = 0;
    std::uint8_t Y = 0;

    bool operator==(const MapItem&) const = default;
};

struct MapNpc {
    // 500 and 744 are corpses; 700 and above are tall NPCs.
    std::int16_t NpcNum = 0;
    std::int32_t Target = 0;
    std::uint8_t TargetType = 0;
    std::uint8_t X = 0;
    std::uint8_t Y = 0;
    std::uint8_t Dir = 0;
    std::int16_t XOffset = 0;
    std::int16_t YOffset = 0;
    std::uint8_t Moving = 0;
    std::uint8_t Attacking = 0;
    std::int32_t AttackTimer = 0;
    std::int32_t WeaponItem = 0;

    bool operator==(const MapNpc&) const = default;
};

extern Map CurrentMap;
// Receives a map from the server or the cache; also the map editor's backup of CurrentMap.
extern Map StagingMap;
extern rt::Table<MapItem, 1, MapItemSlots> MapItems;
extern rt::Table<MapItem, 1, MapItemSlots> StagingMapItems;
extern rt::Table<MapNpc, 1, MapNpcSlots> MapNpcs;
extern rt::Table<MapNpc, 1, MapNpcSlots> StagingMapNpcs;
// Non-zero where the key door of the current map is open.
extern MapGrid<std::uint8_t> OpenDoors;

void ClearOpenDoors();

// Tile attributes (Tile.Type) that have an editor option.
enum TileType : std::uint8_t {
    kTileNone = 0,
    kTileBlocked = 1,
    kTileWarp = 2,
    kTileItem = 3,
    kTileNpcAvoid = 4,
    kTileKey = 5,
    kTileKeyOpen = 6,
    kTileHeal = 7,
    kTileFish = 8,
    kTileSmith = 9,
    kTileFarm = 10,
    kTileAlchemy = 11,
    kTileSchool = 16,
    kTileMine = 18,
    kTileHurt = 20,
    kTileGamble = 21,
    kTileBank = 22,
    kTileQuests = 23,
    kTileDestroy = 24,
    kTileBind = 25,
    kTileSign = 26,
    kTileScripted = 27,
};

// A tile type's editor option (empty where no option sets it) and the text the editor view draws
// on the tile in a console colour (empty where nothing is drawn).
struct TileTypeInfo {
    std::string_view caption;
    std::string_view overlay;
    int colour;
};

// The scripted tile's overlay is followed by its script's name when drawn.
extern const ValueTable<TileTypeInfo, 28> kTileTypes;

// Map kinds (Map.Moral).
enum Moral : std::uint8_t {
    kMoralNone = 0,
    kMoralSafeZone = 1,
    kMoralSavage = 2,
    kMoralWar = 3,
    kMoralLight = 4,
    kMoralDark = 5,
    kMoralInside = 6,
    kMoralOutside = 7,
    kMoralArena = 8,
    kMoralCombat = 9,
    kMoralSpells = 10,
};

extern const ValueTable<std::string_view, 11> kMoralCaptions;
