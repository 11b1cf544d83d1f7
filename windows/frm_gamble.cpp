// The slot machine window.
#include "windows/frm_gamble.h"

namespace forms {

frmGamble::frmGamble()
    : pf::Form("frmGamble"),
      lblHeading(this, "lblHeading", 16, 8, 265, 25, "Slot Machine"),
      imgSlot1(this, "imgSlot1", 24, 40, 73, 89),
      imgSlot2(this, "imgSlot2", 112, 40, 73, 89),
      imgSlot3(this, "imgSlot3", 200, 40, 73, 89),
      cmdGamble(this, "cmdGamble", 288, 24, 33, 121),
      lblBetTitle(this, "lblBetTitle", 24, 144, 113, 17, "Amount To Bet"),
      txtBetAmount(this, "txtBetAmount", 24, 162, 113, 21),
      lblGoldTitle(this, "lblGoldTitle", 160, 144, 113, 17, "Current Gold"),
      txtCurrentGold(this, "txtCurrentGold", 160, 162, 113, 21),
      cmdBetAll(this, "cmdBetAll", 24, 192, 113, 25, "Max Bet"),
      tmrGamble(this, "tmrGamble", 2000, false) {
    SetCaption("Brindlewood Slot Machine");
    SetClientSize(337, 229);
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint);
    lblHeading.SetFont("Arial", 14.25, true);
    lblHeading.setAlignment(Qt::AlignCenter);
    txtBetAmount.SetText("1");
    txtCurrentGold.SetText("0");
    txtCurrentGold.SetEnabled(false);
    cmdBetAll.SetFont("Arial", 9, true);
    cmdBetAll.setAlignment(Qt::AlignCenter);
    cmdBetAll.setFrameStyle(QFrame::Panel | QFrame::Raised);
}

}  // namespace forms

forms::frmGamble& frmGamble() {
    return pf::Use<forms::frmGamble>();
}
