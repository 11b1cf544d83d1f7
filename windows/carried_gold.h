// The gold the own player carries, as the bank, backpack and game windows find it.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

// The Values of the own player's inventory slots 1..25 that hold currency, in slot order: the one
// walk every reader of carried gold shares, each keeping its own rule over the stacks.
std::vector<std::int32_t> CarriedCurrencyStacks();

// The Value of the highest-numbered of those stacks that exceeds 2; none when no stack does. The
// bank's and backpack's "Gold On Character" then keep the figure they show, and the slot machine
// and the rocks read 0 (GameGoldFigure).
std::optional<std::int32_t> FindCarriedGold();
