// The front end's requests to the server, and the switch from the front end to the game screen.
#pragma once

#include <string>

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
// is down or drops later while no answer has taken the player on, the main menu comes back with
// an apology, once. Yields while connecting and sending, so the answer may already have been
// handled (and the link closed behind it) when it returns.
void RunMenuRequest(int State);

// The link's close: a request still waiting for its answer has lost it, and the main menu comes
// back with the apology.
void MenuRequestLinkClosed();

// The request waits no more, and a link that drops from now on is none of its business: said as an
// answer that takes the player on to a window is dispatched, and by the request's own endings.
void MenuRequestAnswered();

// Closes the link and hides the front end's windows that belong to an account: the character
// list and the new-character window, the credits, login, new and delete account.
void CloseConnection();

// Shows the game screen in place of the progress window; the game loop follows.
void EnterGame();

// Where the player can check whether the server is up: [SETUP] StatusSite.
std::string StatusSiteAddress();
