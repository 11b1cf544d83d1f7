// The game loop's pass, with the real game window and a live link: what it draws in which order,
// what it advances and clears, its error handling, and the teardown.
#include "engine/game_loop.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCursor>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <sstream>

#include "core/content.h"
#include "core/link.h"
#include "core/maps.h"
#include "core/players.h"
#include "editors/frm_editor.h"
#include "editors/map_editing.h"
#include "engine/chat_output.h"
#include "engine/map_drawing.h"
#include "engine/movement.h"
#include "engine/surfaces.h"
#include "engine/weather.h"
#include "frontend/frm_send_get_data.h"
#include "frontend/last_window.h"
#include "platform/msgbox.h"
#include "platform/program.h"
#include "support/link_fixture.h"
#include "support/message_boxes.h"
#include "support/play_sheets.h"
#include "support/pump.h"
#include "windows/frm_debug.h"
#include "windows/frm_options.h"
#include "windows/frm_vx.h"

using testsupport::kCloudColour;
using testsupport::kSnowColour;
using testsupport::SpellColour;
using testsupport::SpriteColour;
using testsupport::TileColour;

namespace {

// Laid in every cell by SetUp, so a pixel that nothing else covers shows this tile's colour.
constexpr int kGround = 2;

// Every test drives single passes by hand through one GameLoopState, which carries the loop's
// counters from pass to pass.
class GameLoopPassTest : public testsupport::LinkFixture {
protected:
    // The passes run on a clock that moves only as the test and the program's waits move it, so a
    // pass that takes long on a loaded machine never brings a tick or a deadline due early.
    testsupport::HeldClock clock_;
    // The sheets are written before InitDirectDraw, which needs them in the folder. The own player
    // stands at (1, 10), away from the cells most tests read, and the list of boxes is emptied
    // last so that only those of the test itself count.
    void SetUp() override {
        LinkFixture::SetUp();
        testsupport::WritePlaySheets(folder_.Path());
        InitDirectDraw();
        for (long y = 0; y < MapHeight; ++y)
            for (long x = 0; x < MapWidth; ++x) CurrentMap.Tile(x, y).Ground = kGround;
        OwnIndex = 1;
        PlacePlayer(1, 1, 10, 1);
        GameActive = 1;
        StartGameLoop(state_);
        boxes_.clear();
    }

    // Name and map are set along with the place, so the player belongs to map 1 like the own
    // player. Facing down without an offset, it shows cell 3 of its sprite.
    Player& PlacePlayer(long row, int x, int y, int sprite) {
        SetPlayerName(row, "Walker" + std::to_string(row));
        SetPlayerMap(row, 1);
        Player& player = Players(row);
        player.X = static_cast<std::uint8_t>(x);
        player.Y = static_cast<std::uint8_t>(y);
        player.Dir = kDirDown;
        player.Sprite = sprite;
        return player;
    }

    void Pass() { GameLoopPass(state_); }

    pf::Colour At(int x, int y) const { return testsupport::PixelAt(*BackBuffer(), x, y); }

    // The rectangle is cut to the play area, so callers may pass edges outside it; right and
    // bottom are exclusive.
    int Count(pf::Colour colour, int left, int top, int right, int bottom) const {
        int count = 0;
        for (int y = std::max(top, 0); y < std::min(bottom, 384); ++y)
            for (int x = std::max(left, 0); x < std::min(right, 704); ++x)
                count += At(x, y) == colour;
        return count;
    }

    // Never 0, the value AttackTimer holds when no attack is running, so a timer set from this
    // always counts as started.
    static std::int32_t Now() { return static_cast<std::int32_t>(std::max(pf::TickCount(), 1u)); }

    // Read in binary so that the \r\n pairs survive for comparison. A log that does not exist yet
    // reads as an empty string.
    std::string DebugLog() const {
        std::ifstream file(folder_.Path() / "debug.txt", std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(file), {});
    }

