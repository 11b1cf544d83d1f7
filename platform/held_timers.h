// The timers' side of a held clock, for the clock alone.
#pragma once

#include <cstdint>
#include <optional>

namespace pf::heldtimers {

// When the first running timer ticks, if one ticks no later than `limit`; a timer whose tick is
// running does not tick again inside it, as with the system's timers.
std::optional<std::int64_t> FirstDue(std::int64_t limit);

// Runs that timer's tick; its next is counted from this one's time.
void RunFirstDue(std::int64_t limit);

// Every timer moves to the system's time or to the held clock, as the clock now runs.
void FollowClock();

}  // namespace pf::heldtimers
