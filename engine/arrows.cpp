// Bow arrows.
#include "engine/arrows.h"

#include <algorithm>
#include <string>

#include "core/content.h"
#include "core/link.h"
#include "core/maps.h"
#include "core/number_fields.h"
#include "core/players.h"
#include "engine/play_clock.h"
#include "engine/surfaces.h"
#include "platform/runtime.h"

namespace {

// A corpse that arrows pass through; the other corpse number stops them.
constexpr long kPassableCorpse = 500;

// Both ranges are half-open, so MapWidth and MapHeight themselves already lie outside.
bool InsideMap(long x, long y) {
    return x >= 0 && x < MapWidth && y >= 0 && y < MapHeight;
}

}  // namespace

void SendArrowDamageNpc(long Shooter, long Slot, long MapNum) {
    SendToServer(BuildMessage("ARROWDAMAGENPC", {Num(Shooter), Num(Slot), Num(MapNum)}));
}

void SendArrowDamagePlayer(long Shooter, long Player, long MapNum) {
    SendToServer(BuildMessage("ARROWDAMAGEPLAYER", {Num(Shooter), Num(Player), Num(MapNum)}));
}

// None of the three checks ends the test early, so an NPC and a player sharing the tile are both
// reported. X and Y must lie on the map, because the tile is read without a range check; FlyArrow
// sees to that.
bool ArrowHitTest(long Shooter, long X, long Y) {
    Player& own = Players(OwnIndex);
    bool hit = false;
    for (long slot = 1; slot <= MapNpcSlots; ++slot) {
        const MapNpc& npc = MapNpcs(slot);
        if (npc.NpcNum <= 0 || npc.NpcNum == kPassableCorpse || npc.X != X || npc.Y != Y) continue;
        SendArrowDamageNpc(Shooter, slot, own.Map);
        own.Target = static_cast<std::int32_t>(slot);
        own.TargetType = 1;
        hit = true;
    }
    // Players come after NPCs, so a player on the same tile takes over the target. TargetType
    // tells the two apart: 1 for an NPC slot, 0 for a player index.
    for (long i = 1; i <= PlayerSlots; ++i) {
        if (!IsPlaying(i)) continue;
        const Player& other = Players(i);
        if (other.Map != own.Map || other.X != X || other.Y != Y) continue;
        SendArrowDamagePlayer(Shooter, i, own.Map);
        own.Target = static_cast<std::int32_t>(i);
        own.TargetType = 0;
        hit = true;
    }
    // Tested last so that clearing the target overrides one set above; damage messages already
    // sent still stand.
    const std::uint8_t type = CurrentMap.Tile(X, Y).Type;
    if (type == kTileBlocked || type == kTileKey) {
        own.Target = 0;
        hit = true;
    }
    return hit;
}

bool FlyArrow(long Dir, long X, long Y) {
    Player& own = Players(OwnIndex);
    own.ArrowTime = StampNow();
    long dx = 0;
    long dy = 0;
    switch (Dir) {
        case kDirUp:
            dy = -1;
            break;
        case kDirDown:
            dy = 1;
            break;
        case kDirLeft:
            dx = -1;
            break;
        case kDirRight:
            dx = 1;
            break;
        default:
            return false;
    }
    // The flight runs to the edge the direction leads to; a start the server placed off the map
    // only tests the tiles of the way that lie on it.
    long x = X + dx;
    long y = Y + dy;
    // A start beyond the far edge is pulled back to the first map tile on the way: flying right
    // from X = -5 gives x = -4, raised to 0.
    if (dx < 0) x = std::min(x, MapWidth - 1);
    if (dx > 0) x = std::max(x, 0L);
    if (dy < 0) y = std::min(y, MapHeight - 1);
    if (dy > 0) y = std::max(y, 0L);
    // Only the edge ahead ends the loop. With Y off the map, a sideways flight crosses the full
    // width, tests nothing and returns false.
    while (dx < 0 ? x >= 0 : dx > 0 ? x < MapWidth : dy < 0 ? y >= 0 : y < MapHeight) {
        if (InsideMap(x, y)) {
            // Stored before the test, so a hit leaves the arrow on the tile that stopped it and a
            // miss on the last map tile crossed.
            own.ArrowX = static_cast<std::uint8_t>(x);
            own.ArrowY = static_cast<std::uint8_t>(y);
            if (ArrowHitTest(OwnIndex, x, y)) return true;
        }
        x += dx;
        y += dy;
    }
    return false;
}

void DrawArrow(long Index, long ArrowX, long ArrowY) {
    // A 32 x 32 cell of the sheet, chosen before the draw call, which receives just the sheet and
    // the pixel position.
    SrcRect = {0, 800, 32, 832};
    DrawSheetCell(kSpellSheet, static_cast<int>(ArrowX * 32), static_cast<int>(ArrowY * 32));
}

void DrawShotLine(long Index, long ArrowX, long ArrowY) {
    pf::Surface* buffer = BackBuffer();
    if (!buffer) return;
    const Player& shooter = Players(Index);
    buffer->SetForeColour(pf::Rgb(0, 0, 0));
    // Tiles are 32 pixels wide and 16 reaches the middle: tile 3 gives 3 x 32 + 16 = 112.
    buffer->DrawLine(shooter.X * 32 + 16, shooter.Y * 32 + 16, static_cast<int>(ArrowX * 32 + 16),
                     static_cast<int>(ArrowY * 32 + 16));
}
