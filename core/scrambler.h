// The login scrambler and the masking of the graphics sheets.
#pragma once

#include <string>
#include <string_view>

// The key shared with the server for reading the login back: a setting, [SETUP] LoginKey.
std::string LoginKey();

std::string ScrambleText(std::string_view text, std::string_view key);

void MaskGraphicFile(const std::string& path);
void UnmaskGraphicFile(const std::string& path);
