// Item requests whose sending also changes a window: the withdrawals refresh the inventory
// listing and pictures, and dropping a backpack hides the backpack window.
#pragma once

#include <cstdint>

// The two item withdrawals also refresh the inventory list and pictures after sending.
void SendRequestWithdrawBankItem(std::int32_t item, std::int32_t kind);
void SendRequestWithdrawBackpackItem(std::int32_t item, std::int32_t kind);

// Hides a shown backpack window when the dropped item is a backpack.
void SendMapDropItem(std::int32_t slot, std::int32_t amount);
