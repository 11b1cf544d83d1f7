// Drawing figures: walking and attack frames, the edge rules, tall NPCs, swings, bars, spell
// effects and the labels over players.
#include "engine/figure_drawing.h"

#include <gtest/gtest.h>

#include "core/content.h"
#include "core/maps.h"
#include "core/players.h"
#include "engine/chat_output.h"
#include "engine/play_area.h"

using testsupport::ItemColour;
using testsupport::SpellColour;
using testsupport::SpriteColour;

namespace {

// Fill colour of an untouched buffer. Where a test expects no drawing at all, it counts this
// colour over the full 704 x 384 pixels, 22 by 12 tiles of 32, so a single stray pixel fails it.
constexpr pf::Colour kBackground = pf::Rgb(1, 2, 3);

class FigureDrawing : public testsupport::PlayArea {
protected:
    // The fill comes after the base set-up, so each test starts from one known colour whatever
    // that set-up left in the buffer.
    void SetUp() override {
        PlayArea::SetUp();
        FillBackBuffer(kBackground);
    }

    // Sets only place and sprite. Direction, offsets and timers keep what the row held before, so
    // a test that depends on them sets them through the returned reference.
    Player& PlacePlayer(long row, int x, int y, int sprite) {
        Player& player = Players(row);
        player.X = static_cast<std::uint8_t>(x);
        player.Y = static_cast<std::uint8_t>(y);
        player.Sprite = sprite;
        return player;
    }

    // The sprite cell a player at tile (x, y) with offsets shows, read at its middle.
    pf::Colour FigureAt(int x, int y, int xOffset = 0, int yOffset = 0) const {
        // Figures stand four pixels above their tile, hence the -4; the 16s lead to the middle of
        // the 32-pixel cell. Tile (5, 5) without offsets is read at (176, 172).
        return At(x * 32 + xOffset + 16, y * 32 + yOffset - 4 + 16);
    }

    int CountConsole(long colour, int left, int top, int right, int bottom) const {
        return Count(ConsoleColour(colour).rgb(), left, top, right, bottom);
    }
};

}  // namespace

// A sprite's row on the sheet holds three frames for each direction, so the expected cell is
// direction * 3 + frame.
TEST_F(FigureDrawing, WalkingFrameFollowsTheOffsetOfTheDirection) {
    struct Case {
        std::uint8_t dir;
        std::int16_t xOffset, yOffset;
        int frame;
    };
    // One comparison fits all four directions: frame 1 shows while the offset is below a limit, 16
    // for up and left, -16 for down and right. So 12 and -20 give frame 1, while 16 and -16
    // themselves still give frame 0. As offsets run toward zero, up and left change to frame 1
    // late in the step, down and right start with it.
    const Case cases[] = {
        {kDirUp, 0, 20, 0},     {kDirUp, 0, 16, 0},     {kDirUp, 0, 12, 1},
        {kDirDown, 0, -20, 1},  {kDirDown, 0, -16, 0},  {kDirDown, 0, -12, 0},
        {kDirLeft, 20, 0, 0},   {kDirLeft, 16, 0, 0},   {kDirLeft, 12, 0, 1},
        {kDirRight, -20, 0, 1}, {kDirRight, -16, 0, 0}, {kDirRight, -12, 0, 0},
    };
    for (const Case& c : cases) {
        FillBackBuffer(kBackground);
        Player& player = PlacePlayer(1, 5, 5, 2);
        player.Dir = c.dir;
        player.XOffset = c.xOffset;
        player.YOffset = c.yOffset;
        DrawPlayer(1);
        EXPECT_EQ(FigureAt(5, 5, c.xOffset, c.yOffset), SpriteColour(2, c.dir * 3 + c.frame))
            << int(c.dir) << " " << c.xOffset << " " << c.yOffset;
    }
}

// Drawing also changes state here: DrawPlayer itself ends an attack whose time is over, so no
// other call is needed to reset the two fields.
TEST_F(FigureDrawing, AttackShowsFrameTwoAndEndsAfterASecond) {
    Player& player = PlacePlayer(1, 5, 5, 2);
    player.Dir = kDirDown;
    player.Attacking = 1;
    player.AttackTimer = Now();
    DrawPlayer(1);
    EXPECT_EQ(FigureAt(5, 5), SpriteColour(2, 3 + 2));

    // 1500 ms is past the one-second limit. The same call that clears the attack must already draw
    // the standing frame, cell 3 instead of 5.
    player.AttackTimer = Now() - 1500;
    DrawPlayer(1);
    EXPECT_EQ(player.Attacking, 0);
    EXPECT_EQ(player.AttackTimer, 0);
    EXPECT_EQ(FigureAt(5, 5), SpriteColour(2, 3 + 0));
}

