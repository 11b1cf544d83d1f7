// The combat messages and the target display.
#include "dispatch/combat_messages.h"

#include <string>

#include "core/content.h"
#include "core/link.h"
#include "core/maps.h"
#include "core/players.h"
#include "core/rand.h"
#include "engine/arrows.h"
#include "engine/chat_output.h"
#include "engine/play_clock.h"
#include "engine/sound.h"
#include "windows/frm_vx.h"

namespace {

// NPC behaviours whose blows are spells: the casting NPC and the healer.
constexpr std::uint8_t kCastingNpc = 7;
constexpr std::uint8_t kHealerNpc = 14;

// The target bar is 100 pixels at full health; an unknown health shows a sliver.
constexpr int kEmptyTargetBar = 1;

}  // namespace

Next HandleAttack(const Fields& fields) {
    Player& attacker = Players(fields.Long(1));
    attacker.Attacking = 1;
    attacker.AttackTimer = StampNow();
    return Next::End;
}

Next HandleBowAttack(const Fields& fields) {
    Player& shooter = Players(fields.Long(1));
    shooter.ArrowFlying = 1;
    shooter.ArrowTime = StampNow();
    return Next::End;
}

// Every cast is marked; only a caster standing on the own map is drawn at its target.
Next HandleSpellAttack(const Fields& fields) {
    long row = fields.Long(1);
    Players(row).Casting = 1;
    bool playing = IsPlaying(row);
    bool sameMap = GetPlayerMap(row) == GetPlayerMap(OwnIndex);
    if (!(playing && sameMap)) return Next::ChatTail;
    Player& caster = Players(row);
    caster.LastCastSpell = fields.Long(2);
    caster.Target = fields.Long(3);
    caster.TargetType = fields.Byte(4);
    caster.AttackTimer = StampNow();
    return Next::End;
}

// The arrow is the own player's, started from the named player's tile and facing.
Next HandleBowStartAttack(const Fields& fields) {
    long row = fields.Long(1);
    AddChatText("You shoot your bow.", 10);
    FlyArrow(GetPlayerDir(row), GetPlayerX(row), GetPlayerY(row));
    return Next::End;
}

// The sound is drawn for every blow, heard or not, so the random sequence does not depend on it.
Next HandleNpcAttack(const Fields& fields) {
    std::int32_t n = Rand(1, 3);
    MapNpc& npc = MapNpcs(fields.Long(1));
    npc.Attacking = 1;
    npc.AttackTimer = StampNow();
    npc.Target = fields.Long(2);
    npc.TargetType = fields.Byte(3);
    npc.WeaponItem = fields.Long(4);
    if (npc.NpcNum < 1) return Next::End;
    std::uint8_t behaviour = Npcs(npc.NpcNum).Behavior;
    if (behaviour == kCastingNpc || behaviour == kHealerNpc) {
        RunStep([] { PlaySfx("splat.wav"); });
    } else {
        RunStep([n] { PlaySfx("hit" + std::to_string(n) + ".wav"); });
    }
    return Next::End;
}

Next HandleGetPlayerTarget(const Fields& fields) {
    double hp = fields.Number(3);
    double maxHp = fields.Number(4);
    forms::frmVX& vx = frmVX();
    if (hp > 0 && maxHp > 0) {
        Player& own = Players(OwnIndex);
        own.Target = fields.Long(5);
        own.TargetType = fields.Byte(6);
        double divisor = rt::ToInt32(maxHp - hp) + hp;
        // The rounded difference can cancel a whole health figure (1 of 0.3); the maximum itself
        // is above 0 and stands in.
        if (divisor == 0) divisor = maxHp;
        std::int32_t percent = rt::ToInt32(hp / divisor * 100);
        if (percent < 0) percent = 0;
        vx.shpTARGETHP.SetWidth(static_cast<float>(percent));
        vx.lblTarget.SetCaption(fields.Trimmed(2));
        vx.lblTarget2.SetCaption(rt::NumberText(hp) + " / " + rt::NumberText(maxHp));
    } else {
        vx.shpTARGETHP.SetWidth(kEmptyTargetBar);
        vx.lblTarget.SetCaption(fields.Trimmed(2));
        vx.lblTarget2.SetCaption("0 / 0");
    }
    return Next::ChatTail;
}
