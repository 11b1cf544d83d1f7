// Weather, day and night, and the sleep overlay.
#include "engine/weather.h"

#include <array>

#include "core/maps.h"
#include "core/players.h"
#include "engine/surfaces.h"
#include "engine/text_drawing.h"
#include "platform/random.h"
#include "platform/runtime.h"

// Weather runs in passes: each DrawWeather call moves, ages and draws the particles in use, and
// sends a spent one back through RespawnParticle. DrawClouds likewise steps one stored cloud
// position and draws five pieces around it. Both keep their state in the globals here, so speed
// follows how often they are called. SetGameTime picks the night tiles for the map current at the
// call, and the two sleep routines place a picture and a text from a player's tile.
bool Swimming = false;
std::int32_t WeatherKind = 0;
std::uint8_t CloudDir = 1;
rt::Table<WeatherParticle, 0, 300> WeatherParticles;
std::int32_t WeatherDropCount = 0;
std::int16_t CloudX = 0;
std::int16_t CloudY = 0;
std::int32_t DayNight = 0;
std::uint8_t NightLayerTile = 0;
std::uint8_t NightMaskTile = 0;
std::string SleepText = "Z";

namespace {

struct Kind {
    bool snow;
    std::int32_t most;
    int fall;
    int lifeLost;
    int splashBelow;  // a splash is drawn while Life lies from 0 to this
};

// Kinds 1 to 4. The count of particles in use grows to the kind's maximum and no further.
constexpr std::array<Kind, 4> kKinds = {{
    {false, 150, 13, 3, 6},
    {false, 250, 16, 4, 6},
    {true, 185, 10, 3, 9},
    {false, 75, 11, 3, 9},
}};

constexpr pf::Rect kSnowFlake = {6, 0, 15, 8};
constexpr pf::Rect kSplash = {16, 0, 24, 7};
constexpr pf::Rect kCloud = {0, 10, 62, 54};
constexpr pf::Rect kSleepSprite = {0, 70, 65, 93};

// Pixels to the right that every particle moves in a pass, whatever the kind; the fall comes from
// the kind.
constexpr int kDrift = 4;

// SrcRect is shared and is set first because DrawSheetCell is given no rectangle; it keeps this
// picture's rectangle afterwards.
void DrawWeatherPicture(const pf::Rect& picture, int x, int y) {
    SrcRect = picture;
    DrawSheetCell(kWeatherSheet, x, y);
}

std::int16_t RoundedRandom(double scale, double shift) {
    return rt::ToInt16(pf::Rnd() * scale + shift);
}

}  // namespace

void DrawWeather() {
    if (WeatherKind < 1 || WeatherKind > 4) return;
    const Kind& kind = kKinds[static_cast<std::size_t>(WeatherKind - 1)];
    // A lighter kind after a heavier one uses no more than its own maximum.
    if (WeatherDropCount < kind.most) {
        // One more slot joins in each pass, so kind 1 needs 150 passes from zero to reach full
        // strength. A slot still all zero is drawn once near the top left corner, then its Life
        // falls below 0 and it respawns.
        ++WeatherDropCount;
    } else {
        WeatherDropCount = kind.most;
    }
    const std::int32_t count = WeatherDropCount;
    for (std::int32_t i = 1; i <= count; ++i) {
        WeatherParticle& particle = WeatherParticles(i);
        int x = particle.X + kDrift;
        int y = particle.Y + kind.fall;
        if (kind.snow) {
            DrawSnowFlake(x, y);
        } else {
            DrawRainDrop(x, y);
        }
        // Positions are 16-bit between passes.
        particle.X = rt::ToInt16(x);
        particle.Y = rt::ToInt16(y);
        particle.Life = rt::ToInt16(particle.Life - kind.lifeLost);
        // The splash uses the place just drawn, so it must come before the respawn. In kind 1 a
        // Life of 20 runs 17, 14, 11, 8, 5, 2, -1: splashes at 5 and 2, respawn at -1.
        if (particle.Life >= 0 && particle.Life <= kind.splashBelow) DrawSplash(x, y);
        if (particle.Life <= 0) RespawnParticle(i);
    }
}

