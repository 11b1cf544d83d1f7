// The chat line.
#include "engine/chat_line.h"

#include <string>
#include <string_view>

#include "core/chat_messages.h"
#include "core/players.h"
#include "engine/chat_filter.h"
#include "engine/chat_output.h"
#include "engine/movement.h"
#include "engine/slash_commands.h"
#include "platform/runtime.h"
#include "windows/frm_vx.h"

std::string LastSaid;

namespace {

constexpr int kKeyEnter = 13;
constexpr int kKeyEscape = 27;
constexpr long kColourUsage = 4;
constexpr long kColourRefusal = 12;
// From this level a player below staff access speaks on the broadcast channel, not the newbie one.
constexpr long kBroadcastLevel = 15;

std::string ChatLine() {
    return frmVX().txtSayMsg.Text();
}

void EmptyChatLine() {
    frmVX().txtSayMsg.SetText("");
}

long OwnAccess() {
    return StaffAccess();
}

// The apostrophe channel: staff speak as typed; below staff the filtered line goes to broadcast
// or, for the young, to the newbie channel.
void SayOnBroadcast(const std::string& rest) {
    if (rt::Trim(rest).empty()) return;
    if (OwnAccess() >= 2) {
        SendBroadcastMsg(rest);
        return;
    }
    FilterChatText(rt::Trim(rest));
    if (GetPlayerLevel(OwnIndex) >= kBroadcastLevel) {
        SendBroadcastMsg(ChatLine());
    } else {
        SendNewbieMsg(ChatLine());
    }
}

// "!name message": the name runs up to the first blank, the message is all after it.
void SayToPlayer(const std::string& rest) {
    std::size_t blank = rest.find(' ');
    if (blank == std::string::npos || blank + 1 == rest.size()) {
        AddChatText("Usage: !playername msghere", kColourUsage);
        return;
    }
    SendPlayerPmMsg(rest.substr(blank + 1), rest.substr(0, blank));
}

// An ordinary line, filtered, to everyone near; and to the NPC the player is talking to.
void Say(const std::string& line) {
    if (rt::Trim(line).empty()) return;
    FilterChatText(rt::Trim(line));
    // One text for both: a key handled while the first send yields cannot change what the NPC
    // hears.
    std::string filtered = ChatLine();
    SendSayMsg(filtered);
    if (NpcTalkActive) SendNpcSayMsg(filtered, NpcTalkNum);
}

// A command of the band; true when one ran, the line emptied unless the command keeps it.
bool TryCommands(const std::string& line, int band) {
    std::optional<ChatLineAfter> after = RunSlashCommand(line, band);
    if (!after) return false;
    if (*after == ChatLineAfter::Emptied) EmptyChatLine();
    return true;
}

void EnterLine() {
    const std::string line = ChatLine();
    if (line == " ") {
        AddChatText("Please enter text before you speak....", kColourUsage);
        return;
    }
    LastSaid = rt::Trim(line);
    const char first = line.empty() ? '\0' : line.front();
    const std::string rest = line.empty() ? std::string() : line.substr(1);
    switch (first) {
        case '\'':
            SayOnBroadcast(rest);
            EmptyChatLine();
            return;
        case '-':
            if (!rt::Trim(rest).empty()) SendEmoteMsg(rest);
            EmptyChatLine();
            return;
        case '!':
            SayToPlayer(rest);
            EmptyChatLine();
            return;
        case '"':
            if (!rt::Trim(rest).empty()) SendGlobalMsg(rest);
            EmptyChatLine();
            return;
        default:
            break;
    }
    if (TryCommands(line, 0)) return;
    if (OwnAccess() >= 1) {
        if (TryCommands(line, 1)) return;
        if (first == '=') {
            if (!rt::Trim(rest).empty()) SendAdminMsg(rest);
            EmptyChatLine();
            return;
        }
    }
    for (int band : {2, 3, 4}) {
        if (OwnAccess() >= band && TryCommands(line, band)) return;
    }
    if (OwnAccess() == 6 && TryCommands(line, 6)) return;
    // Everything else, a command below the player's access level included, is said.
    Say(line);
    EmptyChatLine();
}

}  // namespace

void HandleKeyPress(int KeyCode) {
    if (KeyCode == kKeyEscape) {
        AddChatText("You are logging out of Brindlewood!", kColourRefusal);
        frmVX().picLogout.SetVisible(true);
        return;
    }
    if (KeyCode == kKeyEnter) EnterLine();
}
