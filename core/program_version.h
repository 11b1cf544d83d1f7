// The program's own version, as it introduces itself to the server at login.
#pragma once

#include <cstdint>

// The program's file version is 3.00.2342; the server reads the revision part from "login".
inline constexpr std::int16_t kProgramRevision = 2342;
