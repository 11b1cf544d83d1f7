// The map editor's changes to a map record.
#include "editors/map_edits.h"

// Applies the map editor's choices to tiles in memory, without drawing or sending anything. The
// shared variables hold the attribute values and the sheet position picked. PickedTileValue turns
// that position into the number PaintLayer writes into a layer, while PlaceAttribute and
// EraseAttribute change a tile's type and data and leave its layers alone.
AttribValues Attr;
long PickedTileX = 0;
long PickedTileY = 0;

// Returns a reference into the tile, so assigning to the result changes the map. A value outside
// the enumeration falls through to Ground.
std::int16_t& LayerOf(Tile& tile, MapLayer layer) {
    switch (layer) {
        case MapLayer::Ground:
            return tile.Ground;
        case MapLayer::Mask:
            return tile.Mask;
        case MapLayer::Anim:
            return tile.Anim;
        case MapLayer::Mask2:
            return tile.Mask2;
        case MapLayer::M2Anim:
            return tile.M2Anim;
        case MapLayer::Fringe:
            return tile.Fringe;
        case MapLayer::FAnim:
            return tile.FAnim;
        case MapLayer::Fringe2:
            return tile.Fringe2;
        case MapLayer::F2Anim:
            return tile.F2Anim;
    }
    return tile.Ground;
}

// Numbers the sheet row by row from 0: column 3 of row 2 gives 2 * kSheetColumns + 3.
std::int16_t PickedTileValue() {
    return static_cast<std::int16_t>(PickedTileY * kSheetColumns + PickedTileX);
}

bool OnMap(long x, long y) {
    return x >= 0 && x < MapWidth && y >= 0 && y < MapHeight;
}

void PaintLayer(Map& map, MapLayer layer, long x, long y, std::int16_t v, bool block) {
    struct Part {
        long dx, dy, add;
    };
    // With v = 5 a block writes 5 and 6, then 5 + kSheetColumns and 6 + kSheetColumns below them,
    // matching a 2 by 2 square on the sheet.
    static constexpr Part kBlock[] = {
        {0, 0, 0}, {1, 0, 1}, {0, 1, kSheetColumns}, {1, 1, kSheetColumns + 1}};
    for (const Part& part : kBlock) {
        if (!block && (part.dx || part.dy)) continue;
        // Tested for each part, so a block placed on the last column still paints its left half.
        if (!OnMap(x + part.dx, y + part.dy)) continue;
        LayerOf(map.Tile(x + part.dx, y + part.dy), layer) =
            static_cast<std::int16_t>(v + part.add);
    }
}

namespace {

// The array reference fixes the length at three, one entry each for Data1 to Data3. Data4 is not
// written.
void Set3(Tile& tile, std::uint8_t type, const std::int32_t (&items)[3]) {
    tile.Type = type;
    tile.Data1 = items[0];
    tile.Data2 = items[1];
    tile.Data3 = items[2];
}

// Arguments left out become 0, which clears old values from Data1 to Data3. Data4 is left to the
// caller.
void SetPlain(Tile& tile, std::uint8_t type, std::int32_t d1 = 0, std::int32_t d2 = 0,
              std::int32_t d3 = 0) {
    tile.Type = type;
    tile.Data1 = d1;
    tile.Data2 = d2;
    tile.Data3 = d3;
}

}  // namespace

void PlaceAttribute(Tile& tile, AttribKind kind, const AttribValues& a) {
    switch (kind) {
        // Changes the type alone; the tile's data fields keep their values.
        case AttribKind::Blocked:
            tile.Type = kTileBlocked;
            break;
        case AttribKind::Warp:
            SetPlain(tile, kTileWarp, a.WarpMap, a.WarpX, a.WarpY);
            // SetPlain does not reach Data4, so the minimum level is stored separately.
            tile.Data4 = a.WarpMinLevel;
            break;
        case AttribKind::Item:
            SetPlain(tile, kTileItem, a.ItemNum, a.ItemValue, a.ItemSpawn);
            break;
        case AttribKind::NpcAvoid:
            SetPlain(tile, kTileNpcAvoid);
            break;
        case AttribKind::Key:
            SetPlain(tile, kTileKey, a.KeyItem, a.KeyTake);
            break;
        case AttribKind::KeyOpen:
            SetPlain(tile, kTileKeyOpen, a.KeyOpenX, a.KeyOpenY);
            break;
        case AttribKind::Heal:
            SetPlain(tile, kTileHeal);
            break;
        case AttribKind::Fish:
            Set3(tile, kTileFish, a.FishItem);
            break;
        case AttribKind::Smith:
            Set3(tile, kTileSmith, a.SmithItem);
            break;
        case AttribKind::Farm:
            Set3(tile, kTileFarm, a.FarmItem);
            break;
        case AttribKind::School:
            SetPlain(tile, kTileSchool);
            break;
        case AttribKind::Mine:
            Set3(tile, kTileMine, a.MineItem);
            break;
        case AttribKind::Hurt:
            SetPlain(tile, kTileHurt);
            break;
        case AttribKind::Gamble:
            SetPlain(tile, kTileGamble);
            break;
        case AttribKind::Bank:
            SetPlain(tile, kTileBank);
            break;
        case AttribKind::Quest:
            SetPlain(tile, kTileQuests, a.QuestNum);
            break;
        case AttribKind::Destroy:
            SetPlain(tile, kTileDestroy, 0, 0, a.DestroyHP);
            tile.Data4 = 0;
            break;
        case AttribKind::Bind:
            SetPlain(tile, kTileBind);
            break;
        case AttribKind::Sign:
            SetPlain(tile, kTileSign, 0, 0, a.SignNum);
            break;
        case AttribKind::Scripted:
            SetPlain(tile, kTileScripted, a.ScriptNum);
            break;
    }
}

// Clears Data4 as well, which most attributes above do not write.
void EraseAttribute(Tile& tile) {
    tile.Type = 0;
    tile.Data1 = tile.Data2 = tile.Data3 = tile.Data4 = 0;
}
