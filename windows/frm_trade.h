// The trade window: one of the partner's items asked for one of the player's own.
#pragma once

#include "platform/controls.h"
#include "platform/form.h"
#include "platform/list_box.h"
#include "platform/picture.h"

namespace forms {

class frmTrade : public pf::Form {
public:
    explicit frmTrade(pf::FormKey);

    pf::ListBox lstInv;
    pf::Image Command2;
    pf::ListBox lstInvWant;
    pf::Label Command1;
    pf::Label lblTarget;
    pf::ListBox lstInvOther;
    pf::Label Label1;

    void Command1_Click();
    void lstInvOther_Click();
    void Command2_Click();

protected:
    void Form_Load() override;
};

}  // namespace forms

forms::frmTrade& frmTrade();
