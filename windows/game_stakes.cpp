// Draws and stake limits of the money games.
#include "windows/game_stakes.h"

#include <cmath>
#include <limits>

#include "platform/program.h"
#include "platform/random.h"
#include "platform/runtime.h"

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

double TypedStake(std::string_view text) {
    double value = 0;
    pf::GuardErrors([&] { value = rt::Val(text); },
                    [&](const rt::Error& error) {
                        if (error.Number() != rt::kOverflow) throw;
                        std::size_t first = text.find_first_not_of(" \t\r\n");
                        bool negative = first != std::string_view::npos && text[first] == '-';
                        value = negative ? -std::numeric_limits<double>::infinity()
                                         : std::numeric_limits<double>::infinity();
                    });
    return value;
}
