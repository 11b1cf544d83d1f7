// Weather, clouds, day and night, and the sleep overlay.
#include "engine/weather.h"

#include <gtest/gtest.h>

#include "core/maps.h"
#include "core/players.h"
#include "engine/play_area.h"

using testsupport::kCloudColour;
using testsupport::kSleepColour;
using testsupport::kSnowColour;
using testsupport::kSplashColour;

namespace {

// Runs single passes of the weather, cloud, night and sleep drawing, then checks the state they
// leave behind and the pixels they put on the back buffer. The kind of weather, the number of
// drops, the particles and the cloud position are globals that carry over from one pass to the
// next. Loops over several cases therefore set them again before each case. Moving things are
// drawn where they stand after the step, so the expected pixels include that step.
constexpr pf::Colour kBackground = pf::Rgb(1, 2, 3);

class Weather : public testsupport::PlayArea {
protected:
    void SetUp() override {
        PlayArea::SetUp();
        FillBackBuffer(kBackground);
    }
};

}  // namespace

TEST_F(Weather, EachKindFillsUpToItsMaximumOfParticles) {
    struct Case {
        std::int32_t kind;
        std::int32_t most;
    };
    // Kinds 5 and -1 have no weather of their own and must add no drops.
    const Case cases[] = {{1, 150}, {2, 250}, {3, 185}, {4, 75}, {5, 0}, {-1, 0}};
    for (const Case& c : cases) {
        // The count outlives a change of kind, so without this the drops of the previous case
        // would still be counted.
        WeatherDropCount = 0;
        WeatherKind = c.kind;
        // The count grows as the passes go on, and 300 passes are more than the largest maximum of
        // 250 needs. The extra passes show that it stops there.
        for (int pass = 0; pass < 300; ++pass) DrawWeather();
        EXPECT_EQ(WeatherDropCount, c.most) << c.kind;
    }
}

// Heavy rain and then a lighter kind once went on drawing all 250 drops.
TEST_F(Weather, ALighterKindBringsTheDropsDownToItsMaximum) {
    WeatherDropCount = 0;
    WeatherKind = 2;
    for (int pass = 0; pass < 300; ++pass) DrawWeather();
    ASSERT_EQ(WeatherDropCount, 250);
    WeatherKind = 4;
    DrawWeather();
    EXPECT_EQ(WeatherDropCount, 75);
    WeatherKind = 1;
    DrawWeather();
    EXPECT_EQ(WeatherDropCount, 76) << "a heavier kind grows from there";
    WeatherKind = 0;
    DrawWeather();
    EXPECT_EQ(WeatherDropCount, 76) << "no weather leaves the count alone";
}

TEST_F(Weather, ParticlesStayInTheirRespawnRange) {
    WeatherKind = 2;
    // The 250 drops are reached well before pass 400, so the later passes also cover drops that
    // have run out and been placed anew.
    for (int pass = 0; pass < 400; ++pass) DrawWeather();
    for (long i = 1; i <= WeatherDropCount; ++i) {
        const WeatherParticle& p = WeatherParticles(i);
        EXPECT_GE(p.X, -100);
        // The right bound is 705 + 240 = 945: the start range plus room for the drift during a
        // drop's life. Life may likewise end slightly below zero before the drop is renewed.
        EXPECT_LE(p.X, 705 + 4 * 60);
        EXPECT_GE(p.Life, -3);
        EXPECT_LE(p.Life, 60);
    }
}

TEST_F(Weather, SnowFallsAndSplashesNearTheEndOfItsLife) {
    WeatherKind = 3;
    // One pass moves a flake by 4 and 10 pixels and takes 3 from its life: 100, 100, 20 becomes
    // 104, 110, 17. The pixel tested is one in from the flake's new corner.
    WeatherParticles(1) = WeatherParticle{100, 100, 20};
    DrawWeather();
    EXPECT_EQ(WeatherParticles(1).X, 104);
    EXPECT_EQ(WeatherParticles(1).Y, 110);
    EXPECT_EQ(WeatherParticles(1).Life, 17);
    EXPECT_EQ(At(105, 111), kSnowColour);

    // The same pixel is tested again, so the first flake has to be wiped out.
    FillBackBuffer(kBackground);
    WeatherParticles(1) = WeatherParticle{100, 100, 12};
    DrawWeather();
    EXPECT_EQ(At(105, 111), kSplashColour) << "Life 9 lies in the splash range of snow";
}

TEST_F(Weather, RainDropIsTwoSlantedLines) {
    // The lines start one row apart, at (10, 10) and (10, 11), each in its own colour.
    DrawRainDrop(10, 10);
    EXPECT_EQ(At(10, 10), pf::Rgb(79, 88, 136));
    EXPECT_EQ(At(10, 11), pf::Rgb(0, 0, 200));
    EXPECT_EQ(At(13, 16), kBackground) << "the last point of a line is left out";
}