    GameLoopState state_;
    // A reference to the list shared by the test support, not a copy: it shows boxes as they are
    // raised, and outlasts a single test.
    std::vector<pf::MsgBoxCall>& boxes_ = testsupport::ShownBoxes();
};

std::size_t Occurrences(const std::string& text, const std::string& part) {
    std::size_t count = 0;
    for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1))
        ++count;
    return count;
}

}  // namespace

// Both starts use states of their own, leaving the fixture's state_ untouched. The procedure name
// set here is the one that the report of a failed step carries.
TEST_F(GameLoopPassTest, StartWritesItsLineToTheDebugWindowOnlyWhileItIsShown) {
    forms::frmDebug& debug = frmDebug();
    debug.txtDebug.SetText("");
    GameLoopState hidden;
    StartGameLoop(hidden);
    EXPECT_EQ(debug.txtDebug.Text(), "");
    debug.Show();
    GameLoopState shown;
    StartGameLoop(shown);
    EXPECT_EQ(debug.txtDebug.Text(), "[GAME LOOP] (Processing Game Loop Done)\r\n");
    EXPECT_EQ(CurrentProcName, "GameLoop");
}

TEST_F(GameLoopPassTest, PassShowsTheComposedPlayAreaInThePictureBox) {
    Pass();
    const QImage& shown = frmVX().picScreen.Picture();
    ASSERT_FALSE(shown.isNull());
    // The alpha bits are forced on, so only the colour channels decide whatever the picture's
    // format. The second read is the very last pixel and catches a picture copied short.
    EXPECT_EQ(shown.pixel(100, 100) | 0xff000000u, TileColour(kGround));
    EXPECT_EQ(shown.pixel(703, 383) | 0xff000000u, TileColour(kGround));
    EXPECT_TRUE(boxes_.empty());
}

// Each pair shares a cell and is read at one point that both cover, so the colour found there
// tells which was drawn later.
TEST_F(GameLoopPassTest, LayersInTheirOrder) {
    Items(3).Pic = 4;
    // Item below a player; player below a fringe; NPC below a player.
    MapItems(1) = MapItem{3, 1, 0, 2, 2};
    PlacePlayer(2, 2, 2, 1);
    PlacePlayer(3, 4, 4, 2);
    CurrentMap.Tile(4, 4).Fringe = 5;
    Npcs(9).Sprite = 6;
    MapNpcs(1).NpcNum = 9;
    MapNpcs(1).X = 8;
    MapNpcs(1).Y = 8;
    MapNpcs(1).Dir = kDirDown;
    PlacePlayer(4, 8, 8, 3);
    Pass();
    EXPECT_EQ(At(2 * 32 + 16, 2 * 32 + 16), SpriteColour(1, 3));
    EXPECT_EQ(At(4 * 32 + 16, 4 * 32 + 16), TileColour(5));
    EXPECT_EQ(At(8 * 32 + 16, 8 * 32 + 16), SpriteColour(3, 3));
}

// The NPC in row 4 has its upper half at 4 * 32 - 4 - 32 = 92 to 123, exactly the rows of the
// player in row 3. At y 100 the NPC's colour can win only through the second drawing, after the
// players.
TEST_F(GameLoopPassTest, TallNpcIsDrawnAgainOverThePlayers) {
    Npcs(750).Sprite = 4;
    MapNpcs(1).NpcNum = 750;
    MapNpcs(1).X = 5;
    MapNpcs(1).Y = 4;
    MapNpcs(1).Dir = kDirDown;
    PlacePlayer(2, 5, 3, 1);
    Pass();
    EXPECT_EQ(At(5 * 32 + 16, 100), SpriteColour(4, 3));
}

