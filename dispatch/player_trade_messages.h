// Trades between players: the partner's inventory in the trade window, and offers put to the
// player.
#pragma once

#include "dispatch/fields.h"

Next HandleOpenNewTrade(const Fields& fields);
Next HandleAskTrade(const Fields& fields);
