// The drop amount dialog: its controls, its prompt and its Close button.
#include "windows/frm_drop.h"

#include "core/world_messages.h"
#include "windows/item_requests.h"

namespace forms {

namespace {

constexpr int kAmountDigits = 9;

const AmountDialogKind kDrop = {
    "drop",
    "dropped",
    "You can only drop an integer amount!",
    [](long slot, std::int32_t amount) {
        SendMapDropItem(static_cast<std::int32_t>(slot), amount);
    },
};

}  // namespace

frmDrop::frmDrop(pf::FormKey)
    : pf::Form("frmDrop"),
      Label1(this, "Label1", 8, 8, 216, 33),
      // Two lines: the refusals and the outcome with a long item name run to a second one.
      lblName(this, "lblName", 8, 42, 216, 28),
      Label2(this, "Label2", 8, 77, 57, 17, "Amount"),
      GoldAmmount(this, "GoldAmmount", 72, 73, 152, 21),
      cmdOk(this, "cmdOk", 8, 100, 105, 25, "Drop"),
      Command1(this, "Command1", 119, 100, 105, 25, "Drop All"),
      cmdCancel(this, "cmdCancel", 8, 132, 216, 25, "Close"),
      Status(this, "Status", 8, 200, 216, 17),
      amount(kDrop, lblName, GoldAmmount) {
    SetCaption("Brindlewood 2D RPG (Drop Item)");
    SetClientSize(232, 166);
    DressAmountDialog(*this, {&Label1, &lblName, &Label2, &Status}, Label1, GoldAmmount);
    cmdCancel.Click = [this] { cmdCancel_Click(); };
    cmdOk.Click = [this] { amount.Confirm(); };
    Command1.Click = [this] { amount.ConfirmAll(); };
}

void frmDrop::Form_Load() {
    GoldAmmount.SetMaxLength(kAmountDigits);
    Label1.SetCaption("Please enter a valid amount you would like to drop.");
}

void frmDrop::cmdCancel_Click() {
    pf::Unload(*this);
}

}  // namespace forms

forms::frmDrop& frmDrop() {
    return pf::Use<forms::frmDrop>();
}
