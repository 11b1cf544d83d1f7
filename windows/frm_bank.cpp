// The bank window.
#include "windows/frm_bank.h"

#include "core/players.h"
#include "core/trade_messages.h"
#include "windows/item_requests.h"

namespace forms {

namespace {

// Slot columns in rows of three, three and one.
constexpr int kColumns[] = {216, 282, 348};

// Entries run left to right and then down, 68 apart: the fourth is {216, 120}, and the seventh,
// alone in its row, takes the middle column at {282, 188}.
constexpr StorageSlotPlace kSlotPlaces[BankSlots] = {
    {kColumns[0], 52},  {kColumns[1], 52},  {kColumns[2], 52}, {kColumns[0], 120},
    {kColumns[1], 120}, {kColumns[2], 120}, {kColumns[1], 188}};

// OwnIndex is read at each call instead of being stored in kBank, so the window follows the
// player's current row.
long BankItem(long slot) {
    return Players(OwnIndex).BankItem(slot);
}

long BankGold() {
    return GetPlayerBankGold(OwnIndex);
}

const StorageKind kBank = {
    "frmBank",
    "Brindlewood Bank",
    ".: Items In Bank",
    ".: Gold In Bank",
    "Bank Summary",
    "Close Account",
    "Exit Bank",
    true,
    BankSlots,
    kSlotPlaces,
    64,
    false,
    "\\graphics\\bank.jpg",
    "Are you sure you wish to delete everything in this bank account?",
    BankItem,
    BankGold,
    [] { SendRequestPlayerBank(0); },
    [] { SendRequestCloseBank(0); },
    SendRequestDepositBankGold,
    SendRequestWithdrawBankGold,
    [](long slot) {
        // A deposit is given an inventory slot and sends the item number found there at that
        // moment; a withdrawal passes its argument on as the item.
        SendRequestDepositBankItem(static_cast<std::int32_t>(GetPlayerInvItemNum(OwnIndex, slot)),
                                   2);
    },
    [](long item) { SendRequestWithdrawBankItem(static_cast<std::int32_t>(item), 2); },
};

}  // namespace

// The base must be built first, since the four references bind to its controls 6 and 7.
frmBank::frmBank(pf::FormKey)
    : StorageForm(kBank),
      picPicItem6(picPicItem(6)),
      cmdWithdrawItem6(cmdWithdrawItem(6)),
      picPicItem7(picPicItem(7)),
      cmdWithdrawItem7(cmdWithdrawItem(7)) {}

}  // namespace forms

forms::frmBank& frmBank() {
    return pf::Use<forms::frmBank>();
}
