// The periodic status tick, run by the game window's data timer during play.
#include "engine/status_tick.h"

#include <gtest/gtest.h>

#include <fstream>

#include "core/maps.h"
#include "core/players.h"
#include "engine/game_loop.h"
#include "engine/movement.h"
#include "engine/weather.h"
#include "platform/sound.h"
#include "support/play_fixture.h"
#include "windows/frm_bank.h"
#include "windows/frm_gamble.h"
#include "windows/frm_invest.h"
#include "windows/frm_options.h"
#include "windows/frm_quest.h"
#include "windows/frm_rocks.h"
#include "windows/frm_vx.h"

using testsupport::ChatLine;

namespace {

// Each test sets the shared game state, runs one or more ticks by hand and checks what changed.
// Sound requests are gathered through a listener, so effects can be checked by name and count.
class StatusTickTest : public testsupport::PlayFixture {
protected:
    void SetUp() override {
        PlayFixture::SetUp();
        // The effects asked for, by file name; a missing file's beep is not an effect.
        pf::SetSoundListener([this](const pf::SoundRequest& request) {
            if (request.kind != pf::SoundRequest::Kind::WaveAsync &&
                request.kind != pf::SoundRequest::Kind::WaveWait)
                return;
            // Keeps what follows the last separator of either kind, so "sfx/ow.wav" gives
            // "ow.wav". With no separator the search returns npos, which wraps to 0 when 1 is
            // added, and the whole name is kept.
            sounds_.push_back(request.file.substr(request.file.find_last_of("/\\") + 1));
        });
    }
    void TearDown() override {
        // The listener holds this fixture's address, so it is removed before the fixture goes
        // away.
        pf::SetSoundListener(nullptr);
        PlayFixture::TearDown();
    }

    // Runs the tick without the timer, so a test decides exactly how many ticks take place.
    static void Tick() { GameDataTick(OwnIndex); }

