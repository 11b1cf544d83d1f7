// The try-out world's other player online: Bram is listed beside the character in play, so the
// player list's Party, Profile, PM and Buddy have a target, and he answers a private message, a
// party invitation, a profile request and a look-up as a player would.
#pragma once

#include <string>
#include <vector>

namespace testsupport {

class TryoutSocial {
public:
    // The picture of a player who is about (the list's "man").
    static constexpr long kPresent = 1;
    static constexpr const char* kBramProfile =
        "Bram of the meadow: a trader who swaps goods on the path and keeps a stall.";
    static constexpr const char* kBramReply =
        "Well met! Click me on the meadow to trade, or look at my stall.";

    // Who is online, the character in play first; sent as play starts and when asked.
    static std::string OnlineList(const std::string& own);

    // Whether the message (lower-case name, fields after it) is a social one this world answers:
    // private messages, parties, profiles, the online list, and look-ups of Bram.
    static bool Handles(const std::string& name, const std::vector<std::string>& fields);
    // The answer, with `own` the character in play and `ownTarget` whether the player's last click
    // on the meadow chose the player's own tile (a profile asked for then is the own one; else
    // Bram's, the only other player about).
    std::string Answer(const std::string& name, const std::vector<std::string>& fields,
                       const std::string& own, bool ownTarget);

    bool InParty() const { return inParty_; }

private:
    bool inParty_ = false;
    std::string ownProfile_;
};

}  // namespace testsupport
