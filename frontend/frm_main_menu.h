// The main menu: the hub of the front end, from which the player opens the account, login,
// credits, skin, intro and updates windows, or quits.
#pragma once

#include <string>

#include "platform/controls.h"
#include "platform/form.h"
#include "platform/picture.h"
#include "platform/picture_button.h"

// The intro movie's address, [SETUP] IntroMovie, and the updates page's, [SETUP] UpdatesPage;
// the game's own when the setting is empty.
std::string IntroMovieAddress();
std::string UpdatesPageAddress();

namespace forms {

class frmMainMenu : public pf::Form {
public:
    explicit frmMainMenu(pf::FormKey);

    // Decoration without behaviour; made first so every control lies above it.
    pf::Image imgOpenFlame;
    pf::Image imgFlame;
    pf::Image imgFlame1;
    pf::Image imgchar;

    pf::Label lblVersion;
    pf::Label lblViewUpdates;
    pf::PictureButton picNewAccount;
    pf::PictureButton picDeleteAccount;
    pf::PictureButton picLogin;
    pf::PictureButton picCredits;
    pf::PictureButton picQuit;
    pf::Label Label2;
    pf::Label Label1;
    pf::Label lblResolution;

    // Asks for the display mode width by height; this platform never changes it.
    void ChangeRes(float width, float height);
    // The machine's connection, read afresh at each call.
    bool Online();
    bool ViaLAN();
    bool ViaModem();

    void picNewAccount_MouseDown(int button, int shift, int x, int y);
    void picDeleteAccount_MouseDown(int button, int shift, int x, int y);
    void picLogin_MouseDown(int button, int shift, int x, int y);
    void picCredits_MouseDown(int button, int shift, int x, int y);
    void picQuit_MouseDown(int button, int shift, int x, int y);
    void picNewAccount_MouseUp(int button, int shift, int x, int y);
    void picDeleteAccount_MouseUp(int button, int shift, int x, int y);
    void picLogin_MouseUp(int button, int shift, int x, int y);
    void picCredits_MouseUp(int button, int shift, int x, int y);
    void picQuit_MouseUp(int button, int shift, int x, int y);
    void Label1_Click();
    void Label2_Click();
    void lblViewUpdates_Click();

protected:
    // Runs once per run of the program: the menu is only shown and hidden afterwards.
    void Form_Load() override;
    // The player leaves through Quit; a window manager's close would leave no window at all.
    void Form_QueryUnload(bool& cancel) override { cancel = true; }
};

}  // namespace forms

forms::frmMainMenu& frmMainMenu();
