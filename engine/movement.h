// Steps and melee attacks of the own player from the held keys, the walking animation of every
// player and map NPC, and the counter against unattended training.
#pragma once

#include <cstdint>

// Held keys: at most one direction at a time.
extern bool DirUpHeld;
extern bool DirDownHeld;
extern bool DirLeftHeld;
extern bool DirRightHeld;
// A step runs instead of walking.
extern bool ShiftHeld;
// Attack.
extern bool ControlHeld;

// Attacks and casts since the player last moved at a status tick.
extern std::int32_t AfkCount;
// Set when a step bumps into an NPC with a quest line, until the status tick clears it.
extern bool NpcTalkActive;
extern std::int32_t NpcTalkNum;
// Set by leaving the map or a warp step, cleared when the new map is complete; no step starts
// meanwhile.
extern bool AwaitingMap;

// The game window's key downs (IsDown true) and ups feed the held-key flags; Enter picks up.
// Ignored while a map is awaited. Shift is not read.
void UpdateKeyState(bool IsDown, long KeyCode, long Shift);
bool IsDirectionHeld();
// Whether the own player may start a step in the held direction; turns the player.
bool CanMove();
// Starts a step when a direction is held and the way is free.
void TryMove();
// Sends an attack when Control is held and the attack interval has passed.
void TryAttack();
// The anti-AFK gate of a cast: counts the attempt and says whether the cast may go out.
bool CheckCastAllowed();
// Asks for the map item under the player, at most once per 250 ms and only while the chat line
// is blank.
void PickUpMapItem();
// One frame of walking of player row 1..80 or map NPC slot 1..20.
void AdvancePlayerWalk(long Index);
void AdvanceNpcWalk(long Slot);

// "attack" with the special-attack flag, and "mapgetitem".
void SendAttack();
void SendMapGetItem();
// Stepping onto a scripted tile. Script 5 is water: the own player swims from this step on.
void SendRequestTile(std::int32_t script);
