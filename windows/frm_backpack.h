// The backpack window: the five item slots and the gold of a backpack the player carries.
#pragma once

#include "platform/controls.h"
#include "platform/picture.h"
#include "windows/storage_window.h"

namespace forms {

// The window has no close box: a close from the window manager is its "Close Backpack".
class frmBackpack : public StorageForm {
public:
    explicit frmBackpack(pf::FormKey);

    pf::PictureBox& picPicItem1;
    pf::CommandButton& cmdWithdrawItem1;
    pf::PictureBox& picPicItem2;
    pf::CommandButton& cmdWithdrawItem2;
    pf::PictureBox& picPicItem3;
    pf::CommandButton& cmdWithdrawItem3;
    pf::PictureBox& picPicItem4;
    pf::CommandButton& cmdWithdrawItem4;
    pf::PictureBox& picPicItem5;
    pf::CommandButton& cmdWithdrawItem5;
};

}  // namespace forms

forms::frmBackpack& frmBackpack();
