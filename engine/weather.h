// Weather, day and night, and the states the play area is drawn under: rain and snow particles,
// drifting clouds, the night shade laid over every tile, and the sleep overlay.
#pragma once

#include <cstdint>
#include <string>

#include "platform/table.h"

// The own player swims: drawn half sunk. Set by stepping into water and by the server; the game
// loop clears it once the player stands on an ordinary tile again.
extern bool Swimming;

// 0 none; 1 to 4 the weather kinds; set by the server.
extern std::int32_t WeatherKind;
// The clouds' drift, 1 to 8; set by the server.
extern std::uint8_t CloudDir;

struct WeatherParticle {
    std::int16_t X = 0;
    std::int16_t Y = 0;
    std::int16_t Life = 0;
    bool operator==(const WeatherParticle&) const = default;
};

extern rt::Table<WeatherParticle, 0, 300> WeatherParticles;
// Slots 1 up to this many are in use.
extern std::int32_t WeatherDropCount;
extern std::int16_t CloudX;
extern std::int16_t CloudY;

// 0 day, 1 night.
extern std::int32_t DayNight;
// The tile laid over every tile at night (the night shade, 7), 0 by day.
extern std::uint8_t NightLayerTile;
// The night's mask tile: 36 from the first night on.
extern std::uint8_t NightMaskTile;
// The text drawn over sleeping players; the status tick grows it.
extern std::string SleepText;

// One pass of rain or snow; nothing for a kind outside 1 to 4.
void DrawWeather();
void DrawClouds(std::uint8_t Dir);
// 0 day, 1 night; inside maps (moral 6) get no night shade.
void SetGameTime(std::uint8_t Time);
// Over the two tiles left of the sleeping player's tile (without the walking offset).
void DrawSleepSprite(long Index, float X, float Y);
// Drawn into the back buffer's text context during the label phase.
void DrawSleepText(long Index);

void DrawRainDrop(int x, int y);
void DrawSnowFlake(int x, int y);
void DrawSplash(int x, int y);
void RespawnParticle(long slot);
void DrawCloudPiece(int piece, int x, int y);
