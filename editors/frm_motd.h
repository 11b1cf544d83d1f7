// The message-of-the-day editor: sets the message every player reads on entering and the one the
// staff read.
#pragma once

#include "platform/controls.h"
#include "platform/form.h"

namespace forms {

class frmMOTD : public pf::Form {
public:
    explicit frmMOTD(pf::FormKey);

    pf::Label Label1;
    pf::MultiLineTextBox Text1;
    pf::CommandButton Command1;
    pf::Label Label2;
    pf::MultiLineTextBox Text2;
    pf::CommandButton Command2;

    void Command1_Click();
    void Command2_Click();
};

}  // namespace forms

forms::frmMOTD& frmMOTD();
