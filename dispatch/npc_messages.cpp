// The NPC and map item messages.
#include "dispatch/npc_messages.h"

#include "core/maps.h"
#include "core/players.h"
#include "dispatch/step_offsets.h"
#include "engine/map_drawing.h"

namespace {

// The corpses: the NPC numbers drawn as a body on the ground and walked over.
constexpr std::int16_t kCorpse = 500;
constexpr std::int16_t kLargeCorpse = 744;
// The wound mark left in the second mask layer where an NPC died.
constexpr std::int16_t kWoundMark = 68;

void StandStill(MapNpc& npc) {
    npc.XOffset = 0;
    npc.YOffset = 0;
    npc.Moving = 0;
}

void MarkWound(long x, long y) {
    Tile& tile = CurrentMap.Tile(x, y);
    RunStep([&] { DrawTile(x, y); });
    tile.Mask2 = kWoundMark;
}

}  // namespace

Next HandleSpawnNpc(const Fields& fields) {
    MapNpc& npc = MapNpcs(fields.Long(1));
    npc.NpcNum = fields.Int16(2);
    npc.X = fields.Byte(3);
    npc.Y = fields.Byte(4);
    npc.Dir = fields.Byte(5);
    StandStill(npc);
    return Next::End;
}

// Every field is read before anything is stored.
Next HandleNpcMove(const Fields& fields) {
    long slot = fields.Long(1);
    long x = fields.Long(2);
    long y = fields.Long(3);
    long dir = fields.Long(4);
    long moving = fields.Long(5);
    MapNpc& npc = MapNpcs(slot);
    npc.X = rt::ToByte(x);
    npc.Y = rt::ToByte(y);
    npc.Dir = rt::ToByte(dir);
    npc.XOffset = 0;
    npc.YOffset = 0;
    npc.Moving = rt::ToByte(moving);
    SetStepBackOffsets(npc.Dir, npc.XOffset, npc.YOffset);
    return Next::End;
}

Next HandleNpcDir(const Fields& fields) {
    long slot = fields.Long(1);
    long dir = fields.Long(2);
    MapNpc& npc = MapNpcs(slot);
    npc.Dir = rt::ToByte(dir);
    StandStill(npc);
    return Next::End;
}

// Whether a tile is marked depends on the NPC's tile alone: a picture already in its second mask
// layer leaves both tiles as they are.
Next HandleNpcDead(const Fields& fields) {
    MapNpc& npc = MapNpcs(fields.Long(1));
    if (npc.NpcNum > kLargeCorpse) {
        npc.NpcNum = kLargeCorpse;
        if (CurrentMap.Tile(npc.X, npc.Y).Mask2 == 0) {
            MarkWound(npc.X, npc.Y);
            MarkWound(GetPlayerX(OwnIndex), GetPlayerY(OwnIndex));
        }
    } else {
        npc.NpcNum = kCorpse;
    }
    if (CurrentMap.Tile(npc.X, npc.Y).Mask2 == 0) MarkWound(npc.X, npc.Y);
    npc.Dir = 0;
    npc.Moving = 0;
    return Next::End;
}

Next HandleSpawnItem(const Fields& fields) {
    long slot = fields.Long(1);
    MapItems(slot).ItemNum = fields.Int16(2);
    MapItem& item = MapItems(slot);
    item.Value = fields.Long(3);
    item.Durability = fields.Int16(4);
    item.X = fields.Byte(5);
    item.Y = fields.Byte(6);
    return Next::End;
}
