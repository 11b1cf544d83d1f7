// Profile (INI) files: sections of key=value lines, names matched without regard to letter case.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace pf {

// The value, cut to 254 characters; empty when the file, section or key is missing.
std::string ReadProfileString(std::string_view section, std::string_view key,
                              const std::filesystem::path& file);

// Creates the file, section and key as needed; other lines stay as they were. A line break or NUL
// in the value is dropped so that no value can add a line of its own. Returns false when the file
// could not be written.
bool WriteProfileString(std::string_view section, std::string_view key, std::string_view value,
                        const std::filesystem::path& file);

}  // namespace pf
