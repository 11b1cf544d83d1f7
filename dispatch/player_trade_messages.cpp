// Trades between players.
#include "dispatch/player_trade_messages.h"

#include <string>

#include "core/content.h"
#include "core/link.h"
#include "core/players.h"
#include "core/trade_state.h"
#include "platform/msgbox.h"
#include "windows/frm_trade.h"
#include "windows/frm_vx.h"

namespace {

constexpr long kPartnerSlots = 25;

std::string Number(std::int32_t value) {
    return rt::NumberText(static_cast<long long>(value));
}

}  // namespace

Next HandleOpenNewTrade(const Fields& fields) {
    std::string name = fields.Trimmed(1);
    if (name == "notrade") {
        frmTrade().Hide();
        return Next::ChatTail;
    }
    // The whole offer is read and checked before anything changes, so that an offer the
    // window cannot show leaves the window, its picks and the partner as they were.
    std::int32_t offered[kPartnerSlots];
    for (long i = 1; i <= kPartnerSlots; ++i) {
        offered[i - 1] = fields.Long(i + 2);
        if (offered[i - 1] >= 1 && !Items.InRange(offered[i - 1])) rt::Raise(rt::kSubscript);
    }
    std::int32_t partner = fields.Long(2);
    forms::frmTrade& trade = frmTrade();
    trade.Show(frmVX());
    // A new partner starts a new offer: picks left from an earlier trade must not go out with it.
    TradeWantItem = 0;
    TradeGiveItem = 0;
    trade.lstInv.Clear();
    trade.lstInvWant.Clear();
    trade.lstInvOther.Clear();
    for (long i = 1; i <= kPartnerSlots; ++i) {
        TradeOfferItems(i) = offered[i - 1];
        if (TradeOfferItems(i) < 1) {
            trade.lstInvOther.AddItem("< No Item >");
        } else {
            trade.lstInvOther.AddItem(Items(TradeOfferItems(i)).Name);
        }
    }
    TradePartner = partner;
    trade.lblTarget.SetCaption(name + "'s Inventory");
    return Next::ChatTail;
}

Next HandleAskTrade(const Fields& fields) {
    std::int32_t wanted = fields.Long(3);
    std::string question = "Do you wish to accept " + GetPlayerName(fields.Long(1)) +
                           "'s offer of " + rt::Trim(Items(fields.Long(2)).Name);
    if (wanted > 0) question += " for a " + rt::Trim(Items(wanted).Name);
    question += "?";
    bool yes = pf::MsgBox(question, pf::Buttons::YesNo, pf::Icon::None, "Trade Offer..") ==
               pf::Answer::Yes;
    // The box yields: the answer carries this question's own fields, whatever came in meanwhile.
    SendToServer(BuildMessage(
        "WILLTRADE", {rt::NumberText(static_cast<long long>(OwnIndex)), yes ? "True" : "False",
                      Number(fields.Long(1)), Number(fields.Long(2)), Number(fields.Long(3))}));
    if (pf::IsLoaded<forms::frmTrade>()) pf::Unload(frmTrade());
    return Next::ChatTail;
}
