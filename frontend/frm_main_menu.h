// The main menu: the hub of the front end, from which the player opens the account windows.
#pragma once

#include "platform/form.h"

namespace forms {

class frmMainMenu : public pf::Form {
public:
    frmMainMenu();
};

}  // namespace forms

forms::frmMainMenu& frmMainMenu();