// In row 0 the figure would begin at y -4. It is shifted to rows 0 to 31 with its full height, so
// row 32 must still show the background.
TEST_F(FigureDrawing, PlayerAtTheTopEdgeIsMovedDownNotCut) {
    PlacePlayer(1, 3, 0, 1).Dir = kDirDown;
    DrawPlayer(1);
    EXPECT_EQ(At(3 * 32 + 5, 0), SpriteColour(1, 3));
    EXPECT_EQ(At(3 * 32 + 5, 31), SpriteColour(1, 3));
    EXPECT_EQ(At(3 * 32 + 5, 32), kBackground);
}

// The right figure would end at 21 * 32 + 4 + 32 = 708, past 704, and the bottom one at 11 * 32 +
// 8 - 4 + 32 = 388, past 384. Neither is clipped; both are left out whole.
TEST_F(FigureDrawing, FigureCrossingTheRightOrBottomEdgeIsNotDrawnAtAll) {
    Player& right = PlacePlayer(1, 21, 5, 1);
    right.XOffset = 4;
    DrawPlayer(1);
    Player& bottom = PlacePlayer(2, 5, 11, 1);
    bottom.YOffset = 8;
    DrawPlayer(2);
    EXPECT_EQ(Count(kBackground, 0, 0, 704, 384), 704 * 384);
}

// The numbers lie before the first sprite of the test sheet, just past its last one, and far
// beyond it. The buffer is not refilled between them, so the one count at the end covers all six
// calls.
TEST_F(FigureDrawing, SpriteOutsideTheSheetDrawsNothing) {
    for (int sprite : {-1, 10, 5000000}) {
        PlacePlayer(1, 5, 5, sprite);
        DrawPlayer(1);
        DrawPlayerTopHalf(1);
    }
    EXPECT_EQ(Count(kBackground, 0, 0, 704, 384), 704 * 384);
}

// The figure's top is at 5 * 32 - 4 = 156, so row 171 is the last one drawn and 172 must be
// untouched.
TEST_F(FigureDrawing, TopHalfShowsOnlyTheUpperSixteenRows) {
    PlacePlayer(1, 5, 5, 3).Dir = kDirDown;
    DrawPlayerTopHalf(1);
    EXPECT_EQ(At(5 * 32 + 5, 5 * 32 - 4 + 15), SpriteColour(3, 3));
    EXPECT_EQ(At(5 * 32 + 5, 5 * 32 - 4 + 16), kBackground);
}

// A tall picture takes two sprites of the sheet, one above the other: sprite 4 gives the upper 32
// rows and sprite 5 the lower 32.
TEST_F(FigureDrawing, TallNpcIsDrawnOneTileHigherAndAgainOverThePlayers) {
    Npcs(750).Sprite = 4;
    MapNpc& npc = MapNpcs(1);
    npc.NpcNum = 750;
    npc.X = 5;
    npc.Y = 3;
    npc.Dir = kDirDown;
    DrawNpc(1);
    // 64 rows from 32 above its own top (3 * 32 - 4 - 32 = 60).
    EXPECT_EQ(At(5 * 32 + 5, 60), SpriteColour(4, 3));
    EXPECT_EQ(At(5 * 32 + 5, 91), SpriteColour(4, 3));
    EXPECT_EQ(At(5 * 32 + 5, 92), SpriteColour(5, 3));
    EXPECT_EQ(At(5 * 32 + 5, 123), SpriteColour(5, 3));

    // Cleared first, so that what is read next can only come from DrawTallNpc.
    FillBackBuffer(kBackground);
    DrawTallNpc(1);
    // Again: only its upper half, at 3 * 32 - 36.
    EXPECT_EQ(At(5 * 32 + 5, 60), SpriteColour(4, 3));
    EXPECT_EQ(At(5 * 32 + 5, 92), kBackground);
}

