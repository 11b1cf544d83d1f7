// The skin the player chose: the number in [SETUP] GUI and the pictures it names.
#pragma once

#include <string>

// The skin number, read afresh from the settings each time. Text that is not a whole number
// names no skin and reads as 0, so the setting can never become part of a path.
long SkinNumber();

// "graphics\" + prefix + the skin number + ".jpg", relative to the program's folder.
std::string SkinFile(const char* prefix);
