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

constexpr int kItemPicture = 32;
constexpr int kButtonHeight = 25;
// A slot's picture stands this far above the top of its Withdraw button.
constexpr int kPictureAbove = 36;
constexpr int kWindowWidth = 425;
constexpr int kWindowHeight = 372;

constexpr int kBackspace = 8;
// Every 51st tick, about five seconds, the pressed buttons come back.
constexpr int kTicksBeforeEnabling = 50;
constexpr std::size_t kAmountDigits = 7;

// An empty slot, held as 0, is shown as EmptySlotItem in both the name list and the pictures;
// other numbers pass unchanged.
long ShownItem(long item) {
    return item == 0 ? EmptySlotItem : item;
}

// Asked before each Items() lookup made for the list or the pictures, so a number outside the
// range never reaches the item table.
bool ValidItem(long item) {
    return item >= 1 && item <= 1500;
}

void AmountKeyPress(int& keyAscii) {
    if ((keyAscii >= '0' && keyAscii <= '9') || keyAscii == kBackspace) return;
    // Zeroing the code drops the key. That covers control codes other than backspace too, such as
    // Enter's 13.
    keyAscii = 0;
    pf::MsgBox("Can ONLY be set to Numbers!", pf::Buttons::Ok, pf::Icon::Critical, "Brindlewood");
}

// Digits only, as the key filter lets through; a pasted text that is not one is no amount.
bool ReadAmount(const pf::TextBox& box, std::int32_t& amount) {
    std::string text = box.Text();
    // The length is checked before converting: seven digits give at most 9999999, which fits the
    // 32-bit amount.
    if (text.empty() || text.size() > kAmountDigits) return false;
    for (char ch : text) {
        // isdigit is undefined for negative values, which a plain char above 127 can be, hence the
        // cast.
        if (!std::isdigit(static_cast<unsigned char>(ch))) return false;
    }
    // Written only once the whole text has passed, so a refused text leaves the caller's amount
    // untouched. "0" passes as the amount 0.
    amount = static_cast<std::int32_t>(rt::TypedNumber(text));
    return true;
}

// The pointers stay good because each slot is its own heap object: growing or moving the vector
// moves only the unique_ptrs.
std::vector<pf::PictureBox*> Pictures(const std::vector<std::unique_ptr<StorageSlot>>& storeSlots) {
    std::vector<pf::PictureBox*> pictures;
    for (const auto& slot : storeSlots) pictures.push_back(&slot->picture);
    return pictures;
}

std::vector<pf::CommandButton*> WithdrawButtons(
    const std::vector<std::unique_ptr<StorageSlot>>& storeSlots) {
    std::vector<pf::CommandButton*> buttons;
    for (const auto& slot : storeSlots) buttons.push_back(&slot->withdraw);
    return buttons;
}

// Slots count from 1 and places from 0, so slot 1 takes slotPlaces[0]; the table must hold at
// least slotCount entries.
std::vector<std::unique_ptr<StorageSlot>> MakeSlots(QWidget* form, const StorageKind& kind) {
    std::vector<std::unique_ptr<StorageSlot>> storeSlots;
    for (long k = 1; k <= kind.slotCount; ++k) {
        storeSlots.push_back(
            std::make_unique<StorageSlot>(form, k, kind.slotPlaces[k - 1], kind.withdrawWidth));
    }
    return storeSlots;
}

}  // namespace

// The two names are declared ahead of the controls, so they are already built when their c_str()
// is passed on. The picture is centred on the button: with left 100 and width 72 it starts at 100
// + (72 - 32) / 2 = 120.
StorageSlot::StorageSlot(QWidget* form, long number, StorageSlotPlace place, int withdrawWidth)
    : pictureName("picPicItem" + std::to_string(number)),
      withdrawName("cmdWithdrawItem" + std::to_string(number)),
      picture(form, pictureName.c_str(), place.left + (withdrawWidth - kItemPicture) / 2,
              place.top - kPictureAbove, kItemPicture, kItemPicture),
      withdraw(form, withdrawName.c_str(), place.left, place.top, withdrawWidth, 21, "Withdraw") {
    picture.SetBackColor(Qt::black);
}

