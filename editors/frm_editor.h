// The admin panel: the staff player's tool window. Each button tests the access level of the
// account that logged in at the click, then sends one request or writes the refusal line.
#pragma once

#include "platform/controls.h"
#include "platform/form.h"

namespace forms {

class frmEditor : public pf::Form {
public:
    explicit frmEditor(pf::FormKey);

    pf::TextBox txtPlayer;
    pf::ScrollBar scrlSprite;
    pf::Label lblsprite;
    pf::TextBox txtMap;
    pf::TextBox txtAccess;

    pf::CommandButton btnWarptome;
    pf::CommandButton btnWarpto;
    pf::CommandButton btnWarpmeTo;
    pf::CommandButton btnChangeIndex;
    pf::CommandButton btnSetAccess;
    pf::CommandButton btnMapreport;
    pf::CommandButton btnRespawn;
    pf::CommandButton btnBan;
    pf::CommandButton btnBanlist;

    pf::CommandButton btnMapeditor;
    pf::CommandButton btnedititem;
    pf::CommandButton btnEditNPC;
    pf::CommandButton btnEditShops;
    pf::CommandButton btneditspell;
    pf::CommandButton btneditsign;
    pf::CommandButton btnmotd;
    pf::CommandButton btnkick;
    pf::CommandButton btnJail;

    pf::TextBox txtReason;
    pf::CheckBox chkGrid;
    pf::CommandButton btnclose;

    void btnWarptome_Click();
    void btnWarpto_Click();
    void btnWarpmeTo_Click();
    void btnChangeIndex_Click();
    void btnSetAccess_Click();
    void btnMapreport_Click();
    void btnRespawn_Click();
    void btnBan_Click();
    void btnBanlist_Click();
    void btnMapeditor_Click();
    void btnedititem_Click();
    void btnEditNPC_Click();
    void btnEditShops_Click();
    void btneditspell_Click();
    void btneditsign_Click();
    void btnmotd_Click();
    void btnkick_Click();
    void btnJail_Click();
    void scrlSprite_Change();
};

}  // namespace forms

forms::frmEditor& frmEditor();
