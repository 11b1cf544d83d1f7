// Staff requests on the wire, byte for byte.
#include "core/staff_messages.h"

#include <gtest/gtest.h>

#include "support/link_fixture.h"

namespace {

// Compares the bytes of the staff requests, from warps and punishments to the editors, with
// literal expectations. Each row pairs a call with its message, and the shared fixture does the
// sending and comparing. S and E are short names for the separator and the terminator, which keeps
// the expected messages readable field by field.
const std::string& S = testsupport::kSep;
const std::string& E = testsupport::kEnd;

class StaffMessages : public testsupport::LinkFixture {};

TEST_F(StaffMessages, GoldenBytes) {
    // Names and texts go out as passed: "Bo " keeps its trailing blank and the message of the day
    // both of its own. Numbers are plain decimals without padding, so access 0 is "0" and 255 is
    // "255". An empty reason is still a field, which is why two separators stand side by side
    // after the kicked name; dropping one would change the number of fields. Muting and unmuting
    // share one message and differ only in the final 1 or 0.
    ExpectGoldenMessages({
        {"warp me to", [] { SendWarpMeTo("Ann"); }, "WARPMETO" + S + "Ann" + S + E},
        {"warp to me", [] { SendWarpToMe("Bo "); }, "WARPTOME" + S + "Bo " + S + E},
        {"warp to a map", [] { SendWarpTo(117); }, "WARPTO" + S + "117" + S + E},
        {"access as up to three digits", [] { SendSetAccess("Ann", 255); },
         "SETACCESS" + S + "Ann" + S + "255" + S + E},
        {"access 0", [] { SendSetAccess("Ann", 0); }, "SETACCESS" + S + "Ann" + S + "0" + S + E},
        {"sprite", [] { SendSetSprite(40); }, "SETSPRITE" + S + "40" + S + E},
        {"kick with an empty reason", [] { SendKickPlayer("Ann", ""); },
         "KICKPLAYER" + S + "Ann" + S + S + E},
        {"ban: name, reason", [] { SendBanPlayer("Ann", "cheating"); },
         "BANPLAYER" + S + "Ann" + S + "cheating" + S + E},
        {"jail", [] { SendJailPlayer("Ann"); }, "JAILPLAYER" + S + "Ann" + S + E},
        {"mute", [] { SendMutePacket("Ann", 1); }, "MUTEPACKET" + S + "Ann" + S + "1" + S + E},
        {"unmute", [] { SendMutePacket("Ann", 0); }, "MUTEPACKET" + S + "Ann" + S + "0" + S + E},
        {"ban list", [] { SendBanList(); }, "BANLIST" + S + E},
        {"destroy the ban list", [] { SendBanDestroy(); }, "BANDESTROY" + S + E},
        {"the message of the day keeps its blanks", [] { SendSetMOTD(" Welcome! "); },
         "SETMOTD" + S + " Welcome! " + S + E},
        {"staff message of the day", [] { SendSetSMOTD("Meeting at 8"); },
         "SETSMOTD" + S + "Meeting at 8" + S + E},
        {"respawn", [] { SendMapRespawn(); }, "MAPRESPAWN" + S + E},
        {"edit map", [] { SendRequestEditMap(); }, "REQUESTEDITMAP" + S + E},
        {"edit item", [] { SendRequestEditItem(); }, "REQUESTEDITITEM" + S + E},
        {"edit npc", [] { SendRequestEditNpc(); }, "REQUESTEDITNPC" + S + E},
        {"edit shop", [] { SendRequestEditShop(); }, "REQUESTEDITSHOP" + S + E},
        {"edit sign", [] { SendRequestEditSign(); }, "REQUESTEDITSIGN" + S + E},
        {"edit spell", [] { SendRequestEditSpell(); }, "REQUESTEDITSPELL" + S + E},
    });
}

}  // namespace
