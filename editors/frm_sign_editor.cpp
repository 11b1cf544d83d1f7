// The sign editor.
#include "editors/frm_sign_editor.h"

#include "core/content.h"
#include "core/editor_messages.h"
#include "editors/editor_cycle.h"
#include "frontend/startup.h"
#include "platform/runtime.h"

namespace forms {

frmSignEditor::frmSignEditor(pf::FormKey)
    : pf::Form("frmSignEditor"),
      txtSignNum(this, "txtSignNum", 8, 8, 64, 21),
      txtSignTxt(this, "txtSignTxt", 80, 8, 320, 21),
      cmdSave(this, "cmdSave", 8, 36, 192, 25, "Save"),
      cmdCancel(this, "cmdCancel", 208, 36, 192, 25, "Cancel") {
    SetCaption("Sign Editor");
    SetClientSize(408, 69);
    // No close box: only Save and Cancel end the edit, so the editing flag is always cleared.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    txtSignNum.SetLocked(true);
    txtSignTxt.SetMaxLength(static_cast<int>(kLongTextLength));
    cmdSave.Click = [this] { SaveSignEditor(); };
    cmdCancel.Click = [this] { CloseSignEditor(); };
}

// A second sign arriving while the window is open takes its place.
void frmSignEditor::FillFromRecord() {
    signNum_ = EditRecordNum;
    const Sign& sign = Signs(signNum_);
    txtSignTxt.SetText(rt::Trim(sign.Text));
    txtSignNum.SetText(rt::NumberText(static_cast<long long>(sign.Num)));
}

void frmSignEditor::SaveSignEditor() {
    Signs(signNum_).Text = rt::FixedText(txtSignTxt.Text(), kLongTextLength);
    editors::SaveRecordEditor(*this, SignEditing, SendSaveSign, signNum_);
}

void frmSignEditor::CloseSignEditor() {
    editors::CloseRecordEditor(*this, SignEditing);
}

}  // namespace forms

forms::frmSignEditor& frmSignEditor() {
    return pf::Use<forms::frmSignEditor>();
}
