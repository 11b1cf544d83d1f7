// The player's own statistics, stored while the progress window counts the game data in.
#pragma once

#include "dispatch/fields.h"

Next HandlePlayerStats(const Fields& fields);
