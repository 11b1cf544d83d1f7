// Staff requests.
#include "core/staff_messages.h"

#include "core/link.h"
#include "platform/runtime.h"

using rt::NumberText;

// Builds the staff requests, each a type word with its fields in order, and passes them to
// SendToServer. No function here consults StaffAccess, so a caller that wants to spare the server
// a refused request must test it first. Numbers travel as text made by NumberText, and names and
// reasons go out as passed, without trimming or a test for empty.
void SendWarpMeTo(std::string_view name) {
    SendToServer(BuildMessage("WARPMETO", {name}));
}

void SendWarpToMe(std::string_view name) {
    SendToServer(BuildMessage("WARPTOME", {name}));
}

void SendWarpTo(std::int32_t map) {
    SendToServer(BuildMessage("WARPTO", {NumberText(map)}));
}

// The name goes before the level. The parameter is a byte, so a wider value is cut to 0..255 by
// the call itself, without the overflow error that the player setters raise.
void SendSetAccess(std::string_view name, std::uint8_t access) {
    SendToServer(BuildMessage("SETACCESS", {name, NumberText(access)}));
}

void SendSetSprite(std::int32_t sprite) {
    SendToServer(BuildMessage("SETSPRITE", {NumberText(sprite)}));
}

void SendKickPlayer(std::string_view name, std::string_view reason) {
    SendToServer(BuildMessage("KICKPLAYER", {name, reason}));
}

void SendBanPlayer(std::string_view name, std::string_view reason) {
    SendToServer(BuildMessage("BANPLAYER", {name, reason}));
}

void SendJailPlayer(std::string_view name) {
    SendToServer(BuildMessage("JAILPLAYER", {name}));
}

// The flag is sent as a number and not reduced to 0 or 1.
void SendMutePacket(std::string_view name, std::uint8_t flag) {
    SendToServer(BuildMessage("MUTEPACKET", {name, NumberText(flag)}));
}

void SendBanList() {
    SendToServer(BuildMessage("BANLIST", {}));
}

void SendBanDestroy() {
    SendToServer(BuildMessage("BANDESTROY", {}));
}

void SendSetMOTD(std::string_view text) {
    SendToServer(BuildMessage("SETMOTD", {text}));
}

void SendSetSMOTD(std::string_view text) {
    SendToServer(BuildMessage("SETSMOTD", {text}));
}

void SendMapRespawn() {
    SendToServer(BuildMessage("MAPRESPAWN", {}));
}

// Like the other edit requests below, this carries no fields, so it does not say which record is
// meant, and nothing local changes here.
void SendRequestEditMap() {
    SendToServer(BuildMessage("REQUESTEDITMAP", {}));
}

void SendRequestEditItem() {
    SendToServer(BuildMessage("REQUESTEDITITEM", {}));
}

void SendRequestEditNpc() {
    SendToServer(BuildMessage("REQUESTEDITNPC", {}));
}

void SendRequestEditShop() {
    SendToServer(BuildMessage("REQUESTEDITSHOP", {}));
}

void SendRequestEditSign() {
    SendToServer(BuildMessage("REQUESTEDITSIGN", {}));
}

void SendRequestEditSpell() {
    SendToServer(BuildMessage("REQUESTEDITSPELL", {}));
}
