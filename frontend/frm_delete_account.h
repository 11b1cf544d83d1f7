// The delete account window: name and password of the account to delete.
#pragma once

#include "platform/controls.h"
#include "platform/form.h"
#include "platform/password_box.h"
#include "platform/picture_button.h"

namespace forms {

class frmDeleteAccount : public pf::Form {
public:
    explicit frmDeleteAccount(pf::FormKey);

    pf::Label lblInfo;
    pf::Label lblName;
    pf::TextBox txtName;
    pf::Label lblPassword;
    pf::PasswordBox txtPassword;
    // Click areas over the background's own buttons.
    pf::ClickArea picConnect;
    pf::ClickArea picCancel;

    void picConnect_Click();
    void picCancel_Click();

protected:
    void Form_Load() override;
    // Left only through its own buttons.
    void Form_QueryUnload(bool& cancel) override { cancel = true; }
};

}  // namespace forms

forms::frmDeleteAccount& frmDeleteAccount();