// A pass brings a walker 4 pixels nearer, 32 to 28, and its Moving stays set. The runner covers
// its last 8 in one pass, and reaching 0 also clears Moving. Facing right the offset is negative
// and rises instead, -32 to -28.
TEST_F(GameLoopPassTest, WalkingOffsetsMoveTowardTheCell) {
    Player& walker = PlacePlayer(2, 5, 5, 1);
    walker.Dir = kDirUp;
    walker.Moving = 1;
    walker.YOffset = 32;
    Player& runner = PlacePlayer(3, 7, 5, 1);
    runner.Dir = kDirLeft;
    runner.Moving = 2;
    runner.XOffset = 8;
    CurrentMap.Npc(2) = 9;
    MapNpcs(2).NpcNum = 9;
    MapNpcs(2).Dir = kDirRight;
    MapNpcs(2).Moving = 1;
    MapNpcs(2).XOffset = -32;
    Pass();
    EXPECT_EQ(walker.YOffset, 28);
    EXPECT_EQ(walker.Moving, 1);
    EXPECT_EQ(runner.XOffset, 0);
    EXPECT_EQ(runner.Moving, 0);
    EXPECT_EQ(MapNpcs(2).XOffset, -28);
}

// The shade is stored in the map's own Fringe2 layer after the map has been drawn, which is why
// the first pass still shows the ground. The corner cells (0, 0) and (21, 11) prove that the whole
// map is written.
TEST_F(GameLoopPassTest, NightShadeIsWrittenIntoEveryCellAndShownFromTheNextPass) {
    frmOptions().chkOption8.SetValue(1);
    CurrentMap.Moral = kMoralNone;
    SetGameTime(1);
    Pass();
    EXPECT_EQ(CurrentMap.Tile(0, 0).Fringe2, 7);
    EXPECT_EQ(CurrentMap.Tile(21, 11).Fringe2, 7);
    EXPECT_EQ(At(100, 100), TileColour(kGround));
    Pass();
    EXPECT_EQ(At(100, 100), TileColour(7));

    // Switching the option off is not enough by itself: the next pass has to write 0 back into the
    // cells.
    frmOptions().chkOption8.SetValue(0);
    Pass();
    EXPECT_EQ(CurrentMap.Tile(3, 3).Fringe2, 0);
}

// The limit lies between 66 and 67: marks up to 66 go at the tick, while 67 and 68 stay. The same
// tick also changes the animation frame.
TEST_F(GameLoopPassTest, ShortMarksClearAtTheAnimationTickAndOthersStay) {
    CurrentMap.Tile(3, 3).Mask2 = 36;
    CurrentMap.Tile(4, 3).Mask2 = 66;
    CurrentMap.Tile(5, 3).Mask2 = 67;
    CurrentMap.Tile(6, 3).Mask2 = 68;
    // A tick stamped just now is not due yet, while one 400 ms old is; since the clock is held, a
    // slow machine cannot turn the first into the second.
    TileAnimTick = Now();
    Pass();
    EXPECT_EQ(CurrentMap.Tile(3, 3).Mask2, 36) << "kept until the animation tick";
    TileAnimTick = Now() - 400;
    const std::uint8_t frame = TileAnimFrame;
    Pass();
    EXPECT_EQ(CurrentMap.Tile(3, 3).Mask2, 0);
    EXPECT_EQ(CurrentMap.Tile(4, 3).Mask2, 0);
    EXPECT_EQ(CurrentMap.Tile(5, 3).Mask2, 67);
    EXPECT_EQ(CurrentMap.Tile(6, 3).Mask2, 68);
    EXPECT_NE(TileAnimFrame, frame);
}

TEST_F(GameLoopPassTest, SwimmingShowsOnlyTheTopHalfAndEndsOffAScriptedCell) {
    Players(1).X = 5;
    Players(1).Y = 5;
    Swimming = true;
    Players(1).Lightning = -1;
    // Keeps the tick from falling due in this pass. The cell is not scripted yet, so a due tick
    // would end the swimming.
    TileAnimTick = Now();
    Pass();
    EXPECT_EQ(At(5 * 32 + 5, 5 * 32 - 4 + 10), SpriteColour(1, 3));
    EXPECT_EQ(At(5 * 32 + 5, 5 * 32 - 4 + 20), TileColour(kGround));

    CurrentMap.Tile(5, 5).Type = kTileScripted;
    // Set back again before each later pass, because a pass whose tick is due renews the stamp.
    TileAnimTick = Now() - 400;
    Pass();
    EXPECT_TRUE(Swimming);
    EXPECT_EQ(Players(1).Lightning, -1);

    // Off a scripted cell the tick ends the swimming and also sets Lightning back from -1 to 0;
    // the two go together.
    CurrentMap.Tile(5, 5).Type = 0;
    TileAnimTick = Now() - 400;
    Pass();
    EXPECT_FALSE(Swimming);
    EXPECT_EQ(Players(1).Lightning, 0);
}

