// The player presence and movement messages.
#include "dispatch/player_messages.h"

#include <string>

#include "core/players.h"
#include "dispatch/step_offsets.h"
#include "engine/movement.h"
#include "engine/sound.h"
#include "windows/frm_vx.h"

namespace {

void StandStill(Player& player) {
    player.Moving = 0;
    player.XOffset = 0;
    player.YOffset = 0;
}

}  // namespace

// Stored field by field through the setters, each checking the row and the field's width.
Next HandlePlayerData(const Fields& fields) {
    long row = fields.Long(1);
    SetPlayerName(row, fields.Trimmed(2));
    SetPlayerSprite(row, fields.Long(3));
    SetPlayerMap(row, fields.Long(4));
    SetPlayerX(row, fields.Long(5));
    SetPlayerY(row, fields.Long(6));
    SetPlayerDir(row, fields.Long(7));
    SetPlayerAccess(row, fields.Long(8));
    SetPlayerPK(row, fields.Long(9));
    SetPlayerGuild(row, fields.Trimmed(10));
    SetPlayerGuildAccess(row, fields.Long(11));
    SetPlayerTitle(row, fields.Trimmed(12));
    SetPlayerClass(row, fields.Long(13));
    SetPlayerAfkFlag(row, fields.Long(14));
    Players(row).WeaponPic = fields.Long(15);
    Players(row).Sleeping = fields.Long(16);
    StandStill(Players(row));
    // A key held across the placement must not walk the player off its new tile.
    if (row == OwnIndex) {
        DirUpHeld = false;
        DirDownHeld = false;
        DirLeftHeld = false;
        DirRightHeld = false;
    }
    return Next::End;
}

// Every field is read before anything is stored.
Next HandlePlayerMove(const Fields& fields) {
    long row = fields.Long(1);
    long x = fields.Long(2);
    long y = fields.Long(3);
    long dir = fields.Long(4);
    long moving = fields.Long(5);
    SetPlayerX(row, x);
    SetPlayerY(row, y);
    SetPlayerDir(row, dir);
    Player& player = Players(row);
    player.XOffset = 0;
    player.YOffset = 0;
    player.Moving = rt::ToByte(moving);
    SetStepBackOffsets(player.Dir, player.XOffset, player.YOffset);
    return Next::End;
}

Next HandlePlayerDir(const Fields& fields) {
    long row = fields.Long(1);
    SetPlayerDir(row, fields.Long(2));
    StandStill(Players(row));
    return Next::End;
}

Next HandlePlayerXY(const Fields& fields) {
    SetPlayerX(OwnIndex, fields.Long(1));
    SetPlayerY(OwnIndex, fields.Long(2));
    StandStill(Players(OwnIndex));
    return Next::End;
}

Next HandlePlayerDing(const Fields& fields) {
    Players(fields.Long(1)).LevelUp = -1;
    RunStep([] { PlaySfx("level.wav"); });
    return Next::End;
}

Next HandleProtectionStatus(const Fields& fields) {
    long row = fields.Long(1);
    SetPlayerProtection(row, fields.Long(2));
    return Next::End;
}

// The count, then the names, then a picture for each name.
Next HandleOnlineList(const Fields& fields) {
    pf::TreeView& list = frmVX().treeUsers;
    list.ClearNodes();
    long long count = fields.Long(1);
    for (long long k = 2; k <= count + 1; ++k) {
        std::string name = fields.Trimmed(k);
        long picture = fields.Long(count + k);
        // A name already listed is refused by the list and the next one is taken.
        RunStep([&] { list.AddNode(name, name, picture); });
    }
    list.Refresh();
    return Next::ChatTail;
}
