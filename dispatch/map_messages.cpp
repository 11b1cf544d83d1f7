// The map transfer and the key doors.
#include "dispatch/map_messages.h"

#include <optional>

#include "core/link.h"
#include "core/map_cache.h"
#include "core/maps.h"
#include "core/players.h"
#include "core/settings.h"
#include "core/staff_messages.h"
#include "editors/frm_attribute_dialogs.h"
#include "editors/frm_map_editor.h"
#include "editors/frm_map_list.h"
#include "editors/map_editing.h"
#include "engine/movement.h"
#include "engine/sound.h"
#include "platform/form.h"
#include "windows/location_label.h"

namespace {

// The empty field between the map's NPC numbers and its trailing links.
constexpr long kMapLinksField = 3731;

void SendNeedMap(std::string_view answer) {
    SendToServer(BuildMessage("needmap", {answer}));
}

// Only a cache file that holds a whole map of that number and version is current. The file's name
// comes from the checked number, never from the message's text.
bool CachedMapIsCurrent(long mapNum, std::int32_t version) {
    std::string file = MapCacheFile(mapNum);
    if (file.empty() || !FileExists(file)) return false;
    std::optional<std::int32_t> cached = GetMapVersion(mapNum);
    return cached && *cached == version;
}

// The dialogs are reached by name, so that one not loaded is not created only to be unloaded.
pf::Form* ShownForm(const char* name) {
    pf::Form* form = pf::FindLoadedForm(name);
    return form && form->Visible() ? form : nullptr;
}

// A map from the server replaces the map being edited: the editor closes with its dialogs.
void CloseMapEditor() {
    MapEditing = false;
    RunStep([] { frmMapEditor().picMapEditor.hide(); });
    RunStep([] {
        if (pf::IsLoaded<forms::frmMapWarp>()) pf::Unload(frmMapWarp());
    });
    RunStep([] {
        if (pf::Form* form = ShownForm("frmMapProperties")) pf::Unload(*form);
    });
}

void ReadTile(const Fields& fields, long first, Tile& tile) {
    tile.Ground = fields.Int16(first);
    tile.Mask = fields.Int16(first + 1);
    tile.Anim = fields.Int16(first + 2);
    tile.Mask2 = fields.Int16(first + 3);
    tile.M2Anim = fields.Int16(first + 4);
    tile.Fringe = fields.Int16(first + 5);
    tile.FAnim = fields.Int16(first + 6);
    tile.Fringe2 = fields.Int16(first + 7);
    tile.F2Anim = fields.Int16(first + 8);
    tile.Type = fields.Byte(first + 9);
    tile.Data1 = fields.Long(first + 10);
    tile.Data2 = fields.Long(first + 11);
    tile.Data3 = fields.Long(first + 12);
    tile.Data4 = fields.Long(first + 13);
}

}  // namespace

Next HandleCheckForMap(const Fields& fields) {
    // Until the map is complete the other players are on no map and every door is closed.
    for (long row = 1; row <= PlayerSlots; ++row) {
        if (row != OwnIndex) SetPlayerMap(row, 0);
    }
    ClearOpenDoors();
    std::int32_t mapNum = fields.Long(1);
    std::int32_t version = fields.Long(2);
    if (CachedMapIsCurrent(mapNum, version) && LoadMapFile(mapNum)) {
        RunStep(ShowLocationName);
        SendNeedMap("no");
    } else {
        SendNeedMap("yes");
    }
    return Next::End;
}

Next HandleMapData(const Fields& fields) {
    Map& map = StagingMap;
    map.Name = rt::FixedText(fields.Text(2), kNameLength);
    map.Version = fields.Long(3);
    map.Moral = fields.Byte(4);
    map.Up = fields.Int16(5);
    map.Down = fields.Int16(6);
    map.Left = fields.Int16(7);
    map.Right = fields.Int16(8);
    map.Music = fields.Byte(9);
    map.BootMap = fields.Int16(10);
    map.BootX = fields.Byte(11);
    map.BootY = fields.Byte(12);
    map.Shop = fields.Byte(13);
    long n = 14;
    for (long y = 0; y < MapHeight; ++y) {
        for (long x = 0; x < MapWidth; ++x) {
            ReadTile(fields, n, map.Tile(x, y));
            n += 14;
        }
    }
    for (long slot = 1; slot <= MapNpcSlots; ++slot) map.Npc(slot) = fields.Int16(n++);
    // The trailing links, in the order up, right, down, left, are the ones that count.
    n = kMapLinksField;
    map.Up = fields.Int16(n);
    map.Right = fields.Int16(n + 1);
    map.Down = fields.Int16(n + 2);
    map.Left = fields.Int16(n + 3);
    // A number outside the map range names no cache file: the map is used but not kept.
    SaveMapFile(fields.Long(1));
    if (MapEditing) CloseMapEditor();
    return Next::End;
}

Next HandleMapItemData(const Fields& fields) {
    for (long slot = 1; slot <= MapItemSlots; ++slot) {
        MapItem& item = StagingMapItems(slot);
        long first = 5 * slot - 4;
        item.ItemNum = fields.Int16(first);
        item.Value = fields.Long(first + 1);
        item.Durability = fields.Int16(first + 2);
        item.X = fields.Byte(first + 3);
        item.Y = fields.Byte(first + 4);
    }
    return Next::End;
}

Next HandleMapNpcData(const Fields& fields) {
    for (long slot = 1; slot <= MapNpcSlots; ++slot) {
        MapNpc& npc = StagingMapNpcs(slot);
        long first = 4 * slot - 3;
        npc.NpcNum = fields.Int16(first);
        npc.X = fields.Byte(first + 1);
        npc.Y = fields.Byte(first + 2);
        npc.Dir = fields.Byte(first + 3);
    }
    return Next::End;
}

Next HandleMapDone(const Fields&) {
    CurrentMap = StagingMap;
    for (long slot = 1; slot <= MapItemSlots; ++slot) MapItems(slot) = StagingMapItems(slot);
    for (long slot = 1; slot <= MapNpcSlots; ++slot) MapNpcs(slot) = StagingMapNpcs(slot);
    AwaitingMap = false;
    RunStep(PlayMapMusic);
    // A map chosen in the map list goes on into the map editor.
    if (frmMapList().Visible()) {
        RunStep(SendRequestEditMap);
        RunStep([] { frmMapList().Hide(); });
    }
    RunStep(ShowLocationName);
    return Next::End;
}

Next HandleMapKey(const Fields& fields) {
    std::int32_t x = fields.Long(1);
    std::int32_t y = fields.Long(2);
    std::int32_t state = fields.Long(3);
    std::uint8_t& door = OpenDoors(x, y);
    door = rt::ToByte(state);
    if (door != 0) RunStep([] { PlaySfx("dooropen.wav"); });
    return Next::End;
}
