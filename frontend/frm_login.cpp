// The login window.
#include "frontend/frm_login.h"

#include "core/settings.h"
#include "frontend/account_fields.h"
#include "frontend/frm_main_menu.h"
#include "frontend/frm_new_password.h"
#include "frontend/front_window.h"
#include "frontend/menu_request.h"
#include "platform/form_picture.h"
#include "platform/msgbox.h"
#include "platform/runtime.h"
#include "windows/frm_vx.h"

namespace {

// Collects name, password and server and starts the login. Form_Load fills the boxes from the
// settings; Enter in either account box, or releasing the Connect picture, leads to DoConnectMe,
// which sends the request and then stores the entries. The server check boxes only fill the
// address box; ReconnectToServer is what hands that address to the socket. Both DoConnectMe and
// ReconnectToServer write the ServerIP setting, which the next load shows again.
constexpr const char* kDefaultStatusPage = "http://www.brindlewood.example/bwstatus.php";
constexpr int kEnter = 13;

// Without centred the label's alignment is left as it was, not set to the left.
void White(pf::Label& label, bool centred = false) {
    label.SetForeColor(Qt::white);
    label.SetFont("Verdana", 8.25, true);
    if (centred) label.setAlignment(Qt::AlignCenter);
}

}  // namespace

std::string StatusPageAddress() {
    return WebAddressSetting("StatusPage", kDefaultStatusPage);
}

