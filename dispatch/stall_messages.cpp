// Player stall messages.
#include "dispatch/stall_messages.h"

#include <array>
#include <string>

#include "core/content.h"
#include "core/players.h"
#include "engine/game_loop.h"
#include "windows/frm_shop.h"

namespace {

// Turns the two stall messages into what the shop window shows. In both, fields 1 to 5 hold the
// items and 6 to 10 the prices. One handler also stores these under the player row in field 11;
// the other takes five pictures from field 11 on, the stall's row from 16 and the viewer's from
// 17.
constexpr long kSlots = 5;

using Setter = void (*)(long, long);
constexpr std::array<Setter, kSlots> kItemSetters = {SetPlayerStallItem1, SetPlayerStallItem2,
                                                     SetPlayerStallItem3, SetPlayerStallItem4,
                                                     SetPlayerStallItem5};
constexpr std::array<Setter, kSlots> kPriceSetters = {SetPlayerStallPrice1, SetPlayerStallPrice2,
                                                      SetPlayerStallPrice3, SetPlayerStallPrice4,
                                                      SetPlayerStallPrice5};

struct Stall {
    // As sent: 0 for an empty slot.
    std::array<std::int32_t, kSlots> offered;
    // Used to look up names: an empty slot holds EmptySlotItem here, not 0.
    std::array<std::int32_t, kSlots> items;
    std::array<std::int32_t, kSlots> prices;
};

Stall ReadStrictly(const Fields& fields) {
    Stall stall{};
    for (long k = 1; k <= kSlots; ++k) stall.items[k - 1] = rt::ToInt32(fields.Strict(k));
    for (long k = 1; k <= kSlots; ++k) stall.prices[k - 1] = rt::ToInt32(fields.Strict(5 + k));
    // Copied before the zeros are replaced: a slot sent as 0 stays 0 in offered while items gets
    // EmptySlotItem.
    stall.offered = stall.items;
    for (auto& item : stall.items) {
        if (item == 0) item = EmptySlotItem;
    }
    return stall;
}

void ShowStall(const Stall& stall) {
    forms::frmShop& shop = frmShop();
    for (long k = 0; k < kSlots; ++k) {
        shop.ShopInfo(k).SetText(rt::Trim(Items(stall.items[k]).Name) + "\r\nPRICE: " +
                                 rt::NumberText(static_cast<long long>(stall.prices[k])));
        shop.OfferedItem[static_cast<std::size_t>(k)] = stall.offered[k];
    }
}

}  // namespace

Next HandleSendPlayerShop(const Fields& fields) {
    // Out of play, neither the player's record nor the window is touched.
    if (!GameActive) return Next::ChatTail;
    for (long k = 1; k <= kSlots; ++k) kItemSetters[k - 1](fields.Long(11), fields.Long(k));
    for (long k = 1; k <= kSlots; ++k) kPriceSetters[k - 1](fields.Long(11), fields.Long(5 + k));
    ShowStall(ReadStrictly(fields));
    return Next::ChatTail;
}

Next HandleSendPlayerShopTarget(const Fields& fields) {
    // Read ahead of the pictures, so an item or price that cannot be read stops the message before
    // the row changes.
    Stall stall = ReadStrictly(fields);
    for (long j = 0; j < kSlots; ++j) {
        long row = rt::ToInt32(fields.Strict(16));
        // StallPic counts from 0: field 11 goes to picture 0, field 15 to picture 4.
        Players(row).StallPic(j) = rt::ToInt32(fields.Strict(11 + j));
    }
    // The server names the viewer's row last: the same text means the stall is the player's own.
    bool own = fields.Text(17) == fields.Text(16);
    forms::frmShop& shop = frmShop();
    for (long i = 0; i < kSlots; ++i) shop.cmdClearItem(i).SetVisible(own);
    ShowStall(stall);
    return Next::ChatTail;
}
