// The caravan investment window.
#include "windows/frm_invest.h"

namespace forms {

frmInvest::frmInvest()
    : pf::Form("frmInvest"),
      scrlVan(this, "scrlVan", Qt::Vertical, 376, 16, 17, 121),
      picVan(this, "picVan", 224, 16, 145, 121),
      txtBetAmount(this, "txtBetAmount", 224, 152, 169, 21),
      cmdInvest(this, "cmdInvest", 224, 180, 81, 25, "Invest"),
      cmdBetAll(this, "cmdBetAll", 312, 180, 81, 25, "Max Invest"),
      lblGoldTitle(this, "lblGoldTitle", 224, 216, 41, 17, "Gold:"),
      txtCurrentGold(this, "txtCurrentGold", 272, 216, 121, 17, "yourgold"),
      lblStatus(this, "lblStatus", 8, 16, 201, 313, "investment"),
      lblInvestTitle(this, "lblInvestTitle", 224, 248, 169, 17, "Investment Percentage:"),
      lblInvest(this, "lblInvest", 224, 268, 169, 41, "0%") {
    SetCaption("Brindlewood Caravans");
    SetClientSize(401, 337);
    setWindowFlags(Qt::Tool | Qt::MSWindowsFixedSizeDialogHint);
    scrlVan.SetMin(0);
    scrlVan.SetMax(5);
    for (long k = 0; k <= 5; ++k) {
        picRender.Create(k, this, "picRender", 224, 16, 145, 121).SetVisible(false);
    }
    txtBetAmount.SetText("0");
    txtBetAmount.SetMaxLength(7);
    lblStatus.setAlignment(Qt::AlignLeft | Qt::AlignTop);
    lblStatus.SetFont("Arial", 9, true);
}

}  // namespace forms

forms::frmInvest& frmInvest() {
    return pf::Use<forms::frmInvest>();
}
