// The give amount dialog: its controls, its prompt and its Close button.
#include "windows/frm_give_gold.h"

#include "core/link.h"
#include "platform/form_picture.h"
#include "platform/runtime.h"

namespace forms {

namespace {

constexpr int kAmountDigits = 9;

// The fixed 1 stands where a single give puts the item number: the server reads it as gold.
const AmountDialogKind kGive = {
    "give",
    "given",
    "You can only give an integer amount!",
    [](long, std::int32_t amount) {
        SendToServer(BuildMessage("GIVEITEM",
                                  {"1", rt::NumberText(static_cast<long long>(amount)), "0", "0"}));
    },
};

}  // namespace

frmGiveGold::frmGiveGold(pf::FormKey)
    : pf::Form("frmGiveGold"),
      Label1(this, "Label1", 8, 8, 218, 33),
      // Two lines: the refusals and the outcome with a long item name run to a second one.
      lblName(this, "lblName", 8, 42, 218, 28),
      Label2(this, "Label2", 8, 77, 57, 17, "Amount"),
      GoldAmmount(this, "GoldAmmount", 72, 73, 154, 21),
      cmdOk(this, "cmdOk", 8, 100, 106, 25, "Drop"),
      Command1(this, "Command1", 120, 100, 106, 25, "Drop All"),
      cmdCancel(this, "cmdCancel", 8, 132, 218, 25, "Close"),
      amount(kGive, lblName, GoldAmmount) {
    SetCaption("Brindlewood 2D RPG (Give Gold)");
    SetClientSize(234, 168);
    DressAmountDialog(*this, {&Label1, &lblName, &Label2}, Label1, GoldAmmount);
    cmdCancel.Click = [this] { cmdCancel_Click(); };
    cmdOk.Click = [this] { amount.Confirm(); };
    Command1.Click = [this] { amount.ConfirmAll(); };
}

void frmGiveGold::Form_Load() {
    pf::LoadFormPicture(*this, "graphics\\bg.jpg");
    GoldAmmount.SetMaxLength(kAmountDigits);
    Label1.SetCaption("Please enter a valid amount you would like to give.");
}

void frmGiveGold::cmdCancel_Click() {
    pf::Unload(*this);
}

}  // namespace forms

forms::frmGiveGold& frmGiveGold() {
    return pf::Use<forms::frmGiveGold>();
}
