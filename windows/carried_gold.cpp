// The carried-gold figure of the own player.
#include "windows/carried_gold.h"

#include "core/players.h"

std::optional<std::int32_t> FindCarriedGold() {
    std::optional<std::int32_t> figure;
    for (long slot = 1; slot <= InventorySlots; ++slot) {
        long value = GetPlayerInvItemValue(OwnIndex, slot);
        if (value > 2) figure = static_cast<std::int32_t>(value);
    }
    return figure;
}
