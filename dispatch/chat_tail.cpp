// The chat tail.
#include "dispatch/chat_tail.h"

#include <algorithm>
#include <array>
#include <string>

#include "engine/chat_output.h"
#include "platform/rich_text.h"
#include "windows/frm_chat_menu.h"
#include "windows/frm_guilds.h"

namespace {

constexpr std::array<std::string_view, 7> kChannelNames = {
    "saymsg", "broadcastmsg", "globalmsg", "newbiemsg", "playermsg", "mapmsg", "adminmsg"};

bool IsChannelName(std::string_view name) {
    for (std::string_view channel : kChannelNames) {
        if (name == channel) return true;
    }
    return false;
}

bool Ticked(long box) {
    return frmChatMenu().chkDefault(box).Value() > 0;
}

// The first ticked box in the order 0, 1, 4, 2, 3 decides alone; box 5 is never read.
bool ChannelShown(std::string_view name) {
    if (Ticked(0)) return IsChannelName(name);
    if (Ticked(1)) return name == "mapmsg" || name == "playermsg";
    if (Ticked(4)) return name == "adminmsg";
    if (Ticked(2)) return name == "globalmsg";
    if (Ticked(3)) return name == "broadcastmsg";
    return false;
}

}  // namespace

void HandleGodMsg(const Fields& fields) {
    long colour = fields.Long(2);
    AddBigText("\r\n" + std::string(fields.Text(1)), colour);
}

void HandleChatMsg(const Fields& fields) {
    AddTaggedText("\r\n" + std::string(fields.Text(1)), fields.Long(2));
}

void HandleGuildMsg(const Fields& fields) {
    pf::RichTextBox& box = frmGuilds().txtGuildChat;
    long colour = fields.Long(2);
    std::string line = "\r\n" + std::string(fields.Text(1));
    box.SetSelStart(box.TextLength());
    pf::TextFormat format;
    format.bold = false;
    format.italic = false;
    // A colour outside the console's sixteen gives up the colour step only.
    RunStep([&] { format.color = ConsoleColour(rt::ToInt16(colour)); });
    box.AppendText(line, format);
    box.SetSelStart(std::max(0L, box.TextLength() - 1));
}

void RunChatTail(std::string_view name, const Fields& fields) {
    if (name == "godmsg") RunStep([&] { HandleGodMsg(fields); });
    bool shown = false;
    RunStep([&] { shown = ChannelShown(name); });
    if (shown) RunStep([&] { HandleChatMsg(fields); });
    // Asking creates the panel, hidden, the first time: its load reads the hit lists and starts
    // its refresh, which stops itself while the panel stays hidden.
    if (!frmGuilds().Visible()) return;
    if (name == "guildmsg") HandleGuildMsg(fields);
}
