// The rocks game window.
#include "windows/frm_rocks.h"

namespace forms {

frmRocks::frmRocks()
    : pf::Form("frmRocks"),
      txtBet(this, "txtBet", 104, 120, 97, 21),
      tmrGReset(this, "tmrGReset", 800, false) {
    SetCaption("Rocks");
    SetClientSize(305, 153);
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint);
    setStyleSheet("frmRocks { background-color: black; }");
    for (long i = 0; i <= 2; ++i) {
        imgBall.Create(i, this, "imgBall", 16 + 96 * static_cast<int>(i), 16, 81, 89);
    }
    txtBet.SetText("100");
    txtBet.SetMaxLength(7);
    txtBet.SetToolTip("Place your bet!");
}

}  // namespace forms

forms::frmRocks& frmRocks() {
    return pf::Use<forms::frmRocks>();
}
