// The map cache files.
#include "core/map_cache.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "core/maps.h"
#include "platform/runtime.h"
#include "support/huge_file.h"
#include "support/temp_folder.h"

namespace {

namespace fs = std::filesystem;

// Tests saving, loading and refusing map cache files inside a temporary program folder. GoldenMap
// and GoldenFile describe the same map, once as a record and once as 9337 bytes placed by hand, so
// saving and loading are each checked against an independent answer. Both functions work on the
// global StagingMap: a test fills it before SaveMapFile and inspects it after LoadMapFile.
// GetMapVersion gives the version alone, or nothing when the file is missing or is not a whole map
// record.
std::string ReadAll(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void WriteAll(const fs::path& file, const std::string& bytes) {
    // An output stream does not create missing folders, so without this the write would fail
    // silently.
    fs::create_directories(file.parent_path());
    // The unnamed stream closes at the end of the statement, so the bytes are in the file before
    // the next call reads it.
    std::ofstream(file, std::ios::binary) << bytes;
}

std::vector<std::string> FilesIn(const fs::path& folder) {
    std::vector<std::string> names;
    // Iterating over a missing folder would throw; here it simply counts as holding no files.
    if (!fs::exists(folder)) return names;
    // The order of the entries is unspecified, so the names suit comparison with an empty or
    // one-name list, as the tests below do.
    for (const auto& entry : fs::directory_iterator(folder)) {
        names.push_back(entry.path().filename().string());
    }
    return names;
}

// Writes `size` bytes of `value`, little-endian, at `offset`.
void Put(std::string& bytes, std::size_t offset, std::int64_t value, int size) {
    for (int i = 0; i < size; ++i) {
        // The lowest byte goes first. For -2 in two bytes the loop writes FE and then FF. The
        // index is unchecked, so offset plus size must stay within the string.
        bytes[offset + static_cast<std::size_t>(i)] = static_cast<char>((value >> (8 * i)) & 0xFF);
    }
}

// A map with sentinel values in its corners and edges, and the file it must make.
Map GoldenMap() {
    Map map;
    map.Name = rt::FixedText("Golden Vale", kNameLength);
    map.Version = -123456789;
    map.Moral = 9;
    map.Up = -2;
    map.Down = 5200;
    // Left and Right take both ends of a 16-bit field, and Music the top of a one-byte field, so a
    // wrong width or sign would show.
    map.Left = -32768;
    map.Right = 32767;
    map.Music = 255;
    map.BootMap = -7;
    map.BootX = 21;
    map.BootY = 11;
    map.Shop = 200;
    map.Tile(0, 0).Ground = 1;
    map.Tile(0, 0).Type = 27;
    map.Tile(1, 0).Ground = -1;
    map.Tile(0, 1).Mask = 300;
    Tile& last = map.Tile(21, 11);
    last.Ground = 1111;
    last.F2Anim = -1234;
    last.Type = 26;
    last.Data1 = -1;
    last.Data2 = 2147483647;
    // Written as a subtraction because 2147483648 does not fit in a 32-bit int.
    last.Data3 = -2147483647 - 1;
    last.Data4 = -99999;
    map.Npc(1) = 500;
    map.Npc(20) = -300;
    return map;
}

std::string GoldenFile() {
    // The size is 57 bytes before the tiles, 22 x 12 tiles of 35 bytes, and 20 NPC slots of 2
    // bytes: 57 + 9240 + 40 = 9337. Bytes not set below stay zero.
    std::string bytes(9337, '\0');
    bytes.replace(0, 20, "Golden Vale         ");
    Put(bytes, 20, -123456789, 4);
    Put(bytes, 24, 9, 1);
    Put(bytes, 25, -2, 2);
    Put(bytes, 27, 5200, 2);
    Put(bytes, 29, -32768, 2);
    Put(bytes, 31, 32767, 2);
    Put(bytes, 33, 255, 1);
    Put(bytes, 34, -7, 2);
    Put(bytes, 36, 21, 1);
    Put(bytes, 37, 11, 1);
    Put(bytes, 38, 200, 1);
    Put(bytes, 39, 2, 2);
    // The grid's width of 22 is stored here and its height of 12 at offset 49, ahead of the first
    // tile at 57. A file with another width is refused even when its size is right.
    Put(bytes, 41, 22, 4);
    Put(bytes, 45, 0, 4);
    Put(bytes, 49, 12, 4);
    Put(bytes, 53, 0, 4);
    Put(bytes, 57, 1, 2);              // Tile(0, 0).Ground
    // Nine layers of two bytes come before Type, which puts it 18 bytes into the tile.
    Put(bytes, 57 + 18, 27, 1);        // Tile(0, 0).Type
    Put(bytes, 92, -1, 2);             // Tile(1, 0).Ground: columns run inside rows
    // A row takes 22 x 35 = 770 bytes, so this is the first tile of the second row; the extra 2
    // steps over Ground.
    Put(bytes, 57 + 770 + 2, 300, 2);  // Tile(0, 1).Mask
    // The last tile starts 35 bytes before the NPC slots: 9297 - 35 = 9262.
    Put(bytes, 9262, 1111, 2);         // Tile(21, 11).Ground
    Put(bytes, 9278, -1234, 2);        // Tile(21, 11).F2Anim
    Put(bytes, 9280, 26, 1);           // Tile(21, 11).Type
    Put(bytes, 9281, -1, 4);           // Data1
    Put(bytes, 9285, 2147483647, 4);
    Put(bytes, 9289, -2147483648LL, 4);
    Put(bytes, 9293, -99999, 4);  // Data4, the last tile byte at 9296
    Put(bytes, 9297, 500, 2);     // Npc(1)
    Put(bytes, 9335, -300, 2);    // Npc(20), the last two bytes
    return bytes;
}

class MapCacheTest : public ::testing::Test {
protected:
    // The cache path is relative to the program folder, so the folder has to be redirected before
    // a test touches a map file.
    void SetUp() override { folder_.UseAsProgramFolder(); }
    fs::path Maps() const { return folder_.Path() / "maps"; }
    testsupport::TempFolder folder_;
};

TEST_F(MapCacheTest, SavedFileHasTheFixedLayoutByteForByte) {
    StagingMap = GoldenMap();
    SaveMapFile(12);
    std::string written = ReadAll(Maps() / "map12.dat");
    // Must stop the test on a wrong size, since the loop below indexes both strings up to the
    // golden length.
    ASSERT_EQ(written.size(), kMapFileSize);
    std::string golden = GoldenFile();
    for (std::size_t i = 0; i < golden.size(); ++i) {
        // Stops at the first differing byte; one shifted field would otherwise report thousands.
        ASSERT_EQ(written[i], golden[i]) << "byte " << i;
    }
}

TEST_F(MapCacheTest, GoldenFileLoadsIntoStagingMapFieldForField) {
    WriteAll(Maps() / "map7.dat", GoldenFile());
    EXPECT_EQ(GetMapVersion(7), -123456789);
    // StagingMap must still be blank here, which shows that asking for the version does not load
    // the map.
    EXPECT_EQ(StagingMap, Map{});
    ASSERT_TRUE(LoadMapFile(7));
    EXPECT_EQ(StagingMap, GoldenMap());
    EXPECT_EQ(StagingMap.Tile(21, 11).Data3, -2147483647 - 1);
    EXPECT_EQ(StagingMap.Npc(20), -300);
}

TEST_F(MapCacheTest, SaveThenLoadGivesTheIdenticalRecord) {
    Map map;
    map.Name = rt::FixedText("Ab", kNameLength);
    map.Version = 42;
    for (long y = 0; y < MapHeight; ++y) {
        for (long x = 0; x < MapWidth; ++x) {
            Tile& t = map.Tile(x, y);
            // The layer number is the last digit of the value. Tile (3, 2) with k = 1 gets -((2 *
            // 100 + 3) * 10 + 1) = -2031. The largest value, 11218 at tile (21, 11), still fits in
            // 16 bits.
            long k = 0;
            // Every layer of every tile distinct, odd layers negative.
            for (std::int16_t* layer : {&t.Ground, &t.Mask, &t.Anim, &t.Mask2, &t.M2Anim, &t.Fringe,
                                        &t.FAnim, &t.Fringe2, &t.F2Anim}) {
                *layer = static_cast<std::int16_t>((k % 2 ? -1 : 1) * ((y * 100 + x) * 10 + k));
                ++k;
            }
            t.Type = static_cast<std::uint8_t>(x + y);
            t.Data1 = static_cast<std::int32_t>(-x * 1000);
            t.Data2 = static_cast<std::int32_t>(y * 70000);
            t.Data3 = static_cast<std::int32_t>(x - y);
            t.Data4 = static_cast<std::int32_t>(2000000000 + x);
        }
    }
    for (long i = 1; i <= MapNpcSlots; ++i) map.Npc(i) = static_cast<std::int16_t>(700 + i);
    StagingMap = map;
    SaveMapFile(5200);
    // Without this reset, a load that did nothing would still find the right map in place.
    StagingMap = Map{};
    ASSERT_TRUE(LoadMapFile(5200));
    EXPECT_EQ(StagingMap, map);
    EXPECT_EQ(fs::file_size(Maps() / "map5200.dat"), kMapFileSize);
}

TEST_F(MapCacheTest, NamesArePaddedOrCutToTwentyBytes) {
    const std::pair<const char*, const char*> cases[] = {
        {"Abcdefghijklmnopqrstuvwxy", "Abcdefghijklmnopqrst"},
        {"Vale5", "Vale5               "},
    };
    // Gives the byte directly after the name a known value, so the check below can see where the
    // name ends.
    StagingMap.Version = 7;
    for (auto [name, stored] : cases) {
        // The name is assigned as it is, so the padding or cutting has to happen during the save.
        StagingMap.Name = name;
        SaveMapFile(3);
        // Takes the 20 name bytes and the lowest byte of the version, which is 7.
        EXPECT_EQ(ReadAll(Maps() / "map3.dat").substr(0, 21), std::string(stored) + '\x07') << name;
    }
}

TEST_F(MapCacheTest, FileThatIsNotAWholeMapRecordIsNeverTakenForCurrent) {
    std::string golden = GoldenFile();
    std::string otherGrid = golden;
    // Only the stored width changes, from 22 to 21, while the size stays right, so a check of the
    // size alone would let this file through.
    Put(otherGrid, 41, 21, 4);
    // The 24-byte case already holds the complete name and version. It must still give no version,
    // or a broken file would pass for an up-to-date map.
    const std::pair<const char*, std::string> cases[] = {
        {"empty", ""},
        {"header only", golden.substr(0, 24)},
        {"one byte short", golden.substr(0, 9336)},
        {"one byte long", golden + '\0'},
        {"other grid", otherGrid},
    };
    Map before;
    before.Version = 5;
    for (const auto& [what, bytes] : cases) {
        SCOPED_TRACE(what);
        WriteAll(Maps() / "map9.dat", bytes);
        // Set again in each round. Version 5 tells an untouched record from one that was merely
        // cleared.
        StagingMap = before;
        EXPECT_EQ(GetMapVersion(9), std::nullopt);
        EXPECT_FALSE(LoadMapFile(9));
        EXPECT_EQ(StagingMap, before);
    }
}

// Reading a cache file whole before looking at its size let one huge file take all the memory.
TEST_F(MapCacheTest, AHugeFileIsRefusedByItsSizeWithoutBeingRead) {
    // The file claims 1 GiB while the code under test may grow by only 256 MiB, so reading it
    // whole could not succeed. The limit is set inside EXPECT_EXIT, whose child process keeps it
    // away from the other tests.
    testsupport::MakeSparseFile(Maps() / "map9.dat", std::uintmax_t{1} << 30);
    EXPECT_EXIT(
        {
            testsupport::CapMemoryGrowth(std::uintmax_t{256} << 20);
            bool refused = GetMapVersion(9) == std::nullopt && !LoadMapFile(9);
            std::exit(refused ? 0 : 1);
        },
        ::testing::ExitedWithCode(0), "");
}

TEST_F(MapCacheTest, MissingFileHasNoVersion) {
    EXPECT_EQ(GetMapVersion(1), std::nullopt);
    EXPECT_FALSE(LoadMapFile(1));
}

TEST_F(MapCacheTest, MapNumberOutsideTheRangeNamesNoFile) {
    EXPECT_EQ(MapCacheFile(1), "maps\\map1.dat");
    EXPECT_EQ(MapCacheFile(5200), "maps\\map5200.dat");
    for (long number : {0L, -1L, 5201L, 100000L}) {
        SCOPED_TRACE(number);
        EXPECT_EQ(MapCacheFile(number), "");
        // Puts a complete file under the refused number, so the failure below cannot be explained
        // by a missing file.
        WriteAll(Maps() / ("map" + std::to_string(number) + ".dat"), GoldenFile());
        EXPECT_EQ(GetMapVersion(number), std::nullopt);
        EXPECT_FALSE(LoadMapFile(number));
        // Removed before the save, so that the folder check afterwards sees only what SaveMapFile
        // may have written.
        fs::remove(Maps() / ("map" + std::to_string(number) + ".dat"));
        SaveMapFile(number);
        EXPECT_TRUE(FilesIn(Maps()).empty());
    }
}

TEST_F(MapCacheTest, SavingReplacesTheOldFileWholeAndLeavesNoTemporaryFile) {
    fs::create_directories(folder_.Path() / "Maps");
    // The old file differs in letter case and is longer than a map record. The save must find it
    // under that name, and none of its 20000 bytes may remain past byte 9337.
    WriteAll(folder_.Path() / "Maps" / "MAP4.DAT", std::string(20000, 'x'));
    StagingMap = GoldenMap();
    SaveMapFile(4);
    // A single name proves two things: no second file in lower case was created, and no temporary
    // file stayed behind.
    EXPECT_EQ(FilesIn(folder_.Path() / "Maps"), std::vector<std::string>{"MAP4.DAT"});
    EXPECT_EQ(ReadAll(folder_.Path() / "Maps" / "MAP4.DAT"), GoldenFile());
    EXPECT_EQ(GetMapVersion(4), -123456789);
}

}  // namespace
