// The terms window.
#include "frontend/frm_agreement.h"

#include "frontend/front_window.h"

namespace forms {

frmAgreement::frmAgreement() : pf::Form("frmAgreement") {
    SetCaption("Brindlewood Terms of Use Agreement");
    SetClientSize(480, 420);
    // Accept and refuse are its ways out; until they stand the close box stays.
    SetFixedSingleBorder(*this, true);
    SetBlackBackground(*this);
    CentreOnScreen(*this);
}

}  // namespace forms

forms::frmAgreement& frmAgreement() {
    return pf::Use<forms::frmAgreement>();
}
