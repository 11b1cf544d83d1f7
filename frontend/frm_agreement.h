// The terms window: shows the terms of use and asks the player to accept them.
#pragma once

#include "platform/form.h"

namespace forms {

class frmAgreement : public pf::Form {
public:
    frmAgreement();
};

}  // namespace forms

forms::frmAgreement& frmAgreement();
