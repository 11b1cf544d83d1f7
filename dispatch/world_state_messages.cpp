// The world state messages.
#include "dispatch/world_state_messages.h"

#include "core/players.h"
#include "engine/chat_output.h"
#include "engine/weather.h"

// The one field of this family that must be a number.
Next HandleDaySwitch(const Fields& fields) {
    SetGameTime(rt::ToByte(fields.Strict(1)));
    return Next::End;
}

// The night shade follows at the next data tick.
Next HandleTime(const Fields& fields) {
    DayNight = fields.Long(1);
    return Next::ChatTail;
}

Next HandleWeather(const Fields& fields) {
    WeatherKind = fields.Long(1);
    CloudDir = fields.Byte(2);
    return Next::ChatTail;
}

Next HandlePlayerLightning(const Fields& fields) {
    long row = fields.Long(1);
    Players(row).Lightning = -1;
    AddChatText(GetPlayerName(row) + " has been struck by lightning!!!", 12);
    return Next::End;
}

Next HandlePlayerSwim(const Fields&) {
    Swimming = true;
    return Next::End;
}
