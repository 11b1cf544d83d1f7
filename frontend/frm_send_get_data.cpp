// The progress window.
#include "frontend/frm_send_get_data.h"

namespace forms {

frmSendGetData::frmSendGetData() : pf::Form("frmSendGetData") {
    SetCaption("Brindlewood 2D RPG");
    SetClientSize(527, 75);
    setStyleSheet("background-color: black;");
}

}  // namespace forms

forms::frmSendGetData& frmSendGetData() { return pf::Use<forms::frmSendGetData>(); }