// Weather and clouds share one condition, the open map. The shade belongs to the combat map alone,
// so the inside map shows none of the three.
TEST_F(GameLoopPassTest, SkyByTheKindOfMap) {
    struct Case {
        std::uint8_t moral;
        bool sky;
        bool shade;
    };
    const Case cases[] = {
        {kMoralNone, true, false}, {kMoralInside, false, false}, {kMoralCombat, false, true}};
    frmOptions().optClouds.SetValue(true);
    for (const Case& c : cases) {
        CurrentMap.Moral = c.moral;
        WeatherKind = 3;
        WeatherDropCount = 0;
        // The flake and the clouds are put back for each case, as the pass before may have moved
        // them.
        WeatherParticles(1) = WeatherParticle{100, 100, 30};
        CloudX = 0;
        CloudY = 0;
        Pass();
        EXPECT_EQ(Count(kSnowColour, 0, 0, 704, 384) > 0, c.sky) << int(c.moral);
        EXPECT_EQ(Count(kCloudColour, 0, 0, 704, 384) > 0, c.sky) << int(c.moral);
        EXPECT_EQ(At(300, 300) == SpellColour(2, 0), c.shade) << int(c.moral);
    }
}

// An error in one step is reported and the pass goes on with the next step. The steps after the
// weather are therefore set up to leave visible traces: clouds, the picture and a due animation
// tick.
TEST_F(GameLoopPassTest, FailedStepIsReportedOnceAndTheRestOfThePassRuns) {
    // Announced for two boxes because the test runs two passes, each of which meets the same drop.
    testsupport::ExpectBoxWhere(
        "the game loop's report of the overflow, once a pass",
        [](const pf::MsgBoxCall& call) {
            return call.title == "Error in Program Execution" &&
                   call.text.find("\r\nProcedure: GameLoop\r\nError Number: 6\r\n") !=
                       std::string::npos;
        },
        pf::Answer::Ok, 2);
    frmOptions().optClouds.SetValue(true);
    CurrentMap.Moral = kMoralNone;
    // A drop about to leave the 16-bit range: storing its next place overflows.
    WeatherKind = 1;
    WeatherDropCount = 1;
    // 32765 is only 2 below 32767, the highest 16-bit value, so the next step down cannot be
    // stored.
    WeatherParticles(1) = WeatherParticle{32765, 10, 30};
    CloudX = 0;
    CloudY = 0;
    TileAnimTick = Now() - 400;
    // Taken before the pass: the stamp was 400 ms older than this, so a stamp at or after it must
    // have been written by the pass.
    const auto passStart = Now();
    Pass();

    ASSERT_EQ(boxes_.size(), 1u);
    EXPECT_EQ(boxes_[0].title, "Error in Program Execution");
    EXPECT_EQ(boxes_[0].icon, pf::Icon::Exclamation);
    EXPECT_EQ(
        boxes_[0].text.rfind("Error in execution.  Please report the following information", 0),
        0u);
    EXPECT_NE(boxes_[0].text.find("\r\nProcedure: GameLoop\r\nError Number: 6\r\n"
                                  "Error Description: Overflow"),
              std::string::npos);
    // The file has its own layout, with a space on either side of each line break that the box
    // does not have, so the two texts are matched separately.
    std::string log = DebugLog();
    EXPECT_EQ(Occurrences(log, "Error in execution."), 1u);
    EXPECT_NE(log.find(" Procedure: GameLoop \r\n Error Number: 6 \r\n"), std::string::npos);
    // What follows the failed step still ran: the clouds, the picture, the animation tick.
    EXPECT_GT(Count(kCloudColour, 0, 0, 704, 384), 0);
    EXPECT_FALSE(frmVX().picScreen.Picture().isNull());
    EXPECT_GE(TileAnimTick, passStart);

    // Each pass meets it again: one line and one box a pass.
    Pass();
    // The totals are cumulative: two boxes and two log entries after two passes mean exactly one
    // of each for the second.
    EXPECT_EQ(boxes_.size(), 2u);
    EXPECT_EQ(Occurrences(DebugLog(), "Error in execution."), 2u);
}

