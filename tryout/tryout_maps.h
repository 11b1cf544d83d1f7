// The try-out world's map as staff change it: the map editor opens for a staff character, and a
// saved map becomes the world's map under a higher version and goes back to the program the way
// a server hands out a changed map.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/maps.h"

namespace testsupport {

class TryoutMaps {
public:
    // The lowest access level that edits maps, as for the admin panel's "Map Editor".
    static constexpr long kEditAccess = 2;

    // The meadow as the world starts with it.
    TryoutMaps();

    static bool Handles(std::string_view name);
    // "requesteditmap" and "mapdata" from a character of that access level; fields after the name.
    std::string Answer(std::string_view name, const std::vector<std::string>& fields, long access);

    const Map& Current() const { return map_; }
    // The announcement of the map as it is now, and the map itself, as the transfer sends them.
    std::string CheckForMap() const;
    std::string MapData() const;

    // The map a "MAPDATA" carries (fields after the name), read strictly: nothing when a field
    // is missing or a value is not a number that fits its place.
    static std::optional<Map> ReadMapData(const std::vector<std::string>& fields);

private:
    Map map_;
};

}  // namespace testsupport
