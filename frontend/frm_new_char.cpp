// The new character window.
#include "frontend/frm_new_char.h"

#include "frontend/front_window.h"

namespace forms {

frmNewChar::frmNewChar()
    : pf::Form("frmNewChar"),
      txtName(this, "txtName", 152, 88, 240, 21),
      scrlPic(this, "scrlPic", Qt::Vertical, 200, 128, 17, 40),
      optMale(this, "optMale", 240, 128, 80, 17, "Male"),
      optFemale(this, "optFemale", 240, 152, 80, 17, "Female"),
      cmbClass(this, "cmbClass", 152, 192, 240, 21) {
    SetCaption("Brindlewood 2D RPG (New Character)");
    SetClientSize(537, 497);
    SetFixedSingleBorder(*this, true);
    SetBlackBackground(*this);
    txtName.SetMaxLength(20);
    scrlPic.SetMin(0);
    scrlPic.SetMax(2);
    optMale.setChecked(true);
    CentreOnScreen(*this);
}

}  // namespace forms

forms::frmNewChar& frmNewChar() {
    return pf::Use<forms::frmNewChar>();
}
