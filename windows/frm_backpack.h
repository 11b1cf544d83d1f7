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
};

}  // namespace forms

forms::frmBackpack& frmBackpack();
