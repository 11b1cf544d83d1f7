// Chat requests on the wire, byte for byte.
#include "core/chat_messages.h"

#include <gtest/gtest.h>

#include "support/link_fixture.h"

namespace {

// Pins the exact bytes that each chat send function puts on the link. A row of the golden table
// holds a label, a call and the bytes expected from it, and ExpectGoldenMessages from the fixture
// works through the rows. In every row the message is its name, then the fields, each followed by
// the separator, then the terminator. The second test feeds the separator and terminator in as
// chat text and expects them to vanish.
const std::string& S = testsupport::kSep;
const std::string& E = testsupport::kEnd;

class ChatMessages : public testsupport::LinkFixture {};

TEST_F(ChatMessages, GoldenBytes) {
    ExpectGoldenMessages({
        {"chat keeps its blanks", [] { SendSayMsg("  hi there "); },
         "saymsg" + S + "  hi there " + S + E},
        {"an empty chat text is an empty field", [] { SendSayMsg(""); }, "saymsg" + S + S + E},
        {"npc talk: text, then the NPC", [] { SendNpcSayMsg("quest?", 12); },
         "npcsaymsg" + S + "quest?" + S + "12" + S + E},
        {"global", [] { SendGlobalMsg("all"); }, "globalmsg" + S + "all" + S + E},
        {"broadcast", [] { SendBroadcastMsg(" b "); }, "broadcastmsg" + S + " b " + S + E},
        {"newbie", [] { SendNewbieMsg("help"); }, "newbiemsg" + S + "help" + S + E},
        {"emote", [] { SendEmoteMsg("waves"); }, "emotemsg" + S + "waves" + S + E},
        {"admin", [] { SendAdminMsg("staff"); }, "adminmsg" + S + "staff" + S + E},
        {"private message: recipient first", [] { SendPlayerPmMsg("psst ", "Ann"); },
         "playerpmmsg" + S + "Ann" + S + "psst " + S + E},
        {"player message: recipient first",
         [] { SendPlayerMsg("You have been issued a Guild Warning!", "Bo"); },
         "playermsg" + S + "Bo" + S + "You have been issued a Guild Warning!" + S + E},
        {"guild", [] { SendGuildMsg("to arms"); }, "guildmsg" + S + "to arms" + S + E},
        {"fight log line with its colour",
         [] {
             // The colour is the second argument and the last field, sent as decimal text: 10
             // arrives as two characters.
             SendFightMsg(
                 "This is your action screen, all your attacks and interactions will appear here.",
                 10);
         },
         "fightmsg" + S +
             "This is your action screen, all your attacks and interactions will appear here." + S +
             "10" + S + E},
    });
}

// A chat text is the player's: it must never end its field or the message early, nor carry a
// second message hidden inside it.
TEST_F(ChatMessages, TextsCarryingTheFramingBytesNeverSplitAMessage) {
    // The letters must survive and only the framing bytes go, so this text is expected on the wire
    // as "akickb", still inside its one field.
    const std::string hostile = "a" + S + "kick" + E + "b";
    // The recipient needs the same treatment as the text: it is sent first, so a terminator left
    // in it would end the message before the text.
    ExpectGoldenMessages({
        {"say", [&] { SendSayMsg(hostile); }, "saymsg" + S + "akickb" + S + E},
        {"private message, both texts", [&] { SendPlayerPmMsg(hostile, "x" + E); },
         "playerpmmsg" + S + "x" + S + "akickb" + S + E},
    });
}

}  // namespace