void RespawnParticle(long slot) {
    WeatherParticle& particle = WeatherParticles(slot);
    // From 100 pixels left of and above the play area to just beyond its right and bottom edges.
    particle.X = RoundedRandom(805, -100);
    particle.Y = RoundedRandom(485, -100);
    particle.Life = RoundedRandom(40, 20);
}

void DrawRainDrop(int x, int y) {
    pf::Surface* buffer = BackBuffer();
    if (!buffer) return;
    buffer->SetForeColour(pf::Rgb(0, 0, 200));
    buffer->DrawLine(x, y + 1, x + 3, y + 6);
    buffer->SetForeColour(pf::Rgb(79, 88, 136));
    // The greyish stroke goes one pixel above the blue one and stays on top where they meet. Its
    // colour remains the buffer's fore colour.
    buffer->DrawLine(x, y, x + 3, y + 5);
}

void DrawSnowFlake(int x, int y) {
    DrawWeatherPicture(kSnowFlake, x, y);
}

void DrawSplash(int x, int y) {
    DrawWeatherPicture(kSplash, x, y);
}

void DrawCloudPiece(int piece, int x, int y) {
    static constexpr std::array<std::array<int, 2>, 5> kPlaces = {
        {{96, -256}, {0, 224}, {315, -224}, {-288, 128}, {0, 0}}};
    if (piece < 1 || piece > 5) return;
    const auto& place = kPlaces[static_cast<std::size_t>(piece - 1)];
    DrawWeatherPicture(kCloud, x + place[0], y + place[1]);
}

void DrawClouds(std::uint8_t Dir) {
    static constexpr std::array<std::array<int, 2>, 8> kSteps = {
        {{1, 1}, {-1, -1}, {1, -1}, {-1, 1}, {0, 1}, {0, -1}, {1, 0}, {-1, 0}}};
    int x = 0;
    int y = 0;
    // A direction outside 1 to 8 leaves x and y at 0, which also puts the stored position back to
    // the origin.
    if (Dir >= 1 && Dir <= 8) {
        x = CloudX + kSteps[Dir - 1][0];
        y = CloudY + kSteps[Dir - 1][1];
    }
    bool farOut = (x > 672 && y > 352) || (x < -672 && y < -352);
    if (!farOut) {
        for (int piece = 1; piece <= 5; ++piece) DrawCloudPiece(piece, x, y);
    }
    // Wrapping follows the drawing, so it shows in the next pass: x 993 becomes 0 and x -257
    // becomes 672. It also keeps both values well inside 16 bits for the casts below.
    if (x > 992) x = 0;
    if (y > 672) y = -256;
    if (x < -256) x = 672;
    if (y < -256) y = 352;
    CloudX = static_cast<std::int16_t>(x);
    CloudY = static_cast<std::int16_t>(y);
}

void SetGameTime(std::uint8_t Time) {
    DayNight = Time;
    // The moral is read at the call, so a change of map affects the shade only when the time is
    // set again.
    if (Time == 1 && CurrentMap.Moral != kMoralInside) {
        NightLayerTile = 7;
        NightMaskTile = 36;
    } else {
        NightLayerTile = 0;
    }
}

void DrawSleepSprite(long Index, float X, float Y) {
    SrcRect = kSleepSprite;
    double left = (static_cast<double>(X) - 2) * 32;
    double top = static_cast<double>(Y) * 32;
    DrawSheetCell(kWeatherSheet, static_cast<int>(rt::RoundHalfEven(left)),
                  static_cast<int>(rt::RoundHalfEven(top)));
}

void DrawSleepText(long Index) {
    const Player& row = Players(Index);
    std::string text = rt::Trim(SleepText);
    // Centres the text at 7 pixels a character, 38 pixels left of the tile's middle. On column 5
    // without offset, "Z" gives 160 + 16 - 3.5 - 38 = 134.5, which rounds to the even 134.
    double left = static_cast<double>(row.X) * 32 + row.XOffset + 16 -
                  static_cast<double>(text.size()) / 2.0 * 7 - 38;
    int top = row.Y * 32 + row.YOffset + 4;
    DrawTextGreyOutline(TextDC, static_cast<int>(rt::RoundHalfEven(left)), top, text,
                        pf::Rgb(0, 0, 0));
}
