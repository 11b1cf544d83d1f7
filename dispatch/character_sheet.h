// The character sheet: the status column's name, level, experience, alignment and rating, the
// stats, skills and masteries panels, the protection line and the guild panel's ratings.
#pragma once

#include "dispatch/fields.h"

Next HandlePicrStats(const Fields& fields);
