// The own player's currency stacks and carried-gold figure.
#include "windows/carried_gold.h"

#include "core/content.h"
#include "core/players.h"

// Only currency counts: a stack of arrows or potions is not gold the player can deposit or stake.
std::vector<std::int32_t> CarriedCurrencyStacks() {
    std::vector<std::int32_t> stacks;
    for (long slot = 1; slot <= InventorySlots; ++slot) {
        long item = GetPlayerInvItemNum(OwnIndex, slot);
        if (item < 1 || item > 1500 || Items(item).Type != kItemCurrency) continue;
        stacks.push_back(static_cast<std::int32_t>(GetPlayerInvItemValue(OwnIndex, slot)));
    }
    return stacks;
}

std::optional<std::int32_t> FindCarriedGold() {
    std::optional<std::int32_t> figure;
    for (std::int32_t value : CarriedCurrencyStacks())
        if (value > 2) figure = value;
    return figure;
}
