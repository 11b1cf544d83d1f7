// Text on the play area: the styles, and where the NPC and item names land.
#include "engine/text_drawing.h"

#include <gtest/gtest.h>

#include "core/content.h"
#include "core/maps.h"
#include "engine/chat_output.h"
#include "engine/play_area.h"

namespace {

// Draws text through the engine onto the back buffer and checks it by counting pixels or comparing
// whole images. The name functions take only an index, so the NPC and item tables are filled
// first. The image they draw is then compared with one made by a plain style call at a point
// worked out by hand, which checks text, style, colour and position at once. The behaviour tags
// are also checked as plain values, without drawing.
constexpr pf::Colour kBackground = pf::Rgb(90, 90, 90);
constexpr pf::Colour kWhite = pf::Rgb(255, 255, 255);
constexpr pf::Colour kYellow = pf::Rgb(255, 255, 0);

class TextDrawing : public testsupport::PlayArea {
protected:
    void SetUp() override {
        PlayArea::SetUp();
        // Tests that call WithText directly count background pixels without filling first, so they
        // rely on this fill.
        FillBackBuffer(kBackground);
    }

    // The back buffer after drawing on a fresh background.
    QImage Drawn(const std::function<void()>& draw) {
        // Each image starts from the same background, so two results can be compared whatever was
        // drawn before.
        FillBackBuffer(kBackground);
        WithText(draw);
        // The deep copy keeps these pixels when the next call draws over the same buffer.
        return BackBuffer()->Image().copy();
    }
};

}  // namespace

TEST_F(TextDrawing, EachStyleDrawsItsOutlineAndTheTextInTheirColours) {
    struct Case {
        const char* what;
        void (*style)(pf::DeviceContext*, int, int, std::string_view, pf::Colour);
        pf::Colour outline;
    };
    const Case cases[] = {
        {"grey outline", DrawTextGreyOutline, pf::Rgb(192, 192, 192)},
        {"outlined", DrawTextOutlined, pf::Rgb(0, 0, 0)},
        {"small", DrawTextSmall, pf::Rgb(0, 0, 0)},
        {"shadow italic", DrawTextShadowItalic, pf::Rgb(0, 0, 255)},
        {"upper small", DrawTextUpperSmall, pf::Rgb(0, 0, 0)},
    };
    for (const Case& c : cases) {
        FillBackBuffer(kBackground);
        WithText([&] { c.style(TextDC, 100, 100, "Wolf", kYellow); });
        EXPECT_GT(Count(kYellow, 95, 95, 200, 130), 10) << c.what;
        EXPECT_GT(Count(c.outline, 95, 95, 200, 130), 10) << c.what;
        // Background is counted over the whole area, the two colours only inside the box around
        // the point. The sum reaches 704 * 384 only if no pixel has a blended third colour and no
        // text pixel lies outside the box.
        EXPECT_EQ(Count(kBackground, 0, 0, 704, 384) + Count(kYellow, 95, 95, 200, 130) +
                      Count(c.outline, 95, 95, 200, 130),
                  704 * 384)
            << c.what << ": nothing but the two colours, and only near the point";
    }
}

TEST_F(TextDrawing, EmptyTextDrawsNothing) {
    WithText([] { DrawTextOutlined(TextDC, 10, 10, "", kWhite); });
    EXPECT_EQ(Count(kBackground, 0, 0, 704, 384), 704 * 384);
}

// The whole images are compared, so a lower-case letter left in an outline copy fails as surely as
// one in the yellow text.
TEST_F(TextDrawing, UpperSmallDrawsCapitalsInEveryCopy) {
    QImage mixed = Drawn([] { DrawTextUpperSmall(TextDC, 50, 50, "Long Sword", kYellow); });
    QImage upper = Drawn([] { DrawTextUpperSmall(TextDC, 50, 50, "LONG SWORD", kYellow); });
    EXPECT_EQ(mixed, upper);
}

// Ghoul has five letters at 3.5 pixels each for half the width, which gives the 17.5. Column 5
// starts at pixel 160, and 16 more is the middle of the tile. A half goes to the even neighbour,
// so 158.5 becomes 158 and not 159.
TEST_F(TextDrawing, NpcNameCentredWithHalvesRoundedToEven) {
    Npcs(3).Name = rt::FixedText("Ghoul", kNameLength);
    MapNpcs(1).NpcNum = 3;
    MapNpcs(1).X = 5;
    MapNpcs(1).Y = 4;
    // 16 + 160 - 17.5 = 158.5, drawn at 158, 32 pixels above the NPC.
    QImage name = Drawn([] { DrawNpcName(1); });
    QImage expected = Drawn([] { DrawTextOutlined(TextDC, 158, 4 * 32 - 32, "Ghoul", kWhite); });
    EXPECT_EQ(name, expected);
}

