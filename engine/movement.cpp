// Steps, attacks, held keys and walking.
#include "engine/movement.h"

#include <QColor>
#include <string>

#include "core/content.h"
#include "core/link.h"
#include "core/maps.h"
#include "core/players.h"
#include "core/world_messages.h"
#include "engine/chat_output.h"
#include "engine/game_loop.h"
#include "engine/play_clock.h"
#include "engine/sound.h"
#include "engine/weather.h"
#include "platform/runtime.h"
#include "windows/frm_vx.h"

bool DirUpHeld = false;
bool DirDownHeld = false;
bool DirLeftHeld = false;
bool DirRightHeld = false;
bool ShiftHeld = false;
bool ControlHeld = false;
std::int32_t AfkCount = 0;
bool NpcTalkActive = false;
std::int32_t NpcTalkNum = 0;
bool AwaitingMap = false;

namespace {

constexpr int kTile = 32;
constexpr std::int32_t kWaterScript = 5;
constexpr long kKeyEnter = 13;
constexpr long kKeyShift = 16;
constexpr long kKeyControl = 17;
constexpr long kKeyLeft = 37;
constexpr long kKeyUp = 38;
constexpr long kKeyRight = 39;
constexpr long kKeyDown = 40;

constexpr std::int64_t kAttackMs = 1000;
constexpr std::int64_t kCastHoldMs = 1000;
constexpr std::int64_t kPickupMs = 250;

const char* const kBootLine = "You are being booted for afk training.";

// What one more attack or cast does to the anti-AFK counter.
enum class AfkVerdict { Allowed, Warned, BootWarned, Booted };

AfkVerdict CountAfkAttempt() {
    ++AfkCount;
    if (AfkCount >= 1 && AfkCount <= 304) return AfkVerdict::Allowed;
    if (AfkCount >= 469 && AfkCount <= 480) return AfkVerdict::BootWarned;
    if (AfkCount >= 510) return AfkVerdict::Booted;
    return AfkVerdict::Warned;
}

// The lines of a refused attempt, shared by attacks and casts; the boot ends the program.
void SayAfkVerdict(AfkVerdict verdict, const char* warning) {
    switch (verdict) {
        case AfkVerdict::Allowed:
            break;
        case AfkVerdict::BootWarned:
            AddChatText(kBootLine, 12);
            AfkCount = 510;
            break;
        case AfkVerdict::Booted:
            AddChatText(kBootLine, 12);
            ShutdownGame();
            break;
        case AfkVerdict::Warned:
            AddChatText(warning, 12);
            break;
    }
}

int HeldDirection() {
    if (DirUpHeld) return kDirUp;
    if (DirDownHeld) return kDirDown;
    if (DirLeftHeld) return kDirLeft;
    if (DirRightHeld) return kDirRight;
    return -1;
}

struct Step {
    int dx;
    int dy;
};

Step StepOf(int dir) {
    switch (dir) {
        case kDirUp:
            return {0, -1};
        case kDirDown:
            return {0, 1};
        case kDirLeft:
            return {-1, 0};
        case kDirRight:
            return {1, 0};
        default:
            return {0, 0};
    }
}

void HoldOnly(bool& flag) {
    DirUpHeld = false;
    DirDownHeld = false;
    DirLeftHeld = false;
    DirRightHeld = false;
    flag = true;
}

bool* DirectionFlagOf(long keyCode) {
    switch (keyCode) {
        case kKeyUp:
            return &DirUpHeld;
        case kKeyDown:
            return &DirDownHeld;
        case kKeyLeft:
            return &DirLeftHeld;
        case kKeyRight:
            return &DirRightHeld;
        default:
            return nullptr;
    }
}

// Shift drives the special attack only while the player has it switched on.
void ShowSpecialAttack(bool on) {
    forms::frmVX& vx = frmVX();
    if (vx.chkSpecial.Value() != 1) return;
    vx.lblSpecAttack.SetForeColor(on ? QColor(255, 255, 0) : QColor(0, 0, 0));
    vx.txtGetSpecial.SetText(on ? "1" : "0");
}

// One frame of a walk: the offsets move toward 0 and the walk ends when both are there. A walk
// that started without an offset (the pony's) would drift on until its 16-bit offset overflowed:
// it ends once it has gone a whole tile. A walk in a direction that is none of the four has
// nowhere to go and ends at once.
template <typename Figure>
void WalkFrame(Figure& figure, int pixels) {
    int x = figure.XOffset;
    int y = figure.YOffset;
    switch (figure.Dir) {
        case kDirUp:
            y -= pixels;
            break;
        case kDirDown:
            y += pixels;
            break;
        case kDirLeft:
            x -= pixels;
            break;
        case kDirRight:
            x += pixels;
            break;
        default:
            x = 0;
            y = 0;
            break;
    }
    if (x < -kTile || x > kTile || y < -kTile || y > kTile) {
        x = 0;
        y = 0;
    }
    figure.XOffset = static_cast<std::int16_t>(x);
    figure.YOffset = static_cast<std::int16_t>(y);
    if (figure.XOffset == 0 && figure.YOffset == 0) figure.Moving = 0;
}

bool InsideMap(long x, long y) {
    return x >= 0 && x < MapWidth && y >= 0 && y < MapHeight;
}

}  // namespace

