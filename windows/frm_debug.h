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

    void Command1_Click();
};

}  // namespace forms

forms::frmDebug& frmDebug();