    std::vector<std::string> sounds_;
};

TEST_F(StatusTickTest, TheDataTimerRunsTheTickWhileTheWindowIsShownAndStopsItselfOtherwise) {
    FramesPerSecond = 31;
    frmVX().GameData.SetEnabled(true);
    frmVX().GameData_Timer();
    EXPECT_EQ(frmVX().txtFPS.Caption(), "FPS: 31");
    frmVX().Hide();
    // A new value makes a skipped tick visible: had the tick run with the window hidden, the
    // caption would read 12 instead of 31.
    FramesPerSecond = 12;
    frmVX().GameData_Timer();
    EXPECT_EQ(frmVX().txtFPS.Caption(), "FPS: 31");
    EXPECT_FALSE(frmVX().GameData.Enabled());
}

TEST_F(StatusTickTest, LowHealthSoundsAndMarksBareGroundOnly) {
    frmOptions().chkOption7.SetValue(1);
    // Health 3 sounds and 4 does not, which fixes the limit. The last row shows that the two
    // effects are separate: health 1 still sounds, but the mask 12 already on the tile is kept and
    // not replaced by 68.
    struct Case {
        std::int32_t hp;
        std::int16_t maskBefore;
        bool sounds;
        std::int16_t maskAfter;
    } cases[] = {{3, 0, true, 68}, {4, 0, false, 0}, {1, 12, true, 12}};
    for (const Case& c : cases) {
        sounds_.clear();
        Own().HP = c.hp;
        CurrentMap.Tile(10, 6).Mask2 = c.maskBefore;
        Tick();
        EXPECT_EQ(sounds_ == std::vector<std::string>{"ow.wav"}, c.sounds) << c.hp;
        EXPECT_EQ(CurrentMap.Tile(10, 6).Mask2, c.maskAfter) << c.hp;
    }
}

TEST_F(StatusTickTest, ThePlayerOffTheMapLeavesTheMapAlone) {
    Own().HP = 1;
    // Health 1 would mark the tile under the player, but column 40 lies off the map, so there is
    // no tile to mark and the whole map must stay at 0.
    Own().X = 40;
    Tick();
    for (long y = 0; y < MapHeight; ++y)
        for (long x = 0; x < MapWidth; ++x) EXPECT_EQ(CurrentMap.Tile(x, y).Mask2, 0);
}

TEST_F(StatusTickTest, TheAfkWarningComesBeforeTheResetByAHeldArrow) {
    // At 355 the warning is due, and the held arrow clears the counter in the same tick. Had the
    // reset come first, the count would be 0 when checked and no warning would appear.
    AfkCount = 355;
    KeyDown(Qt::Key_Up);
    Tick();
    EXPECT_EQ(ChatLines(),
              (std::vector<ChatLine>{{"You are close to getting kicked for AFK training.", 12}}));
    EXPECT_EQ(AfkCount, 0);
    // One below the limit with no arrow held: no second warning joins the first, and the tick
    // itself leaves the counter alone.
    AfkCount = 354;
    KeyUp(Qt::Key_Up);
    Tick();
    EXPECT_EQ(AfkCount, 354);
    EXPECT_EQ(ChatLines().size(), 1u);
}

TEST_F(StatusTickTest, NightShadesEveryMapButInsideOnes) {
    struct Case {
        std::int32_t time;
        std::uint8_t moral;
        std::uint8_t shade;
    } cases[] = {{1, kMoralNone, 7}, {1, kMoralInside, 0}, {0, kMoralNone, 0}, {2, kMoralNone, 0}};
    for (const Case& c : cases) {
        DayNight = c.time;
        CurrentMap.Moral = c.moral;
        // 99 is not an expected shade, so a result of 0 proves that the tick wrote it and did not
        // merely leave it.
        NightLayerTile = 99;
        Tick();
        // The moral is a byte, which a stream would print as a character, so it is widened to int
        // for the message.
        EXPECT_EQ(NightLayerTile, c.shade) << c.time << " " << int{c.moral};
    }
}

TEST_F(StatusTickTest, TheSleepTextGrowsAndSnoresWhileTheWakeUpTimerRuns) {
    frmOptions().chkOption7.SetValue(1);
    // With the timer off the text is a bare "Z" and there is no snore, so the five ticks leave
    // only four sounds. With it on the text grows by "..z" a tick, and after two additions starts
    // again at "Z".
    Tick();
    EXPECT_EQ(SleepText, "Z");
    frmVX().tmrSleep.SetEnabled(true);
    std::vector<std::string> texts;
    for (int i = 0; i < 4; ++i) {
        Tick();
        texts.push_back(SleepText);
    }
    EXPECT_EQ(texts, (std::vector<std::string>{"Z..z", "Z..z..z", "Z", "Z..z"}));
    EXPECT_EQ(sounds_, std::vector<std::string>(4, "snore2.wav"));
}

TEST_F(StatusTickTest, TheStuckCommandIsFreedAgain) {
    Own().StuckUsed = 1;
    Tick();
    EXPECT_EQ(Own().StuckUsed, 0);
}

TEST_F(StatusTickTest, TheTalkStateEndsWhenTheRunningCounterWraps) {
    // From 11 the first tick leaves the talk active and the second ends it, clearing the counter
    // and the talk number together.
    NpcTalkTicks = 11;
    NpcTalkActive = true;
    NpcTalkNum = 12;
    Tick();
    EXPECT_TRUE(NpcTalkActive);
    Tick();
    EXPECT_FALSE(NpcTalkActive);
    EXPECT_EQ(NpcTalkNum, 0);
    EXPECT_EQ(NpcTalkTicks, 0);
}

TEST_F(StatusTickTest, TheSixHundredAndFirstTickEmptiesTheChatBoxes) {
    std::ofstream(folder_.Path() / "blank.rtf") << "{\\rtf1\\ansi{\\fonttbl{\\f0 Verdana;}}\\f0 }";
    // From 599 the next tick is the six hundredth and keeps the old line; the one after clears
    // both boxes. The notice is added after the clearing, so it is the only chat line left.
    ChatResetTicks = 599;
    AddChatText("old line", 7);
    AddFightText("old fight", 7);
    Tick();
    EXPECT_EQ(ChatLines().size(), 1u);
    Tick();
    EXPECT_EQ(ChatLines(), (std::vector<ChatLine>{{"Your chat has been reset.", 15}}));
    EXPECT_TRUE(FightLines().empty());
    EXPECT_EQ(ChatResetTicks, 0);
}

// The place windows are hidden, not unloaded, once the player stands off their kind of tile.
TEST_F(StatusTickTest, PlaceWindowsHideOffTheirTiles) {
    struct Case {
        std::uint8_t type;
        bool gamesStay;
        bool bankStays;
        bool questStays;
    } cases[] = {{kTileNone, false, false, false},
                 {kTileGamble, true, false, false},
                 {kTileBank, false, true, false},
                 {kTileQuests, false, false, true}};
    for (const Case& c : cases) {
        CurrentMap.Tile(10, 6).Type = c.type;
        std::vector<pf::Form*> windows = {&frmGamble(), &frmRocks(), &frmInvest(), &frmBank(),
                                          &frmQuest()};
        // Shown anew for every row, because the tick of the row before has hidden those that did
        // not belong to its tile.
        for (pf::Form* window : windows) window->Show();
        Tick();
        EXPECT_EQ(frmGamble().Visible(), c.gamesStay) << int{c.type};
        EXPECT_EQ(frmRocks().Visible(), c.gamesStay) << int{c.type};
        EXPECT_EQ(frmInvest().Visible(), c.gamesStay) << int{c.type};
        EXPECT_EQ(frmBank().Visible(), c.bankStays) << int{c.type};
        EXPECT_EQ(frmQuest().Visible(), c.questStays) << int{c.type};
        // The same windows, still loaded.
        EXPECT_EQ(&frmBank(), windows[3]);
    }
}

TEST_F(StatusTickTest, NothingHappensWhileTheGameWindowIsHidden) {
    frmVX().Hide();
    // Each value here is one that a running tick would act on: the count would bring the warning,
    // the stuck mark would be cleared and the caption would be replaced by the frame rate.
    AfkCount = 400;
    Own().StuckUsed = 1;
    frmVX().txtFPS.SetCaption("Loading.......");
    Tick();
    EXPECT_EQ(frmVX().txtFPS.Caption(), "Loading.......");
    EXPECT_EQ(Own().StuckUsed, 1);
    EXPECT_EQ(NpcTalkTicks, 0);
}

}  // namespace
