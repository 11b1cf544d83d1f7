// What the bank and the backpack windows share: the same controls in the same places, one slot
// list, gold amounts, the requests behind their buttons and the timer that draws the pictures and
// enables the buttons again.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/controls.h"
#include "platform/form.h"
#include "platform/list_box.h"
#include "platform/picture.h"
#include "platform/timer.h"

// Where a slot's Withdraw button sits; its picture is centred above it.
struct StorageSlotPlace {
    int left;
    int top;
};

// How one store differs from the other: its look, its slots, its gold and its requests.
struct StorageKind {
    const char* formName;
    const char* caption;
    // The captions of Label3, Label4, cmdBankSummary, cmdCloseAccount and cmdExit.
    const char* itemsCaption;
    const char* goldCaption;
    const char* summaryCaption;
    const char* closeStoreCaption;
    const char* exitCaption;
    // A window without one closes from the window manager as its exit button does.
    bool closeBox;
    long slotCount;
    // One place per slot, slotCount of them.
    const StorageSlotPlace* slotPlaces;
    int withdrawWidth;
    // A hidden backpack stops drawing until it is shown again.
    bool pausesWhileHidden;
    const char* background;
    const char* closeQuestion;
    long (*item)(long slot);
    long (*gold)();
    void (*summary)();
    void (*closeStore)();
    void (*depositGold)(std::int32_t amount);
    void (*withdrawGold)(std::int32_t amount);
    // The inventory slot (1..25) holds an item.
    void (*depositItem)(long inventorySlot);
    void (*withdrawItem)(long item);
};

// The controls both windows carry under the same names.
struct StorageControls {
    pf::Form& form;
    pf::ListBox& lstItemBank;
    std::vector<pf::PictureBox*> picPicItem;
    std::vector<pf::CommandButton*> cmdWithdrawItem;
    pf::CommandButton& cmdDepositItem;
    pf::TextBox& txtWithdraw;
    pf::TextBox& txtDeposit;
    pf::CommandButton& cmdWithDrawCoin;
    pf::CommandButton& cmdDepositCoin;
    pf::TextBox& txtBankGold;
    pf::TextBox& txtTotalGold;
    pf::CommandButton& cmdBankSummary;
    pf::CommandButton& cmdCloseAccount;
    pf::Timer& tmrPic;
};

class StorageWindow {
public:
    // Binds the buttons, the amount filters and the timer.
    StorageWindow(const StorageKind& kind, StorageControls controls);

    void Load();
    void Tick();
    // A window shown again after being hidden takes up its drawing where it left it.
    void Shown();

    int Ticks() const { return ticks_; }

private:
    void Summary();
    void CloseStore();
    void DepositCoin();
    void WithdrawCoin();
    void DepositItem();
    void WithdrawItem(long slot);
    void DrawPictures();
    void ShowGold();
    void EnableButtons();

    const StorageKind& kind_;
    StorageControls c_;
    int ticks_ = 0;
    // The timer runs only for a window loaded in play.
    bool loadedInPlay_ = false;
};

// One slot of a store window: its picture and the Withdraw button beneath it.
struct StorageSlot {
    StorageSlot(QWidget* form, long number, StorageSlotPlace place, int withdrawWidth);
    std::string pictureName;
    std::string withdrawName;
    pf::PictureBox picture;
    pf::CommandButton withdraw;
};

// The bank and backpack windows: the controls both carry under the same names, built from their
// kind; each window names its own slot controls.
class StorageForm : public pf::Form {
public:
    pf::Label Label2;
    pf::CommandButton cmdDepositItem;
    pf::Label Label3;
    pf::ListBox lstItemBank;
    pf::TextBox txtWithdraw;
    pf::TextBox txtDeposit;
    pf::CommandButton cmdWithDrawCoin;
    pf::CommandButton cmdDepositCoin;
    pf::Label Label4;
    pf::TextBox txtBankGold;
    pf::Label Label1;
    pf::TextBox txtTotalGold;

private:
    // Made between the gold boxes and the buttons beneath, so the controls keep that order.
    std::vector<std::unique_ptr<StorageSlot>> slots_;

public:
    pf::CommandButton cmdBankSummary;
    pf::CommandButton cmdCloseAccount;
    pf::CommandButton cmdExit;
    pf::Timer tmrPic;

    StorageWindow storage;

    // The slots both kinds have, under their control names.
    pf::PictureBox& picPicItem1;
    pf::CommandButton& cmdWithdrawItem1;
    pf::PictureBox& picPicItem2;
    pf::CommandButton& cmdWithdrawItem2;
    pf::PictureBox& picPicItem3;
    pf::CommandButton& cmdWithdrawItem3;
    pf::PictureBox& picPicItem4;
    pf::CommandButton& cmdWithdrawItem4;
    pf::PictureBox& picPicItem5;
    pf::CommandButton& cmdWithdrawItem5;

    // Nothing is sent on leaving: the store keeps what it holds.
    void cmdExit_Click();
    void CloseWithoutBox() override { cmdExit.PerformClick(); }

protected:
    explicit StorageForm(const StorageKind& kind);

    // Slot k, 1 to the kind's slot count.
    pf::PictureBox& picPicItem(long k) { return slots_[k - 1]->picture; }
    pf::CommandButton& cmdWithdrawItem(long k) { return slots_[k - 1]->withdraw; }

    void Form_Load() override;
    void showEvent(QShowEvent* event) override;

private:
    const StorageKind& kind_;
};
