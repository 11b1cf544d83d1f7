// The map cache: one file per map received from the server, reused while its version is current.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

// Size of a cache file: one map record in its fixed layout.
inline constexpr std::size_t kMapFileSize = 9337;

// The cache file of a map, "maps\map<number>.dat" below the program's folder; the empty text for
// a number outside 1..MaxMapNumber, which names no file.
std::string MapCacheFile(long MapNum);

// Writes StagingMap to the map's cache file, replacing it whole. Nothing is written for a number
// outside the map range or when the file cannot be written.
void SaveMapFile(long MapNum);

// Reads the map's cache file into StagingMap. False, with StagingMap untouched, when the number is
// outside the map range or the file is missing or not a whole map record.
bool LoadMapFile(long MapNum);

// The version stored in the map's cache file; nothing when the file could not be loaded (as
// above), so it never equals a version the server announces.
std::optional<std::int32_t> GetMapVersion(long MapNum);
