// The front end's requests to the server, and the switch from the front end to the game screen.
#pragma once

#include <string>

namespace pf {
class Form;
}

// The requests, by the number each asking window passes.
enum MenuRequestState : int {
    kRequestNewAccount = 0,
    kRequestDeleteAccount = 1,
    kRequestLogin = 2,
    kRequestClasses = 4,
    kRequestAddChar = 5,
    kRequestDeleteChar = 6,
    kRequestUseChar = 7,
    kRequestNewPassword = 9,
};

// Puts up the progress window, hides the asking window, connects (except for the class list,
// which goes over the open link) and sends the request. Without a connection, or when the link
// is down or drops later while no answer (ShowRequestAnswer) has taken the player on, the main
// menu comes back with an apology, once. Yields while connecting and sending, so the answer may
// already have been handled (and the link closed behind it) when it returns.
void RunMenuRequest(int State);

// The link's close: a request still waiting for its answer has lost it, and the main menu comes
// back with the apology.
void MenuRequestLinkClosed();

// The request waits no more, and a link that drops from now on is none of its business: said by
// an answer (ShowRequestAnswer) and by the request's own endings.
void MenuRequestAnswered();

// An answer takes the player on to its window (the main menu with the server's reason, the
// character list, the new-character window, the game screen): the window is shown in place of the
// progress window, and the request waits no more. An answer that fails before it gets here is no
// answer: the request goes on waiting, and the link's close brings the main menu and the apology.
void ShowRequestAnswer(pf::Form& window);

// Closes the link and hides the front end's windows that belong to an account: the character
// list and the new-character window, the credits, login, new and delete account.
void CloseConnection();

// Shows the game screen in place of the progress window; the game loop follows.
void EnterGame();

// Where the player can check whether the server is up: [SETUP] StatusSite.
std::string StatusSiteAddress();
