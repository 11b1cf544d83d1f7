// Social requests.
#include "core/social_messages.h"

#include "core/link.h"
#include "platform/runtime.h"

using rt::NumberText;

// Turns each social request into one message, a type word followed by its fields in a fixed order,
// and hands it to SendToServer. Nothing is stored here and no result goes back to the caller.
void SendParty(std::string_view name) {
    SendToServer(BuildMessage("PARTY", {name}));
}

void SendJoinParty() {
    SendToServer(BuildMessage("JOINPARTY", {}));
}

void SendLeaveParty() {
    SendToServer(BuildMessage("LEAVEPARTY", {}));
}

void SendJoinAskGuild() {
    SendToServer(BuildMessage("JOINASKGUILD", {}));
}

void SendGetPlayerProfile() {
    SendToServer(BuildMessage("GETPLAYERPROFILE", {}));
}

void SendPlayerProfile(std::int32_t index, std::string_view text) {
    SendToServer(BuildMessage("SENDPLAYERPROFILE", {NumberText(index), text}));
}

void SendWhosOnline() {
    SendToServer(BuildMessage("WHOSONLINE", {}));
}

void SendRequestLocation() {
    SendToServer(BuildMessage("REQUESTLOCATION", {}));
}

// A report of blanks only is still sent, with an empty field.
void SendBugReport(std::string_view text) {
    SendToServer(BuildMessage("BUGREPORT", {rt::Trim(text)}));
}
