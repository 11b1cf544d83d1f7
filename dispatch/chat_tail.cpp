// The chat tail.
#include "dispatch/chat_tail.h"

#include <QTextEdit>
#include <algorithm>
#include <array>
#include <string>

#include "engine/chat_output.h"
#include "platform/form.h"
#include "platform/rich_text.h"
#include "windows/frm_chat_menu.h"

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

// The guild panel is reached by its name: until it has been loaded it counts as hidden.
pf::Form* ShownGuildPanel() {
    pf::Form* guilds = pf::FindLoadedForm("frmGuilds");
    return guilds && guilds->Visible() ? guilds : nullptr;
}

}  // namespace

void HandleGodMsg(const Fields& fields) {
    long colour = fields.Long(2);
    AddBigText("\r\n" + std::string(fields.Text(1)), colour);
}

void HandleChatMsg(const Fields& fields) {
    AddTaggedText("\r\n" + std::string(fields.Text(1)), fields.Long(2));
}

void HandleGuildMsg(pf::Form& guilds, const Fields& fields) {
    auto* box = dynamic_cast<pf::RichTextBox*>(guilds.findChild<QTextEdit*>("txtGuildChat"));
    if (!box) return;
    long colour = fields.Long(2);
    std::string line = "\r\n" + std::string(fields.Text(1));
    box->SetSelStart(box->TextLength());
    pf::TextFormat format;
    format.bold = false;
    format.italic = false;
    // A colour outside the console's sixteen gives up the colour step only.
    RunStep([&] { format.color = ConsoleColour(rt::ToInt16(colour)); });
    box->AppendText(line, format);
    box->SetSelStart(std::max(0L, box->TextLength() - 1));
}

void RunChatTail(std::string_view name, const Fields& fields) {
    if (name == "godmsg") RunStep([&] { HandleGodMsg(fields); });
    bool shown = false;
    RunStep([&] { shown = ChannelShown(name); });
    if (shown) RunStep([&] { HandleChatMsg(fields); });
    pf::Form* guilds = ShownGuildPanel();
    if (guilds && name == "guildmsg") HandleGuildMsg(*guilds, fields);
}
