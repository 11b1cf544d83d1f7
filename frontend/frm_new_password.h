// The new password window: changes the password of an account and saves the new one.
#pragma once

#include "platform/controls.h"
#include "platform/form.h"
#include "platform/password_box.h"
#include "platform/picture_button.h"

namespace forms {

class frmNewPassword : public pf::Form {
public:
    explicit frmNewPassword(pf::FormKey);

    pf::Label lblName;
    pf::TextBox txtName;
    pf::Label lblPasswordold;
    pf::PasswordBox txtPasswordold;
    pf::Label lblPassword;
    pf::PasswordBox txtPassword;
    // Click areas over the background's own buttons.
    pf::ClickArea picConnect;
    pf::ClickArea picCancel;

    void picConnect_Click();
    void picCancel_Click();

protected:
    // Offers the saved name and password, and names the account in the caption.
    void Form_Load() override;
    // The close box does what Cancel does, so the player is never left without a window.
    void Form_QueryUnload(bool& cancel) override;
};

}  // namespace forms

forms::frmNewPassword& frmNewPassword();
