// The new account window: name, password and e-mail address of an account to create, checked
// before the request goes out.
#pragma once

#include "platform/controls.h"
#include "platform/form.h"
#include "platform/password_box.h"
#include "platform/picture_button.h"

namespace forms {

class frmNewAccount : public pf::Form {
public:
    explicit frmNewAccount(pf::FormKey);

    pf::Label lblInfo;
    pf::Label lblName;
    pf::TextBox txtName;
    pf::Label lblPassword;
    pf::PasswordBox txtPassword;
    pf::Label lblVerify;
    pf::PasswordBox txtVerify;
    pf::Label lblEmail;
    pf::TextBox txtEmail;
    pf::CheckBox chkTrust;
    pf::PictureButton picConnect;
    pf::PictureButton picCancel;

    void picConnect_MouseDown(int button, int shift, int x, int y);
    void picConnect_MouseUp(int button, int shift, int x, int y);
    void picCancel_MouseDown(int button, int shift, int x, int y);
    void picCancel_MouseUp(int button, int shift, int x, int y);

protected:
    void Form_Load() override;
    // Left only through its own buttons.
    void Form_QueryUnload(bool& cancel) override { cancel = true; }

private:
    // The checks in order, the request, and the storing of the fields.
    void CreateAccount();
};

}  // namespace forms

forms::frmNewAccount& frmNewAccount();
