// The trade window.
#include "windows/frm_trade.h"

#include <string>

#include "core/content.h"
#include "core/link.h"
#include "core/players.h"
#include "core/trade_state.h"
#include "engine/chat_output.h"
#include "platform/form_picture.h"
#include "platform/msgbox.h"
#include "platform/runtime.h"
#include "windows/inventory_panel.h"

namespace forms {

namespace {

bool IsItem(long item) {
    return item >= 1 && item <= 1500;
}

std::string ItemName(long item) {
    return rt::Trim(Items(item).Name);
}

}  // namespace

frmTrade::frmTrade(pf::FormKey)
    : pf::Form("frmTrade"),
      lstInv(this, "lstInv", 24, 40, 217, 30),
      Command2(this, "Command2", 256, 32, 73, 49),
      lstInvWant(this, "lstInvWant", 344, 40, 217, 30),
      Command1(this, "Command1", 96, 88, 73, 33, "ADD"),
      lblTarget(this, "lblTarget", 24, 136, 537, 17, "Target's Inventory"),
      lstInvOther(this, "lstInvOther", 24, 160, 537, 225),
      Label1(this, "Label1", 24, 400, 537, 65,
             "To add an item to trade, select it in your inventory then click the \"Add\" button "
             "to add it to the trade screen. To add an item to trade for just select it from "
             "your target's inventory. To finalize hit the arrows.") {
    SetCaption("Brindlewood 2D RPG (Trade)");
    SetClientSize(589, 487);
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint);
    SetStartPosition(StartPosition::CentreScreen);
    pf::SetFormBackColor(*this, Qt::black);
    Command1.SetFont("Arial", 18, true);
    Command1.SetForeColor(Qt::white);
    Command1.setAlignment(Qt::AlignCenter);
    lblTarget.SetForeColor(Qt::white);
    Label1.SetForeColor(Qt::white);
    Label1.setWordWrap(true);
    Command1.Click = [this] { Command1_Click(); };
    lstInvOther.Click = [this] { lstInvOther_Click(); };
    Command2.Click = [this] { Command2_Click(); };
}

// A missing picture leaves the window black.
void frmTrade::Form_Load() {
    pf::LoadFormPicture(*this, "\\graphics\\trade.jpg");
}

// Offers the item selected in the inventory panel; a free slot (no item number of the item table)
// offers nothing and leaves the offer as it was.
void frmTrade::Command1_Click() {
    long item = GetPlayerInvItemNum(OwnIndex, SelectedInvIndex + 1);
    if (!IsItem(item)) return;
    lstInv.Clear();
    lstInv.AddItem(ItemName(item));
    TradeGiveItem = static_cast<std::int32_t>(item);
}

// Picks the partner's item; an empty slot of the partner's is no offer and changes nothing.
void frmTrade::lstInvOther_Click() {
    long k = lstInvOther.ListIndex();
    if (k < 0) return;
    std::int32_t item = TradeOfferItems(k + 1);
    if (!IsItem(item)) return;
    lstInvWant.Clear();
    lstInvWant.AddItem(ItemName(item));
    TradeWantItem = item;
}

// Proposes the swap once the player has seen what goes each way. The box only tells: it offers
// no way back, and the proposal goes out when it is closed.
void frmTrade::Command2_Click() {
    const std::int32_t partner = TradePartner;
    const std::int32_t want = TradeWantItem;
    const std::int32_t give = TradeGiveItem;
    if (give <= 0 || want <= 0 || partner <= 0) return;
    pf::MsgBox("You want the " + ItemName(want) + " and will give your " + ItemName(give) +
               " for it?");
    // The box yields: a new offer arriving meanwhile changes the partner and clears the picks,
    // and the player was shown only the swap the box named.
    if (TradePartner != partner || TradeWantItem != want || TradeGiveItem != give) {
        AddChatText("The trade changed while you were deciding; no offer was sent.", 12);
        return;
    }
    SendToServer(BuildMessage("dotrade", {rt::NumberText(static_cast<long long>(OwnIndex)),
                                          rt::NumberText(static_cast<long long>(partner)),
                                          rt::NumberText(static_cast<long long>(want)),
                                          rt::NumberText(static_cast<long long>(give))}));
    if (pf::IsLoaded<frmTrade>()) pf::Unload(::frmTrade());
}

}  // namespace forms

forms::frmTrade& frmTrade() {
    return pf::Use<forms::frmTrade>();
}
