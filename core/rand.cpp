// Whole random numbers in a range.
#include "core/rand.h"

#include <cmath>

#include "platform/random.h"
#include "platform/runtime.h"

// Works in double so that extreme bounds cannot overflow the span; 1 to 6 gives a span of 6.
std::int32_t Rand(std::int32_t low, std::int32_t high) {
    double span = static_cast<double>(high) - static_cast<double>(low) + 1.0;
    return rt::ToInt32(std::floor(pf::Rnd() * span) + static_cast<double>(low));
}
