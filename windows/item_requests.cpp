// Item requests whose sending also changes a window.
#include "windows/item_requests.h"

#include "core/content.h"
#include "core/link.h"
#include "core/players.h"
#include "platform/runtime.h"
#include "windows/frm_backpack.h"
#include "windows/inventory_panel.h"
#include "windows/item_pictures.h"

using rt::NumberText;

namespace {

// The withdrawn item shows once the server's inventory update arrives; the refresh shows what
// the program holds now, including an update handled during the send's yield.
void RefreshInventory() {
    ListInventory();
    DrawItemPictures();
}

// The item in a slot of the own inventory, or 0 when the row or slot does not exist: the drop is
// still sent then, as every other unvalidated request is.
long OwnInventoryItem(std::int32_t slot) {
    if (OwnIndex < 1 || OwnIndex > PlayerSlots || slot < 1 || slot > InventorySlots) return 0;
    return GetPlayerInvItemNum(OwnIndex, slot);
}

}  // namespace

void SendRequestWithdrawBankItem(std::int32_t item, std::int32_t kind) {
    SendToServer(BuildMessage("REQUESTWITHDRAWBANKITEM", {NumberText(item), NumberText(kind)}));
    RefreshInventory();
}

void SendRequestWithdrawBackpackItem(std::int32_t item, std::int32_t kind) {
    SendToServer(BuildMessage("REQUESTWITHDRAWBACKPACKITEM", {NumberText(item), NumberText(kind)}));
    RefreshInventory();
}

void SendMapDropItem(std::int32_t slot, std::int32_t amount) {
    std::string message = BuildMessage("MAPDROPITEM", {NumberText(slot), NumberText(amount)});
    // A backpack on the ground is no longer ours to look into. The window is only hidden: the
    // server's "openbackpack" shows it again.
    long item = OwnInventoryItem(slot);
    if (item >= 1 && item <= 1500 && Items(item).Type == kItemBackpack &&
        pf::IsLoaded<forms::frmBackpack>() && frmBackpack().Visible()) {
        frmBackpack().Hide();
    }
    SendToServer(message);
}
