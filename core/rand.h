// Whole random numbers in a range, from the program's generator.
#pragma once

#include <cstdint>

// A whole number from low to high inclusive, each equally likely.
std::int32_t Rand(std::int32_t low, std::int32_t high);
