// Casting a spell of the own player's spell book: the request, its sound, and the two effects the
// program carries out itself (binding on a bind point, protection).
#pragma once

// Casts the spell in spell slot 1..25 of row Index (the own row). The caller has stored the spell
// number in the row's LastCastSpell. A slot outside 1..25 casts nothing.
void CastSpell(long Index, long Slot);
