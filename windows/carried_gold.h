// The gold the own player carries, as the storage, amount and game windows find it.
#pragma once

#include <cstdint>
#include <optional>

// The Value of the highest-numbered inventory slot 1..25 of the own player that holds currency
// and whose Value exceeds 2; none when no slot does, and the caller then keeps the figure it had.
std::optional<std::int32_t> FindCarriedGold();
