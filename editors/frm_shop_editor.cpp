// The shop editor.
#include "editors/frm_shop_editor.h"

#include <optional>
#include <string>

#include "core/content.h"
#include "core/editor_messages.h"
#include "editors/editor_cycle.h"
#include "editors/editor_fields.h"
#include "frontend/startup.h"
#include "platform/msgbox.h"
#include "platform/runtime.h"

namespace forms {

namespace {

// Shows one shop record in a modal-style window and writes it back to the Shops table.
// FillFromRecord copies the row into the controls and remembers its number in shopNum_, which the
// later steps use. The texts and the repair flag wait in their controls until SaveShopEditor puts
// them in the row and sends it, while cmdUpdate_Click writes a trade to the row at once and has
// ListShopTrades rebuild the list. FillFromRecord therefore has to run before Update or Ok, since
// shopNum_ starts at 0.
constexpr int kMaxItemLine = 1500;

// An item number the lists cannot hold is named by its number, so the line still says what the
// server has.
std::string ItemName(long item) {
    if (!Items.InRange(item)) return rt::NumberText(static_cast<long long>(item));
    return rt::Trim(Items(item).Name);
}

// A slot counts as empty when either side has no item, whatever its amounts are. A trade in slot 2
// giving 5 of an item named Gold for 1 named Sword reads "2: 5 Gold for 1 Sword".
std::string TradeLine(long slot, const ShopTrade& trade) {
    if (trade.GiveItem <= 0 || trade.GetItem <= 0) return "Empty Trade Slot";
    return rt::NumberText(static_cast<long long>(slot)) + ": " +
           rt::NumberText(static_cast<long long>(trade.GiveValue)) + " " +
           ItemName(trade.GiveItem) + " for " +
           rt::NumberText(static_cast<long long>(trade.GetValue)) + " " + ItemName(trade.GetItem);
}

// Run before an amount is cast to std::int32_t, because converting a double outside that range is
// undefined in C++. Both bounds are whole numbers that a double holds exactly.
bool FitsInt32(double value) {
    return editors::InRange(value, -2147483648.0, 2147483647.0);
}

void Refuse(const std::string& text) {
    pf::MsgBox(text, pf::Buttons::Ok, pf::Icon::Exclamation, "Brindlewood");
}

}  // namespace

// Lays out the controls and connects them, but loads no shop data. The handlers call members of
// this form, whose buttons are members too, so they do not outlive it.
frmShopEditor::frmShopEditor(pf::FormKey)
    : pf::Form("frmShopEditor"),
      lblName(this, "lblName", 8, 8, 80, 17, "Name"),
      txtName(this, "txtName", 96, 8, 296, 21),
      lblJoinSay(this, "lblJoinSay", 8, 34, 80, 17, "Join Say"),
      txtJoinSay(this, "txtJoinSay", 96, 34, 296, 21),
      lblLeaveSay(this, "lblLeaveSay", 8, 60, 80, 17, "Leave Say"),
      txtLeaveSay(this, "txtLeaveSay", 96, 60, 296, 21),
      cmdUpdate(this, "cmdUpdate", 8, 88, 184, 25, "Update "),
      chkFixesItems(this, "chkFixesItems", 208, 90, 184, 21, "Fixes Items"),
      lblItemGive(this, "lblItemGive", 8, 122, 64, 17, "Item Give"),
      cmbItemGive(this, "cmbItemGive", 72, 120, 192, 21),
      lblItemGiveValue(this, "lblItemGiveValue", 272, 122, 40, 17, "Value"),
      txtItemGiveValue(this, "txtItemGiveValue", 312, 120, 80, 21),
      lblItemGet(this, "lblItemGet", 8, 150, 64, 17, "Item Get"),
      cmbItemGet(this, "cmbItemGet", 72, 148, 192, 21),
      lblItemGetValue(this, "lblItemGetValue", 272, 150, 40, 17, "Value"),
      txtItemGetValue(this, "txtItemGetValue", 312, 148, 80, 21),
      lstTradeItem(this, "lstTradeItem", 8, 178, 384, 132),
      cmdOk(this, "cmdOk", 8, 318, 184, 25, "Ok"),
      cmdCancel(this, "cmdCancel", 208, 318, 184, 25, "Cancel") {
    SetCaption("Shop Editor");
    SetClientSize(400, 352);
    // No close box: only Ok and Cancel end the edit, so the editing flag is always cleared.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    SetStartPosition(StartPosition::CentreScreen);
    setStyleSheet(
        "QWidget#frmShopEditor { background-color: black; } "
        "QLineEdit, QComboBox, QListView { background-color: #C0C0C0; } "
        "QCheckBox { color: white; }");
    for (pf::Label* label : {&lblName, &lblJoinSay, &lblLeaveSay, &lblItemGive, &lblItemGiveValue,
                             &lblItemGet, &lblItemGetValue})
        label->SetForeColor(Qt::white);
    // The limits are the same lengths that SaveShopEditor passes to FixedText, so typed text is
    // not cut at saving.
    txtName.SetMaxLength(static_cast<int>(kNameLength));
    txtJoinSay.SetMaxLength(static_cast<int>(kLongTextLength));
    txtLeaveSay.SetMaxLength(static_cast<int>(kLongTextLength));
    cmdUpdate.Click = [this] { cmdUpdate_Click(); };
    cmdOk.Click = [this] { SaveShopEditor(); };
    cmdCancel.Click = [this] { CloseShopEditor(); };
    // The box is registered once here; FillFromRecord starts the watching anew at each filling.
    changes_.Watch(chkFixesItems);
}

void frmShopEditor::FillFromRecord() {
    // Set before anything else because ListShopTrades, called further down, reads its row through
    // shopNum_.
    shopNum_ = EditRecordNum;
    const Shop& shop = Shops(shopNum_);
    txtName.SetText(rt::Trim(shop.Name));
    txtJoinSay.SetText(rt::Trim(shop.JoinSay));
    txtLeaveSay.SetText(rt::Trim(shop.LeaveSay));
    // A stored 5 shows as ticked and a stored -1 as clear. The original number is held here so
    // that SaveShopEditor can return 5 instead of 1 when the box was left alone.
    openedFixesItems_ = shop.FixesItems;
    chkFixesItems.SetValue(shop.FixesItems > 0 ? 1 : 0);
    for (pf::ComboBox* list : {&cmbItemGive, &cmbItemGet}) {
        // Repainting is held back while the 1501 entries go in, and must be turned on again
        // afterwards or the box would stay undrawn.
        list->setUpdatesEnabled(false);
        list->Clear();
        // "None" takes index 0, so the index of every later entry equals its item number and
        // Update can store ListIndex directly.
        list->AddItem("None");
        for (long i = 1; i <= kMaxItemLine; ++i)
            list->AddItem(rt::NumberText(static_cast<long long>(i)) + ": " +
                          rt::Trim(Items(i).Name));
        list->setUpdatesEnabled(true);
        list->SetListIndex(0);
    }
    txtItemGiveValue.SetText("1");
    txtItemGetValue.SetText("1");
    ListShopTrades();
    // Comes last so that the values set above do not count as changes made by the user.
    changes_.Start();
}

void frmShopEditor::ListShopTrades() {
    lstTradeItem.Clear();
    const Shop& shop = Shops(shopNum_);
    for (long slot = 1; slot <= ShopTradeSlots; ++slot)
        lstTradeItem.AddItem(TradeLine(slot, shop.TradeItem(slot)));
    // Rebuilding puts the selection back on the first slot, also after an Update of another slot.
    lstTradeItem.SetListIndex(0);
}

// The give amount must be a whole number text and is rounded down; the get amount is the number
// the text starts with, rounded to the even neighbour. A refused amount leaves the slot as it was.
void frmShopEditor::cmdUpdate_Click() {
    // List indexes start at 0 and slots at 1. With nothing selected the index is -1, which gives
    // slot 0 and ends the method on the next line.
    const long slot = lstTradeItem.ListIndex() + 1;
    if (slot < 1 || slot > ShopTradeSlots) return;
    // For example, "2.7" is stored as 2, while "12abc" is refused because the whole text has to be
    // a number.
    const std::optional<double> give = editors::ReadNumber(
        txtItemGiveValue.Text(), editors::Reading::WholeText, editors::Rounding::Down);
    if (!give) {
        Refuse("The Item Give Value must be a number.");
        return;
    }
    if (!FitsInt32(*give)) {
        Refuse("The Item Give Value is too large.");
        return;
    }
    // Here "12abc" gives 12, "2.5" gives 2 and "3.5" gives 4. This amount is refused for its size
    // alone.
    const double get =
        *editors::ReadNumber(txtItemGetValue.Text(), editors::Reading::LeadingNumber);
    if (!FitsInt32(get)) {
        Refuse("The Item Get Value is too large.");
        return;
    }
    // Both amounts have passed their checks by now, so a trade is never half written. Choosing
    // "None" on either side stores item 0, which TradeLine shows as an empty slot.
    ShopTrade& trade = Shops(shopNum_).TradeItem(slot);
    trade.GiveItem = static_cast<std::int16_t>(cmbItemGive.ListIndex());
    trade.GiveValue = static_cast<std::int32_t>(*give);
    trade.GetItem = static_cast<std::int16_t>(cmbItemGet.ListIndex());
    trade.GetValue = static_cast<std::int32_t>(get);
    ListShopTrades();
}

// The trades are already in the row since their Update.
void frmShopEditor::SaveShopEditor() {
    Shop& shop = Shops(shopNum_);
    shop.Name = rt::FixedText(txtName.Text(), kNameLength);
    shop.JoinSay = rt::FixedText(txtJoinSay.Text(), kLongTextLength);
    shop.LeaveSay = rt::FixedText(txtLeaveSay.Text(), kLongTextLength);
    shop.FixesItems = static_cast<std::int16_t>(
        changes_.Kept(chkFixesItems, chkFixesItems.Value(), openedFixesItems_));
    // Handed over after the row is complete, since the sending function is given with a shop
    // number and not with the control values.
    editors::SaveRecordEditor(*this, ShopEditing, SendSaveShop, shopNum_);
}

void frmShopEditor::CloseShopEditor() {
    editors::CloseRecordEditor(*this, ShopEditing);
}

}  // namespace forms

forms::frmShopEditor& frmShopEditor() {
    return pf::Use<forms::frmShopEditor>();
}
