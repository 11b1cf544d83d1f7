// The new password window.
#include "frontend/frm_new_password.h"

#include <string>

#include "core/settings.h"
#include "frontend/account_fields.h"
#include "frontend/frm_login.h"
#include "frontend/frm_main_menu.h"
#include "frontend/front_window.h"
#include "frontend/menu_request.h"
#include "platform/form_picture.h"

namespace forms {

frmNewPassword::frmNewPassword(pf::FormKey)
    : pf::Form("frmNewPassword"),
      lblName(this, "lblName", 96, 22, 200, 17, "Name"),
      txtName(this, "txtName", 96, 40, 200, 21),
      lblPasswordold(this, "lblPasswordold", 96, 70, 200, 17, "Old Password"),
      txtPasswordold(this, "txtPasswordold", 96, 88, 200, 21),
      lblPassword(this, "lblPassword", 96, 118, 200, 17, "New Password"),
      txtPassword(this, "txtPassword", 96, 136, 200, 21),
      picConnect(this, "picConnect", 64, 180, 121, 41, "Send"),
      picCancel(this, "picCancel", 207, 180, 121, 41, "Cancel") {
    SetClientSize(392, 240);
    // A fixed tool window: a title bar with its close box, not shown in the task bar.
    setWindowFlags(Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint);
    SetBlackBackground(*this);
    for (pf::Label* label : {&lblName, &lblPasswordold, &lblPassword}) {
        label->SetForeColor(Qt::white);
        label->SetFont("Verdana", 8.25, true);
    }
    txtName.SetMaxLength(20);
    txtPasswordold.SetMaxLength(20);
    txtPassword.SetMaxLength(20);

    for (pf::TextBox* box : {&txtName, static_cast<pf::TextBox*>(&txtPasswordold),
                             static_cast<pf::TextBox*>(&txtPassword)})
        box->KeyPress = [](int& ascii) { RefuseFramingBytes(ascii); };
    picConnect.Click = [this] { picConnect_Click(); };
    picCancel.Click = [this] { picCancel_Click(); };
    CentreOnScreen(*this);
}

void frmNewPassword::Form_Load() {
    std::string name = ReadIniValue("SETUP", "Name", SetupIniPath());
    txtName.SetText(name);
    txtPasswordold.SetText(ReadSavedPassword());
    SetCaption("Creating New Password On " + name);
    bool background = pf::LoadFormPicture(*this, "graphics\\newpass.jpg");
    picConnect.SetOutlined(!background);
    picCancel.SetOutlined(!background);
}

void frmNewPassword::picConnect_Click() {
    // Taken before the request yields: nothing after it touches this window, which the player
    // could reach and close again while the request waits.
    std::string newPassword = txtPassword.Text();
    RunMenuRequest(kRequestNewPassword);
    // Saved whatever became of the request.
    WriteSavedPassword(newPassword);
    ::frmLogin().txtPassword.SetText(ReadSavedPassword());
}

void frmNewPassword::picCancel_Click() {
    ::frmMainMenu().Show();
    pf::Unload(*this);
}

void frmNewPassword::Form_QueryUnload(bool& cancel) {
    ::frmMainMenu().Show();
}

}  // namespace forms

forms::frmNewPassword& frmNewPassword() {
    return pf::Use<forms::frmNewPassword>();
}
