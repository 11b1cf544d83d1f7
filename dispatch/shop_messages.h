// A shop keeper's trades and buying offers, shown on the game window's NPC shop panel.
#pragma once

#include "dispatch/fields.h"

Next HandleTrade(const Fields& fields);
Next HandleSellTrade(const Fields& fields);
