// The quest board: an introduction and two pages of quests, each with a button that reports it
// completed.
#pragma once

#include "platform/controls.h"
#include "platform/form.h"

namespace forms {

class frmQuest : public pf::Form {
public:
    explicit frmQuest(pf::FormKey);

    pf::Label Label2;
    pf::MultiLineTextBox Text1;
    pf::Frame frmQuest1;
    pf::MultiLineTextBox txtQuest1;
    pf::CommandButton Command1;
    pf::CommandButton cmdHelp1;
    pf::MultiLineTextBox txtQuest2;
    pf::CommandButton Command2;
    pf::CommandButton cmdHelp2;
    pf::Frame frmQuest2;
    pf::MultiLineTextBox txtQuest3;
    pf::CommandButton Command8;
    pf::CommandButton cmdHelp3;
    pf::MultiLineTextBox txtQuest4;
    pf::CommandButton Command7;
    pf::CommandButton cmdHelp4;
    pf::ScrollBar scrlPages;
    pf::Label Label1;
    pf::Label lblPages;

    void scrlPages_Change();

protected:
    void Form_Load() override;
};

}  // namespace forms

forms::frmQuest& frmQuest();
