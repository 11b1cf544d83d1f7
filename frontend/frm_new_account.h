// The new account window: name, password and e-mail address of an account to create.
#pragma once

#include "platform/controls.h"
#include "platform/form.h"

namespace forms {

class frmNewAccount : public pf::Form {
public:
    frmNewAccount();

    pf::TextBox txtName;
    pf::TextBox txtPassword;
    pf::TextBox txtEmail;
};

}  // namespace forms

forms::frmNewAccount& frmNewAccount();
