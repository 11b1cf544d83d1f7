// Requests of storage, the player shop, the item combine and the games.
#include "core/trade_messages.h"

#include "core/link.h"
#include "platform/runtime.h"

using rt::NumberText;

// The fields go out as bare numbers without labels, so their order in the braces is what tells the
// server which is which and must not change.
void SendRequestPlayerBank(std::int32_t n) {
    SendToServer(BuildMessage("REQUESTPLAYERBANK", {NumberText(n)}));
}

void SendRequestDepositBankGold(std::int32_t amount) {
    SendToServer(BuildMessage("REQUESTDEPOSITBANKGOLD", {NumberText(amount)}));
}

void SendRequestWithdrawBankGold(std::int32_t amount) {
    SendToServer(BuildMessage("REQUESTWITHDRAWBANKGOLD", {NumberText(amount)}));
}

// Carries the item and its kind but no amount, unlike the backpack's deposit, which sends item,
// amount and slot.
void SendRequestDepositBankItem(std::int32_t item, std::int32_t kind) {
    SendToServer(BuildMessage("REQUESTDEPOSITBANKITEM", {NumberText(item), NumberText(kind)}));
}

void SendRequestCloseBank(std::int32_t n) {
    SendToServer(BuildMessage("REQUESTCLOSEBANK", {NumberText(n)}));
}

void SendRequestPlayerBackpack(std::int32_t n) {
    SendToServer(BuildMessage("REQUESTPLAYERBACKPACK", {NumberText(n)}));
}

void SendRequestDepositBackpackGold(std::int32_t amount) {
    SendToServer(BuildMessage("REQUESTDEPOSITBACKPACKGOLD", {NumberText(amount)}));
}

void SendRequestWithdrawBackpackGold(std::int32_t amount) {
    SendToServer(BuildMessage("REQUESTWITHDRAWBACKPACKGOLD", {NumberText(amount)}));
}

// All three parameters are int32, so a caller that swaps amount and slot still compiles and sends
// them swapped. Item 7, amount 3 and slot 2 go out as the fields 7, 3, 2.
void SendRequestDepositBackpackItem(std::int32_t item, std::int32_t amount, std::int32_t slot) {
    SendToServer(BuildMessage("REQUESTDEPOSITBACKPACKITEM",
                              {NumberText(item), NumberText(amount), NumberText(slot)}));
}

void SendRequestCloseBackpack(std::int32_t n) {
    SendToServer(BuildMessage("REQUESTCLOSEBACKPACK", {NumberText(n)}));
}

void SendPlayerGetShop(std::int32_t index) {
    SendToServer(BuildMessage("PLAYERGETSHOP", {NumberText(index)}));
}

void SendPlayerShopGiveItem(std::int32_t index, std::int32_t slot, std::int32_t price) {
    // The server reads this one with the terminator straight after the price, no separator.
    SendToServer(BuildMessageWithoutFinalSep(
        "PLAYERSHOPGIVEITEM", {NumberText(index), NumberText(slot), NumberText(price)}));
}

void SendPlayerShopClearItem(std::int32_t index, std::int32_t slot) {
    SendToServer(BuildMessage("PLAYERSHOPCLEARITEM", {NumberText(index), NumberText(slot)}));
}

void SendPlayerShopBuyItem(std::int32_t index, std::int32_t slot) {
    SendToServer(BuildMessage("PLAYERSHOPBUYITEM", {NumberText(index), NumberText(slot)}));
}

void SendRequestDepositCombineItem(std::int32_t item) {
    SendToServer(BuildMessage("REQUESTDEPOSITCOMBINEITEM", {NumberText(item)}));
}

void SendRequestWithdrawCombineItem(std::int32_t item) {
    SendToServer(BuildMessage("REQUESTWITHDRAWCOMBINEITEM", {NumberText(item)}));
}

// All four items are sent whatever they hold, so an empty place still takes up its field and the
// later ones keep their position: index 2 with items 5, 0, 9, 0 goes out as 2, 5, 0, 9, 0.
void SendPlayerCombine(std::int32_t index, std::int32_t item1, std::int32_t item2,
                       std::int32_t item3, std::int32_t item4) {
    SendToServer(
        BuildMessage("SENDPLAYERCOMBINE", {NumberText(index), NumberText(item1), NumberText(item2),
                                           NumberText(item3), NumberText(item4)}));
}

// The result comes before the stake: winnings of 50 on a stake of 10 go out as 50, 10.
void SendGamblePacket(std::int32_t winnings, std::int32_t stake) {
    SendToServer(BuildMessage("GAMBLEPACKET", {NumberText(winnings), NumberText(stake)}));
}

// Same order as the gamble: the payout first, then the amount.
void SendInvestPacket(std::int32_t payout, std::int32_t amount) {
    SendToServer(BuildMessage("INVESTPACKET", {NumberText(payout), NumberText(amount)}));
}
