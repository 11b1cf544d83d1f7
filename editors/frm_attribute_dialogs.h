// The small dialogs that choose the data the map editor's attribute kinds place: warp, item, key,
// key open, destroy hit points, tile script and sign; and which dialog each kind opens.
#pragma once

#include "editors/map_edits.h"
#include "platform/controls.h"
#include "platform/form.h"

namespace forms {

class frmMapWarp : public pf::Form {
public:
    explicit frmMapWarp(pf::FormKey);

    pf::Label Label1;
    pf::TextBox txtMap;
    pf::Label Label2;
    pf::ScrollBar scrlX;
    pf::Label lblX;
    pf::Label Label3;
    pf::ScrollBar scrlY;
    pf::Label lblY;
    pf::Label levelrequired;
    pf::TextBox txtMinLVL;
    pf::CommandButton cmdOk;
    pf::CommandButton cmdCancel;
    // The window has no close box: a close from the window manager is its Cancel.
    void CloseWithoutBox() override { cmdCancel.PerformClick(); }

    void txtMap_Change();
    void cmdOk_Click();
};

class frmMapItem : public pf::Form {
public:
    explicit frmMapItem(pf::FormKey);

    pf::Label Label1;
    pf::Label lblName;
    pf::Label Label2;
    pf::ScrollBar scrlItem;
    pf::Label lblItem;
    pf::Label Label3;
    pf::TextBox scrlValue;
    pf::Label Label5;
    pf::ScrollBar scrlItemSpawn;
    pf::Label lblSpawnTick;
    pf::CommandButton cmdOk;
    pf::CommandButton cmdCancel;
    // The window has no close box: a close from the window manager is its Cancel.
    void CloseWithoutBox() override { cmdCancel.PerformClick(); }

    void cmdOk_Click();

protected:
    void Form_Load() override;
};

class frmMapKey : public pf::Form {
public:
    explicit frmMapKey(pf::FormKey);

    pf::Label Label1;
    pf::Label lblName;
    pf::Label Label2;
    pf::ScrollBar scrlItem;
    pf::Label lblItem;
    pf::CheckBox chkTake;
    pf::CommandButton cmdOk;
    pf::CommandButton cmdCancel;
    // The window has no close box: a close from the window manager is its Cancel.
    void CloseWithoutBox() override { cmdCancel.PerformClick(); }

    void cmdOk_Click();

protected:
    void Form_Load() override;
};

class frmKeyOpen : public pf::Form {
public:
    explicit frmKeyOpen(pf::FormKey);

    pf::Label Label1;
    pf::ScrollBar scrlX;
    pf::Label lblX;
    pf::Label Label2;
    pf::ScrollBar scrlY;
    pf::Label lblY;
    pf::CommandButton cmdOk;
    pf::CommandButton cmdCancel;
    // The window has no close box: a close from the window manager is its Cancel.
    void CloseWithoutBox() override { cmdCancel.PerformClick(); }

    void cmdOk_Click();
};

class frmMapHp : public pf::Form {
public:
    explicit frmMapHp(pf::FormKey);

    pf::Label lblHp;
    pf::ScrollBar scrlHp;
    pf::CommandButton Command1;

    void Command1_Click();
};

class frmScript : public pf::Form {
public:
    explicit frmScript(pf::FormKey);

    pf::Label lblScriptNum;
    pf::ScrollBar scrlScriptNum;
    pf::CommandButton Command1;

    void Command1_Click();

protected:
    void Form_Load() override;
};

class frmSign : public pf::Form {
public:
    explicit frmSign(pf::FormKey);

    pf::Label lblSignNum;
    pf::ScrollBar SignNum;
    pf::CommandButton Command1;

    void Command1_Click();
};

// What the dialogs share: a fixed frame without a close box, centred on the screen.
void DialogFrame(pf::Form& dialog, int width, int height);

// The item picker: the bar's number in one label and that item's name in the other.
void ShowPickedItem(const pf::ScrollBar& bar, pf::Label& number, pf::Label& name);

}  // namespace forms

forms::frmMapWarp& frmMapWarp();
forms::frmMapItem& frmMapItem();
forms::frmMapKey& frmMapKey();
forms::frmKeyOpen& frmKeyOpen();
forms::frmMapHp& frmMapHp();
forms::frmScript& frmScript();
forms::frmSign& frmSign();

// The dialog of an attribute kind, shown as the map editor's option for it is chosen: modal, or
// beside the tool window (brought forward when already open). Kinds without data open nothing.
void ShowAttributeDialog(AttribKind kind);
