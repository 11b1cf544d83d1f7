// The player shop window.
#include "windows/frm_shop.h"

#include <cstdint>

#include "core/players.h"
#include "core/trade_messages.h"
#include "platform/form_picture.h"
#include "platform/program.h"
#include "windows/frm_chat.h"
#include "windows/item_pictures.h"

namespace forms {

namespace {

constexpr int kIconSize = 32;
// A start of the timer draws the stall's pictures on this many ticks.
constexpr long kDrawTicks = 6;
// The item-sheet row drawn for a slot taken off the stall.
constexpr std::int32_t kClearedStallPicture = 1003;

}  // namespace

frmShop::frmShop(pf::FormKey) : pf::Form("frmShop"), tmrPic(this, "tmrPic", 100, false) {
    SetCaption("Player Shop");
    SetClientSize(406, 410);
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint);
    pf::SetFormBackColor(*this, QColor(48, 32, 16));
    QFont info("Arial", 8);
    info.setBold(true);
    for (long i = 0; i <= 4; ++i) {
        int top = 16 + 78 * static_cast<int>(i);
        picPicItem.Create(i, this, "picPicItem", 16, top + 8, kIconSize, kIconSize)
            .SetBackColor(Qt::black);
        pf::MultiLineTextBox& text = ShopInfo.Create(i, this, "ShopInfo", 64, top, 201, 57);
        text.SetText("Info");
        text.SetLocked(true);
        text.setFont(info);
        QPalette palette = text.palette();
        palette.setColor(QPalette::Base, Qt::black);
        palette.setColor(QPalette::Text, Qt::white);
        text.setPalette(palette);
        cmdWithdrawItem.Create(i, this, "cmdWithdrawItem", 280, top + 4, 105, 25, "Purchase");
        cmdClearItem.Create(i, this, "cmdClearItem", 280, top + 32, 105, 25, "Clear")
            .SetVisible(false);
    }
    for (long i = 0; i <= 4; ++i) {
        cmdWithdrawItem(i).Click = [this, i] { cmdWithdrawItem_Click(i); };
        cmdClearItem(i).Click = [this, i] { cmdClearItem_Click(i); };
    }
    tmrPic.Tick = [this] { tmrPic_Timer(); };
}

// A slot with nothing offered has nothing to buy: the request would only ask the server for an
// empty place.
void frmShop::cmdWithdrawItem_Click(long index) {
    if (OfferedItem[static_cast<std::size_t>(index)] < 1) return;
    SendPlayerShopBuyItem(static_cast<std::int32_t>(OwnIndex),
                          static_cast<std::int32_t>(index + 1));
    tmrPic.SetEnabled(true);
}

// The cleared slot shows the empty-stall picture at once, before the server's answer.
void frmShop::cmdClearItem_Click(long index) {
    SendPlayerShopClearItem(static_cast<std::int32_t>(OwnIndex),
                            static_cast<std::int32_t>(index + 1));
    Players(OwnIndex).StallPic(index) = kClearedStallPicture;
    tmrPic.SetEnabled(true);
}

// Draws the stall's pictures from the own row for a few ticks after each start, then rests.
void frmShop::tmrPic_Timer() {
    ++ticks_;
    const forms::frmChat& sheets = ::frmChat();
    for (long i = 0; i <= 4; ++i) {
        pf::PassOverErrors(
            [&] { DrawSheetIcon(picPicItem(i), sheets.picItems, Players(OwnIndex).StallPic(i)); });
    }
    if (ticks_ >= kDrawTicks) {
        tmrPic.SetEnabled(false);
        ticks_ = 0;
    }
}

}  // namespace forms

forms::frmShop& frmShop() {
    return pf::Use<forms::frmShop>();
}
