// The carried-gold figure: the highest inventory slot holding more than two coins of a currency.
#include "windows/carried_gold.h"

#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <utility>

#include "core/content.h"
#include "core/players.h"

namespace {

// Runs FindCarriedGold over a table of inventories. Each row is written into the inventory of
// player 4, who is made the own player, and the result is compared with the expected figure, where
// nullopt means that no slot qualifies.
constexpr long kCoins = 1;
constexpr long kArrows = 2;

TEST(FindCarriedGold, TakesTheHighestCurrencySlotAboveTwoOrFindsNone) {
    Items(kCoins).Type = kItemCurrency;
    Items(kArrows).Type = kItemWeapon;
    struct Case {
        const char* what;
        // Slots that a row does not name are empty. Slots count from 1, and 25 is the last one.
        std::map<long, std::pair<long, std::int32_t>> slots;  // slot: item, value
        std::optional<std::int32_t> figure;
    } cases[] = {
        {"an empty inventory", {}, std::nullopt},
        {"only twos and less",
         {{1, {kCoins, 2}}, {7, {kCoins, 1}}, {25, {kCoins, -40}}},
         std::nullopt},
        {"the highest slot wins, not the largest value", {{3, {kCoins, 50}}, {10, {kCoins, 7}}}, 7},
        {"three is the first figure", {{4, {kCoins, 3}}}, 3},
        {"the last slot counts", {{1, {kCoins, 900}}, {25, {kCoins, 12}}}, 12},
        {"a small value after the figure leaves it", {{5, {kCoins, 300}}, {20, {kCoins, 2}}}, 300},
        {"a stack of arrows is not gold", {{3, {kCoins, 50}}, {10, {kArrows, 70}}}, 50},
        {"arrows alone give no figure", {{9, {kArrows, 70}}}, std::nullopt},
        {"an empty slot with a value is not gold", {{6, {0, 80}}}, std::nullopt},
    };
    OwnIndex = 4;
    for (const Case& c : cases) {
        // The player record outlives a row, so it is emptied first. Otherwise the 12 in slot 25
        // would still be the highest figure in the row after it.
        for (long slot = 1; slot <= InventorySlots; ++slot) Players(4).Inventory(slot) = InvSlot{};
        for (const auto& [slot, content] : c.slots) {
            Players(4).Inventory(slot).ItemNum = static_cast<std::int16_t>(content.first);
            Players(4).Inventory(slot).Value = content.second;
        }
        EXPECT_EQ(FindCarriedGold(), c.figure) << c.what;
    }
}

}  // namespace
