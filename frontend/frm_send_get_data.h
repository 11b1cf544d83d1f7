// The progress window: stands on the screen while the program starts, connects and waits.
#pragma once

#include "platform/form.h"

namespace forms {

class frmSendGetData : public pf::Form {
public:
    frmSendGetData();
};

}  // namespace forms

forms::frmSendGetData& frmSendGetData();
