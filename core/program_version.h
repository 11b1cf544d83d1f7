// The program's own version, as it introduces itself to the server at login.
#pragma once

#include <cstdint>

// The program's file version is 3.00.2342; the server reads the revision part from "login".
inline constexpr std::int16_t kProgramRevision = 2342;

// The program's name, given to the platform layer once at the start: the title of a message box
// that names none, and the names of its own files outside its folder.
inline constexpr char kProgramName[] = "Brindlewood";
