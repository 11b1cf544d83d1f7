// The information popups the server opens when the player looks at something: another player or an
// NPC on the map, or an item of the inventory; and the worn equipment's values in the shared
// window.
#pragma once

#include "dispatch/fields.h"

Next HandlePlayerMapStats(const Fields& fields);
Next HandleNpcStats(const Fields& fields);
Next HandleItemStats(const Fields& fields);
Next HandleItemEquipStats(const Fields& fields);
