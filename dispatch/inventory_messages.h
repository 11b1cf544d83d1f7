// The own character's belongings and magic from the server: the inventory, the worn equipment with
// its bonuses, and the spell list that opens the spell book.
#pragma once

#include "dispatch/fields.h"

Next HandlePlayerInv(const Fields& fields);
Next HandlePlayerInvUpdate(const Fields& fields);
Next HandlePlayerWornEq(const Fields& fields);
Next HandleSpells(const Fields& fields);
