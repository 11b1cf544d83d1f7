// The delete account window.
#include "frontend/frm_delete_account.h"

#include "frontend/front_window.h"

namespace forms {

frmDeleteAccount::frmDeleteAccount()
    : pf::Form("frmDeleteAccount"),
      txtName(this, "txtName", 152, 176, 240, 21),
      txtPassword(this, "txtPassword", 152, 224, 240, 21) {
    SetCaption("Brindlewood 2D RPG (Delete Account)");
    SetClientSize(537, 497);
    SetFixedSingleBorder(*this, true);
    SetBlackBackground(*this);
    txtName.SetMaxLength(20);
    txtPassword.SetMaxLength(20);
    txtPassword.SetPasswordChar(true);
    CentreOnScreen(*this);
}

}  // namespace forms

forms::frmDeleteAccount& frmDeleteAccount() {
    return pf::Use<forms::frmDeleteAccount>();
}
