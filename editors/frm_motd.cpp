// The message-of-the-day editor.
#include "editors/frm_motd.h"

#include "core/staff_messages.h"

namespace forms {

// Builds a window of two independent halves, each a text box with a button that sends that box's
// text through its own message call. The click lambdas capture the form and pass straight to the
// two handlers, which keep no state between clicks. Neither handler clears a box or unloads the
// window, so a text can be changed and sent again.
frmMOTD::frmMOTD(pf::FormKey)
    : pf::Form("frmMOTD"),
      Label1(this, "Label1", 8, 8, 320, 17, "Message Of The Day:"),
      Text1(this, "Text1", 8, 28, 320, 97),
      Command1(this, "Command1", 8, 130, 320, 25, "Set MOTD"),
      Label2(this, "Label2", 8, 164, 320, 17, "Staff Message Of The Day:"),
      Text2(this, "Text2", 8, 184, 320, 97),
      Command2(this, "Command2", 8, 286, 320, 25, "Set Staff MOTD") {
    SetCaption("Messege Of The Day Editor");
    SetClientSize(336, 320);
    setWindowFlags(Qt::Tool | Qt::WindowCloseButtonHint);
    SetStartPosition(StartPosition::CentreScreen);
    setStyleSheet("QWidget#frmMOTD { background-color: black; }");
    for (pf::Label* label : {&Label1, &Label2}) label->SetForeColor(Qt::white);
    for (pf::MultiLineTextBox* box : {&Text1, &Text2}) {
        box->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
        box->setStyleSheet(
            "QPlainTextEdit { background-color: #1D1D1D; color: white; font-weight: bold; }");
    }
    Command1.Click = [this] { Command1_Click(); };
    Command2.Click = [this] { Command2_Click(); };
}

// Sent exactly as typed: line breaks, surrounding blanks and an empty text alike.
void frmMOTD::Command1_Click() {
    SendSetMOTD(Text1.Text());
}

// Reads the second box alone, so an unsent edit in the first one is not sent along.
void frmMOTD::Command2_Click() {
    SendSetSMOTD(Text2.Text());
}

}  // namespace forms

forms::frmMOTD& frmMOTD() {
    return pf::Use<forms::frmMOTD>();
}