// The picture's top is t = y * 32 - 36, negative in rows 0 and 1. There DrawNpc leaves everything
// to DrawTallNpc, so the NPC appears only if both are called.
TEST_F(FigureDrawing, TallNpcNearTheTopEdge) {
    Npcs(750).Sprite = 4;
    struct Case {
        int y;
        std::int16_t yOffset;
        int topRowAtZero;  // the sprite whose cell shows at y 0 after DrawTallNpc, -1 none
        int rowAt40;
    };
    // In row 0 only sprite 5 fits, at y 0 to 31, and y 40 stays background. In row 1 all 64 rows
    // start at y 0, so y 40 falls into the lower half, sprite 5 again.
    const Case cases[] = {
        {0, 0, 5, -1},  // t = -36: the lower half at the top edge
        {1, 0, 4, 5},   // t = -4: the whole picture from the top edge
    };
    for (const Case& c : cases) {
        FillBackBuffer(kBackground);
        MapNpc& npc = MapNpcs(1);
        npc.NpcNum = 750;
        npc.X = 5;
        npc.Y = static_cast<std::uint8_t>(c.y);
        npc.YOffset = c.yOffset;
        npc.Dir = kDirDown;
        DrawNpc(1);
        EXPECT_EQ(Count(kBackground, 0, 0, 704, 384), 704 * 384) << "under the players: nothing";
        DrawTallNpc(1);
        EXPECT_EQ(At(5 * 32 + 5, 0), SpriteColour(c.topRowAtZero, 3)) << c.y;
        EXPECT_EQ(At(5 * 32 + 5, 40), c.rowAt40 < 0 ? kBackground : SpriteColour(c.rowAt40, 3))
            << c.y;
    }
}

// Zero, a negative number and one above the table must all be turned away before the NPC's record
// is looked up, by both drawing calls.
TEST_F(FigureDrawing, NpcNumberOutsideTheTableDrawsNothing) {
    for (std::int16_t number : {std::int16_t{0}, std::int16_t{-3}, std::int16_t{801}}) {
        MapNpc& npc = MapNpcs(2);
        npc.NpcNum = number;
        npc.X = 4;
        npc.Y = 4;
        DrawNpc(2);
        DrawTallNpc(2);
    }
    EXPECT_EQ(Count(kBackground, 0, 0, 704, 384), 704 * 384);
}

// Facing up, the swing lies one tile higher than the player. From row 1 it would start at 32 - 4 -
// 32 = -4, outside the area, and is left out; from row 2 it starts at 28.
TEST_F(FigureDrawing, SwingIsDrawnInFrontOfThePlayerInsideTheEdgeLimits) {
    Player& player = PlacePlayer(1, 5, 1, 1);
    player.Dir = kDirUp;
    player.WeaponPic = 0;
    DrawPlayerAttack(1);
    EXPECT_EQ(Count(kBackground, 0, 0, 704, 384), 704 * 384) << "row 1 facing up: no swing";

    player.Y = 2;
    DrawPlayerAttack(1);
    // In row 1, four pixels above the cell.
    EXPECT_EQ(At(5 * 32 + 16, 2 * 32 - 4 - 32 + 16), SpellColour(0, 0));

    // Picture 0 means no weapon and shows the swing from the spell sheet; another value is used
    // directly as a picture on the item sheet.
    player.WeaponPic = 12;
    DrawPlayerAttack(1);
    EXPECT_EQ(At(5 * 32 + 16, 2 * 32 - 4 - 32 + 16), ItemColour(12));
}

// Unlike a player's WeaponPic, WeaponItem is an item number, so the picture is found through the
// item's record: item 7 leads to picture 12. The tile comes from the arguments, not from the NPC's
// X and Y.
TEST_F(FigureDrawing, NpcWeaponIsTheItemsOwnPicture) {
    Items(7).Pic = 12;
    MapNpc& npc = MapNpcs(1);
    npc.Dir = kDirRight;
    npc.WeaponItem = 7;
    DrawNpcAttack(1, 4, 4);
    EXPECT_EQ(At(5 * 32 + 16, 4 * 32 - 4 + 16), ItemColour(12));

    // A number outside the item table falls back to the plain swing instead of reading a record.
    npc.WeaponItem = 1501;
    DrawNpcAttack(1, 4, 6);
    EXPECT_EQ(At(5 * 32 + 16, 6 * 32 - 4 + 16), SpellColour(0, 0)) << "the swing without weapon";
}

