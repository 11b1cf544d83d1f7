// Chat requests.
#include "core/chat_messages.h"

#include "core/link.h"
#include "platform/runtime.h"

using rt::NumberText;

// Each request here names its message, lists the fields in wire order and hands the built message
// to SendToServer. The text goes in without Trim, unlike the account requests, so leading and
// trailing blanks reach the server.
void SendSayMsg(std::string_view text) {
    SendToServer(BuildMessage("saymsg", {text}));
}

void SendNpcSayMsg(std::string_view text, std::int32_t npcNum) {
    SendToServer(BuildMessage("npcsaymsg", {text, NumberText(npcNum)}));
}

void SendGlobalMsg(std::string_view text) {
    SendToServer(BuildMessage("globalmsg", {text}));
}

void SendBroadcastMsg(std::string_view text) {
    SendToServer(BuildMessage("broadcastmsg", {text}));
}

void SendNewbieMsg(std::string_view text) {
    SendToServer(BuildMessage("newbiemsg", {text}));
}

void SendEmoteMsg(std::string_view text) {
    SendToServer(BuildMessage("emotemsg", {text}));
}

void SendAdminMsg(std::string_view text) {
    SendToServer(BuildMessage("adminmsg", {text}));
}

// Both parameters are string views, so swapped arguments still compile: ("hi", "Wren") must send
// "Wren", then "hi".
void SendPlayerPmMsg(std::string_view text, std::string_view recipient) {
    SendToServer(BuildMessage("playerpmmsg", {recipient, text}));
}

void SendPlayerMsg(std::string_view text, std::string_view recipient) {
    SendToServer(BuildMessage("playermsg", {recipient, text}));
}

void SendGuildMsg(std::string_view text) {
    SendToServer(BuildMessage("guildmsg", {text}));
}

// The colour follows the text as a decimal number and is sent as given, so the caller keeps it in
// range.
void SendFightMsg(std::string_view text, std::int16_t colour) {
    SendToServer(BuildMessage("fightmsg", {text, NumberText(colour)}));
}
