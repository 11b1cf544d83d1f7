// The login window.
#include "frontend/frm_login.h"

#include "frontend/front_window.h"

namespace forms {

frmLogin::frmLogin()
    : pf::Form("frmLogin"),
      txtName(this, "txtName", 152, 176, 240, 21),
      txtPassword(this, "txtPassword", 152, 224, 240, 21) {
    SetCaption("Brindlewood 2D RPG (Login)");
    SetClientSize(537, 497);
    SetFixedSingleBorder(*this, true);
    SetBlackBackground(*this);
    txtName.SetMaxLength(20);
    txtPassword.SetMaxLength(20);
    txtPassword.SetPasswordChar(true);
    CentreOnScreen(*this);
}

}  // namespace forms

forms::frmLogin& frmLogin() {
    return pf::Use<forms::frmLogin>();
}
