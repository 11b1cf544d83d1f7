// The small pieces every part of the try-out world builds its answers from.
#pragma once

#include <string>
#include <vector>

#include "tryout/scripted_server.h"

namespace testsupport::tryout {

using Fields = std::vector<std::string>;

inline std::string Num(long long value) {
    return std::to_string(value);
}

inline std::string Frame(const std::string& name, const Fields& fields) {
    return ScriptedServer::Frame(name, fields);
}

// A line in the player's chat, in a colour of the game's palette.
inline std::string Says(const std::string& line, int colour) {
    return Frame("playermsg", {line, Num(colour)});
}

}  // namespace testsupport::tryout
