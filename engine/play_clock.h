// The ticks that play stores in the records (attacks, casts, pick-ups, arrows): milliseconds since
// the program started, where 0 means the moment never happened.
#pragma once

#include <algorithm>
#include <cstdint>

#include "platform/program.h"

// The tick count as a record stores it; never 0, so a stored tick always reads as set.
inline std::int32_t StampNow() {
    return static_cast<std::int32_t>(std::max<std::uint32_t>(pf::TickCount(), 1));
}

// Whether the tick count is more than `ms` past the stored tick. A tick of 0 was never set (or was
// cleared), so whatever it times is long over, even in the first second of the program.
inline bool MorePassedThan(std::int32_t stamp, std::int64_t ms) {
    return stamp == 0 || static_cast<std::int64_t>(pf::TickCount()) > std::int64_t{stamp} + ms;
}
