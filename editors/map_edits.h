// Changes the map editor makes to a map record, kept apart from its window so they can be checked
// on a map alone, and the editor's choices that outlive the window.
#pragma once

#include <cstdint>

#include "core/maps.h"

// The tile sheet is seven tiles wide; a layer value is row x 7 + column.
inline constexpr long kSheetColumns = 7;

enum class MapLayer { Ground, Mask, Anim, Mask2, M2Anim, Fringe, FAnim, Fringe2, F2Anim };

// The attribute kinds the editor places.
enum class AttribKind {
    Blocked,
    Warp,
    Item,
    NpcAvoid,
    Key,
    KeyOpen,
    Heal,
    Fish,
    Smith,
    Farm,
    School,
    Mine,
    Hurt,
    Gamble,
    Bank,
    Quest,
    Destroy,
    Bind,
    Sign,
    Scripted,
};

// What the attribute dialogs chose; each dialog's OK writes its own values, Cancel none. The
// quest number comes from the quest editor's "Place on Map".
struct AttribValues {
    std::int32_t WarpMap = 0, WarpX = 0, WarpY = 0, WarpMinLevel = 0;
    std::int32_t ItemNum = 0, ItemValue = 0, ItemSpawn = 0;
    std::int32_t KeyItem = 0, KeyTake = 0;
    std::int32_t KeyOpenX = 0, KeyOpenY = 0;
    std::int32_t MineItem[3] = {}, FishItem[3] = {}, SmithItem[3] = {}, FarmItem[3] = {};
    std::int32_t DestroyHP = 0;
    std::int32_t ScriptNum = 0;
    std::int32_t SignNum = 0;
    std::int32_t QuestNum = 0;

    bool operator==(const AttribValues&) const = default;
};

// They last the whole run, across editing sessions.
extern AttribValues Attr;
extern long PickedTileX;
extern long PickedTileY;

std::int16_t& LayerOf(Tile& tile, MapLayer layer);
// The picked tile's layer value.
std::int16_t PickedTileValue();

// Writes v into the layer of cell (x, y); with the 2 x 2 brush also v + 1 to the right, v + 7
// below and v + 8 diagonally, the block the sheet shows. Cells off the map are skipped.
void PaintLayer(Map& map, MapLayer layer, long x, long y, std::int16_t v, bool block);
// The tile's Type and data as the kind places them; data a kind does not carry is kept.
void PlaceAttribute(Tile& tile, AttribKind kind, const AttribValues& values);
// Type and all four data values to 0.
void EraseAttribute(Tile& tile);
// Whether (x, y) lies on the map.
bool OnMap(long x, long y);
