// The program's local state on disk: settings files, file tests and the error log.
#pragma once

#include <string>
#include <string_view>

// The settings file beside the program.
std::string SetupIniPath();

std::string ReadIniValue(std::string_view section, std::string_view key, const std::string& file);
void WriteIniValue(std::string_view section, std::string_view key, std::string_view value,
                   const std::string& file);

// A file (not a folder) below the program's folder; hidden files count as missing.
bool FileExists(std::string_view path);

// Appends "time of day: text" to debug.txt beside the program.
void WriteDebugLog(std::string_view text);
