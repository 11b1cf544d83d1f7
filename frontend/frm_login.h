// The login window: account name, password and game server; logging in is the login request,
// after which the window saves what the player chose.
#pragma once

#include <string>

#include "platform/controls.h"
#include "platform/form.h"
#include "platform/password_box.h"
#include "platform/picture.h"
#include "platform/picture_button.h"
#include "platform/web_browser.h"

// The server-status page the window shows, [SETUP] StatusPage; the game's own when the setting
// is empty.
std::string StatusPageAddress();

namespace forms {

class frmLogin : public pf::Form {
public:
    explicit frmLogin(pf::FormKey);

    // Decoration without behaviour.
    pf::Image Image1;
    pf::Image Image2;

    pf::WebBrowser WebBrowser;
    pf::Label Label1;
    pf::TextBox txtName;
    pf::Label Label3;
    pf::PasswordBox txtPassword;
    pf::CheckBox savedata;
    pf::Label Label11;
    pf::Label lblUpdatePassword;
    pf::Label Label4;
    pf::TextBox enterip;
    pf::Label getyourip;
    pf::CheckBox chkServer1;
    pf::CheckBox chkServer2;
    pf::CheckBox chkServer3;
    pf::CheckBox chkServer4;
    pf::Label lblServer1;
    pf::Label lblServer2;
    pf::Label lblServer3;
    pf::Label lblServer4;
    pf::Label lblPvP1;
    pf::Label lblPvP2;
    pf::ClickArea updateloadip;
    pf::Label Label15;
    pf::PictureButton picConnect;
    pf::PictureButton picCancel;
    pf::TextBox gameport;
    pf::Label Label5;

    // False for the backslash and the slash, true for every other character code.
    bool CharacterIsAlpha(int Code) const;
    // Logs in with the name and password when both are filled in, then saves the choices.
    void DoConnectMe();

    void chkServer1_Click();
    void chkServer2_Click();
    void chkServer3_Click();
    void chkServer4_Click();
    void updateloadip_Click();
    void Label15_Click();
    void picConnect_MouseDown(int button, int shift, int x, int y);
    void picConnect_MouseUp(int button, int shift, int x, int y);
    void picCancel_MouseDown(int button, int shift, int x, int y);
    void picCancel_MouseUp(int button, int shift, int x, int y);
    void txtName_KeyDown(int& keyCode, int shift);
    void txtName_KeyPress(int& keyAscii);
    void txtPassword_KeyDown(int& keyCode, int shift);
    void txtPassword_KeyPress(int& keyAscii);
    void lblUpdatePassword_Click();

protected:
    void Form_Load() override;
    // Left only through its own buttons.
    void Form_QueryUnload(bool& cancel) override { cancel = true; }

private:
    pf::CheckBox& ServerBox(int n);
    // A click on server box n: its server's address when ticked, none when cleared.
    void ChooseServer(int n);
    void ReconnectToServer();
    // Set while a choice clears the other server boxes, whose clicks then change nothing.
    bool choosingServer_ = false;
};

}  // namespace forms

forms::frmLogin& frmLogin();
