// The slot machine: three reels, a bet and the lever, played on a games tile.
#pragma once

#include "platform/controls.h"
#include "platform/form.h"
#include "platform/picture.h"
#include "platform/timer.h"

namespace forms {

class frmGamble : public pf::Form {
public:
    frmGamble();

    pf::Label lblHeading;
    pf::Image imgSlot1;
    pf::Image imgSlot2;
    pf::Image imgSlot3;
    pf::Image cmdGamble;
    pf::Label lblBetTitle;
    pf::TextBox txtBetAmount;
    pf::Label lblGoldTitle;
    pf::TextBox txtCurrentGold;
    pf::Label cmdBetAll;
    pf::Timer tmrGamble;
};

}  // namespace forms

forms::frmGamble& frmGamble();
