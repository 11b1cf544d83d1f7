// The try-out world's other player online and the social answers.
#include "tryout/tryout_social.h"

#include "platform/runtime.h"
#include "tryout/scripted_server.h"
#include "tryout/tryout_trade.h"
#include "tryout/tryout_wire.h"

namespace testsupport {

namespace {

using tryout::Fields;
using tryout::Says;

// Both sides of a private talk go out through this one frame: the finished line first, then the
// fixed second field.
std::string Pages(const std::string& line) {
    return ScriptedServer::Frame("playerpmmsg", {line, "13"});
}

// The name is compared trimmed and without regard to case, so " bram " typed by hand still finds
// him.
bool IsBram(const std::string& name) {
    return rt::EqualsNoCase(rt::Trim(name), TryoutTrade::kTraderName);
}

}  // namespace

// The fields are the count, then both names, then both pictures in the same order as the names.
// Another player would mean raising the count and adding to both runs.
std::string TryoutSocial::OnlineList(const std::string& own) {
    return ScriptedServer::Frame(
        "onlinelist",
        {"2", own, TryoutTrade::kTraderName, std::to_string(kPresent), std::to_string(kPresent)});
}

// A look-up or a plain player message counts only when its first field names Bram; the other known
// names pass whatever their fields, even with none. Answer relies on this, since whatever it does
// not recognise it treats as a look-up of Bram.
bool TryoutSocial::Handles(const std::string& name, const Fields& fields) {
    if (name == "playerinforequest" || name == "playermsg")
        return !fields.empty() && IsBram(fields.front());
    for (const char* known : {"whosonline", "playerpmmsg", "party", "joinparty", "leaveparty",
                              "getplayerprofile", "sendplayerprofile"}) {
        if (name == known) return true;
    }
    return false;
}

std::string TryoutSocial::Answer(const std::string& name, const Fields& fields,
                                 const std::string& own, bool ownTarget) {
    // A field the message left out reads as empty text, so short messages need no checks of their
    // own.
    auto field = [&](std::size_t i) { return i < fields.size() ? fields[i] : std::string(); };
    const std::string bram = TryoutTrade::kTraderName;
    const std::string who = rt::Trim(field(0));
    if (name == "whosonline") return OnlineList(own);
    if (name == "playerpmmsg" || name == "playermsg") {
        // The sender reads the line back; Bram answers the private pager, the only one he reads.
        const std::string text = field(1);
        if (IsBram(who)) {
            return Pages("You tell " + bram + ": " + text) +
                   Pages(bram + " tells you: " + std::string(kBramReply));
        }
        // Only the pager gets this far with another name, because Handles lets a plain player
        // message through for Bram alone.
        if (rt::EqualsNoCase(who, own)) return Pages(own + " tells you: " + text);
        return Says(who + " is not online.", 12);
    }
    if (name == "party") {
        if (rt::EqualsNoCase(who, own)) return Says("You cannot invite yourself.", 12);
        if (!IsBram(who)) return Says(who + " is not online.", 12);
        // The flag is the whole party: Bram accepts at once, so a second invitation is refused
        // until leaveparty clears it.
        if (inParty_) return Says(bram + " is already in your party.", 12);
        inParty_ = true;
        return Says("You invite " + bram + " to a party.", 11) +
               Says(bram + " has joined your party.", 11);
    }
    // Bram sends no invitations, so both answers are refusals and the party state stays as it is.
    if (name == "joinparty")
        return Says(inParty_ ? "You are already in a party." : "Nobody has invited you to a party.",
                    12);
    if (name == "leaveparty") {
        if (!inParty_) return Says("You are not in a party.", 12);
        inParty_ = false;
        return Says("You have left the party.", 11);
    }
    if (name == "sendplayerprofile") {
        // Trimming makes a profile of blanks equal to none, which the request for the own profile
        // then reports as not written yet.
        ownProfile_ = rt::Trim(field(1));
        return "";
    }
    if (name == "getplayerprofile") {
        if (!ownTarget) return Says(std::string(kBramProfile), 14);
        return Says(ownProfile_.empty() ? own + " has not written a profile yet."
                                        : own + ": " + ownProfile_,
                    14);
    }
    // A look-up of Bram.
    return Says(bram + " is online, on the Tryout Meadow.", 14);
}

}  // namespace testsupport
