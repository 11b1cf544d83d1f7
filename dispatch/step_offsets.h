// Where a figure that has just stepped onto its new tile is drawn from: one tile back towards the
// tile it came from, so that it walks into its cell.
#pragma once

#include <cstdint>

inline constexpr std::int16_t kStepPixels = 32;

// Directions 0 up, 1 down, 2 left, 3 right; any other leaves both offsets 0.
inline void SetStepBackOffsets(std::uint8_t dir, std::int16_t& xOffset, std::int16_t& yOffset) {
    xOffset = 0;
    yOffset = 0;
    switch (dir) {
        case 0:
            yOffset = kStepPixels;
            break;
        case 1:
            yOffset = -kStepPixels;
            break;
        case 2:
            xOffset = kStepPixels;
            break;
        case 3:
            xOffset = -kStepPixels;
            break;
        default:
            break;
    }
}
