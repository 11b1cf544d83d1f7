// The spell editor: changes one spell definition and sends it back whole to the server.
#pragma once

#include "core/content.h"
#include "editors/editor_cycle.h"
#include "editors/editor_fields.h"
#include "platform/controls.h"
#include "platform/form.h"
#include "platform/picture.h"
#include "platform/timer.h"

namespace forms {

class frmSpellEditor : public pf::Form, public RecordEditorWindow {
public:
    explicit frmSpellEditor(pf::FormKey);

    // Left column: the fields every spell has.
    pf::Label Label1;
    pf::TextBox txtName;
    pf::Label Label3;
    pf::ComboBox cmbClassReq;
    pf::Label Label4;
    pf::ComboBox cmbType;
    pf::Label Label6;
    pf::ScrollBar scrlLevelReq;
    pf::Label lblLevelReq;
    pf::Label Label7;
    pf::ScrollBar scrlPic;
    pf::Label lblPic;
    pf::PictureBox picPic;
    pf::Label Label8;
    pf::TextBox txtSpellNum;
    pf::Label Label10;
    pf::ScrollBar scrlRange;
    pf::Label lblRange;
    pf::Label Label11;
    pf::ComboBox cmbStyle;
    pf::Label Label12;
    pf::ScrollBar scrlCastTime;
    pf::Label lblCastTime;
    pf::Label Label13;
    pf::ScrollBar scrlSound;
    pf::Label lblSound;
    pf::Label Label14;
    pf::ScrollBar scrlVitalMod;
    pf::Label lblVitalMod;
    pf::Label Label15;
    pf::ScrollBar scrlManaNeeded;
    pf::Label lblMana;

    // Right column: one frame of type-specific data at a time, the element and the buttons.
    pf::Frame fraGiveItem;
    pf::Label Label9;
    pf::Label Label2;
    pf::ScrollBar scrlItemNum;
    pf::Label lblItemNum;
    pf::Label Label5;
    pf::ScrollBar scrlItemValue;
    pf::Label lblItemValue;
    pf::Frame fraWarp;
    pf::Label Label16;
    pf::ScrollBar scrlMapnum;
    pf::Label Mapnum;
    pf::Label Label17;
    pf::ScrollBar scrlMapX;
    pf::Label lblMapX;
    pf::Label Label18;
    pf::ScrollBar scrlMapY;
    pf::Label lblMapY;
    pf::Frame fraVitals;
    pf::Frame fraElement;
    pf::ComboBox cmbElement;
    pf::CommandButton cmdOk;
    pf::CommandButton cmdCancel;
    // The window has no close box: a close from the window manager is its Cancel.
    void CloseWithoutBox() override { cmdCancel.PerformClick(); }
    pf::Timer tmrPic;

    void FillFromRecord() override;
    void SaveSpellEditor();
    void CloseSpellEditor();
    void PreviewSpellPicture();

protected:
    void Form_Load() override;

private:
    void LayOutType(long type);

    // The row as it was when the editor opened: what the controls could not show goes back as it
    // came.
    Spell opened_;
    editors::UserChanges changes_;
};

}  // namespace forms

forms::frmSpellEditor& frmSpellEditor();