// A lost link does not cut the pass short. The picture is still shown, and only GameActive at 0
// tells the loop not to start another.
TEST_F(GameLoopPassTest, LinkDownEndsThePlayAfterThePassIsComplete) {
    Disconnect();
    Pass();
    EXPECT_EQ(GameActive, 0);
    EXPECT_FALSE(frmVX().picScreen.Picture().isNull());
}

// On the held clock, drawing takes no time, so the 32 ms can only come from the pass's own wait.
TEST_F(GameLoopPassTest, PassLastsAtLeastItsThirtyTwoMilliseconds) {
    std::uint32_t start = pf::TickCount();
    Pass();
    EXPECT_GE(pf::TicksBetween(start, pf::TickCount()), 32u);
}

// With 1001 ms gone the full second is over: the 7 frames become the shown rate and the count
// starts again at 0. The next pass is the first one counted.
TEST_F(GameLoopPassTest, FramesAreCountedOverEachFullSecond) {
    state_.frameTick = pf::TickCount() - 1001;
    state_.frameCounter = 7;
    Pass();
    EXPECT_EQ(FramesPerSecond, 7);
    EXPECT_EQ(state_.frameCounter, 0) << "the pass that resets the count is not counted";
    Pass();
    EXPECT_EQ(state_.frameCounter, 1);
}

// Restoring replaces the surface, so a pointer taken from BackBuffer() must not be kept across a
// pass. The ground colour shows that the tile sheet was filled again too, not just created.
TEST_F(GameLoopPassTest, LostSurfacesAreRestoredAndTheSheetsReloaded) {
    const pf::Surface* before = BackBuffer();
    DirectDrawObject->SimulateLoss();
    Pass();
    EXPECT_FALSE(SurfacesLost());
    EXPECT_NE(BackBuffer(), before);
    EXPECT_EQ(At(100, 100), TileColour(kGround));
}

// A flag stays only while its key is really down. Key 17, Control, is held and keeps its flag;
// nothing holds the up key, so DirUpHeld is cleared.
TEST_F(GameLoopPassTest, ReleasedKeysClearTheirFlags) {
    DirUpHeld = true;
    ControlHeld = true;
    pf::SetKeyHeld(17, true);
    Pass();
    EXPECT_FALSE(DirUpHeld);
    EXPECT_TRUE(ControlHeld);
    // Let go again, so that the held key does not reach into a later test.
    pf::SetKeyHeld(17, false);
}

TEST_F(GameLoopPassTest, EffectFlagsEndWithTheirTime) {
    Player& player = PlacePlayer(2, 5, 5, 1);
    player.LevelUp = -1;
    player.Casting = 1;
    player.LastCastSpell = 3;
    // 1500 ms back, so the time of the cast is already over when the pass runs and one pass is
    // enough to clear the flag.
    player.AttackTimer = Now() - 1500;
    frmOptions().chkOption1.SetValue(1);
    Pass();
    EXPECT_EQ(player.LevelUp, 0);
    EXPECT_EQ(player.Casting, 0);
}

