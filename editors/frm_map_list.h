// The map list: the maps the server lists on request; a staff player warps to one and edits it
// once it has arrived.
#pragma once

#include "platform/controls.h"
#include "platform/form.h"
#include "platform/list_box.h"

namespace forms {

class frmMapList : public pf::Form {
public:
    explicit frmMapList(pf::FormKey);

    // Line i (from 0) stands for map i + 1, whatever its text says.
    pf::ListBox lstMaps;
    pf::CommandButton cmdEdit;
    pf::CommandButton cmdCancel;
    // The window has no close box: a close from the window manager is its Cancel.
    void CloseWithoutBox() override { cmdCancel.PerformClick(); }

    void cmdEdit_Click();
};

}  // namespace forms

forms::frmMapList& frmMapList();
