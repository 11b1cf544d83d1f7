// The inventory list of the game window.
#include "windows/inventory_panel.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "core/content.h"
#include "core/players.h"
#include "platform/runtime.h"
#include "support/temp_folder.h"
#include "windows/frm_vx.h"

namespace {

class ListInventoryTest : public ::testing::Test {
protected:
    void SetUp() override {
        folder_.UseAsProgramFolder();
        OwnIndex = 6;
    }

    static std::vector<std::string> Rows() {
        std::vector<std::string> rows;
        for (long i = 0; i < frmVX().lstInv.ListCount(); ++i)
            rows.push_back(frmVX().lstInv.List(i));
        return rows;
    }

    testsupport::TempFolder folder_;
};

TEST_F(ListInventoryTest, OneLinePerSlotByWhatTheSlotHolds) {
    auto item = [](long number, const char* name, std::uint8_t type) {
        Items(number).Name = rt::FixedText(name, kNameLength);
        Items(number).Type = type;
    };
    item(12, "Gold", kItemCurrency);
    item(20, "Sword", kItemWeapon);
    item(21, "Apple", kItemPotionAddHp);
    item(22, "Bow", kItemBow);
    Player& own = Players(6);
    struct Case {
        long slot;
        InvSlot held;
        const char* line;
    } cases[] = {
        {1, {0, 0, 0}, "<free inventory slot>"},
        {2, {12, 500, 0}, "2: Gold (500)"},
        {3, {20, 1, 0}, "3: Sword"},  // worn
        {4, {21, 1, 5}, "4: Apple"},  // durability left
        {5, {21, 1, 0}, "<free inventory slot>"},
        {6, {1501, 1, 1}, "<free inventory slot>"},
        {7, {-1, 1, 1}, "<free inventory slot>"},
        {8, {22, 1, 0}, "8: Bow"},  // worn in the second weapon place
    };
    for (const Case& c : cases) own.Inventory(c.slot) = c.held;
    own.WeaponSlot = 3;
    own.Weapon2Slot = 8;

    ListInventory();
    std::vector<std::string> rows = Rows();
    ASSERT_EQ(rows.size(), 25u);
    for (const Case& c : cases) {
        EXPECT_NE(std::find(rows.begin(), rows.end(), c.line), rows.end()) << c.slot;
    }
    EXPECT_EQ(std::count(rows.begin(), rows.end(), "<free inventory slot>"), 21);
}

TEST_F(ListInventoryTest, BringsTheSelectionBackIntoTheTwentyFiveSlots) {
    struct Case {
        long before;
        long after;
    } cases[] = {{30, 24}, {25, 24}, {24, 24}, {10, 10}, {0, 0}, {-3, 0}};
    for (const Case& c : cases) {
        SelectedInvIndex = c.before;
        ListInventory();
        EXPECT_EQ(SelectedInvIndex, c.after) << c.before;
    }
}

TEST_F(ListInventoryTest, PassesOverErrorsLeavingTheListAsFarAsItGot) {
    frmVX().lstInv.AddItem("stale");
    OwnIndex = 0;
    SelectedInvIndex = 40;
    EXPECT_NO_THROW(ListInventory());
    EXPECT_EQ(SelectedInvIndex, 24);
    EXPECT_EQ(frmVX().lstInv.ListCount(), 0);
}

}  // namespace
