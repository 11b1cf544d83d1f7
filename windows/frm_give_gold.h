// The amount dialog that asks how much of a stack of gold to give away.
#pragma once

#include "platform/controls.h"
#include "platform/form.h"
#include "windows/amount_dialog.h"

namespace forms {

class frmGiveGold : public pf::Form {
public:
    explicit frmGiveGold(pf::FormKey);

    pf::Label Label1;
    pf::Label lblName;
    pf::Label Label2;
    pf::TextBox GoldAmmount;
    pf::CommandButton cmdOk;
    pf::CommandButton Command1;
    pf::CommandButton cmdCancel;
    // The window has no close box: a close from the window manager is its Cancel.
    void CloseWithoutBox() override { cmdCancel.PerformClick(); }

    void cmdCancel_Click();

    AmountDialog amount;

protected:
    void Form_Load() override;
};

}  // namespace forms

forms::frmGiveGold& frmGiveGold();
