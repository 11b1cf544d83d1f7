// The skin chooser: the player picks one of the game window's skins before logging in.
#pragma once

#include "platform/controls.h"
#include "platform/form.h"
#include "platform/list_box.h"
#include "platform/picture.h"

namespace forms {

class frmGUI : public pf::Form {
public:
    explicit frmGUI(pf::FormKey);

    // The viewport that clips the preview, and the preview itself.
    pf::PictureBox Picture1;
    pf::PictureBox picExample;
    pf::ScrollBar scrlExample1;
    pf::ScrollBar scrlExample2;
    // "GUI Design 1" to "GUI Design 150": entry k - 1 is skin k.
    pf::ListBox lstGUI;
    pf::Label Label1;
    pf::Label lblLast;
    // The skin stored when the window was last filled: the one to go back to.
    pf::TextBox txtOLDGUI;
    pf::PictureBox picCancel;

    void lstGUI_Click();
    void lstGUI_DblClick();
    void scrlExample1_Change();
    void scrlExample2_Change();
    void picCancel_Click();

protected:
    // Fills the window from the stored skin; also run again after each good choice.
    void Form_Load() override;

private:
    void ChooseSelectedSkin();
    void RestoreOldSkin();
};

}  // namespace forms

forms::frmGUI& frmGUI();
