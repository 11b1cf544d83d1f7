// The program's local state on disk: settings files, file tests and the error log.
#pragma once

#include <string>
#include <string_view>

// The settings file beside the program.
std::string SetupIniPath();

std::string ReadIniValue(std::string_view section, std::string_view key, const std::string& file);
void WriteIniValue(std::string_view section, std::string_view key, std::string_view value,
                   const std::string& file);

// A web address the player may set as [SETUP] `key`; `fallback`, the program's own, when none is
// set.
std::string WebAddressSetting(std::string_view key, std::string_view fallback);

// Sends every fallback web address to `origin` ("http://127.0.0.1:8080") in place of its own scheme
// and host, keeping its path: a test program's own server, so that no test reaches beyond the
// machine. Empty, the program's own.
void SetWebFallbackOrigin(std::string origin);

// A file (not a folder) below the program's folder; hidden files count as missing.
bool FileExists(std::string_view path);

// Appends "time of day: text" to debug.txt beside the program.
void WriteDebugLog(std::string_view text);
