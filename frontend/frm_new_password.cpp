// The new password window.
#include "frontend/frm_new_password.h"

#include "core/settings.h"
#include "frontend/front_window.h"

namespace forms {

frmNewPassword::frmNewPassword()
    : pf::Form("frmNewPassword"),
      txtName(this, "txtName", 96, 40, 200, 21),
      txtPasswordold(this, "txtPasswordold", 96, 88, 200, 21),
      txtPassword(this, "txtPassword", 96, 136, 200, 21) {
    SetClientSize(392, 240);
    // A fixed tool window: a title bar with its close box, not shown in the task bar.
    setWindowFlags(Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint);
    SetBlackBackground(*this);
    txtName.SetMaxLength(20);
    txtPasswordold.SetMaxLength(20);
    txtPasswordold.SetPasswordChar(true);
    txtPassword.SetMaxLength(20);
    txtPassword.SetPasswordChar(true);
    CentreOnScreen(*this);
}

void frmNewPassword::Form_Load() {
    SetCaption("Creating New Password On " + ReadIniValue("SETUP", "Name", SetupIniPath()));
}

}  // namespace forms

forms::frmNewPassword& frmNewPassword() {
    return pf::Use<forms::frmNewPassword>();
}
