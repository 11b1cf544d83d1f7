// Social requests on the wire, byte for byte.
#include "core/social_messages.h"

#include <gtest/gtest.h>

#include "support/link_fixture.h"

namespace {

// Compares the bytes of each social request with a literal expectation. A row holds a label, the
// call that sends and the message it must produce: the name, a separator after it and after each
// field, then the terminator.
const std::string& S = testsupport::kSep;
const std::string& E = testsupport::kEnd;

class SocialMessages : public testsupport::LinkFixture {};

TEST_F(SocialMessages, GoldenBytes) {
    // Blanks are treated differently by request: the party name and the profile text travel
    // unchanged, while a bug report is trimmed at both ends but keeps the two blanks inside.
    ExpectGoldenMessages({
        {"party: the name as passed", [] { SendParty(" Ann "); }, "PARTY" + S + " Ann " + S + E},
        {"join party", [] { SendJoinParty(); }, "JOINPARTY" + S + E},
        {"leave party", [] { SendLeaveParty(); }, "LEAVEPARTY" + S + E},
        {"ask for a guild", [] { SendJoinAskGuild(); }, "JOINASKGUILD" + S + E},
        {"get a profile", [] { SendGetPlayerProfile(); }, "GETPLAYERPROFILE" + S + E},
        {"profile: the own index before the text", [] { SendPlayerProfile(3, " I fish. "); },
         "SENDPLAYERPROFILE" + S + "3" + S + " I fish. " + S + E},
        {"who is online", [] { SendWhosOnline(); }, "WHOSONLINE" + S + E},
        {"location", [] { SendRequestLocation(); }, "REQUESTLOCATION" + S + E},
        {"a bug report loses the blanks at its ends", [] { SendBugReport("  door  stuck "); },
         "BUGREPORT" + S + "door  stuck" + S + E},
    });
}

}  // namespace