// Both entries share a name and a tile, so the differences come from the NPC's own entry. Row 4
// starts at pixel 128: the corpse's name stands at 128 - 32 = 96 and the tall NPC's at 128 - 64 =
// 64. The tag stands at 128 - 52 = 76, between the name and the NPC.
TEST_F(TextDrawing, CorpseNamedInYellowAndTallNpcsHigher) {
    Npcs(500).Name = rt::FixedText("Bones", kNameLength);
    Npcs(744).Name = rt::FixedText("Bones", kNameLength);
    Npcs(744).Behavior = 13;
    MapNpcs(1).NpcNum = 500;
    MapNpcs(1).X = 5;
    MapNpcs(1).Y = 4;
    EXPECT_EQ(Drawn([] { DrawNpcName(1); }),
              Drawn([] { DrawTextOutlined(TextDC, 158, 96, "Bones", kYellow); }));
    MapNpcs(1).NpcNum = 744;
    EXPECT_EQ(Drawn([] { DrawNpcName(1); }),
              Drawn([] { DrawTextOutlined(TextDC, 158, 64, "Bones", kWhite); }));
    // The tag: 2 pixels a character, 52 above a tall NPC.
    EXPECT_EQ(Drawn([] { DrawNpcBehaviour(1); }),
              Drawn([] { DrawTextSmall(TextDC, 176 - 8, 76, "Boss", kYellow); }));
}

TEST_F(TextDrawing, MapItemNameInCapitalsAboveTheItem) {
    Items(12).Name = rt::FixedText("Iron Key", kNameLength);
    // Eight characters at 3.5 pixels give the 28. Row 3 starts at pixel 96 and the name is drawn 6
    // above it, at 90.
    MapItems(2) = MapItem{12, 1, 0, 0, 3};
    // 16 + 0 - 28 = -12: the name may begin left of the play area.
    EXPECT_EQ(Drawn([] { DrawMapItemName(2); }),
              Drawn([] { DrawTextUpperSmall(TextDC, -12, 90, "IRON KEY", kYellow); }));
}

// Both numbers lie past the end of their tables, so each function must give up before it looks up
// an entry.
TEST_F(TextDrawing, NamesOfNumbersOutsideTheTablesDrawNothing) {
    MapNpcs(1).NpcNum = 801;
    MapItems(1).ItemNum = 1501;
    WithText([] {
        DrawNpcName(1);
        DrawNpcBehaviour(1);
        DrawMapItemName(1);
    });
    EXPECT_EQ(Count(kBackground, 0, 0, 704, 384), 704 * 384);
}

// A behaviour without a word of its own falls back to its number in decimal digits, in black, as
// 15 and 255 show.
TEST(NpcBehaviourTag, WordAndColourByBehaviour) {
    struct Case {
        long behaviour;
        const char* text;
        pf::Colour colour;
    };
    const Case cases[] = {
        {0, "Aggressive", ConsoleColour(12).rgb()},
        {1, "Neutral", kWhite},
        {2, "Friendly", pf::Rgb(0, 255, 0)},
        {3, "Shopkeep", pf::Rgb(0, 255, 255)},
        {4, "Protective", ConsoleColour(9).rgb()},
        {5, "Quest", kYellow},
        {6, "Movable", ConsoleColour(12).rgb()},
        {7, "Magical", ConsoleColour(11).rgb()},
        {8, "Underground", kWhite},
        {9, "Telekinetic", kWhite},
        {10, "Standing", ConsoleColour(10).rgb()},
        {11, "Pet", pf::Rgb(255, 0, 0)},
        {12, "Inflight", kWhite},
        {13, "Boss", kYellow},
        {14, "Clerical", kWhite},
        {15, "15", pf::Rgb(0, 0, 0)},
        {255, "255", pf::Rgb(0, 0, 0)},
    };
    for (const Case& c : cases) {
        BehaviourTag tag = NpcBehaviourTag(c.behaviour);
        EXPECT_EQ(tag.text, c.text);
        // The top byte is forced to full, so only red, green and blue are compared. A black tag of
        // 0 becomes 0xff000000, which equals the expected black.
        EXPECT_EQ(tag.colour | 0xff000000u, c.colour) << c.behaviour;
    }
}
