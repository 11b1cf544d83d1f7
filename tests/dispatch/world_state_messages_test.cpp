// The world state messages: the time of day, the weather, lightning and swimming.
#include <gtest/gtest.h>

#include <QTextCursor>

#include "core/maps.h"
#include "core/players.h"
#include "dispatch/dispatch_fixture.h"
#include "engine/chat_output.h"
#include "engine/weather.h"
#include "windows/frm_vx.h"

namespace {

using dispatchtest::HandlerCase;
using dispatchtest::Msg;

void Night(long layer, long mask) {
    EXPECT_EQ(NightLayerTile, layer);
    EXPECT_EQ(NightMaskTile, mask);
}

// These are the values a night message sets on an outside map, so a case can start from a night
// already shaded.
void NightFallen() {
    DayNight = 1;
    NightLayerTile = 7;
    NightMaskTile = 36;
}

// A cursor's character format is that of the character before it, so at the end of the document it
// gives the colour of the text written last.
QColor ColourOfLastCharacter(const pf::RichTextBox& box) {
    QTextCursor cursor(box.document());
    cursor.movePosition(QTextCursor::End);
    return cursor.charFormat().foreground().color();
}

const HandlerCase kCases[] = {
    {"NightOnAnInsideMapIsNotShaded", [] { CurrentMap.Moral = kMoralInside; },
     Msg("dayswitch", {"1"}),
     [] {
         // The night itself is recorded even on an inside map; only the shading tiles stay at 0.
         EXPECT_EQ(DayNight, 1);
         Night(0, 0);
     }},
    {"NightOutsideIsShaded", [] { CurrentMap.Moral = kMoralOutside; }, Msg("dayswitch", {" 1 "}),
     [] {
         // The blanks around the 1 are accepted when the number is read.
         EXPECT_EQ(DayNight, 1);
         Night(7, 36);
     }},
    {"DayKeepsTheNightMask", NightFallen, Msg("DaySwitch", {"0"}),
     [] {
         EXPECT_EQ(DayNight, 0);
         // Day clears only the layer tile, and the mask keeps its 36. The message name is sent in
         // mixed case here and still finds its handler.
         Night(0, 36);
     }},
    {"DaySwitchMustBeANumber",
     NightFallen,
     Msg("dayswitch", {"dusk"}),
     [] {
         // The text is rejected before anything is stored, so day and tiles stand as NightFallen
         // left them. The time message below reads letters as 0 instead.
         EXPECT_EQ(DayNight, 1);
         Night(7, 36);
     },
     {13}},
    {"DaySwitchOutsideAByte",
     NightFallen,
     Msg("dayswitch", {"256"}),
     [] { EXPECT_EQ(DayNight, 1); },
     {6}},

    {"TimeLeavesTheShadeToTheNextTick", [] { NightLayerTile = 0; }, Msg("time", {"1"}),
     [] {
         EXPECT_EQ(DayNight, 1);
         // Only the time of day is stored by this message; a dayswitch with the same value would
         // set the tiles at once.
         EXPECT_EQ(NightLayerTile, 0);
     }},
    {"TimeOfJunkIsDay", NightFallen, Msg("time", {"late"}), [] { EXPECT_EQ(DayNight, 0); }},

    {"WeatherAndClouds", nullptr, Msg("weather", {"2", "5"}),
     [] {
         EXPECT_EQ(WeatherKind, 2);
         EXPECT_EQ(CloudDir, 5);
     }},
    {"WeatherOfJunkIsClear", [] { WeatherKind = 3; }, Msg("weather", {"rain", "1"}),
     [] { EXPECT_EQ(WeatherKind, 0); }},
    {"CloudsOutsideAByteAfterTheWeatherIsStored",
     [] { CloudDir = 4; },
     Msg("weather", {"3", "256"}),
     [] {
         // The two fields are read and stored in turn: the weather is already 3 when 256, one
         // above a byte's maximum, fails, and the clouds keep their 4.
         EXPECT_EQ(WeatherKind, 3);
         EXPECT_EQ(CloudDir, 4);
     },
     {6}},

    {"LightningStrikesAndIsSaid", [] { SetPlayerName(3, "Arno"); }, Msg("playerlightning", {"3"}),
     [] {
         EXPECT_EQ(Players(3).Lightning, -1);
         std::string text = frmVX().txtDefault.Text();
         // The line break in front is part of the expected text, as the message is added below
         // what the box already holds.
         std::string line = "\nArno has been struck by lightning!!!";
         // A shorter text would make the subtraction below wrap around and substr throw, so the
         // test has to stop here.
         ASSERT_GE(text.size(), line.size());
         EXPECT_EQ(text.substr(text.size() - line.size()), line);
         EXPECT_EQ(ColourOfLastCharacter(frmVX().txtDefault), ConsoleColour(12));
     }},
    {"LightningOnARowOutsideTheTable",
     nullptr,
     Msg("playerlightning", {"81"}),
     [] { EXPECT_EQ(frmVX().txtDefault.Text().find("lightning"), std::string::npos); },
     {9}},

    {"Swimming", [] { Swimming = false; }, Msg("playerswim"), [] { EXPECT_TRUE(Swimming); }},
};

// As a type of its own, this fixture gives the table a separate suite, whose cases all run through
// the shared RunCase.
class WorldStateMessages : public dispatchtest::HandlerTest {};

TEST_P(WorldStateMessages, Case) {
    RunCase();
}

INSTANTIATE_TEST_SUITE_P(Table, WorldStateMessages, ::testing::ValuesIn(kCases),
                         dispatchtest::CaseName);

}  // namespace