// Access 3 gives the name console colour 10, which sets it apart from the ground and the sprite.
// The same rectangle is counted with the option off and then on.
TEST_F(GameLoopPassTest, LabelsFollowTheirOptions) {
    PlacePlayer(2, 8, 6, 1);
    Players(2).Access = 3;
    frmOptions().chkOption1.SetValue(0);
    Pass();
    const int top = 6 * 32 - 24;
    EXPECT_EQ(Count(ConsoleColour(10).rgb(), 8 * 32 - 20, top, 8 * 32 + 52, top + 20), 0);
    frmOptions().chkOption1.SetValue(1);
    Pass();
    EXPECT_GT(Count(ConsoleColour(10).rgb(), 8 * 32 - 30, top, 8 * 32 + 62, top + 20), 5);
}

TEST_F(GameLoopPassTest, NpcAndItemNamesOnlyUnderTheMouse) {
    frmOptions().chkOption2.SetValue(1);
    Npcs(9).Name = rt::FixedText("Wolf", kNameLength);
    MapNpcs(1).NpcNum = 9;
    MapNpcs(1).X = 10;
    MapNpcs(1).Y = 6;
    const pf::Colour white = pf::Rgb(255, 255, 255);
    const int nameTop = 6 * 32 - 32;
    // Parks the mouse over tile (0, 0), far from the NPC, so the option alone must not bring up
    // the name.
    QCursor::setPos(frmVX().picScreen.mapToGlobal(QPoint(2, 2)));
    Pass();
    EXPECT_EQ(Count(white, 10 * 32 - 20, nameTop, 10 * 32 + 52, nameTop + 20), 0);
    QPoint over = frmVX().picScreen.mapToGlobal(QPoint(10 * 32 + 10, 6 * 32 + 10));
    QCursor::setPos(over);
    // Some platforms ignore a request to move the cursor. Reading the place back tells this apart
    // from a missing name, and the rest is skipped instead of failing.
    if (QCursor::pos() != over) GTEST_SKIP() << "this platform does not move the cursor";
    Pass();
    EXPECT_GT(Count(white, 10 * 32 - 20, nameTop, 10 * 32 + 52, nameTop + 20), 5);

    const pf::Colour yellow = pf::Rgb(255, 255, 0);
    Items(4).Name = rt::FixedText("Key", kNameLength);
    // The last two numbers are the tile, (14, 6); the first is the item whose name is expected in
    // yellow.
    MapItems(1) = MapItem{4, 1, 0, 14, 6};
    EXPECT_EQ(Count(yellow, 14 * 32 - 10, 6 * 32 - 8, 14 * 32 + 42, 6 * 32 + 10), 0);
    QCursor::setPos(frmVX().picScreen.mapToGlobal(QPoint(14 * 32 + 10, 6 * 32 + 10)));
    Pass();
    EXPECT_GT(Count(yellow, 14 * 32 - 10, 6 * 32 - 8, 14 * 32 + 42, 6 * 32 + 10), 5);
}

// The blocked cell's letter stays within its own 32 pixels. The scripted cell shows a whole word
// chosen by Data1, wider than a tile, so it is counted up to the right edge.
TEST_F(GameLoopPassTest, AttributeLettersWhileTheMapEditorIsOpen) {
    CurrentMap.Tile(3, 3).Type = kTileBlocked;
    CurrentMap.Tile(6, 3).Type = kTileScripted;
    CurrentMap.Tile(6, 3).Data1 = 5;
    Pass();
    EXPECT_EQ(Count(ConsoleColour(12).rgb(), 96, 96, 128, 128), 0);
    MapEditing = true;
    Pass();
    EXPECT_GT(Count(ConsoleColour(12).rgb(), 96, 96, 128, 128), 5);
    EXPECT_GT(Count(ConsoleColour(10).rgb(), 6 * 32, 96, 704, 128), 10) << "ScWaterSwim";
}

TEST_F(GameLoopPassTest, PassKeepsTheAdminPanelInBeingHidden) {
    // Asked before frmEditor() is first called, so that the call itself cannot be what loaded the
    // form.
    EXPECT_FALSE(pf::IsLoaded<forms::frmEditor>());
    Pass();
    ASSERT_TRUE(pf::IsLoaded<forms::frmEditor>());
    EXPECT_FALSE(frmEditor().Visible());
}

