// The main menu.
#include "frontend/frm_main_menu.h"

#include "frontend/front_window.h"

namespace forms {

frmMainMenu::frmMainMenu() : pf::Form("frmMainMenu") {
    SetCaption("Brindlewood 2D RPG");
    SetClientSize(537, 497);
    // The menu's own Quit button is its way out; until it stands the close box stays.
    SetFixedSingleBorder(*this, true);
    SetBlackBackground(*this);
    CentreOnScreen(*this);
}

}  // namespace forms

forms::frmMainMenu& frmMainMenu() {
    return pf::Use<forms::frmMainMenu>();
}
