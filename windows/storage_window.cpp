// The bank and backpack windows' shared behaviour.
#include "windows/storage_window.h"

#include <cctype>

#include "core/content.h"
#include "core/players.h"
#include "engine/game_loop.h"
#include "platform/form_picture.h"
#include "platform/msgbox.h"
#include "platform/runtime.h"
#include "windows/carried_gold.h"
#include "windows/frm_chat.h"
#include "windows/inventory_panel.h"
#include "windows/item_pictures.h"

namespace {

constexpr int kBackspace = 8;
// Every 51st tick, about five seconds, the pressed buttons come back.
constexpr int kTicksBeforeEnabling = 50;
constexpr std::size_t kAmountDigits = 7;

long ShownItem(long item) {
    return item == 0 ? EmptySlotItem : item;
}

bool ValidItem(long item) {
    return item >= 1 && item <= 1500;
}

void AmountKeyPress(int& keyAscii) {
    if ((keyAscii >= '0' && keyAscii <= '9') || keyAscii == kBackspace) return;
    keyAscii = 0;
    pf::MsgBox("Can ONLY be set to Numbers!", pf::Buttons::Ok, pf::Icon::Critical, "Brindlewood");
}

// Digits only, as the key filter lets through; a pasted text that is not one is no amount.
bool ReadAmount(const pf::TextBox& box, std::int32_t& amount) {
    std::string text = box.Text();
    if (text.empty() || text.size() > kAmountDigits) return false;
    for (char ch : text) {
        if (!std::isdigit(static_cast<unsigned char>(ch))) return false;
    }
    amount = static_cast<std::int32_t>(std::stol(text));
    return true;
}

}  // namespace

StorageWindow::StorageWindow(const StorageKind& kind, StorageControls controls)
    : kind_(kind), c_(controls) {
    c_.cmdBankSummary.Click = [this] { Summary(); };
    c_.cmdCloseAccount.Click = [this] { CloseStore(); };
    c_.cmdDepositCoin.Click = [this] { DepositCoin(); };
    c_.cmdWithDrawCoin.Click = [this] { WithdrawCoin(); };
    c_.cmdDepositItem.Click = [this] { DepositItem(); };
    for (std::size_t k = 0; k < c_.cmdWithdrawItem.size(); ++k) {
        c_.cmdWithdrawItem[k]->Click = [this, k] { WithdrawItem(static_cast<long>(k) + 1); };
    }
    c_.txtDeposit.KeyPress = AmountKeyPress;
    c_.txtWithdraw.KeyPress = AmountKeyPress;
    c_.tmrPic.Tick = [this] { Tick(); };
}

void StorageWindow::Load() {
    if (!GameActive) return;
    c_.lstItemBank.Clear();
    for (long k = 1; k <= kind_.slotCount; ++k) {
        long item = ShownItem(kind_.item(k));
        c_.lstItemBank.AddItem(ValidItem(item) ? rt::Trim(Items(item).Name) : std::string());
    }
    if (std::optional<std::int32_t> gold = FindCarriedGold()) {
        c_.txtTotalGold.SetText(rt::NumberText(static_cast<long long>(*gold)));
    }
    pf::LoadFormPicture(c_.form, kind_.background);
    loadedInPlay_ = true;
    c_.tmrPic.SetEnabled(true);
}

void StorageWindow::Shown() {
    if (loadedInPlay_) c_.tmrPic.SetEnabled(true);
}

void StorageWindow::Tick() {
    if (kind_.pausesWhileHidden && !c_.form.Visible()) {
        c_.tmrPic.SetEnabled(false);
        return;
    }
    DrawPictures();
    ShowGold();
    if (++ticks_ > kTicksBeforeEnabling) {
        EnableButtons();
        ticks_ = 0;
    }
}

void StorageWindow::DrawPictures() {
    for (long k = 1; k <= kind_.slotCount; ++k) {
        long item = ShownItem(kind_.item(k));
        if (!ValidItem(item)) continue;
        DrawSheetIcon(*c_.picPicItem[k - 1], frmChat().picItems, Items(item).Pic);
    }
}

// Without carried gold neither box follows the record: the store's box then changes only with
// the server's next content message.
void StorageWindow::ShowGold() {
    std::optional<std::int32_t> gold = FindCarriedGold();
    if (!gold) return;
    std::string figure = rt::NumberText(static_cast<long long>(*gold));
    if (c_.txtTotalGold.Text() != figure) c_.txtTotalGold.SetText(figure);
    c_.txtBankGold.SetText(rt::NumberText(static_cast<long long>(kind_.gold())));
}

void StorageWindow::EnableButtons() {
    for (pf::CommandButton* button : {&c_.cmdBankSummary, &c_.cmdDepositCoin, &c_.cmdWithDrawCoin,
                                      &c_.cmdDepositItem, &c_.cmdCloseAccount}) {
        button->setEnabled(true);
    }
    for (pf::CommandButton* button : c_.cmdWithdrawItem) button->setEnabled(true);
}

void StorageWindow::Summary() {
    kind_.summary();
    c_.cmdBankSummary.setEnabled(false);
}

void StorageWindow::CloseStore() {
    if (pf::MsgBox(kind_.closeQuestion, pf::Buttons::YesNo, pf::Icon::None, "Brindlewood") ==
        pf::Answer::Yes) {
        kind_.closeStore();
    }
    c_.cmdCloseAccount.setEnabled(false);
}

void StorageWindow::DepositCoin() {
    std::int32_t amount = 0;
    if (!ReadAmount(c_.txtDeposit, amount)) return;
    kind_.depositGold(amount);
    c_.cmdDepositCoin.setEnabled(false);
}

void StorageWindow::WithdrawCoin() {
    std::int32_t amount = 0;
    if (!ReadAmount(c_.txtWithdraw, amount)) return;
    kind_.withdrawGold(amount);
    c_.cmdWithDrawCoin.setEnabled(false);
}

void StorageWindow::DepositItem() {
    long slot = SelectedInvIndex + 1;
    if (GetPlayerInvItemNum(OwnIndex, slot) == 0) return;
    kind_.depositItem(slot);
    c_.cmdDepositItem.setEnabled(false);
}

void StorageWindow::WithdrawItem(long slot) {
    long item = kind_.item(slot);
    if (item > 0) kind_.withdrawItem(item);
    c_.cmdWithdrawItem[slot - 1]->setEnabled(false);
}
