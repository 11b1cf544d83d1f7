// What a trade between players and the item combine remember between their windows and messages.
#pragma once

#include <cstdint>

#include "platform/table.h"

// The partner's inventory as the last trade offer listed it, slot by slot; below 1 is empty.
extern rt::Table<std::int32_t, 1, 25> TradeOfferItems;
// The partner's row in Players.
extern std::int32_t TradePartner;
// The partner's item picked in the trade window and the own item offered for it; 0 = none yet.
extern std::int32_t TradeWantItem;
extern std::int32_t TradeGiveItem;

// The items placed in the combine window's four places; 0 = empty. They outlive the window.
extern rt::Table<std::int32_t, 0, 3> CombineSlot;
