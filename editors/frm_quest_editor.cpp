// The quest editor.
#include "editors/frm_quest_editor.h"

#include "editors/map_edits.h"
#include "platform/runtime.h"

namespace forms {

frmQuestEditor::frmQuestEditor(pf::FormKey)
    : pf::Form("frmQuestEditor"),
      lblMaxMsg(this, "lblMaxMsg", 8, 8, 96, 17, "Keyword Count"),
      txtMaxMsg(this, "txtMaxMsg", 112, 6, 64, 21),
      lstKeyword(this, "lstKeyword", 8, 34, 200, 225),
      lstResponse(this, "lstResponse", 216, 34, 200, 225),
      scrlQuest(this, "scrlQuest", Qt::Horizontal, 8, 268, 408, 17),
      lblQuest(this, "lblQuest", 8, 290, 408, 33),
      cmdDone(this, "cmdDone", 8, 330, 200, 25, "Place on Map"),
      cmdSave(this, "cmdSave", 216, 330, 200, 25, "Save") {
    SetCaption("Quest Editor");
    SetClientSize(424, 363);
    setWindowFlags(Qt::Tool | Qt::WindowCloseButtonHint);
    SetStartPosition(StartPosition::CentreScreen);
    scrlQuest.SetMin(0);
    scrlQuest.SetMax(32767);
    lblQuest.SetFont("MS Sans Serif", 18, true);
    lblQuest.setAlignment(Qt::AlignCenter);
    // No quest record format is settled with the server: the only save there is would send NPC
    // record 1 under "SAVEQUEST" and overwrite it on the server's side with nothing of this window.
    // Until a quest record exists the button stays, but does nothing.
    cmdSave.SetEnabled(false);
    scrlQuest.Change = [this] { scrlQuest_Change(); };
    lblQuest.Click = [this] { lblQuest_Click(); };
    cmdDone.Click = [this] { cmdDone_Click(); };
}

void frmQuestEditor::scrlQuest_Change() {
    lblQuest.SetCaption(rt::NumberText(scrlQuest.Value()));
}

void frmQuestEditor::lblQuest_Click() {
    lblQuest.SetCaption(rt::NumberText(scrlQuest.Value()));
}

void frmQuestEditor::cmdDone_Click() {
    Attr.QuestNum = scrlQuest.Value();
    pf::Unload(*this);
}

}  // namespace forms

forms::frmQuestEditor& frmQuestEditor() {
    return pf::Use<forms::frmQuestEditor>();
}
