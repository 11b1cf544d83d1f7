// The NPCs and items of the current map between two map transfers: NPCs placed, walking, turning
// and dying, and items put into or taken out of the map's item slots.
#pragma once

#include "dispatch/fields.h"

Next HandleSpawnNpc(const Fields& fields);
Next HandleNpcMove(const Fields& fields);
Next HandleNpcDir(const Fields& fields);
Next HandleNpcDead(const Fields& fields);
Next HandleSpawnItem(const Fields& fields);
