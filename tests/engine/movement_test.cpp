// Steps, attacks and held keys, driven by keys on the real game window and the game loop's passes,
// checked on the wire and in the records.
#include "engine/movement.h"

#include <gtest/gtest.h>

#include <QApplication>

#include "core/content.h"
#include "core/maps.h"
#include "core/players.h"
#include "engine/play_clock.h"
#include "platform/control.h"
#include "support/play_fixture.h"
#include "support/pump.h"
#include "windows/frm_vx.h"

using testsupport::ChatLine;
using testsupport::Wire;

namespace {

// Keys go in through KeyDown and KeyUp, Pass lets the program act on them, and the results are
// read from the own player's row, the held-key flags, the chat lines and the packets in Sent. The
// player starts on map 1 at cell (10, 6), so most tests prepare cell (11, 6) and press the right
// arrow. Timers are tested by setting a stored stamp back rather than by waiting.
class MovementTest : public testsupport::PlayFixture {
protected:
    // The passes run on a clock that moves only as the test and the program's waits move it, so a
    // pass that takes long on a loaded machine never lets a hold or a delay run out early.
    testsupport::HeldClock clock_;
    // Passes until the own player stands still again, at most `limit` of them; how many it took.
    int WalkToRest(int limit = 20) {
        // The pass that started the step is not counted, so callers that want the whole length add
        // 1. A walk that does not end within the limit gives -1, which no expected count matches.
        for (int n = 1; n <= limit; ++n) {
            Pass();
            if (Own().Moving == 0) return n;
        }
        return -1;
    }

