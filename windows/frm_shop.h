// The player shop: the five items of a player's stall with their prices.
#pragma once

#include <array>
#include <cstdint>

#include "platform/control_array.h"
#include "platform/controls.h"
#include "platform/form.h"
#include "platform/picture.h"
#include "platform/timer.h"

namespace forms {

class frmShop : public pf::Form {
public:
    explicit frmShop(pf::FormKey);

    pf::ControlArray<pf::PictureBox, 0, 4> picPicItem;
    pf::ControlArray<pf::CommandButton, 0, 4> cmdWithdrawItem;
    pf::ControlArray<pf::CommandButton, 0, 4> cmdClearItem;
    pf::ControlArray<pf::MultiLineTextBox, 0, 4> ShopInfo;
    pf::Timer tmrPic;
    // The item each slot shows, as the last stall message gave it; 0 where the slot is empty or
    // no stall has been shown yet.
    std::array<std::int32_t, 5> OfferedItem{};

    void cmdWithdrawItem_Click(long index);
    void cmdClearItem_Click(long index);
    void tmrPic_Timer();

private:
    // Ticks since the timer was last started from rest.
    long ticks_ = 0;
};

}  // namespace forms

forms::frmShop& frmShop();