// Members are built in the order the class declares them, and that order matters: slots_ must
// exist before storage collects its pointers and before the numbered references bind. Those
// references reach slot 5, so a kind needs at least five slots. The kind is held by reference and
// must outlive the window.
StorageForm::StorageForm(const StorageKind& kind)
    : pf::Form(kind.formName),
      Label2(this, "Label2", 8, 8, 200, 45,
             "To Deposit an item, Highlight it in your Inventory and press Deposit Item Below"),
      cmdDepositItem(this, "cmdDepositItem", 8, 56, 200, kButtonHeight, "Deposit Item"),
      Label3(this, "Label3", 8, 88, 200, 17, kind.itemsCaption),
      lstItemBank(this, "lstItemBank", 8, 106, 200, 82),
      txtWithdraw(this, "txtWithdraw", 8, 196, 96, 21),
      txtDeposit(this, "txtDeposit", 112, 196, 96, 21),
      cmdWithDrawCoin(this, "cmdWithDrawCoin", 8, 220, 96, kButtonHeight, "Withdraw Coins"),
      cmdDepositCoin(this, "cmdDepositCoin", 112, 220, 96, kButtonHeight, "Deposit Coins"),
      Label4(this, "Label4", 8, 254, 200, 17, kind.goldCaption),
      txtBankGold(this, "txtBankGold", 8, 272, 200, 21),
      Label1(this, "Label1", 8, 302, 200, 17, ".: Gold On Character"),
      txtTotalGold(this, "txtTotalGold", 8, 320, 200, 21),
      slots_(MakeSlots(this, kind)),
      cmdBankSummary(this, "cmdBankSummary", 248, 254, 145, kButtonHeight, kind.summaryCaption),
      cmdCloseAccount(this, "cmdCloseAccount", 248, 286, 145, kButtonHeight,
                      kind.closeStoreCaption),
      cmdExit(this, "cmdExit", 248, 318, 145, kButtonHeight, kind.exitCaption),
      tmrPic(this, "tmrPic", 100, false),
      storage(kind, {*this, lstItemBank, Pictures(slots_), WithdrawButtons(slots_), cmdDepositItem,
                     txtWithdraw, txtDeposit, cmdWithDrawCoin, cmdDepositCoin, txtBankGold,
                     txtTotalGold, cmdBankSummary, cmdCloseAccount, tmrPic}),
      picPicItem1(picPicItem(1)),
      cmdWithdrawItem1(cmdWithdrawItem(1)),
      picPicItem2(picPicItem(2)),
      cmdWithdrawItem2(cmdWithdrawItem(2)),
      picPicItem3(picPicItem(3)),
      cmdWithdrawItem3(cmdWithdrawItem(3)),
      picPicItem4(picPicItem(4)),
      cmdWithdrawItem4(cmdWithdrawItem(4)),
      picPicItem5(picPicItem(5)),
      cmdWithdrawItem5(cmdWithdrawItem(5)),
      kind_(kind) {
    SetCaption(kind.caption);
    SetClientSize(kWindowWidth, kWindowHeight);
    // Fixed size without minimise or maximise; the close box only where the kind has one.
    Qt::WindowFlags flags = Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint;
    if (kind.closeBox) flags |= Qt::WindowCloseButtonHint;
    setWindowFlags(flags);
    SetStartPosition(StartPosition::CentreOwner);
    pf::SetFormBackColor(*this, QColor(64, 64, 64));
    for (pf::TextBox* amount : {&txtWithdraw, &txtDeposit, &txtBankGold, &txtTotalGold}) {
        amount->setAlignment(Qt::AlignRight);
        amount->SetText("0");
    }
    // The same limit as kAmountDigits, which ReadAmount checks again; change them together.
    txtWithdraw.SetMaxLength(7);
    txtDeposit.SetMaxLength(7);
    txtBankGold.SetLocked(true);
    txtTotalGold.SetLocked(true);
    // Exit is the one button wired here; storage's constructor has already bound the others.
    cmdExit.Click = [this] { cmdExit_Click(); };
}

void StorageForm::Form_Load() {
    storage.Load();
}

// A hidden backpack stops drawing; shown again it follows the record once more. A store that
// never pauses keeps its timer's count as it runs.
void StorageForm::showEvent(QShowEvent* event) {
    pf::Form::showEvent(event);
    if (kind_.pausesWhileHidden) storage.Shown();
}

void StorageForm::cmdExit_Click() {
    pf::Unload(*this);
}

// The handlers capture this and the controls are held by reference, so the object must stay at its
// address and must not outlive the form's controls.
StorageWindow::StorageWindow(const StorageKind& kind, StorageControls controls)
    : kind_(kind), c_(controls) {
    c_.cmdBankSummary.Click = [this] { Summary(); };
    c_.cmdCloseAccount.Click = [this] { CloseStore(); };
    c_.cmdDepositCoin.Click = [this] { DepositCoin(); };
    c_.cmdWithDrawCoin.Click = [this] { WithdrawCoin(); };
    c_.cmdDepositItem.Click = [this] { DepositItem(); };
    for (std::size_t k = 0; k < c_.cmdWithdrawItem.size(); ++k) {
        // k is captured by value, so each button keeps its own slot: button 0 withdraws from slot
        // 1.
        c_.cmdWithdrawItem[k]->Click = [this, k] { WithdrawItem(static_cast<long>(k) + 1); };
    }
    c_.txtDeposit.KeyPress = AmountKeyPress;
    c_.txtWithdraw.KeyPress = AmountKeyPress;
    c_.tmrPic.Tick = [this] { Tick(); };
}

