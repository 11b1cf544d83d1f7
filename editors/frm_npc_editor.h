// The NPC editor: changes one NPC definition and sends it back whole to the server.
#pragma once

#include "core/content.h"
#include "editors/editor_cycle.h"
#include "editors/editor_fields.h"
#include "platform/controls.h"
#include "platform/form.h"
#include "platform/picture.h"
#include "platform/timer.h"

namespace forms {

class frmNpcEditor : public pf::Form, public RecordEditorWindow {
public:
    explicit frmNpcEditor(pf::FormKey);

    // Left column.
    pf::Label Label1;
    pf::TextBox txtName;
    pf::Label Label2;
    pf::MultiLineTextBox txtAttackSay;
    pf::Label Label3;
    pf::ScrollBar scrlClass;
    pf::Label lblClass;
    pf::Label Label4;
    pf::ScrollBar scrlSprite;
    pf::Label lblSprite;
    pf::PictureBox picSprite;
    pf::Label Label5;
    pf::ScrollBar scrlRange;
    pf::Label lblRange;
    pf::Label Label6;
    pf::TextBox scrlStr;
    pf::Label Label7;
    pf::TextBox scrlDef;
    pf::Label Label8;
    pf::TextBox scrlSpeed;
    pf::Label Label9;
    pf::ScrollBar scrlMAGI;
    pf::Label lblMAGI;
    pf::Label lblCasted;
    pf::Label Label10;
    pf::ScrollBar scrlWeaponPower;
    pf::Label lblWP;
    pf::Label lblItemName2;
    pf::Label Label11;
    pf::ScrollBar scrlShieldPower;
    pf::Label lblSP;
    pf::Label lblItemName5;
    pf::Label Label12;
    pf::ScrollBar scrlArmorPower;
    pf::Label lblAP;
    pf::Label lblItemName7;
    pf::Label Label13;
    pf::ComboBox cmbBehavior;
    pf::Label Label14;
    pf::ComboBox cmbAlign;
    pf::Label Label15;
    pf::ComboBox cmbElement;
    pf::Label Label16;
    pf::Label Label17;
    pf::TextBox txtnpcx;
    pf::Label Label18;
    pf::TextBox txtnpcy;
    pf::Label Label19;
    pf::TextBox txtSpawnSecs;

    // Right column.
    pf::Label Label20;
    pf::TextBox txtQuestSay;
    pf::Label Label21;
    pf::MultiLineTextBox txtActionSay;
    pf::Label Label22;
    pf::TextBox txtChance;
    pf::Label Label23;
    pf::ScrollBar scrlNum;
    pf::Label lblNum;
    pf::Label lblItemName;
    pf::Label Label24;
    pf::ScrollBar scrlValue;
    pf::Label lblValue;
    pf::Label Label25;
    pf::TextBox txtChance2;
    pf::Label Label26;
    pf::ScrollBar scrlNum2;
    pf::Label lblNum2;
    pf::Label lblItemName4;
    pf::Label Label27;
    pf::ScrollBar scrlValue3;
    pf::Label lblValue3;
    pf::Label Label28;
    pf::ScrollBar scrlLore;
    pf::Label lblNumLore;
    pf::Label lblItemNameLore;
    pf::Label Label29;
    pf::ScrollBar scrlGetGold;
    pf::Label Label30;
    pf::TextBox txtGoldAmount;
    pf::Label Label31;
    pf::Label lblItemName3;
    pf::Label Label32;
    pf::Label lblItemName6;
    pf::Label Label33;
    pf::Label lblItemName8;
    pf::Label Label34;
    pf::ScrollBar scrlCriticalHit;
    pf::Label lblCritical;
    pf::Label Label35;
    pf::TextBox lblStartHP;
    pf::Label Label36;
    pf::TextBox lblExpGiven;

    pf::CommandButton cmdOk;
    pf::CommandButton cmdCancel;
    // The window has no close box: a close from the window manager is its Cancel.
    void CloseWithoutBox() override { cmdCancel.PerformClick(); }
    pf::Timer tmrSprite;

    void FillFromRecord() override;
    void SaveNpcEditor();
    void CloseNpcEditor();
    void PreviewNpcSprite();

private:
    void RefreshLabels();

    // The row as it was when the editor opened: what the controls could not show goes back as it
    // came unless the user changed the control.
    Npc opened_;
    editors::UserChanges changes_;
};

}  // namespace forms

forms::frmNpcEditor& frmNpcEditor();