TEST_F(Weather, CloudsDriftOnePixelAPassInTheirDirection) {
    struct Case {
        std::uint8_t dir;
        int dx, dy;
    };
    // Directions 1 to 8 move the layer by one pixel along one or both axes. Any other value, here
    // 0 and 9, puts it back at the origin: 100 - 100 = 0.
    const Case cases[] = {{1, 1, 1},  {2, -1, -1}, {3, 1, -1}, {4, -1, 1},      {5, 0, 1},
                          {6, 0, -1}, {7, 1, 0},   {8, -1, 0}, {0, -100, -100}, {9, -100, -100}};
    for (const Case& c : cases) {
        CloudX = 100;
        CloudY = 100;
        DrawClouds(c.dir);
        EXPECT_EQ(CloudX, 100 + c.dx) << int(c.dir);
        EXPECT_EQ(CloudY, 100 + c.dy) << int(c.dir);
    }
}

TEST_F(Weather, CloudsWrapAtTheirLimits) {
    struct Case {
        std::uint8_t dir;
        std::int16_t x, y;
        std::int16_t wrappedX, wrappedY;
    };
    // The limits differ by axis and by direction. Moving right, x returns to 0 after 992, while
    // moving left it jumps from -256 to 672. The values expected are exact, with no extra step of
    // one pixel after the jump.
    const Case cases[] = {
        {7, 992, 0, 0, 0},
        {5, 0, 672, 0, -256},
        {8, -256, 0, 672, 0},
        {6, 0, -256, 0, 352},
    };
    for (const Case& c : cases) {
        CloudX = c.x;
        CloudY = c.y;
        DrawClouds(c.dir);
        EXPECT_EQ(CloudX, c.wrappedX);
        EXPECT_EQ(CloudY, c.wrappedY);
    }
}

TEST_F(Weather, CloudPiecesAreDrawnUnlessFarOut) {
    CloudX = 0;
    CloudY = 0;
    DrawClouds(5);
    // Piece 5 at the layer's point (0, 1), piece 2 at (0, 225).
    EXPECT_EQ(At(10, 20), kCloudColour);
    EXPECT_EQ(At(10, 240), kCloudColour);

    FillBackBuffer(kBackground);
    CloudX = 700;
    CloudY = 400;
    // Direction 1 takes the layer to (701, 401), which is already below the 384 rows of the play
    // area.
    DrawClouds(1);
    EXPECT_EQ(Count(kBackground, 0, 0, 704, 384), 704 * 384);
}

TEST_F(Weather, NightShadeOnlyAtNightAndNotInside) {
    struct Case {
        std::uint8_t time;
        std::uint8_t moral;
        std::uint8_t shade;
    };
    const Case cases[] = {
        {1, kMoralNone, 7}, {1, kMoralInside, 0}, {0, kMoralNone, 0}, {1, kMoralCombat, 7}};
    for (const Case& c : cases) {
        // The moral goes first, because the shade is read straight after SetGameTime and depends
        // on both. The combat map keeps its shade, so a special moral alone does not remove it.
        CurrentMap.Moral = c.moral;
        SetGameTime(c.time);
        EXPECT_EQ(DayNight, c.time);
        EXPECT_EQ(NightLayerTile, c.shade) << int(c.time) << " " << int(c.moral);
    }
}

// For a sleeper in column 5, row 4, the sprite starts at (5 - 2) * 32 = 96 and 4 * 32 = 128. In
// column 1 it would start at -32, and then nothing is drawn at all.
TEST_F(Weather, SleepSpriteCoversTheTwoTilesLeftOfTheSleeper) {
    DrawSleepSprite(1, 1, 4);
    EXPECT_EQ(Count(kBackground, 0, 0, 704, 384), 704 * 384) << "column 1: not drawn";
    DrawSleepSprite(1, 5, 4);
    EXPECT_EQ(At(96, 128), kSleepColour);
    EXPECT_EQ(At(95, 128), kBackground);
}

TEST_F(Weather, SleepTextCentredOverTheSleeper) {
    Players(1).X = 5;
    Players(1).Y = 3;
    // The spaces must be dropped before the width is taken. With all three characters the middle
    // would be moved by 10.5 instead of 3.5, and the text would land 7 pixels further left.
    SleepText = " Z ";
    FillBackBuffer(kBackground);
    WithText([] { DrawSleepText(1); });
    QImage text = BackBuffer()->Image().copy();
    FillBackBuffer(kBackground);
    // 160 + 16 - 3.5 - 38 = 134.5, drawn at 134.
    WithText([] { DrawTextGreyOutline(TextDC, 134, 100, "Z", pf::Rgb(0, 0, 0)); });
    EXPECT_EQ(text, BackBuffer()->Image());
}
