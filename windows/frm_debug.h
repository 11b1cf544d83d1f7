// The debug window: a log of the game loop's start and of every server message taken while it is
// shown, for the highest staff level.
#pragma once

#include "platform/controls.h"
#include "platform/form.h"

namespace forms {

class frmDebug : public pf::Form {
public:
    explicit frmDebug(pf::FormKey);

    pf::MultiLineTextBox txtDebug;
    pf::CommandButton Command1;
    // The window has no close box: a close from the window manager is its "Close Me".
    void CloseWithoutBox() override { Command1.PerformClick(); }

    void Command1_Click();
};

}  // namespace forms

forms::frmDebug& frmDebug();
