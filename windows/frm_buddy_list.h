// The buddy list window: the player's own list of friends' names.
#pragma once

#include "platform/form.h"
#include "platform/list_box.h"

namespace forms {

class frmBuddyList : public pf::Form {
public:
    frmBuddyList();

    pf::ListBox lstOnline;

protected:
    void Form_Load() override;
};

}  // namespace forms

forms::frmBuddyList& frmBuddyList();