void StorageWindow::Load() {
    // Outside play nothing is filled in and loadedInPlay_ stays false, so neither this call nor a
    // later Shown starts the timer.
    if (!GameActive) return;
    c_.lstItemBank.Clear();
    for (long k = 1; k <= kind_.slotCount; ++k) {
        long item = ShownItem(kind_.item(k));
        // A slot without a valid item still adds an empty row, which keeps row k - 1 in step with
        // slot k.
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
    // The timer stops itself at the first tick that finds the window hidden. ticks_ is left alone,
    // so a count that stood at 30 goes on from 30 after Shown.
    if (kind_.pausesWhileHidden && !c_.form.Visible()) {
        c_.tmrPic.SetEnabled(false);
        return;
    }
    DrawPictures();
    ShowGold();
    // The count runs on whether or not a button was pressed, so a grey button may wait anything
    // from one tick to 51 before it comes back.
    if (++ticks_ > kTicksBeforeEnabling) {
        EnableButtons();
        ticks_ = 0;
    }
}

void StorageWindow::DrawPictures() {
    for (long k = 1; k <= kind_.slotCount; ++k) {
        long item = ShownItem(kind_.item(k));
        // A skipped slot is not cleared: its box keeps the picture drawn last.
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
    // Set only when the figure differs, so an unchanged amount does not rewrite the box ten times
    // a second.
    if (c_.txtTotalGold.Text() != figure) c_.txtTotalGold.SetText(figure);
    c_.txtBankGold.SetText(rt::NumberText(static_cast<long long>(kind_.gold())));
}

// Enables the buttons as a group, without tracking which one was pressed or whether the server has
// answered.
void StorageWindow::EnableButtons() {
    for (pf::CommandButton* button : {&c_.cmdBankSummary, &c_.cmdDepositCoin, &c_.cmdWithDrawCoin,
                                      &c_.cmdDepositItem, &c_.cmdCloseAccount}) {
        button->setEnabled(true);
    }
    for (pf::CommandButton* button : c_.cmdWithdrawItem) button->setEnabled(true);
}

// Each button goes grey before its request: sending yields, and a second press already queued
// then must find it disabled rather than send again.
void StorageWindow::Summary() {
    c_.cmdBankSummary.setEnabled(false);
    kind_.summary();
}

void StorageWindow::CloseStore() {
    bool yes = pf::MsgBox(kind_.closeQuestion, pf::Buttons::YesNo, pf::Icon::None, "Brindlewood") ==
               pf::Answer::Yes;
    // The button goes grey after a No as well, and then waits for EnableButtons like the rest.
    c_.cmdCloseAccount.setEnabled(false);
    if (yes) kind_.closeStore();
}

void StorageWindow::DepositCoin() {
    std::int32_t amount = 0;
    // A refused text returns before the button is disabled, so the player can correct it and press
    // again at once.
    if (!ReadAmount(c_.txtDeposit, amount)) return;
    c_.cmdDepositCoin.setEnabled(false);
    kind_.depositGold(amount);
}

void StorageWindow::WithdrawCoin() {
    std::int32_t amount = 0;
    if (!ReadAmount(c_.txtWithdraw, amount)) return;
    c_.cmdWithDrawCoin.setEnabled(false);
    kind_.withdrawGold(amount);
}

void StorageWindow::DepositItem() {
    // The selection counts from 0 and inventory slots from 1, so the first row is slot 1.
    long slot = SelectedInvIndex + 1;
    // Keeps the rule that depositItem is handed a slot holding an item; the button stays enabled
    // when there is nothing to deposit.
    if (GetPlayerInvItemNum(OwnIndex, slot) == 0) return;
    c_.cmdDepositItem.setEnabled(false);
    kind_.depositItem(slot);
}

void StorageWindow::WithdrawItem(long slot) {
    c_.cmdWithdrawItem[slot - 1]->setEnabled(false);
    // Uses the stored number rather than ShownItem's, so an empty slot sends nothing even though
    // it displays EmptySlotItem. The request carries the item's number, not the slot, so two slots
    // holding the same item ask for the same thing.
    long item = kind_.item(slot);
    if (item > 0) kind_.withdrawItem(item);
}
