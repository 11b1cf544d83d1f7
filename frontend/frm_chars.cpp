// The character list window.
#include "frontend/frm_chars.h"

#include "frontend/front_window.h"

namespace forms {

frmChars::frmChars() : pf::Form("frmChars"), lstChars(this, "lstChars", 288, 176, 224, 56) {
    SetCaption("Brindlewood 2D RPG (Characters)");
    SetClientSize(537, 497);
    SetFixedSingleBorder(*this, true);
    SetBlackBackground(*this);
    CentreOnScreen(*this);
}

}  // namespace forms

forms::frmChars& frmChars() {
    return pf::Use<forms::frmChars>();
}
