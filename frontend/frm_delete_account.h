// The delete account window: name and password of the account to delete.
#pragma once

#include "platform/controls.h"
#include "platform/form.h"

namespace forms {

class frmDeleteAccount : public pf::Form {
public:
    frmDeleteAccount();

    pf::TextBox txtName;
    pf::TextBox txtPassword;
};

}  // namespace forms

forms::frmDeleteAccount& frmDeleteAccount();
