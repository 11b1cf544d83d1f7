// The rocks game: a ball hidden under one of three rocks, played on a games tile.
#pragma once

#include "platform/control_array.h"
#include "platform/controls.h"
#include "platform/form.h"
#include "platform/picture.h"
#include "platform/timer.h"

namespace forms {

class frmRocks : public pf::Form {
public:
    frmRocks();

    pf::ControlArray<pf::Image, 0, 2> imgBall;
    pf::TextBox txtBet;
    pf::Timer tmrGReset;
};

}  // namespace forms

forms::frmRocks& frmRocks();
