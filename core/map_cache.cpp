// The map cache files: little-endian, packed, laid out as the program has always written them.
#include "core/map_cache.h"

#include <system_error>

#include "core/binary_file.h"
#include "core/maps.h"
#include "platform/program.h"
#include "platform/runtime.h"

namespace {

// The tile grid is stored with the descriptor of a two-dimensional array: the number of
// dimensions, then the count and lowest index of each, columns first.
constexpr std::int16_t kGridDimensions = 2;
// Name 20, Version 4, Moral 1, Up, Down, Left and Right 2 each, Music 1, BootMap 2, then BootX,
// BootY and Shop 1 each.
constexpr std::size_t kHeaderSize = 39;
constexpr std::size_t kGridDescriptorSize = 2 + 4 * 4;
// Nine layers of 2 bytes, Type in 1 and four data values of 4: 18 + 1 + 16.
constexpr std::size_t kTileSize = 35;
// 39 + 18 + 264 tiles * 35 + 20 NPC slots * 2 = 9337. This checks the constants, not what Encode
// appends, so a changed field means changing Encode, Decode and these sizes together.
static_assert(kHeaderSize + kGridDescriptorSize + MapWidth * MapHeight * kTileSize +
                  MapNpcSlots * 2 ==
              kMapFileSize);

std::string Encode(const Map& map) {
    std::string bytes = rt::FixedText(map.Name, kNameLength);
    bytes.reserve(kMapFileSize);
    AppendLittleEndian(bytes, map.Version);
    AppendLittleEndian(bytes, map.Moral);
    AppendLittleEndian(bytes, map.Up);
    AppendLittleEndian(bytes, map.Down);
    AppendLittleEndian(bytes, map.Left);
    AppendLittleEndian(bytes, map.Right);
    AppendLittleEndian(bytes, map.Music);
    AppendLittleEndian(bytes, map.BootMap);
    AppendLittleEndian(bytes, map.BootX);
    AppendLittleEndian(bytes, map.BootY);
    AppendLittleEndian(bytes, map.Shop);
    AppendLittleEndian(bytes, kGridDimensions);
    AppendLittleEndian(bytes, static_cast<std::int32_t>(MapWidth));
    AppendLittleEndian(bytes, std::int32_t{0});
    AppendLittleEndian(bytes, static_cast<std::int32_t>(MapHeight));
    AppendLittleEndian(bytes, std::int32_t{0});
    // x runs fastest, so tile (x, y) starts at byte 57 + 35 * (y * MapWidth + x): (0, 0) at 57,
    // (1, 0) at 92. Decode has to loop the same way.
    for (long y = 0; y < MapHeight; ++y) {
        for (long x = 0; x < MapWidth; ++x) {
            const Tile& tile = map.Tile(x, y);
            for (std::int16_t layer : {tile.Ground, tile.Mask, tile.Anim, tile.Mask2, tile.M2Anim,
                                       tile.Fringe, tile.FAnim, tile.Fringe2, tile.F2Anim}) {
                AppendLittleEndian(bytes, layer);
            }
            AppendLittleEndian(bytes, tile.Type);
            for (std::int32_t data : {tile.Data1, tile.Data2, tile.Data3, tile.Data4}) {
                AppendLittleEndian(bytes, data);
            }
        }
    }
    for (std::int16_t npc : map.Npc) AppendLittleEndian(bytes, npc);
    return bytes;
}

// A file of another size, or with another grid, is a write cut short or not ours: not a map.
std::optional<Map> Decode(std::string_view bytes) {
    // Checked first, so the reads below, which add up to exactly this size, cannot run past the
    // end.
    if (bytes.size() != kMapFileSize) return std::nullopt;
    Map map;
    ByteReader in(bytes);
    map.Name = in.ReadText(kNameLength);
    map.Version = in.Read<std::int32_t>();
    map.Moral = in.Read<std::uint8_t>();
    map.Up = in.Read<std::int16_t>();
    map.Down = in.Read<std::int16_t>();
    map.Left = in.Read<std::int16_t>();
    map.Right = in.Read<std::int16_t>();
    map.Music = in.Read<std::uint8_t>();
    map.BootMap = in.Read<std::int16_t>();
    map.BootX = in.Read<std::uint8_t>();
    map.BootY = in.Read<std::uint8_t>();
    map.Shop = in.Read<std::uint8_t>();
    // Each Read moves the reader on and || works from left to right, so these five reads must keep
    // the order Encode wrote; when all match, the reader stands at the first tile.
    if (in.Read<std::int16_t>() != kGridDimensions || in.Read<std::int32_t>() != MapWidth ||
        in.Read<std::int32_t>() != 0 || in.Read<std::int32_t>() != MapHeight ||
        in.Read<std::int32_t>() != 0) {
        return std::nullopt;
    }
    for (long y = 0; y < MapHeight; ++y) {
        for (long x = 0; x < MapWidth; ++x) {
            Tile& tile = map.Tile(x, y);
            // Pointers, because a list of the values would hold copies and leave the tile
            // unfilled.
            for (std::int16_t* layer :
                 {&tile.Ground, &tile.Mask, &tile.Anim, &tile.Mask2, &tile.M2Anim, &tile.Fringe,
                  &tile.FAnim, &tile.Fringe2, &tile.F2Anim}) {
                *layer = in.Read<std::int16_t>();
            }
            tile.Type = in.Read<std::uint8_t>();
            for (std::int32_t* data : {&tile.Data1, &tile.Data2, &tile.Data3, &tile.Data4}) {
                *data = in.Read<std::int32_t>();
            }
        }
    }
    for (std::int16_t& npc : map.Npc) npc = in.Read<std::int16_t>();
    return map;
}

// Shared by LoadMapFile and GetMapVersion. A number out of range, an unreadable file and a wrong
// size or grid all give the same empty result, so callers cannot tell them apart.
std::optional<Map> ReadMapFile(long MapNum) {
    std::string file = MapCacheFile(MapNum);
    if (file.empty()) return std::nullopt;
    // A file of any other size is no map, so nothing longer is read.
    std::optional<std::string> bytes = ReadWholeFile(pf::ResolvePath(file), kMapFileSize);
    if (!bytes) return std::nullopt;
    return Decode(*bytes);
}

}  // namespace

