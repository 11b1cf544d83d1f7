// The map transfer: the version check against the map cache, the map, its items and NPCs into the
// staging copies, and the switch that makes them current; and the key doors of the current map.
#pragma once

#include "dispatch/fields.h"

Next HandleCheckForMap(const Fields& fields);
Next HandleMapData(const Fields& fields);
Next HandleMapItemData(const Fields& fields);
Next HandleMapNpcData(const Fields& fields);
Next HandleMapDone(const Fields& fields);
Next HandleMapKey(const Fields& fields);
