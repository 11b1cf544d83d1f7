// The admin panel: the staff player's tool window.
#pragma once

#include "platform/controls.h"
#include "platform/form.h"

namespace forms {

class frmEditor : public pf::Form {
public:
    frmEditor();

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
};

}  // namespace forms

forms::frmEditor& frmEditor();
