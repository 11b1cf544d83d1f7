// The map properties window: the header of the map being edited, written straight into the map;
// it reaches the server with the map when the editor saves.
#pragma once

#include "editors/editor_fields.h"
#include "platform/control_array.h"
#include "platform/controls.h"
#include "platform/form.h"

namespace forms {

class frmMapProperties : public pf::Form {
public:
    explicit frmMapProperties(pf::FormKey);

    pf::Label Label1;
    pf::TextBox txtName;
    pf::Label Label2, Label3, Label4, Label5;
    pf::TextBox txtUp, txtDown, txtLeft, txtRight;
    pf::Label Label6;
    pf::ComboBox cmbMoral;
    pf::Label Label12;
    pf::ComboBox cmbShop;
    pf::Label Label10;
    pf::ComboBox cmbMusic;
    pf::CommandButton btnPlaySong;
    pf::Label Label7, Label8, Label9;
    pf::TextBox txtBootMap, txtBootX, txtBootY;
    pf::Label Label11;
    pf::ControlArray<pf::ComboBox, 0, 19> cmbNpc;
    pf::Label Label13;
    pf::ComboBox cmbAllNpcs;
    pf::CommandButton cmdSetAllNpcs;
    pf::CommandButton cmdCancel;
    // The window has no close box: a close from the window manager is its Cancel.
    void CloseWithoutBox() override { cmdCancel.PerformClick(); }
    pf::CommandButton cmdOk;

    void Form_Load() override;
    void btnPlaySong_Click();
    void cmdSetAllNpcs_Click();
    void cmdOk_Click();
    void cmdCancel_Click();

private:
    // A header value its list cannot show is kept unless the user changes that list.
    editors::UserChanges changes_;
};

}  // namespace forms

forms::frmMapProperties& frmMapProperties();
