// The sign editor: one sign's text, sent back to the server.
#pragma once

#include <cstdint>

#include "editors/editor_cycle.h"
#include "platform/controls.h"
#include "platform/form.h"

namespace forms {

class frmSignEditor : public pf::Form, public RecordEditorWindow {
public:
    explicit frmSignEditor(pf::FormKey);

    pf::TextBox txtSignNum;
    pf::TextBox txtSignTxt;
    pf::CommandButton cmdSave;
    pf::CommandButton cmdCancel;
    // The window has no close box: a close from the window manager is its Cancel.
    void CloseWithoutBox() override { cmdCancel.PerformClick(); }

    void FillFromRecord() override;
    void SaveSignEditor();
    void CloseSignEditor();

private:
    // The editor is modeless, so the chooser can move EditRecordNum while it is open: Save writes
    // and sends the sign the window shows.
    std::int16_t signNum_ = 0;
};

}  // namespace forms

forms::frmSignEditor& frmSignEditor();