void SendAttack() {
    SendToServer(BuildMessage("attack", {frmVX().txtGetSpecial.Text()}));
}

void SendMapGetItem() {
    SendToServer(BuildMessage("mapgetitem", {}));
}

void UpdateKeyState(bool IsDown, long KeyCode, long Shift) {
    if (AwaitingMap) return;
    bool* direction = DirectionFlagOf(KeyCode);
    if (IsDown) {
        if (KeyCode == kKeyEnter) PickUpMapItem();
        if (KeyCode == kKeyControl) ControlHeld = true;
        if (direction) HoldOnly(*direction);
        if (KeyCode == kKeyShift) {
            ShiftHeld = true;
            ShowSpecialAttack(true);
        }
        return;
    }
    if (direction) *direction = false;
    if (KeyCode == kKeyShift) {
        ShiftHeld = false;
        ShowSpecialAttack(false);
    }
    if (KeyCode == kKeyControl) ControlHeld = false;
}

bool IsDirectionHeld() {
    return DirUpHeld || DirDownHeld || DirLeftHeld || DirRightHeld;
}

void PickUpMapItem() {
    // Before play there is no own row to ask for.
    if (!Players.InRange(OwnIndex)) return;
    if (!rt::Trim(frmVX().txtSayMsg.Text()).empty()) return;
    Player& own = Players(OwnIndex);
    if (!MorePassedThan(own.PickupTick, kPickupMs)) return;
    own.PickupTick = StampNow();
    SendMapGetItem();
}

bool CanMove() {
    Player& own = Players(OwnIndex);
    if (own.Moving != 0) return false;
    if (own.Casting == 1) {
        if (!MorePassedThan(own.AttackTimer, kCastHoldMs)) return false;
        own.Casting = 0;
    }
    const int oldDir = own.Dir;
    const int dir = HeldDirection();
    if (dir < 0) return true;
    own.Dir = static_cast<std::uint8_t>(dir);

    // Only tiles of the map are ever read: a step off it is a step toward the neighbouring map.
    const Step step = StepOf(dir);
    const long x = own.X + step.dx;
    const long y = own.Y + step.dy;
    if (!InsideMap(x, y)) {
        long neighbour = dir == kDirUp     ? CurrentMap.Up
                         : dir == kDirDown ? CurrentMap.Down
                         : dir == kDirLeft ? CurrentMap.Left
                                           : CurrentMap.Right;
        if (neighbour > 0) {
            SendRequestNewMap();
            AwaitingMap = true;
            frmVX().ShopPicture.SetVisible(false);
        }
        return false;
    }

    const Tile& ahead = CurrentMap.Tile(x, y);
    auto blocked = [&] {
        if (dir != oldDir) SendPlayerDir();
        return false;
    };
    if (ahead.Type == kTileDestroy && ahead.Data3 <= 0) return true;
    if (ahead.Type == kTileDestroy || ahead.Type == kTileBlocked) return blocked();
    if (ahead.Type == kTileKey && OpenDoors(x, y) == 0) return blocked();
    for (long i = 1; i <= PlayerSlots; ++i) {
        const Player& other = Players(i);
        if (IsPlaying(i) && other.Map == own.Map && other.X == x && other.Y == y) return blocked();
    }

    bool decided = false;
    bool result = true;
    for (long slot = 1; slot <= MapNpcSlots; ++slot) {
        const MapNpc& npc = MapNpcs(slot);
        if (npc.NpcNum <= 0 || npc.X != x || npc.Y != y) continue;
        // An NPC number the table does not hold has no quest line to say; it still blocks.
        if (!NpcTalkActive && Npcs.InRange(npc.NpcNum)) {
            const Npc& record = Npcs(npc.NpcNum);
            std::string quest = rt::Trim(record.QuestSay);
            if (!quest.empty()) {
                AddChatText(rt::Trim(record.Name) + " says, '" + quest + "'", 14);
                NpcTalkActive = true;
                NpcTalkNum = npc.NpcNum;
            }
        }
        if (dir != oldDir) SendPlayerDir();
        // Corpses can be walked over.
        result = npc.NpcNum == 500 || npc.NpcNum == 744;
        decided = true;
        // Stepping right, every NPC on the tile is met in turn and the last one decides.
        if (dir != kDirRight) break;
    }
    return decided ? result : true;
}

