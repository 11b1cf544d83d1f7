// What a trade between players and the item combine remember between their windows and messages.
#include "core/trade_state.h"

rt::Table<std::int32_t, 1, 25> TradeOfferItems;
std::int32_t TradePartner = 0;
std::int32_t TradeWantItem = 0;
std::int32_t TradeGiveItem = 0;
rt::Table<std::int32_t, 0, 3> CombineSlot;
