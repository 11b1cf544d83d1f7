// What the drop and give dialogs share: how an amount of the selected currency stack is checked,
// confirmed and sent.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>

#include "platform/controls.h"
#include "platform/form.h"

struct AmountDialogKind {
    // "drop" or "give", and "dropped" or "given".
    const char* verb;
    const char* done;
    const char* keyRefused;
    void (*send)(long slot, std::int32_t amount);
};

// The look both dialogs share: black, no title-bar buttons (they close with their Close button),
// white centred labels, the prompt in bold and wrapped, the amount box right-aligned at "0".
void DressAmountDialog(pf::Form& dialog, std::initializer_list<pf::Label*> labels,
                       pf::Label& prompt, pf::TextBox& amountBox);

class AmountDialog {
public:
    // Binds the amount box's key filter.
    AmountDialog(const AmountDialogKind& kind, pf::Label& outcome, pf::TextBox& amountBox);

    // The amount written in the box.
    void Confirm();
    // The whole selected stack.
    void ConfirmAll();

private:
    void Act(std::int32_t amount);

    const AmountDialogKind& kind_;
    pf::Label& outcome_;
    pf::TextBox& amountBox_;
};
