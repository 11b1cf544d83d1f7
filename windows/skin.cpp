// The skin setting.
#include "windows/skin.h"

#include <cmath>
#include <cstdint>
#include <limits>

#include "core/settings.h"
#include "platform/runtime.h"

long SkinNumber() {
    std::string stored = ReadIniValue("SETUP", "GUI", SetupIniPath());
    double value = 0;
    try {
        value = rt::StrictNumber(stored);
    } catch (const rt::Error&) {
        return 0;
    }
    // Both tests come before the cast, which is undefined for a double that long cannot hold. 2.5
    // fails the first and 3000000000 the second, while -3 passes and is returned.
    if (value != std::floor(value) || std::abs(value) > std::numeric_limits<std::int32_t>::max())
        return 0;
    return static_cast<long>(value);
}

std::string SkinFile(const char* prefix) {
    return std::string("graphics\\") + prefix + std::to_string(SkinNumber()) + ".jpg";
}
