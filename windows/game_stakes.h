// What the three money games share: their draws, the wire's number range, the refusal of a stake
// whose winnings the message could not carry, and the carried-gold figure they show and stake.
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

// The carried-gold figure the slot machine and the rocks show and stake: FindCarriedGold's, and 0
// when it finds none. Keeping the old figure then would offer gold since lost, dropped or banked.
std::int32_t GameGoldFigure();

// The server has changed the own inventory: every games window that exists, shown or hidden, reads
// its carried-gold figure again, so a hidden window is current when it is shown and Max Bet or Max
// Invest never stakes gold that is gone. A window that does not exist is not created.
void FollowInventoryInGames();
