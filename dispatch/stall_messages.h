// Player stalls: a stall's items and prices, and for the stall on view its pictures and whether
// it is the player's own.
#pragma once

#include "dispatch/fields.h"

Next HandleSendPlayerShop(const Fields& fields);
Next HandleSendPlayerShopTarget(const Fields& fields);
