// The player's hit points, mana and stamina with their bars, the alignment bar, and the gold in
// play on the top bar.
#pragma once

#include <cstdint>

#include "dispatch/fields.h"

// The gold in play as the server last reported it.
extern std::int32_t EconomyGold;

Next HandleGetAllGold(const Fields& fields);
Next HandlePlayerHp(const Fields& fields);
Next HandlePlayerMp(const Fields& fields);
Next HandlePlayerSp(const Fields& fields);
