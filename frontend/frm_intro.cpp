// The intro movie window.
#include "frontend/frm_intro.h"

#include "frontend/front_window.h"
#include "platform/form_picture.h"

namespace forms {

frmIntro::frmIntro(pf::FormKey)
    : pf::Form("frmIntro"),
      ShockwaveFlash1(this, "ShockwaveFlash1", 0, 0, 665, 464),
      Label1(this, "Label1", 0, 464, 665, 12, "click here to continue"),
      // A pixel taller than the run time's bar: the toolkit's bar keeps five of them above and
      // below its panel, which would cut the panel's text.
      StatusBar1(this, "StatusBar1", 0, 476, 665, 18),
      Timer1(this, "Timer1", 10000, false) {
    SetCaption("Brindlewood Into");
    SetClientSize(665, 494);
    SetFixedSingleBorder(*this, false);
    pf::SetFormBackColor(*this, Qt::white);

    Label1.setAlignment(Qt::AlignCenter);
    Label1.SetFont("Verdana", 6.75, true);
    Label1.setCursor(Qt::PointingHandCursor);
    StatusBar1.SetPanelText(1, "Loading....");

    Label1.Click = [this] { Label1_Click(); };
    Timer1.Tick = [this] { Timer1_Timer(); };
    CentreOnScreen(*this);
}

void frmIntro::Label1_Click() {
    pf::Unload(*this);
}

void frmIntro::Timer1_Timer() {
    StatusBar1.SetPanelText(1, "Playing...");
    Timer1.SetEnabled(false);
}

}  // namespace forms

forms::frmIntro& frmIntro() {
    return pf::Use<forms::frmIntro>();
}