    // Directions on the wire are 0 up, 1 down, 2 left and 3 right. The second number is 1 for a
    // walk and 2 for a run.
    static std::string Move(int dir, int moving) {
        return Wire("playermove", {std::to_string(dir), std::to_string(moving)});
    }
    // Goes out when the player turns without stepping, or ahead of the step when an NPC is met.
    static std::string Turn(int dir) { return Wire("playerdir", {std::to_string(dir)}); }
};

TEST_F(MovementTest, HeldArrowStepsAndWalksTheOffsetsIntoTheNewCell) {
    KeyDown(Qt::Key_Up);
    Pass();
    EXPECT_EQ(Own().Y, 5);
    EXPECT_EQ(Own().Dir, kDirUp);
    EXPECT_EQ(Own().Moving, 1);
    // The step starts a tile back and the same pass walks the first 4 pixels.
    EXPECT_EQ(Own().YOffset, 28);
    // 28 pixels at 4 a pass leave 7 passes, 8 with the one that started the step.
    EXPECT_EQ(WalkToRest(), 7);
    EXPECT_EQ(Own().YOffset, 0);
    EXPECT_EQ(Sent(1), std::vector<std::string>{Move(0, 1)});

    // Still held: the next step follows without a pause.
    Pass();
    EXPECT_EQ(Own().Y, 4);
    // Letting go in the middle of a step does not cut it short. The extra pass after the walk
    // shows that no third step begins.
    KeyUp(Qt::Key_Up);
    WalkToRest();
    Pass();
    EXPECT_EQ(Own().Y, 4);
    EXPECT_EQ(Sent(2), (std::vector<std::string>{Move(0, 1), Move(0, 1)}));
}

// GameLoopPass is called directly here. The arrow is released after the first pass, and the
// remaining seven still carry the player through all 32 pixels, 4 at a time.
TEST_F(MovementTest, ThePacedLoopWalksOneTileInEightPasses) {
    KeyDown(Qt::Key_Down);
    GameLoopPass(state_);
    KeyUp(Qt::Key_Down);
    for (int pass = 2; pass <= 8; ++pass) GameLoopPass(state_);
    EXPECT_EQ(Own().Y, 7);
    EXPECT_EQ(Own().YOffset, 0);
    EXPECT_EQ(Own().Moving, 0);
    EXPECT_FALSE(DirDownHeld);
    EXPECT_EQ(Sent(1), std::vector<std::string>{Move(1, 1)});
}

// A run covers the tile in 4 passes, 8 pixels each, and a walk in 8. One point of SP is not enough
// to run: 2 runs, 1 walks.
TEST_F(MovementTest, ShiftRunsWhileThereIsStaminaAndWalksWithout) {
    struct Case {
        int sp;
        int moving;
        int frames;
    } cases[] = {{2, 2, 4}, {1, 1, 8}};
    for (const Case& c : cases) {
        Own().SP = c.sp;
        // Shift goes down before the arrow so that the pass which starts the step already sees it.
        KeyDown(Qt::Key_Shift);
        KeyDown(Qt::Key_Right);
        Pass();
        EXPECT_EQ(Own().Moving, c.moving) << "SP " << c.sp;
        EXPECT_EQ(WalkToRest() + 1, c.frames) << "SP " << c.sp;
        // Both keys are released so that the next row starts with nothing held. The player is not
        // put back, so the second step goes from column 11 to 12.
        KeyUp(Qt::Key_Right);
        KeyUp(Qt::Key_Shift);
    }
    EXPECT_EQ(Sent(2), (std::vector<std::string>{Move(3, 2), Move(3, 1)}));
}

// One direction is held at a time and the newest press wins. The late key-up of the older arrow
// must not clear the newer one, or the player would stop with a key still down.
TEST_F(MovementTest, ANewArrowReplacesTheHeldOneAndItsReleaseChangesNothing) {
    KeyDown(Qt::Key_Up);
    KeyDown(Qt::Key_Left);
    EXPECT_FALSE(DirUpHeld);
    EXPECT_TRUE(DirLeftHeld);
    KeyUp(Qt::Key_Up);
    EXPECT_TRUE(DirLeftHeld);
    Pass();
    EXPECT_EQ(Own().X, 9);
}

// What stands on the tile to the right of the player, and whether the step starts.
struct WayCase {
    const char* name;
    std::uint8_t type;
    // Matters for a destroyable tile: 5 still blocks, 0 lets the step through.
    std::int32_t data3;
    bool doorOpen;
    bool player;
    // 0 places no NPC. Of the numbers tried, 500 and 744 can be walked over, while 12 and 900
    // block.
    std::int16_t npc;
    bool steps;
};

// GoogleTest finds this overload by argument lookup and prints a failing row by its name instead
// of its raw bytes.
void PrintTo(const WayCase& c, std::ostream* os) {
    *os << c.name;
}

// Joins the movement fixture with the parameter interface, so one test body runs once for each row
// and can still use keys, passes and packets.
class WayTest : public MovementTest, public ::testing::WithParamInterface<WayCase> {};

TEST_P(WayTest, TheTileAheadDecidesWhetherTheStepStarts) {
    const WayCase& c = GetParam();
    // The cell directly to the right of the starting cell, so a single pass decides the case.
    Tile& ahead = CurrentMap.Tile(11, 6);
    ahead.Type = c.type;
    ahead.Data3 = c.data3;
    // The open flag lives in OpenDoors, apart from the tile, so a key tile needs both to be
    // passable.
    if (c.doorOpen) OpenDoors(11, 6) = 1;
    if (c.player) PlacePlayer(5, 11, 6);
    if (c.npc != 0) {
        MapNpcs(3).NpcNum = c.npc;
        MapNpcs(3).X = 11;
        MapNpcs(3).Y = 6;
    }
    KeyDown(Qt::Key_Right);
    Pass();
    EXPECT_EQ(Own().Dir, kDirRight);
    if (c.steps) {
        EXPECT_EQ(Own().X, 11);
        // Meeting an NPC turns the player first, even one that can be walked over.
        std::vector<std::string> expected = {Move(3, 1)};
        if (c.npc != 0) expected.insert(expected.begin(), Turn(3));
        EXPECT_EQ(Sent(expected.size()), expected);
    } else {
        EXPECT_EQ(Own().X, 10);
        EXPECT_EQ(Own().Moving, 0);
        // A blocked step turns the player; facing that way already, it sends nothing more.
        EXPECT_EQ(Sent(1), std::vector<std::string>{Turn(3)});
        // The key is still down, so this pass tries the blocked step again. A turn sent on each
        // try would show up here as a second packet.
        Pass();
        EXPECT_EQ(Sent(1), std::vector<std::string>{Turn(3)});
    }
}

// The last argument builds each test's name from the row, so row names must be unique and made of
// letters and digits, as GoogleTest requires.
INSTANTIATE_TEST_SUITE_P(
    Ways, WayTest,
    ::testing::Values(WayCase{"Open", 0, 0, false, false, 0, true},
                      WayCase{"Blocked", kTileBlocked, 0, false, false, 0, false},
                      WayCase{"StandingDestroyable", kTileDestroy, 5, false, false, 0, false},
                      // A destroyed tile lets the step through even onto another player.
                      WayCase{"DestroyedWithPlayer", kTileDestroy, 0, false, true, 0, true},
                      WayCase{"ClosedKeyDoor", kTileKey, 0, false, false, 0, false},
                      WayCase{"OpenKeyDoor", kTileKey, 0, true, false, 0, true},
                      WayCase{"OtherPlayer", 0, 0, false, true, 0, false},
                      WayCase{"LivingNpc", 0, 0, false, false, 12, false},
                      WayCase{"Corpse500", 0, 0, false, false, 500, true},
                      WayCase{"Corpse744", 0, 0, false, false, 744, true},
                      // A number the NPC table does not hold still stands in the way.
                      WayCase{"NpcOutsideTheTable", 0, 0, false, false, 900, false}),
    [](const ::testing::TestParamInfo<WayCase>& info) { return info.param.name; });

TEST_F(MovementTest, APlayerOnAnotherMapIsNoObstacle) {
    // The same player in the same cell blocks the way in the OtherPlayer row. The map number is
    // what makes the difference here.
    PlacePlayer(5, 11, 6).Map = 2;
    KeyDown(Qt::Key_Right);
    Pass();
    EXPECT_EQ(Own().X, 11);
}

// Two NPCs share cell (11, 6): a corpse in slot 2 and a living one in slot 5. Going right, slot 5
// has the last word and the step is refused. Going up into the same cell, slot 2 settles it and
// the step starts.
TEST_F(MovementTest, OnACorpseAndALivingNpcTheLaterSlotDecidesOnlyStepsToTheRight) {
    for (long slot : {2L, 5L}) {
        MapNpcs(slot).X = 11;
        MapNpcs(slot).Y = 6;
    }
    MapNpcs(2).NpcNum = 500;
    MapNpcs(5).NpcNum = 12;
    KeyDown(Qt::Key_Right);
    Pass();
    EXPECT_EQ(Own().X, 10);
    // Every NPC met turns the player again when the old direction differed.
    EXPECT_EQ(Sent(2), (std::vector<std::string>{Turn(3), Turn(3)}));
    KeyUp(Qt::Key_Right);

    // From below, the corpse in the first slot decides.
    Own().X = 11;
    Own().Y = 7;
    Own().Dir = kDirDown;
    KeyDown(Qt::Key_Up);
    Pass();
    EXPECT_EQ(Own().Y, 6);
}

// NpcTalkActive keeps the line from being repeated on each pass while the arrow is held against
// the NPC. Clearing it stands for the end of the talk, after which the next pass speaks again and
// makes a second chat line.
TEST_F(MovementTest, ANpcWithAQuestLineSpeaksOnceUntilTheTalkEnds) {
    Npcs(12).Name = rt::FixedText("Old Tom", 20);
    // The two leading blanks do not appear in the expected chat line, so the text is trimmed
    // before it is shown.
    Npcs(12).QuestSay = rt::FixedText("  Bring me a fish.", 250);
    MapNpcs(1).NpcNum = 12;
    MapNpcs(1).X = 11;
    MapNpcs(1).Y = 6;
    KeyDown(Qt::Key_Right);
    Pass();
    Pass();
    EXPECT_TRUE(NpcTalkActive);
    EXPECT_EQ(NpcTalkNum, 12);
    const std::vector<ChatLine> said = {{"Old Tom says, 'Bring me a fish.'", 14}};
    EXPECT_EQ(ChatLines(), said);
    NpcTalkActive = false;
    Pass();
    EXPECT_EQ(ChatLines().size(), 2u);
}

// The sign's number comes from Data3 and the script's from Data1. In the packet list each report
// stands directly before the move onto its tile, and the server would see another order if the
// step went first.
TEST_F(MovementTest, SignAndScriptedTilesAreReportedBeforeTheStep) {
    CurrentMap.Tile(11, 6).Type = kTileSign;
    CurrentMap.Tile(11, 6).Data3 = 4;
    CurrentMap.Tile(12, 6).Type = kTileScripted;
    CurrentMap.Tile(12, 6).Data1 = 9;
    KeyDown(Qt::Key_Right);
    Pass();
    EXPECT_EQ(ChatLines(), (std::vector<ChatLine>{{"You have read the sign.", 11}}));
    // The second tile is not tried until the walk onto the sign has ended, so the walk is finished
    // before the next pass.
    WalkToRest();
    Pass();
    EXPECT_EQ(Sent(4), (std::vector<std::string>{Wire("PLAYERSIGN", {"4"}), Move(3, 1),
                                                 Wire("REQUESTTILE", {"9"}), Move(3, 1)}));
}

TEST_F(MovementTest, AWarpBelowTheOwnLevelAwaitsTheNewMap) {
    // The own level is 10. A minimum of 9 lies below it and the map is awaited, while a minimum
    // equal to the level does not count as below.
    struct Case {
        std::int32_t minimum;
        bool awaits;
    } cases[] = {{9, true}, {10, false}};
    for (const Case& c : cases) {
        // Keys are ignored while a map is awaited, so the flag from the previous row must go
        // before the next key press. The column is set back so that the warp is again the tile
        // ahead.
        AwaitingMap = false;
        Own().X = 10;
        CurrentMap.Tile(11, 6).Type = kTileWarp;
        CurrentMap.Tile(11, 6).Data4 = c.minimum;
        KeyDown(Qt::Key_Right);
        Pass();
        KeyUp(Qt::Key_Right);
        EXPECT_EQ(AwaitingMap, c.awaits) << "minimum level " << c.minimum;
        WalkToRest();
    }
}

// With no neighbour above, the step off the map is dropped: the player faces up, stays in row 0
// and sends no packet at all.
TEST_F(MovementTest, AnEdgeWithoutANeighbourOnlyTurnsThePlayer) {
    Own().Y = 0;
    KeyDown(Qt::Key_Up);
    Pass();
    EXPECT_EQ(Own().Dir, kDirUp);
    EXPECT_EQ(Own().Y, 0);
    EXPECT_FALSE(AwaitingMap);
    EXPECT_TRUE(Sent().empty());
}

TEST_F(MovementTest, AnEdgeWithANeighbourAsksForItAndIgnoresKeysUntilItArrives) {
    struct Case {
        Qt::Key key;
        int x;
        int y;
        // A pointer to the map's field for this side, so one loop body can link a neighbour on any
        // of the four sides.
        std::int16_t Map::*side;
        int dir;
    } cases[] = {{Qt::Key_Up, 4, 0, &Map::Up, 0},
                 {Qt::Key_Down, 4, 11, &Map::Down, 1},
                 {Qt::Key_Left, 0, 4, &Map::Left, 2},
                 {Qt::Key_Right, 21, 4, &Map::Right, 3}};
    std::vector<std::string> expected;
    for (const Case& c : cases) {
        AwaitingMap = false;
        Own().X = static_cast<std::uint8_t>(c.x);
        Own().Y = static_cast<std::uint8_t>(c.y);
        CurrentMap.*c.side = 7;
        // Opened on purpose, since asking for the next map has to close the shop panel.
        frmVX().ShopPicture.SetVisible(true);
        KeyDown(c.key);
        Pass();
        EXPECT_TRUE(AwaitingMap) << c.dir;
        EXPECT_FALSE(frmVX().ShopPicture.VisibleFlag()) << c.dir;
        expected.push_back(Wire("requestnewmap", {std::to_string(c.dir)}));

        // Until the map is complete no key counts and no step starts; the pass lets go of the
        // released arrow, whose key-up was ignored.
        KeyUp(c.key);
        Pass();
        KeyDown(Qt::Key_Control);
        KeyDown(Qt::Key_Left);
        EXPECT_FALSE(DirLeftHeld);
        EXPECT_FALSE(ControlHeld);
        Pass();
        EXPECT_EQ(Own().X, c.x);
        EXPECT_EQ(Own().Y, c.y);
        KeyUp(Qt::Key_Left);
        KeyUp(Qt::Key_Control);
    }
    // Checked once after all four sides: exactly one request for each, with no move, turn or
    // attack from the keys pressed while waiting.
    EXPECT_EQ(Sent(4), expected);
}

// A cast stamped just now stops the step. Once the stamp is 1001 ms old, the same held key moves
// the player, and the pass also clears Casting.
TEST_F(MovementTest, AFreshCastHoldsThePlayerForASecond) {
    Own().Casting = 1;
    Own().AttackTimer = StampNow();
    KeyDown(Qt::Key_Down);
    Pass();
    EXPECT_EQ(Own().Y, 6);
    Own().AttackTimer = StampNow() - 1001;
    Pass();
    EXPECT_EQ(Own().Y, 7);
    EXPECT_EQ(Own().Casting, 0);
}

TEST_F(MovementTest, ASleepingPlayerDoesNotStep) {
    Own().Sleeping = 1;
    KeyDown(Qt::Key_Down);
    Pass();
    EXPECT_EQ(Own().Y, 6);
}

// A window without the focus gets no key-up, so without this the arrow and Control would count as
// held for good. No KeyUp is sent here: the flags must fall because of the deactivation alone.
TEST_F(MovementTest, KeysHeldWhenTheWindowLosesTheFocusAreLetGo) {
    KeyDown(Qt::Key_Up);
    KeyDown(Qt::Key_Control);
    QEvent deactivate(QEvent::WindowDeactivate);
    // sendEvent delivers at once, so the window has handled the event before the next pass.
    QApplication::sendEvent(&frmVX(), &deactivate);
    Own().Moving = 1;  // keeps this pass from stepping before the flags are read
    Pass();
    EXPECT_FALSE(DirUpHeld);
    EXPECT_FALSE(ControlHeld);
}

TEST_F(MovementTest, ControlAttacksOnceASecondWithTheSpecialFlag) {
    KeyDown(Qt::Key_Control);
    Pass();
    EXPECT_EQ(Own().Attacking, 1);
    EXPECT_EQ(AfkCount, 1);
    // Within the second nothing more goes out and the counter stands.
    Own().Attacking = 0;
    Pass();
    EXPECT_EQ(AfkCount, 1);

    // While the box is ticked, Shift sets the special field to 1 and turns the label yellow. The
    // attack packet carries that value, so the second one ends in 1. Releasing Shift restores 0
    // and black.
    frmVX().chkSpecial.SetValue(1);
    KeyDown(Qt::Key_Shift);
    EXPECT_EQ(frmVX().txtGetSpecial.Text(), "1");
    EXPECT_EQ(frmVX().lblSpecAttack.ForeColor(), QColor(255, 255, 0));
    Own().Attacking = 0;
    Own().AttackTimer = StampNow() - 1001;
    Pass();
    KeyUp(Qt::Key_Shift);
    EXPECT_EQ(frmVX().txtGetSpecial.Text(), "0");
    EXPECT_EQ(frmVX().lblSpecAttack.ForeColor(), QColor(0, 0, 0));
    EXPECT_EQ(Sent(2), (std::vector<std::string>{Wire("attack", {"0"}), Wire("attack", {"1"})}));
}

TEST_F(MovementTest, ShiftLeavesTheSpecialFlagAloneWhileSpecialAttackIsOff) {
    KeyDown(Qt::Key_Shift);
    EXPECT_TRUE(ShiftHeld);
    EXPECT_EQ(frmVX().txtGetSpecial.Text(), "0");
    EXPECT_EQ(frmVX().lblSpecAttack.ForeColor(), QColor(0, 0, 0));
}

// Each row is a single attempt from a given counter value. Up to 304 the attack goes out, and from
// 305 on it is refused with a line. An attempt from 468 gives the boot line and jumps the counter
// to 510, whereas one from 480 just counts on to 481.
TEST_F(MovementTest, TheAfkCounterWarnsThenBootsWarns) {
    struct Case {
        std::int32_t before;
        std::int32_t after;
        bool attacks;
        const char* line;
    } cases[] = {
        {303, 304, true, nullptr},
        {304, 305, false, "You must move before you can attack again......."},
        {467, 468, false, "You must move before you can attack again......."},
        {468, 510, false, "You are being booted for afk training."},
        {480, 481, false, "You must move before you can attack again......."},
    };
    KeyDown(Qt::Key_Control);
    for (const Case& c : cases) {
        AfkCount = c.before;
        // The mark and the timer are cleared so that the counter alone decides whether the attack
        // goes out.
        Own().Attacking = 0;
        Own().AttackTimer = 0;
        // The box is emptied so that the comparison sees this row's line and no older one.
        frmVX().txtDefault.SetText("");
        Pass();
        EXPECT_EQ(AfkCount, c.after) << c.before;
        EXPECT_EQ(Own().Attacking == 1, c.attacks) << c.before;
        std::vector<ChatLine> lines;
        if (c.line) lines.push_back({c.line, 12});
        EXPECT_EQ(ChatLines(), lines) << c.before;
    }
    // Five attempts, one packet: the refused ones send nothing.
    EXPECT_EQ(Sent(1), std::vector<std::string>{Wire("attack", {"0"})});
}

// Casting raises the same counter as attacking and meets the same limit: the call that makes it
// 304 is allowed, the one that makes it 305 is refused, with wording of its own.
TEST_F(MovementTest, CastsShareTheAfkCounter) {
    AfkCount = 303;
    EXPECT_TRUE(CheckCastAllowed());
    EXPECT_FALSE(CheckCastAllowed());
    EXPECT_EQ(AfkCount, 305);
    EXPECT_EQ(ChatLines(),
              (std::vector<ChatLine>{{"You must move before you can cast again.......", 12}}));
}

// The attempt that brings the counter from 509 to 510 ends the process with code 0, for casts and
// attacks alike.
TEST_F(MovementTest, TheBootEndsTheProgram) {
    AfkCount = 509;
    // A death test runs its statement in a child process, so the counter here is still 509 for the
    // second check.
    EXPECT_EXIT(CheckCastAllowed(), ::testing::ExitedWithCode(0), "");
    ControlHeld = true;
    EXPECT_EXIT(TryAttack(), ::testing::ExitedWithCode(0), "");
}

TEST_F(MovementTest, EnterPicksUpAtMostEveryQuarterSecondAndOnlyWithABlankChatLine) {
    frmVX().txtSayMsg.SetText("   ");
    // The second Enter comes inside the quarter second and sends nothing. Three blanks in the chat
    // line count as a blank line.
    Key(Qt::Key_Return);
    Key(Qt::Key_Return);
    EXPECT_EQ(Sent(1), std::vector<std::string>{Wire("mapgetitem", {})});
    // Just past the limit of 250 ms, so from here on the typed text, not the timer, is what stops
    // the pickup.
    Own().PickupTick = StampNow() - 251;
    frmVX().txtSayMsg.SetText(" hello");
    Key(Qt::Key_Return);
    // The line itself is said; nothing is picked up.
    EXPECT_EQ(Sent(2),
              (std::vector<std::string>{Wire("mapgetitem", {}), Wire("saymsg", {"hello"})}));
    frmVX().txtSayMsg.SetText("");
    // Saying the line did not renew the pickup stamp, so this Enter picks up at once.
    Key(Qt::Key_Return);
    EXPECT_EQ(Sent(3).size(), 3u);
}

// Runs without the fixture, straight on the player's row. Moving 3 with no offset is turned into a
// plain walk by the first call. The offset then runs no further than one tile below zero before
// both fields are reset, within 9 calls.
TEST(AdvancePlayerWalk, AWalkWithoutAnOffsetEndsAfterAWholeTile) {
    OwnIndex = 1;
    Player& pony = Players(1);
    pony.Moving = 3;
    pony.Dir = kDirUp;
    AdvancePlayerWalk(1);
    EXPECT_EQ(pony.Moving, 1);
    EXPECT_EQ(pony.YOffset, 0);
    int frames = 0;
    // The bound of 100 keeps a walk that does not end from hanging the test.
    while (pony.Moving != 0 && frames < 100) {
        AdvancePlayerWalk(1);
        ++frames;
        EXPECT_GE(pony.YOffset, -32);
    }
    EXPECT_EQ(pony.Moving, 0);
    EXPECT_EQ(pony.YOffset, 0);
    EXPECT_LE(frames, 9);
}

TEST(AdvancePlayerWalk, AWalkInNoDirectionEnds) {
    Player& row = Players(2);
    row.Moving = 1;
    // None of the four directions, so no offset could be walked down. The walk is ended and the
    // offset cleared, or the row would stay in motion for good.
    row.Dir = 7;
    row.XOffset = 12;
    AdvancePlayerWalk(2);
    EXPECT_EQ(row.Moving, 0);
    EXPECT_EQ(row.XOffset, 0);
}

}  // namespace
