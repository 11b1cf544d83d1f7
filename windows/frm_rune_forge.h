// The item combine window: four combine slots filled from the inventory, and the request to
// combine them, judged by the server.
#pragma once

#include "platform/control_array.h"
#include "platform/controls.h"
#include "platform/form.h"
#include "platform/picture.h"
#include "platform/timer.h"

namespace forms {

class frmRuneForge : public pf::Form {
public:
    explicit frmRuneForge(pf::FormKey);

    pf::Label Label2;
    pf::ControlArray<pf::PictureBox, 0, 3> picItem;
    pf::ControlArray<pf::CommandButton, 0, 3> cmdPlace;
    pf::ControlArray<pf::CommandButton, 0, 3> cmdClear;
    pf::Label lblCombine;
    pf::CommandButton cmdCombine;
    pf::Label Label1;
    pf::Timer tmrPic;

    void cmdPlace_Click(long index);
    void cmdClear_Click(long index);
    void cmdCombine_Click();
    void tmrPic_Timer();

protected:
    void Form_Load() override;

private:
    // Ticks since Combine was last enabled again.
    long ticks_ = 0;
};

}  // namespace forms

forms::frmRuneForge& frmRuneForge();
