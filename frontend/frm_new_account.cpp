// The new account window.
#include "frontend/frm_new_account.h"

#include "frontend/front_window.h"

namespace forms {

frmNewAccount::frmNewAccount()
    : pf::Form("frmNewAccount"),
      txtName(this, "txtName", 152, 152, 240, 21),
      txtPassword(this, "txtPassword", 152, 200, 240, 21),
      txtEmail(this, "txtEmail", 152, 296, 240, 21) {
    SetCaption("Brindlewood 2D RPG (New Account)");
    SetClientSize(537, 497);
    SetFixedSingleBorder(*this, true);
    SetBlackBackground(*this);
    txtName.SetMaxLength(20);
    txtPassword.SetMaxLength(20);
    txtPassword.SetPasswordChar(true);
    txtEmail.SetMaxLength(100);
    CentreOnScreen(*this);
}

}  // namespace forms

forms::frmNewAccount& frmNewAccount() {
    return pf::Use<forms::frmNewAccount>();
}
