// The amount dialog that asks how much of a stack of gold to drop on the map.
#pragma once

#include "platform/controls.h"
#include "platform/form.h"
#include "windows/amount_dialog.h"

namespace forms {

class frmDrop : public pf::Form {
public:
    explicit frmDrop(pf::FormKey);

    pf::Label Label1;
    pf::Label lblName;
    pf::Label Label2;
    pf::TextBox GoldAmmount;
    pf::CommandButton cmdOk;
    pf::CommandButton Command1;
    pf::CommandButton cmdCancel;
    // The window has no close box: a close from the window manager is its Cancel.
    void CloseWithoutBox() override { cmdCancel.PerformClick(); }
    // Lies outside the dialog's visible area.
    pf::Label Status;

    void cmdCancel_Click();

    AmountDialog amount;

protected:
    void Form_Load() override;
};

}  // namespace forms

forms::frmDrop& frmDrop();
