// The backpack window: the five item slots and the gold of a backpack the player carries.
#pragma once

#include "platform/controls.h"
#include "platform/form.h"
#include "platform/list_box.h"
#include "platform/picture.h"
#include "platform/timer.h"
#include "windows/storage_window.h"

namespace forms {

class frmBackpack : public pf::Form {
public:
    explicit frmBackpack(pf::FormKey);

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

    pf::PictureBox picPicItem1;
    pf::CommandButton cmdWithdrawItem1;
    pf::PictureBox picPicItem2;
    pf::CommandButton cmdWithdrawItem2;
    pf::PictureBox picPicItem3;
    pf::CommandButton cmdWithdrawItem3;
    pf::PictureBox picPicItem4;
    pf::CommandButton cmdWithdrawItem4;
    pf::PictureBox picPicItem5;
    pf::CommandButton cmdWithdrawItem5;

    pf::CommandButton cmdBankSummary;
    pf::CommandButton cmdCloseAccount;
    pf::CommandButton cmdExit;
    // The window has no close box: a close from the window manager is its "Close Backpack".
    void CloseWithoutBox() override { cmdExit.PerformClick(); }
    pf::Timer tmrPic;

    StorageWindow storage;

    void cmdExit_Click();

protected:
    void Form_Load() override;
    void showEvent(QShowEvent* event) override;
};

}  // namespace forms

forms::frmBackpack& frmBackpack();
