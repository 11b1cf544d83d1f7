// The bank and backpack messages: the own player's stores, written into the record and the window.
#include "dispatch/storage_messages.h"

#include <array>
#include <cstdint>
#include <string>

#include "core/content.h"
#include "core/players.h"
#include "engine/game_loop.h"
#include "platform/runtime.h"
#include "windows/frm_backpack.h"
#include "windows/frm_bank.h"
#include "windows/frm_vx.h"

namespace {

using Setter = void (*)(long, long);

constexpr std::array<Setter, BankSlots> kBankSetters = {
    SetPlayerBankItem1, SetPlayerBankItem2, SetPlayerBankItem3, SetPlayerBankItem4,
    SetPlayerBankItem5, SetPlayerBankItem6, SetPlayerBankItem7};
constexpr std::array<Setter, BackpackSlots> kBackpackSetters = {
    SetPlayerBackpackItem1, SetPlayerBackpackItem2, SetPlayerBackpackItem3, SetPlayerBackpackItem4,
    SetPlayerBackpackItem5};

// Stores the items, then the gold, then lists the names and shows the gold as sent: the box keeps
// a fraction the record rounds away.
template <std::size_t Slots, typename Window>
void FillStore(const Fields& fields, const std::array<std::int32_t, Slots>& items,
               const std::array<Setter, Slots>& setters, void (*setGold)(long, long),
               Window& window) {
    for (std::size_t k = 0; k < Slots; ++k) setters[k](OwnIndex, items[k]);
    const long long goldField = static_cast<long long>(Slots) + 1;
    setGold(OwnIndex, fields.Long(goldField));
    window.lstItemBank.Clear();
    for (std::int32_t item : items) {
        long shown = item == 0 ? EmptySlotItem : item;
        window.lstItemBank.AddItem(rt::Trim(Items(shown).Name));
    }
    window.txtBankGold.SetText(rt::NumberText(fields.Number(goldField)));
}

template <std::size_t Slots>
std::array<std::int32_t, Slots> ReadItems(const Fields& fields) {
    std::array<std::int32_t, Slots> items{};
    for (std::size_t k = 0; k < Slots; ++k) {
        items[k] = rt::ToInt32(fields.Strict(static_cast<long long>(k) + 1));
    }
    return items;
}

}  // namespace

// The item fields are read before the in-play test, so a malformed bank message is reported even
// out of play.
Next HandleSendPlayerBank(const Fields& fields) {
    std::array<std::int32_t, BankSlots> items = ReadItems<BankSlots>(fields);
    if (!GameActive) return Next::ChatTail;
    FillStore(fields, items, kBankSetters, SetPlayerBankGold, frmBank());
    return Next::ChatTail;
}

Next HandleSendPlayerBackpack(const Fields& fields) {
    if (!GameActive) return Next::ChatTail;
    std::array<std::int32_t, BackpackSlots> items = ReadItems<BackpackSlots>(fields);
    FillStore(fields, items, kBackpackSetters, SetPlayerBackpackGold, frmBackpack());
    return Next::ChatTail;
}

// Hiding keeps the window loaded with its content; asking whether it is visible loads it first.
Next HandleOpenBackpack(const Fields&) {
    forms::frmBackpack& backpack = frmBackpack();
    if (backpack.Visible()) {
        backpack.Hide();
    } else {
        backpack.Show(frmVX());
    }
    return Next::End;
}
