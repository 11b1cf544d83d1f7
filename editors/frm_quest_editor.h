// The quest editor: the server's quest keywords and responses shown side by side, and the quest
// number the map editor gives the Quests tiles it places.
#pragma once

#include "platform/controls.h"
#include "platform/form.h"
#include "platform/list_box.h"

namespace forms {

class frmQuestEditor : public pf::Form {
public:
    explicit frmQuestEditor(pf::FormKey);

    pf::Label lblMaxMsg;
    pf::TextBox txtMaxMsg;
    pf::ListBox lstKeyword;
    pf::ListBox lstResponse;
    pf::ScrollBar scrlQuest;
    pf::Label lblQuest;
    pf::CommandButton cmdDone;
    pf::CommandButton cmdSave;

    void scrlQuest_Change();
    void lblQuest_Click();
    void cmdDone_Click();
};

}  // namespace forms

forms::frmQuestEditor& frmQuestEditor();
