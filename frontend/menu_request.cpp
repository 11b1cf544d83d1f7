// The front end's requests and the entry into the game screen.
#include "frontend/menu_request.h"

#include <cstdint>
#include <limits>
#include <optional>

#include "core/account_messages.h"
#include "core/chat_messages.h"
#include "core/content.h"
#include "core/link.h"
#include "core/settings.h"
#include "engine/surfaces.h"
#include "frontend/frm_chars.h"
#include "frontend/frm_credits.h"
#include "frontend/frm_delete_account.h"
#include "frontend/frm_login.h"
#include "frontend/frm_main_menu.h"
#include "frontend/frm_new_account.h"
#include "frontend/frm_new_char.h"
#include "frontend/frm_new_password.h"
#include "frontend/frm_send_get_data.h"
#include "frontend/status.h"
#include "platform/msgbox.h"
#include "platform/runtime.h"
#include "windows/frm_vx.h"

namespace {

constexpr const char* kDefaultStatusSite = "http://www.brindlewood.example/status";

// A request has gone out and no answer has yet taken the player on to a window. The progress
// window's visibility cannot tell: the player may close it while the request waits.
bool awaitingAnswer = false;

// The slot of the entry selected in the character list, 1 to 3.
std::int32_t SelectedSlot() {
    return static_cast<std::int32_t>(frmChars().lstChars.ListIndex() + 1);
}

// The sprite the new-character window asks for; none while no class is chosen or while the
// class's sprite number from the server leaves no room for the look and the sex.
std::optional<std::int32_t> NewCharacterSprite() {
    forms::frmNewChar& window = frmNewChar();
    long classIndex = window.cmbClass.ListIndex();
    if (!Classes.InRange(classIndex)) return std::nullopt;
    double sprite = static_cast<double>(window.scrlPic.Value()) + Classes(classIndex).Sprite +
                    (window.optMale.Value() ? 0 : 3);
    if (sprite < std::numeric_limits<std::int32_t>::min() ||
        sprite > std::numeric_limits<std::int32_t>::max())
        return std::nullopt;
    return static_cast<std::int32_t>(sprite);
}

void RequestNewCharacter() {
    forms::frmNewChar& window = frmNewChar();
    window.Hide();
    if (!ConnectToServer()) return;
    // Read after the wait, as the player left them; the class list may have been replaced
    // meanwhile, and then the player is given the window back rather than left waiting.
    std::optional<std::int32_t> sprite = NewCharacterSprite();
    if (!sprite) {
        MenuRequestAnswered();
        frmSendGetData().Hide();
        window.Show();
        return;
    }
    long classIndex = window.cmbClass.ListIndex();
    std::int32_t sex = window.optMale.Value() ? 0 : 1;
    SetStatusCaption("Connected, sending [" + rt::Trim(window.txtName.Text()) +
                     "'s] character addition data...");
    SendAddChar(window.txtName.Text(), sex, static_cast<std::int32_t>(classIndex), SelectedSlot(),
                *sprite);
}

// Hides the window if it exists and is shown; a window never made is left unmade.
template <typename Window>
void HideIfShown() {
    if (pf::IsLoaded<Window>() && pf::Use<Window>().Visible()) pf::Use<Window>().Hide();
}

// The request is lost: the player is brought back to the main menu and told so, once.
void Apologise() {
    MenuRequestAnswered();
    frmMainMenu().Show();
    // A progress window the player closed is not made again only to be hidden.
    HideIfShown<forms::frmSendGetData>();
    pf::MsgBox(
        "Sorry, the server you are trying to connect seems unable to be found and/or connected "
        "too.  Please try reconnecting to a different server or try again in a few minutes.\r\n"
        "\r\nTo check server status visit " +
            StatusSiteAddress(),
        pf::Buttons::Ok, pf::Icon::Information, "Brindlewood");
}

}  // namespace

void MenuRequestAnswered() {
    awaitingAnswer = false;
}

void ShowRequestAnswer(pf::Form& window) {
    window.Show();
    frmSendGetData().Hide();
    MenuRequestAnswered();
}

// A server that goes away after it took the request (a crash, a restart) would otherwise leave the
// player on the progress window for good. The close comes only after every message the server
// sent before it has been handled, so a request still waiting now has had no answer and gets none.
void MenuRequestLinkClosed() {
    if (awaitingAnswer) Apologise();
}

