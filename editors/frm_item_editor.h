// The item editor: changes one item definition and sends it back whole to the server.
#pragma once

#include <string>

#include "core/content.h"
#include "editors/editor_cycle.h"
#include "editors/editor_fields.h"
#include "platform/controls.h"
#include "platform/form.h"
#include "platform/picture.h"
#include "platform/timer.h"

namespace forms {

class frmItemEditor : public pf::Form, public RecordEditorWindow {
public:
    explicit frmItemEditor(pf::FormKey);

    pf::Label Label1;
    pf::TextBox txtName;
    pf::Label Label2;
    pf::ScrollBar scrlPic;
    pf::Label lblPic;
    pf::PictureBox picPic;
    pf::ComboBox cmbType;
    pf::ComboBox cmbItemClass;
    pf::Label Label4;
    pf::ScrollBar cmbStat1;
    pf::Label lblStrBon;
    pf::Label Label5;
    pf::ScrollBar cmbStat2;
    pf::Label lblDefBon;
    pf::Label Label6;
    pf::ScrollBar cmbBonus1;
    pf::Label lblBonusVal;
    pf::Label Label7;
    pf::ScrollBar scrlDEXADD;
    pf::Label lblDEXADD;
    pf::Label Label8;
    pf::ScrollBar scrlINTADD;
    pf::Label lblINTADD;
    pf::Label Label9;
    pf::ScrollBar txtCanSell;
    pf::Label Label10;
    pf::TextBox txtSellValue;
    pf::Label Label11;
    pf::ScrollBar scrlCanProc;
    pf::Label Label12;
    pf::TextBox txtProcDamage;
    pf::Label Label13;
    pf::TextBox txtProcText;

    pf::Frame fraEquipment;
    pf::Label Label14;
    pf::TextBox txtDur;
    pf::ScrollBar scrlDurability;
    pf::Label lblDurability;
    pf::Label Label3;
    pf::TextBox txtStr;
    pf::ScrollBar scrlStrength;
    pf::Label lblStrength;
    pf::Label Label15;
    pf::TextBox txtREQ;
    pf::ScrollBar scrlREQ;
    pf::Label REQlbl;

    pf::Frame fraVitals;
    pf::Label Label16;
    pf::ScrollBar scrlVitalMod;
    pf::Label lblVitalMod;

    pf::Frame fraSpell;
    pf::Label Label17;
    pf::Label lblSpellName;
    pf::Label Label18;
    pf::Label lblSpell;
    pf::ScrollBar scrlSpell;

    pf::Label Label19;
    pf::ScrollBar scrlSoul;
    pf::Frame fraElement;
    pf::ComboBox cmbElement;
    pf::Frame fraAlignment;
    pf::ComboBox cmbItemAlign;
    pf::CommandButton cmdOk;
    pf::CommandButton cmdCancel;
    // The window has no close box: a close from the window manager is its Cancel.
    void CloseWithoutBox() override { cmdCancel.PerformClick(); }
    pf::Timer tmrPic;

    void FillFromRecord() override;
    void SaveItemEditor();
    void CloseItemEditor();
    void PreviewItemPicture();

protected:
    void Form_Load() override;

private:
    void ApplyTypeRule(long type);
    void BoxChanged(pf::TextBox& box, pf::Label& label);
    void BarMoved(pf::ScrollBar& bar, pf::TextBox& box, pf::Label& label);

    // The row as it was when the editor opened: what the controls could not show goes back as it
    // came unless the user changed the control.
    Item opened_;
    editors::UserChanges changes_;
};

}  // namespace forms

forms::frmItemEditor& frmItemEditor();
