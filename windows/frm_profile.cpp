// The profile editor.
#include "windows/frm_profile.h"

#include <cstdint>
#include <string>

#include "core/players.h"
#include "core/social_messages.h"
#include "engine/chat_output.h"
#include "platform/form_picture.h"
#include "platform/runtime.h"

namespace forms {

namespace {

constexpr long kColourConfirmation = 9;

}  // namespace

frmProfile::frmProfile(pf::FormKey)
    : pf::Form("frmProfile"),
      txtProfile(this, "txtProfile", 16, 56, 368, 200),
      picConnect(this, "picConnect", 136, 268, 128, 40, "Connect"),
      hint_(this, "lblHint", 16, 8, 368, 40,
            "Leave the story behind your character, or something interesting you want people to "
            "hear.") {
    SetCaption("Brindlewood Profile Editor");
    SetClientSize(400, 320);
    // A fixed frame without a close box: only sending closes it.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    hint_.SetForeColor(Qt::white);
    picConnect.Click = [this] { picConnect_Click(); };
}

void frmProfile::Form_Load() {
    pf::SetFormBackColor(*this, Qt::black);
    pf::LoadFormPicture(*this, "graphics\\bg.jpg");
    picConnect.LoadPicture("graphics\\Connect.gif");
}

// Nothing waits for an answer: the profile is the server's from here.
void frmProfile::picConnect_Click() {
    std::string text = rt::Trim(txtProfile.Text());
    SendPlayerProfile(static_cast<std::int32_t>(OwnIndex), text);
    AddChatText("Profile updated to " + text + ".", kColourConfirmation);
    pf::Unload(*this);
}

}  // namespace forms

forms::frmProfile& frmProfile() {
    return pf::Use<forms::frmProfile>();
}
