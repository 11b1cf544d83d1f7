// The carried-gold figure: the highest inventory slot holding more than two, whatever lies there.
#include "windows/carried_gold.h"

#include <gtest/gtest.h>

#include <map>
#include <optional>

#include "core/players.h"

namespace {

TEST(FindCarriedGold, TakesTheHighestSlotAboveTwoOrFindsNone) {
    struct Case {
        const char* what;
        std::map<long, std::int32_t> values;
        std::optional<std::int32_t> figure;
    } cases[] = {
        {"an empty inventory", {}, std::nullopt},
        {"only twos and less", {{1, 2}, {7, 1}, {25, -40}}, std::nullopt},
        {"the highest slot wins, not the largest value", {{3, 50}, {10, 7}}, 7},
        {"three is the first figure", {{4, 3}}, 3},
        {"the last slot counts", {{1, 900}, {25, 12}}, 12},
        {"a small value after the figure leaves it", {{5, 300}, {20, 2}}, 300},
    };
    OwnIndex = 4;
    for (const Case& c : cases) {
        for (long slot = 1; slot <= InventorySlots; ++slot) Players(4).Inventory(slot) = InvSlot{};
        for (auto [slot, value] : c.values) Players(4).Inventory(slot).Value = value;
        EXPECT_EQ(FindCarriedGold(), c.figure) << c.what;
    }
}

}  // namespace