// The width is value * 32 / maximum, rounded half to even and held between 0 and 32. A maximum of
// 0 gives 0 rather than a division.
TEST(BarWidth, ShareOfThirtyTwoPixels) {
    struct Case {
        long value, maximum;
        int width;
    };
    const Case cases[] = {
        {10, 10, 32}, {5, 10, 16}, {1, 64, 0},  // 0.5 rounds to even
        {3, 64, 2},                             // 1.5 rounds to even
        {0, 10, 0},   {-5, 10, 0}, {5, 0, 0},  {0, 0, 0}, {20, 10, 32},
    };
    for (const Case& c : cases)
        EXPECT_EQ(BarWidth(c.value, c.maximum), c.width) << c.value << "/" << c.maximum;
}

// DrawPlayerBars takes no row and finds its player through OwnIndex. Health 16 of 32 fills 16
// pixels, so x 8 is red and x 20 shows the empty part.
TEST_F(FigureDrawing, BarsUnderTheOwnPlayer) {
    OwnIndex = 1;
    Player& player = PlacePlayer(1, 5, 5, 1);
    player.MaxHP = 32;
    player.HP = 16;
    player.MaxMP = 0;
    player.MP = 7;
    player.MaxSP = 10;
    player.SP = -3;
    DrawPlayerBars();
    const int x0 = 160;
    const int y0 = 160;
    EXPECT_EQ(At(x0 + 8, y0 + 29), pf::Rgb(255, 0, 0));
    EXPECT_EQ(At(x0 + 20, y0 + 29), pf::Rgb(32, 32, 32));
    EXPECT_EQ(At(x0 + 8, y0 + 32), kBackground) << "a bar without maximum is left out";
    EXPECT_EQ(At(x0 + 8, y0 + 36), pf::Rgb(32, 32, 32)) << "a negative value: an empty bar";
    EXPECT_EQ(Count(pf::Rgb(255, 255, 0), x0, y0 + 34, x0 + 32, y0 + 38), 0);
}

// The search windows reach from 40 pixels left of a tile to 72 right of its left side: 56 to 168
// for the caster, 440 to 552 for the target. They don't overlap, so each count proves its own
// effect.
TEST_F(FigureDrawing, SpellEffectAroundCasterAndTarget) {
    Spells(9).Pic = 5;
    Player& caster = PlacePlayer(1, 3, 5, 1);
    caster.Target = 2;
    caster.TargetType = 0;
    PlacePlayer(2, 15, 5, 1);
    DrawPlayerSpell(1, 9);
    // Both animation frames are counted, so the test does not depend on which one is showing.
    auto effect = [&](int left, int right) {
        return Count(SpellColour(5, 0), left, 0, right, 384) +
               Count(SpellColour(5, 1), left, 0, right, 384);
    };
    EXPECT_GT(effect(3 * 32 - 40, 3 * 32 + 72), 0);
    EXPECT_GT(effect(15 * 32 - 40, 15 * 32 + 72), 0);
}

TEST_F(FigureDrawing, SpellEffectWithoutAValidSpellOrTargetDrawsNothing) {
    Spells(9).Pic = 5;
    struct Case {
        long spell;
        std::int32_t target;
        std::uint8_t targetType;
    };
    // Each row has one value out of order, the spell, the target or the target's type, so every
    // check has to hold by itself.
    const Case cases[] = {{0, 2, 0}, {9, 0, 0}, {501, 2, 0}, {9, 2, 2}, {9, 81, 0}, {9, 21, 1}};
    for (const Case& c : cases) {
        Player& caster = PlacePlayer(1, 3, 5, 1);
        caster.Target = c.target;
        caster.TargetType = c.targetType;
        DrawPlayerSpell(1, c.spell);
        DrawPlayerSpellLarge(1, c.spell);
        EXPECT_EQ(Count(kBackground, 0, 0, 704, 384), 704 * 384) << c.spell << " " << c.target;
    }
}

// The second argument is a picture row on the spell sheet, not a spell number: no spell record is
// set up here, and row 5 must still appear.
TEST_F(FigureDrawing, NpcSpellUsesTheGivenPictureRow) {
    PlacePlayer(3, 10, 6, 1);
    MapNpc& npc = MapNpcs(4);
    npc.X = 10;
    npc.Y = 8;
    npc.Target = 3;
    DrawNpcSpell(4, 5);
    EXPECT_GT(Count(SpellColour(5, 0), 0, 0, 704, 384) + Count(SpellColour(5, 1), 0, 0, 704, 384),
              0);
}

