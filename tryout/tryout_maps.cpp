// The try-out world's map editing: who may edit, how a saved map is read, and what goes back.
#include "tryout/tryout_maps.h"

#include <charconv>
#include <limits>

#include "platform/runtime.h"
#include "tryout/map_data.h"
#include "tryout/scripted_server.h"
#include "tryout/tryout_world.h"

namespace testsupport {

namespace {

// The map number, the twelve header fields, 14 per tile, the NPC numbers, the empty field and
// the four links again.
constexpr std::size_t kMapDataFields = 13 + MapWidth * MapHeight * 14 + MapNpcSlots + 1 + 4;

std::string Refusal(const std::string& text) {
    return ScriptedServer::Frame("playermsg", {text, "12"});
}

// Reads the fields in order, each into a value of its width; any that is not a whole number in
// range marks the whole map unreadable.
class Reader {
public:
    explicit Reader(const std::vector<std::string>& fields) : fields_(fields) {}

    template <typename T>
    void Into(T& value) {
        const std::string& text = fields_[next_++];
        long long number = 0;
        auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
        if (error != std::errc() || end != text.data() + text.size() ||
            number < std::numeric_limits<T>::min() || number > std::numeric_limits<T>::max()) {
            ok_ = false;
            return;
        }
        value = static_cast<T>(number);
    }
    const std::string& Text() { return fields_[next_++]; }
    void Skip() { ++next_; }
    bool Ok() const { return ok_; }

private:
    const std::vector<std::string>& fields_;
    std::size_t next_ = 0;
    bool ok_ = true;
};

}  // namespace

TryoutMaps::TryoutMaps() : map_(TryoutWorld::MakeMap()) {}

bool TryoutMaps::Handles(std::string_view name) {
    return name == "requesteditmap" || name == "mapdata";
}

std::string TryoutMaps::Answer(std::string_view name, const std::vector<std::string>& fields,
                               long access) {
    if (access < kEditAccess) return Refusal("You are not allowed to edit maps.");
    if (name == "requesteditmap") return ScriptedServer::Frame("editmap");
    std::optional<Map> saved = ReadMapData(fields);
    if (!saved) return Refusal("The map could not be read and was not saved.");
    // The character stands on the one map of the world; a save names the map it stands on.
    if (fields.front() != std::to_string(TryoutWorld::kMapNum))
        return Refusal("Only the map you stand on can be saved.");
    // The program keeps maps by version: only a higher one makes it fetch the saved map.
    saved->Version = map_.Version + 1;
    map_ = *saved;
    return CheckForMap();
}

std::string TryoutMaps::CheckForMap() const {
    return ScriptedServer::Frame(
        "checkformap", {std::to_string(TryoutWorld::kMapNum), std::to_string(map_.Version)});
}

std::string TryoutMaps::MapData() const {
    return ScriptedServer::Frame("mapdata",
                                 dispatchtest::MapDataFields(TryoutWorld::kMapNum, map_));
}

std::optional<Map> TryoutMaps::ReadMapData(const std::vector<std::string>& fields) {
    if (fields.size() < kMapDataFields) return std::nullopt;
    Reader read(fields);
    std::int32_t mapNum = 0;
    read.Into(mapNum);
    Map map;
    map.Name = rt::FixedText(read.Text(), kNameLength);
    read.Into(map.Version);
    read.Into(map.Moral);
    read.Into(map.Up);
    read.Into(map.Down);
    read.Into(map.Left);
    read.Into(map.Right);
    read.Into(map.Music);
    read.Into(map.BootMap);
    read.Into(map.BootX);
    read.Into(map.BootY);
    read.Into(map.Shop);
    for (long y = 0; y < MapHeight; ++y) {
        for (long x = 0; x < MapWidth; ++x) {
            Tile& t = map.Tile(x, y);
            for (std::int16_t* layer : {&t.Ground, &t.Mask, &t.Anim, &t.Mask2, &t.M2Anim, &t.Fringe,
                                        &t.FAnim, &t.Fringe2, &t.F2Anim})
                read.Into(*layer);
            read.Into(t.Type);
            for (std::int32_t* data : {&t.Data1, &t.Data2, &t.Data3, &t.Data4}) read.Into(*data);
        }
    }
    for (long slot = 1; slot <= MapNpcSlots; ++slot) read.Into(map.Npc(slot));
    read.Skip();
    // The links after the empty field are the ones that count, up, right, down, left.
    read.Into(map.Up);
    read.Into(map.Right);
    read.Into(map.Down);
    read.Into(map.Left);
    if (!read.Ok()) return std::nullopt;
    return map;
}

}  // namespace testsupport
