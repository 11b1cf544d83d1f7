// Requests of the bank and backpack, the player shop, the item combine and the three games.
// Every number goes out as given: amounts, items and slots are the server's to judge.
#pragma once

#include <cstdint>

// The bank and backpack windows pass 0 for the summary and close requests.
void SendRequestPlayerBank(std::int32_t n);
void SendRequestDepositBankGold(std::int32_t amount);
void SendRequestWithdrawBankGold(std::int32_t amount);
void SendRequestDepositBankItem(std::int32_t item, std::int32_t kind);
void SendRequestCloseBank(std::int32_t n);

void SendRequestPlayerBackpack(std::int32_t n);
void SendRequestDepositBackpackGold(std::int32_t amount);
void SendRequestWithdrawBackpackGold(std::int32_t amount);
void SendRequestDepositBackpackItem(std::int32_t item, std::int32_t amount, std::int32_t slot);
void SendRequestCloseBackpack(std::int32_t n);

void SendPlayerGetShop(std::int32_t index);
void SendPlayerShopGiveItem(std::int32_t index, std::int32_t slot, std::int32_t price);
void SendPlayerShopClearItem(std::int32_t index, std::int32_t slot);
void SendPlayerShopBuyItem(std::int32_t index, std::int32_t slot);

void SendRequestDepositCombineItem(std::int32_t item);
void SendRequestWithdrawCombineItem(std::int32_t item);
void SendPlayerCombine(std::int32_t index, std::int32_t item1, std::int32_t item2,
                       std::int32_t item3, std::int32_t item4);

// The games decide their outcome here and report it with the stake.
void SendGamblePacket(std::int32_t winnings, std::int32_t stake);
void SendInvestPacket(std::int32_t payout, std::int32_t amount);
