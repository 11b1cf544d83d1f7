// The backpack window.
#include "windows/frm_backpack.h"

#include "core/players.h"
#include "core/trade_messages.h"
#include "windows/item_requests.h"

namespace forms {

namespace {

// Slots in rows of two, one and two.
constexpr StorageSlotPlace kSlotPlaces[BackpackSlots] = {
    {224, 52}, {320, 52}, {272, 120}, {224, 188}, {320, 188}};

long BackpackItem(long slot) {
    return Players(OwnIndex).BackpackItem(slot);
}

long BackpackGold() {
    return GetPlayerBackpackGold(OwnIndex);
}

// Entries match StorageKind's members by position, so adding or moving a member there means
// changing this list in step.
const StorageKind kBackpack = {
    "frmBackpack",
    "Brindlewood Backpack",
    ".: Items In Backpack",
    ".: Gold In Backpack",
    "Content Summary",
    "Delete Backpack",
    "Close Backpack",
    false,
    BackpackSlots,
    kSlotPlaces,
    80,
    true,
    "\\graphics\\bank.jpg",
    "Are you sure you wish to delete everything in this backpack?",
    BackpackItem,
    BackpackGold,
    [] { SendRequestPlayerBackpack(0); },
    [] { SendRequestCloseBackpack(0); },
    SendRequestDepositBackpackGold,
    SendRequestWithdrawBackpackGold,
    // The backpack takes the whole stack, and is told which slot it comes from.
    [](long slot) {
        // Number, value and slot are read when the deposit is made, not when the window opens: 40
        // of item 12 in slot 3 go out as (12, 40, 3).
        SendRequestDepositBackpackItem(
            static_cast<std::int32_t>(GetPlayerInvItemNum(OwnIndex, slot)),
            static_cast<std::int32_t>(GetPlayerInvItemValue(OwnIndex, slot)),
            static_cast<std::int32_t>(slot));
    },
    [](long item) { SendRequestWithdrawBackpackItem(static_cast<std::int32_t>(item), 1); },
};

}  // namespace

// kBackpack has static storage, so it stays valid for as long as the form may refer to it.
frmBackpack::frmBackpack(pf::FormKey) : StorageForm(kBackpack) {}

}  // namespace forms

// The function has the same name as the class, so the class is written with its namespace.
forms::frmBackpack& frmBackpack() {
    return pf::Use<forms::frmBackpack>();
}
