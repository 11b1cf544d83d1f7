// The carried-gold figure of the own player.
#include "windows/carried_gold.h"

#include "core/content.h"
#include "core/players.h"

// Only currency counts: a stack of arrows or potions is not gold the player can deposit or stake.
std::optional<std::int32_t> FindCarriedGold() {
    std::optional<std::int32_t> figure;
    for (long slot = 1; slot <= InventorySlots; ++slot) {
        long item = GetPlayerInvItemNum(OwnIndex, slot);
        long value = GetPlayerInvItemValue(OwnIndex, slot);
        if (item < 1 || item > 1500 || Items(item).Type != kItemCurrency) continue;
        if (value > 2) figure = static_cast<std::int32_t>(value);
    }
    return figure;
}
