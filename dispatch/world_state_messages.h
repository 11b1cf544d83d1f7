// The world's state as the server sets it: the time of day, the weather, a lightning strike on a
// player and the own player's swimming.
#pragma once

#include "dispatch/fields.h"

Next HandleDaySwitch(const Fields& fields);
Next HandleTime(const Fields& fields);
Next HandleWeather(const Fields& fields);
Next HandlePlayerLightning(const Fields& fields);
Next HandlePlayerSwim(const Fields& fields);
