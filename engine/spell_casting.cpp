// Spell casting.
#include "engine/spell_casting.h"

#include <string>

#include "core/content.h"
#include "core/link.h"
#include "core/maps.h"
#include "core/number_fields.h"
#include "core/players.h"
#include "core/world_messages.h"
#include "engine/chat_output.h"
#include "engine/movement.h"
#include "engine/sound.h"
#include "platform/runtime.h"

namespace {

constexpr std::uint8_t kSpellProtection = 26;
constexpr std::uint8_t kSpellBind = 27;

// The attribute of the tile the player stands on; a position off the map stands on nothing.
std::uint8_t TypeUnder(const Player& player) {
    if (player.X >= MapWidth || player.Y >= MapHeight) return kTileNone;
    return CurrentMap.Tile(player.X, player.Y).Type;
}

}  // namespace

void CastSpell(long Index, long Slot) {
    // The slot indexes the spell book; one outside it names no spell to cast.
    if (Slot < 1 || Slot > SpellSlots) return;
    Player& caster = Players(Index);
    if (caster.MP < 1) {
        AddFightText("Not enough mana!", 12);
        return;
    }
    if (!CheckCastAllowed()) {
        AddFightText("Cannot do this now!", 1);
        return;
    }
    SendToServer(BuildMessage("cast", {Num(Slot), Num(caster.LastCastSpell)}));

    // The spell number comes from the server: one the table does not hold has no sound or effect.
    const long spell = caster.SpellSlot(Slot);
    if (spell < 1 || !Spells.InRange(spell)) return;
    const Spell& record = Spells(spell);
    if (record.Sound != 0) PlaySfx("sound" + Num(record.Sound) + ".wav");
    if (record.Type == kSpellBind) {
        if (TypeUnder(caster) == kTileBind) {
            SendPlayerBind(caster.Map, caster.X, caster.Y);
            AddFightText("You have been bound.", 11);
        }
    } else if (record.Type == kSpellProtection) {
        AddFightText("You have been protected.", 11);
        caster.Protection = 1;
        SendGetProtectionStatus(static_cast<std::int32_t>(OwnIndex), caster.Protection);
    }
}
