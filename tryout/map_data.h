// A whole map as the server sends it in "mapdata", from a map record, and a map with a value in
// every place, for the tests and the benchmark of the map transfer.
#pragma once

#include <string>
#include <vector>

#include "core/maps.h"
#include "platform/runtime.h"

namespace dispatchtest {

// The fields after the name: the map number, the header, the tiles row by row, the NPC numbers,
// the empty field and the links again in the order up, right, down, left.
inline std::vector<std::string> MapDataFields(long mapNum, const Map& map) {
    auto text = [](long long value) { return rt::NumberText(value); };
    std::vector<std::string> fields = {
        text(mapNum),    map.Name,        text(map.Version), text(map.Moral), text(map.Up),
        text(map.Down),  text(map.Left),  text(map.Right),   text(map.Music), text(map.BootMap),
        text(map.BootX), text(map.BootY), text(map.Shop)};
    for (long y = 0; y < MapHeight; ++y) {
        for (long x = 0; x < MapWidth; ++x) {
            const Tile& tile = map.Tile(x, y);
            for (long long value :
                 {static_cast<long long>(tile.Ground), static_cast<long long>(tile.Mask),
                  static_cast<long long>(tile.Anim), static_cast<long long>(tile.Mask2),
                  static_cast<long long>(tile.M2Anim), static_cast<long long>(tile.Fringe),
                  static_cast<long long>(tile.FAnim), static_cast<long long>(tile.Fringe2),
                  static_cast<long long>(tile.F2Anim), static_cast<long long>(tile.Type),
                  static_cast<long long>(tile.Data1), static_cast<long long>(tile.Data2),
                  static_cast<long long>(tile.Data3), static_cast<long long>(tile.Data4)}) {
                fields.push_back(text(value));
            }
        }
    }
    for (long slot = 1; slot <= MapNpcSlots; ++slot) fields.push_back(text(map.Npc(slot)));
    fields.push_back("");
    for (long long link : {map.Up, map.Right, map.Down, map.Left}) fields.push_back(text(link));
    return fields;
}

// Every tile and every NPC number different, so a value read from a wrong field shows.
inline Map BusyMap(std::int32_t version) {
    Map map;
    map.Name = rt::FixedText("Harbour Road", 20);
    map.Version = version;
    map.Moral = kMoralOutside;
    map.Up = 11;
    map.Down = 12;
    map.Left = 13;
    map.Right = 14;
    map.Music = 3;
    map.BootMap = 2;
    map.BootX = 4;
    map.BootY = 5;
    map.Shop = 6;
    for (long y = 0; y < MapHeight; ++y) {
        for (long x = 0; x < MapWidth; ++x) {
            Tile& tile = map.Tile(x, y);
            auto cell = static_cast<std::int16_t>(y * MapWidth + x);
            tile = Tile{cell,
                        static_cast<std::int16_t>(cell + 1000),
                        static_cast<std::int16_t>(cell + 2000),
                        static_cast<std::int16_t>(cell + 3000),
                        static_cast<std::int16_t>(cell + 4000),
                        static_cast<std::int16_t>(cell + 5000),
                        static_cast<std::int16_t>(cell + 6000),
                        static_cast<std::int16_t>(cell + 7000),
                        static_cast<std::int16_t>(cell + 8000),
                        static_cast<std::uint8_t>(cell % 28),
                        100000 + cell,
                        -200000 - cell,
                        300000 + cell,
                        cell};
        }
    }
    for (long slot = 1; slot <= MapNpcSlots; ++slot) {
        map.Npc(slot) = static_cast<std::int16_t>(slot * 7);
    }
    return map;
}

}  // namespace dispatchtest