std::string MapCacheFile(long MapNum) {
    // The name is made from the checked number only, so no server text can reach the path.
    if (MapNum < 1 || MapNum > MaxMapNumber) return "";
    return "maps\\map" + rt::NumberText(static_cast<long long>(MapNum)) + ".dat";
}

// Writes whatever StagingMap holds under the given number; nothing compares the two, so the caller
// must have staged that map first.
void SaveMapFile(long MapNum) {
    std::string file = MapCacheFile(MapNum);
    if (file.empty()) return;
    std::filesystem::path path = pf::ResolvePath(file);
    std::error_code ignored;
    // With an error_code a folder that cannot be made raises no filesystem_error here, and one
    // that already exists is no error.
    std::filesystem::create_directories(path.parent_path(), ignored);
    ReplaceFile(path, Encode(StagingMap));
}

// The file is decoded into a Map of its own and moved into StagingMap only once complete, so a
// failed load cannot leave it half filled.
bool LoadMapFile(long MapNum) {
    std::optional<Map> map = ReadMapFile(MapNum);
    if (!map) return false;
    StagingMap = std::move(*map);
    return true;
}

// Decodes the whole file although the version sits in bytes 20 to 23, so a file cut short yields
// no version. StagingMap is not touched.
std::optional<std::int32_t> GetMapVersion(long MapNum) {
    std::optional<Map> map = ReadMapFile(MapNum);
    if (!map) return std::nullopt;
    return map->Version;
}
