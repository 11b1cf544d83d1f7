// The character statistics message.
#include "dispatch/stats_messages.h"

#include <string>

#include "core/players.h"
#include "frontend/status.h"

namespace {

using StatSetter = void (*)(long, long);

// Stores the own player's statistics from one message, moving a progress caption from 50 to 81
// percent between the stores. Fields 1 to 27 go through this table, so its order must match the
// message's; the later fields have setter calls of their own.
const StatSetter kStatSetters[27] = {
    SetPlayerStat1,  SetPlayerStat2,  SetPlayerStat3,  SetPlayerStat4,  SetPlayerStat5,
    SetPlayerStat6,  SetPlayerStat7,  SetPlayerStat8,  SetPlayerStat9,  SetPlayerStat10,
    SetPlayerStat11, SetPlayerStat12, SetPlayerStat13, SetPlayerStat14, SetPlayerStat15,
    SetPlayerStat16, SetPlayerStat17, SetPlayerStat18, SetPlayerStat19, SetPlayerStat20,
    SetPlayerStat21, SetPlayerStat22, SetPlayerStat23, SetPlayerStat24, SetPlayerStat25,
    SetPlayerStat26, SetPlayerStat27};

void Status(long long percent) {
    SetStatusCaption("Receiving game data... [" + rt::NumberText(percent) + "% Complete]");
}

// n is both the field number and the statistic's number, from 1 to 27; it is not checked here.
void StoreStat(const Fields& fields, long n) {
    kStatSetters[n - 1](OwnIndex, fields.Long(n));
}

}  // namespace

// Two fields at a time, each pair followed by the next step of the progress window's count.
Next HandlePlayerStats(const Fields& fields) {
    Status(50);
    for (long n = 1; n <= 25; n += 2) {
        StoreStat(fields, n);
        StoreStat(fields, n + 1);
        // Runs from 52 after the first pair (n = 1) to 76 after the last (n = 25).
        Status(52 + (n - 1));
    }
    // The pairs end with 25 and 26, which leaves this one over.
    StoreStat(fields, 27);
    SetPlayerAlignment(OwnIndex, fields.Long(28));
    Status(78);
    // Field 29 is not used.
    SetPlayerTitle(OwnIndex, fields.Text(30));
    SetPlayerExtraText(OwnIndex, fields.Text(31));
    Status(80);
    SetPlayerStatsExtra(OwnIndex, rt::ToInt32(fields.Strict(32)));
    Status(81);
    return Next::End;
}
