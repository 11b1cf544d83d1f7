// The login window: account name, password and game server.
#pragma once

#include "platform/controls.h"
#include "platform/form.h"

namespace forms {

class frmLogin : public pf::Form {
public:
    frmLogin();

    pf::TextBox txtName;
    pf::TextBox txtPassword;
};

}  // namespace forms

forms::frmLogin& frmLogin();