TEST_F(FigureDrawing, LightningIsDrawnInABlueishColourDownToThePlayer) {
    DrawLightning(10, 5);
    int blueish = 0;
    for (int y = 0; y < 384; ++y) {
        for (int x = 0; x < 704; ++x) {
            QRgb c = At(x, y);
            // Full blue with equal red and green of at most 200 leaves out both white and the
            // background. The comparison adds 0 or 1 to the count.
            blueish += qBlue(c) == 255 && qRed(c) == qGreen(c) && qRed(c) <= 200;
        }
    }
    EXPECT_GT(blueish, 30);
}

TEST_F(FigureDrawing, NameColourByKillerFlagAndAccess) {
    struct Case {
        std::uint8_t pk;
        std::uint8_t access;
        long colour;  // console colour, -1 black
    };
    // The first row has access 4, which alone would give colour 9; getting 12 shows that the
    // killer flag goes before access. Access 7, above the known levels, falls to black.
    const Case cases[] = {{1, 4, 12}, {0, 0, 7}, {0, 1, 15}, {0, 2, 4}, {0, 3, 10},
                          {0, 4, 9},  {0, 5, 3}, {0, 6, 14}, {0, 7, -1}};
    for (const Case& c : cases) {
        FillBackBuffer(pf::Rgb(90, 90, 90));
        Player& player = PlacePlayer(1, 8, 6, 1);
        SetPlayerName(1, "Aldo");
        player.PK = c.pk;
        player.Access = c.access;
        WithText([] { DrawPlayerName(1); });
        const int top = 6 * 32 - 4 - 20;
        pf::Colour expected = c.colour < 0 ? pf::Rgb(0, 0, 0) : ConsoleColour(c.colour).rgb();
        // A handful of matching pixels is enough, since the exact shape of the letters depends on
        // the font.
        EXPECT_GT(Count(expected, 8 * 32 - 10, top, 8 * 32 + 42, top + 20), 5)
            << int(c.pk) << " " << int(c.access);
    }
}

TEST_F(FigureDrawing, LabelsInTheirPlacesAndColours) {
    struct Case {
        const char* what;
        std::function<void()> setUp;
        std::function<void()> draw;
        long colour;
        int lift;  // the label's top relative to four pixels above the tile
    };
    // The two health rows stand on either side of a limit at 75 percent: 745 of 1000 must stay
    // below it and 75 of 100 already belongs to the upper band.
    const Case cases[] = {
        {"guild",
         [] {
             SetPlayerGuild(1, "Oaks");
             Players(1).GuildAccess = 2;
         },
         [] { DrawPlayerGuild(1); }, 10, -32},
        {"title", [] { SetPlayerTitle(1, "Sage"); }, [] { DrawPlayerTitle(1); }, 10, -44},
        {"afk", [] { SetPlayerAfkFlag(1, 1); }, [] { DrawPlayerAfk(1); }, 11, 0},
        {"level", [] {}, [] { DrawPlayerLevelUp(1); }, 11, -6},
        {"health at 74.5 %",
         [] {
             Players(1).MaxHP = 1000;
             Players(1).HP = 745;
         },
         [] { DrawPlayerHealthState(1); }, 10, 1},
        {"healthy",
         [] {
             Players(1).MaxHP = 100;
             Players(1).HP = 75;
         },
         [] { DrawPlayerHealthState(1); }, 2, 1},
    };
    for (const Case& c : cases) {
        FillBackBuffer(pf::Rgb(90, 90, 90));
        PlacePlayer(1, 8, 6, 1);
        c.setUp();
        WithText(c.draw);
        const int top = 6 * 32 - 4 + c.lift;
        EXPECT_GT(CountConsole(c.colour, 8 * 32 - 30, top, 8 * 32 + 62, top + 22), 5) << c.what;
        // Nothing in the label's colour may appear further down, which catches a label drawn too
        // low.
        EXPECT_EQ(CountConsole(c.colour, 0, top + 24, 704, 384), 0) << c.what;
    }
}

TEST_F(FigureDrawing, NoHealthWordWithoutAMaximum) {
    PlacePlayer(1, 8, 6, 1);
    WithText([] { DrawPlayerHealthState(1); });
    EXPECT_EQ(Count(kBackground, 0, 0, 704, 384), 704 * 384);
}
