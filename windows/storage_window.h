// What the bank and the backpack windows share: one slot list, gold amounts, the requests behind
// their buttons and the timer that draws the pictures and enables the buttons again.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/controls.h"
#include "platform/form.h"
#include "platform/list_box.h"
#include "platform/picture.h"
#include "platform/timer.h"

// How one store differs from the other: its slots, its gold and its requests.
struct StorageKind {
    long slotCount;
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

// The name and picture of a store slot: an empty slot shows this item.
inline constexpr long EmptySlotItem = 1200;
