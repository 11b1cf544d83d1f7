// The new password window: changes the password of an account.
#pragma once

#include "platform/controls.h"
#include "platform/form.h"

namespace forms {

class frmNewPassword : public pf::Form {
public:
    frmNewPassword();

    pf::TextBox txtName;
    pf::TextBox txtPasswordold;
    pf::TextBox txtPassword;

protected:
    void Form_Load() override;
};

}  // namespace forms

forms::frmNewPassword& frmNewPassword();
