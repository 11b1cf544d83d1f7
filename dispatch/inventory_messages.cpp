// The inventory, worn equipment and spell list messages.
#include "dispatch/inventory_messages.h"

#include <string>

#include "core/content.h"
#include "core/players.h"
#include "platform/runtime.h"
#include "windows/frm_vx.h"
#include "windows/game_stakes.h"
#include "windows/inventory_panel.h"
#include "windows/item_pictures.h"

namespace {

constexpr int kFieldsPerSlot = 3;
constexpr int kFirstBonusField = 20;
constexpr int kBonusLabels = 5;

// Item number, amount, then durability, each stored before the next is read, so a bad field
// leaves the stores before it in place.
void StoreSlot(const Fields& fields, long slot, long long first) {
    SetPlayerInvItemNum(OwnIndex, slot, fields.Long(first));
    SetPlayerInvItemValue(OwnIndex, slot, fields.Long(first + 1));
    SetPlayerInvItemDurability(OwnIndex, slot, fields.Long(first + 2));
}

void RefreshInventory() {
    ListInventory();
    DrawItemPictures();
}

// Stores the inventory through `store`; whatever it stored reaches the games' carried-gold figures,
// a line that fails half-way included (the failure then goes on to be reported): a games window
// that kept its figure would show, and Max Bet or Max Invest stake, gold the server has taken.
template <typename Store>
void StoreAndFollowInGames(Store store) {
    try {
        store();
    } catch (const rt::Error&) {
        FollowInventoryInGames();
        throw;
    }
    RefreshInventory();
    FollowInventoryInGames();
}

// A bonus is shown as sent, unrounded; a negative bonus leaves the caption as it stood, as the
// server's figures are shown that way.
void ShowBonus(pf::Label& label, double bonus) {
    if (bonus > 0) {
        label.SetCaption("+" + rt::NumberText(bonus));
    } else if (bonus == 0) {
        label.SetCaption("");
    }
}

}  // namespace

Next HandlePlayerInv(const Fields& fields) {
    StoreAndFollowInGames([&] {
        for (long slot = 1; slot <= InventorySlots; ++slot) {
            StoreSlot(fields, slot, kFieldsPerSlot * slot - 2);
        }
    });
    return Next::End;
}

Next HandlePlayerInvUpdate(const Fields& fields) {
    long slot = fields.Long(1);
    // Checked before the first store, so a slot outside the inventory changes nothing.
    Players(OwnIndex).Inventory(slot);
    StoreAndFollowInGames([&] { StoreSlot(fields, slot, 2); });
    return Next::End;
}

Next HandlePlayerWornEq(const Fields& fields) {
    void (*const places[])(long, long) = {
        SetPlayerArmorSlot,  SetPlayerWeaponSlot, SetPlayerHelmetSlot, SetPlayerShieldSlot,
        SetPlayerBootsSlot,  SetPlayerGlovesSlot, SetPlayerRringSlot,  SetPlayerLringSlot,
        SetPlayerNeckSlot,   SetPlayerRlegSlot,   SetPlayerLlegSlot,   SetPlayerWaistSlot,
        SetPlayerRwristSlot, SetPlayerLwristSlot, SetPlayerBodySlot,   SetPlayerEyeSlot,
        SetPlayerRearSlot,   SetPlayerLearSlot,   SetPlayerFaceSlot};
    long long field = 1;
    for (auto* place : places) place(OwnIndex, fields.Long(field++));

    forms::frmVX& vx = frmVX();
    for (long k = 0; k < kBonusLabels; ++k) {
        double bonus = fields.Number(kFirstBonusField + k);
        // Read as a 32-bit field: a figure beyond it is the overflow error.
        rt::ToInt32(bonus);
        ShowBonus(vx.lblItmBonus(k), bonus);
    }
    SetPlayerStatsExtra(OwnIndex, fields.Long(25));
    Players(OwnIndex).WeaponPic = fields.Long(26);
    RefreshInventory();
    return Next::End;
}

Next HandleSpells(const Fields& fields) {
    forms::frmVX& vx = frmVX();
    vx.picPlayerSpells.SetVisible(true);
    vx.lstSpells.Clear();
    Player& own = Players(OwnIndex);
    for (long slot = 1; slot <= SpellSlots; ++slot) {
        std::int32_t spell = fields.Long(slot);
        own.SpellSlot(slot) = spell;
        if (spell == 0) continue;
        const Spell& record = Spells(spell);
        std::string entry =
            rt::NumberText(static_cast<long long>(slot)) + ": " + rt::Trim(record.Name);
        if (record.Style != 0) entry += " (Area)";
        vx.lstSpells.AddItem(entry);
    }
    vx.lstSpells.SetListIndex(-1);
    return Next::ChatTail;
}