// No pass is run here: the panel must be visible as soon as ShowAdminPanel returns.
TEST_F(GameLoopPassTest, AdminPanelIsShownWithoutWaiting) {
    ShowAdminPanel();
    EXPECT_TRUE(frmEditor().Visible());
    EXPECT_EQ(frmEditor().txtReason.Text(), "Reason");
}

// The handler that begins play never returns, so the last window hidden in its handling is
// judged at the pass's wait, which stands for the event loop from then on.
TEST_F(GameLoopPassTest, TheLastWindowHiddenInPlayIsJudgedAtThePassesWait) {
    // With all other windows hidden, frmVX is the only one left and hiding it leaves none.
    for (QWidget* window : QApplication::topLevelWidgets()) window->hide();
    frmVX().Show();
    int ends = 0;
    // Counts the endings instead of ending the program, so the test can go on and check that there
    // was just one.
    LastWindowWatch watch([&ends] { ++ends; });
    // The hiding happens inside an event's handling, as in play. The count must be 1 before the
    // handler returns, and still 1 afterwards: leaving the event must not judge the same hiding
    // twice.
    pf::RunEvent([&] {
        frmVX().Hide();
        Pass();
        EXPECT_EQ(ends, 1) << "not judged within the pass";
    });
    EXPECT_EQ(ends, 1);
}

// The exit check runs GameLoop in a child process, so its end does not take the test program
// along. The link is dropped beforehand, and the child starts from that state.
TEST_F(GameLoopPassTest, ADroppedLinkIsToldInABoxBeforeTheProgramEnds) {
    Disconnect();
    EXPECT_EXIT(
        {
            // Printed as the box is shown: the game has not been torn down yet.
            pf::SetMsgBoxResponder([](const pf::MsgBoxCall& box) {
                // Written to stderr, the stream the exit check matches against. masked=0 means the
                // back buffer still existed while the box was up, so the box came before the
                // teardown.
                std::fprintf(stderr, "box=[%s|%s|%d] masked=%d\n", box.text.c_str(),
                             box.title.c_str(), static_cast<int>(box.icon),
                             BackBuffer() == nullptr);
                return pf::Answer::Ok;
            });
            GameLoop();
        },
        ::testing::ExitedWithCode(0),
        "box=\\[The connection to the server was lost.\\|Brindlewood\\|3\\] masked=0");
}

// Two timers are switched on first, so that finding them off at the end proves the teardown
// stopped them.
TEST_F(GameLoopPassTest, LeavingTheLoopTearsTheGameDownAndEndsTheProgram) {
    Disconnect();
    frmVX().GameData.SetEnabled(true);
    frmVX().tmrSleep.SetEnabled(true);
    EXPECT_EXIT(
        {
            pf::AtProgramEnd([] {
                // Printed by a handler that runs as the program ends, when the teardown is
                // complete: the game window hidden, the progress window shown with its caption,
                // the timers off and the surfaces gone.
                std::fprintf(stderr, "vx=%d progress=%d caption=[%s] timers=%d%d%d surfaces=%d\n",
                             frmVX().Visible(), frmSendGetData().Visible(),
                             frmSendGetData().Caption().c_str(), frmVX().GameData.Enabled(),
                             frmVX().tmrSleep.Enabled(), frmVX().VisInvTimer.Enabled(),
                             BackBuffer() != nullptr);
            });
            GameLoop();
        },
        ::testing::ExitedWithCode(0),
        "vx=0 progress=1 caption=\\[Destroying game data...- Brindlewood\\] timers=000 "
        "surfaces=0");
    // Checked in the parent process: the child's memory is gone, but the files it wrote remain. A
    // plain bitmap begins with the letter B, so another first byte shows that the sheet was
    // changed back.
    for (const char* sheet :
         {"sprites.bmp", "tiles.bmp", "items.bmp", "Spells.bmp", "Weather.bmp"}) {
        std::ifstream file(folder_.Path() / "graphics" / sheet, std::ios::binary);
        EXPECT_EQ(file.get(), 0xA7) << sheet << " is masked again";
    }
}