namespace forms {

// Label15 is a child of updateloadip: its position 0, 4 counts from that area's corner, and the
// area must be constructed before it.
frmLogin::frmLogin(pf::FormKey)
    : pf::Form("frmLogin"),
      Image1(this, "Image1", 0, 0, 32, 32),
      Image2(this, "Image2", 0, 0, 32, 32),
      WebBrowser(this, "WebBrowser", 24, 16, 489, 110),
      Label1(this, "Label1", 152, 134, 240, 17, "Name"),
      txtName(this, "txtName", 152, 152, 240, 21),
      Label3(this, "Label3", 152, 178, 240, 17, "Password"),
      txtPassword(this, "txtPassword", 152, 196, 240, 21),
      savedata(this, "savedata", 152, 224, 16, 17),
      Label11(this, "Label11", 172, 224, 160, 17, "Save Login Information"),
      lblUpdatePassword(this, "lblUpdatePassword", 332, 224, 160, 17, "Change Your Password?"),
      Label4(this, "Label4", 152, 250, 240, 17, "Game Server"),
      enterip(this, "enterip", 152, 268, 240, 21),
      getyourip(this, "getyourip", 24, 294, 489, 17),
      chkServer1(this, "chkServer1", 112, 316, 16, 17),
      chkServer2(this, "chkServer2", 288, 316, 16, 17),
      chkServer3(this, "chkServer3", 112, 338, 16, 17),
      chkServer4(this, "chkServer4", 288, 338, 16, 17),
      lblServer1(this, "lblServer1", 132, 316, 100, 17, "Server 1"),
      lblServer2(this, "lblServer2", 308, 316, 100, 17, "Server 2"),
      lblServer3(this, "lblServer3", 132, 338, 100, 17, "Server 3"),
      lblServer4(this, "lblServer4", 308, 338, 100, 17, "Server 4"),
      lblPvP1(this, "lblPvP1", 232, 338, 40, 17, "(PvP)"),
      lblPvP2(this, "lblPvP2", 408, 338, 40, 17, "(PvP)"),
      updateloadip(this, "updateloadip", 168, 362, 200, 24, ""),
      Label15(&updateloadip, "Label15", 0, 4, 200, 17),
      picConnect(this, "picConnect", 104, 400, 150, 60, "Connect"),
      picCancel(this, "picCancel", 283, 400, 150, 60, "Cancel"),
      gameport(this, "gameport", 0, 0, 60, 21),
      Label5(this, "Label5", 0, 0, 60, 17, "Game Port") {
    SetCaption("Brindlewood 2D RPG (Login)");
    SetClientSize(537, 497);
    SetFixedSingleBorder(*this, false);
    SetBlackBackground(*this);

    Image1.SetVisible(false);
    Image2.SetVisible(false);
    for (pf::Label* label : {&Label1, &Label3, &Label11, &Label4, &lblServer1, &lblServer2,
                             &lblServer3, &lblServer4, &lblPvP1, &lblPvP2})
        White(*label);
    White(lblUpdatePassword);
    lblUpdatePassword.setCursor(Qt::PointingHandCursor);
    White(getyourip, true);
    White(Label15, true);
    updateloadip.SetOutlined(true);
    updateloadip.setCursor(Qt::PointingHandCursor);

    txtName.SetMaxLength(20);
    txtPassword.SetMaxLength(20);
    // Saving starts out ticked. Form_Load doesn't touch this box, so an unticked box isn't
    // remembered in the settings.
    savedata.SetValue(1);
    enterip.SetMaxLength(29);
    enterip.setAlignment(Qt::AlignCenter);
    // Stands only until Form_Load puts the stored server in its place.
    enterip.SetText("Pick Your Server");
    // The third and fourth servers, and the PvP marks, are not offered.
    for (QWidget* hidden : std::initializer_list<QWidget*>{&chkServer3, &chkServer4, &lblServer3,
                                                           &lblServer4, &lblPvP1, &lblPvP2})
        hidden->setVisible(false);
    // The port is saved but never shown: the link always uses its own.
    gameport.SetText("4600");
    gameport.SetVisible(false);
    Label5.SetVisible(false);

    picConnect.SetPictures("graphics\\Connect.gif", "graphics\\Connect1.gif");
    picCancel.SetPictures("graphics\\Cancel.gif", "graphics\\Cancel1.gif");

    chkServer1.Click = [this] { chkServer1_Click(); };
    chkServer2.Click = [this] { chkServer2_Click(); };
    chkServer3.Click = [this] { chkServer3_Click(); };
    chkServer4.Click = [this] { chkServer4_Click(); };
    updateloadip.Click = [this] { updateloadip_Click(); };
    // The caption lies over the click area, so a click on its words must do the same as a click
    // beside them.
    Label15.Click = [this] { Label15_Click(); };
    picConnect.MouseDown = [this](int b, int s, int x, int y) { picConnect_MouseDown(b, s, x, y); };
    picConnect.MouseUp = [this](int b, int s, int x, int y) { picConnect_MouseUp(b, s, x, y); };
    picCancel.MouseDown = [this](int b, int s, int x, int y) { picCancel_MouseDown(b, s, x, y); };
    picCancel.MouseUp = [this](int b, int s, int x, int y) { picCancel_MouseUp(b, s, x, y); };
    txtName.KeyDown = [this](int& code, int shift) { txtName_KeyDown(code, shift); };
    txtName.KeyPress = [this](int& ascii) { txtName_KeyPress(ascii); };
    txtPassword.KeyDown = [this](int& code, int shift) { txtPassword_KeyDown(code, shift); };
    txtPassword.KeyPress = [this](int& ascii) { txtPassword_KeyPress(ascii); };
    lblUpdatePassword.Click = [this] { lblUpdatePassword_Click(); };
    CentreOnScreen(*this);
}

void frmLogin::Form_Load() {
    txtName.SetText(ReadIniValue("SETUP", "Name", SetupIniPath()));
    // The password has its own pair of functions, this one and WriteSavedPassword, instead of
    // being read by key here like the name.
    txtPassword.SetText(ReadSavedPassword());
    gameport.SetText(ReadIniValue("SETUP", "Port", SetupIniPath()));

    pf::LoadFormPicture(*this, "graphics\\bg.jpg");
    picConnect.ShowNormal();
    picCancel.ShowNormal();

    WebBrowser.Navigate(StatusPageAddress());

    std::string server = ReadIniValue("SETUP", "ServerIP", SetupIniPath());
    // The caption shows the stored server and stays put while the player edits enterip; only
    // ReconnectToServer updates it afterwards.
    getyourip.SetCaption("[ " + server + " ]");
    enterip.SetText(rt::Trim(server));
    Label15.SetCaption("Reconnect to Server");
}

// False for just two codes, 92 (backslash) and 47 (slash); true for all others, digits and
// punctuation included.
bool frmLogin::CharacterIsAlpha(int Code) const {
    return Code != 92 && Code != 47;
}

void frmLogin::DoConnectMe() {
    // Leaves before the request and before any saving, so a blank box can't overwrite stored
    // details.
    if (rt::Trim(txtName.Text()).empty() || rt::Trim(txtPassword.Text()).empty()) return;

    // No result is taken from the request, so the saving below doesn't depend on whether the
    // server accepted the login.
    RunMenuRequest(kRequestLogin);

    if (savedata.Value() == 1) {
        WriteIniValue("SETUP", "Name", txtName.Text(), SetupIniPath());
        WriteSavedPassword(txtPassword.Text());
    } else {
        // Overwrites with empty text, so details stored at an earlier login don't remain once the
        // box is unticked.
        WriteIniValue("SETUP", "Name", "", SetupIniPath());
        WriteSavedPassword("");
    }
    // Saved for the next start; the link's host changes now only through Reconnect to Server.
    WriteIniValue("SETUP", "ServerIP", enterip.Text(), SetupIniPath());
    WriteIniValue("SETUP", "Port", gameport.Text(), SetupIniPath());
    // Fixed values, written at each login attempt that gets this far, so a different font entered
    // in the settings file doesn't last.
    WriteIniValue("FONT", "Font", "Verdana", SetupIniPath());
    WriteIniValue("FONT", "Size", "14", SetupIniPath());
}

// Numbers 1 to 3 have their own case and everything else gives the fourth box; callers here pass
// only 1 to 4.
pf::CheckBox& frmLogin::ServerBox(int n) {
    switch (n) {
        case 1:
            return chkServer1;
        case 2:
            return chkServer2;
        case 3:
            return chkServer3;
        default:
            return chkServer4;
    }
}

// Makes the four boxes exclude one another like radio buttons, except that all of them may be off.
// It changes only the boxes and enterip; neither the settings nor the connection.
void frmLogin::ChooseServer(int n) {
    // Clearing another box below can fire its Click and come back here. Say box 1 is ticked and
    // the player ticks 2: clearing box 1 would call ChooseServer(1), find its value 0 and empty
    // the address just filled in for server 2.
    if (choosingServer_) return;
    // By now the box has its new value, so 0 means that the player has just unticked it and no
    // server is chosen.
    if (ServerBox(n).Value() == 0) {
        enterip.SetText("");
        return;
    }
    // The number becomes part of the key: box 2 reads ServerIP2. The plain ServerIP key holds the
    // server in use and is not changed here.
    enterip.SetText(ReadIniValue("SETUP", "ServerIP" + std::to_string(n), SetupIniPath()));
    choosingServer_ = true;
    for (int other = 1; other <= 4; ++other) {
        if (other != n) ServerBox(other).SetValue(0);
    }
    // Must be lowered again on the way out, or later clicks on the boxes would be ignored.
    choosingServer_ = false;
}

void frmLogin::chkServer1_Click() {
    ChooseServer(1);
}
void frmLogin::chkServer2_Click() {
    ChooseServer(2);
}
void frmLogin::chkServer3_Click() {
    ChooseServer(3);
}
void frmLogin::chkServer4_Click() {
    ChooseServer(4);
}

// Drops the current connection first, then stores the typed address and points the socket, the
// caption and the box at it.
void frmLogin::ReconnectToServer() {
    ::frmVX().Socket.Close();
    WriteIniValue("SETUP", "ServerIP", rt::Trim(enterip.Text()), SetupIniPath());
    // Read back so that all three take the stored value, not the raw text of the box.
    std::string server = ReadIniValue("SETUP", "ServerIP", SetupIniPath());
    // The next request connects there; nothing connects now.
    ::frmVX().Socket.SetRemoteHost(rt::Trim(server));
    getyourip.SetCaption("[ " + server + " ]");
    enterip.SetText(rt::Trim(server));
}

void frmLogin::updateloadip_Click() {
    ReconnectToServer();
}

void frmLogin::Label15_Click() {
    ReconnectToServer();
}

void frmLogin::picConnect_MouseDown(int, int, int, int) {
    picConnect.ShowPressed();
}

void frmLogin::picConnect_MouseUp(int, int, int, int) {
    // Goes back to normal before the login starts, so the picture doesn't look pressed while the
    // request runs.
    picConnect.ShowNormal();
    DoConnectMe();
}

void frmLogin::picCancel_MouseDown(int, int, int, int) {
    picCancel.ShowPressed();
}

void frmLogin::picCancel_MouseUp(int, int, int, int) {
    picCancel.ShowNormal();
    ::frmMainMenu().Show();
    // The menu is already showing at this point. The window is hidden, not unloaded, and nothing
    // here clears its boxes.
    Hide();
}

void frmLogin::txtName_KeyDown(int& keyCode, int) {
    if (keyCode == kEnter) DoConnectMe();
}

void frmLogin::txtName_KeyPress(int& keyAscii) {
    // Comes first because it can cancel the key by setting it to 0, which the next line lets pass
    // without a message.
    RefuseFramingBytes(keyAscii);
    if (keyAscii == 0 || CharacterIsAlpha(keyAscii)) return;
    // Cancels the key before the message appears. A typed "/" arrives as 47, fails
    // CharacterIsAlpha and becomes 0 here, so it doesn't reach the name.
    keyAscii = 0;
    pf::MsgBox("You are not permitted to use the characters '\\' or '/'.", pf::Buttons::Ok,
               pf::Icon::Critical, "Brindlewood");
}

void frmLogin::txtPassword_KeyDown(int& keyCode, int) {
    if (keyCode == kEnter) DoConnectMe();
}

// Unlike the name, a password may contain slashes and backslashes, so only the framing filter
// applies.
void frmLogin::txtPassword_KeyPress(int& keyAscii) {
    RefuseFramingBytes(keyAscii);
}

// Moves on to the password window without a login; nothing typed here is saved on the way.
void frmLogin::lblUpdatePassword_Click() {
    ::frmNewPassword().Show();
    Hide();
}

}  // namespace forms

forms::frmLogin& frmLogin() {
    return pf::Use<forms::frmLogin>();
}
