// The fight as the server tells it: swings, casts and shots marked on the attacker's row for the
// game screen to draw, the sounds of NPC blows, and the player's target shown on the game window.
#pragma once

#include "dispatch/fields.h"

Next HandleAttack(const Fields& fields);
Next HandleSpellAttack(const Fields& fields);
Next HandleBowStartAttack(const Fields& fields);
Next HandleBowAttack(const Fields& fields);
Next HandleNpcAttack(const Fields& fields);
Next HandleGetPlayerTarget(const Fields& fields);
