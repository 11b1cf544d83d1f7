// The bank window: the seven item slots and the gold account kept for the player by the server.
#pragma once

#include "platform/controls.h"
#include "platform/picture.h"
#include "windows/storage_window.h"

namespace forms {

class frmBank : public StorageForm {
public:
    explicit frmBank(pf::FormKey);

    pf::PictureBox& picPicItem6;
    pf::CommandButton& cmdWithdrawItem6;
    pf::PictureBox& picPicItem7;
    pf::CommandButton& cmdWithdrawItem7;
};

}  // namespace forms

forms::frmBank& frmBank();
