// The chat view menu.
#include "windows/frm_chat_menu.h"

#include <array>
#include <string_view>

#include "core/players.h"
#include "core/settings.h"
#include "engine/game_loop.h"
#include "windows/chat_boxes.h"

namespace forms {

namespace {

constexpr std::array<std::string_view, 6> kChannels = {
    "Default Chat", "Local Chat", "Broadcast Chat", "Auction Chat", "Admin Chat", "Guild Chat"};
constexpr int kAdminBox = 4;

}  // namespace

frmChatMenu::frmChatMenu(pf::FormKey)
    : pf::Form("frmChatMenu"), lblReset(this, "lblReset", 8, 176, 160, 17, "Reset All Chats") {
    SetCaption("Chat View Menu");
    SetClientSize(176, 200);
    setWindowFlags(Qt::Tool | Qt::MSWindowsFixedSizeDialogHint);
    for (int i = 0; i < static_cast<int>(kChannels.size()); ++i) {
        chkDefault.Create(i, this, "chkDefault", 8, 8 + 28 * i, 17, 17);
        lblDefault.Create(i, this, "lblDefault", 32, 8 + 28 * i, 136, 17, kChannels[i]);
    }
    chkDefault(0).SetValue(1);
    lblReset.Click = [this] { lblReset_Click(); };
}

// The admin channel is offered only to staff; out of play the access level is not known yet. A
// player row that is not (yet) valid has no staff rights.
void frmChatMenu::Form_Load() {
    if (GameActive != 0 && (!Players.InRange(OwnIndex) || GetPlayerAccess(OwnIndex) <= 0)) {
        chkDefault(kAdminBox).SetValue(0);
        chkDefault(kAdminBox).SetVisible(false);
    }
}

void frmChatMenu::lblReset_Click() {
    ClearChatBoxes();
}

}  // namespace forms

forms::frmChatMenu& frmChatMenu() {
    return pf::Use<forms::frmChatMenu>();
}
