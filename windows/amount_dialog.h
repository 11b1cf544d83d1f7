// What the drop and give dialogs share: how an amount of the selected currency stack is checked,
// confirmed and sent.
#pragma once

#include <cstdint>
#include <string>

#include "platform/controls.h"

struct AmountDialogKind {
    // "drop" or "give", and "dropped" or "given".
    const char* verb;
    const char* done;
    const char* keyRefused;
    void (*send)(long slot, std::int32_t amount);
};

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
