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

bool IsDirectionHeld();
// Whether the own player may start a step in the held direction; turns the player.
bool CanMove();
// Starts a step when a direction is held and the way is free.
void TryMove();
// Sends an attack when Control is held and the attack interval has passed.
void TryAttack();
// One frame of walking of player row 1..80 or map NPC slot 1..20.
void AdvancePlayerWalk(long Index);
void AdvanceNpcWalk(long Slot);
