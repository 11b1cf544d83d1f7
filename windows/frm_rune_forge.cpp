// The item combine window.
#include "windows/frm_rune_forge.h"

#include <cstdint>

#include "core/content.h"
#include "core/players.h"
#include "core/trade_messages.h"
#include "core/trade_state.h"
#include "platform/form_picture.h"
#include "platform/program.h"
#include "windows/frm_chat.h"
#include "windows/inventory_panel.h"
#include "windows/item_pictures.h"
#include "windows/skin.h"

namespace forms {

namespace {

// Combine is enabled again on every 501st tick, 50.1 s apart.
constexpr long kEnableTicks = 500;

}  // namespace

frmRuneForge::frmRuneForge(pf::FormKey)
    : pf::Form("frmRuneForge"),
      Label2(this, "Label2", 16, 16, 227, 17, "Failed combinations are forever lost."),
      lblCombine(this, "lblCombine", 16, 280, 227, 33),
      cmdCombine(this, "cmdCombine", 64, 320, 131, 33, "Combine"),
      Label1(this, "Label1", 16, 360, 227, 41,
             "To add an item select it in your inventory then click the \"Place Item\" button."),
      tmrPic(this, "tmrPic", 100, false) {
    SetCaption("Item Combine");
    SetClientSize(259, 417);
    setWindowFlags(Qt::Tool);
    SetStartPosition(StartPosition::CentreScreen);
    for (long i = 0; i <= 3; ++i) {
        int top = 48 + 56 * static_cast<int>(i);
        picItem.Create(i, this, "picItem", 24, top, 32, 32).SetBackColor(Qt::black);
        cmdPlace.Create(i, this, "cmdPlace", 72, top + 4, 97, 25, "Place Item");
        cmdClear.Create(i, this, "cmdClear", 176, top + 4, 57, 25, "Clear");
    }
    lblCombine.SetFont("Arial", 9, true);
    lblCombine.SetForeColor(QColor(255, 255, 0));
    lblCombine.setAlignment(Qt::AlignCenter);
    QFont large("Arial", 12);
    large.setBold(true);
    cmdCombine.setFont(large);
    for (long i = 0; i <= 3; ++i) {
        cmdPlace(i).Click = [this, i] { cmdPlace_Click(i); };
        cmdClear(i).Click = [this, i] { cmdClear_Click(i); };
    }
    cmdCombine.Click = [this] { cmdCombine_Click(); };
    tmrPic.Tick = [this] { tmrPic_Timer(); };
}

// The background is the skin's bar picture, the same as the game window's side panels.
void frmRuneForge::Form_Load() {
    pf::LoadFormPicture(*this, SkinFile("GUIBar"));
    tmrPic.SetEnabled(true);
}

// The server is told of every placement, an empty inventory slot's 0 included; it judges them.
void frmRuneForge::cmdPlace_Click(long index) {
    if (CombineSlot(index) != 0) return;
    CombineSlot(index) =
        static_cast<std::int32_t>(GetPlayerInvItemNum(OwnIndex, SelectedInvIndex + 1));
    SendRequestDepositCombineItem(CombineSlot(index));
}

// The place is emptied before the request, as Place Item fills it before its own: sending yields,
// and a second press already queued would otherwise find the item still there and ask for it
// back twice.
void frmRuneForge::cmdClear_Click(long index) {
    const std::int32_t item = CombineSlot(index);
    if (item <= 0) return;
    CombineSlot(index) = 0;
    SendRequestWithdrawCombineItem(item);
}

// Combine stays grey until the timer enables it again, so one press sends one request. It goes
// grey before the request: sending yields, and a second press already queued then would combine
// a second set of items.
void frmRuneForge::cmdCombine_Click() {
    cmdCombine.SetEnabled(false);
    SendPlayerCombine(static_cast<std::int32_t>(OwnIndex), CombineSlot(0), CombineSlot(1),
                      CombineSlot(2), CombineSlot(3));
}

void frmRuneForge::tmrPic_Timer() {
    const forms::frmChat& sheets = ::frmChat();
    for (long i = 0; i <= 3; ++i) {
        pf::PassOverErrors([&] {
            std::int32_t item = CombineSlot(i) == 0 ? EmptySlotItem : CombineSlot(i);
            DrawSheetIcon(picItem(i), sheets.picItems, Items(item).Pic);
        });
    }
    if (++ticks_ > kEnableTicks) {
        cmdCombine.SetEnabled(true);
        ticks_ = 0;
    }
}

}  // namespace forms

forms::frmRuneForge& frmRuneForge() {
    return pf::Use<forms::frmRuneForge>();
}