void TryMove() {
    if (AwaitingMap || !IsDirectionHeld() || !CanMove()) return;
    frmVX().ShopPicture.SetVisible(false);
    Player& own = Players(OwnIndex);
    own.Moving = ShiftHeld && own.SP > 1 ? 2 : 1;
    const Step step = StepOf(own.Dir);
    const long x = own.X + step.dx;
    const long y = own.Y + step.dy;
    const Tile& ahead = CurrentMap.Tile(x, y);
    if (ahead.Type == kTileSign) {
        AddChatText("You have read the sign.", 11);
        SendPlayerSign(ahead.Data3);
    }
    if (ahead.Type == kTileScripted) SendRequestTile(ahead.Data1);
    SendPlayerMove();
    // The sprite starts on the old tile and walks into the new one.
    own.X = static_cast<std::uint8_t>(x);
    own.Y = static_cast<std::uint8_t>(y);
    own.XOffset = static_cast<std::int16_t>(-step.dx * kTile);
    own.YOffset = static_cast<std::int16_t>(-step.dy * kTile);
    const Tile& under = CurrentMap.Tile(own.X, own.Y);
    if (under.Type == kTileWarp && under.Data4 < own.Level) AwaitingMap = true;
}

void TryAttack() {
    Player& own = Players(OwnIndex);
    if (own.Attacking != 0 || !ControlHeld || !MorePassedThan(own.AttackTimer, kAttackMs)) return;
    AfkVerdict verdict = CountAfkAttempt();
    if (verdict == AfkVerdict::Allowed) {
        own.Attacking = 1;
        own.AttackTimer = StampNow();
        SendAttack();
        PlaySfx("swing.wav");
        return;
    }
    SayAfkVerdict(verdict, "You must move before you can attack again.......");
}

bool CheckCastAllowed() {
    AfkVerdict verdict = CountAfkAttempt();
    SayAfkVerdict(verdict, "You must move before you can cast again.......");
    return verdict == AfkVerdict::Allowed;
}

void AdvancePlayerWalk(long Index) {
    Player& row = Players(Index);
    switch (row.Moving) {
        case 3:
            row.Moving = 1;
            break;
        case 1:
            WalkFrame(row, 4);
            break;
        case 2:
            WalkFrame(row, 8);
            break;
        default:
            break;
    }
}

void AdvanceNpcWalk(long Slot) {
    MapNpc& npc = MapNpcs(Slot);
    if (npc.Moving == 1) WalkFrame(npc, 4);
}

void SendRequestTile(std::int32_t script) {
    // Set before the send, which yields: whatever runs meanwhile already sees the player swim.
    if (script == kWaterScript) Swimming = true;
    SendToServer(BuildMessage("REQUESTTILE", {rt::NumberText(script)}));
}
