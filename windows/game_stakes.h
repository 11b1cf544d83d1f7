// What the three money games share: their draws, the wire's number range, and the refusal of a
// stake whose winnings the message could not carry.
#pragma once

#include <cstdint>
#include <limits>

// A whole number from 1 to count, each equally likely: the whole part of a random fraction times
// count, plus 1.
std::int32_t DrawOneTo(std::int32_t count);

// Whether a whole number fits the 32-bit signed fields of the games' messages.
constexpr bool FitsWireNumber(double value) {
    return value >= static_cast<double>(std::numeric_limits<std::int32_t>::min()) &&
           value <= static_cast<double>(std::numeric_limits<std::int32_t>::max());
}

// The whole part of a typed amount (read with rt::TypedNumber, so a bet too large to hold is an
// infinity of its sign), held wide enough for any text: numbers beyond the range come back as its
// ends, which every game refuses anyway.
std::int64_t WholeAmount(double value);

// Said, in the game's own way, when the winnings of a stake could not be sent.
inline constexpr const char* kStakeTooLarge = "That bet is too large for the house to pay out!";
