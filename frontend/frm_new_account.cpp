// The new account window.
#include "frontend/frm_new_account.h"

#include <string>

#include "core/settings.h"
#include "frontend/account_fields.h"
#include "frontend/frm_main_menu.h"
#include "frontend/front_window.h"
#include "frontend/menu_request.h"
#include "platform/form_picture.h"
#include "platform/msgbox.h"
#include "platform/runtime.h"

namespace {

// Only shows the message. It does not end the caller, so each use in CreateAccount is followed by
// its own return.
void Refuse(const char* text) {
    pf::MsgBox(text, pf::Buttons::Ok, pf::Icon::Critical, "Brindlewood");
}

void WhiteLabel(pf::Label& label) {
    label.SetForeColor(Qt::white);
    label.SetFont("Verdana", 8.25, true);
}

}  // namespace

namespace forms {

// The four fields are laid out with a step of 48, each caption 18 above its box: Name at 134 and
// 152, Password at 182 and 200, and so on. A new field needs the check box and buttons moved down.
frmNewAccount::frmNewAccount(pf::FormKey)
    : pf::Form("frmNewAccount"),
      lblInfo(this, "lblInfo", 112, 104, 313, 17, "Enter an account name and password."),
      lblName(this, "lblName", 152, 134, 240, 17, "Name"),
      txtName(this, "txtName", 152, 152, 240, 21),
      lblPassword(this, "lblPassword", 152, 182, 240, 17, "Password"),
      txtPassword(this, "txtPassword", 152, 200, 240, 21),
      lblVerify(this, "lblVerify", 152, 230, 240, 17, "Verify"),
      txtVerify(this, "txtVerify", 152, 248, 240, 21),
      lblEmail(this, "lblEmail", 152, 278, 240, 17, "Email"),
      txtEmail(this, "txtEmail", 152, 296, 240, 21),
      chkTrust(this, "chkTrust", 104, 330, 340, 21,
               "Yes,  my information is correct and I'm ready to play!"),
      picConnect(this, "picConnect", 104, 370, 150, 60, "Connect"),
      picCancel(this, "picCancel", 283, 370, 150, 60, "Cancel") {
    SetCaption("Brindlewood 2D RPG (New Account)");
    SetClientSize(537, 497);
    SetFixedSingleBorder(*this, false);
    SetBlackBackground(*this);
    for (pf::Label* label : {&lblInfo, &lblName, &lblPassword, &lblVerify, &lblEmail})
        WhiteLabel(*label);
    lblInfo.setAlignment(Qt::AlignCenter);
    chkTrust.setStyleSheet("QCheckBox { color: white; }");
    txtName.SetMaxLength(20);
    txtPassword.SetMaxLength(20);
    // Must equal the password's limit: with a smaller one, a long password could never be repeated
    // in full and would always fail the comparison.
    txtVerify.SetMaxLength(20);
    txtEmail.SetMaxLength(100);
    picConnect.SetPictures("graphics\\Connect.gif", "graphics\\Connect1.gif");
    picCancel.SetPictures("graphics\\Cancel.gif", "graphics\\Cancel1.gif");

    // The casts give the list a single element type; password boxes and text boxes mixed as they
    // are would not compile. The key code is passed by reference, so RefuseFramingBytes can change
    // the key before the box takes it.
    for (pf::TextBox* box :
         {static_cast<pf::TextBox*>(&txtName), static_cast<pf::TextBox*>(&txtPassword),
          static_cast<pf::TextBox*>(&txtVerify), &txtEmail})
        box->KeyPress = [](int& ascii) { RefuseFramingBytes(ascii); };
    picConnect.MouseDown = [this](int b, int s, int x, int y) { picConnect_MouseDown(b, s, x, y); };
    picConnect.MouseUp = [this](int b, int s, int x, int y) { picConnect_MouseUp(b, s, x, y); };
    picCancel.MouseDown = [this](int b, int s, int x, int y) { picCancel_MouseDown(b, s, x, y); };
    picCancel.MouseUp = [this](int b, int s, int x, int y) { picCancel_MouseUp(b, s, x, y); };
    CentreOnScreen(*this);
}

void frmNewAccount::Form_Load() {
    pf::LoadFormPicture(*this, "graphics\\bg.jpg");
    picConnect.ShowNormal();
    picCancel.ShowNormal();
}

void frmNewAccount::picConnect_MouseDown(int, int, int, int) {
    picConnect.ShowPressed();
}

// The normal picture comes back first, because CreateAccount may open a message box and the button
// would look pressed behind it.
void frmNewAccount::picConnect_MouseUp(int, int, int, int) {
    picConnect.ShowNormal();
    CreateAccount();
}

void frmNewAccount::picCancel_MouseDown(int, int, int, int) {
    picCancel.ShowPressed();
}

// The menu appears before this window hides. The fields are not cleared, so what was typed stays
// in them.
void frmNewAccount::picCancel_MouseUp(int, int, int, int) {
    picCancel.ShowNormal();
    ::frmMainMenu().Show();
    Hide();
}

// The first check that fails shows its message, clears the fields concerned and returns, so the
// other entries survive and nothing is sent or stored. A blank name or password gets no message;
// it only skips the request.
void frmNewAccount::CreateAccount() {
    if (chkTrust.Value() == 0) {
        Refuse("You must agree to our rules. Otherwise you maynot create a new account.");
        return;
    }
    // Blanks at the ends do not count, so "abc " matches "abc". Two empty boxes match as well and
    // are caught by the blank test further down.
    if (rt::Trim(txtPassword.Text()) != rt::Trim(txtVerify.Text())) {
        Refuse("Passwords do not match, please retry.");
        txtPassword.SetText("");
        txtVerify.SetText("");
        return;
    }
    std::string email = txtEmail.Text();
    if (email.find('.') == std::string::npos || email.find('@') == std::string::npos ||
        email.size() < 7) {
        Refuse("Email is invalid, please retry.");
        txtEmail.SetText("");
        return;
    }
    if (ReadsAsNumber(txtName.Text())) {
        Refuse("Username is invalid, please retry.");
        txtName.SetText("");
        return;
    }

    // The trimmed copy serves only the test for a blank name; the later steps use the box's own
    // text.
    std::string name = rt::Trim(txtName.Text());
    if (!name.empty() && !rt::Trim(txtPassword.Text()).empty()) {
        // Here text() is Qt's own accessor, which gives a QString, while Text() elsewhere gives a
        // std::string.
        if (!NameCharactersValid(txtName.text())) {
            Refuse("Username is invalid, please retry.");
            txtName.SetText("");
            return;
        }
        // Only the kind of request is passed, not the fields, and no outcome is looked at here, so
        // the storing below follows in either case.
        RunMenuRequest(kRequestNewAccount);
    }

    // Stored also when nothing was sent for a blank name or password.
    WriteIniValue("SETUP", "Name", txtName.Text(), SetupIniPath());
    // The password has its own writer, while the name and e-mail address go straight into the
    // setup file.
    WriteSavedPassword(txtPassword.Text());
    WriteIniValue("SETUP", "UserEmail", txtEmail.Text(), SetupIniPath());
}

}  // namespace forms

forms::frmNewAccount& frmNewAccount() {
    return pf::Use<forms::frmNewAccount>();
}
