// The NPC shop trade lists.
#include "dispatch/shop_messages.h"

#include <cstdint>
#include <string>

#include "core/content.h"
#include "windows/frm_chat.h"
#include "windows/frm_vx.h"
#include "windows/item_pictures.h"

namespace {

constexpr long kOffers = 8;
// What a shop pays with when it buys from the player.
constexpr long kPaymentItem = 1;

struct Offer {
    long give;
    std::int32_t giveAmount;
    long get;
    std::int32_t getAmount;
};

std::string Name(long item) {
    return rt::Trim(Items(item).Name);
}

std::string Number(std::int32_t value) {
    return rt::NumberText(static_cast<long long>(value));
}

// The offer's picture is the item it gives.
void ShowPicture(pf::PictureBox& box, long item) {
    DrawSheetIcon(box, frmChat().picItems, Items(item).Pic);
}

// The listed offers fill the rows from the top; rows below the last one keep what they showed.
// The shop number is read first, so a number that does not fit changes nothing; `prepare` runs
// once the hidden list is empty, before the offers are read.
template <typename Prepare, typename Read, typename Listed, typename Write>
Next FillShop(const Fields& fields, Prepare prepare, Read read, Listed listed, Write write) {
    long shop = fields.Int16(1);
    forms::frmVX& vx = frmVX();
    vx.lstTrade.Clear();
    prepare(vx);
    long row = 0;
    for (long k = 1; k <= kOffers; ++k) {
        Offer offer = read(3 + 4 * (k - 1));
        if (!listed(offer)) continue;
        ShowPicture(vx.PicShop(row), offer.get);
        std::string shopName = rt::Trim(Shops(shop).Name);
        vx.ShopName.SetCaption(shopName);
        write(vx, row, offer);
        ++row;
        vx.lstTrade.AddItem("Give " + shopName + " " + Number(offer.giveAmount) + " " +
                            Name(offer.give) + " for " + Number(offer.getAmount) + " " +
                            Name(offer.get));
    }
    if (vx.lstTrade.ListCount() > 0) vx.lstTrade.SetListIndex(0);
    vx.ShopPicture.SetVisible(true);
    return Next::End;
}

}  // namespace

Next HandleTrade(const Fields& fields) {
    return FillShop(
        fields, [&](forms::frmVX& vx) { vx.picFixItems.SetVisible(fields.Number(2) == 1); },
        [&](long f) {
            return Offer{fields.Int16(f), fields.Long(f + 1), fields.Int16(f + 2),
                         fields.Long(f + 3)};
        },
        [](const Offer& offer) { return offer.give > 0 && offer.get > 0; },
        [](forms::frmVX& vx, long row, const Offer& offer) {
            vx.Cost(row).SetCaption(Name(offer.give) + " (QNT: " + Number(offer.giveAmount) + ")");
            vx.SItem(row).SetCaption(Name(offer.get) +
                                     " (REQ:" + Number(Items(offer.get).Requirement) +
                                     ") (QNT: " + Number(offer.getAmount) + ")");
        });
}

// The shop buys the player's items and always pays in the payment item, whatever the get item
// field says; the repair label keeps what the last trade list set.
Next HandleSellTrade(const Fields& fields) {
    return FillShop(
        fields, [](forms::frmVX&) {},
        [&](long f) {
            return Offer{fields.Int16(f), fields.Long(f + 1), kPaymentItem, fields.Long(f + 3)};
        },
        [](const Offer& offer) { return offer.give > 0; },
        [](forms::frmVX& vx, long row, const Offer& offer) {
            vx.Cost(row).SetCaption(Number(offer.giveAmount) + " " + Name(offer.give));
            vx.SItem(row).SetCaption(Name(kPaymentItem) + "(Qnt " + Number(offer.getAmount) + ")");
        });
}
