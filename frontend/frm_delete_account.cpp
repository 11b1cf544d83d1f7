// The delete account window.
#include "frontend/frm_delete_account.h"

#include "frontend/account_fields.h"
#include "frontend/frm_main_menu.h"
#include "frontend/front_window.h"
#include "frontend/menu_request.h"
#include "platform/form_picture.h"
#include "platform/runtime.h"

namespace forms {

// Takes the name and password of an account and sends the request to delete it. Both boxes filter
// keys as they are typed, and the request starts only when neither is blank; cancelling leads back
// to the main menu without sending anything.
frmDeleteAccount::frmDeleteAccount(pf::FormKey)
    : pf::Form("frmDeleteAccount"),
      lblInfo(this, "lblInfo", 88, 120, 361, 17,
              "Enter the account name and password you wish to delete"),
      lblName(this, "lblName", 152, 158, 240, 17, "Name"),
      txtName(this, "txtName", 152, 176, 240, 21),
      lblPassword(this, "lblPassword", 152, 206, 240, 17, "Password"),
      txtPassword(this, "txtPassword", 152, 224, 240, 21),
      picConnect(this, "picConnect", 184, 272, 169, 41, "Delete"),
      picCancel(this, "picCancel", 184, 328, 169, 41, "Cancel") {
    SetCaption("Brindlewood 2D RPG (Delete Account)");
    SetClientSize(537, 497);
    SetFixedSingleBorder(*this, false);
    SetBlackBackground(*this);
    for (pf::Label* label : {&lblInfo, &lblName, &lblPassword}) {
        label->SetForeColor(Qt::white);
        label->SetFont("Verdana", 8.25, true);
    }
    lblInfo.setAlignment(Qt::AlignCenter);
    // The same limit of 20 as in the login window, so a name or password that fits there fits
    // here.
    txtName.SetMaxLength(20);
    txtPassword.SetMaxLength(20);

    // The key code is passed by reference, so the filter can change it before the box takes the
    // key.
    txtName.KeyPress = [](int& ascii) { RefuseFramingBytes(ascii); };
    txtPassword.KeyPress = [](int& ascii) { RefuseFramingBytes(ascii); };
    picConnect.Click = [this] { picConnect_Click(); };
    picCancel.Click = [this] { picCancel_Click(); };
    CentreOnScreen(*this);
}

void frmDeleteAccount::Form_Load() {
    // The buttons are drawn on the background; without it the click areas show themselves.
    bool background = pf::LoadFormPicture(*this, "graphics\\deletechar.jpg");
    picConnect.SetOutlined(!background);
    picCancel.SetOutlined(!background);
}

void frmDeleteAccount::picConnect_Click() {
    // Spaces alone count as empty. Trimming serves this test only; the boxes keep their text as
    // typed.
    if (rt::Trim(txtName.Text()).empty() || rt::Trim(txtPassword.Text()).empty()) return;
    RunMenuRequest(kRequestDeleteAccount);
}

void frmDeleteAccount::picCancel_Click() {
    ::frmMainMenu().Show();
    // Hidden, not unloaded, since Form_QueryUnload cancels an unload.
    Hide();
}

}  // namespace forms

forms::frmDeleteAccount& frmDeleteAccount() {
    return pf::Use<forms::frmDeleteAccount>();
}
