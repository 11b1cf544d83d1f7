// Draws and stake limits of the money games.
#include "windows/game_stakes.h"

#include <cmath>

#include "platform/random.h"

std::int32_t DrawOneTo(std::int32_t count) {
    return static_cast<std::int32_t>(std::floor(pf::Rnd() * count)) + 1;
}

std::int64_t WholeAmount(double value) {
    // Far beyond any 32-bit figure, yet exact and safe to multiply by the games' small factors.
    constexpr double kLimit = 1e15;
    if (std::isnan(value)) return 0;
    if (value >= kLimit) return static_cast<std::int64_t>(kLimit);
    if (value <= -kLimit) return -static_cast<std::int64_t>(kLimit);
    return static_cast<std::int64_t>(std::floor(value));
}
