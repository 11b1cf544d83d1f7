// The character list: the account's three character slots, from which the player plays one.
#pragma once

#include "platform/form.h"
#include "platform/list_box.h"

namespace forms {

class frmChars : public pf::Form {
public:
    frmChars();

    // One entry per slot, in slot order.
    pf::ListBox lstChars;
};

}  // namespace forms

forms::frmChars& frmChars();
