// The drop and give dialogs' shared checks, confirmation and request.
#include "windows/amount_dialog.h"

#include <cctype>

#include "core/content.h"
#include "core/link.h"
#include "core/players.h"
#include "platform/form_picture.h"
#include "platform/msgbox.h"
#include "platform/runtime.h"
#include "windows/inventory_panel.h"

namespace {

// Turns a typed amount, or the whole selected stack, into a single drop or give request. Confirm
// and ConfirmAll differ only in where the number comes from; both pass it to Act, which checks the
// slot, the amount and the stack, asks the player, checks again and then calls kind_.send. The
// selection is the shared SelectedInvIndex, and the AmountDialogKind supplies the verbs and the
// request.
constexpr int kBackspace = 8;
// Nine digits reach at most 999999999, which fits std::int32_t; a tenth could pass 2147483647.
constexpr std::size_t kAmountDigits = 9;

// Digits only, as the key filter lets through; anything else (a paste) is no amount: 0.
std::int32_t ReadAmount(const pf::TextBox& box) {
    std::string text = box.Text();
    // Leading zeros count towards the length, so "0000000005" reads as 0.
    if (text.empty() || text.size() > kAmountDigits) return 0;
    for (char ch : text) {
        // The cast matters because isdigit is undefined for negative char values, which bytes
        // beyond ASCII can have.
        if (!std::isdigit(static_cast<unsigned char>(ch))) return 0;
    }
    return static_cast<std::int32_t>(rt::TypedNumber(text));
}

std::string Number(std::int32_t value) {
    return rt::NumberText(static_cast<long long>(value));
}

}  // namespace

// The kind is held by reference and the key filter captures this, so the kind must outlive this
// object, and this object must stay in place while the box can still raise keys.
AmountDialog::AmountDialog(const AmountDialogKind& kind, pf::Label& outcome, pf::TextBox& amountBox)
    : kind_(kind), outcome_(outcome), amountBox_(amountBox) {
    amountBox_.KeyPress = [this](int& keyAscii) {
        if ((keyAscii >= '0' && keyAscii <= '9') || keyAscii == kBackspace) return;
        keyAscii = 0;
        pf::MsgBox(kind_.keyRefused, pf::Buttons::Ok, pf::Icon::Critical, "Brindlewood");
    };
}

void AmountDialog::Confirm() {
    Act(ReadAmount(amountBox_));
}

void AmountDialog::ConfirmAll() {
    // The selection counts from 0 and inventory slots from 1: index 4 is slot 5.
    long slot = SelectedInvIndex + 1;
    Act(static_cast<std::int32_t>(GetPlayerInvItemValue(OwnIndex, slot)));
}

// Refusals and outcomes go to the line the player sees. Nothing below one coin is asked about,
// and the stack is read again after the box, as an update may have arrived while it was open.
void AmountDialog::Act(std::int32_t amount) {
    const std::string verb = kind_.verb;
    long slot = SelectedInvIndex + 1;
    long item = GetPlayerInvItemNum(OwnIndex, slot);
    // Comes before Items(item), so the lookup below only gets numbers from 1 to 1500.
    if (item <= 0 || item > 1500 || GetPlayerInvItemValue(OwnIndex, slot) <= 0) {
        outcome_.SetCaption("You don't have anything selected to " + verb + "!");
        return;
    }
    std::string name = rt::Trim(Items(item).Name);
    if (amount < 1) {
        outcome_.SetCaption("Please enter a valid amount you would like to " + verb + ".");
        return;
    }
    if (GetPlayerInvItemValue(OwnIndex, slot) < amount) {
        outcome_.SetCaption("You don't have that many " + name + " to " + verb + "!");
        return;
    }
    if (pf::MsgBox("Are you sure you want to " + verb + " " + Number(amount) + " " + name + "?",
                   pf::Buttons::YesNo, pf::Icon::None, "Brindlewood") != pf::Answer::Yes) {
        outcome_.SetCaption(Number(amount) + " " + name + " was not " + kind_.done + ".");
        return;
    }
    // Compares the item as well as the count, since the slot may now hold something else. With 50
    // confirmed and 30 left, nothing is sent.
    if (GetPlayerInvItemNum(OwnIndex, slot) != item ||
        GetPlayerInvItemValue(OwnIndex, slot) < amount) {
        outcome_.SetCaption("You don't have that many " + name + " to " + verb + "!");
        return;
    }
    if (!IsConnected()) {
        outcome_.SetCaption(Number(amount) + " " + name + " was not " + kind_.done + ".");
        return;
    }
    kind_.send(slot, amount);
    outcome_.SetCaption(Number(amount) + " " + name + " have been " + kind_.done + ".");
}

void DressAmountDialog(pf::Form& dialog, std::initializer_list<pf::Label*> labels,
                       pf::Label& prompt, pf::TextBox& amountBox) {
    dialog.setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    dialog.SetStartPosition(pf::Form::StartPosition::CentreScreen);
    pf::SetFormBackColor(dialog, Qt::black);
    for (pf::Label* label : labels) {
        label->SetForeColor(Qt::white);
        label->setAlignment(Qt::AlignCenter);
    }
    prompt.SetFont("Verdana", 8.25, true);
    prompt.setWordWrap(true);
    amountBox.setAlignment(Qt::AlignRight);
    amountBox.SetText("0");
}
