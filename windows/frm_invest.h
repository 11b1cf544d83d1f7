// The caravan investment game: six caravans, an amount to invest, and the record of past
// investments, played on a games tile.
#pragma once

#include "platform/control_array.h"
#include "platform/controls.h"
#include "platform/form.h"
#include "platform/picture.h"

namespace forms {

class frmInvest : public pf::Form {
public:
    frmInvest();

    pf::ScrollBar scrlVan;
    pf::PictureBox picVan;
    pf::ControlArray<pf::PictureBox, 0, 5> picRender;
    pf::TextBox txtBetAmount;
    pf::CommandButton cmdInvest;
    pf::CommandButton cmdBetAll;
    pf::Label lblGoldTitle;
    pf::Label txtCurrentGold;
    pf::Label lblStatus;
    pf::Label lblInvestTitle;
    pf::Label lblInvest;
};

}  // namespace forms

forms::frmInvest& frmInvest();