void CloseConnection() {
    LinkSocket().Close();
    HideIfShown<forms::frmChars>();
    HideIfShown<forms::frmCredits>();
    HideIfShown<forms::frmDeleteAccount>();
    HideIfShown<forms::frmLogin>();
    HideIfShown<forms::frmNewAccount>();
    HideIfShown<forms::frmNewChar>();
}

std::string StatusSiteAddress() {
    return WebAddressSetting("StatusSite", kDefaultStatusSite);
}

void RunMenuRequest(int State) {
    // Only an empty class list leaves no class chosen: there is nothing to ask for, so the window
    // stays for the player to cancel. So it does for a class whose sprite number leaves no room
    // for the look, which would otherwise fail after the window is gone.
    if (State == kRequestAddChar && !NewCharacterSprite()) return;

    // Before the first yield, which may already bring the answer.
    awaitingAnswer = true;
    frmSendGetData().tmrLoad.SetEnabled(true);
    frmSendGetData().Show();
    SetStatusCaption("Connecting to server...");

    // Each asking window is hidden before the first yield, so it cannot ask a second time.
    switch (State) {
        case kRequestNewAccount: {
            forms::frmNewAccount& window = frmNewAccount();
            window.Hide();
            if (!ConnectToServer()) break;
            SetStatusCaption("Connected, sending [" + rt::Trim(window.txtName.Text()) +
                             "'s] new account information...");
            SendNewAccount(window.txtName.Text(), window.txtPassword.Text(),
                           window.txtEmail.Text());
            break;
        }
        case kRequestDeleteAccount: {
            forms::frmDeleteAccount& window = frmDeleteAccount();
            window.Hide();
            if (!ConnectToServer()) break;
            SetStatusCaption("Connected, sending [" + rt::Trim(window.txtName.Text()) +
                             "'s] account deletion request ...");
            SendDelAccount(window.txtName.Text(), window.txtPassword.Text());
            break;
        }
        case kRequestLogin: {
            forms::frmLogin& window = frmLogin();
            window.Hide();
            if (!ConnectToServer()) break;
            SetStatusCaption("Connected, sending [" + rt::Trim(window.txtName.Text()) +
                             "'s] login information...");
            SendLogin(window.txtName.Text(), window.txtPassword.Text());
            break;
        }
        case kRequestClasses:
            // Over the link the login opened; a link that dropped since loses the request.
            frmChars().Hide();
            SetStatusCaption("Connected, getting available classes...");
            SendGetClasses();
            break;
        case kRequestAddChar:
            RequestNewCharacter();
            break;
        case kRequestDeleteChar:
            frmChars().Hide();
            if (!ConnectToServer()) break;
            SetStatusCaption("Connected, sending character [" + std::to_string(SelectedSlot()) +
                             "] deletion request...");
            SendDelChar(SelectedSlot());
            break;
        case kRequestUseChar:
            frmChars().Hide();
            if (!ConnectToServer()) break;
            SetStatusCaption("Connected, sending character [" + std::to_string(SelectedSlot()) +
                             "] data...");
            SendUseChar(SelectedSlot());
            break;
        case kRequestNewPassword: {
            forms::frmNewPassword& window = frmNewPassword();
            window.Hide();
            if (!ConnectToServer()) break;
            SetStatusCaption("Connected, sending new password information...");
            SendNewPassword(window.txtName.Text(), window.txtPassword.Text(),
                            window.txtPasswordold.Text());
            break;
        }
        default:
            break;
    }

    // The sends above yield, so what the server sent, and its close, may have been handled by now.
    // An answer (ShowRequestAnswer) has ended the wait, and so has a close seen during the sends,
    // with its apology. Whatever else came (a broadcast, a line that answers no request, a
    // character accepted whose game data never followed) leaves the player nothing to wait for
    // once the link is down, and the main menu comes back with the apology. A link that is still up
    // says so with its close when it drops.
    if (!awaitingAnswer || IsConnected()) return;
    Apologise();
}

void EnterGame() {
    // The game screen answers the use of a character: from here a lost link is play's to end.
    ShowRequestAnswer(frmVX());
    InitDirectDraw();
    frmVX().txtSayMsg.SetFocus();
    frmVX().GameData.SetEnabled(true);
    SendFightMsg("This is your action screen, all your attacks and interactions will appear here.",
                 10);
}
