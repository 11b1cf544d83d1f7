// Sending the edited map, then showing its name in the location label.
#include "windows/map_upload.h"

#include <string>
#include <vector>

#include "core/link.h"
#include "core/maps.h"
#include "core/number_fields.h"
#include "core/players.h"
#include "platform/runtime.h"
#include "windows/location_label.h"

void SendMapData() {
    const Map& map = CurrentMap;
    std::vector<std::string> fields;
    fields.reserve(3734);
    // The server reads field 1 as the map number, so it must be the map we stand on: the map of
    // the row that logged in, whose rights the staff checks also read. A "Change Chr" row only
    // changes how the world is looked at; the server edits the account's own map.
    AppendNumbers(fields, GetPlayerMap(LoginIndex));
    fields.push_back(rt::Trim(map.Name));
    AppendNumbers(fields, map.Version, map.Moral, map.Up, map.Down, map.Left, map.Right, map.Music,
                  map.BootMap, map.BootX, map.BootY, map.Shop);
    for (long y = 0; y < MapHeight; ++y) {
        for (long x = 0; x < MapWidth; ++x) {
            const Tile& t = map.Tile(x, y);
            AppendNumbers(fields, t.Ground, t.Mask, t.Anim, t.Mask2, t.M2Anim, t.Fringe, t.FAnim,
                          t.Fringe2, t.F2Anim, t.Type, t.Data1, t.Data2, t.Data3, t.Data4);
        }
    }
    for (std::int16_t npc : map.Npc) AppendNumbers(fields, npc);
    // The server skips the empty field and takes the four links again after it.
    fields.push_back("");
    AppendNumbers(fields, map.Up, map.Right, map.Down, map.Left);
    SendToServer(BuildMessage("MAPDATA", fields));
    ShowLocationName();
}
