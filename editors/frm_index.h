// The record chooser: every record of one table, a word search over them, and the choice that asks
// the server for the record's editor.
#pragma once

#include <cstdint>

#include "platform/control_array.h"
#include "platform/controls.h"
#include "platform/form.h"
#include "platform/list_box.h"

namespace forms {

class frmIndex : public pf::Form {
public:
    explicit frmIndex(pf::FormKey);

    // Line i (from 0) is record i + 1.
    pf::ListBox lstIndex;
    pf::CommandButton cmdOk;
    pf::CommandButton cmdCancel;
    // The window has no close box: a close from the window manager is its Cancel.
    void CloseWithoutBox() override { cmdCancel.PerformClick(); }
    pf::TextBox txtSearch;
    pf::CommandButton Command1;
    // The first and last line searched, counted from 0 like the lines.
    pf::ControlArray<pf::TextBox, 0, 1> txtSearchTo;
    pf::Label lblSearch;

    // The line the last search found; -1 when none since the window was made or the search text
    // last changed.
    std::int32_t LastFoundLine = -1;

    void cmdOk_Click();
    void cmdCancel_Click();
    void Command1_Click();
    void txtSearch_Change();

protected:
    void Form_Load() override;
};

}  // namespace forms

forms::frmIndex& frmIndex();
