// The inventory panel of the game window.
#include "windows/inventory_panel.h"

#include <string>

#include "core/content.h"
#include "core/players.h"
#include "platform/program.h"
#include "platform/runtime.h"
#include "windows/frm_vx.h"

long SelectedInvIndex = 0;

namespace {

constexpr const char* kFreeSlot = "<free inventory slot>";

bool IsWorn(const Player& player, long slot) {
    for (std::int32_t place :
         {player.ArmorSlot,  player.WeaponSlot, player.Weapon2Slot, player.HelmetSlot,
          player.ShieldSlot, player.BootsSlot,  player.GlovesSlot,  player.RringSlot,
          player.LringSlot,  player.NeckSlot,   player.RlegSlot,    player.LlegSlot,
          player.WaistSlot,  player.RwristSlot, player.LwristSlot,  player.BodySlot,
          player.EyeSlot,    player.RearSlot,   player.LearSlot,    player.FaceSlot}) {
        if (place == slot) return true;
    }
    return false;
}

std::string InventoryLine(long slot) {
    const Player& player = Players(OwnIndex);
    const InvSlot& held = player.Inventory(slot);
    if (held.ItemNum < 1 || held.ItemNum > 1500) return kFreeSlot;
    const Item& item = Items(held.ItemNum);
    std::string name = rt::Trim(item.Name);
    std::string number = rt::NumberText(static_cast<long long>(slot));
    if (item.Type == kItemCurrency) {
        return number + ": " + name + " (" + rt::NumberText(static_cast<long long>(held.Value)) +
               ")";
    }
    if (IsWorn(player, slot) || held.Durability > 0) return number + ": " + name;
    return kFreeSlot;
}

}  // namespace

void ListInventory() {
    pf::PassOverErrors([] {
        if (SelectedInvIndex > 24) SelectedInvIndex = 24;
        if (SelectedInvIndex < 0) SelectedInvIndex = 0;
        frmVX().lstInv.Clear();
        for (long slot = 1; slot <= InventorySlots; ++slot) {
            frmVX().lstInv.AddItem(InventoryLine(slot));
        }
    });
}
