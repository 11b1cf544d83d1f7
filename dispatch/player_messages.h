// The players the server shows: who and where they are, their steps and turns, the own player's
// placement, level-ups, the protection effect, and the list of players online.
#pragma once

#include "dispatch/fields.h"

Next HandlePlayerData(const Fields& fields);
Next HandlePlayerMove(const Fields& fields);
Next HandlePlayerDir(const Fields& fields);
Next HandlePlayerXY(const Fields& fields);
Next HandlePlayerDing(const Fields& fields);
Next HandleProtectionStatus(const Fields& fields);
Next HandleOnlineList(const Fields& fields);
