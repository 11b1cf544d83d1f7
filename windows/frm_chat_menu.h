// The chat view menu: which channels of chat from the server reach the chat box. The boxes are the
// live filter; they live as long as the window and start afresh with it.
#pragma once

#include "platform/control_array.h"
#include "platform/controls.h"
#include "platform/form.h"

namespace forms {

class frmChatMenu : public pf::Form {
public:
    explicit frmChatMenu(pf::FormKey);

    // 0 Default, 1 Local, 2 Broadcast, 3 Auction, 4 Admin, 5 Guild; 1 ticked, 0 clear.
    pf::ControlArray<pf::CheckBox, 0, 5> chkDefault;
    pf::ControlArray<pf::Label, 0, 5> lblDefault;
    pf::Label lblReset;

    void lblReset_Click();

protected:
    void Form_Load() override;
};

}  // namespace forms

forms::frmChatMenu& frmChatMenu();
