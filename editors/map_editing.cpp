// The map editor's state as the play area reads it.
#include "editors/map_editing.h"

#include <array>
#include <string_view>

// Holds the flag for an open map editor and turns script numbers into short names.
bool MapEditing = false;

std::string GetScriptTileName(long Number) {
    static constexpr std::array<std::string_view, 21> kNames = {
        "Rough",     "SmallFall", "BigFall", "Wind",  "WaterSwim", "BurnHot",   "Trip",
        "Sick",      "Cut",       "Wound",   "Trap",  "Nervous",   "AlignEvil", "AlignGood",
        "Lightning", "Death",     "Wind",    "Dizzy", "Smoke",     "Npc Spawn", "Combine",
    };
    // Script numbers start at 1 and the array at 0, so 1 gives "Rough", 21 gives "Combine" and 22
    // gives "[]".
    if (Number < 1 || Number > static_cast<long>(kNames.size())) return "[]";
    return std::string(kNames[static_cast<std::size_t>(Number - 1)]);
}
